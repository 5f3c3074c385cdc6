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
    const Color stone = pal::rgb(0xD9B46A), dark = pal::rgb(0xB38D48), roof = pal::rgb(0x4A5C7A);
    std::string t = rect({-11, -66, 22, 66}, 1, fill(stone));
    for (double x = -7; x <= 7; x += 7) t += rect({x - 1.2, -60, 2.4, 56}, 1, fill(dark));
    t += rect({-13, -80, 26, 16}, 1, fill(stone)) +
         circle({0, -72}, 8, fill(pal::paper), " stroke=\"#b38d48\" stroke-width=\"1.5\"");
    t += line({0, -72}, {0, -78}, pal::ink, 1.4) + line({0, -72}, {4, -72}, pal::ink, 1.6);
    t += rect({-12, -86, 24, 6}, 1, fill(dark)) + path("M-12 -86L0 -100L12 -86Z", fill(roof)) +
         line({0, -100}, {0, -104}, roof, 1.5);
    return ground(30) + t;
}

std::string liberty()
{
    const Color copper = pal::rgb(0x6CC2A4), dark = pal::rgb(0x4E9C82), stone = pal::rgb(0xC9B99A);
    std::string s = path("M-14 0L-11 -26H11L14 0Z", fill(stone)) +
                    rect({-12, -30, 24, 5}, 1, fill(pal::rgb(0xB3A382)));
    s += path("M-8 -30C-9 -46 -7 -58 -5 -66H6C8 -58 9 -46 8 -30Z", fill(copper));
    s += path("M-2 -60L-6 -40M2 -58L4 -38", stroke(dark, 1.2));
    s += path("M4 -64L8 -86", stroke(copper, 4.5)) +
         path("M5 -88H11L9 -84H7Z", fill(pal::rgb(0xD9B46A))) +
         path("M8 -88C4 -92 7 -96 8 -100C10 -96 13 -92 8 -88Z", fill(pal::orange));
    s += path("M-6 -56L-10 -50L-4 -46Z", fill(dark));
    s += circle({0, -70}, 4.5, fill(copper));
    for (Point p : regular(5, {0, -72}, 8, -60)) s += line({0, -72}, p, copper, 1.6);
    return ground(34) + s;
}

std::string opera()
{
    // White sails on a white card need a firm outline and shaded ribs to read at a glance.
    const Color shell = pal::rgb(0xF4F6FA), rib = pal::rgb(0x9AA6BA), base = pal::rgb(0xD9A46C);
    auto sail = [&](double x, double w, double h, double lean) {
        std::string d = fmt::format("M{} -26Q{} {} {} {}Q{} {} {} -26Z", num(x),
                                    num(x + lean * 0.3), num(-26 - h * 0.8), num(x + lean),
                                    num(-26 - h), num(x + w * 0.9), num(-26 - h * 0.5), num(x + w));
        return path(d, fill(shell), " stroke=\"#6f7d96\" stroke-width=\"1.8\"") +
               path(fmt::format("M{} -26Q{} {} {} {}", num(x + w * 0.4), num(x + w * 0.45),
                                num(-26 - h * 0.4), num(x + lean * 0.8), num(-26 - h * 0.92)),
                    stroke(rib, 1.4));
    };
    return rect({-100, -8, 200, 8}, 0, fill(pal::sea)) + rect({-80, -26, 150, 18}, 2, fill(base)) +
           sail(-70, 34, 40, 6) + sail(-46, 38, 56, 8) + sail(-14, 34, 46, 6) +
           sail(14, 30, 34, 5) + sail(36, 26, 26, 4) +
           rect({-82, -27, 154, 3}, 1, fill(pal::rgb(0xB8864F)));
}

std::string tajMahal()
{
    const Color marble = pal::rgb(0xF6F3EE), shade = pal::rgb(0xDAD6E3), arch = pal::rgb(0xBFC6D9);
    auto minaret = [&](double x) {
        return rect({x - 3, -66, 6, 64}, 1, fill(marble),
                    " stroke=\"#dad6e3\" stroke-width=\"0.8\"") +
               rect({x - 4, -48, 8, 2}, 1, fill(shade)) + rect({x - 4, -30, 8, 2}, 1, fill(shade)) +
               path(fmt::format("M{} -66A4 4 0 0 1 {} -66Z", num(x - 4), num(x + 4)),
                    fill(marble)) +
               line({x, -70}, {x, -74}, pal::rgb(0xD9B46A), 1);
    };
    std::string dome = "M-16 -52C-22 -62 -14 -78 0 -84C14 -78 22 -62 16 -52Z";
    std::string t = rect({-80, -2, 160, 3}, 1, fill(shade)) + minaret(-70) + minaret(70);
    t += rect({-42, -40, 84, 38}, 1, fill(marble)) +
         path(dome, fill(marble), " stroke=\"#dad6e3\" stroke-width=\"1\"");
    t += rect({-17, -54, 34, 14}, 1, fill(marble)) +
         line({0, -84}, {0, -92}, pal::rgb(0xD9B46A), 1.5);
    for (double x : {-30.0, 30.0})
        t += path(fmt::format("M{} -40C{} -46 {} -52 {} -54C{} -52 {} -46 {} -40Z", num(x - 7),
                              num(x - 8), num(x - 3), num(x), num(x + 3), num(x + 8), num(x + 7)),
                  fill(marble), " stroke=\"#dad6e3\" stroke-width=\"0.8\"");
    t += path("M-9 -2V-24Q0 -36 9 -24V-2Z", fill(arch));
    for (double x : {-32.0, -22.0, 22.0, 32.0})
        t += path(fmt::format("M{} -4V-14Q{} -19 {} -14V-4Z", num(x - 3), num(x), num(x + 3)),
                  fill(arch));
    t += rect({-80, 0, 160, 0.5}, 0, fill(shade));
    return ground(150) + t;
}

constexpr Monument monuments[] = {
    {"eiffel tower", 66, eiffel},
    {"leaning tower of pisa", 48, pisa},
    {"pyramids of giza", 200, giza},
    {"great wall of china", 224, greatWall},
    {"big ben", 34, bigBen},
    {"statue of liberty", 38, liberty},
    {"sydney opera house", 204, opera},
    {"taj mahal", 166, tajMahal},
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
