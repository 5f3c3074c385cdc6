/*
 * Draws a monster from a row of body measures and a row of colours, then moves it. draw() makes
 * the still pictures and returns them in Parts; each act function returns an Act, a table of
 * poses, face spans and blinks. actClip() turns that table into keys on one track per part, with
 * face() as a nested clip of the same length. monsterAct() wraps one act, while monster() lays
 * four along a timeline, sharing one set of pictures. The origin is the ground between the feet
 * and y points down, so heights and hops are negative.
 */
#include <cmath>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/kit.h"
#include "kit/svg.h"
#include "kit/table.h"

namespace rz::kit {

namespace {

using namespace svg;
namespace pal = palette;
using build::At;
using build::ClipBuilder;
using build::Ease;

// Looks

enum class Topper
{
    Horns,
    Antennae,
    Ears,
    Tuft,
    Horn
};

struct BodyShape
{
    std::string_view name;
    double w, h;       // the body, without feet and topper
    double roundness;  // superellipse exponent: 2 is an ellipse, higher is squarer
    double taper;      // how much narrower the top is than the bottom
    int eyes;          // one or two
    Topper topper;
    // Shows on the plain smile only; the other mouths are drawn without it.
    bool fang;
};

constexpr BodyShape shapes[] = {
    {"egg", 190, 236, 2.1, 0.16, 2, Topper::Horns, true},
    {"blob", 236, 190, 2.3, 0.06, 1, Topper::Antennae, false},
    {"tall", 156, 272, 2.7, 0.0, 2, Topper::Ears, false},
    {"square", 214, 214, 4.2, 0.0, 2, Topper::Tuft, true},
    {"pear", 200, 226, 2.2, 0.34, 2, Topper::Horn, false},
};

struct Skin
{
    std::string_view name;
    // belly also lines the ears, which take body and not topper as their main colour. Feet, arms
    // and rim are darker shades of body.
    Color body, belly, topper;
};

constexpr Skin skins[] = {
    {"purple", pal::rgb(0x8C6CF0), pal::rgb(0xD8CCFF), pal::rgb(0xFFE08A)},
    {"orange", pal::rgb(0xFF7452), pal::rgb(0xFFD3C4), pal::rgb(0xFFE08A)},
    {"green", pal::rgb(0x5CC35A), pal::rgb(0xCDF0C0), pal::rgb(0xFFE08A)},
    {"blue", pal::rgb(0x4AA3F0), pal::rgb(0xCDE6FF), pal::rgb(0xFFE08A)},
    {"pink", pal::rgb(0xFF82B8), pal::rgb(0xFFD9EA), pal::rgb(0xFFF0A8)},
    {"yellow", pal::rgb(0xFFC53A), pal::rgb(0xFFF0C0), pal::rgb(0xFF8A3D)},
    {"teal", pal::rgb(0x2EBFB0), pal::rgb(0xC4F1EC), pal::rgb(0xFFE08A)},
};

// The body's outline about its bottom middle (0, 0): a tapered superellipse.
std::vector<Point> outline(const BodyShape& b)
{
    std::vector<Point> pts;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        double a = 2 * M_PI * i / n;
        double c = std::cos(a), s = std::sin(a);
        // The power is taken of the absolute value and the sign put back, because a negative base
        // with a fractional exponent gives no number. Roundness 2 leaves the cosine as it is, a
        // plain ellipse; 4.2 lifts 0.707 to about 0.85, pushing the outline towards the corners.
        double x = std::copysign(std::pow(std::abs(c), 2 / b.roundness), c) * b.w / 2;
        double y = std::copysign(std::pow(std::abs(s), 2 / b.roundness), s) * b.h / 2;
        double up = (b.h / 2 - y) / b.h;  // 0 at the bottom, 1 at the top
        // Squaring `up` leaves the lower body nearly full and narrows mostly the top: the pear,
        // with taper 0.34, keeps 0.915 of its width at half height and 0.66 at the top.
        x *= 1 - b.taper * up * up;
        // Moves the middle of the outline up by half the height, so that the body stands on y = 0.
        pts.push_back({x, y - b.h / 2});
    }
    return pts;
}

// The pictures of one monster and the measures needed to place them. The acts share these symbols,
// so a monster with several acts is drawn once.
struct Parts
{
    SymbolId shadow, feet, body, armL, armR;
    // eyeSad is indexed by side, 0 for the left and 1 for the right, because the brows mirror each
    // other.
    SymbolId eyeOpen, eyeSad[2];
    SymbolId smile, grin, frown, open, chomp, cheeks;
    Point shoulder;  // of the left arm; the right one mirrors it
    // Heights are measured from the ground. eyeDx is the distance from the middle to either eye,
    // and 0 for a single eye.
    double eyeY, eyeDx, mouthY;
    int eyes;
};

// Returns the markup for what stands on the head. The roots reach below the body's top edge, and
// draw() puts this markup before the body, which then hides them.
std::string topper(const BodyShape& b, const Skin& s)
{
    double top = -b.h, w = b.w;
    Color c = s.topper, d = darker(s.topper, 0.15);
    switch (b.topper) {
        case Topper::Horns: {
            std::string out;
            for (double side : {-1.0, 1.0}) {
                double x = side * w * 0.26;
                out += path(fmt::format("M{} {}Q{} {} {} {}Q{} {} {} {}Z", num(x - side * 18),
                                        num(top + 30), num(x - side * 6), num(top - 20),
                                        num(x + side * 10), num(top - 34), num(x + side * 8),
                                        num(top), num(x + side * 22), num(top + 24)),
                            fill(c));
            }
            return out;
        }
        case Topper::Antennae: {
            std::string out;
            for (double side : {-1.0, 1.0}) {
                // Stalk and bobble share this point, so they stay joined if it moves.
                Point tip{side * w * 0.2, top - 52};
                out += path(fmt::format("M{} {}Q{} {} {} {}", num(side * w * 0.1), num(top + 12),
                                        num(side * w * 0.1), num(top - 30), num(tip.x), num(tip.y)),
                            stroke(darker(s.body, 0.2), 8));
                out +=
                    circle(tip, 14, fill(c)) + circle({tip.x - 4, tip.y - 4}, 4, fill(pal::white));
            }
            return out;
        }
        case Topper::Ears: {
            std::string out;
            for (double side : {-1.0, 1.0}) {
                Point base{side * w * 0.24, top + 24};
                std::string leafEar = fmt::format(
                    "M{0} {1}Q{2} {3} {4} {5}Q{6} {7} {0} {1}Z", num(base.x - side * 16),
                    num(base.y), num(base.x - side * 20), num(base.y - 60), num(base.x + side * 26),
                    num(base.y - 84), num(base.x + side * 30), num(base.y - 30));
                out += path(leafEar, fill(s.body)) +
                       path(fmt::format("M{} {}Q{} {} {} {}", num(base.x), num(base.y - 8),
                                        num(base.x + side * 2), num(base.y - 44),
                                        num(base.x + side * 18), num(base.y - 64)),
                            stroke(s.belly, 9));
            }
            return out;
        }
        // The last curve ends at the height of the first point, {1}, which makes the base level
        // when the path closes.
        case Topper::Tuft:
            return path(fmt::format("M{0} {1}C{2} {3} {4} {5} {6} {7}C{8} {9} {10} {11} {12} "
                                    "{13}C{14} {15} {16} {17} {18} {1}Z",
                                    num(-26), num(top + 14), num(-30), num(top - 30), num(-6),
                                    num(top - 44), num(-4), num(top - 16), num(4), num(top - 50),
                                    num(30), num(top - 44), num(14), num(top - 12), num(40),
                                    num(top - 30), num(42), num(top - 6), num(26)),
                        fill(c));
        case Topper::Horn:
            return path(fmt::format("M-24 {}Q-12 {} 8 {}Q6 {} 24 {}Z", num(top + 20), num(top - 40),
                                    num(top - 74), num(top - 26), num(top + 20)),
                        fill(c)) +
                   path(fmt::format("M-14 {}Q0 {} 16 {}M-8 {}Q2 {} 12 {}", num(top - 8),
                                    num(top - 16), num(top - 12), num(top - 34), num(top - 40),
                                    num(top - 36)),
                        stroke(d, 5));
    }
    // Each topper above returns by itself; this gives the function a result for any other value.
    return {};
}

// Makes the pictures, each about the point it is later placed by: body, feet and shadow about the
// ground, arms about the shoulder, and eyes, mouths and cheeks about points of their own on the
// face.
Parts draw(MovieBuilder& mb, const BodyShape& b, const Skin& s)
{
    Parts p;
    const Color dark = darker(s.body, 0.22);
    // The room above must hold the tallest topper: the single horn rises 74 over the body, and the
    // antennae with their bobbles 66.
    const Rect bodyBox{-b.w / 2 - 40, -b.h - 90, b.w + 80, b.h + 100};

    // The same outline serves as the dark base, the light face and the clip path, so the three
    // always agree. For the egg the face moves 11.4 left and 8.3 up, which leaves the rim at the
    // lower right.
    std::string d = smooth(outline(b), true);
    // The light face is the body moved up and left, clipped to the body: a darker rim stays.
    std::string plain =
        topper(b, s) + "<g clip-path=\"url(#c2)\">" + path(d, fill(dark)) +
        group(
            path(d, fill(s.body)) + ellipse({0, -b.h * 0.3}, b.w * 0.3, b.h * 0.22, fill(s.belly)),
            fmt::format("translate({} {})", num(-b.w * 0.06), num(-b.h * 0.035))) +
        ellipse({-b.w * 0.22, -b.h * 0.8}, b.w * 0.09, b.h * 0.045, fill(pal::rgb(0xFFFFFF, 90))) +
        "</g>";
    // The id must match the url in `plain`, or the light face is not cut to the body.
    p.body = picture(mb, bodyBox, plain, "<clipPath id=\"c2\"><path d=\"" + d + "\"/></clipPath>");

    p.shadow = picture(mb, {-b.w * 0.6, -14, b.w * 1.2, 28},
                       ellipse({0, 0}, b.w * 0.55, 12, fill(pal::rgb(0x2B2A4C, 40))));
    std::string feet;
    for (double side : {-1.0, 1.0})
        feet += ellipse({side * b.w * 0.2, -12}, 32, 17, fill(dark)) +
                ellipse({side * b.w * 0.2 - 4, -16}, 20, 8, fill(darker(s.body, 0.08)));
    p.feet = picture(mb, {-b.w * 0.2 - 36, -32, b.w * 0.4 + 72, 36}, feet);

    // Arms hang from the shoulder at the origin, pointing down; rotation swings them.
    std::string arm =
        path("M0 0C-4 30 -6 52 -4 66", stroke(dark, 30)) + circle({-4, 70}, 19, fill(dark));
    p.armL = picture(mb, {-26, -18, 52, 112}, arm);
    p.armR = picture(mb, {-26, -18, 52, 112}, group(arm, "scale(-1 1)"));
    double shoulderY = -b.h * 0.42;
    // Follows the tapered side, then goes 10 inwards so that the top of the arm is hidden behind
    // the body. For the pear that is 100 * 0.888 - 10, so x is about -78.8.
    p.shoulder = {-(b.w / 2) * (1 - b.taper * 0.33) + 10, shoulderY};

    p.eyes = b.eyes;
    // A single eye is larger, 37.8 for the blob. Paired eyes stop growing at 26: the egg gets
    // 23.75, while the square's 26.75 is cut.
    double r = b.eyes == 1 ? b.w * 0.16 : std::min(b.w * 0.125, 26.0);
    p.eyeY = -b.h * (b.eyes == 1 ? 0.66 : 0.7);
    p.eyeDx = b.eyes == 1 ? 0 : std::min(b.w * 0.18, 34.0);
    Rect eyeBox{-r - 4, -r - 4, 2 * r + 8, 2 * r + 8};
    // lookDown lowers the pupil by that share of the radius. The pupil's own radius is 0.56 of r,
    // so the 0.38 of the sad eyes reaches 0.94 and stays within the white.
    auto eye = [&](double lookDown) {
        return circle({0, 0}, r, fill(pal::white)) +
               circle({0, r * lookDown}, r * 0.56, fill(pal::ink)) +
               circle({r * 0.2, r * (lookDown - 0.22)}, r * 0.2, fill(pal::white));
    };
    p.eyeOpen = picture(mb, eyeBox, eye(0.15));
    // Sad eyes look down under a brow raised at its inner end: sorry, never cross.
    Rect sadBox{-r - 8, -r - 22, 2 * r + 16, 2 * r + 26};
    for (int side = 0; side < 2; ++side) {
        // The direction towards the nose: right for the left eye, left for the right one. The brow
        // rises 12 units that way.
        double inner = side == 0 ? 1 : -1;
        std::string brow =
            path(fmt::format("M{} {}Q{} {} {} {}", num(-inner * r * 0.9), num(-r - 4), num(0),
                             num(-r - 10), num(inner * r * 0.8), num(-r - 16)),
                 stroke(pal::ink, 6));
        // A single eye has no inner end, so it goes without a brow.
        p.eyeSad[side] = picture(mb, sadBox, eye(0.38) + (p.eyes == 1 ? "" : brow));
    }

    p.mouthY = -b.h * 0.5;
    const Color mouthInk = pal::rgb(0x5A2140);
    // Half the smile's width, from which the other mouths take their measures too.
    double m = b.w * 0.16;
    std::string fang =
        b.fang ? path(fmt::format("M{} 4L{} 16L{} 5Z", num(m * 0.3), num(m * 0.42), num(m * 0.6)),
                      fill(pal::white))
               : "";
    // One box and one origin for the five mouths, so that face() can swap them without moving the
    // placement.
    Rect mouthBox{-m - 12, -24, 2 * m + 24, m + 50};
    p.smile = picture(mb, mouthBox,
                      path(fmt::format("M{0} -2Q0 {1} {2} -2", num(-m), num(m * 0.9), num(m)),
                           stroke(pal::ink, 7)) +
                          fang);
    p.grin = picture(
        mb, mouthBox,
        path(fmt::format("M{0} -6Q0 -10 {1} -6Q{2} {3} 0 {3}Q{4} {3} {0} -6Z", num(-m * 1.1),
                         num(m * 1.1), num(m * 0.95), num(m * 1.05), num(-m * 0.95)),
             fill(mouthInk)) +
            ellipse({0, m * 0.8}, m * 0.55, m * 0.28, fill(pal::rgb(0xFF8FA3))) +
            rect({-m * 0.42, -7, m * 0.36, m * 0.28}, 4, fill(pal::white)) +
            rect({m * 0.06, -7, m * 0.36, m * 0.28}, 4, fill(pal::white)));
    p.frown = picture(
        mb, mouthBox,
        path(fmt::format("M{0} 12Q0 -2 {1} 12", num(-m * 0.6), num(m * 0.6)), stroke(pal::ink, 7)));
    p.open = picture(mb, mouthBox,
                     ellipse({0, m * 0.4}, m * 0.72, m * 0.62, fill(mouthInk)) +
                         ellipse({0, m * 0.72}, m * 0.42, m * 0.22, fill(pal::rgb(0xFF8FA3))));
    p.chomp = picture(mb, mouthBox,
                      path(fmt::format("M{0} 4Q{1} 14 0 4Q{2} 14 {3} 4", num(-m * 0.8),
                                       num(-m * 0.4), num(m * 0.4), num(m * 0.8)),
                           stroke(pal::ink, 7)));
    // Beside a pair of eyes the cheeks are centred 6 beyond the outer edge, 34 + 23.75 + 6 = 63.75
    // for the egg; a single eye leaves no such edge, so the body's width decides.
    double cheekDx = b.eyes == 1 ? b.w * 0.3 : p.eyeDx + r + 6;
    std::string cheeks;
    for (double side : {-1.0, 1.0})
        cheeks += ellipse({side * cheekDx, 0}, 17, 11, fill(pal::rgb(0xFF6F91, 90)));
    p.cheeks = picture(mb, {-cheekDx - 20, -14, 2 * cheekDx + 40, 28}, cheeks);
    return p;
}

// Motion

enum class Mouth
{
    Smile,
    Grin,
    Frown,
    Open,
    Chomp
};
enum class Eyes
{
    Open,
    Sad
};

// The whole body at one key frame; the act tables fill it by position, so the field order matters.
// hop is added to y, so up is negative. sx and sy squash about the feet, and lean is in degrees.
struct Pose
{
    int frame;
    double hop = 0, sx = 1, sy = 1, lean = 0, arms = 22;  // arms: degrees out from hanging
    Ease ease = Ease::SineInOut;
};

// Both ends are included. The spans of an act follow each other without a gap up to its last
// frame; a frame left out would have neither eyes nor mouth.
struct FaceSpan
{
    int first, last;
    Mouth mouth;
    Eyes eyes;
};

// One movement as data. poses must not be empty and must start on frame 1, since actClip() uses
// the first as the starting placement and sets keys from the second on.
struct Act
{
    std::string_view label;
    int frames;
    std::vector<Pose> poses;
    std::vector<FaceSpan> face;
    // A blink takes five frames, from b to b + 4.
    std::vector<int> blinks;  // first frames of blinks
    bool loops = false;
};

SymbolId mouthOf(const Parts& p, Mouth m)
{
    switch (m) {
        case Mouth::Grin:
            return p.grin;
        case Mouth::Frown:
            return p.frown;
        case Mouth::Open:
            return p.open;
        case Mouth::Chomp:
            return p.chomp;
        default:
            return p.smile;
    }
}

// The face moves as one child; inside it, mouths and eyes change and blink on its own timeline,
// frame for frame with the act.
SymbolId face(MovieBuilder& mb, const Parts& p, const Act& act)
{
    // As long as the act, so that the nested timeline keeps step with the body's.
    ClipBuilder f = mb.clip({}, act.frames);
    f.place(p.cheeks, {}, At(0, p.mouthY - p.eyeY - 4));
    for (const FaceSpan& s : act.face) {
        // The face's origin is level with the eyes, so the mouth is placed by the difference: for
        // the egg -118 + 165.2, or 47.2 below them.
        f.place(mouthOf(p, s.mouth), {}, At(0, p.mouthY - p.eyeY), s.first, s.last);
        for (int e = 0; e < p.eyes; ++e) {
            double x = p.eyes == 1 ? 0 : (e ? p.eyeDx : -p.eyeDx);
            auto t = f.place(s.eyes == Eyes::Open ? p.eyeOpen : p.eyeSad[e], {}, At(x, 0), s.first,
                             s.last);
            for (int b : act.blinks) {
                // A blink that does not fit inside this span is skipped, so its keys never fall
                // outside the track. In the cheer, 32 is skipped for frames 1 to 3 and kept for 4
                // to 36, where it ends exactly on the last frame.
                if (b <= s.first || b + 4 > s.last) continue;
                // Open, squeezed to a tenth of the height two frames later, and open again after
                // two more.
                t.key(b, At(x, 0))
                    .key(b + 2, At(x, 0).scale(1, 0.1), Ease::QuadIn)
                    .key(b + 4, At(x, 0), Ease::QuadOut);
            }
            t.key(s.last, At(x, 0));
        }
    }
    if (!act.loops) f.stopAt(act.frames);
    return f;
}

// Where a point of the standing body goes under a pose: squashed about the feet, leant, lifted.
At posed(const Pose& q, Point base, double ownRotation = 0)
{
    // Squash, then lean, then hop, to match what bodyAt does to the body; in another order the
    // arms and face would slide off it. In the droop at frame 16 (sy 0.94, lean -4) the egg's eye
    // line goes from (0, -165.2) to about (-10.8, -154.9). Only the position is squashed: the part
    // keeps its own size.
    double x = base.x * q.sx, y = base.y * q.sy;
    double a = q.lean * M_PI / 180;
    return At(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a) + q.hop)
        .rotate(q.lean + ownRotation);
}

