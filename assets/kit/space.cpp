/*
 * Draws the sun, the moon and the planets as SVG pictures from one table. Each row holds a disc
 * size, a base colour and a function that returns surface markup for a given radius; planet()
 * finds the row, layers base, surface and shade inside a circular clip, and adds rings to two of
 * them. The origin is the body's centre with y pointing down, so surface functions need only the
 * radius and, except for the sun's, may draw past the rim.
 */
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/kit.h"
#include "kit/pictures.h"
#include "kit/svg.h"
#include "kit/table.h"

namespace rz::kit {

namespace {

using namespace svg;
namespace pal = palette;

// Continents seen from above Africa, Europe and the Atlantic, in orthographic projection. Land
// beyond the edge is pressed onto the rim and cut away by the disc.
std::string continents(double r)
{
    const double lon0 = 5 * M_PI / 180, lat0 = 20 * M_PI / 180;
    std::string d;
    for (const Ring& ring : countryOutlines("land-110m.json")) {
        std::vector<Point> pts;
        bool seen = false;
        for (Point ll : ring.points) {
            double lon = ll.x * M_PI / 180, lat = ll.y * M_PI / 180;
            double x = std::cos(lat) * std::sin(lon - lon0);
            double y = std::cos(lat0) * std::sin(lat) -
                       std::sin(lat0) * std::cos(lat) * std::cos(lon - lon0);
            // The cosine of the angle between the point and the view's centre, 20 degrees north
            // and 5 east: 1 at the centre, 0 on the rim, negative on the far side.
            double front = std::sin(lat0) * std::sin(lat) +
                           std::cos(lat0) * std::cos(lat) * std::cos(lon - lon0);
            if (front < 0) {
                double n = std::hypot(x, y);
                // The point exactly opposite the centre projects to 0, 0 and has no direction to
                // the rim, hence the guard against dividing by zero.
                if (n > 0) x /= n, y /= n;
            } else {
                seen = true;
            }
            pts.push_back({x * r, -y * r});
        }
        // A ring wholly on the far side would lie along the rim and could fill the disc with land,
        // so it is dropped.
        if (seen && pts.size() > 2) d += polygon(pts);
    }
    return d;
}

// A row's number is the band's top edge in radii, not its middle: at r = 46, -0.35 gives a band
// from -16.1 to -8.74. The square ends overhang the disc and rely on the clip in planet().
std::string bands(double r, std::initializer_list<std::pair<double, Color>> rows)
{
    std::string s;
    for (auto& [y, c] : rows) s += rect({-r, y * r, 2 * r, r * 0.16}, 0, fill(c));
    return s;
}

// A fixed seed repeats the same craters, so changing the order or number of draws moves them.
// Centres stay within 0.7 r and crater radii below 0.16 r, so craters end within 0.86 r.
std::string craters(double r, Color c, uint32_t seed)
{
    Scatter s(seed);
    std::string out;
    for (int i = 0; i < 7; ++i) {
        double a = s(0, 2 * M_PI), d = s(0, 0.7) * r, cr = s(0.06, 0.16) * r;
        out += circle({std::cos(a) * d, std::sin(a) * d}, cr, fill(c));
    }
    return out;
}

struct Planet
{
    std::string_view name;
    double radius;  // of the disc in a box 1 across
    Color base;
    std::string (*surface)(double r);
};

constexpr Planet planets[] = {
    {"sun", 0.36, pal::sun,
     [](double r) {
         std::string rays;
         // Centred at 1.14 r with radius 0.1 r, the rays reach 1.24 r, which is 0.446 of the box
         // and so inside its half.
         for (Point p : regular(12, {0, 0}, r * 1.14))
             rays += circle(p, r * 0.1, fill(pal::rgb(0xFFB52E)));
         return rays + circle({0, 0}, r, fill(pal::sun)) +
                circle({0, 0}, r * 0.8, fill(pal::rgb(0xFFE36E)));
     }},
    {"mercury", 0.36, pal::rgb(0xA9A4A0),
     [](double r) { return craters(r, pal::rgb(0x8E8985), 3); }},
    {"venus", 0.42, pal::rgb(0xF1C27D),
     [](double r) {
         return path(fmt::format("M{0} {1}Q0 {2} {3} {1}M{0} {4}Q0 {5} {3} {4}", num(-r),
                                 num(-r * 0.2), num(-r * 0.5), num(r), num(r * 0.3), num(0)),
                     stroke(pal::rgb(0xE0A85C), r * 0.14));
     }},
    {"earth", 0.44, pal::rgb(0x3D8EE0),
     [](double r) {
         return path(continents(r), fill(pal::rgb(0x5CBF5A))) +
                path(fmt::format("M{} {}q{} {} {} 0", num(-r * 0.6), num(-r * 0.55), num(r * 0.3),
                                 num(-r * 0.12), num(r * 0.6)),
                     stroke(pal::rgb(0xFFFFFF, 200), r * 0.07));
     }},
    {"moon", 0.36, pal::rgb(0xD8D6DE), [](double r) { return craters(r, pal::rgb(0xB9B6C4), 8); }},
    {"mars", 0.38, pal::rgb(0xE2683C),
     [](double r) {
         return craters(r * 0.9, pal::rgb(0xB9512E), 5) +
                ellipse({0, -r * 0.9}, r * 0.35, r * 0.14, fill(pal::white));
     }},
    {"jupiter", 0.46, pal::rgb(0xE8C49A),
     [](double r) {
         return bands(r, {{-0.7, pal::rgb(0xC98E62)},
                          {-0.35, pal::rgb(0xF5E2C8)},
                          {-0.1, pal::rgb(0xB97A4E)},
                          {0.25, pal::rgb(0xD9A27A)},
                          {0.55, pal::rgb(0xF5E2C8)}}) +
                ellipse({r * 0.35, r * 0.35}, r * 0.2, r * 0.11, fill(pal::rgb(0xC9503A)));
     }},
    // The ringed planets' discs are smaller, so that their rings stay inside the box too.
    {"saturn", 0.225, pal::rgb(0xEAD28F),
     [](double r) {
         return bands(
             r,
             {{-0.6, pal::rgb(0xD9B56A)}, {-0.1, pal::rgb(0xF5E6B8)}, {0.35, pal::rgb(0xD9B56A)}});
     }},
    {"uranus", 0.31, pal::rgb(0x8EE0E6),
     [](double r) {
         return bands(r, {{-0.1, pal::rgb(0xA6EAEE)}});
     }},
    {"neptune", 0.38, pal::rgb(0x3E6FE0),
     [](double r) {
         return bands(r, {{-0.5, pal::rgb(0x3460C8)}, {0.3, pal::rgb(0x5A86EC)}}) +
                ellipse({-r * 0.3, -r * 0.1}, r * 0.16, r * 0.09, fill(pal::rgb(0x23408F)));
     }},
};

}  // namespace

const std::vector<std::string>& planetNames()
{
    static const std::vector<std::string> v = namesOf(planets);
    return v;
}

// A fraction of the box, leaving out rings and the sun's rays; an unknown name throws
// std::invalid_argument.
double planetRadius(std::string_view name)
{
    return named(planets, name, "planet").radius;
}

SymbolId planet(MovieBuilder& mb, std::string_view name, double size)
{
    const Planet& p = named(planets, name, "planet");
    double r = p.radius * size;
    // The shade goes on last so that it tints the surface marks as well as the base.
    std::string disc = "<g clip-path=\"url(#disc)\">" + circle({0, 0}, r, fill(p.base)) +
                       p.surface(r) + circle({0, 0}, r, fill("shade")) + "</g>";
    std::string defs = "<clipPath id=\"disc\"><circle r=\"" + num(r) + "\"/></clipPath>" +
                       radial("shade",
                              {{0, pal::rgb(0xFFFFFF, 50)},
                               {0.55, pal::rgb(0xFFFFFF, 0)},
                               {1, pal::rgb(0x1C1B3F, 90)}},
                              0.3, 0.3);
    std::string art = disc;
    // The sun's surface brings its own disc; the clip would cut off its rays and the shade would
    // darken its rim.
    if (name == "sun") art = p.surface(r);
    if (name == "saturn" || name == "uranus") {
        // The ring passes behind the planet and then in front of it.
        double tilt = name == "saturn" ? -14 : -80, rx = name == "saturn" ? r * 2.1 : r * 1.5,
               ry = rx * 0.26;
        Color ring = name == "saturn" ? pal::rgb(0xCFAE6A) : pal::rgb(0xC6F1F4);
        std::string t = fmt::format(" transform=\"rotate({})\"", num(tilt));
        // With sweep flag 0, right to left runs over the top, and the front half's left to right
        // runs along the bottom. Saturn's ring with half its stroke reaches 2.2 r, or 0.495 of the
        // box.
        std::string back = fmt::format("<path d=\"M{0} 0A{0} {1} 0 0 0 -{0} 0\"{2}{3}/>", num(rx),
                                       num(ry), stroke(ring, r * 0.2), t);
        std::string front = fmt::format("<path d=\"M-{0} 0A{0} {1} 0 0 0 {0} 0\"{2}{3}/>", num(rx),
                                        num(ry), stroke(ring, r * 0.2), t);
        art = back + disc + front;
    }
    double half = size / 2;
    return picture(mb, {-half, -half, size, size}, art, defs);
}

}  // namespace rz::kit
