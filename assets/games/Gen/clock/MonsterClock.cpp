// The monster clock: three monsters whose bellies are clocks, each with five acts (asleep, a
// grumble, waking up, eating, awake), a time box, ten fruits to feed, hints and a closing party.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/Gen/clock/clock_art.h"
#include "games/Gen/clock/clock_sounds.h"

namespace rz::clockart {

namespace {

using namespace kit::svg;

// The faces are drawn around this radius: the eyes end at about -160, just above the dial's top at
// -150, and the mouths begin below 150. A larger dial would cover them.
constexpr double dialR = 150;

// What differs between the three monsters; the rest of the drawing and the acts is shared through
// watch.
struct Monster
{
    Color body;
    // Also sets the length of the eating act, which ends 14 frames later. It has to come after
    // frame 60, where the chewing ends.
    int burpFrame;  // the eating act burps here, as the game expects of this monster
};

// The monsters of root frames 2, 3 and 4.
constexpr Monster monsters[] = {{pal::purple, 79}, {pal::teal, 72}, {pal::coral, 73}};

// The order is the order of the frames in a fruit's "b": "banana" is frame 2. Each string is also
// the name by which the picture is fetched, so it can't be reworded freely.
constexpr std::string_view fruits[] = {"red-apple", "banana", "strawberry", "pear",  "cherries",
                                       "grapes",    "peach",  "lemon",      "melon", "tangerine"};

// Drawn back to front: the ground shadow, horns and feet come before the belly, which covers their
// inner ends, and the arms come after it. The belly is centred on the origin, where the dial's
// centre goes too.
SymbolId bodyArt(MovieBuilder& mb, Color c)
{
    std::string art = ellipse({0, 236}, 220, 18, fill(pal::shadow));
    // One formula draws both horns, mirrored by the sign of x: at 150 the corners are at 135,
    // 157.5 and 82.5, and at -150 the same with a minus.
    for (double x : {-150.0, 150.0})
        art += path(fmt::format("M{} -230 L{} -320 L{} -236 Z", x * 0.9, x * 1.05, x * 0.55),
                    fill(pal::sun));
    art += ellipse({-120, 215}, 70, 30, fill(darker(c, 0.3))) +
           ellipse({120, 215}, 70, 30, fill(darker(c, 0.3)));
    art += ellipse({0, 0}, 262, 245, fill(c));
    art += ellipse({-286, 30}, 40, 80, fill(darker(c, 0.15)), " transform=\"rotate(-20 -286 30)\"");
    art += ellipse({286, 30}, 40, 80, fill(darker(c, 0.15)), " transform=\"rotate(20 286 30)\"");
    return picture(mb, {-330, -330, 660, 580}, art);
}

// How the monster's eyes look in an act.
enum class Eyes
{
    Open,
    Shut,   // asleep: a curve each
    Cross,  // open, under frowning brows
};

// Open and cross eyes share the same eyeballs, with brows added for the cross look, so a change to
// the eyeball shows in both.
SymbolId eyes(MovieBuilder& mb, Eyes look)
{
    std::string art;
    for (double x : {-70.0, 70.0}) {
        if (look != Eyes::Shut) {
            art +=
                circle({x, -196}, 36, fill(pal::white), " stroke=\"#2b2a4c\" stroke-width=\"5\"");
            // The pupil is 10 below the middle of the eye, so the monster looks down towards its
            // clock.
            art += circle({x, -186}, 15, fill(pal::ink));
        } else {
            art += path(fmt::format("M{} -196 Q{} -178 {} -196", x - 30, x, x + 30),
                        stroke(pal::ink, 8));
        }
        if (look == Eyes::Cross)
            art += path(fmt::format("M{} -246 L{} -232", x - 30, x + 24), stroke(pal::ink, 9));
    }
    return picture(mb, {-120, -260, 240, 110}, art);
}

// One eye that looks where it is turned: its pupil lies on its downward axis.
SymbolId lookingEye(MovieBuilder& mb)
{
    // Centred on its own origin, unlike the pairs from eyes, because it is turned in place. The
    // pupil's far edge is 31 from the centre (16 + 15), so it stays inside the white of 36 at
    // every angle.
    return picture(mb, {-40, -40, 80, 80},
                   circle({0, 0}, 36, fill(pal::white), " stroke=\"#2b2a4c\" stroke-width=\"5\"") +
                       circle({0, 16}, 15, fill(pal::ink)));
}

// The mouths the acts key, each drawn below the dial.
std::string sleepyMouth()
{
    return path("M-30 190 Q0 200 30 190", stroke(pal::ink, 8));
}
std::string smilingMouth()
{
    return path("M-70 180 Q0 240 70 180 Z", fill(pal::ink)) +
           path("M-30 206 Q0 226 30 206 Q0 196 -30 206 Z", fill(pal::coral));
}
std::string grumpyMouth()
{
    return path("M-50 210 Q0 175 50 210", stroke(pal::ink, 10));
}
std::string openMouth()
{
    return ellipse({0, 200}, 62, 44, fill(pal::ink)) + ellipse({0, 222}, 34, 16, fill(pal::coral)) +
           path("M-30 158 L-20 172 L-10 158 Z M10 158 L20 172 L30 158 Z", fill(pal::white));
}
std::string shutMouth()
{
    return path("M-60 196 Q0 214 60 196", stroke(pal::ink, 10));
}

// The mouths are drawn at their final place on the monster, so the acts put them in with no
// offset. They all have to fit this box, from y 150 to 250; the open mouth, which reaches 244, is
// the tallest.
SymbolId mouth(MovieBuilder& mb, const std::string& art)
{
    return picture(mb, {-80, 150, 160, 100}, art);
}

// The hands that belong to the acts' animation, made once in makeMovie and shared by all monsters.
// The ones the child drags are made apart, in watch.
struct Hands
{
    SymbolId hour, minute;
};

// An act of the monster: its body and dial still, its eyes and mouth keyed, the animation hands.
ClipBuilder act(MovieBuilder& mb, int frames, SymbolId body, SymbolId dialArt, Hands hands)
{
    // Handed back still open, so that the caller can lay eyes, mouth and extras over the body and
    // the clock.
    ClipBuilder c = mb.clip({}, frames);
    c.place(body);
    c.place(dialArt);
    c.place(hands.minute, "minHand");
    c.place(hands.hour, "hourHand");
    c.place(capShape(mb, dialR));
    return c;
}

SymbolId zeds(MovieBuilder& mb)
{
    SymbolId z = picture(mb, {-30, -36, 60, 60}, text({0, 14}, "z", 60, pal::purple));
    ClipBuilder c = mb.clip({}, 48);
    for (int i = 0; i < 3; ++i) {
        // The three letters start on frames 1, 17 and 33. The first has its full 32 frames, while
        // the others are cut at the clip's end: 17 + 32 = 49 becomes 48, and the third rises in 15
        // frames. Without the min, keys would fall outside the clip.
        int start = 1 + i * 16;
        c.place(z, {}, At(150, -230).scale(0.6).fade(0), start, std::min(48, start + 32))
            .key(start + 8, At(175, -270).scale(0.9))
            .key(std::min(48, start + 32), At(215, -330).scale(1.2).fade(0));
    }
    return c;
}

// Builds the five acts as separate clips, then puts them on a seven-frame clip under the one name
// "action". What must outlast a change of act (the draggable hands, the star and the mouth's hit
// area) is placed on that outer clip instead.
SymbolId watch(MovieBuilder& mb, const Monster& m, Hands anim, SymbolId dialArt)
{
    SymbolId body = bodyArt(mb, m.body);
    SymbolId open = eyes(mb, Eyes::Open), shut = eyes(mb, Eyes::Shut),
             cross = eyes(mb, Eyes::Cross);

    ClipBuilder asleep = act(mb, 48, body, dialArt, anim);
    asleep.place(shut);
    asleep.place(mouth(mb, sleepyMouth()));
    // The letters drift about beside the head and must not catch touches.
    asleep.place(zeds(mb)).refuseInput();

    ClipBuilder grumble = act(mb, 30, body, dialArt, anim);
    grumble.place(cross);
    // The shake ends where it began, so the act can repeat without a jump.
    grumble.place(mouth(mb, grumpyMouth()), {}, At())
        .key(8, At(-6, 0))
        .key(14, At(6, 0))
        .key(20, At(-4, 0))
        .key(30, At());

    ClipBuilder waking = act(mb, 30, body, dialArt, anim);
    // The shut eyes end on frame 10 and the open ones begin on 11, so there is no frame with both
    // or with none. The eyes are fully open by 18 and the smile is full by 22.
    waking.place(shut, {}, At(), 1, 10);
    waking.place(open, {}, At().scale(1, 0.2), 11, 30).key(18, At(), Ease::BackOut);
    waking.place(mouth(mb, smilingMouth()), {}, At().scale(0.4), 11, 30)
        .key(22, At(), Ease::BackOut);

    // Long enough for the puff, which lasts until 12 frames after the burp: for the purple monster
    // the burp is on 79, the puff is gone by 91 and the act ends on 93.
    ClipBuilder eating = act(mb, m.burpFrame + 14, body, dialArt, anim);
    eating.place(open, {}, At(), 1);
    SymbolId chomp = mouth(mb, openMouth()), closed = mouth(mb, shutMouth());
    // Five bites of twelve frames, starting on 1, 13, 25, 37 and 49: six frames open, then six
    // shut. The last one ends on 60 and the smile takes over on 61, so a change in the number of
    // bites has to move that 61 too.
    for (int f = 1; f <= 60; f += 12) {
        eating.place(chomp, {}, At(), f, f + 5);
        eating.place(closed, {}, At(), f + 6, f + 11);
    }
    eating.place(mouth(mb, smilingMouth()), {}, At(), 61);
    SymbolId puff = picture(mb, {-50, -40, 100, 80},
                            circle({-20, 0}, 26, fill(pal::rgb(0xFFFFFF, 220))) +
                                circle({18, -8}, 30, fill(pal::rgb(0xFFFFFF, 220))) +
                                circle({4, 18}, 22, fill(pal::rgb(0xFFFFFF, 220))));
    eating.place(puff, {}, At(40, 170).scale(0.3), m.burpFrame, m.burpFrame + 12)
        .key(m.burpFrame + 12, At(110, 100).scale(1.4).fade(0), Ease::QuadOut);

    ClipBuilder awake = act(mb, 48, body, dialArt, anim);
    // Two separate named clips instead of one picture, so that code can turn each eye. They sit
    // where eyes draws its pair, at 70 either side and -196, so the eyes don't jump when the act
    // changes.
    awake.place(lookingEye(mb), "qqqq1", At(-70, -196));
    awake.place(lookingEye(mb), "qqqq2", At(70, -196));
    // The scaling is about the dial's centre, not the mouth's, so 0.9 in height also lifts the
    // mouth a little: a point at 200 goes to 180.
    awake.place(mouth(mb, smilingMouth()), {}, At()).key(24, At().scale(1.05, 0.9)).key(48, At());

    // Each frame is a state: 1 asleep, 2 grumbling, 3 waking, 4 and 5 asleep again, 6 eating, 7
    // awake. They are stops, so an act goes on until the frame is changed.
    ClipBuilder w = mb.clip({}, 7);
    w.place(asleep, "action", At(), 1, 1);
    w.place(grumble, "action", At(), 2, 2);
    w.place(waking, "action", At(), 3, 3);
    w.place(asleep, "action", At(), 4, 5);
    w.place(eating, "action", At(), 6, 6);
    w.place(awake, "action", At(), 7, 7);
    SymbolId hourArt = hourHandShape(mb, dialR), minuteArt = minuteHandShape(mb, dialR);
    // These hands have the same names as the two inside "action", one level further out, so the
    // path decides which pair is meant. They lie above the act and stay through all seven frames.
    w.place(grabbable(mb, minuteArt, dialR, true), "minHand");
    w.place(grabbable(mb, hourArt, dialR, false), "hourHand");
    w.place(capShape(mb, dialR));
    w.place(starBurst(mb, 40, 260), "star", At(0, -120));
    // Covers the mouth's box with 10 to spare at the sides and below. It takes no input itself, so
    // it doesn't get in the way of a hand that points down to six.
    w.place(room(mb, {-90, 150, 180, 110}), "hit").refuseInput();
    for (int f = 1; f <= 7; ++f) w.stopAt(f);
    return w;
}

// The time box: frame 1 comes in, 2 waits, 3 leaves; each frame's "timeLabel" moves it.
SymbolId timeBox(MovieBuilder& mb)
{
    Rect face{-150, -100, 300, 200};
    SymbolId card = picture(mb, lippedBounds(face), lipped(face, 36, pal::paper, pal::paperLip));
    SymbolId digits = field(mb, "", 96, pal::ink, {-145, -62, 290, 120});
    // The deep form wraps the text once more. On frames 1 and 2 of the box the digits are at
    // "time1", "time", "timeTxt", and on frame 3 at "time", "timeTxt", so code that writes the
    // time needs both paths.
    auto holder = [&](bool deep) {
        ClipBuilder time = mb.clip();
        time.place(digits, "timeTxt");
        if (!deep) return SymbolId(time);
        ClipBuilder time1 = mb.clip();
        time1.place(time, "time");
        return SymbolId(time1);
    };
    // The card and the text are two placements with the same keys, so they move together.
    auto label = [&](int frames, bool deep, std::vector<std::pair<int, At>> keys) {
        ClipBuilder c = mb.clip({}, frames);
        for (auto [symbol, name] :
             {std::pair{card, ""}, std::pair{holder(deep), deep ? "time1" : "time"}}) {
            // The first entry gives the starting pose, and its frame number is not read; the keys
            // proper begin with the second entry.
            auto t = c.place(symbol, name, keys.front().second);
            for (size_t i = 1; i < keys.size(); ++i)
                t.key(keys[i].first, keys[i].second, Ease::BackOut);
        }
        return c;
    };
    // Stops a clip on its last frame, whatever its length. Coming in and leaving use it; the
    // waiting label goes without, and so floats up by 8 and back for as long as the box waits.
    auto once = [&](ClipBuilder c) { return c.stopAt(c.frameCount()), SymbolId(c); };
    ClipBuilder box = mb.clip({}, 3);
    box.place(once(label(12, true, {{1, At(0, 40).fade(0)}, {12, At()}})), "timeLabel", At(), 1, 1);
    box.place(label(48, true, {{1, At()}, {24, At(0, -8)}, {48, At()}}), "timeLabel", At(), 2, 2);
    // Leaves upwards, shrinking, and ends fully faded, so the box is out of sight while it rests
    // on this frame.
    box.place(once(label(12, false, {{1, At()}, {12, At(0, -40).scale(0.6).fade(0)}})), "timeLabel",
              At(), 3, 3);
    box.stopAt(1).stopAt(2).stopAt(3);
    return box;
}

// A fruit: frame 1 drops in, frame 2 rests; "b" holds the ten kinds.
SymbolId fruit(MovieBuilder& mb)
{
    // One stopped frame for each kind, in the order of the fruits list; the tens here have to
    // match its length.
    ClipBuilder kinds = mb.clip({}, 10);
    for (int k = 0; k < 10; ++k)
        kinds.place(kit::picture(mb, fruits[k], {-65, -65, 130, 130}), {}, At(), k + 1, k + 1);
    for (int k = 1; k <= 10; ++k) kinds.stopAt(k);
    // Falls 500 in twelve frames, speeding up, then is squashed for the landing and stops like
    // that. The rest clip starts unsquashed, so the change to frame 2 is what lets the fruit
    // spring back.
    ClipBuilder drop = mb.clip({}, 14);
    drop.place(kinds, "b", At(0, -500))
        .key(12, At(0, 0), Ease::QuadIn)
        .key(14, At().scale(1.1, 0.9));
    drop.stopAt(14);
    ClipBuilder rest = mb.clip({}, 36);
    rest.place(kinds, "b", At())
        .key(18, At(0, -10).rotate(-6), Ease::SineInOut)
        .key(36, At(), Ease::SineInOut);
    ClipBuilder f = mb.clip({}, 2);
    // The fruit's room: code sizes it to half the screen's height, and the fruit sits in its
    // middle, large enough to pick up and narrow enough that three stand side by side at 4:3.
    f.place(room(mb, {-70, -250, 140, 500}), {}, At()).refuseInput();
    // Both states are called "a" and hold the kinds as "b", so the path to the kind is the same
    // while the fruit drops and while it rests.
    f.place(drop, "a", At(), 1, 1);
    f.place(rest, "a", At(), 2, 2);
    f.stopAt(1).stopAt(2);
    return f;
}

SymbolId dragHint(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 60);
    // Waits at the start until frame 16, drags to the far left by 46 and fades out there by 52.
    // The way back, from 52 to 60, is made unseen, so the repeat begins at the start again without
    // a visible slide.
    c.place(kit::hintHand(mb), {}, At(0, 400))
        .key(16, At(0, 400))
        .key(46, At(-900, 150), Ease::QuadInOut)
        .key(52, At(-900, 150).fade(0))
        .key(60, At(0, 400).fade(0));
    c.refuseInput();
    return c;
}

void makeMovie(const content::Activity&, build::MovieBuilder& mb)
{
    Hands anim;
    std::vector<double> hourAngles = hourFrameAngles();
    // Adds the half-past positions after the angles from hourFrameAngles, whose frame numbers so
    // stay as they were. An hour is 30 degrees and half of one 15: h = 3 gives 105, and h = 12
    // gives 375, which points the same way as 15.
    for (int h = 0; h <= 12; ++h) hourAngles.push_back(h * 30 + 15);
    anim.hour = handFrames(mb, hourHandShape(mb, dialR), hourAngles);
    anim.minute = handFrames(mb, minuteHandShape(mb, dialR), minuteFrameAngles());
    SymbolId dialArt = dial(mb, dialR, {.rim = pal::sun});
    // Made once, before the loop, and shared by the three monster frames; just the watch differs
    // from frame to frame.
    SymbolId box = timeBox(mb), f = fruit(mb), hand = kit::hintHand(mb), hint2 = dragHint(mb),
             bar = scorePanel(mb, 320, 60, "scoreTxt", "score"),
             party = kit::finalCelebration(mb, {1400, 768});

    // Frame 1 has the backdrop alone. The buddy comes with frame 2, and frames 2 to 4 are the same
    // scene with a different monster.
    ClipBuilder root = mb.clip({}, 4);
    root.place(kit::backdrop(mb, "jungle"), "bg");
    root.place(kit::monster(mb, "pear", "blue"), "buddy", At(), 2);
    for (int frame = 2; frame <= 4; ++frame) {
        // The frame less 2 picks the monster, so frame 3 has the teal one. Another monster needs a
        // longer root, a higher loop limit and one more stop below.
        root.place(watch(mb, monsters[frame - 2], anim, dialArt), "watch", At(), frame, frame);
        root.place(box, "time_Box", At(), frame, frame);
        for (int k = 1; k <= 3; ++k) root.place(f, fmt::format("fruit{}", k), At(), frame, frame);
        // From here on things lie above the monster and the fruits, and the party, placed last,
        // above everything else.
        root.place(hand, "tapHand", At(), frame, frame);
        root.place(hint2, "tapHand2", At(), frame, frame);
        root.place(bar, "Level", At(), frame, frame);
        root.place(party, "popUp", At(), frame, frame);
    }
    for (int frame = 1; frame <= 4; ++frame) root.stopAt(frame);
    mb.setRoot(root);
}

std::vector<SoundNeed> sounds(const content::Activity&)
{
    std::vector<SoundNeed> s = timeVoices();
    s.push_back(music("monsterClockBG.mp3", "Monster Munch"));
    // The file's name lacks the "the" that is spoken before "monster clock", so one can't be made
    // from the other here.
    s.push_back(voice("Set the correct time to wake up monster clock.mp3",
                      "Set the correct time to wake up the monster clock!"));
    s.push_back(voice("Feeding Time.mp3", "Feeding time!"));
    s.push_back(packEffect("ClockTikTik1.mp3", "SfxClockTick"));
    s.push_back(packEffect("monstersnoring1.mp3", "monstersnoring1"));
    // The name path is the sound's path within this loop and not the drawing function.
    for (auto path :
         {"/emotions/ArgghBoy2.mp3", "/Sfx/SfxWindChime17.mp3", "/eating/Slurp3.mp3",
          "/eating/EatingSwallowing1.mp3", "/eating/Burp2.mp3", "/emotions/Cheerkids1.mp3"})
        s.push_back(commonEffect(path, effectFor(path)));
    return s;
}

content::ContentClass MonsterClockContent()
{
    return {"MonsterClock", makeMovie, sounds, {}};
}

}  // namespace

// The function it names is visible in this file alone, so the line can't be moved to another one.
ROZUV_CONTENT_CLASS(MonsterClockContent)

}  // namespace rz::clockart
