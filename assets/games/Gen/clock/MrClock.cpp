// Mr Clock's tower: a tall sky with birds and an owl, a meadow strip, two rows of time bricks and
// Mr Clock himself, a walking clock whose face the child reads.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/Gen/clock/clock_art.h"
#include "games/Gen/clock/clock_sounds.h"
#include "kit/scenery.h"

namespace rz::clockart {

namespace {

using namespace kit::svg;
namespace scenery = kit::scenery;

constexpr double tileW = 1000, tileH = 2700;  // taller than 3.34 H at 1.02 W on any screen
constexpr double dialR = 142;                 // Mr Clock's face: numbers of 0.04 H at 0.3 H tall
constexpr Color body = pal::orange;

// The face "clo": a dial with the whole-hour hand, the part-hour hand and the minute hand, each
// drawn by frame.
SymbolId face(MovieBuilder& mb)
{
    ClipBuilder clo = mb.clip();
    clo.place(dial(mb, dialR, {.rim = body, .numberSize = 43}));
    std::string eyes;
    for (double x : {-28.0, 28.0})
        eyes += circle({x, -48}, 13, fill(pal::white)) + circle({x + 2, -46}, 7, fill(pal::ink));
    eyes += path("M-16 40 Q0 54 16 40", stroke(pal::coral, 6));
    clo.place(picture(mb, {-40, -64, 80, 120}, eyes));
    SymbolId hour = hourHandShape(mb, dialR), minute = minuteHandShape(mb, dialR);
    clo.place(handFrames(mb, minute, minuteFrameAngles()), "minuteHand");
    clo.place(handFrames(mb, hour, hourFrameAngles()), "hourHand");
    clo.place(handFrames(mb, hour, hourFrameAngles()), "hourHand1");
    clo.place(capShape(mb, dialR));
    return clo;
}

struct Limbs
{
    SymbolId leftArm, rightArm, leftFoot, rightFoot;
};

Limbs limbs(MovieBuilder& mb)
{
    auto arm = [&](double side) {
        return picture(mb, {-40, -20, 80, 80},
                       path(fmt::format("M0 0 Q{} 20 {} 40", side * 18, side * 26),
                            stroke(darker(body, 0.3), 12)) +
                           circle({side * 26, 44}, 13, fill(pal::white),
                                  " stroke=\"#2b2a4c\" stroke-width=\"3\""));
    };
    // A short leg runs up behind the face, so that the feet show below it.
    SymbolId foot = picture(mb, {-30, -40, 60, 52},
                            rect({-6, -40, 12, 36}, 4, fill(darker(body, 0.3))) +
                                ellipse({0, 0}, 26, 11, fill(pal::coral)));
    return {arm(-1), arm(1), foot, foot};
}

// Mr Clock from his soles (the origin), 314 high: a pose is where the body sits and how it leans.
// His face stands clear of the soles, so that at the bottom of the screen, where a wrong answer
// makes him sag, his feet still show and the face is never cut.
struct Pose
{
    double lift = 0, squash = 1, lean = 0, armsUp = 0;
};

void placeMrClock(ClipBuilder& c, SymbolId clo, const Limbs& l,
                  const std::vector<std::pair<int, Pose>>& keys)
{
    auto at = [](Pose p, double x, double y) {
        return At(x, -p.lift + y * p.squash).rotate(p.lean).scale(1, p.squash);
    };
    auto track = [&](SymbolId s, const char* name, double x, double y, double armTurn) {
        auto t = c.place(
            s, name ? name : "",
            at(keys[0].second, x, y).rotate(keys[0].second.lean + armTurn * keys[0].second.armsUp));
        for (size_t i = 1; i < keys.size(); ++i) {
            Pose p = keys[i].second;
            t.key(keys[i].first, at(p, x, y).rotate(p.lean + armTurn * p.armsUp), Ease::QuadInOut);
        }
    };
    track(l.leftFoot, nullptr, -48, -11, 0);
    track(l.rightFoot, nullptr, 48, -11, 0);
    track(l.leftArm, nullptr, -140, -164, 120);
    track(l.rightArm, nullptr, 140, -164, -120);
    track(clo, "clo", 0, -168, 0);
}

SymbolId standing(MovieBuilder& mb, SymbolId clo, const Limbs& l)
{
    ClipBuilder c = mb.clip({}, 48);
    placeMrClock(c, clo, l, {{1, {}}, {24, {.squash = 0.98}}, {48, {}}});
    return c;
}

SymbolId jump(MovieBuilder& mb, SymbolId clo, const Limbs& l)
{
    ClipBuilder c = mb.clip({}, 24);
    placeMrClock(c, clo, l,
                 {{1, {}},
                  {6, {.squash = 0.86}},
                  {10, {.lift = 240, .squash = 1.05, .armsUp = 1}},
                  {16, {.lift = 580, .armsUp = 1}},
                  // Rows stand 400 to 540 above one another, by the screen's shape: land in
                  // between, and the game makes up the rest while he is in the air.
                  {21, {.lift = 470, .squash = 1.02, .armsUp = 0.5}},
                  {23, {.lift = 460, .squash = 0.9}},
                  {24, {.lift = 460}}});
    return c;
}

SymbolId droop(MovieBuilder& mb, SymbolId clo, const Limbs& l)
{
    ClipBuilder c = mb.clip({}, 24);
    placeMrClock(c, clo, l,
                 {{1, {}},
                  {5, {.squash = 0.95, .lean = -8}},
                  {10, {.squash = 0.95, .lean = 8}},
                  {15, {.squash = 0.95, .lean = -6}},
                  {20, {.squash = 0.97, .lean = 4}},
                  {24, {}}});
    return c;
}

std::string songbirdBody(Color colour)
{
    return ellipse({0, 0}, 32, 22, fill(colour)) + circle({22, -12}, 14, fill(colour)) +
           circle({26, -15}, 4, fill(pal::ink)) +
           path("M34 -12 L46 -8 L34 -4 Z", fill(pal::orange)) +
           path("M-30 -4 L-46 -14 L-42 4 Z", fill(darker(colour)));
}

std::string owlBody(Color)
{
    return ellipse({0, 0}, 30, 38, fill(pal::rgb(0x9A6A43))) +
           ellipse({0, 10}, 20, 24, fill(pal::rgb(0xE0C09A))) +
           circle({-12, -14}, 11, fill(pal::white)) + circle({12, -14}, 11, fill(pal::white)) +
           circle({-12, -13}, 5, fill(pal::ink)) + circle({12, -13}, 5, fill(pal::ink)) +
           path("M-5 -4 L0 4 L5 -4 Z", fill(pal::orange));
}

// A kind of bird in the sky: its body, and how far it flies across while it flaps.
struct Flyer
{
    std::string (*body)(Color colour);
    double travel;
};
constexpr Flyer songbird{songbirdBody, 70}, owl{owlBody, 0};

SymbolId bird(MovieBuilder& mb, Color colour, const Flyer& kind)
{
    std::string art = kind.body(colour);
    SymbolId bodyArt = picture(mb, {-50, -42, 100, 84}, art);
    SymbolId wing = picture(mb, {-4, -30, 40, 34},
                            path("M0 0 Q10 -30 34 -26 Q24 -4 0 0 Z", fill(darker(colour, 0.15))));
    ClipBuilder c = mb.clip({}, 30);
    const double travel = kind.travel;
    c.place(bodyArt, {}, At())
        .key(8, At(travel * 0.5, -40), Ease::QuadOut)
        .key(16, At(travel, -10))
        .key(24, At(travel * 0.4, -30))
        .key(30, At(), Ease::QuadIn);
    auto w = c.place(wing, {}, At(-6, -6));
    for (int f = 3; f <= 27; f += 3)
        w.key(f,
              At(-6 + travel * f / 30.0 * (f < 16 ? 1 : 0.6), -6 - 30 * std::sin(f / 30.0 * M_PI))
                  .rotate(f % 6 ? -40 : 20));
    w.key(30, At(-6, -6));
    return c;
}

// A sky tile whose origin is its bottom left; all that a screen shows of it lies near the bottom.
SymbolId tile(MovieBuilder& mb, uint32_t seed)
{
    Scatter s(seed);
    std::string art = rect({0, -tileH, tileW, tileH}, 0, fill("sky"));
    for (int i = 0; i < 14; ++i)
        art += scenery::cloud({s(40, 960), -s(280, tileH - 80)}, s(120, 220));
    for (int i = 0; i < 10; ++i)
        art += scenery::twinkle({s(20, 980), -s(tileH * 0.55, tileH - 20)}, s(6, 12), pal::white);
    std::string defs =
        linear("sky", {{0, pal::rgb(0x4F9FE8)}, {0.6, pal::skyTop}, {1, pal::skyLow}});
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {0, -tileH, tileW, tileH}, art, defs));
    std::string trees =
        scenery::tree({110, -60}, 300, pal::leaf) + scenery::tree({890, -60}, 260, pal::leafDark) +
        scenery::bush({180, -40}, 150, pal::grassDark) + scenery::bush({830, -40}, 140, pal::grass);
    c.place(picture(mb, {0, -420, tileW, 420}, trees));
    c.place(bird(mb, pal::blue, songbird), "bird1", At(220, -340));
    c.place(bird(mb, pal::coral, songbird), "bird2", At(780, -420));
    c.place(bird(mb, pal::purple, songbird), "bird3", At(600, -560));
    c.place(bird(mb, pal::rgb(0x9A6A43), owl), "owl1", At(80, -250));
    return c;
}