// Builds an act's clip. Each part gets one track and one function from pose to placement, so the
// poses are written once and the parts follow from them.
SymbolId actClip(MovieBuilder& mb, const Parts& p, const Act& act)
{
    ClipBuilder c = mb.clip({}, act.frames);
    const Pose& first = act.poses.front();
    // The shadow stays on the ground and shrinks and pales as the body rises: a hop of -70 gives a
    // scale of 0.77 and a fade value of 0.65.
    auto shadowAt = [](const Pose& q) {
        return At(0, 0).scale(1 + q.hop / 300).fade(1 + q.hop / 200);
    };
    // Feet hop with the body but neither squash nor lean, so they stay flat on the ground.
    auto feetAt = [](const Pose& q) { return At(0, q.hop); };
    auto bodyAt = [](const Pose& q) { return At(0, q.hop).scale(q.sx, q.sy).rotate(q.lean); };
    Point shoulderR{-p.shoulder.x, p.shoulder.y};
    auto armLAt = [&](const Pose& q) { return posed(q, p.shoulder, q.arms); };
    // The arm's angle is negated so that both arms swing outwards together.
    auto armRAt = [&](const Pose& q) { return posed(q, shoulderR, -q.arms); };
    auto faceAt = [&](const Pose& q) { return posed(q, {0, p.eyeY}); };

    std::vector<std::pair<build::TrackBuilder, std::function<At(const Pose&)>>> tracks;
    auto add = [&](SymbolId s, std::function<At(const Pose&)> at) {
        tracks.emplace_back(c.place(s, {}, at(first)), at);
    };
    // The order of placing is the order of drawing: shadow, feet and arms lie behind the body, and
    // the face in front.
    add(p.shadow, shadowAt);
    add(p.feet, feetAt);
    add(p.armL, armLAt);
    add(p.armR, armRAt);
    add(p.body, bodyAt);
    add(face(mb, p, act), faceAt);
    // Each pose sets a key on every track at the same frame, which keeps the parts together
    // between keys. The first pose is skipped because add() has already placed the parts by it.
    for (size_t i = 1; i < act.poses.size(); ++i)
        for (auto& [t, at] : tracks) t.key(act.poses[i].frame, at(act.poses[i]), act.poses[i].ease);
    if (!act.loops) c.stopAt(act.frames);
    return c;
}

