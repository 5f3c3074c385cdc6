/*
 * Draws a dino and a steam train from vector shapes and animates them as nested clips. Both work
 * in layers: still pictures are made first, each state becomes a clip that moves them by key
 * frames, and an outer clip holds one state on each labelled, stopped frame. The dino's states are
 * lists of poses that dinoAct turns into keys for every body part, and the intro's walking baby
 * goes the same way. The train moves as one body, so its states are only lists of positions plus
 * some smoke. Faces blink on a timeline of their own inside both characters. Y grows downwards, so
 * negative heights are up.
 */
#include "BlockCharacters.h"

#include <fmt/format.h>
#include <cmath>

#include "kit/svg.h"

namespace rz::content::drag {

namespace {

using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;
using namespace kit::svg;
namespace pal = kit::palette;

constexpr Color green = pal::rgb(0x6CCB5F), greenDark = pal::rgb(0x4EA544),
                belly = pal::rgb(0xE6F7C8), spike = pal::rgb(0xFFB84D);

// The pictures shared by all states of one dino; they are built once and only placed again for
// each state.
struct DinoParts
{
    SymbolId body, legL, legR, arm, head[3];  // heads: smile, worried, grin
};

DinoParts dinoParts(MovieBuilder& mb)
{
    DinoParts p;
    // Body and tail about the hips at (0, -70); the tail sweeps left.
    std::string spikes;
    // Five spikes 28 apart, from x = -60 to 52. The distance from the middle one lowers the outer
    // ones: y runs -130, -140, -150, -140, -130.
    for (int i = 0; i < 5; ++i) {
        double x = -60 + i * 28, y = -150 + std::abs(i - 2) * 10;
        spikes += path(fmt::format("M{} {}L{} {}L{} {}Z", num(x - 13), num(y + 12), num(x),
                                   num(y - 18), num(x + 13), num(y + 12)),
                       fill(spike));
    }
    // Later shapes cover earlier ones, so the spikes come first and the body hides their bases.
    std::string body =
        spikes +
        path("M-40 -60C-90 -60 -140 -40 -190 -70C-160 -20 -110 0 -50 -10Z", fill(greenDark)) +
        ellipse({0, -80}, 78, 74, fill(greenDark)) + ellipse({-4, -84}, 74, 70, fill(green)) +
        ellipse({12, -68}, 42, 46, fill(belly));
    p.body = picture(mb, {-200, -175, 300, 185}, body);
    std::string leg =
        rect({-18, -40, 36, 44}, 14, fill(greenDark)) + ellipse({4, 2}, 26, 12, fill(greenDark));
    p.legL = picture(mb, {-30, -44, 64, 60}, leg);
    p.legR = picture(mb, {-30, -44, 64, 60}, leg);
    // The arm hangs from the origin, its shoulder, so that dinoAct's rotation swings it there.
    p.arm = picture(
        mb, {-14, -6, 40, 40},
        path("M0 0Q18 10 20 26", stroke(greenDark, 13)) + circle({21, 28}, 8, fill(greenDark)));
    // The mood is also the index into DinoParts::head: 0 smiles, 1 worries, 2 grins. Only mouth
    // and brow differ.
    auto head = [&](int mood) {
        std::string face =
            ellipse({0, 0}, 62, 52, fill(greenDark)) + ellipse({-3, -4}, 59, 49, fill(green)) +
            ellipse({34, 14}, 30, 22, fill(belly)) + circle({-4, -14}, 16, fill(pal::white)) +
            circle({-1, -12}, 8, fill(pal::ink)) + circle({2, -16}, 3, fill(pal::white)) +
            circle({36, 6}, 3, fill(pal::ink)) + circle({48, 6}, 3, fill(pal::ink)) +
            ellipse({-26, 14}, 9, 6, fill(pal::rgb(0xFF6F91, 110)));
        if (mood == 0) face += path("M8 26Q28 40 50 26", stroke(pal::ink, 5));
        if (mood == 1)
            face += path("M12 34Q30 22 48 34", stroke(pal::ink, 5)) +
                    path("M-20 -36L6 -30", stroke(pal::ink, 5));
        if (mood == 2)
            face += path("M6 22Q30 56 54 22Z", fill(pal::rgb(0x5A2140))) +
                    ellipse({30, 36}, 11, 6, fill(pal::rgb(0xFF8FA3)));
        return picture(mb, {-70, -62, 140, 118}, face);
    };
    // Every few seconds the eye closes for a moment, whatever the dino is doing.
    SymbolId lid = picture(
        mb, {-70, -62, 140, 118},
        circle({-4, -14}, 18, fill(green)) + path("M-19 -12Q-4 -2 11 -12", stroke(pal::ink, 4)));
    // Each head is a clip of 76 frames with the lid over it on frames 71 to 74. The lid is drawn
    // in the head's coordinates: its circle of radius 18 shares the eye's centre and covers the
    // eye's radius of 16.
    for (int m = 0; m < 3; ++m) {
        ClipBuilder h = mb.clip({}, 76);
        h.place(head(m));
        h.place(lid, {}, {}, 71, 74);
        p.head[m] = h;
    }
    return p;
}

// One key of a dino's movement. Fields left out mean standing at rest, so {24} is the neutral pose
// at frame 24. A negative hop lifts, squash scales the body's height, and larger arms raise the
// arm. The first pose's ease goes unused, since that pose is placed and not keyed.
struct DinoPose
{
    int frame;
    double hop = 0, lean = 0, headTurn = 0, squash = 1, arms = 0;
    Ease ease = Ease::SineInOut;
};

// One state: every part follows the poses, the head wearing `mood`.
SymbolId dinoAct(MovieBuilder& mb, const DinoParts& p, int frames, int mood,
                 const std::vector<DinoPose>& poses, bool loops)
{
    ClipBuilder c = mb.clip({}, frames);
    // The shadow stays on the ground and only narrows: a hop of -70 gives a width of 0.72.
    auto shadowAt = [](const DinoPose& q) { return At(0, 0).scale(1 + q.hop / 250, 1).fade(0.35); };
    // The feet follow just 0.6 of the hop, so at -70 the body rises 70 and the legs 42, which
    // stretches the dino in the air.
    auto legLAt = [](const DinoPose& q) { return At(-30, q.hop * 0.6); };
    auto legRAt = [](const DinoPose& q) { return At(32, q.hop * 0.6); };
    auto bodyAt = [](const DinoPose& q) {
        return At(0, q.hop - 40).scale(1, q.squash).rotate(q.lean);
    };
    auto armAt = [](const DinoPose& q) { return At(46, q.hop - 110).rotate(-30 - q.arms); };
    // The head is not a child of the body, so it has to copy the body's movement: a lean of -8
    // shifts it 12 to the left, and a squash of 0.9 lowers it by 6.
    auto headAt = [](const DinoPose& q) {
        return At(40 + q.lean * 1.5, q.hop - 190 + (1 - q.squash) * 60).rotate(q.headTurn);
    };
    SymbolId shadow = picture(mb, {-90, -12, 180, 24}, ellipse({0, 0}, 88, 11, fill(pal::ink)));
    // Each part's track is kept with the function that places it for a pose. These are plain
    // function pointers, which is why the lambdas above capture nothing and are converted with a
    // unary plus below.
    std::vector<std::pair<build::TrackBuilder, At (*)(const DinoPose&)>> tracks;
    auto add = [&](SymbolId s, At (*at)(const DinoPose&)) {
        // The first pose is the starting position, so poses must not be empty.
        tracks.emplace_back(c.place(s, {}, at(poses.front())), at);
    };
    // Added from back to front: the shadow lies under everything and the head over the body and
    // arm.
    add(shadow, +shadowAt);
    add(p.legL, +legLAt);
    add(p.legR, +legRAt);
    add(p.body, +bodyAt);
    add(p.arm, +armAt);
    add(p.head[mood], +headAt);
    for (size_t i = 1; i < poses.size(); ++i)
        for (auto& [t, at] : tracks) t.key(poses[i].frame, at(poses[i]), poses[i].ease);
    // A looping state has no stop and starts again from frame 1.
    if (!loops) c.stopAt(frames);
    return c;
}

}  // namespace

SymbolId dino(MovieBuilder& mb)
{
    DinoParts p = dinoParts(mb);
    ClipBuilder c = mb.clip({}, 4);
    std::vector<DinoPose> idle;
    // Samples one sine period in steps of 8 frames. The pose at 49 has s = 0 like the one at 1, so
    // the loop closes without a jump. The steps are linear because the sine already shapes the
    // movement.
    for (int f = 1; f <= 49; f += 8) {
        double s = std::sin(2 * M_PI * (f - 1) / 48.0);
        idle.push_back({f, 0, 1.5 * s, 3 * s, 1 + 0.02 * s, 8 * s, Ease::Linear});
    }
    // Only headTurn is set: the shake fades from 14 to 4, and the last pose brings the head back
    // to rest.
    std::vector<DinoPose> no = {
        {1}, {5, 0, 0, -14}, {9, 0, 0, 14}, {13, 0, 0, -12}, {17, 0, 0, 10}, {21, 0, 0, -4}, {24}};
    // Crouch, leap by 70, land squashed, settle. The state stops on its last pose, so the arm
    // stays raised at 40.
    std::vector<DinoPose> right = {{1},
                                   {4, 0, 0, 0, 0.9, 20, Ease::QuadOut},
                                   {10, -70, -4, -6, 1.05, 80, Ease::QuadOut},
                                   {16, 0, 0, 0, 0.92, 60, Ease::QuadIn},
                                   {20, 0, 0, 0, 1, 50, Ease::BackOut},
                                   {24, 0, 0, 0, 1, 40}};
    // Begins in the pose that "right" ends with, arm at 40 and the same grinning head, so one can
    // follow the other smoothly.
    std::vector<DinoPose> victory = {{1, 0, 0, 0, 1, 40},
                                     {6, -40, -8, -10, 1.04, 90, Ease::QuadOut},
                                     {12, 0, 8, 10, 0.94, 70, Ease::QuadIn},
                                     {18, -40, 8, 10, 1.04, 90, Ease::QuadOut},
                                     {24, 0, -8, -10, 0.94, 70, Ease::QuadIn},
                                     {30, 0, 0, 0, 1, 50, Ease::BackOut},
                                     {36, 0, 0, 0, 1, 40}};
    c.place(dinoAct(mb, p, 48, 0, idle, true), "char", {}, 1, 1);
    c.place(dinoAct(mb, p, 24, 1, no, false), "char", {}, 2, 2);
    c.place(dinoAct(mb, p, 24, 2, right, false), "char", {}, 3, 3);
    c.place(dinoAct(mb, p, 36, 2, victory, false), "char", {}, 4, 4);
    const char* labels[] = {"idle", "no_no", "right", "victory"};
    // The labels must keep the order of the four placements above. Without the stops the playhead
    // would run on through the states.
    for (int f = 1; f <= 4; ++f) c.label(f, labels[f - 1]).stopAt(f);
    return c;
}

SymbolId dinoIntro(MovieBuilder& mb, int frames, int hop, bool windy)
{
    DinoParts p = dinoParts(mb);
    ClipBuilder c = mb.clip({}, frames);
    // The gust: leaves tumble from left to right across the whole play.
    const char* leaves[] = {"leaf-fluttering-in-wind", "maple-leaf", "fallen-leaf", "herb"};
    for (int i = 0; i < (windy ? 9 : 0); ++i) {
        SymbolId leaf = kit::picture(mb, leaves[i % 4], {-28, -28, 56, 56});
        // The starts are spread by a fixed formula: 1, 8, 15, 22, 29, 6 and so on. As they reach
        // 29, a windy intro needs more frames than that. A leaf flies for 44 frames, or less if
        // the intro ends first.
        int start = 1 + (i * 7) % 30, end = std::min(frames, start + 44);
        double y = -300 + (i * 97) % 520;
        auto t = c.place(leaf, {}, At(-1000, y).rotate(0), start, end);
        // Halfway the leaf is 60 higher than it began, and it ends 20 lower, turning all the way.
        t.key(start + (end - start) / 2, At(-60, y - 60).rotate(200), Ease::SineInOut)
            .key(end, At(1000, y + 20).rotate(420), Ease::SineInOut);
    }
    // A baby dino wanders across and hops once.
    std::vector<DinoPose> walk;
    for (int f = 1; f <= frames; f += 4) {
        // Poses come every 4 frames and this window spans 9, so a hop inside the walk catches at
        // least two of them. With hop = 55 the poses at 49, 53 and 57 are in the air. The others
        // alternate between 0 and -10 as steps.
        bool hopping = f >= hop - 6 && f <= hop + 2;
        walk.push_back({f,
                        hopping       ? -60.0
                        : (f / 4) % 2 ? -10.0
                                      : 0.0,
                        0, 0, 1, 0, Ease::SineInOut});
    }
    SymbolId baby = dinoAct(mb, p, frames, 2, walk, false);
    // The walk itself stays in place; this even slide carries it across. At a scale of 0.45 the
    // hop of 60 shows as 27.
    c.place(baby, "baby", At(-900, 330).scale(0.45))
        .key(frames, At(900, 330).scale(0.45), Ease::Linear);
    c.stopAt(frames);
    c.refuseInput();
    return c;
}

namespace {

// A flat wagon `w` wide, its middle at x = 0. The deck's top lies exactly wagonDeck above the
// origin, which callers rely on to rest cards on it. The small bar on the left reaches 10 into the
// gap before the next wagon.
SymbolId wagon(MovieBuilder& mb, double w)
{
    std::string art = rect({-w / 2, -wagonDeck, w, 30}, 8, fill(pal::rgb(0xE5533D))) +
                      rect({-w / 2, -wagonDeck, w, 10}, 5, fill(pal::rgb(0xFF7A62))) +
                      rect({-w / 2 - 10, -22, 14, 8}, 3, fill(pal::ink)) +
                      circle({-w / 2 + 26, -12}, 14, fill(pal::ink)) +
                      circle({-w / 2 + 26, -12}, 6, fill(pal::stone)) +
                      circle({w / 2 - 26, -12}, 14, fill(pal::ink)) +
                      circle({w / 2 - 26, -12}, 6, fill(pal::stone));
    return picture(mb, {-w / 2 - 12, -50, w + 24, 54}, art);
}

// The engine faces right. Its rear end at x = -100 and its chimney, centred on x = 59, fix the
// offsets that train() uses for coupling and smoke.
SymbolId engineArt(MovieBuilder& mb)
{
    std::string art =
        rect({-90, -150, 70, 110}, 10, fill(pal::rgb(0x3D8BFD))) +  // cab
        rect({-84, -138, 56, 40}, 8, fill(pal::skyPanel)) +
        rect({-100, -160, 90, 18}, 6, fill(pal::ink)) +
        rect({-30, -110, 120, 70}, 30, fill(pal::rgb(0x2EC4B6))) +  // boiler
        rect({-30, -110, 120, 16}, 8, fill(pal::rgb(0x6FE0D4))) +
        rect({46, -160, 26, 52}, 6, fill(pal::ink)) + rect({40, -168, 38, 12}, 5, fill(pal::ink)) +
        circle({96, -76}, 12, fill(pal::sun)) + path("M92 -40L126 -12L92 -12Z", fill(pal::stone)) +
        rect({-100, -44, 200, 18}, 6, fill(pal::ink)) + circle({-60, -14}, 26, fill(pal::ink)) +
        circle({-60, -14}, 11, fill(pal::sun)) + circle({10, -14}, 18, fill(pal::ink)) +
        circle({10, -14}, 7, fill(pal::sun)) + circle({62, -14}, 18, fill(pal::ink)) +
        circle({62, -14}, 7, fill(pal::sun));
    return picture(mb, {-104, -172, 234, 176}, art);
}

SymbolId puff(MovieBuilder& mb)
{
    return picture(mb, {-30, -24, 60, 48},
                   circle({-10, 0}, 18, fill(pal::white)) + circle({12, -4}, 20, fill(pal::white)) +
                       circle({2, 8}, 14, fill(pal::white)));
}

// Chooses the engine's mouth and brows; the dino's moods are plain ints and separate from this.
enum class Mood
{
    Smile,
    Worried,
    Grin
};

// The engine's face on the side of its boiler, about the middle of its eyes; it blinks now and
// then, whatever the train is doing.
SymbolId engineFace(MovieBuilder& mb, Mood mood)
{
    // Must equal the boiler's colour in engineArt, because the closed lids are painted with it to
    // blend in.
    constexpr Color boiler = pal::rgb(0x2EC4B6);
    std::string face;
    for (double x : {-15.0, 15.0})
        face += circle({x, 0}, 11, fill(pal::white)) + circle({x + 2, 1}, 5.5, fill(pal::ink)) +
                circle({x + 3.5, -1.5}, 2, fill(pal::white));
    face += ellipse({-27, 14}, 7, 4.5, fill(pal::rgb(0xFF6F91, 120))) +
            ellipse({27, 14}, 7, 4.5, fill(pal::rgb(0xFF6F91, 120)));
    if (mood == Mood::Smile) face += path("M-10 16Q0 25 10 16", stroke(pal::ink, 3.5));
    if (mood == Mood::Worried)
        face += path("M-9 23Q0 15 9 23", stroke(pal::ink, 3.5)) +
                path("M-25 -13L-8 -19", stroke(pal::ink, 3)) +
                path("M25 -13L8 -19", stroke(pal::ink, 3));
    if (mood == Mood::Grin) face += path("M-12 14Q0 32 12 14Z", fill(pal::rgb(0x5A2140)));
    Rect box{-36, -24, 72, 56};
    std::string lids;
    // The lids' radius of 12 just covers the eyes' 11, and both pictures use the same box so that
    // they line up.
    for (double x : {-15.0, 15.0})
        lids += circle({x, 0}, 12, fill(boiler)) +
                path(fmt::format("M{} 1Q{} 7 {} 1", num(x - 10), num(x), num(x + 10)),
                     stroke(pal::ink, 3));
    ClipBuilder c = mb.clip({}, 80);
    c.place(picture(mb, box, face));
    c.place(picture(mb, box, lids), {}, {}, 75, 78);
    return c;
}

}  // namespace

SymbolId train(MovieBuilder& mb, int wagons, double spacing, int entryFrames)
{
    // The whole train at rest: wagons from x = 0 to the right, the engine at their head, wearing
    // one of its faces.
    double head = (wagons - 1) * spacing + spacing / 2 + 100;
    // The rails belong to the train's body and travel with it. With 5 wagons 112 apart, head is
    // 604 and the rails run from -76 to 744, past the engine's front at 730.
    SymbolId track = mb.shape(
        build::roundRect({-spacing / 2 - 20, -4, wagons * spacing + 260, 10}, 4, pal::woodLip));
    // Wagons are 14 narrower than their spacing, which leaves the gap between them.
    SymbolId flatWagon = wagon(mb, spacing - 14), engine = engineArt(mb);
    // Builds the whole train once for each mood, since the face sits inside the body. It is placed
    // at the boiler's middle, 30 right of the engine's origin.
    auto withFace = [&](Mood mood) {
        ClipBuilder body = mb.clip();
        body.place(track, "track");
        for (int i = 0; i < wagons; ++i)
            body.place(flatWagon, fmt::format("wagon{}", i + 1), At(i * spacing, 0));
        body.place(engine, "engine", At(head, 0));
        body.place(engineFace(mb, mood), "face", At(head + 30, -80));
        return SymbolId(body);
    };
    SymbolId smiling = withFace(Mood::Smile), worried = withFace(Mood::Worried),
             grinning = withFace(Mood::Grin);

    SymbolId smoke = puff(mb);
    // Makes one state: the body goes through `moves`, pairs of frame and position, of which there
    // must be at least one. The first pair's frame is not read, as its position holds from the
    // start.
    auto state = [&](SymbolId body, int frames, bool loops,
                     const std::vector<std::pair<int, At>>& moves, int puffs) {
        ClipBuilder s = mb.clip({}, frames);
        auto t = s.place(body, "train", moves.front().second);
        for (size_t i = 1; i < moves.size(); ++i)
            t.key(moves[i].first, moves[i].second, Ease::SineInOut);
        for (int k = 0; k < puffs; ++k) {
            // Puffs start at even intervals and last 20 frames, cut off at the state's end: 3
            // puffs in 48 frames run 1 to 21, 17 to 37 and 33 to 48.
            int start = 1 + k * frames / std::max(1, puffs), end = std::min(frames, start + 20);
            Point from{moves.front().second.x + head + 58, -176};
            Point to{moves.back().second.x + head + 30, -300};
            s.place(smoke, {}, At(from.x, from.y).scale(0.3), start, end)
                .key(end, At(to.x - 20 * k, to.y).scale(1.2).fade(0), Ease::QuadOut);
        }
        if (!loops) s.stopAt(frames);
        return s;
    };
    ClipBuilder c = mb.clip({}, 5);
    // The distance of both drives. screen_IN ends at 0, where the next three states start and end
    // and where screen_OUT begins, so the train does not jump between finished states.
    double away = 1900;
    c.place(state(smiling, entryFrames, false, {{1, At(-away, 0)}, {entryFrames, At(0, 0)}}, 4),
            "char", {}, 1, 1);
    c.place(state(smiling, 48, true, {{1, At(0, 0)}, {24, At(0, -3)}, {48, At(0, 0)}}, 3), "char",
            {}, 2, 2);
    c.place(state(worried, 24, false,
                  {{1, At(0, 0)},
                   {5, At(-10, 0)},
                   {9, At(10, 0)},
                   {13, At(-8, 0)},
                   {17, At(6, 0)},
                   {24, At(0, 0)}},
                  2),
            "char", {}, 3, 3);
    c.place(
        state(grinning, 30, false,
              {{1, At(0, 0)}, {8, At(0, -24)}, {16, At(0, 0)}, {22, At(0, -12)}, {30, At(0, 0)}},
              5),
        "char", {}, 4, 4);
    c.place(state(smiling, 40, false, {{1, At(0, 0)}, {40, At(away, 0)}}, 4), "char", {}, 5, 5);
    const char* labels[] = {"screen_IN", "idle", "no_no", "happy", "screen_OUT"};
    // As with the dino, the labels follow the order of the placements, and each frame stops so
    // that its state can play.
    for (int f = 1; f <= 5; ++f) c.label(f, labels[f - 1]).stopAt(f);
    return c;
}

}  // namespace rz::content::drag
