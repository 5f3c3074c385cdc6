// Balloon popping: a clock that pops up to tell a time and then waits small in the corner, seven
// balloons that carry times, what a pop and a wrong tap look like, and the round's party.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/Gen/clock/BalloonPopping.h"
#include "games/Gen/clock/clock_art.h"
#include "games/Gen/clock/clock_sounds.h"

namespace rz::clockart {

namespace {

using namespace kit::svg;
using games::clock::BalloonPopping;

// Both hands, the dial and the cap are built from this one radius, so the clock keeps its
// proportions when it changes. The picture box in clockFace is 290 from the centre on each side,
// 40 more than this, and has to grow with it.
constexpr double dialR = 250;
// Read by index in makeMovie, first colour for "o1". A colour beyond balloonCount would not
// compile; a missing one would compile and leave that balloon with a default Color.
constexpr Color balloonColours[BalloonPopping::balloonCount] = {
    pal::coral, pal::blue, pal::sun, pal::right, pal::purple, pal::pink, pal::orange};

// "clock2" with its hands, which code turns: every frame of the hour hand points at twelve.
SymbolId clockFace(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    // Goes in first so that the dial lies over the inner edges of the bells: a bell's centre is
    // about 271 from the middle and its radius 60, so it reaches in to 211, behind the dial's 250.
    c.place(picture(mb, {-290, -290, 580, 580},
                    circle({-150, -226}, 60, fill(pal::coral)) +
                        circle({150, -226}, 60, fill(pal::coral)) +
                        rect({-30, -288, 60, 36}, 16, fill(pal::ink)) +
                        rect({-150, 240, 40, 50}, 14, fill(pal::ink)) +
                        rect({110, 240, 40, 50}, 14, fill(pal::ink))));
    // Shrunk into the corner the clock is still read for a whole round: large numbers, set out
    // far enough that 11, 12 and 1 stand apart.
    c.place(dial(mb, dialR, {.rim = pal::blue, .numberSize = 84, .numberRing = 0.77}));
    c.place(handFrames(mb, minuteHandShape(mb, dialR), {0}), "minutehand");
    // The round brackets matter: they make twelve zeros, one for each frame, where braces would
    // make the two values 12 and 0.
    c.place(handFrames(mb, hourHandShape(mb, dialR), std::vector<double>(12, 0)), "hourhand");
    // Last, so that the cap covers the point where the two hands meet.
    c.place(capShape(mb, dialR));
    return c;
}

// The clock that pops up with a question, and the one that wobbles while the child thinks.
SymbolId poppingClock(MovieBuilder& mb, SymbolId face)
{
    ClipBuilder c = mb.clip({}, 24);
    // The growth past full size and back is over by frame 12; the equal key on 24 just holds the
    // clock still until the stop.
    c.place(face, "clock2", At().scale(0.35)).key(12, At(), Ease::BackOut).key(24, At());
    c.stopAt(24);
    return c;
}

// The swings get smaller and the last key is upright, because frame 24 is where the clip rests and
// the time has to be read there. The face has the same name, "clock2", as in poppingClock, so code
// can reach the hands the same way in both.
SymbolId wobblingClock(MovieBuilder& mb, SymbolId face)
{
    ClipBuilder c = mb.clip({}, 24);
    c.place(face, "clock2", At())
        .key(6, At().rotate(-6))
        .key(12, At().rotate(6))
        .key(18, At().rotate(-3))
        .key(24, At());
    c.stopAt(24);
    return c;
}

// A balloon is three clips on three stopped frames (bobbing, bursting, wrongly tapped) with one
// time label laid over them. The burst is made of shards and the loose string, while the other two
// share the whole picture.
SymbolId balloon(MovieBuilder& mb, Color colour)
{
    std::string body =
        path("M0 150 C-160 140 -150 -160 0 -160 C150 -160 160 140 0 150 Z", fill(colour)) +
        path("M-12 162 L0 150 L12 162 Z", fill(darker(colour, 0.2))) +
        ellipse({-55, -80}, 22, 44, fill(pal::rgb(0xFFFFFF, 110)),
                " transform=\"rotate(20 -55 -80)\"");
    // Kept apart from the body because it is used twice: under the knot in the whole balloon, and
    // alone as the tail that falls when the balloon bursts.
    std::string string = path("M0 162 C-20 200 20 230 0 270", stroke(pal::ink, 4));
    // The curve's control points lie outside this box at 160, but the outline itself gets only
    // about 116 from the middle, so nothing is cut off.
    SymbolId whole = picture(mb, {-150, -170, 300, 450}, string + body);
    SymbolId tail = picture(mb, {-30, 150, 60, 130}, string);
    ClipBuilder bub1 = mb.clip();
    bub1.place(
        picture(mb, {-126, -50, 252, 100}, rect({-122, -46, 244, 92}, 40, fill(pal::paper))));
    // Starts empty, to be filled with the balloon's time. Neither the text nor its plate takes
    // input, so the label does not catch a tap meant for the balloon under it.
    bub1.place(field(mb, "", 56, pal::ink, {-124, -43, 248, 86}), "n").refuseInput();
    ClipBuilder bub = mb.clip();
    bub.place(bub1, "bub1", At(0, -10));
    bub.refuseInput();

    // Has no stop, and its last key equals its first, so the bobbing repeats without a jump.
    ClipBuilder bob = mb.clip({}, 48);
    bob.place(whole, {}, At())
        .key(24, At(0, -8).rotate(3), Ease::SineInOut)
        .key(48, At(), Ease::SineInOut);

    ClipBuilder pop = mb.clip({}, 12);
    SymbolId shard =
        picture(mb, {-20, -20, 40, 40}, path(polygon(starPoints(4, {0, 0}, 20, 6)), fill(colour)));
    // Eight shards, 45 degrees apart, counted clockwise from straight up: i = 0 flies to (0, -170)
    // and i = 2 to (170, 0).
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        pop.place(shard, {}, At().scale(0.5))
            .key(10, At(std::sin(a) * 170, -std::cos(a) * 170).scale(1.2).rotate(90), Ease::QuadOut)
            .key(12, At(std::sin(a) * 190, -std::cos(a) * 190).fade(0));
    }
    // The shards and the tail are all fully faded on frame 12, so the stop there leaves an empty
    // picture.
    pop.place(tail, {}, At()).key(12, At(0, 40).fade(0));
    pop.stopAt(12);