Act idle()
{
    Act a{"idle", 72, {}, {{1, 72, Mouth::Smile, Eyes::Open}}, {40}, true};
    // Two breaths a loop, sampled so that the loop joins.
    for (int f = 1; f <= 72; f += 6) {
        // One breath takes 36 frames. The body narrows slightly as it grows taller: at frame 7, s
        // is 0.866, giving a width of 0.990, a height of 1.022 and the arms at 24.3 degrees.
        double s = std::sin(2 * M_PI * 2 * (f - 1) / 72.0);
        a.poses.push_back({f, 0, 1 - 0.012 * s, 1 + 0.025 * s, 0, 20 + 5 * s, Ease::Linear});
    }
    return a;
}

// Crouch, a hop of 70, a landing, a smaller hop of 45 and another landing, with a squash at each
// touch of the ground. The first pose equals the idle's first, upright with the arms at 20, so
// switching from one to the other does not jerk. The droop and the meal start the same way.
Act cheer()
{
    using E = Ease;
    return {"cheer",
            36,
            {{1, 0, 1, 1, 0, 20},
             {4, 0, 1.1, 0.88, 0, 60, E::QuadOut},
             {10, -70, 0.94, 1.08, 0, 150, E::QuadOut},
             {15, 0, 1.08, 0.9, 0, 160, E::QuadIn},
             {20, -45, 0.96, 1.05, -4, 140, E::QuadOut},
             {25, 0, 1.06, 0.93, 4, 160, E::QuadIn},
             {30, 0, 1, 1, 0, 150, E::BackOut},
             {36, 0, 1, 1, 0, 155, E::SineInOut}},
            {{1, 3, Mouth::Smile, Eyes::Open}, {4, 36, Mouth::Grin, Eyes::Open}},
            {32}};
}

