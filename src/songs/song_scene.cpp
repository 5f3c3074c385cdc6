/*
 * Takes one song from its pack on disk to its end: it loads the movie, builds the song player and
 * the buttons, and handles pause, resume and leaving. loadGenSWFFile starts the load and NRLoaded
 * sets the song up when the movie arrives. A pause stops the music and keeps its position; a
 * resume plays on from there on a new channel, whose end is heard here. The ways out go through
 * close(), which undoes everything, and only then is a hook told whether the song ended or was
 * left.
 */
#include "songs/song_scene.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/files.h"

namespace rz::songs {

namespace {

constexpr double normalFrameRate = 24;
constexpr Color orange = Color::rgb(0xFF8A3D);
constexpr Color orangeLip = Color::rgb(0xD9651E);
constexpr Color white = Color::rgb(0xFFFFFF);

// The main movie's buttons, drawn here when a main movie without them is loaded (tools, tests).
void drawFallback(const Clip& c, std::string_view name)
{
    c.drawCircle({50, 54}, 50, orangeLip);
    // Drawn over the darker circle, which sits 4 lower and so shows as a lip at the bottom.
    c.drawCircle({50, 50}, 50, orange);
    if (name == "btnPause") {
        c.drawRect({32, 28, 13, 44}, white, {}, 1, 4);
        c.drawRect({55, 28, 13, 44}, white, {}, 1, 4);
    } else if (name == "btnResume") {
        for (double x = 38; x <= 72; x += 2) {
            double half = 22 * (72 - x) / 34;
            c.drawLine({x, 50 - half}, {x, 50 + half}, white, 2.5);
        }
    } else {
        c.drawRect({32, 48, 36, 26}, white, {}, 1, 3);
        c.drawLine({26, 52}, {50, 28}, white, 9);
        c.drawLine({50, 28}, {74, 52}, white, 9);
    }
}

}  // namespace

SongScene::SongScene(Engine& engine, Hooks hooks) : engine_(engine), hooks_(std::move(hooks)) {}

SongScene::~SongScene()
{
    close();
}

// True means only that a load has begun; its failure comes later, through the failed hook or a
// report. The song before is closed even when the answer is false.
bool SongScene::loadGenSWFFile(const std::string& songId)
{
    namespace fs = std::filesystem;
    close();
    std::string pack = songId + "_Purchase", name = songId + ".movie";
    if (!platform::isPlainFileName(pack) || !platform::isPlainFileName(name)) return false;
    fs::path file = engine_.storageDir() / std::string(storageRoot) / pack / "SWF" / name;
    std::error_code ec;
    // symlink_status does not follow links, so a symbolic link is refused, as is a file that does
    // not exist.
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return false;
    songId_ = songId;
    engine_.loadMovie(owner_, file, [this, file](MovieResult r) {
        if (!r.movie) {
            std::string why = fmt::format("song movie {}: {}", file.string(), r.error);
            if (hooks_.failed) return hooks_.failed(why);
            return engine_.report(Problem::Kind::BadFile, why);
        }
        NRLoaded(r.movie);
    });
    return true;
}

void SongScene::NRLoaded(Movie movie)
{
    movie_ = movie;
    // Set before anything below can end the song, because gotoRhymeComplete does nothing while
    // this is false.
    running_ = true;
    Clip root = movie_.root();
    // On the stage before the song player is built, whose lyrics part adds its layers there, so
    // that the lines lie over the movie; the buttons come last.
    engine_.stage().addChild(root);
    root.gotoAndStop(1);
    genAS_ = std::make_unique<GeneralDocClass>(engine_);
    engine_.on(rhymeCompleted, owner_, [this] { gotoRhymeComplete(); });
    const SongRecord* record = findSong(records_, songId_);
    if (!record) {
        // Without its lines and times a song cannot run; it ends, and the next item follows.
        engine_.report(Problem::Kind::Other, fmt::format("no record for the song {}", songId_));
        gotoRhymeComplete();
        return;
    }
    genAS_->_lyricsClass.addLyrics(songId_ + "_Purchase/Music/" + songId_, record->lyrics,
                                   record->numTimes, record->type);
    genAS_->loadRhyme(root);
    addNRHomeButton();
    addPauseButton();
    if (hooks_.started) hooks_.started();
}

Clip SongScene::makeButton(std::string_view libraryName, std::string_view name, double height)
{
    Clip b;
    if (engine_.libraryHas(libraryName)) {
        b = engine_.createFromLibrary(libraryName);
    } else {
        b = engine_.createClip(libraryName);
        drawFallback(b, libraryName);
    }
    b.setName(name);
    engine_.stage().addChild(b);
    double h = b.height();
    // Art 120 high at scale 1, wanted at 96, gets scale 0.8.
    if (h > 0) b.setScale(b.scaleY() * height / h);
    return b;
}

// Buttons are placed by their bounds, whatever their art's registration point.
static void placeTopLeft(const Clip& b, Point at)
{
    Rect r = b.bounds(b.parent());
    // Moves by the gap between the wanted corner and the present one: with x at 60, bounds from 10
    // and 16 wanted, x becomes 66.
    b.moveTo({b.x() + at.x - r.x, b.y() + at.y - r.y});
}

void SongScene::addNRHomeButton()
{
    if (homebtn_) return;
    double H = engine_.height();
    homebtn_ = makeButton("btnHome", "songHomeBtn", 0.12 * H);
    placeTopLeft(homebtn_, {0.02 * H, 0.02 * H});
    homebtn_.onTap(owner_, [this] { unloadNR(); });
}

void SongScene::removeButton(Clip& button)
{
    if (!button) return;
    button.offAll(owner_);
    button.removeFromParent();
    // Emptying the caller's member lets the matching add method, which returns early while a
    // button exists, make a new one.
    button = Clip();
}

void SongScene::removeHomeButton()
{
    removeButton(homebtn_);
}

void SongScene::addPauseButton()
{
    if (pauseBtn_) return;
    double H = engine_.height();
    pauseBtn_ = makeButton("btnPause", "pauseBtn", 0.12 * H);
    placeTopLeft(pauseBtn_, {engine_.width() - pauseBtn_.width() - 0.02 * H, 0.02 * H});
    pauseBtn_.onTap(owner_, [this] { pauseSong(); });
}

void SongScene::removePauseButton()
{
    removeButton(pauseBtn_);
}

void SongScene::pauseSong()
{
    // A second pause would read the position of a channel already stopped. running_ also vouches
    // for genAS_, which generalPause uses unchecked.
    if (!running_ || resumeBtn_) return;
    addResumeButton();
    generalPause();
}

void SongScene::addResumeButton()
{
    if (resumeBtn_) return;
    double W = engine_.width(), H = engine_.height();
    if (hooks_.addCover) cover_ = hooks_.addCover();
    if (!cover_) {
        cover_ = engine_.libraryHas("cover") ? engine_.createFromLibrary("cover")
                                             : engine_.createClip("cover");
        if (cover_.numChildren() == 0) cover_.drawRect({0, 0, 100, 100}, Color::rgb(0x2B2A4C, 150));
        engine_.stage().addChild(cover_);
        cover_.setWidth(W);
        cover_.setHeight(H);
        Rect r = cover_.bounds(engine_.stage());
        cover_.moveTo({cover_.x() - r.x, cover_.y() - r.y});
    }
    // The tag lets removeResumeButton take off this handler alone, as the cover may belong to the
    // hook's side.
    cover_.onTap(
        owner_, [this] { resumeSongs(); }, "resume");
    resumeBtn_ = makeButton("btnResume", "resumeBtn", 0.2 * H);
    Rect r = resumeBtn_.bounds(engine_.stage());
    resumeBtn_.moveTo(
        {resumeBtn_.x() + W / 2 - (r.x + r.w / 2), resumeBtn_.y() + H / 2 - (r.y + r.h / 2)});
    resumeBtn_.onTap(owner_, [this] { resumeSongs(); });
}

void SongScene::removeResumeButton()
{
    if (cover_) {
        cover_.off(Pointer::Tap, owner_, "resume");
        if (hooks_.removeCover) {
            hooks_.removeCover();
        } else {
            cover_.removeFromParent();
        }
        cover_ = Clip();
    }
    removeButton(resumeBtn_);
}

void SongScene::generalPause()
{
    // Kept in clearTO_ because a resume or close() within these 50 ms must stop it, or the frame
    // rate would drop to 0 afterwards.
    clearTO_ = engine_.delay(owner_, 50, [this] { engine_.setFrameRate(0); });
    GeneralLyricsDocClass& lyrics = genAS_->_lyricsClass;
    // Read before the stop; resumeGeneralSongs starts the new channel from this position, in
    // milliseconds.
    lyricsPos_ = lyrics._lyricsSoundChannel.position();
    lyrics._lyricsSoundChannel.stop();
    lyrics.tweenPause();
    genAS_->_tapClass.tapSound.muteAll();
}

void SongScene::resumeSongs()
{
    clearTO_.stop();
    removeResumeButton();
    // Outside the song scene only the frame rate comes back; the music stays stopped.
    if (hooks_.inSongScene && !hooks_.inSongScene()) {
        engine_.setFrameRate(normalFrameRate);
        return;
    }
    resumeGeneralSongs();
}

void SongScene::resumeGeneralSongs()
{
    engine_.setFrameRate(normalFrameRate);
    if (!genAS_) return;
    GeneralLyricsDocClass& lyrics = genAS_->_lyricsClass;
    // Put in place before tweenResume, which takes the tick from this channel: 12,300 ms gives
    // tick 25. Music still loading at the pause starts here too, and the lyrics part adopts the
    // channel.
    lyrics._lyricsSoundChannel =
        engine_.play(resumeOwner_, lyrics._lyricsSound, {.start = lyricsPos_});
    // Music that cannot be played has no end to wait for: the song stays until the child leaves.
    bool playable = lyrics._lyricsSoundChannel.length() > 0;
    if (!playable) {
        lyrics._lyricsSoundChannel.stop();
        lyrics._lyricsSoundChannel = Channel();
    }
    lyrics.tweenResume();
    if (playable)
        lyrics._lyricsSoundChannel.onComplete(resumeOwner_, [this] { _SoundCompleted(); });
}

void SongScene::_SoundCompleted()
{
    resumeOwner_.cancelAll();
    // A repeat plays on a channel of the lyrics part's own, which then reports its end through
    // RhymeCompleted.
    if (genAS_ && genAS_->musicEnded()) return;
    gotoRhymeComplete();
}

void SongScene::close()
{
    if (!running_ && !movie_ && !genAS_) {
        owner_.cancelAll();  // a load still on its way
        return;
    }
    // Cleared first, so that an end or a home tap arriving during the teardown is ignored.
    running_ = false;
    removeHomeButton();
    removePauseButton();
    // However the song is left, the app never stays frozen.
    clearTO_.stop();
    if (resumeBtn_) removeResumeButton();
    if (engine_.frameRate() == 0) engine_.setFrameRate(normalFrameRate);
    // Goes before the unload, since the song player still holds clips of this movie.
    if (genAS_) genAS_->removeAllStuff();
    if (movie_) movie_.unload();
    movie_ = Movie();
    owner_.cancelAll();
    resumeOwner_.cancelAll();
    // We may be inside the song player's own call; it goes at the end of the turn, also when
    // this scene goes first.
    std::shared_ptr<GeneralDocClass> dying(std::move(genAS_));
    engine_.later([dying] {});
}

void SongScene::gotoRhymeComplete()
{
    if (!running_) return;
    // Closing comes before the hook, so the hook can load the next song at once without this call
    // tearing it down.
    close();
    if (hooks_.ended) hooks_.ended();
}

void SongScene::unloadNR()
{
    if (!running_) return;
    close();
    if (hooks_.left) hooks_.left();
}

bool SongScene::backKey()
{
    // False leaves the key to the caller: no song is running, there is no home button, or the song
    // is paused.
    if (!running_ || !homebtn_ || resumeBtn_) return false;
    unloadNR();
    return true;
}

}  // namespace rz::songs
