/*
 * Runs one catalogue activity, game or song, against a private engine and a temporary storage
 * folder. listActivities() turns the catalogue XML into ActivityInfo records, and a Session takes
 * one of them through prepare(), start(), repeated turn() calls and tearDown(). The class name
 * "song" picks the branch at each stage: games are built from their registered class and a movie,
 * songs run inside a SongScene. Both report through the same members, ends_ for endings and
 * homeTapped_ for the way back, so a caller can watch either kind alike.
 */
#include "playtest/session.h"

#include <fmt/format.h>
#include <zip.h>
#include <fstream>

#include "games/base/game_base.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "shell/main_doc.h"

namespace rz::play {

namespace fs = std::filesystem;

namespace {

// Turns an unreadable file into an exception, which prepare() in turn makes into a failure reason
// for the song data.
std::string readFile(const fs::path& p)
{
    auto bytes = platform::readFile(p);
    if (!bytes) throw std::runtime_error("cannot read " + p.string());
    return std::move(*bytes);
}

XmlElement readXml(const fs::path& p)
{
    return parseXml(readFile(p));
}

// Walks the tree depth first, keeping out and topics in step: topics[i] belongs to out[i]. A
// subpanel replaces the topic for everything below it, so the innermost one wins, and other
// elements pass the topic on unchanged. The pointers lead into the caller's tree, which has to
// outlive them.
void collectButtons(const XmlElement& e, const std::string& topic,
                    std::vector<const XmlElement*>& out, std::vector<std::string>& topics)
{
    for (auto& c : e.children) {
        if (c.name == "button") {
            out.push_back(&c);
            topics.push_back(topic);
        } else {
            collectButtons(c, c.name == "subpanel" ? c.attr("categoryname") : topic, out, topics);
        }
    }
}

// Unpacks a pack archive into the storage root, as the download engine would.
void installPack(const fs::path& zipFile, const fs::path& root)
{
    // Entry names are taken relative to root, so the archive itself has to carry the pack's own
    // folder: start() later looks for the movie under root/pack/SWF.
    int err = 0;
    zip_t* z = zip_open(zipFile.c_str(), ZIP_RDONLY, &err);
    if (!z) throw std::runtime_error("cannot open " + zipFile.string());
    zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0) continue;
        std::string name = st.name;
        // Directory entries are skipped, since each file's parent folders are made just before it
        // is written.
        if (name.empty() || name.back() == '/') continue;
        fs::path out = root / name;
        fs::create_directories(out.parent_path());
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        std::string bytes(size_t(st.size), '\0');
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        std::ofstream(out, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    zip_close(z);
}

}  // namespace

std::vector<ActivityInfo> listActivities(const fs::path& appDir)
{
    XmlElement buttons = readXml(appDir / "mainbuttons.xml");
    XmlElement games = readXml(appDir / "generalgamesData.xml");
    std::vector<const XmlElement*> found;
    std::vector<std::string> topics;
    collectButtons(buttons, "", found, topics);
    std::vector<ActivityInfo> out;
    for (size_t i = 0; i < found.size(); ++i) {
        const XmlElement& b = *found[i];
        ActivityInfo a;
        a.id = b.attr("checkforinapps");
        // Songs are told by the scene their button opens. The class name "song" set here is what
        // prepare() and start() branch on.
        bool song = b.attr("gotoscene").find("LoadNRRhymes") != std::string::npos;
        a.className = song ? "song" : b.attr("openfile");
        a.pack = b.attr("downloadname");
        a.freeMovie = b.attr("inappunlockswf") == "free";
        a.topic = topics[i];
        // The first element with a matching name wins; without one the type stays empty.
        for (auto& g : games.children) {
            if (g.attr("name") == a.id) {
                a.type = g.attr("TYPE");
                break;
            }
        }
        out.push_back(std::move(a));
    }
    return out;
}

Session::Session(const ActivityInfo& a, SessionOptions o) : info_(a), opt_(std::move(o))
{
    // Process id and object address together keep the folders of sessions alive at the same time
    // apart, within one process or across several.
    storage_ = fs::temp_directory_path() /
               fmt::format("rozuv-play-{}-{}", ::getpid(), reinterpret_cast<uintptr_t>(this));
    fs::create_directories(storage_ / std::string(games::storageRoot) / "DownloadSounds");
    EngineConfig cfg;
    cfg.screenWidth = opt_.width;
    cfg.appDir = opt_.appDir;
    cfg.storageDir = storage_;
    cfg.seed = opt_.seed;
    cfg.audio = opt_.audio;
    bool silent = opt_.silentSounds;
    cfg.soundLength = [silent](const fs::path& p) -> double {
        // A length of -1 stands for a sound that fails to decode.
        if (silent) return -1;
        return platform::mp3DurationMs(platform::readFile(p).value_or(""));
    };
    engine_ = std::make_unique<Engine>(cfg);
}

Session::~Session()
{
    // The game and the song scene were made with a reference to the engine, so they go before it.
    // The folder goes last, with an error code so that a failed removal does not throw out of the
    // destructor.
    tearDown();
    song_.reset();
    dying_.reset();
    engine_.reset();
    std::error_code ec;
    fs::remove_all(storage_, ec);
}

bool Session::prepare(std::string* why)
{
    auto fail = [&](std::string m) {
        if (why) *why = std::move(m);
        return false;
    };
    bool song = info_.className == "song";
    if (!song) {
        class_ = games::Registry::instance().findAnywhere(info_.className);
        if (!class_) return fail("no game class " + info_.className);
    }
    fs::path root = storage_ / std::string(games::storageRoot);
    if (!info_.pack.empty()) {
        fs::path zip = opt_.siteDir / "TamselZoradAvarod" / (info_.pack + ".zip");
        try {
            installPack(zip, root);
        } catch (const std::exception& e) {
            return fail(e.what());
        }
    }
    // Has to run before start(), which asks the library for btnBack and draws a plain circle when
    // it is not there.
    loadMainLibrary();
    if (song) {
        try {
            records_ = songs::readRhymeData(readFile(opt_.appDir / "RhymeData.xml"));
        } catch (const std::exception& e) {
            return fail(e.what());
        }
        prepared_ = true;
        return true;
    }
    XmlElement games = readXml(opt_.appDir / "generalgamesData.xml");
    for (auto& g : games.children) {
        if (g.attr("name") == info_.id) {
            gameElement_ = g;
            break;
        }
    }
    // A RootAndHome game is never handed the element, so just the other two contracts need it;
    // start() dereferences it for them without a further check.
    if (class_->contract != games::Contract::RootAndHome && !gameElement_)
        return fail("no Game element named " + info_.id);
    prepared_ = true;
    return true;
}

bool Session::start(std::string* why)
{
    auto fail = [&](std::string m) {
        if (why) *why = std::move(m);
        return false;
    };
    if (!prepared_ && !prepare(why)) return false;
    if (info_.className == "song") return startSong();
    const games::GameClass* cls = class_;
    fs::path root = storage_ / std::string(games::storageRoot);
    // With id "a" and pack "P", the movie is P/SWF/a.movie in storage. With no pack, or with
    // freeMovie set, it is freegames/a.movie in the app folder.
    fs::path moviePath = info_.pack.empty() || info_.freeMovie
                             ? opt_.appDir / "freegames" / (info_.id + ".movie")
                             : root / info_.pack / "SWF" / (info_.id + ".movie");
    MovieResult r = engine_->loadMovieNow(moviePath);
    if (!r.error.empty()) return fail(r.error);
    movie_ = r.movie;

    // The home button, as the shell makes it: 0.12 H high, its back action attached.
    if (engine_->libraryHas("btnBack")) {
        home_ = engine_->createFromLibrary("btnBack");
    } else {
        home_ = engine_->createClip("btnBack");
        home_.drawCircle({50, 50}, 50, Color::rgb(0xF28C28));
    }
    home_.setHeight(0.12 * Engine::H);
    home_.setWidth(0.12 * Engine::H);
    home_.onTap(owner_, [this] { homeTapped_ = true; });

    game_ = cls->make(*engine_);
    engine_->on(games::contentOver, owner_, [this] {
        // Counted before the teardown, so an end event is recorded even when the game is already
        // gone.
        ++ends_;
        tearDown();
    });
    // The shell plays the celebration of a game that asks for it, then goes on as at its end.
    loadFinalConfetti();
    engine_->on(games::finalConfetti, owner_, [this] { playFinalConfetti(); });
    // Taken after the session's own listeners are armed and before setHome, so what the game adds
    // shows as a difference from it.
    baseline_ = engine_->live();
    engine_->stage().addChild(movie_.root());
    engine_->stage().addChild(home_);
    // Narrower than the test that chose the freegames folder: an activity with freeMovie set loads
    // from there too, but gets false here.
    bool isFree = info_.pack.empty() && !info_.freeMovie;
    engine_->guard("setHome", [&] {
        switch (cls->contract) {
            case games::Contract::RootAndHome:
                game_->setHome(movie_.root(), home_);
                break;
            case games::Contract::RootHomeAndElement:
                game_->setHome(movie_.root(), home_, *gameElement_);
                break;
            case games::Contract::RootHomeElementAndFolder:
                game_->setHome(movie_.root(), home_, *gameElement_, isFree);
                break;
        }
    });
    return true;
}

// The main movie's art (buttons, covers), made by name as the shell makes it.
void Session::loadMainLibrary()
{
    fs::path mainMovie = opt_.appDir / "allswfs" / "Main.movie";
    if (!fs::exists(mainMovie)) return;
    MovieResult m = engine_->loadMovieNow(mainMovie);
    if (m.error.empty()) engine_->setLibrary(m.movie);
}

// The shell's own celebration, on the stage from the start and hidden, as the shell keeps it.
void Session::loadFinalConfetti()
{
    fs::path path = opt_.appDir / std::string(shell::finalConfettiMoviePath);
    if (!fs::exists(path)) return;
    MovieResult m = engine_->loadMovieNow(path);
    Clip clip = m.error.empty() ? m.movie.root().find("finalconfetti") : Clip();
    if (!clip) return;
    confettiMovie_ = m.movie;
    engine_->stage().addChild(confettiMovie_.root());
    // Slightly over the full height: 1.01 of 768 is 775.68 units.
    scalingheight(clip, 1.01, Engine::H);
    clip.moveTo({opt_.width / 2, Engine::H / 2});
    clip.gotoAndStop(1);
    clip.hide();
    finalconfetti_ = clip;
}

// Over the game's last picture, under its home button; the game ends when the celebration does.
void Session::playFinalConfetti()
{
    // Without the celebration clip the game ends at once, so the end is still counted.
    if (!finalconfetti_) {
        ++ends_;
        tearDown();
        return;
    }
    // The order matters: the home button is raised second to stay above the celebration.
    confettiMovie_.root().raise();
    if (home_) home_.raise();
    finalconfetti_.show();
    finalconfetti_.gotoAndPlay(1);
    finalconfetti_.onLastFrame(owner_, [this] {
        ++ends_;
        tearDown();
    });
}

// The song scene from the downloaded pack, with the song records the shell reads at start-up and
// the main movie's buttons when there is one.
bool Session::startSong()
{
    song_ = std::make_unique<songs::SongScene>(
        *engine_, songs::SongScene::Hooks{.inSongScene = [] { return true; },
                                          .ended = [this] { ++ends_; },
                                          .left =
                                              [this] {
                                                  // tearDown() sets leaving_ before it unloads the
                                                  // song, so a leave that the session itself causes is
                                                  // not taken for a tap on the home button.
                                                  if (!leaving_) homeTapped_ = true;
                                              }});
    song_->setRecords(std::move(records_));
    song_->loadGenSWFFile(info_.id);
    return true;
}

std::vector<Clip> Session::leavingControls() const
{
    std::vector<Clip> out;
    // Either may be empty: home_ is not made for songs, and song_ is null for games.
    for (const Clip& c : {home_, song_ ? song_->homeButton() : Clip()}) {
        if (c) out.push_back(c);
    }
    return out;
}

bool Session::turn()
{
    Millis t = engine_->nextWake();
    // With nothing due, nextWake() is not finite; time then moves on by one frame at 24 a second,
    // about 41.7 ms.
    if (!std::isfinite(t)) t = engine_->now() + 1000.0 / 24;
    return engine_->turn(t);
}

void Session::tearDown()
{
    // A song needs nothing from the game branch below. Once its clip is gone, songRunning() is
    // false and a repeated call falls through to the game_ check and returns.
    if (songRunning()) {
        leaving_ = true;
        song_->unloadNR();
        engine_->stopAllSounds();
        return;
    }
    if (finalconfetti_) {
        // When the teardown comes in mid-celebration, the script on the last frame must not run
        // later and count another end.
        finalconfetti_.clearFrameScript(finalconfetti_.totalFrames());
        finalconfetti_.gotoAndStop(1);
        finalconfetti_.hide();
    }
    if (!game_) return;
    // The shell tears the game down inside its end event; the object goes at the turn's end.
    game_->removeAllStuff();
    movie_.unload();
    if (home_) home_.removeFromParent();
    engine_->stopAllSounds();
    // This can be running inside a listener for the game's own event, so deleting the game here
    // could destroy an object whose method is still on the stack. Moving it empties game_ at once,
    // which makes tornDown() true and a second call harmless, while the object lives on until the
    // deferred reset.
    dying_ = std::move(game_);
    engine_->later([this] { dying_.reset(); });
}

}  // namespace rz::play
