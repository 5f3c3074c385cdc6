#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/kit.h"
#include "kit/svg.h"
#include "kit/table.h"

namespace rz::kit {

namespace {

using namespace svg;
namespace pal = palette;

// Each monument is drawn 100 high standing on (0, 0), `width` wide.
struct Monument
{
    std::string_view name;
    double width;
    std::string (*draw)();
};

std::string ground(double w)
{
    return ellipse({0, 0}, w * 0.55, 3.5, fill(pal::shadow));
}

std::string eiffel()
{
    const Color iron = pal::rgb(0x8A6650), light = pal::rgb(0xB88D6E);
    std::string legs =
        "M-30 0C-22 -22 -12 -40 -6 -62L-3 -92L0 -100L3 -92L6 -62C12 -40 22 -22 30 0H19C14 -10 8 "
        "-16 0 -17C-8 -16 -14 -10 -19 0Z";
    std::string lattice;
    for (double y = -4; y > -92; y -= 7)
        lattice +=
            fmt::format("M-30 {}L30 {}M-30 {}L30 {}", num(y), num(y - 9), num(y - 9), num(y));
    return ground(62) + "<clipPath id=\"legs\"><path d=\"" + legs + "\"/></clipPath>" +
           path(legs, fill(iron)) + "<g clip-path=\"url(#legs)\">" +
           path(lattice, stroke(light, 1.2)) + "</g>" + rect({-20, -34, 40, 5}, 1.5, fill(iron)) +
           rect({-11, -62, 22, 4}, 1.5, fill(iron)) + rect({-5, -88, 10, 3}, 1, fill(iron));
}

std::string pisa()
{
    const Color marble = pal::rgb(0xF3ECDD), arch = pal::rgb(0xD6C7A8), edge = pal::rgb(0xBFAE8C);
    std::string t = rect({-15, -86, 30, 86}, 2, fill(marble),
                         " stroke=\"" + hex(edge) + "\" stroke-width=\"1\"");
    for (int floor = 0; floor < 7; ++floor) {
        double y = -floor * 12.0;
        t += rect({-16, y - 2, 32, 2}, 0, fill(edge));
        for (double x = -12; x < 12; x += 6)
            t += path(fmt::format("M{} {}V{}A2 2 0 0 1 {} {}V{}Z", num(x + 0.6), num(y - 2.5),
                                  num(y - 8), num(x + 4.6), num(y - 8), num(y - 2.5)),
                      fill(arch));
    }
    t += rect({-10, -96, 20, 10}, 2, fill(marble),
              " stroke=\"" + hex(edge) + "\" stroke-width=\"1\"") +
         rect({-11, -97, 22, 2}, 1, fill(edge));
    return ground(40) + group(t, "rotate(5.5)");
}

std::string giza()
{
    auto pyramid = [](double x, double base, double h) {
        return path(polygon({{x - base / 2, 0}, {x, -h}, {x + base * 0.08, 0}}),
                    fill(pal::rgb(0xF2CC86))) +
               path(polygon({{x + base * 0.08, 0}, {x, -h}, {x + base / 2, 0}}),
                    fill(pal::rgb(0xD6A45E))) +
               path(fmt::format("M{} {}L{} {}", num(x - base * 0.1), num(-h * 0.8),
                                num(x + base * 0.1), num(-h * 0.8)),
                    stroke(pal::rgb(0xFFE2A8), 1));
    };
    return ground(180) + pyramid(60, 90, 56) + pyramid(-55, 110, 70) + pyramid(12, 150, 100) +
           rect({-95, -1.5, 190, 3}, 1.5, fill(pal::rgb(0xE8C88E)));
}

std::string greatWall()
{
    const Color stone = pal::rgb(0xC9B38A), dark = pal::rgb(0xA68F66);
    std::string hill =
        path("M-112 0C-80 -40 -40 -60 0 -52C40 -44 70 -70 100 -80C112 -70 112 -20 112 0Z",
             fill(pal::rgb(0x8FCB6B)));
    std::string top = "M-110 -22C-80 -50 -40 -66 0 -58C40 -50 70 -76 110 -86";
    std::string wall = path(top, stroke(dark, 14)) + path(top, stroke(stone, 10));
    // Battlements follow the wall's two curves: y(t) of each cubic, x running evenly.
    auto cubic = [](double u, double a, double b, double c, double d) {
        return (1 - u) * (1 - u) * (1 - u) * a + 3 * (1 - u) * (1 - u) * u * b +
               3 * (1 - u) * u * u * c + u * u * u * d;
    };
    std::string merlons;
    for (int i = 0; i <= 22; ++i) {
        double t = i / 22.0, x = -110 + 220 * t;
        double y =
            t <= 0.5 ? cubic(t * 2, -22, -50, -66, -58) : cubic(t * 2 - 1, -58, -50, -76, -86);
        merlons += rect({x - 2.5, y - 10, 5, 5}, 1, fill(stone));
    }
    std::string tower =
        rect({-14, -84, 28, 30}, 2, fill(stone)) + rect({-16, -88, 32, 6}, 1.5, fill(dark)) +
        path("M-5 -54V-66A5 5 0 0 1 5 -66V-54Z", fill(pal::rgb(0x6E5A3E))) +
        rect({-12, -96, 6, 8}, 1, fill(stone)) + rect({-3, -96, 6, 8}, 1, fill(stone)) +
        rect({6, -96, 6, 8}, 1, fill(stone));
    return hill + wall + merlons + group(tower, "translate(0 4)");
}

std::string bigBen()
{
    // The tall stone tower with its gothic panels, the great clock in its gilded frame, the
    // belfry's arches, and the slate spire between its pinnacles.
    const Color stone = pal::rgb(0xDDB66C), dark = pal::rgb(0xA88443), gilt = pal::rgb(0xF0C75A),
                slate = pal::rgb(0x55637A), arch = pal::rgb(0x5C4A2E);
    std::string t =
        rect({-13, -6, 26, 6}, 1, fill(dark)) + rect({-10, -64, 20, 58}, 1, fill(stone));
    for (double x : {-5.0, 0.0, 5.0}) t += rect({x - 1, -60, 2, 52}, 0.8, fill(dark));
    for (double y : {-48.0, -34.0, -20.0}) t += rect({-10, y, 20, 1.4}, 0, fill(dark));
    t += rect({-13, -82, 26, 19}, 1, fill(stone)) + rect({-11.5, -80.5, 23, 16}, 1.5, fill(gilt));
    t += circle({0, -72.5}, 7.2, fill(pal::paper), " stroke=\"#5c4a2e\" stroke-width=\"1.2\"");
    for (int h = 0; h < 12; h += 3) {
        double a = h * M_PI / 6;
        t += line({5.4 * std::sin(a), -72.5 - 5.4 * std::cos(a)},
                  {6.6 * std::sin(a), -72.5 - 6.6 * std::cos(a)}, pal::ink, 1);
    }
    t +=
        line({0, -72.5}, {0, -77.5}, pal::ink, 1.2) + line({0, -72.5}, {3.6, -72.5}, pal::ink, 1.4);
    t += rect({-12, -91, 24, 9}, 1, fill(stone));
    for (double x : {-7.0, 0.0, 7.0})
        t += path(fmt::format("M{} -83V-87.5Q{} -90 {} -87.5V-83Z", num(x - 2), num(x), num(x + 2)),
                  fill(arch));
    t += path("M-12 -91L0 -104L12 -91Z", fill(slate)) + line({0, -104}, {0, -106}, gilt, 1.2);
    for (double x : {-12.0, 12.0})
        t += path(fmt::format("M{} -91L{} -97L{} -91Z", num(x - 1.6), num(x), num(x + 1.6)),
                  fill(slate));
    return ground(30) + t;
}

std::string opera()
{
    // Two clusters of white shells, each opening towards the harbour, on a sandstone podium above
    // the water: the shells carry firm outlines, a shaded mouth and ribs, to read on a white card.
    const Color shell = pal::rgb(0xFBFCFE), mouth = pal::rgb(0xD5DCE8), rib = pal::rgb(0xA3AEC2);
    const Color stone = pal::rgb(0xE2BE8A), stoneDark = pal::rgb(0xB98F5A);
    const Color water = pal::rgb(0x3D8FD6), wave = pal::rgb(0x9CCDF2);
    const double base = -30;
    // A shell leaning left, its open mouth at the left, its curved back at the right.
    auto sail = [&](double x, double w, double h) {
        Point apex{x + w * 0.12, base - h}, foot{x, base}, back{x + w, base};
        std::string outline =
            fmt::format("M{} {}Q{} {} {} {}Q{} {} {} {}Z", num(foot.x), num(foot.y),
                        num(x + w * 0.02), num(base - h * 0.5), num(apex.x), num(apex.y),
                        num(x + w * 0.98), num(base - h * 0.82), num(back.x), num(back.y));
        std::string open = fmt::format("M{} {}Q{} {} {} {}L{} {}Z", num(foot.x), num(foot.y),
                                       num(x + w * 0.02), num(base - h * 0.5), num(apex.x),
                                       num(apex.y), num(x + w * 0.34), num(base));
        std::string ribs;
        for (double u : {0.55, 0.78})
            ribs +=
                fmt::format("M{} {}Q{} {} {} {}", num(apex.x), num(apex.y), num(x + w * (u + 0.12)),
                            num(base - h * 0.55), num(x + w * u), num(base));
        return path(outline, fill(shell), " stroke=\"#55627a\" stroke-width=\"1.6\"") +
               path(open, fill(mouth)) + path(ribs, stroke(rib, 1)) +
               path(outline, " fill=\"none\"", " stroke=\"#55627a\" stroke-width=\"1.6\"");
    };
    std::string water1 = rect({-102, -10, 204, 10}, 0, fill(water));
    for (double x = -96; x < 96; x += 16)
        water1 += path(fmt::format("M{} -5q4 -3 8 0", num(x)), stroke(wave, 1.2));
    std::string podium = path("M-92 -10L-84 -30H80L88 -10Z", fill(stone)) +
                         rect({-84, -31, 164, 3}, 1, fill(stoneDark));
    for (double y : {-24.0, -17.0})
        podium += line({-90 - (y + 10) * 0.4, y}, {86 + (y + 10) * 0.4, y}, stoneDark, 1);
    // The larger hall at the left, the smaller at the right, each drawn from the back.
    std::string shells = sail(-18, 30, 44) + sail(-38, 36, 60) + sail(-62, 38, 70) +
                         sail(-80, 30, 46) + sail(52, 24, 30) + sail(34, 28, 42) + sail(14, 30, 50);
    return water1 + podium + shells;
}

std::string tajMahal()
{
    // White marble with firm grey-blue lines, a great onion dome, the arched portal in shade, four
    // minarets, and the long pool with its dark cypresses in front.
    const Color marble = pal::rgb(0xFBFAF7), shade = pal::rgb(0xC9D0DE), arch = pal::rgb(0x7D8CAB);
    const Color gold = pal::rgb(0xD9A93A), cypress = pal::rgb(0x2F7D45);
    const std::string line1 = " stroke=\"#6f7d99\" stroke-width=\"1.2\"";
    auto minaret = [&](double x) {
        return rect({x - 3.5, -64, 7, 62}, 1, fill(marble), line1) +
               rect({x - 5, -46, 10, 2.5}, 1, fill(shade)) +
               rect({x - 5, -28, 10, 2.5}, 1, fill(shade)) +
               rect({x - 5, -64, 10, 2.5}, 1, fill(shade)) +
               path(fmt::format("M{} -66Q{} -74 {} -76Q{} -74 {} -66Z", num(x - 4.5), num(x - 4),
                                num(x), num(x + 4), num(x + 4.5)),
                    fill(marble), line1) +
               line({x, -76}, {x, -80}, gold, 1.2);
    };
    auto chhatri = [&](double x, double y, double r) {
        return rect({x - r, y, 2 * r, r * 0.9}, 0.5, fill(marble), line1) +
               path(fmt::format("M{} {}Q{} {} {} {}Q{} {} {} {}Z", num(x - r * 1.1), num(y),
                                num(x - r), num(y - r * 1.5), num(x), num(y - r * 1.7), num(x + r),
                                num(y - r * 1.5), num(x + r * 1.1), num(y)),
                    fill(marble), line1);
    };
    std::string t = rect({-82, -8, 164, 8}, 1, fill(pal::rgb(0xE6DCC8)), line1);
    t += minaret(-72) + minaret(72);
    t += rect({-44, -44, 88, 36}, 1, fill(marble), line1);
    // The great dome on its drum, with its finial.
    t += rect({-18, -56, 36, 12}, 1, fill(marble), line1);
    t += path("M-20 -56C-30 -66 -16 -84 0 -90C16 -84 30 -66 20 -56Z", fill(marble), line1);
    t += line({0, -90}, {0, -98}, gold, 1.6) + circle({0, -96}, 1.6, fill(gold));
    t += chhatri(-32, -52, 6) + chhatri(32, -52, 6);
    // The portal, and the smaller arches either side, in shade.
    t += path("M-11 -8V-30Q0 -42 11 -30V-8Z", fill(arch));
    t += rect({-15, -40, 30, 3}, 0.5, fill(shade));
    for (double x : {-32.0, -23.0, 23.0, 32.0}) {
        t += path(fmt::format("M{} -10V-18Q{} -23 {} -18V-10Z", num(x - 3), num(x), num(x + 3)),
                  fill(arch));
        t += path(fmt::format("M{} -24V-32Q{} -37 {} -32V-24Z", num(x - 3), num(x), num(x + 3)),
                  fill(arch));
    }
    // The pool runs towards us between the cypresses.
    std::string garden = path("M-14 0H14L26 6H-26Z", fill(pal::rgb(0x7CC3EC)));
    for (double x : {-70.0, -54.0, -38.0, 38.0, 54.0, 70.0})
        garden += ellipse({x, -4}, 3.5, 9, fill(cypress));
    return ground(150) + t + garden;
}

std::string liberty()
{
    // The copper-green figure on her stone pedestal: the torch held high with its golden flame,
    // the spiked crown, the robe's folds and the tablet in her arm.
    const Color copper = pal::rgb(0x5FB99A), dark = pal::rgb(0x3E8C72), stone = pal::rgb(0xCDBB98),
                stoneDark = pal::rgb(0xA8966F), gold = pal::rgb(0xF2B632);
    const std::string edge = " stroke=\"#2f6e58\" stroke-width=\"1\"";
    std::string s =
        path("M-17 0L-14 -14H14L17 0Z", fill(stone)) + rect({-12, -30, 24, 16}, 1, fill(stone)) +
        rect({-14, -32, 28, 3}, 1, fill(stoneDark)) + rect({-15, -15, 30, 2.5}, 1, fill(stoneDark));
    for (double x : {-7.0, 0.0, 7.0}) s += rect({x - 1.5, -27, 3, 9}, 0.5, fill(stoneDark));
    // The robe, widening to the feet, with its folds.
    s += path("M-9 -32C-10 -46 -8 -58 -5 -66H6C9 -58 10 -46 9 -32Z", fill(copper), edge);
    s += path("M-4 -62L-6 -36M1 -60L1 -34M5 -58L6 -36", stroke(dark, 1));
    // The raised right arm and the torch.
    s += path("M3 -64L8 -84", stroke(copper, 5)) + path("M4.5 -86H12L10.5 -82H6Z", fill(gold)) +
         path("M8 -86C3 -90 7 -95 8.5 -100C10.5 -95 14 -90 8 -86Z", fill(pal::orange)) +
         path("M8 -87C6.5 -89 8 -92 8.5 -94C9.5 -92 10.5 -89 8 -87Z", fill(gold));
    // The tablet held against her left side.
    s += path("M-8 -56L-13 -50L-8 -44L-4 -50Z", fill(dark), edge);
    // The head and the crown's seven spikes.
    s += circle({0, -70}, 4.6, fill(copper), edge);
    for (int i = 0; i < 7; ++i) {
        double a = (i - 3) * 24 * M_PI / 180;
        s += line({3.5 * std::sin(a), -72 - 3.5 * std::cos(a)},
                  {9.5 * std::sin(a), -72 - 9.5 * std::cos(a)}, copper, 1.8);
    }
    s += path("M-5 -72Q0 -76 5 -72", stroke(dark, 1.4));
    return ground(40) + s;
}

std::string colosseum()
{
    // The great oval of travertine seen from the side: three storeys of arches with columns
    // between them and the attic wall above with its small windows; the outer ring stands to its
    // full height on the left and has fallen on the right, where the inner wall shows.
    const Color stone = pal::rgb(0xE3C9A0), shade = pal::rgb(0xC9A877), arch = pal::rgb(0x8C6A45),
                inner = pal::rgb(0xD4B68A);
    const std::string edge = " stroke=\"#a88758\" stroke-width=\"0.8\"";
    std::string c = path("M-92 0V-40L78 -34V0Z", fill(inner), edge);
    // The outer ring, full height on the left, broken off in steps towards the right.
    c += path("M-98 0V-64L10 -64L18 -56L34 -50L48 -38L60 -30L70 -20V0Z", fill(stone), edge);
    for (int storey = 0; storey < 3; ++storey) {
        const double base = -2 - storey * 16.0;
        for (int i = 0; i < 12; ++i) {
            const double x = -92 + i * 13.5;
            // The ring stands lower to the right; an arch shows only where its wall is.
            const double top = x < 10 ? -64 : x < 34 ? -52 : x < 48 ? -42 : x < 60 ? -32 : -22;
            if (base - 13 < top) continue;
            c += path(
                fmt::format("M{} {}V{}Q{} {} {} {}V{}Z", num(x + 2), num(base), num(base - 8),
                            num(x + 5.5), num(base - 13), num(x + 9), num(base - 8), num(base)),
                fill(arch));
            c += rect({x - 0.6, base - 14, 1.6, 14}, 0.3, fill(shade));
        }
        c += rect({-98, base - 16,
                   storey == 0   ? 168.0
                   : storey == 1 ? 146.0
                                 : 132.0,
                   1.6},
                  0.3, fill(shade));
    }
    // The attic storey, with its small square windows, over the standing part.
    c += rect({-98, -64, 108, 2}, 0.5, fill(shade));
    for (double x = -92; x < 4; x += 13.5) c += rect({x + 4, -60, 3, 4}, 0.4, fill(arch));
    return ground(190) + c;
}

std::string redeemer()
{
    // The statue in pale soapstone with its arms held wide, on its pedestal on the green peak
    // of the mountain over the city.
    const Color rock = pal::rgb(0x5E8F4E), rockDark = pal::rgb(0x44733A),
                statue = pal::rgb(0xF1EEE6), fold = pal::rgb(0xC9C4B6);
    const std::string edge = " stroke=\"#a9a395\" stroke-width=\"0.8\"";
    std::string r = path("M-70 0C-52 -14 -34 -30 -14 -40H14C34 -30 52 -14 70 0Z", fill(rock)) +
                    path("M-14 -40H14C22 -32 30 -22 40 -10L6 -26Z", fill(rockDark));
    r += rect({-6, -50, 12, 10}, 1, fill(fold), edge);
    // The robe, narrow at the feet, and the arms straight out from the shoulders.
    r += path("M-6 -50L-8 -80H8L6 -50Z", fill(statue), edge);
    r += path("M-42 -84H42L41 -79H-41Z", fill(statue), edge);
    r += path("M-10 -84H10L8 -78H-8Z", fill(statue), edge);
    r += path("M-2 -78L-3 -52M3 -76L3 -52", stroke(fold, 0.9));
    r += circle({0, -90}, 5, fill(statue), edge);
    return ground(130) + r;
}

constexpr Monument monuments[] = {
    {"eiffel tower", 66, eiffel},
    {"leaning tower of pisa", 48, pisa},
    {"pyramids of giza", 200, giza},
    {"great wall of china", 224, greatWall},
    {"big ben", 34, bigBen},
    {"statue of liberty", 44, liberty},
    {"sydney opera house", 204, opera},
    {"taj mahal", 166, tajMahal},
    {"colosseum", 200, colosseum},
    {"christ the redeemer", 140, redeemer},
};

}  // namespace

const std::vector<std::string>& monumentNames()
{
    static const std::vector<std::string> v = namesOf(monuments);
    return v;
}

SymbolId monument(MovieBuilder& mb, std::string_view name, double height)
{
    const Monument& m = named(monuments, name, "monument");
    double k = height / 100;
    // A little headroom above 100 for spires and flames.
    Rect r{-m.width / 2 * k, -106 * k, m.width * k, 112 * k};
    return mb.svg(fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"{} -106 {} "
                              "112\" width=\"{}\" height=\"{}\">{}</svg>",
                              num(-m.width / 2), num(m.width), num(r.w), num(r.h), m.draw()),
                  r);
}

}  // namespace rz::kit
