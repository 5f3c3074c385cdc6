/*
 * Draws round icon buttons, and a pointing hand that taps at its own origin. A table pairs each
 * button name with two colours and a function returning the icon as SVG text. The button builder
 * looks the name up, stacks shadow, lip, face, rim and icon into one string, and makes a single
 * picture of it. The icons share one coordinate box, so one scale factor fits them to the
 * diameter. The hand does not use the table: it is two pictures animated together in a 36-frame
 * clip.
 */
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

const Color white = pal::white;
constexpr double w = 9;  // icon stroke, in the 100-unit icon box

// The head is centred 8 left of x with a half-width of 11, so before its tilt it reaches x + 3,
// where musicOn draws the stem: note(-8, 18) meets the stem at x = -5.
std::string note(double x, double y)
{
    return ellipse({x - 8, y}, 11, 8, fill(white),
                   " transform=\"rotate(-20 " + num(x - 8) + " " + num(y) + ")\"");
}

// Icons drawn in white about the origin in a box about 60 across.
struct Icon
{
    std::string_view name;
    Color face, lip;
    std::string (*draw)();
};

std::string home()
{
    return path("M0 -27L-29 -1H-20V25H-6V9H6V25H20V-1H29Z", fill(white),
                " stroke=\"#ffffff\" stroke-width=\"5\" stroke-linejoin=\"round\"");
}
std::string back()
{
    return path("M-20 0H22M-4 -18L-22 0L-4 18", stroke(white, w + 2));
}
std::string next()
{
    return path("M-22 0H20M4 -18L22 0L4 18", stroke(white, w + 2));
}
std::string pause()
{
    return rect({-17, -22, 12, 44}, 5, fill(white)) + rect({5, -22, 12, 44}, 5, fill(white));
}
std::string resume()
{
    return path("M-12 -22L20 0L-12 22Z", fill(white),
                " stroke=\"#ffffff\" stroke-width=\"8\" stroke-linejoin=\"round\"");
}
std::string musicOn()
{
    return path("M-5 16V-20L21 -26V10", stroke(white, 7)) + note(-8, 18) + note(18, 12);
}
std::string musicOff()
{
    // The wide stroke has the button's face colour, so it cuts a gap of about 4.5 units on both
    // sides of the white slash. Change it together with the face in the table.
    return musicOn() + path("M-26 -26L26 26", stroke(pal::purple, 16)) +
           path("M-24 -24L24 24", stroke(white, 7));
}
std::string settings()
{
    std::string teeth;
    for (int i = 0; i < 8; ++i)
        teeth += group(rect({-7, -30, 14, 16}, 3, fill(white)), "rotate(" + num(i * 45) + ")");
    // The hub hole is painted, not cut out, so its blue has to match the face of the "settings"
    // entry.
    return teeth + circle({0, 0}, 21, fill(white)) + circle({0, 0}, 9, fill(pal::blue));
}
std::string closeIcon()
{
    return path("M-16 -16L16 16M16 -16L-16 16", stroke(white, w + 3));
}
std::string retry()
{
    return path("M19 -10A22 22 0 1 0 21 8", stroke(white, w + 1)) +
           path("M9 -15L23 -14L22 -28Z", fill(white),
                " stroke=\"#ffffff\" stroke-width=\"5\" stroke-linejoin=\"round\"");
}
std::string download()
{
    return path("M0 -22V10M-13 -3L0 10L13 -3M-18 20H18", stroke(white, w + 1));
}

constexpr Icon icons[] = {
    {"home", pal::orange, pal::orangeLip, home},
    {"back", pal::orange, pal::orangeLip, back},
    {"pause", pal::orange, pal::orangeLip, pause},
    {"resume", pal::right, pal::rgb(0x36913A), resume},
    {"music on", pal::purple, pal::rgb(0x6A4CC9), musicOn},
    {"music off", pal::purple, pal::rgb(0x6A4CC9), musicOff},
    {"settings", pal::blue, pal::blueLip, settings},
    {"close", pal::coral, pal::rgb(0xD24B3C), closeIcon},
    {"next", pal::right, pal::rgb(0x36913A), next},
    {"retry", pal::orange, pal::orangeLip, retry},
    {"download", pal::blue, pal::blueLip, download},
};

}  // namespace

