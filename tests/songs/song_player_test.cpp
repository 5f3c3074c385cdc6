#include <fstream>

#include "song_fixture.h"
#include "songs/general_doc.h"
#include "songs/song_scene.h"

using namespace rz;
using namespace rz::songs;
using namespace rz::build;

namespace {

constexpr double H = 768;

// One top-level clip holding a square: what every scene of these tests shows.
SymbolId scene(MovieBuilder& mb, double size = 100)
{
    auto c = mb.clip();
    c.place(test::square(mb, size), "art");
    return c;
}

struct Lyrics : test::SongFixture
{
    Engine::Live base;
    void SetUp() override
    {
        events(rhymeCompleted);
        base = e.live();
    }
};

}  // namespace

TEST_F(Lyrics, ShowsEachLineAtItsTickAndSweepsOverItInTime)
{
    music("S", 12000);
    GeneralLyricsDocClass lyrics(e);
    lyrics.addLyrics("S_Purchase/Music/S", "4.34$6.0$Hello there$10.0$11.0$ $", 1, "CONTINUE");
    EXPECT_FALSE(lyrics.lyrics_pos());  // no tick before the music plays
    ASSERT_TRUE(runUntil([&] { return lyrics.musicPlaying(); }, 1000));
    Millis musicStart = e.now();
    Clip text = lyrics.baseLayer().childAt(0);
    ASSERT_TRUE(runUntil([&] { return text.text() == "Hello there"; }, 5000));
    EXPECT_NEAR(e.now() - musicStart, 3750, 1000.0 / 24 + 5);  // tick 8 begins at 3.75 s

    Clip mask = lyrics.maskClip();
    Clip layer = lyrics.highlightLayer();
    EXPECT_NEAR(layer.height(), 0.088 * H, 0.5);
    EXPECT_NEAR(layer.y() + layer.height(), H, 0.5);
    EXPECT_NEAR(layer.x() + layer.width() / 2, e.width() / 2, 0.5);
    EXPECT_NEAR(mask.width(), lyrics.baseLayer().width(), 0.5);
    double from = layer.x() - mask.width(), to = layer.x();
    EXPECT_NEAR(mask.x(), from, 1);

    // Halfway through its 1.66 s the sweep is halfway over the line; a pause holds it there.
    runFor(830);
    double half = (from + to) / 2;
    EXPECT_NEAR(mask.x(), half, (to - from) * 0.05);
    lyrics.tweenPause();
    double held = mask.x();
    runFor(3000);
    EXPECT_EQ(mask.x(), held);
    lyrics.tweenResume();
    runFor(400);
    EXPECT_GT(mask.x(), held);
    runFor(600);
    EXPECT_NEAR(mask.x(), to, 0.5);

    // The pause entry blanks the line; the end of the music ends the song once.
    ASSERT_TRUE(runUntil([&] { return text.text() == " "; }, 10000));
    EXPECT_EQ(events(rhymeCompleted), 0);
    runFor(6000);
    EXPECT_EQ(events(rhymeCompleted), 1);
}

// Leaving a song while its music still loads, or while a line sweeps, leaves nothing behind that
// could start music after the child has gone.
TEST_F(Lyrics, TeardownCancelsTheLoadTheSweepAndTheTimers)
{
    for (Millis leaveAt : {0.0, 4500.0}) {
        SCOPED_TRACE(leaveAt);
        music("S", 12000);
        auto lyrics = std::make_unique<GeneralLyricsDocClass>(e);
        lyrics->addLyrics("S_Purchase/Music/S", "4.0$8.0$A long line to sweep$", 1, "");
        if (leaveAt > 0) {
            runFor(leaveAt);
            ASSERT_EQ(lyrics->baseLayer().childAt(0).text(), "A long line to sweep");
        }
        size_t heard = e.soundLog().size();
        lyrics->removeLyrics();
        EXPECT_EQ(e.live(), base);
        runFor(15000);
        EXPECT_EQ(e.soundLog().size(), heard);
        EXPECT_EQ(e.live(), base);
        EXPECT_EQ(events(rhymeCompleted), 0);
        EXPECT_FALSE(lyrics->highlightLayer().onStage());
    }
}

using Layout = test::SongFixture;