    ClipBuilder miss = mb.clip({}, 12);
    miss.place(whole, {}, At()).key(12, At().scale(0.92).tinted(pal::rgb(0x9AA0B4, 150)));
    miss.place(wrongMark(mb, 30, 110), {}, At(80, -120));
    miss.stopAt(12);

    ClipBuilder b = mb.clip({}, 3);
    b.place(bob, {}, At(), 1, 1);
    b.place(pop, "rightClick", At(), 2, 2);
    b.place(miss, "wrongClick", At(), 3, 3);
    // A single placement over the three frames, so the label is the same one before and after a
    // wrong tap. It is hidden on frame 2, where there is no balloon behind it, and needs the key
    // on 3 to come back.
    b.place(bub, "bub", At(), 1, 3).key(2, At().fade(0)).key(3, At());
    b.label(2, "rightClick").label(3, "wrongClick");
    b.stopAt(1).stopAt(2).stopAt(3);
    return b;
}

// The frame is one more than the lives lost: frame 1 has five coral circles, frame 3 has three
// coral and two grey, and frame 6 has none left.
SymbolId lives(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 6);
    for (int f = 1; f <= 6; ++f) {
        std::string hearts;
        for (int i = 0; i < 5; ++i)
            hearts += circle({-80 + 40.0 * i, 0}, 16, fill(i < 6 - f ? pal::coral : pal::stone));
        c.place(picture(mb, {-110, -30, 220, 60}, hearts), {}, At(), f, f);
        c.stopAt(f);
    }
    ClipBuilder flash = mb.clip({}, 10);
    flash.place(room(mb, {-110, -30, 220, 60}));
    c.place(flash, "wrongAnim");
    return c;
}

void makeMovie(const content::Activity&, build::MovieBuilder& mb)
{
    // One symbol for both clocks, so the popping and the wobbling clock can't differ in looks or
    // in the names of their hands.
    SymbolId face = clockFace(mb);
    ClipBuilder root = mb.clip();
    root.place(kit::backdrop(mb, "park"), "bg");
    root.place(kit::monster(mb, "egg", "green"), "buddy");
    // Names count from 1, so the seven balloons are "o1" to "o7".
    for (int i = 0; i < BalloonPopping::balloonCount; ++i)
        root.place(balloon(mb, balloonColours[i]), fmt::format("o{}", i + 1));
    root.place(poppingClock(mb, face), "Cl");
    root.place(wobblingClock(mb, face), "Cl1");
    root.place(scorePanel(mb, 200, 60, "scoreTxt"), "levelpanel");
    root.place(lives(mb), "Life");
    // Its text has the same name as the one in "levelpanel", so "scoreTxt" has to be looked up
    // through its panel.
    root.place(scorePanel(mb, 400, 120, "scoreTxt"), "gameOverPanel");
    root.place(kit::finalCelebration(mb, {1400, 768}), "victAnim");
    mb.setRoot(root);
}

std::vector<SoundNeed> sounds(const content::Activity&)
{
    std::vector<SoundNeed> s = timeVoices();
    s.push_back(music("balloonpoppingtimeBG.mp3", "Tick Tock Tower"));
    s.push_back(voice("Pop all the correct balloons.mp3", "Pop all the correct balloons!"));
    // A praise phrase is both the file's name and the words spoken, so rewording one in
    // BalloonPopping also asks for another file.
    for (auto p : BalloonPopping::praise)
        s.push_back(voice(std::string(p) + ".mp3", std::string(p)));
    // Inside this loop the name path is the sound's path and hides the drawing function used
    // above.
    for (auto path : {"/Sfx/SfxWindChime4.mp3", "/other sounds/BalloonBurst2.mp3",
                      "/whistle/Whistle5.mp3", "/Sfx/SfxWindChime1.mp3"})
        s.push_back(commonEffect(path, effectFor(path)));
    return s;
}

content::ContentClass BalloonPoppingContent()
{
    return {"BalloonPopping", makeMovie, sounds, {}};
}

}  // namespace

// Has to stay in this file: the function it names is in the unnamed namespace and can't be seen
// from elsewhere.
ROZUV_CONTENT_CLASS(BalloonPoppingContent)

}  // namespace rz::clockart