const std::vector<std::string>& buttonNames()
{
    static const std::vector<std::string> v = namesOf(icons);
    return v;
}

SymbolId button(MovieBuilder& mb, std::string_view name, double diameter)
{
    const Icon& i = named(icons, name, "button");
    // The lip is 6% of the diameter but at least 4: 100 gives 6, while 50 would give 3 and is
    // raised to 4. The scale s is 1 at diameter 100, the size the icons are drawn for.
    double r = diameter / 2, lip = std::max(4.0, diameter * 0.06), s = diameter / 100;
    std::string body = softShadow({-r, lip + 3 - r, diameter, diameter}, r) +
                       circle({0, lip}, r, fill(i.lip)) + circle({0, 0}, r, fill(i.face)) +
                       circle({0, 0}, r - 3, fill(pal::rgb(0xFFFFFF, 0)),
                              " stroke=\"#ffffff\" stroke-opacity=\"0.35\" stroke-width=\"3\"") +
                       group(i.draw(), fmt::format("scale({})", num(s)));
    // The room is larger than the face so that the lip and the soft shadow fit; at diameter 100 it
    // runs from -64 to 74 vertically.
    Rect room{-r - 14, -r - 14, diameter + 28, diameter + lip + 32};
    return picture(mb, room, body);
}

SymbolId hintHand(MovieBuilder& mb)
{
    // A hand pointing up and left; the fingertip is the origin, so code moves the hand to a target.
    const Color skin = pal::rgb(0xFFD6B0), edge = pal::rgb(0xD9956A);
    std::string hand = path(
        "M4 2C14 -6 26 2 24 16L24 62C30 54 44 56 46 66C52 60 64 62 66 72C72 68 84 72 84 84"
        "L84 118C84 146 66 166 40 166L30 166C10 166 -4 154 -12 138L-38 86C-44 74 -30 64 -20 72L-4 "
        "90L-4 18C-4 10 -2 6 4 2Z",
        fill(skin), " stroke=\"#d9956a\" stroke-width=\"6\" stroke-linejoin=\"round\"");
    hand += path("M24 62L24 86M46 66L46 88M66 72L66 90", stroke(edge, 5));
    hand += path("M2 10Q10 4 16 12", stroke(pal::rgb(0xFFFFFF, 160), 5));
    hand +=
        rect({4, 150, 70, 30}, 12, fill(pal::blue)) + rect({4, 150, 70, 10}, 5, fill(pal::blueLip));
    // The turn is about the origin, so the fingertip stays put. The bounds are those of the turned
    // hand: the sleeve corner (4, 180) lands near (59, 170). A new angle or outline needs new
    // bounds.
    SymbolId art = svg::picture(mb, {-24, -16, 172, 204}, group(hand, "rotate(-18)"));
    SymbolId ring = svg::picture(
        mb, {-40, -40, 80, 80},
        circle({0, 0}, 34, fill(pal::rgb(0xFFFFFF, 0)), " stroke=\"#ffffff\" stroke-width=\"7\""));
    build::ClipBuilder c = mb.clip({}, 36);
    // The ring repeats its first pose at frame 12, which keeps it unseen until the finger is down;
    // it then flares at 14 and spreads out to nothing by 26.
    c.place(ring, {}, At(0, 0).scale(0.2).fade(0))
        .key(12, At(0, 0).scale(0.2).fade(0))
        .key(14, At(0, 0).scale(0.4).fade(0.9))
        .key(26, At(0, 0).scale(1.2).fade(0), Ease::QuadOut)
        .key(36, At(0, 0).scale(1.2).fade(0))
        .refuseInput();
    // The hand arrives at frame 10, presses until 14 and is back by 26. Frame 36 repeats the
    // starting position, so a replay begins without a jump.
    c.place(art, {}, At(22, 30))
        .key(10, At(0, 0).scale(0.94), Ease::QuadInOut)
        .key(14, At(0, 0).scale(0.94))
        .key(26, At(22, 30), Ease::QuadInOut)
        .key(36, At(22, 30))
        .refuseInput();
    c.refuseInput();
    return c;
}

}  // namespace rz::kit
