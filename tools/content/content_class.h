#pragma once

// What the content build needs to know of each game class: how to make an activity's movie, which
// voices its data asks for, and which limits its data must keep. Each class registers this from
// its own builder source under assets/, next to nothing else:
//
//     ROZUV_CONTENT_CLASS(TapOnCorrectAnswerContent)
//
// An activity is declared once, in a data file under data/activities/ (see docs/adding-a-game.md):
//
//     <activity id="Rozuv2_AnimalFood" title="Animal food" subject="Science" topic="Animals"
//               class="Gen_TapOnCorrectAnswer" order="10" ship="app" picture="carrot"
//               backdrop="meadow">
//       <Game name="Rozuv2_AnimalFood" TYPE="AnimalFood" LOOP="5" ...> ... </Game>
//     </activity>
//
// Everything but <Game> describes the activity to the build; <Game> goes to generalgamesData.xml
// as it stands. An activity that is a class of its own (a row of its game's table of variants)
// names no class: its id is its class.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xml.h"

namespace rz::build {
class MovieBuilder;
}

namespace rz::content {

enum class Shipping
{
    App,
    Pack
};

struct Activity
{
    std::string id;         // content id: movie name and Game name
    std::string title;      // what the child reads under the thumbnail
    std::string subject;    // Math, English, Geography, Science (or Rozuv1 topics)
    std::string topic;      // the topic tab it stands under
    std::string className;  // the game class ("Gen_TapOnCorrectAnswer") or "song"; else the id
    int order = 0;          // easy items first within the topic
    Shipping ship = Shipping::App;
    std::string picture;     // thumbnail picture by name (kit picture or flag), or empty
    std::string transition;  // transition movie name; empty: the build's default rotation
    std::map<std::string, std::string, std::less<>> args;  // every other attribute
    std::optional<XmlElement> game;  // the Game element, absent for songs and code-content games
    std::string source;              // the declaring file, for messages
    std::string folder;  // the declaring file's folder below data/activities ("math/jump")

    std::string arg(std::string_view key, std::string_view fallback = {}) const;
    // The pack that carries the activity: its content id followed by "_Purchase".
    std::string packName() const { return id + "_Purchase"; }
};

enum class VoiceStyle
{
    Tovian,
    Pryl,
    Plain
};

// A sound the activity needs, named as the game will ask for it, relative to its sound folder
// ("Question_Tovian.mp3") or, with shared = true, to the app folder ("CommonSounds/...").
struct SoundNeed
{
    enum class Kind
    {
        Voice,
        Music,
        Effect
    } kind = Kind::Voice;
    std::string file;  // the name the game asks for
    std::string text;  // Voice: spoken words; Music: tune; Effect: effect name
    VoiceStyle style = VoiceStyle::Tovian;
    bool shortBeat = false;  // a number or operator read on a one-second beat
    bool shared = false;     // lies in the app folder for every game, not in the sound folder
    bool inPack = false;     // lies in the activity's own pack folder ("Music/<id>.mp3" of a song)
};

// Word lists and facts that several games share, in files under data/ ("words/countries.xml"),
// as builders read them. readCatalogue sets the folder. Throws std::runtime_error naming a file
// that cannot be read.
const XmlElement& sharedData(std::string_view relativePath);

struct ContentClass
{
    std::string className;
    // Makes the activity's movie. Throws with a message naming what is wrong.
    std::function<void(const Activity&, build::MovieBuilder&)> movie;
    // Every sound the activity can ask for, derived from its data (random play alone misses some).
    std::function<std::vector<SoundNeed>(const Activity&)> sounds;
    // The limits its data must keep; each message names the problem.
    std::function<std::vector<std::string>(const Activity&)> check;
    // Whatever else the movie is made from besides the declaration (a song's score), so that a
    // change to it makes the movie again.
    std::function<std::string(const Activity&)> inputs;
};

// The catalogue as declared in data/catalogue.xml, with the activities sorted into its topics.
struct Topic
{
    std::string subject;
    std::string name;                    // the tab's text and the topic's categoryname
    std::string picture;                 // the tab's picture
    std::string backdrop;                // the topic screen's backdrop
    std::vector<const Activity*> items;  // in strip order: easy first, shipped ones leading
};

struct Catalogue
{
    std::vector<std::string> subjects;  // in tile order
    std::vector<Topic> topics;          // in tab order within each subject
    std::vector<Activity> activities;
    std::filesystem::path dataDir;  // where it was read from, for data files of the app folder
};

// Files of the app folder and the site that belong to no single activity: the shell's movies,
// thumbnails, tabs, transitions, voice-overs and music. Paths are relative to the app folder.
class ArtOutput
{
  public:
    virtual ~ArtOutput() = default;
    virtual void movie(const std::string& appPath, const build::MovieBuilder& mb) = 0;
    virtual void sound(const std::string& appPath, SoundNeed need) = 0;
    virtual void file(const std::string& appPath, std::string bytes) = 0;
    virtual void siteFile(const std::string& sitePath, std::string bytes) = 0;
};

struct AppArt
{
    std::string name;
    std::function<void(const Catalogue&, ArtOutput&)> make;
};

class ContentRegistry
{
  public:
    static ContentRegistry& instance();
    void add(ContentClass c);
    void add(AppArt a);
    const ContentClass* find(std::string_view className) const;
    const std::vector<ContentClass>& all() const { return classes_; }
    const std::vector<AppArt>& art() const { return art_; }

  private:
    std::vector<ContentClass> classes_;
    std::vector<AppArt> art_;
};

#define ROZUV_CONTENT_CLASS(MAKER)                               \
    namespace {                                                  \
    const bool registeredContent_##MAKER = [] {                  \
        ::rz::content::ContentRegistry::instance().add(MAKER()); \
        return true;                                             \
    }();                                                         \
    }

}  // namespace rz::content