TEST_F(Layout, NamesChooseScaleAndPlace)
{
    struct Case
    {
        std::string name;
        double width;    // of the screen
        double w, x, y;  // expected, in screen units; NaN: not checked
    };
    const double W43 = 1024, W32 = 1152, W219 = 1792, n = NAN;
    std::vector<Case> cases = {
        {"plain", W43, 2 * 1.01 * H, W43 / 2, H / 2},  // by height up to 3:2
        {"plain", W32, 2 * 1.01 * H, W32 / 2, H / 2},
        {"plain", W219, 1.01 * W219, W219 / 2, H / 2},  // by width beyond
        {"big_PROB", W43, 2 * 1.2 * H, n, n},
        {"big_PROB", W219, 1.2 * W219, n, n},
        {"band_WIDE", W43, 1.01 * W43, n, n},
        {"as_NS", W219, 200, 10, 20},  // as the movie has it
        // In the corner words T stands on the bottom edge and B on the top one.
        {"p_NS_TR", W43, 200, W43 - 100, H - 50},
        {"p_NS_BR", W43, 200, W43 - 100, 50},
        {"p_NS_TL", W43, 200, 100, H - 50},
        {"p_NS_BL", W43, 200, 100, 50},
        {"p_NS_TC", W43, 200, W43 / 2, 50},
        {"p_NS_BC", W43, 200, W43 / 2, H - 50},
        {"p_NS_Cow_TR", W43, 200, W43 / 2, H / 2},  // "_C" anywhere wins
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name + " at " + std::to_string(int(c.width)));
        e.setScreenWidth(c.width);
        MovieBuilder mb;
        auto art = mb.clip();
        art.place(mb.shape(roundRect({-100, -50, 200, 100}, 0, Color::rgb(0x3D8BFD))));
        auto root = mb.clip("", 1);
        root.place(art, c.name, At(10, 20));
        mb.setRoot(root);
        Movie m = load(mb);
        e.stage().addChild(m.root());
        GeneralDocClass song(e);
        song._lyricsClass.addLyrics("none", "", 1, "");
        song.loadRhyme(m.root());
        Clip top = m.root().child(c.name);
        EXPECT_NEAR(top.width(), c.w, 0.01);
        EXPECT_NEAR(top.height() * 2, top.width(), 0.01);  // the shape is kept
        if (!std::isnan(c.x)) {
            EXPECT_NEAR(top.x(), c.x, 0.01);
            EXPECT_NEAR(top.y(), c.y, 0.01);
        }
        song.removeAllStuff();
        m.unload();
        e.clearProblems();  // the music "none" is missing on purpose
    }
}

using Scenes = test::SongFixture;

// Scenes change at their markers' ticks, a lyric-driven clip is held on its tick, and a song
// that plays twice starts again on its last scene and ends once, after its second pass.
TEST_F(Scenes, ChangeAtMarkersAndRepeat)
{
    music("S", 3000);  // soundLength 6: the last tick begins at 2.75 s
    MovieBuilder mb;
    auto bird = mb.clip("", 10);
    bird.place(test::square(mb, 40), "body");
    bird.label(1, "stop").label(5, "4");
    auto one = mb.clip();
    one.place(test::square(mb, 100), "art");
    one.place(bird, "bird_TAP_ONLYR", At(0, 0));
    auto root = mb.clip("", 2);
    root.place(one, "one_C", {}, 1, 1);
    root.place(scene(mb), "scene_5", {}, 1, 1);  // moves on from 2.25 s
    root.place(scene(mb), "two_C", {}, 2, 2);
    root.place(scene(mb), "scene_1", {}, 2, 2);  // on the last frame: never read
    mb.setRoot(root);
    Movie m = load(mb);
    e.stage().addChild(m.root());
    events(rhymeCompleted);
    events(addSoundChannel);

    GeneralDocClass song(e);
    song._lyricsClass.addLyrics("S_Purchase/Music/S", "0.5$1.5$Sing$2.5$2.9$ $", 2, "CONTINUE");
    song.loadRhyme(m.root());
    ASSERT_TRUE(runUntil([&] { return song._lyricsClass.musicPlaying(); }, 500));
    Millis start = e.now();
    Clip b = m.root().at("one_C.bird_TAP_ONLYR");

    runTo(start + 1700);
    EXPECT_EQ(m.root().currentFrame(), 1);
    EXPECT_EQ(b.currentFrame(), 1);  // resting at "stop"
    runTo(start + 2200);
    EXPECT_EQ(m.root().currentFrame(), 1);
    EXPECT_EQ(b.currentFrame(), 5);  // held on its tick
    runTo(start + 2350);
    EXPECT_EQ(m.root().currentFrame(), 2);
    EXPECT_EQ(events(addSoundChannel), 0);
    runTo(start + 2920);
    EXPECT_EQ(m.root().currentFrame(), 1);  // the second pass
    EXPECT_EQ(song.playedTimes(), 2);
    EXPECT_EQ(events(addSoundChannel), 1);
    EXPECT_EQ(events(rhymeCompleted), 0);
    runTo(start + 2920 + 3300);
    EXPECT_EQ(events(rhymeCompleted), 1);
    EXPECT_EQ(events(addSoundChannel), 1);
    runFor(5000);
    EXPECT_EQ(events(rhymeCompleted), 1);
}