SymbolId ground(MovieBuilder& mb)
{
    std::string art = ridge(-520, 520, -120, 0, 16, 3, 0.3);
    art = path(art, fill(pal::grass)) + rect({-520, -70, 1040, 70}, 0, fill(pal::grassDark));
    Scatter s(5);
    for (int i = 0; i < 16; ++i)
        art += scenery::flower({s(-500, 500), -s(20, 90)}, 9, i % 2 ? pal::pink : pal::sun);
    for (int i = 0; i < 18; ++i)
        art += scenery::tuft({s(-500, 500), -s(10, 60)}, 18, pal::grassLight);
    return picture(mb, {-520, -150, 1040, 150}, art);
}

// A brick of wood with its time; 27 frames, a glint on the first 19 and plain on the rest.
SymbolId brick(MovieBuilder& mb)
{
    // Flat, with its time high on it: on a wide screen the first row hangs close over Mr Clock's
    // head, and his face must not hide the digits.
    Rect face{-90, 0, 180, 46};
    // Tight above, where no shadow falls: rows stand apart by their own height, and on a wide
    // screen a taller row would carry the last one Mr Clock reaches out of view.
    Rect room = lippedBounds(face);
    room.y += 12;
    room.h -= 12;
    SymbolId art = picture(mb, room, lipped(face, 18, pal::woodLight, pal::woodLip));
    SymbolId glint = picture(mb, {-12, -12, 24, 24},
                             path(polygon(starPoints(4, {0, 0}, 12, 3.5)), fill(pal::white)));
    ClipBuilder txt = mb.clip();
    txt.place(field(mb, "", 44, pal::ink, {-92, -3, 184, 50}), "txt1");
    ClipBuilder c = mb.clip({}, 27);
    c.place(art);
    c.place(glint, {}, At(72, 10).scale(0.1), 1, 19)
        .key(8, At(72, 10).scale(0.8).rotate(45), Ease::QuadOut)
        .key(19, At(72, 10).scale(0.1).rotate(90));
    c.place(txt, "txt");
    return c;
}

