#pragma once

// A small app folder for the shell's tests: a main movie with every scene and library symbol the
// shell asks for, drawn as plain boxes, and a catalogue of test games.

#include <filesystem>
#include <string>
#include <vector>

namespace rz::test {

struct FixtureItem
{
    std::string id;
    std::string title;    // for the real art's thumbnail
    std::string picture;  // a kit picture
    std::string openfile = "Gen_TestTap";
    bool hasMovie = true;
    bool hasGame = true;
    std::string downloadname;
    bool song = false;  // a song: its pack lies in storage (writeSongPack)
};

// A song's pack in storage: its movie and its music.
void writeSongPack(const std::filesystem::path& storage, const std::string& songId);

struct FixtureTopic
{
    std::string name;
    std::vector<FixtureItem> items;
};

struct FixtureSubject
{
    std::string name;
    std::vector<FixtureTopic> topics;
};

// The catalogue most tests use: Science with a long first topic and a short second one.
std::vector<FixtureSubject> standardCatalogue();

// Writes the app folder into `dir`: plain boxes, or the shell's real art.
enum class Art
{
    Boxes,
    Real
};
void writeFixtureApp(const std::filesystem::path& dir, const std::vector<FixtureSubject>& subjects,
                     Art art = Art::Boxes);

// A catalogue with pictures and titles, to look at the real art.
std::vector<FixtureSubject> pictureCatalogue();

// The test game: it ends when its "answer" is tapped.
inline constexpr const char* testGameClass = "Gen_TestTap";
// The test game's movie: a backdrop and its "answer".
std::string gameMovie();

}  // namespace rz::test