TEST_F(Scenes, OnlyContinueSongsChangeScenesAndOneFrameSongsRepeat)
{
    for (std::string type : {"CONTINUE", "ONE"}) {
        SCOPED_TRACE(type);
        music("S", 2000);
        MovieBuilder mb;
        auto root = mb.clip("", type == "ONE" ? 1 : 2);
        root.place(scene(mb), "a_C", {}, 1, 1);
        root.place(scene(mb), "scene_2", {}, 1, 1);
        if (type != "ONE") root.place(scene(mb), "b_C", {}, 2, 2);
        mb.setRoot(root);
        Movie m = load(mb);
        e.stage().addChild(m.root());
        int ends = events(rhymeCompleted), repeats = events(addSoundChannel);
        GeneralDocClass song(e);
        song._lyricsClass.addLyrics("S_Purchase/Music/S", "", 3, type);
        song.loadRhyme(m.root());
        runFor(1500);
        EXPECT_EQ(m.root().currentFrame(), type == "CONTINUE" ? 2 : 1);
        runFor(8000);
        EXPECT_EQ(events(rhymeCompleted) - ends, 1);
        EXPECT_EQ(events(addSoundChannel) - repeats, 2);  // three passes
        song.removeAllStuff();
        m.unload();
    }
}

namespace {

struct Scene : test::SongFixture
{
    std::vector<SongRecord> records{{"S", "0.5$2.0$La la la$4.0$5.0$ $", 1, "CONTINUE"}};
    int ended = 0, left = 0;
    bool inScene = true;
    std::unique_ptr<SongScene> songs;
    Engine::Live base;

    void SetUp() override
    {
        MovieBuilder mb;
        auto root = mb.clip("", 1);
        root.place(scene(mb), "a_C");
        mb.setRoot(root);
        auto file =
            e.storageDir() / "com.TamselZoradAvarod.download" / "S_Purchase" / "SWF" / "S.movie";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << mb.bytes();
        base = e.live();
        songs = std::make_unique<SongScene>(
            e, SongScene::Hooks{.inSongScene = [this] { return inScene; },
                                .ended = [this] { ++ended; },
                                .left = [this] { ++left; }});
        songs->setRecords(records);
    }
    void start()
    {
        songs->loadGenSWFFile("S");
        while (!songs->GenAS()) e.turn(e.nextWake());
    }
    GeneralLyricsDocClass& lyrics() { return songs->GenAS()->_lyricsClass; }
    Millis position() { return lyrics()._lyricsSoundChannel.position(); }
};

}  // namespace

TEST_F(Scene, PauseFreezesAndResumePlaysOnFromThePosition)
{
    music("S", 6000);
    start();
    ASSERT_TRUE(runUntil([&] { return lyrics().musicPlaying(); }, 500));
    runFor(2000);
    tap(songs->pauseButton());
    ASSERT_TRUE(songs->paused());
    EXPECT_EQ(e.frameRate(), 24);
    Millis at = songs->lyricsPos();
    EXPECT_NEAR(at, 2000, 60);
    runFor(60);
    EXPECT_EQ(e.frameRate(), 0);
    EXPECT_FALSE(lyrics().musicPlaying());
    runFor(10000);
    EXPECT_EQ(ended, 0);

    tap(Point{5, H - 5});  // anywhere on the cover resumes
    EXPECT_FALSE(songs->paused());
    EXPECT_EQ(e.frameRate(), 24);
    EXPECT_NEAR(position(), at, 1);

    // A resume within 50 ms of the pause cancels the freeze.
    runFor(500);
    tap(songs->pauseButton());
    runFor(20);
    tap(songs->resumeButton());
    runFor(200);
    EXPECT_EQ(e.frameRate(), 24);
    EXPECT_TRUE(lyrics().musicPlaying());

    runFor(6000 - at - 500 + 100);
    EXPECT_EQ(ended, 1);
    runFor(10000);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(e.live(), base);
    EXPECT_FALSE(songs->homeButton());
}

TEST_F(Scene, APauseBeforeTheMusicHasLoadedHoldsItUntilTheResume)
{
    music("S", 3000);
    start();
    songs->pauseSong();
    runFor(2000);
    EXPECT_EQ(played("S.mp3"), 0);
    songs->resumeSongs();
    runFor(100);
    EXPECT_TRUE(lyrics().musicPlaying());
    EXPECT_LT(position(), 150);
    runFor(3500);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(played("S.mp3"), 1);
}