// Stays on the ground: the body sinks, the arms drop from 20 degrees to about 4, and it sways 4
// degrees one way and 3 the other. The last pose is still a little slumped. The face changes at
// frame 6, while the body is sinking.
Act droop()
{
    using E = Ease;
    return {"droop",
            36,
            {{1, 0, 1, 1, 0, 20},
             {8, 0, 1.04, 0.93, 0, 4, E::SineInOut},
             {16, 0, 1.04, 0.94, -4, 6, E::SineInOut},
             {24, 0, 1.04, 0.93, 3, 4, E::SineInOut},
             {36, 0, 1.03, 0.95, 0, 8, E::SineInOut}},
            {{1, 5, Mouth::Smile, Eyes::Open}, {6, 36, Mouth::Frown, Eyes::Sad}},
            {}};
}

Act eat()
{
    using E = Ease;
    // The first two poses open up for the first bite; the loop and the closing pose are added
    // below, in frame order.
    Act a{"eat", 36, {{1, 0, 1, 1, 0, 20}, {5, 0, 0.97, 1.06, 0, 40, E::QuadOut}}, {}, {}};
    // Open, then three chomps, each a squash.
    for (int i = 0; i < 3; ++i) {
        // Squashes fall on frames 9, 17 and 25, with a stretch four frames after each. The mouths
        // below are written out for these same frames, so a change here needs one there.
        int f = 9 + 8 * i;
        a.poses.push_back({f, 0, 1.06, 0.94, 0, 35, E::QuadIn});
        a.poses.push_back({f + 4, 0, 0.98, 1.04, 0, 42, E::QuadOut});
    }
    a.poses.push_back({36, 0, 1, 1, 0, 22, E::SineInOut});
    // The mouth shuts on each squash and opens on the stretch, except after the third bite, when
    // it stays shut to the end.
    a.face = {{1, 4, Mouth::Smile, Eyes::Open},   {5, 8, Mouth::Open, Eyes::Open},
              {9, 12, Mouth::Chomp, Eyes::Open},  {13, 16, Mouth::Open, Eyes::Open},
              {17, 20, Mouth::Chomp, Eyes::Open}, {21, 24, Mouth::Open, Eyes::Open},
              {25, 36, Mouth::Chomp, Eyes::Open}};
    // Frames 28 to 32 fit inside the last span; a blink across two spans would be dropped by
    // face().
    a.blinks = {28};
    return a;
}

