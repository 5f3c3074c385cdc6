#pragma once

// How a pack name reads, where its pack lies under the storage root, and whether it is there.
//
//   "Rozuv2_Frogs_Purchase"                      one pack
//   "Rozuv2_Frogs_Purchase^Frogs2"               one movie of a pack
//   "A_Purchase$2,B_Purchase$3"                  several packs, each with its number of movies
//   "A_Purchase^m1$1,B_Purchase$2"               the same, the first element naming one movie
//   "Tale_StGm_Purchase"                         a story game, kept under StoryGames_Purchase/
//
// Names come from the catalogue and the server, so none may lead out of its folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rz::content {

// The storage root of the packs, below the app's storage folder.
inline constexpr std::string_view swfPathString = "com.TamselZoradAvarod.download/";
inline constexpr std::string_view storyFolder = "StoryGames_Purchase";
inline constexpr std::string_view soundFolder = "DownloadSounds";
inline constexpr std::string_view movieExtension = ".movie";

// One element of a name: "A_Purchase^m1$7" is the pack "A_Purchase", its movie "m1" and the
// count "7". The pack ends at the first "$"; a "^" before that names one of its movies.
struct PackElement
{
    std::string_view pack;
    std::optional<std::string_view> movie;
    std::string_view count;  // empty when the element has none
};
// The elements of a name, split at every ","; a name without one is a single element.
std::vector<PackElement> packElements(std::string_view name);

bool isStoryGame(std::string_view name);
// Holds "_Purchase", "_Free" or "DownloadSounds" (exact case).
bool isOrdinaryPack(std::string_view name);

// One plain step: not empty, not "." or "..", no "/", no backslash, no NUL or other control
// character, and not one of our own hidden working folders (a leading "."). Pack names, movie
// names and the folders formed from them must pass this.
bool plainStep(std::string_view step);

// The folder of a pack (or, for the names without a marker, the file or folder it stands for),
// or nothing when the name could lead elsewhere.
std::optional<std::filesystem::path> packPlace(const std::filesystem::path& root,
                                               std::string_view name);
// The pack folder proper: root/name, or root/StoryGames_Purchase/name for a story game.
std::optional<std::filesystem::path> packFolder(const std::filesystem::path& root,
                                                std::string_view name);
// Where a pack's archive unpacks: the root, or StoryGames_Purchase/ for a story game. Taken from
// the name alone, so that the presence test looks where the unpacking wrote.
std::filesystem::path unpackFolder(const std::filesystem::path& root, std::string_view name);

// A movie file the engine's reader accepts whole; a link is never a movie.
bool wholeMovie(const std::filesystem::path& file);
// How many movies a pack's "SWF/" folder holds (none when it is missing), or nothing when one of
// them is damaged or a link.
std::optional<int> wholeMovies(const std::filesystem::path& swf);

// The presence test: a pack is present only when its movies are whole. `expectedCount` is the
// number of entries the "SWF/" folder must hold (files and folders alike); empty for none. Only
// reads storage.
bool checkingFileInDevice(const std::filesystem::path& root, std::string_view name,
                          std::string_view expectedCount = {});

}  // namespace rz::content