TEST_F(Scene, PausingLosesNoRepeatAndTheSongEndsOnce)
{
    records[0].numTimes = 2;
    songs->setRecords(records);
    music("S", 3000);
    start();
    int repeats = events(addSoundChannel);
    runFor(2500);
    songs->pauseSong();
    runFor(1000);
    songs->resumeSongs();
    runFor(1000);
    EXPECT_EQ(events(addSoundChannel) - repeats, 1);
    runFor(1000);
    songs->pauseSong();
    runFor(500);
    songs->resumeSongs();
    runFor(5000);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(events(addSoundChannel) - repeats, 1);
}

TEST_F(Scene, LeavingNeverLeavesTheAppFrozen)
{
    music("S", 6000);
    start();
    runFor(1000);
    songs->pauseSong();
    runFor(100);
    ASSERT_EQ(e.frameRate(), 0);
    EXPECT_FALSE(songs->backKey());  // the back key does nothing while paused
    songs->unloadNR();
    EXPECT_EQ(e.frameRate(), 24);
    EXPECT_EQ(left, 1);
    runFor(10000);
    EXPECT_EQ(e.live(), base);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(songs->rhymeClip());
}

TEST_F(Scene, ASongWithoutARecordIsLoggedAndEnds)
{
    music("S", 3000);
    songs->setRecords({});
    songs->loadGenSWFFile("S");
    runFor(500);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(e.problems().size(), 1u);
    EXPECT_NE(e.problems()[0].message.find("no record"), std::string::npos);
    runFor(5000);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(e.live(), base);
}

TEST_F(Scene, OnlyAPlainMovieFileInItsOwnPackStarts)
{
    namespace fs = std::filesystem;
    fs::path packs = e.storageDir() / "com.TamselZoradAvarod.download";
    fs::create_directories(packs / "L_Purchase" / "SWF");
    fs::create_symlink(packs / "S_Purchase" / "SWF" / "S.movie",
                       packs / "L_Purchase" / "SWF" / "L.movie");
    for (std::string id : {"L", "missing", "../S_Purchase/SWF/S", ""})
        EXPECT_FALSE(songs->loadGenSWFFile(id)) << id;
    runFor(500);
    EXPECT_FALSE(songs->rhymeClip());
    EXPECT_TRUE(songs->loadGenSWFFile("S"));
}

TEST_F(Scene, MissingMusicIsLoggedAndTheSongStaysUntilTheChildLeaves)
{
    start();
    runFor(30000);
    EXPECT_EQ(ended, 0);
    ASSERT_FALSE(e.problems().empty());
    EXPECT_EQ(e.problems()[0].kind, Problem::Kind::MissingSound);
    EXPECT_TRUE(songs->rhymeClip().onStage());
    tap(songs->homeButton());
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(songs->rhymeClip());
}

// Music that is missing or cannot be played never ends the song, not even through a resume,
// which has no music to play on.
TEST_F(Scene, MusicThatCannotPlayKeepsTheSongAcrossAPauseUntilTheChildLeaves)
{
    for (bool fileThere : {false, true}) {
        SCOPED_TRACE(fileThere ? "a file that cannot be played" : "no file");
        if (fileThere) music("S", -1);
        ended = left = 0;
        start();
        runFor(2000);
        EXPECT_FALSE(lyrics().musicPlaying());
        EXPECT_FALSE(lyrics().lyrics_pos());
        tap(songs->pauseButton());
        runFor(1000);
        tap(songs->resumeButton());
        EXPECT_EQ(e.frameRate(), 24);
        runFor(20000);
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(songs->rhymeClip().onStage());
        EXPECT_TRUE(songs->pauseButton());
        tap(songs->homeButton());
        EXPECT_EQ(left, 1);
    }
}

TEST_F(Scene, AResumeOutsideTheSongSceneOnlyTakesTheCoverAway)
{
    music("S", 6000);
    start();
    runFor(1000);
    songs->pauseSong();
    runFor(100);
    inScene = false;
    songs->resumeSongs();
    EXPECT_EQ(e.frameRate(), 24);
    EXPECT_FALSE(songs->paused());
    runFor(500);
    EXPECT_FALSE(lyrics().musicPlaying());
}

// The song player outlives its last call by a turn, whoever goes first: here the scene itself
// goes at once after the child left, as the play test's session does.
TEST_F(Scene, TheSceneMayGoRightAfterTheSongIsLeft)
{
    music("S", 6000);
    for (int round = 0; round < 3; ++round) {
        start();
        runFor(500);
        tap(songs->homeButton());
        SetUp();
        runFor(100);
    }
    EXPECT_EQ(e.frameRate(), 24);
}
