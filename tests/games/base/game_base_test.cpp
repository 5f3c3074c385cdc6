// The helpers every game shares, and the home-button rule at both screen shapes.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/movie_io.h"
#include "games/base/game_base.h"
#include "games/base/text_parts.h"
#include "movie/builder.h"

namespace rz::games {
namespace {

TEST(GameBaseHelpers, RandomRangeAndShuffle)
{
    Random r(7);
    EXPECT_EQ(randomRange(r, 5, 5), 5);
    // An upper bound below the lower one gives the lower bound, not a number outside the range.
    EXPECT_EQ(randomRange(r, 3, 2), 3);
    std::set<int> seen;
    // Both ends of the range can be drawn. The fixed seed makes the 200 draws the same on every
    // run.
    for (int i = 0; i < 200; ++i) seen.insert(randomRange(r, 1, 4));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));

    std::vector<int> none, one{9}, many{1, 2, 3, 4, 5};
    // The shuffle works in place and returns its own argument, which is why addresses are
    // compared; an empty list and a list of one come through unchanged.
    EXPECT_EQ(&ShuffleArray(r, none), &none);
    EXPECT_EQ(&ShuffleArray(r, one), &one);
    EXPECT_EQ(one, std::vector<int>{9});
    ShuffleArray(r, many);
    // Sorting back shows that no element was lost or doubled. The shuffled order itself is not
    // checked.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(GameBaseHelpers, MembershipTests)
{
    struct Case
    {
        // The pointer's type picks the string form of `ChkIsNumPresent`; the form that takes whole
        // numbers is checked apart, after the table.
        bool (*test)(std::string_view, const std::vector<std::string>&);
        std::string value;
        std::vector<std::string> list;
        bool expected;
    };
    // Whole words are compared with their case. The first-word test looks at the first two
    // letters, so "black" meets "blade" by "bl" but not "brown"; the last-word test looks at the
    // last two, so "Venus" meets "Uranus" by "us".
    const Case cases[] = {
        {ChkIsNumPresent, "7", {"3", "7"}, true},
        {ChkIsNumPresent, "7", {"07.0"}, true},  // by value
        {ChkIsNumPresent, "7", {}, false},
        {ChkIsWordPresent, "cat", {"Cat"}, false},
        {ChkIsFirstWordPresent, "black", {"blade"}, true},
        {ChkIsFirstWordPresent, "black", {"brown"}, false},
        {ChkIsFirstWordPresent, "a", {"a"}, true},  // shorter than two counts whole
        {ChkIsLastWordPresent, "cat", {"hat"}, true},
        {ChkIsLastWordPresent, "Venus", {"Uranus"}, true},
        {ChkIsLastWordPresent, "Venus", {}, false},
    };
    for (auto& c : cases) EXPECT_EQ(c.test(c.value, c.list), c.expected) << c.value;
    EXPECT_TRUE(ChkIsNumPresent(7, std::vector<int>{1, 7}));
}

TEST(GameBaseHelpers, TextHelpers)
{
    EXPECT_EQ(strip("  a b  ", "rstrip"), "  a b");
    EXPECT_EQ(strip("  a b  ", "lstrip"), "a b  ");
    EXPECT_EQ(strip("   ", "lstrip"), "");
    EXPECT_EQ(strip("   ", "rstrip"), "");
    // A mode other than the two one-sided ones leaves the text as it is.
    EXPECT_EQ(strip(" x ", "both"), " x ");
    Span s;
    // The span counts in the text without its marks, and its end is one past the last letter: "Tap
    // the " is 8 characters and "cat" is 3, giving 8 to 11.
    EXPECT_EQ(makeItBlue("Tap the #cat#", &s), "Tap the cat");
    EXPECT_EQ(s.begin, 8);
    EXPECT_EQ(s.end, 11);
    EXPECT_EQ(splitAt("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
}

TEST(GameBaseHelpers, TimesReadAloud)
{
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(timeVoices("3:00"), (P{"3", "o'clock"}));
    EXPECT_EQ(timeVoices("9:15"), (P{"quarter past", "9"}));
    EXPECT_EQ(timeVoices("6:30"), (P{"half past", "6"}));
    // A quarter to names the coming hour, so 12 wraps round to 1. The hour is the second phrase
    // except before "o'clock", and minutes off the quarters give two empty strings.
    EXPECT_EQ(timeVoices("12:45"), (P{"quarter to", "1"}));
    EXPECT_EQ(timeVoices("11:45"), (P{"quarter to", "12"}));
    EXPECT_EQ(timeVoices("3:20"), P{});
}

TEST(GameBaseHelpers, NumbersReadByPlace)
{
    using V = std::vector<std::string>;
    const std::string w = " with normal inflection";
    // Round tens, hundreds and thousands carry the inflection even when nothing follows, as in
    // "20". The teens stay whole after hundreds, so 215 ends in "15", but 1215 splits them into an
    // inflected "10" and "5". Text that is no number is its own phrase, and empty text gives none.
    const std::pair<std::string, V> cases[] = {
        {"7", {"7"}},
        {"15", {"15"}},
        {"20", {"20" + w}},
        {"25", {"20" + w, "5"}},
        {"110", {"100" + w, "10"}},
        {"205", {"200" + w, "5"}},
        {"215", {"200" + w, "15"}},
        {"1215", {"1000" + w, "200" + w, "10" + w, "5"}},
        {"0", {"0"}},
        {"cat", {"cat"}},
        {"", {}},
    };
    for (auto& [text, phrases] : cases) EXPECT_EQ(numberPhrases(text), phrases) << text;
}

// A game of the plainest kind, to watch the skeleton around it.
class Bare : public GameBase
{
  public:
    using GameBase::GameBase;
    // Counts the start and each later round together, so it reads 1 after `setHome` and 2 once a
    // next round has been built.
    int rounds = 0;
    void solve() { playConfity(); }

  protected:
    void startGame() override { ++rounds; }
    void buildRound() override { ++rounds; }
};

TEST(GameBase, HomeButtonRuleAtBothScreenShapes)
{
    // The middle width stands right on the 1.8 ratio and counts as wide; the others are 4:3 and
    // 21:9.
    for (double width : {1024.0, 768 * 1.8, 1792.0}) {
        Engine e(EngineConfig{.screenWidth = width});
        build::MovieBuilder mb;
        auto mainAct = mb.clip();
        // The shape is centred on the clip's origin, so an x of half the width means that the play
        // area is centred on the screen.
        mainAct.place(mb.shape(build::roundRect({-100, -50, 200, 100}, 0, {1, 2, 3, 255})));
        auto root = mb.clip();
        root.place(mainAct, "mainAct");
        mb.setRoot(root);
        Movie m = e.adopt(movie::read(mb.bytes()));
        Clip home = e.createClip("home");
        home.drawRect({0, 0, 100, 100}, {1, 2, 3, 255});
        // The button starts at 92.16 high, so the 61.44 expected below must come from `setHome`.
        home.setHeight(0.12 * 768);
        home.setWidth(0.12 * 768);
        Bare g(e);
        g.setHome(m.root(), home, XmlElement{}, true);
        EXPECT_NEAR(home.height(), 0.08 * 768, 1e-9);
        bool wide = width / 768 >= 1.8;
        EXPECT_NEAR(home.x(), (wide ? 0.03 : 0.01) * 768, 1e-9) << width;
        EXPECT_NEAR(home.y(), (wide ? 0.02 : 0.01) * 768, 1e-9);
        Clip play = m.root().child("mainAct");
        EXPECT_NEAR(play.height(), 1.05 * 768, 1e-6);
        EXPECT_NEAR(play.x(), width / 2, 1e-9);
        g.removeAllStuff();

        // The form without the sound-folder flag: a larger button, in the corner at any shape.
        Bare shared(e);
        // The same button comes in at 61.44 high and must leave at 92.16, which shows that the
        // size is set afresh and not scaled from what it was.
        shared.setHome(m.root(), home, XmlElement{});
        EXPECT_NEAR(home.height(), 0.12 * 768, 1e-9);
        EXPECT_NEAR(home.x(), 0.01 * 768, 1e-9) << width;
        EXPECT_NEAR(home.y(), 0.01 * 768, 1e-9);
        shared.removeAllStuff();
    }
}

TEST(GameBase, EveryFormOfSetHomeStartsPlayAndLoopZeroEndsAtTheFirstSolve)
{
    Engine e(EngineConfig{});
    build::MovieBuilder mb;
    auto mainAct = mb.clip();
    mainAct.place(mb.shape(build::roundRect({-100, -50, 200, 100}, 0, {1, 2, 3, 255})));
    auto root = mb.clip();
    root.place(mainAct, "mainAct");
    mb.setRoot(root);
    Owner owner;
    int ends = 0;
    e.on(contentOver, owner, [&] { ++ends; });
    // `form` is the number of arguments given to `setHome`. The listener outlives each game, so
    // `ends` grows by one a pass and equals `form - 1`.
    for (int form = 2; form <= 4; ++form) {
        Movie m = e.adopt(movie::read(mb.bytes()));
        Clip home = e.createClip("home");
        Bare g(e);
        XmlElement noLoop;  // LOOP missing reads as 0
        if (form == 2) g.setHome(m.root(), home);
        if (form == 3) g.setHome(m.root(), home, noLoop);
        if (form == 4) g.setHome(m.root(), home, noLoop, false);
        EXPECT_EQ(g.rounds, 1);
        g.solve();  // no celebration clips in this movie: the end follows at once
        EXPECT_EQ(ends, form - 1);
        EXPECT_TRUE(home.visible());
        g.removeAllStuff();
    }
}

TEST(GameBase, TheHomeButtonTakesNoTapFromTheRoundEndUntilTheNextRound)
{
    Engine e(EngineConfig{});
    build::MovieBuilder mb;
    auto card = mb.shape(build::roundRect({-100, -50, 200, 100}, 0, {1, 2, 3, 255}));
    auto mainAct = mb.clip();
    mainAct.place(card);
    auto confetti = mb.clip({}, 12);
    // The confetti gives the round end some length, so that there is a time between rounds in
    // which to try the button.
    confetti.place(card);
    auto root = mb.clip();
    root.place(mainAct, "mainAct");
    root.place(confetti, "miniconfity");
    mb.setRoot(root);
    Movie m = e.adopt(movie::read(mb.bytes()));
    // A button made of parts, as the shell's art is: a tap lands on a part first.
    e.stage().addChild(m.root());
    Clip home = e.createClip("home"), icon = e.createClip("icon");
    icon.drawRect({0, 0, 100, 100}, {1, 2, 3, 255});
    // The button has no drawing of its own, so resting it must also stop taps that land on its
    // child.
    home.addChild(icon);
    e.stage().addChild(home);
    Owner owner;
    int taps = 0;
    home.onTap(owner, [&] { ++taps; });
    auto tapHome = [&] {
        // The point is worked out anew for each tap, because `setHome` sizes and places the button
        // after this lambda is made.
        Point p = home.localToGlobal({20, 20});
        e.pointerDown(p);
        e.pointerUp(p);
    };
    XmlElement game;
    // With two rounds the first solve leads to another round and not to the end of the game.
    game.attributes = {{"LOOP", "2"}};
    Bare g(e);
    g.setHome(m.root(), home, game, true);
    tapHome();
    EXPECT_EQ(taps, 1);
    g.solve();  // the round-end celebration runs
    tapHome();
    EXPECT_EQ(taps, 1);
    for (Millis t = 0; t < 2000; t += 1000.0 / 24) e.turn(e.now() + 1000.0 / 24);
    EXPECT_EQ(g.rounds, 2);  // the next round has begun
    tapHome();
    // One more tap and not two: the tap made during the celebration was dropped, not kept for
    // later.
    EXPECT_EQ(taps, 2);
    g.removeAllStuff();
}

// A family that lays out its own scene and sets its own rounds and celebrations, as the
// arithmetic and clock games do.
class Family : public GameBase
{
  public:
    explicit Family(Engine& e) : GameBase(e, Scene::OwnLayout) {}
    std::vector<std::string> log;
    void solve() { playConfity(); }

  protected:
    bool homeRestsBetweenRounds() const override { return false; }
    // `startGame` makes the first round and `buildRound` the other two, so the log shows "start",
    // "round 1" and "round 2", and the third solve brings the finale.
    int roundsPerGame() const override { return 3; }
    void startGame() override { log.push_back("start"); }
    void buildRound() override { log.push_back("round " + std::to_string(CurrentActivity)); }
    Celebration roundEndCelebration() override
    {
        // No clip is shown here, so the pause alone decides when `atEnd` runs; the next round is
        // built after it.
        return {.pause = 500, .atEnd = [this] { log.push_back("pause over"); }};
    }
    Celebration gameEndCelebration() override
    {
        Clip party = _mainMc.child("party");
        return {.shown = party,
                .watched = party.child("inner"),
                .home = Celebration::Home::Hidden,
                .atEnd = [this] { log.push_back("tidy"); }};
    }
};

// A family's scene on the stage: the final "party" whose "inner" plays six frames, some scenery,
// and a "flag" of eight frames.
Movie familyScene(Engine& e)
{
    build::MovieBuilder mb;
    auto card = mb.shape(build::roundRect({-100, -50, 200, 100}, 0, {1, 2, 3, 255}));
    auto inner = mb.clip({}, 6);
    inner.place(card);
    auto party = mb.clip();
    party.place(inner, "inner");
    auto flag = mb.clip({}, 8);
    flag.place(card);
    auto root = mb.clip();
    // The party is placed first and so lies beneath the scenery and the flag; the finale has to
    // raise it to be seen.
    root.place(party, "party");
    root.place(card, "scenery");
    root.place(flag, "flag");
    mb.setRoot(root);
    Movie m = e.adopt(movie::read(mb.bytes()));
    e.stage().addChild(m.root());
    return m;
}

TEST(GameBase, AFamilysRoundsPauseAsItSaysAndItsFinaleEndsTheGameOnce)
{
    Engine e(EngineConfig{});
    Movie m = familyScene(e);
    Clip home = e.createClip("home");
    Owner owner;
    // The listener is made before the game whose log it writes to, so this must point at that log
    // before an end can come. Sharing one log puts "end" in order with the game's own lines.
    std::vector<std::string>* log = nullptr;
    e.on(contentOver, owner, [&] { log->push_back("end"); });
    auto run = [&](Millis ms) {
        for (Millis t = 0; t < ms; t += 1000.0 / 24) e.turn(e.now() + 1000.0 / 24);
    };
    Family g(e);
    log = &g.log;
    g.setHome(m.root(), home);  // the two-argument form needs no play area
    EXPECT_EQ(g.log, std::vector<std::string>{"start"});

    g.solve();
    // Ten turns come to about 417 ms, short of the 500 ms pause; the next five reach 625 ms, past
    // it.
    run(400);
    EXPECT_EQ(g.log.size(), 1u) << "the next round waits for the pause";
    run(200);
    g.solve();
    run(600);
    EXPECT_EQ(g.log, (std::vector<std::string>{"start", "pause over", "round 1", "pause over",
                                               "round 2"}));

    Clip shown = m.root().child("party"), watched = shown.child("inner");
    // Hidden first, so that its showing afterwards can only be the finale's doing.
    shown.hide();
    g.solve();
    EXPECT_TRUE(shown.visible());
    EXPECT_FALSE(home.visible());
    EXPECT_EQ(m.root().childAt(m.root().numChildren() - 1), shown) << "on top";
    EXPECT_EQ(g.log.back(), "round 2") << "the end waits for the clip";
    run(1000);
    // The finale's `atEnd` runs before the end event, and each is logged once though the run goes
    // on well past the six frames.
    EXPECT_EQ(g.log, (std::vector<std::string>{"start", "pause over", "round 1", "pause over",
                                               "round 2", "tidy", "end"}));
    EXPECT_FALSE(shown.visible());
    EXPECT_FALSE(home.visible());
    // The watched clip is left rewound, and the button, hidden for the finale, stays hidden after
    // the end.
    EXPECT_EQ(watched.currentFrame(), 1);
    g.removeAllStuff();
}

// A family whose rounds end with a flag that waves longer than a quick child takes to solve the
// next round.
class Hasty : public Family
{
  public:
    using Family::Family;

  protected:
    // The second solve is already the finale, which is the party taken over from `Family`.
    int roundsPerGame() const override { return 2; }
    Celebration roundEndCelebration() override { return {.shown = _mainMc.child("flag")}; }
};

TEST(GameBase, ACelebrationThatStartsWhileAnotherPlaysPutsTheOtherAwayAndEndsAtItsOwnEnd)
{
    Engine e(EngineConfig{});
    Movie m = familyScene(e);
    Owner owner;
    int ends = 0;
    e.on(contentOver, owner, [&] { ++ends; });
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) e.turn(e.now() + 1000.0 / 24);
    };
    Hasty g(e);
    g.setHome(m.root(), e.createClip("home"));
    Clip waving = m.root().child("flag"), shown = m.root().child("party");
    g.solve();
    // Five turns leave the flag short of its eighth frame, so the second solve comes while it
    // still plays.
    frames(5);
    ASSERT_TRUE(waving.visible());
    g.solve();  // the flag still waves
    EXPECT_FALSE(waving.visible());
    EXPECT_EQ(waving.currentFrame(), 1);
    // Eight turns have now passed since the flag began, enough for its old end to show itself, but
    // just three since the six-frame finale began.
    frames(3);  // past the flag's last frame, before the party's
    EXPECT_EQ(ends, 0) << "the flag's end ended the finale";
    EXPECT_TRUE(shown.visible());
    frames(24);
    EXPECT_EQ(ends, 1);
    // The flag's end would have built the next round. Cut short, it never does, so "round 1" is
    // missing from the log.
    EXPECT_EQ(g.log, (std::vector<std::string>{"start", "tidy"})) << "no round after the flag";
    EXPECT_FALSE(waving.visible());
    g.removeAllStuff();
}

}  // namespace
}  // namespace rz::games
