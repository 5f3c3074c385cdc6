/*
 * Shows small built movies to play::Friends and checks how many faults it finds with the
 * characters on the stage. Each scene has its own engine; its character is moved from act to act
 * with a look() after each move, since only what is on the stage during a look can be seen.
 * faults() comes last and judges those looks against the numbers of right and wrong answers.
 */
#include <gtest/gtest.h>

#include "playtest/friends.h"
#include "test_movies.h"

using namespace rz;
using namespace rz::build;

namespace {

// A scene with one character, named as a game names it, whose frames are its acts.
struct Scene
{
    // Declared first so that it is destroyed last, after the movie and the clip handle made from
    // it.
    Engine e{EngineConfig{}};
    Movie m;
    Clip character;

    Scene(const char* name, const std::vector<const char*>& acts)
    {
        MovieBuilder mb;
        auto dot = mb.shape(roundRect({0, 0, 20, 20}, 0, Color{}));
        auto c = mb.clip({}, int(acts.size()));
        c.place(dot);
        // Frames count from 1, so idle, cheer and droop become frames 1, 2 and 3; the stop on each
        // holds the act until gotoAndStop() moves on.
        for (size_t i = 0; i < acts.size(); ++i) c.label(int(i) + 1, acts[i]).stopAt(int(i) + 1);
        auto root = mb.clip();
        root.place(c, name, At(100, 100));
        mb.setRoot(root);
        m = test::load(e, mb);
        e.stage().addChild(m.root());
        character = m.root().child(name);
    }
    // Watches the character through each of `acts` in turn.
    play::Friends watched(const std::vector<const char*>& acts, bool onScreen = true)
    {
        play::Friends f;
        auto shown = [&](const Clip&) { return onScreen; };
        // Looks once before any act, so that an empty `acts` still shows the character at rest.
        f.look(e.stage(), shown);
        for (auto* act : acts) {
            character.gotoAndStop(act);
            f.look(e.stage(), shown);
        }
        return f;
    }
};

}  // namespace

TEST(Friends, RefuseAFriendMissingOrLettingAnAnswerPass)
{
    struct Case
    {
        const char* what;
        const char* name;
        std::vector<const char*> labels, played;
        bool onScreen;
        // Only handed to faults(), not played out: with 3 rights and 2 wrongs, cheering alone
        // leaves 1 fault and standing still leaves 2.
        int rights, wrongs;
        size_t faults;
    };
    const Case cases[] = {
        {"cheers and droops",
         "buddyWest",
         {"idle", "cheer", "droop"},
         {"cheer", "droop"},
         true,
         3,
         2,
         0},
        {"a game's own names for the acts",
         "mainChar1",
         {"idle", "victory", "no_no"},
         {"victory", "no_no"},
         true,
         3,
         2,
         0},
        {"cheers but never droops", "buddy", {"idle", "cheer", "droop"}, {"cheer"}, true, 3, 2, 1},
        {"stands still through it all", "buddy", {"idle", "cheer", "droop"}, {}, true, 3, 2, 2},
        {"off the screen", "buddy", {"idle", "cheer", "droop"}, {"cheer", "droop"}, false, 3, 2, 1},
        {"no answer was wrong: only being there counts", "buddy", {"idle"}, {}, true, 30, 0, 0},
        {"a clip that is no character", "board", {"one", "two"}, {"two"}, true, 0, 0, 1},
    };
    for (auto& c : cases) {
        Scene s(c.name, c.labels);
        auto faults = s.watched(c.played, c.onScreen).faults(c.rights, c.wrongs);
        EXPECT_EQ(faults.size(), c.faults) << c.what;
    }
}

TEST(Friends, ReadTheActInsideTheCharacter)
{
    // A monster whose frames hold its acts, each an act clip labelled by what it plays.
    Engine e{EngineConfig{}};
    MovieBuilder mb;
    auto dot = mb.shape(roundRect({0, 0, 20, 20}, 0, Color{}));
    auto act = [&](const char* label) {
        auto a = mb.clip();
        a.place(dot);
        a.label(1, label);
        return a;
    };
    auto monster = mb.clip({}, 3);
    // The three acts share one name but span a frame each, so moving the monster swaps its act;
    // its own frames carry no labels.
    monster.place(act("idle"), "state", {}, 1, 1);
    monster.place(act("cheer"), "state", {}, 2, 2);
    monster.place(act("droop"), "state", {}, 3, 3);
    monster.stopAt(1).stopAt(2).stopAt(3);
    auto root = mb.clip();
    root.place(monster, "monster1");
    mb.setRoot(root);
    Movie m = test::load(e, mb);
    e.stage().addChild(m.root());
    play::Friends f;
    auto shown = [](const Clip&) { return true; };
    for (int frame = 1; frame <= 3; ++frame) {
        m.root().child("monster1").gotoAndStop(frame);
        f.look(e.stage(), shown);
    }
    EXPECT_TRUE(f.faults(1, 1).empty());
}