// Crouches, springs up by `rise` on frames 8 to 11 with its arms up, and lands on frame 14,
// standing `rise` above where it started.
Act jump(double rise)
{
    using E = Ease;
    // Heights are shares of `rise`: for 100 the body is at -25 on frame 8, overshoots to -108 on
    // frame 10, dips to -98 on frame 12 and settles at -100. Frames 5 and 7 crouch before the
    // spring, and the grin begins as it leaves the ground.
    return {"jump",
            14,
            {{1, 0, 1, 1, 0, 22},
             {5, 0, 1.08, 0.86, 0, 30, E::QuadOut},
             {7, 0, 1.1, 0.84, 0, 40, E::QuadOut},
             {8, -rise * 0.25, 0.92, 1.1, 0, 140, E::QuadOut},
             {10, -rise * 1.08, 0.96, 1.05, 0, 155, E::QuadOut},
             {12, -rise * 0.98, 1.06, 0.92, 0, 90, E::QuadIn},
             {14, -rise, 1, 1, 0, 30, E::QuadOut}},
            {{1, 7, Mouth::Smile, Eyes::Open}, {8, 14, Mouth::Grin, Eyes::Open}},
            {}};
}

}  // namespace

// Draws a fresh set of pictures on each call and wraps the one act asked for. `rise` affects the
// jump alone.
SymbolId monsterAct(MovieBuilder& mb, std::string_view shape, std::string_view colour,
                    std::string_view act, double rise)
{
    const Parts p =
        draw(mb, named(shapes, shape, "monster shape"), named(skins, colour, "monster colour"));
    if (act == "idle") return actClip(mb, p, idle());
    if (act == "cheer") return actClip(mb, p, cheer());
    if (act == "droop") return actClip(mb, p, droop());
    if (act == "eat") return actClip(mb, p, eat());
    if (act == "jump") return actClip(mb, p, jump(rise));
    throw std::invalid_argument(fmt::format("no monster act called \"{}\"", act));
}