SymbolId row(MovieBuilder& mb, SymbolId b)
{
    ClipBuilder r = mb.clip();
    for (int i = 0; i < 3; ++i) r.place(b, fmt::format("o{}", i + 1), At(100 + 200 * i, 0));
    return r;
}

SymbolId points(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 16);
    c.place(field(mb, "+5", 48, pal::orange, {-60, -30, 120, 60}), {}, At())
        .key(16, At(0, -60).fade(0), Ease::QuadOut);
    return c;
}

void makeMovie(const content::Activity&, build::MovieBuilder& mb)
{
    SymbolId clo = face(mb);
    Limbs l = limbs(mb);
    ClipBuilder player = mb.clip({}, 3);
    player.place(standing(mb, clo, l), "clock", At(), 1, 1);
    player.place(jump(mb, clo, l), "clock1", At(), 2, 2);
    player.place(droop(mb, clo, l), "clock", At(), 3, 3);
    player.stopAt(1).stopAt(2).stopAt(3);

    SymbolId b = brick(mb);
    ClipBuilder root = mb.clip();
    root.place(tile(mb, 11), "bg1");
    root.place(tile(mb, 23), "bg2");
    root.place(ground(mb), "ground");
    root.place(kit::monster(mb, "tall", "purple"), "buddy");
    root.place(row(mb, b), "level11");
    root.place(row(mb, b), "level12");
    root.place(player, "player");
    root.place(kit::hintHand(mb), "tapHand");
    root.place(starBurst(mb, 20, 200), "_star");
    root.place(wrongMark(mb, 40, 120), "wrongAnim");
    root.place(points(mb), "pointsMc");
    root.place(scorePanel(mb, 200, 60, "scoreTxt"), "scorePanel");
    root.place(scorePanel(mb, 160, 60, "lifeTxt"), "Life");
    root.place(kit::finalCelebration(mb, {1200, 800}), "victoryAnimation");
    mb.setRoot(root);
}

std::vector<SoundNeed> sounds(const content::Activity&)
{
    std::vector<SoundNeed> s = timeVoices();
    s.push_back(music("mrClockBG.mp3", "Tick Tock Tower"));
    s.push_back(voice("Help Mr CLock reach as high as you can.mp3",
                      "Help Mister Clock reach as high as you can!"));
    for (auto path : {"/Sfx/SfxWindChime16.mp3", "/boing/Boing1.mp3", "/y_activities/Wrong.mp3",
                      "/birds/BirdChirp1.mp3", "/birds/BirdChirp12.mp3", "/birds/Owl4.mp3",
                      "/emotions/Cheerkids1.mp3"})
        s.push_back(commonEffect(path, effectFor(path)));
    return s;
}

content::ContentClass MrClockContent()
{
    return {"MrClock", makeMovie, sounds, {}};
}

}  // namespace

ROZUV_CONTENT_CLASS(MrClockContent)

}  // namespace rz::clockart
