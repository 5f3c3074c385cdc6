/*
 * Writes a small but complete app folder for the shell's tests: movies built in memory, the XML
 * files that refer to them and, separately, a song pack. writeFixtureApp walks subjects, topics
 * and items once, writing each movie and appending its entry to XML strings that are saved at the
 * end, so the paths in the XML and on disk come from the same variables. Tests find clips by the
 * names given here, so a name changed on one side must change on the other. The small game at the
 * end ends a play when its answer is tapped.
 */
#include "fixture.h"

#include <fmt/format.h>
#include <fstream>

#include "content/download_panel_art.h"
#include "engine/engine.h"
#include "games/base/game.h"
#include "movie/builder.h"
#include "shell/shell_art.h"

namespace rz::test {

namespace fs = std::filesystem;
using namespace rz::build;

namespace {

constexpr Color grey{200, 200, 200, 255};
constexpr Color blue{60, 120, 220, 255};

// Parents are made first because an output stream creates no folders. An existing file is
// replaced, so a folder can be written over again.
void write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The rectangle is centred on the origin: 400 by 300 spans -200 to 200 across and -150 to 150
// down. Placing it at a point therefore puts its middle there.
SymbolId box(MovieBuilder& mb, double w, double h, Color c = grey)
{
    return mb.shape(roundRect({-w / 2, -h / 2, w, h}, 0, c));
}

SymbolId text(MovieBuilder& mb, const std::string& s, Rect r)
{
    movie::Text t;
    t.text = s;
    t.box = r;
    t.size = 32;
    return mb.text(t);
}

// A clip of one box, centred on its origin.
SymbolId boxClip(MovieBuilder& mb, std::string_view name, double w, double h, int frames = 1)
{
    // Callers that place the clip themselves pass an empty name; those that drop the result pass
    // the name it is to be found by.
    auto c = mb.clip(name, frames);
    c.place(box(mb, w, h));
    return c;
}

std::string mainMovie()
{
    MovieBuilder mb;
    auto root = mb.clip("", 13);
    // Frames 2, 5, 9 and 12 carry no label.
    const std::pair<int, const char*> scenes[] = {
        {1, "SplashScreen"},          {3, "HomeScreen"},    {4, "LoadMainXml"},
        {6, "LoadCategorySelection"}, {7, "LoadScrollBtn"}, {8, "LoadGames"},
        {10, "ReloadMainBtns"},       {11, "LoadNRRhymes"}, {13, "SettingPanel"}};
    for (auto& [f, name] : scenes) root.label(f, name);

    root.place(boxClip(mb, {}, 400, 300, 12), "wob_main", {}, 1, 1);

    auto home = mb.clip();
    // As wide as the widest shape the app test runs with, 1792.
    home.place(box(mb, 1792, 768));
    home.place(boxClip(mb, {}, 200, 200, 4), "btnPlay");
    root.place(home, "homeScreen", {}, 3, 3);

    auto homebg = mb.clip({}, 2);
    homebg.place(box(mb, 1792, 768));
    auto rozuvName = mb.clip();
    rozuvName.place(text(mb, "", {0, 0, 300, 40}), "txt");
    homebg.place(rozuvName, "selectedRozuvName");
    root.place(homebg, "homebg", {}, 6, 6);
    // All six tiles get the same default position, so this movie does not spread them out. The app
    // test looks for Science_g2 at the far end of the strip.
    for (auto tile :
         {"Math_g2", "moreapp1", "English_g2", "Geography_g2", "moreapp2", "Science_g2"})
        root.place(boxClip(mb, {}, 300, 300), tile, {}, 6, 6);

    auto settings = mb.clip();
    settings.place(box(mb, 1024, 768));
    // One box covers both frames, so the two states differ only by their label.
    auto toggle = mb.clip({}, 2).label(1, "ON").label(2, "OFF");
    toggle.place(box(mb, 200, 100));
    settings.place(toggle, "soundControlButton", At(0, -100));
    // The three links are 150 wide and stand 300 apart, so a tap on the middle of one cannot land
    // on its neighbour.
    settings.place(boxClip(mb, {}, 150, 80), "mathtos", At(-300, 200));
    settings.place(boxClip(mb, {}, 150, 80), "mathpp", At(0, 200));
    settings.place(boxClip(mb, {}, 150, 80), "supportemail", At(300, 200));
    root.place(settings, "settingScreenTamselZoradAvarod", {}, 13, 13);

    // Library art, made by name.
    for (auto name : {"btnHome", "btnBack", "btnPause", "btnResume", "main_indicator"}) {
        // Unlike box(), these have their origin at the top left corner.
        auto b = mb.clip(name);
        b.place(mb.shape(roundRect({0, 0, 100, 100}, 0, blue)));
    }
    auto settingBtn = mb.clip("SettingButton");
    // Here the origin is the top right corner: the square runs from -100 to 0 across.
    settingBtn.place(mb.shape(roundRect({-100, 0, 100, 100}, 0, blue)));
    // The results of these calls are dropped on purpose: making a named clip in the builder is
    // enough, and nothing places it on the root.
    boxClip(mb, "cover", 100, 100);
    boxClip(mb, "loadingCover", 1792, 768);
    boxClip(mb, "tabsBG", 100, 100);
    content::addDownloadPanelArt(mb);
    // The zero alpha makes it invisible while it still has a size of 10 by 10.
    auto spacer = mb.clip("extraspace");
    spacer.place(mb.shape(roundRect({0, 0, 10, 10}, 0, Color{0, 0, 0, 0})));

    auto keypad = mb.clip();
    keypad.place(box(mb, 900, 600));
    const char* digits[] = {"one", "two",   "three", "four", "five",
                            "six", "seven", "eight", "nine", "zero"};
    // Five keys to a row, 150 apart. "eight" is index 7, so it lands at x = -300 + 2 * 150 = 0 and
    // y = 150; "zero" is last, at 300 and 150. The spelled names are what the app test looks up
    // when it types a year.
    for (int i = 0; i < 10; ++i)
        keypad.place(boxClip(mb, {}, 120, 120), digits[i], At(-300 + (i % 5) * 150, (i / 5) * 150));
    keypad.place(boxClip(mb, {}, 80, 80, 2), "cancelBtn", At(400, -250));
    keypad.place(text(mb, "", {-200, -250, 400, 60}), "wrongAnsTxt");
    // The keypad is nested one level down as parental_lock, and the app test goes through that
    // child to reach the keys.
    auto gate = mb.clip("parentalLock");
    gate.place(keypad, "parental_lock");

    mb.setRoot(root);
    return mb.bytes();
}

// A movie whose root holds one named child. The origin is the middle of the child's top edge,
// moved by topOffset: a thumbnail of 280 by 300 with offset 40 covers 40 to 340 down. A label, if
// given, takes the top 40 units of the box.
std::string withChild(std::string_view child, double w, double h, int frames = 1,
                      const std::string& label = {}, double topOffset = 0)
{
    MovieBuilder mb;
    auto inner = mb.clip({}, frames);
    inner.place(mb.shape(roundRect({-w / 2, topOffset, w, h}, 0, grey)));
    if (!label.empty()) inner.place(text(mb, label, {-w / 2, topOffset, w, 40}));
    // Playback that reaches the last frame halts there; a single frame needs no stop.
    if (frames > 1) inner.stopAt(frames);
    auto root = mb.clip();
    root.place(inner, child);
    mb.setRoot(root);
    return mb.bytes();
}

// The child must be called "button", and its origin is the top left corner, not the middle as in
// withChild.
std::string tabMovie(const std::string& label)
{
    MovieBuilder mb;
    auto inner = mb.clip({}, 2);
    inner.place(mb.shape(roundRect({0, 0, 300, 90}, 0, grey)));
    inner.place(text(mb, label, {10, 10, 280, 40}));
    auto root = mb.clip();
    root.place(inner, "button");
    mb.setRoot(root);
    return mb.bytes();
}

// Covers what may not stand in an attribute value in double quotes. Going character by character
// means the ampersand of an inserted entity is never escaped a second time.
std::string xmlEscape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

}  // namespace

// Boxes are centred, so the backdrop placed at 512, 384 exactly fills 0 to 1024 by 0 to 768.
// Gen_TestTap looks up the child "answer" by name.
std::string gameMovie()
{
    MovieBuilder mb;
    auto root = mb.clip();
    root.place(box(mb, 1024, 768), "backdrop", At(512, 384));
    root.place(boxClip(mb, {}, 200, 200), "answer", At(512, 500));
    mb.setRoot(root);
    return mb.bytes();
}

std::vector<FixtureSubject> standardCatalogue()
{
    FixtureTopic animals{"Animals", {}};
    // Ids count from 1 while strip items count from 0, so item 3 is Rozuv2_Animal4; the app test
    // adds one for this reason.
    for (int i = 1; i <= 17; ++i) animals.items.push_back({fmt::format("Rozuv2_Animal{}", i)});
    // The seventeenth animal is there to be left out: the app test expects 16 playable items in
    // this topic.
    animals.items[16].openfile = "clickDisabled";
    FixtureTopic plants{"Plants", {{"Rozuv2_Plant1"}, {"Rozuv2_Plant2"}}};
    FixtureTopic shapes{"Shapes", {{"Rozuv2_Shape1"}}};
    return {{"Science", {animals, plants}}, {"Math", {shapes}}};
}

// One subject whose items have titles and picture names, as the real art needs; activityOf hands
// both on to the thumbnail.
std::vector<FixtureSubject> pictureCatalogue()
{
    FixtureTopic animals{"Animals", {}};
    const std::pair<const char*, const char*> cards[] = {{"Animal food", "lion"},
                                                         {"Young ones", "hatching-chick"},
                                                         {"Frog life cycle", "frog"},
                                                         {"Body covers", "turtle"},
                                                         {"Butterfly parts", "butterfly"},
                                                         {"Bird parts", "bird"},
                                                         {"Fish parts", "tropical-fish"},
                                                         {"Animal homes", "honeybee"},
                                                         {"Pets", "dog-face"},
                                                         {"Farm animals", "cow-face"},
                                                         {"Night animals", "owl"},
                                                         {"Big and small", "elephant"}};
    int n = 0;
    for (auto& [title, picture] : cards) {
        FixtureItem it{fmt::format("Rozuv2_Science{}", ++n), title, picture};
        // n was already advanced above, so these are the fourth and seventh cards; the fourth gets
        // the pack name Rozuv2_Science4_Purchase.
        if (n == 4 || n == 7) it.downloadname = it.id + "_Purchase";
        animals.items.push_back(it);
    }
    FixtureTopic plants{"Plants", {{"Rozuv2_Plants1", "Parts of a plant", "seedling"}}};
    FixtureTopic body{"My body", {{"Rozuv2_Body1", "My senses", "ear"}}};
    FixtureTopic materials{"Float and sink", {{"Rozuv2_Matter1", "Float or sink", "sailboat"}}};
    FixtureTopic space{"Space", {{"Rozuv2_Space1", "Planets", "ringed-planet"}}};
    FixtureTopic sea{"Sea life", {{"Rozuv2_Sea1", "In the sea", "octopus"}}};
    return {{"Science", {animals, plants, body, materials, space, sea}}};
}

namespace {

content::Topic topicOf(const std::string& subject, const FixtureTopic& t)
{
    content::Topic topic;
    topic.subject = subject;
    topic.name = t.name;
    // The choice goes by the exact topic name, so "Plants" gets the meadow, and so would "Space"
    // or "Sea life" once renamed.
    topic.backdrop = t.name == "Space" ? "space" : t.name == "Sea life" ? "under water" : "meadow";
    return topic;
}

content::Activity activityOf(const FixtureItem& it)
{
    content::Activity a;
    a.id = it.id;
    // Items made from an id alone, as in standardCatalogue, show that id as their title.
    a.title = it.title.empty() ? it.id : it.title;
    a.picture = it.picture;
    return a;
}

}  // namespace

// The art mode changes only the movies under allswfs; the XML and the game movies are the same in
// both. Subject names become part of element names, and topic names and ids part of file paths and
// unescaped attributes, so they must hold nothing XML or the file system treats specially.
void writeFixtureApp(const fs::path& dir, const std::vector<FixtureSubject>& subjects, Art art)
{
    bool real = art == Art::Real;
    write(dir / "allswfs/Main.movie", real ? shellart::mainMovie() : mainMovie());
    if (real) {
        // Each movie needs a builder of its own. One transition is enough, because every button
        // below names the same fade.movie.
        MovieBuilder mb(shellart::maxW, shellart::H);
        shellart::transitions().front().make(mb);
        write(dir / "allswfs/transitions/fade.movie", mb.bytes());
        MovieBuilder confetti(shellart::maxW, shellart::H);
        shellart::finalConfetti(confetti);
        write(dir / "allswfs/FinalConfetti.movie", confetti.bytes());
    } else {
        write(dir / "allswfs/transitions/fade.movie", withChild("bg", 1024, 768, 10));
        write(dir / "allswfs/FinalConfetti.movie", withChild("finalconfetti", 1024, 768, 10));
    }
    std::string catalogue = "<MAINBUTTONS><Rozuv1/><Rozuv2>";
    std::string games = "<Data>";
    std::string rhymes = "<RHYMEDATA>";
    for (auto& s : subjects) {
        catalogue += fmt::format("<Section{}><category scroll=\"horizontal\">", s.name);
        for (auto& t : s.topics) {
            // Both paths are relative to allswfs. The tab's name includes the subject but the
            // background's does not, so topics of the same name in two subjects share one
            // background file, and the later one written stays.
            std::string tab = fmt::format("tabs/{}_{}.movie", s.name, t.name);
            std::string back = fmt::format("topics/{}.movie", t.name);
            write(dir / "allswfs" / tab,
                  real ? shellart::tab(topicOf(s.name, t)) : tabMovie(t.name));
            write(dir / "allswfs" / back, real ? shellart::topicBackground(topicOf(s.name, t))
                                               : withChild("bg", 1843, 768));
            catalogue += fmt::format(
                "<subpanel background=\"{}\" logo=\"{}\" logoscale=\"scalingwidth-0.17\" "
                "categoryname=\"{}\"><innersubpanel>",
                back, tab, xmlEscape(t.name));
            for (auto& it : t.items) {
                std::string thumb = fmt::format("thumbs/{}.movie", it.id);
                write(dir / "allswfs" / thumb, real ? shellart::thumbnail(activityOf(it))
                                                    : withChild("btn", 280, 300, 2, it.id, 40));
                // A song always names a pack, its id with _Purchase added, which is the folder
                // writeSongPack fills, and goes to LoadNRRhymes. Other items use their own
                // downloadname and openfile and go to LoadGames. The thumbnail path is the
                // element's text, with line breaks and tabs around it.
                catalogue += fmt::format(
                    "<button scale=\"scalingheight-0.3\" downloadname=\"{}\" nooffiles=\"\" "
                    "checkforinapps=\"{}\" openfile=\"{}\" gotoscene=\"{}\" "
                    "inappunlockswf=\"\" transition=\"transitions/fade.movie\">\n\t\t{}\n\t"
                    "</button>",
                    it.song ? it.id + "_Purchase" : it.downloadname, it.id,
                    it.song ? it.id : it.openfile, it.song ? "1-LoadNRRhymes" : "1-LoadGames",
                    thumb);
                // A song gets a rhyme entry and neither a free movie nor a game entry; its movie
                // comes from writeSongPack.
                if (it.song) {
                    rhymes += fmt::format(
                        "<SWF NAME=\"{}\" NUMTIMES=\"1\" TYPE=\"karaoke\"/>"
                        "<LYRICS>la la la</LYRICS>",
                        it.id);
                    continue;
                }
                // The two flags are independent. With hasMovie off the item stays in the catalogue
                // and the games data but has no file, which is how the download tests make one
                // that only a pack can supply.
                if (it.hasMovie) write(dir / "freegames" / (it.id + ".movie"), gameMovie());
                if (it.hasGame)
                    games += fmt::format("<Game name=\"{}\" TYPE=\"t\" LOOP=\"1\"/>", it.id);
            }
            catalogue += "</innersubpanel></subpanel>";
        }
        catalogue += fmt::format("</category></Section{}>", s.name);
    }
    catalogue += "</Rozuv2></MAINBUTTONS>";
    games += "</Data>";
    write(dir / "mainbuttons.xml", catalogue);
    write(dir / "generalgamesData.xml", games);
    write(dir / "RhymeData.xml", rhymes + "</RHYMEDATA>");
    // Lists no packs; a test that needs names and sizes writes its own file over this one
    // afterwards.
    write(dir / "filemanager.xml", "<filemanager/>");
}

// Lays a pack out as if already downloaded: the movie under SWF and the sound under Music, both
// named after the song. The sound file holds plain text, so it serves where a file must exist, not
// where it must play.
void writeSongPack(const fs::path& storage, const std::string& songId)
{
    fs::path pack = storage / "com.TamselZoradAvarod.download" / (songId + "_Purchase");
    MovieBuilder mb;
    auto root = mb.clip({}, 48);
    root.place(box(mb, 1024, 768), "scene", At(512, 384));
    mb.setRoot(root);
    write(pack / "SWF" / (songId + ".movie"), mb.bytes());
    write(pack / "Music" / (songId + ".mp3"), "tune");
}

// The test game: a tap on its answer ends it.
class Gen_TestTap : public games::Game
{
  public:
    using Game::Game;
    using Game::setHome;
    // Only the root clip is used. The handler captures this and is registered under owner_, which
    // ties it to this game. The using line for setHome keeps the base's overloads visible, which
    // this override would otherwise hide.
    void setHome(Clip root, Clip, const XmlElement&, bool) override
    {
        root.child("answer").onTap(owner_, [this] { engine().dispatch(games::contentOver); });
    }
    // Cancels what was registered under owner_, so a tap after the game is taken down no longer
    // reaches the handler.
    void removeAllStuff() override { owner_.cancelAll(); }

  private:
    Owner owner_;
};

ROZUV_GAME(Gen, Gen_TestTap, RootHomeElementAndFolder)

}  // namespace rz::test
