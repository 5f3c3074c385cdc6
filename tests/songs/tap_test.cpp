/*
 * Checks how the clips of a song react to taps, by the frame each one shows and the sounds that
 * are logged. Every test starts from the same one-scene movie, which the set-up builds in memory,
 * puts on the stage and hands to a song, then runs on by one frame. Most tests tap a clip at its
 * centre, let frames pass on the virtual clock and read the playhead. The frame numbers they
 * expect follow from the labels and lengths given in the set-up, so the two must change together.
 */
#include "song_fixture.h"
#include "songs/general_doc.h"

using namespace rz;
using namespace rz::songs;
using namespace rz::build;

namespace {

// One scene with a clip of every kind, each a coloured square with its labels.
struct Taps : test::SongFixture
{
    Movie m;
    // Declared after the movie, so it is destroyed first, while the movie still exists.
    std::unique_ptr<GeneralDocClass> song;

    static ClipBuilder art(MovieBuilder& mb, int frames, double size = 60)
    {
        auto c = mb.clip("", frames);
        c.place(test::square(mb, size), "", {}, 1, 0);
        return c;
    }

    void SetUp() override
    {
        // A minute of music outlasts every test, so the song does not end under a clip that is
        // being watched.
        music("S", 60000);
        cue("Sfx", "SfxPop");
        cue("Sfx", "SfxClick");
        MovieBuilder mb;
        auto star = art(mb, 8).label(1, "stop").label(4, "PS_11_SfxPop");
        auto frog = art(mb, 12).label(1, "idleStart").label(4, "idleStop").label(5, "tapStart");
        auto drum =
            art(mb, 3).label(1, "stop").label(2, "OPS_11_SfxClick").label(3, "DS_11_SfxPop");

        // The offset is drawn into the shape and the clip itself stays at the origin. The squares
        // span -70 to -10 and 10 to 70, which leaves the middle to the pendulum, 20 wide, and
        // keeps a tap on one side off the other.
        auto side = [&](double x) {
            auto s = mb.clip();
            s.place(mb.shape(roundRect({x - 30, -30, 60, 60}, 0, Color::rgb(0x2EC4B6))));
            return s;
        };
        auto pendulum = art(mb, 12, 20).label(3, "ONLEFT").label(9, "ONRIGHT");
        // Labels repeat: the last "ONLEFT" only ends the "ONRIGHT" section.
        auto swing = mb.clip("", 16);
        swing.place(side(-40), "ONLEFT");
        swing.place(side(40), "ONRIGHT");
        swing.place(pendulum, "pendulum_SYNCINNER");
        swing.label(1, "stop").label(5, "ONLEFT").label(10, "ONRIGHT").label(16, "ONLEFT");

        auto jack = art(mb, 6).label(1, "stop");
        auto box = mb.clip("", 10);
        box.place(jack, "jack_TAP");
        box.label(1, "tapstop");

        auto bell = art(mb, 6).label(1, "stop").label(4, "SYNCPLAY");
        auto chime = art(mb, 8).label(1, "stop").label(3, "bell_SYNC").label(6, "SYNCPLAY");
        auto cloud = art(mb, 1, 100);

        // The clips stand clear of one another, so a tap at the centre of one does not land on its
        // neighbour.
        auto yard = mb.clip();
        yard.place(mb.shape(roundRect({-500, -330, 1000, 660}, 0, Color::rgb(0xDCEEFB))));
        yard.place(star, "star_TAP", At(-400, -200));
        yard.place(frog, "frog_LOOP", At(-200, -200));
        yard.place(drum, "drum_OS", At(0, -200));
        yard.place(swing, "swing_SYNC_D", At(200, -200));
        yard.place(box, "box_INNER", At(-400, 100));
        yard.place(bell, "bell_SYNC", At(-200, 100));
        yard.place(chime, "chime_TAP", At(0, 100));
        yard.place(cloud, "cloud_TAP_RUNN", At(-80, 250));
        auto root = mb.clip("", 1);
        root.place(yard, "yard_C");
        mb.setRoot(root);
        m = load(mb);
        e.stage().addChild(m.root());
        song = std::make_unique<GeneralDocClass>(e);
        song->_lyricsClass.addLyrics("S_Purchase/Music/S", "", 1, "");
        song->loadRhyme(m.root());
        frames(1);
    }
    void TearDown() override
    {
        song->removeAllStuff();
        EXPECT_TRUE(e.problems().empty());
    }
    Clip clip(std::string_view name) { return m.root().child("yard_C").child(name); }
};

}  // namespace

TEST_F(Taps, ATapClipPlaysOncePerTapAndRestsAtStop)
{
    Clip star = clip("star_TAP");
    EXPECT_FALSE(star.isPlaying());
    tap(star);
    EXPECT_EQ(song->_tapClass.mctap(), "star_TAP");
    frames(3);
    EXPECT_EQ(star.currentFrame(), 4);
    EXPECT_EQ(played("SfxPop.mp3"), 1);  // its cue, as it shows that frame
    tap(star);                           // while it plays: nothing changes
    // Frames 5 to 8 play out and the fifth step wraps to "stop" on frame 1. A second tap that
    // restarted the clip would leave it on frame 6 here.
    frames(5);
    EXPECT_EQ(star.currentFrame(), 1);
    frames(5);
    EXPECT_EQ(star.currentFrame(), 1);
    EXPECT_EQ(played("SfxPop.mp3"), 1);
}