const std::vector<std::string>& monsterShapes()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> v = namesOf(shapes);
    return v;
}

const std::vector<std::string>& monsterColours()
{
    static const std::vector<std::string> v = namesOf(skins);
    return v;
}

SymbolId monster(MovieBuilder& mb, std::string_view shape, std::string_view colour)
{
    const Parts p =
        draw(mb, named(shapes, shape, "monster shape"), named(skins, colour, "monster colour"));
    ClipBuilder m = mb.clip();
    // The parent stops on frame 1 while the idle clip inside keeps running, which is what makes
    // the monster breathe at rest.
    m.place(actClip(mb, p, idle()), {}, {}, 1, 1);
    m.label(1, "idle").stopAt(1);
    // The next free frame. Each act takes as many parent frames as its own clip has: cheer 2 to
    // 37, droop 38 to 73, eat 74 to 109.
    int at = 2;
    for (const Act& a : {cheer(), droop(), eat()}) {
        m.place(actClip(mb, p, a), {}, {}, at, at + a.frames - 1);
        // The stop falls on the act's last frame, where its own clip stops too; without it the
        // parent would run on into the next act.
        m.label(at, a.label).stopAt(at + a.frames - 1);
        at += a.frames;
    }
    return m;
}

}  // namespace rz::kit