TEST_F(Taps, ALoopClipTakesNoTapUntilItsTapSectionHasEnded)
{
    Clip frog = clip("frog_LOOP");
    frames(6);
    EXPECT_LE(frog.currentFrame(), 4);  // idling between idleStart and idleStop
    // The jump to "tapStart" happens within the tap, before any frame runs. Three frames later the
    // clip is on 5 + 3 = 8, and a second tap that counted would put it back on 5.
    tap(frog);
    EXPECT_EQ(frog.currentFrame(), 5);
    frames(3);
    tap(frog);  // ignored
    EXPECT_EQ(frog.currentFrame(), 8);
    frames(4);
    EXPECT_EQ(frog.currentFrame(), 12);
    frames(1);
    tap(frog);  // listened to again
    EXPECT_EQ(frog.currentFrame(), 5);
}

TEST_F(Taps, AnOnlySoundClipPlaysItsTapCuesAndStaysPut)
{
    Clip drum = clip("drum_OS");
    tap(drum);
    frames(4);
    EXPECT_EQ(played("SfxClick.mp3"), 1);
    EXPECT_EQ(played("SfxPop.mp3"), 0);  // "DS_" plays nothing
    EXPECT_EQ(drum.currentFrame(), 1);
}

TEST_F(Taps, ALeftRightClipWaitsForItsInnerAnimationToReachTheSide)
{
    Clip swing = clip("swing_SYNC_D");
    Clip pendulum = swing.child("pendulum_SYNCINNER");
    // Frame 4 is just past the pendulum's "ONLEFT" and five frames short of its "ONRIGHT" on 9, so
    // the tap has to wait.
    ASSERT_TRUE(runUntil([&] { return pendulum.currentFrame() == 4; }, 2000));
    tap(swing.child("ONRIGHT"));
    EXPECT_TRUE(song->_tapClass.waiting());
    EXPECT_FALSE(swing.mouseEnabled());
    // The loop looks every 5 ms, far less than a frame of about 42 ms, so the pendulum is still on
    // the frame that released the swing.
    ASSERT_TRUE(runUntil([&] { return swing.currentFrame() != 1; }, 2000));
    EXPECT_EQ(pendulum.frameLabel(), "ONRIGHT");
    EXPECT_EQ(swing.currentFrame(), 10);
    ASSERT_TRUE(runUntil([&] { return swing.currentFrame() == 1; }, 2000));
    frames(3);
    EXPECT_EQ(swing.currentFrame(), 1);  // at rest, and a hit target again
    EXPECT_TRUE(swing.mouseEnabled());
}

TEST_F(Taps, AnInnerClipStandsStillWhileItsChildReacts)
{
    Clip box = clip("box_INNER");
    Clip jack = box.child("jack_TAP");
    frames(3);
    // The box has ten frames, so three more of play would show as a different number and could not
    // wrap back to this one.
    int frozenAt = box.currentFrame();
    tap(jack);
    frames(3);
    EXPECT_EQ(box.currentFrame(), frozenAt);
    EXPECT_TRUE(jack.isPlaying());
    ASSERT_TRUE(runUntil([&] { return !jack.isPlaying(); }, 2000));
    EXPECT_EQ(jack.currentFrame(), 1);
    frames(2);
    EXPECT_EQ(box.currentFrame(), 3);  // started again from its first frame
}

TEST_F(Taps, ASyncClipStartsTheClipsLabelledWithItsName)
{
    Clip bell = clip("bell_SYNC"), chime = clip("chime_TAP");
    tap(bell);
    // The bell needs three frames from 1 to its "SYNCPLAY" on 4; only then does the chime jump to
    // the label that bears the bell's name.
    ASSERT_TRUE(runUntil([&] { return chime.isPlaying(); }, 2000));
    EXPECT_EQ(bell.currentFrame(), 4);
    EXPECT_EQ(chime.currentFrame(), 3);
    ASSERT_TRUE(runUntil([&] { return !chime.isPlaying(); }, 2000));
    EXPECT_EQ(chime.currentFrame(), 1);  // its section ended at "SYNCPLAY"
}

TEST_F(Taps, ARunningClipWrapsRoundToTheRight)
{
    Clip cloud = clip("cloud_TAP_RUNN");
    double x = cloud.x();
    frames(1);
    EXPECT_DOUBLE_EQ(cloud.x(), x - 7);
    // The cloud starts left of zero and moves further left, so a positive x can only come from the
    // wrap.
    ASSERT_TRUE(runUntil([&] { return cloud.x() > 0; }, 2000));
    EXPECT_DOUBLE_EQ(cloud.x(), e.width() + 100);
}

TEST_F(Taps, ASceneResetSilencesTheCues)
{
    tap(clip("drum_OS"));
    EXPECT_FALSE(e.playingSounds().empty());
    song->_tapClass.removeTAPStuff();
    EXPECT_TRUE(e.playingSounds().size() == 1);  // the music alone
}
