/*
 * Turns icons, flags and country outlines read from the node_modules folder into SVG symbols for a
 * movie. Icons and atlases are JSON and go through loaded, which keeps them parsed for the whole
 * run, while a flag's file is read again on each call. For the maps, countryOutlines decodes an
 * atlas into rings of longitude and latitude, which worldMap and continentMap project, sort by
 * colour and join into a few large paths. The drawing functions end alike: fitted finds the
 * largest rectangle of the right shape in the caller's box, and the SVG is built to that size.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "kit/kit.h"
#include "kit/pictures.h"
#include "kit/svg.h"

namespace rz::kit {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are in the file, without line ending translation. A file
// that cannot be opened throws with its path.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", p.string()));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parsed once per build: the picture set is 3,000 icons in one file.
const json& loaded(const std::string& relative)
{
    static std::mutex lock;
    static std::map<std::string, json> cache;
    // The lock is held while the file is read and parsed, so two threads asking for the same file
    // parse it once and the second waits. The reference returned outlives the lock because a
    // std::map never moves its entries and nothing here erases them. If reading or parsing throws,
    // nothing is stored and the next call tries again.
    std::lock_guard<std::mutex> g(lock);
    auto it = cache.find(relative);
    if (it == cache.end())
        it = cache.emplace(relative, json::parse(readFile(fs::path(nodeModules()) / relative)))
                 .first;
    return it->second;
}

const json& iconSet()
{
    return loaded("@iconify-json/fluent-emoji-flat/icons.json");
}

// An icon's inner markup, without its svg element, and the box it is drawn in, which becomes the
// viewBox. The defaults are the 32 by 32 grid, so a picture of our own needs to give just its
// body.
struct Icon
{
    std::string body;
    double left = 0, top = 0, width = 32, height = 32;
};

// Pictures of our own, on the picture set's 32 by 32 grid, for words its icons do not show.
const std::map<std::string, std::string, std::less<>>& ownPictures()
{
    // The std::less<> comparator lets find take a string_view without building a string first.
    static const std::map<std::string, std::string, std::less<>> pictures = {
        // Steam puffing from a kettle's spout.
        {"kettle-with-steam",
         R"(<path d="M7 15Q12 8 17 15" fill="none" stroke="#2E6DA4" stroke-width="2" stroke-linecap="round"/><path d="M19 20L26.5 14.5L27.8 16L21.5 24Z" fill="#3C8DD0"/><path d="M4 29Q2 18 9 15H15Q22 18 20 29Z" fill="#4FA3E0"/><rect x="3" y="27.5" width="18" height="2.5" rx="1.2" fill="#2E6DA4"/><ellipse cx="12" cy="15" rx="5" ry="1.6" fill="#2E6DA4"/><circle cx="12" cy="12.8" r="1.4" fill="#2E6DA4"/><ellipse cx="8" cy="21" rx="1.6" ry="3" fill="#FFFFFF" fill-opacity="0.45"/><g fill="#FFFFFF" stroke="#AAB8C6" stroke-width="0.7"><circle cx="28.2" cy="11.6" r="2.2"/><circle cx="26" cy="8.4" r="2.6"/><circle cx="28.6" cy="5" r="2.3"/><circle cx="25.4" cy="2.8" r="1.7"/></g>)"},
        // A gas cylinder marked He with the balloons it filled.
        {"helium-cylinder",
         R"(<path d="M10 13Q13 17 19 11M10 13Q15 15 24 14" fill="none" stroke="#6B7A89" stroke-width="0.7"/><ellipse cx="19.5" cy="6" rx="4.2" ry="5" fill="#F4525A"/><path d="M19 10.8L18.2 12H20.6L19.8 10.8Z" fill="#C9353D"/><ellipse cx="26" cy="9" rx="3.8" ry="4.6" fill="#FFC83D"/><path d="M25.6 13.4L24.8 14.6H27L26.4 13.4Z" fill="#E0A21A"/><ellipse cx="18.2" cy="4.2" rx="1.1" ry="1.6" fill="#FFFFFF" fill-opacity="0.6"/><rect x="8.6" y="11" width="3" height="3" rx="0.6" fill="#6B7A89"/><path d="M5 31V18Q5 14 10 14Q15 14 15 18V31Z" fill="#8FA3B8"/><rect x="4.5" y="29.5" width="11" height="2" rx="0.8" fill="#5E7185"/><g fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-linecap="round"><path d="M7 20V26M10 20V26M7 23H10"/><path d="M11.6 24H14Q14 22.2 12.8 22.2Q11.6 22.2 11.6 24Q11.6 26 13.9 25.6"/></g>)"},
    };
    return pictures;
}

// Our own pictures come first and hide an icon of the same name, and finding one does not load the
// icon set. Otherwise the name is followed through the set's aliases to a real icon, gathering the
// flips and turns met on the way. An unknown name gives an empty result, not an exception.
std::optional<Icon> findIcon(std::string_view name)
{
    if (auto own = ownPictures().find(name); own != ownPictures().end()) return Icon{own->second};
    const json& set = iconSet();
    const json& icons = set["icons"];
    const json* aliases = set.contains("aliases") ? &set["aliases"] : nullptr;
    bool hFlip = false, vFlip = false;
    int turns = 0;
    std::string key(name);
    // The limit ends a chain of aliases that runs in a circle. It allows seven steps from alias to
    // parent, since the eighth round must already find the icon.
    for (int depth = 0; depth < 8; ++depth) {
        if (icons.contains(key)) {
            const json& i = icons[key];
            Icon icon;
            // A missing measure falls back to the set's own default, and then to 32 for the size
            // or 0 for the corner.
            icon.width = i.value("width", set.value("width", 32.0));
            icon.height = i.value("height", set.value("height", 32.0));
            icon.left = i.value("left", set.value("left", 0.0));
            icon.top = i.value("top", set.value("top", 0.0));
            icon.body = i["body"].get<std::string>();
            // Flips combine by exclusive or, so a flipped alias of a flipped icon comes out
            // unflipped. Turns are quarter turns and add up: 3 and 2 make 5, which is drawn as one
            // turn of 90 degrees.
            hFlip ^= i.value("hFlip", false);
            vFlip ^= i.value("vFlip", false);
            turns += i.value("rotate", 0);
            std::string t;
            // Flips and turns go about the middle of the box, so that a square icon still fills
            // the same box afterwards.
            double cx = icon.left + icon.width / 2, cy = icon.top + icon.height / 2;
            if (hFlip || vFlip)
                t += fmt::format("translate({} {}) scale({} {}) translate({} {}) ", cx, cy,
                                 hFlip ? -1 : 1, vFlip ? -1 : 1, -cx, -cy);
            if (turns % 4) t += fmt::format("rotate({} {} {})", 90 * (turns % 4), cx, cy);
            if (!t.empty()) icon.body = fmt::format("<g transform=\"{}\">{}</g>", t, icon.body);
            return icon;
        }
        if (!aliases || !aliases->contains(key)) return std::nullopt;
        const json& a = (*aliases)[key];
        hFlip ^= a.value("hFlip", false);
        vFlip ^= a.value("vFlip", false);
        turns += a.value("rotate", 0);
        key = a["parent"].get<std::string>();
    }
    return std::nullopt;
}

// The largest rectangle of shape w by h that fits in `box`, centred there. A 4 by 3 flag in a 100
// by 100 box is scaled by 25 and becomes 100 by 75, with 12.5 free above and below. Both w and h
// must be above zero, as they are divided by.
Rect fitted(double w, double h, Rect box)
{
    double s = std::min(box.w / w, box.h / h);
    return {box.x + (box.w - w * s) / 2, box.y + (box.h - h * s) / 2, w * s, h * s};
}

// The code becomes part of a file name, so it may hold only lower-case letters and hyphens, one to
// eight characters: "gb-eng" passes, while "GB" or anything with a dot or a slash does not. The
// cast is needed because islower is undefined for negative char values.
bool validCode(std::string_view code)
{
    if (code.empty() || code.size() > 8) return false;
    for (char c : code)
        if (!(std::islower(uint8_t(c)) || c == '-')) return false;
    return true;
}

// Expects a code that has passed validCode, as it goes into the path unchecked.
fs::path flagFile(std::string_view code)
{
    return fs::path(nodeModules()) / "flag-icons/flags/4x3" / (std::string(code) + ".svg");
}

}  // namespace

// An environment variable that is set and not empty wins over the folder in the source tree.
// Changing it later does not affect JSON files already loaded, because the cache knows them by
// their relative path alone.
std::string nodeModules()
{
    if (const char* env = std::getenv("ROZUV_NODE_MODULES"); env && *env) return env;
    return std::string(ROZUV_SOURCE_DIR) + "/node_modules";
}

// Uses the same lookup as picture, so a name accepted here is not rejected there as unknown.
bool hasPicture(std::string_view name)
{
    return findIcon(name).has_value();
}

SymbolId picture(MovieBuilder& mb, std::string_view name, Rect rect)
{
    std::optional<Icon> icon = findIcon(name);
    if (!icon) throw std::invalid_argument(fmt::format("no picture called \"{}\"", name));
    // The viewBox stays in the icon's own units while width and height carry the fitted size, so
    // the artwork scales evenly whatever the shape of `rect`.
    Rect r = fitted(icon->width, icon->height, rect);
    return mb.svg(fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"{} {} {} {}\" "
                              "width=\"{}\" height=\"{}\">{}</svg>",
                              icon->left, icon->top, icon->width, icon->height, svg::num(r.w),
                              svg::num(r.h), icon->body),
                  r);
}

bool hasFlag(std::string_view code)
{
    // The order matters: the path is built and looked up only once the code is known to be well
    // formed.
    return validCode(code) && fs::exists(flagFile(code));
}

SymbolId flag(MovieBuilder& mb, std::string_view code, Rect rect)
{
    if (!hasFlag(code)) throw std::invalid_argument(fmt::format("no flag for \"{}\"", code));
    std::string art = readFile(flagFile(code));
    // An XML declaration may stand only at the very start of a document, so it cannot go along
    // into the outer svg element.
    if (auto decl = art.find("<?xml"); decl != std::string::npos)
        art.erase(decl, art.find("?>", decl) + 2 - decl);
    // The text after the file's "<svg" is put behind a new "<svg" with a width and height of 640
    // by 480, so the file's remaining attributes and its closing tag are reused. The file's root
    // tag must not bring a width or height of its own, since XML forbids repeating an attribute.
    Rect r = fitted(4, 3, rect);
    // Rounded corners and a faint edge, so that white flags still show on paper.
    return mb.svg(
        fmt::format(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640 480\" width=\"{}\" "
            "height=\"{}\">"
            "<defs><clipPath id=\"kit-flag-corners\"><rect width=\"640\" height=\"480\" "
            "rx=\"36\"/></clipPath></defs>"
            "<g clip-path=\"url(#kit-flag-corners)\"><svg width=\"640\" height=\"480\" {}</g>"
            "<rect x=\"3\" y=\"3\" width=\"634\" height=\"474\" rx=\"34\" fill=\"none\" "
            "stroke=\"#2b2a4c\" "
            "stroke-opacity=\"0.18\" stroke-width=\"6\"/></svg>",
            svg::num(r.w), svg::num(r.h), art.substr(art.find("<svg") + 4)),
        r);
}

// Maps

std::vector<Ring> countryOutlines(std::string_view file, std::vector<std::string>* names)
{
    // Decodes a TopoJSON atlas, in which borders are stored once as arcs and countries refer to
    // them by number. The arcs are unpacked first, then joined into rings. With `names` given,
    // each geometry adds its name there and its rings carry that position; without it, their
    // country is -1.
    const json& topo = loaded(std::string("world-atlas/") + std::string(file));
    const json& tf = topo["transform"];
    double sx = tf["scale"][0], sy = tf["scale"][1], tx = tf["translate"][0],
           ty = tf["translate"][1];
    std::vector<std::vector<Point>> arcs;
    for (const json& a : topo["arcs"]) {
        std::vector<Point> pts;
        // Points are stored as whole-number steps from the one before, so the sums start at zero
        // for each arc and are scaled and shifted only afterwards. Steps (10, 5) and (2, -1) stand
        // for (10, 5) and (12, 4) before scaling.
        double x = 0, y = 0;
        for (const json& p : a) {
            x += p[0].get<double>();
            y += p[1].get<double>();
            pts.push_back({x * sx + tx, y * sy + ty});
        }
        arcs.push_back(std::move(pts));
    }
    auto ring = [&](const json& indexes) {
        std::vector<Point> out;
        for (const json& j : indexes) {
            int i = j.get<int>();
            // A negative number means the arc is walked backwards, with ~i as its index: -1 is arc
            // 0 and -3 is arc 2. Neighbouring arcs share their end point, so each arc after the
            // first leaves out its first point in walking order. An index beyond the table throws.
            const auto& arc = arcs.at(size_t(i >= 0 ? i : ~i));
            if (i >= 0)
                out.insert(out.end(), arc.begin() + (out.empty() ? 0 : 1), arc.end());
            else
                out.insert(out.end(), arc.rbegin() + (out.empty() ? 0 : 1), arc.rend());
        }
        return out;
    };
    std::vector<Ring> rings;
    const json& objects = topo["objects"];
    // Takes the first object in the file; the JSON library keeps keys sorted, so this is the first
    // by name, not by place in the file.
    const json& geoms = objects.begin().value()["geometries"];
    for (const json& g : geoms) {
        std::string name = g.contains("properties") ? g["properties"].value("name", "") : "";
        int index = -1;
        if (names) {
            names->push_back(name);
            index = int(names->size()) - 1;
        }
        // A MultiPolygon nests its rings one level deeper than a Polygon. Holes are not marked as
        // such: they become rings of the same country. Geometries of another type add their name
        // but no ring.
        std::string type = g.value("type", "");
        if (type == "Polygon")
            for (const json& r : g["arcs"]) rings.push_back({index, ring(r)});
        if (type == "MultiPolygon")
            for (const json& poly : g["arcs"])
                for (const json& r : poly) rings.push_back({index, ring(r)});
    }
    return rings;
}

SymbolId worldMap(MovieBuilder& mb, Rect box, const std::vector<std::string>& highlight)
{
    std::vector<std::string> names;
    std::vector<Ring> rings = countryOutlines("countries-110m.json", &names);
    // Checked before anything is drawn, so that a misspelt country is an error and not a map with
    // nothing picked out. Names must be written as in the atlas; the short forms onContinentMap
    // accepts are not translated here.
    for (const std::string& h : highlight)
        if (std::find(names.begin(), names.end(), h) == names.end())
            throw std::invalid_argument(fmt::format("no country called \"{}\" on the map", h));
    // Plate carrée from 170° W to 190° E and 60° S to 84° N: Antarctica is left out.
    const double w = 1000, h = 400;
    // A degree measures the same both ways, since 1000 / 360 equals 400 / 144. Longitude 10 and
    // latitude 12 land in the middle, at (500, 200).
    auto project = [&](Point ll) { return Point{(ll.x + 170) / 360 * w, (84 - ll.y) / 144 * h}; };
    std::string land, picked;
    for (const Ring& r : rings) {
        if (r.points.size() < 3) continue;
        std::vector<Point> pts;
        // Points west of 170° W move to the right-hand edge, beside the land they belong to:
        // longitude -175 becomes 185 and lands at x = 986.
        for (Point p : r.points) pts.push_back(project({p.x < -170 ? p.x + 360 : p.x, p.y}));
        bool on = r.country >= 0 && std::find(highlight.begin(), highlight.end(),
                                              names[size_t(r.country)]) != highlight.end();
        (on ? picked : land) += svg::polygon(pts);
    }
    using namespace svg;
    // The picked countries come after the rest, so that neighbours' borders do not cut into their
    // outline. What reaches below 60° S falls outside the clip rectangle.
    std::string body = rect({0, 0, w, h}, 24, fill(palette::skyPanel)) +
                       path(land, fill(palette::grassLight),
                            " stroke=\"#fffdf6\" stroke-width=\"1.2\" stroke-linejoin=\"round\"") +
                       path(picked, fill(palette::orange),
                            " stroke=\"#2b2a4c\" stroke-width=\"1.6\" stroke-linejoin=\"round\"");
    // The SVG text repeats 1000, 400 and the corner of 24 as plain numbers, so they must change
    // together with w, h and the rect above.
    Rect r = fitted(w, h, box);
    return mb.svg(fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 400\" "
                              "width=\"{}\" height=\"{}\">"
                              "<defs><clipPath id=\"sea\"><rect width=\"1000\" height=\"400\" "
                              "rx=\"24\"/></clipPath></defs>"
                              "<g clip-path=\"url(#sea)\">{}</g></svg>",
                              num(r.w), num(r.h), body),
                  r);
}

// Continents

namespace {

// The window and colour of one continent's map. The name must also be a key in continentCountries,
// because continentMap throws when it finds no country of the continent's own.
struct ContinentView
{
    std::string_view name;
    double west, east, south, north;  // the window shown, in degrees
    Color land;
};

constexpr ContinentView continentViews[] = {
    {"Asia", 25, 150, -12, 78, palette::orange},
    {"Africa", -20, 55, -37, 38, palette::sun},
    {"North America", -170, -20, 5, 84, palette::coral},
    {"South America", -85, -32, -57, 14, palette::teal},
    {"Europe", -25, 60, 34, 72, palette::purple},
};

// The atlas's countries of each continent. Russia, Turkey, Kazakhstan, Georgia and Azerbaijan
// reach into Europe and Asia and stand in both lists; each map draws only their part on its side
// of the line between the two (continentParts).
const std::map<std::string, std::vector<std::string_view>, std::less<>>& continentCountries()
{
    // These are added to both lists below. Each also needs an entry in continentParts for both
    // continents; without one, continentMap would colour the whole country on both maps.
    static const std::vector<std::string_view> between = {"Russia", "Turkey", "Kazakhstan",
                                                          "Georgia", "Azerbaijan"};
    static const std::map<std::string, std::vector<std::string_view>, std::less<>> lists = [] {
        std::map<std::string, std::vector<std::string_view>, std::less<>> m = {
            {"Africa", {"Algeria",      "Angola",        "Benin",         "Botswana",
                        "Burkina Faso", "Burundi",       "Cameroon",      "Central African Rep.",
                        "Chad",         "Congo",         "Côte d'Ivoire", "Dem. Rep. Congo",
                        "Djibouti",     "Egypt",         "Eq. Guinea",    "Eritrea",
                        "Ethiopia",     "Gabon",         "Gambia",        "Ghana",
                        "Guinea",       "Guinea-Bissau", "Kenya",         "Lesotho",
                        "Liberia",      "Libya",         "Madagascar",    "Malawi",
                        "Mali",         "Mauritania",    "Morocco",       "Mozambique",
                        "Namibia",      "Niger",         "Nigeria",       "Rwanda",
                        "S. Sudan",     "Senegal",       "Sierra Leone",  "Somalia",
                        "Somaliland",   "South Africa",  "Sudan",         "Tanzania",
                        "Togo",         "Tunisia",       "Uganda",        "W. Sahara",
                        "Zambia",       "Zimbabwe",      "eSwatini",      "Cabo Verde",
                        "Comoros",      "Mauritius",     "Seychelles",    "São Tomé and Principe",
                        "Saint Helena"}},
            {"Europe",
             {"Albania",     "Austria",    "Belarus",        "Belgium",    "Bosnia and Herz.",
              "Bulgaria",    "Croatia",    "Czechia",        "Denmark",    "Estonia",
              "Finland",     "France",     "Germany",        "Greece",     "Hungary",
              "Iceland",     "Ireland",    "Italy",          "Kosovo",     "Latvia",
              "Lithuania",   "Luxembourg", "Macedonia",      "Moldova",    "Montenegro",
              "Netherlands", "Norway",     "Poland",         "Portugal",   "Romania",
              "Serbia",      "Slovakia",   "Slovenia",       "Spain",      "Sweden",
              "Switzerland", "Ukraine",    "United Kingdom", "Andorra",    "Liechtenstein",
              "Malta",       "Monaco",     "San Marino",     "Vatican",    "Åland",
              "Faeroe Is.",  "Guernsey",   "Jersey",         "Isle of Man"}},
            {"Asia", {"Afghanistan",    "Armenia",     "Bangladesh",   "Bhutan",
                      "Brunei",         "Cambodia",    "China",        "Cyprus",
                      "India",          "Indonesia",   "Iran",         "Iraq",
                      "Israel",         "Japan",       "Jordan",       "Kuwait",
                      "Kyrgyzstan",     "Laos",        "Lebanon",      "Malaysia",
                      "Mongolia",       "Myanmar",     "N. Cyprus",    "Nepal",
                      "North Korea",    "Oman",        "Pakistan",     "Palestine",
                      "Philippines",    "Qatar",       "Saudi Arabia", "South Korea",
                      "Sri Lanka",      "Syria",       "Taiwan",       "Tajikistan",
                      "Thailand",       "Timor-Leste", "Turkmenistan", "United Arab Emirates",
                      "Uzbekistan",     "Vietnam",     "Yemen",        "Bahrain",
                      "Maldives",       "Singapore",   "Hong Kong",    "Macao",
                      "Siachen Glacier"}},
            {"North America",
             {"Bahamas",
              "Belize",
              "Canada",
              "Costa Rica",
              "Cuba",
              "Dominican Rep.",
              "El Salvador",
              "Greenland",
              "Guatemala",
              "Haiti",
              "Honduras",
              "Jamaica",
              "Mexico",
              "Nicaragua",
              "Panama",
              "Puerto Rico",
              "Trinidad and Tobago",
              "United States of America",
              "Antigua and Barb.",
              "Barbados",
              "Dominica",
              "Grenada",
              "Saint Lucia",
              "St. Kitts and Nevis",
              "St. Vin. and Gren.",
              "Anguilla",
              "Aruba",
              "Bermuda",
              "British Virgin Is.",
              "Cayman Is.",
              "Curaçao",
              "Montserrat",
              "Sint Maarten",
              "St-Barthélemy",
              "St-Martin",
              "St. Pierre and Miquelon",
              "Turks and Caicos Is.",
              "U.S. Virgin Is."}},
            {"South America",
             {"Argentina", "Bolivia", "Brazil", "Chile", "Colombia", "Ecuador", "Falkland Is.",
              "Guyana", "Paraguay", "Peru", "Suriname", "Uruguay", "Venezuela",
              "S. Geo. and the Is."}},
        };
        for (std::string_view c : between) {
            m["Europe"].push_back(c);
            m["Asia"].push_back(c);
        }
        return m;
    }();
    return lists;
}

// The name must match exactly. Because an unknown one throws here, continentMapAspect and
// continentMap need no check of their own.
const ContinentView& continentView(std::string_view continent)
{
    for (const ContinentView& v : continentViews)
        if (v.name == continent) return v;
    throw std::invalid_argument(fmt::format("no map of the continent \"{}\"", continent));
}

// A country of which a continent's map draws only what lies inside `area` (longitude, latitude)
// as its own: the countries across the line between Europe and Asia, and lands of a country
// that lie on another continent than the country itself.
struct ContinentPart
{
    std::string_view country;
    std::vector<Point> area;
};

// Takes west, south, east, north, whereas the rows of continentViews run west, east, south, north.
std::vector<Point> lonLatBox(double west, double south, double east, double north)
{
    return {{west, south}, {east, south}, {east, north}, {west, north}};
}

const std::map<std::string, std::vector<ContinentPart>, std::less<>>& continentParts()
{
    static const auto parts = [] {
        // From the Arctic east of Novaya Zemlya down the Urals and the Ural river to the Caspian,
        // along the Caucasus to the Black Sea, through the Bosporus and the Dardanelles.
        const std::vector<Point> line = {
            {70, 90},     {70, 76.5},   {66, 69},     {65, 67.5},   {60, 65},     {59.3, 62},
            {59.5, 59},   {59.8, 57},   {59, 55},     {58.7, 52},   {58.6, 51.2}, {57.5, 51},
            {55.1, 51.8}, {53, 51.5},   {51.4, 51.2}, {51.6, 49.5}, {51.9, 47.1}, {49.5, 41},
            {47.5, 41.6}, {46.5, 41.9}, {44.5, 42.7}, {42.5, 43.3}, {40, 43.5},   {37.3, 44.9},
            {29.1, 41.3}, {29, 41},     {28, 40.6},   {26.7, 40.3}, {26.2, 40},   {25.5, 39.5},
            {25.5, 30}};
        // Both areas are closed from the same line, one round the east and one round the west, so
        // they meet without a gap or an overlap. The eastern side goes to 200 because a ring kept
        // whole across the 180th meridian has longitudes above 180.
        std::vector<Point> asia = line, europe = line;
        asia.insert(asia.end(), {{200, 30}, {200, 90}});
        europe.insert(europe.end(), {{-40, 30}, {-40, 90}});
        // Sinai, east of the Suez Canal and its gulf.
        const std::vector<Point> sinai = {
            {32.3, 31.6}, {32.55, 29.95}, {33.9, 27.5}, {36, 27.5}, {36, 31.6}};
        // Shares its first three points with the Sinai area, so the two parts of Egypt meet along
        // the same edge. A change to one must be made in the other.
        const std::vector<Point> africaOfEgypt = {{32.3, 31.6}, {32.55, 29.95}, {33.9, 27.5},
                                                  {36, 22},     {20, 22},       {20, 31.6}};
        std::map<std::string, std::vector<ContinentPart>, std::less<>> m;
        for (std::string_view c : {"Russia", "Turkey", "Kazakhstan", "Georgia", "Azerbaijan"}) {
            m["Asia"].push_back({c, asia});
            m["Europe"].push_back({c, europe});
        }
        // Egypt is not in Asia's country list, nor is France in South America's. An entry here
        // colours land on a map without making onContinentMap count the country as belonging
        // there.
        m["Asia"].push_back({"Egypt", sinai});
        m["Africa"].push_back({"Egypt", africaOfEgypt});
        // French Guiana; the French and Dutch Caribbean; Réunion and Mayotte; the Canary Islands
        // and Madeira.
        m["South America"].push_back({"France", lonLatBox(-55, 1.5, -51, 6.5)});
        m["North America"].push_back({"France", lonLatBox(-70, 11.5, -60, 18)});
        m["North America"].push_back({"Netherlands", lonLatBox(-70, 11.5, -60, 18)});
        m["Africa"].push_back({"France", lonLatBox(44.5, -22, 56, -12)});
        m["Africa"].push_back({"Spain", lonLatBox(-18.5, 27.5, -13, 29.5)});
        m["Africa"].push_back({"Portugal", lonLatBox(-17.5, 32.3, -16, 33.2)});
        return m;
    }();
    return parts;
}

// Returns the first match, so a country can have one part per continent; a second entry would
// never be seen. The pointer stays valid because the table is not changed once built, and
// continentMap uses it as a key.
const ContinentPart* partOn(std::string_view continent, std::string_view country)
{
    auto it = continentParts().find(continent);
    if (it == continentParts().end()) return nullptr;
    for (const ContinentPart& p : it->second)
        if (p.country == country) return &p;
    return nullptr;
}

}  // namespace

// The names in the order of continentViews. The list is built on the first call and kept, so the
// reference stays valid.
const std::vector<std::string>& mappedContinents()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const ContinentView& c : continentViews) v.emplace_back(c.name);
        return v;
    }();
    return names;
}

bool onContinentMap(std::string_view continent, std::string_view country)
{
    // The atlas writes a few countries out in full.
    static const std::map<std::string_view, std::string_view> atlasNames = {
        {"USA", "United States of America"}};
    // After this the name must match the atlas's spelling exactly. An unknown continent or country
    // gives false, where continentView would throw.
    if (auto a = atlasNames.find(country); a != atlasNames.end()) country = a->second;
    const auto& lists = continentCountries();
    auto it = lists.find(continent);
    return it != lists.end() &&
           std::find(it->second.begin(), it->second.end(), country) != it->second.end();
}

// Width over height of the map, which lets a caller shape a box before drawing. Europe spans 85 by
// 38 degrees around 53° N, where the cosine is about 0.60, so the result is about 1.35; without
// the cosine it would be 2.24.
double continentMapAspect(std::string_view continent)
{
    const ContinentView& v = continentView(continent);
    double squeeze = std::cos((v.north + v.south) / 2 * M_PI / 180);
    return (v.east - v.west) * squeeze / (v.north - v.south);
}

SymbolId continentMap(MovieBuilder& mb, std::string_view continent, Rect box)
{
    const ContinentView& v = continentView(continent);
    // Equirectangular, squeezed east to west by the cosine of the middle latitude, so that a
    // continent far from the equator keeps its shape.
    const double w = 1000, h = w / continentMapAspect(continent);
    // Units per degree of latitude. The squeeze below comes out as the same cosine
    // continentMapAspect used, worked back from the size, so the window's east edge lands exactly
    // on w. For Europe h is about 743, the scale about 19.6 and a degree of longitude about 11.8
    // units.
    const double scale = h / (v.north - v.south);
    const double squeeze = w / scale / (v.east - v.west), middle = (v.west + v.east) / 2;
    auto project = [&](Point ll) {
        return Point{(ll.x - v.west) * squeeze * scale, (v.north - ll.y) * scale};
    };
    // A ring is kept whole across the 180th meridian and taken round the globe as one, to the
    // side nearest the window, so that none is cut into a band across the map.
    auto around = [&](std::vector<Point> ring) {
        double sum = 0;
        // A step of more than 180 degrees means the ring crossed the meridian, so the point is
        // brought next to the one before: 179 followed by -179 becomes 179, 181. The sum starts at
        // the second point because a closed ring repeats its first point at the end.
        for (size_t i = 1; i < ring.size(); ++i) {
            while (ring[i].x - ring[i - 1].x > 180) ring[i].x -= 360;
            while (ring[i].x - ring[i - 1].x < -180) ring[i].x += 360;
            sum += ring[i].x;
        }
        // Moves the ring by whole turns to bring its mean longitude nearest the window's middle.
        // For North America the middle is -95, so a ring around 181 moves by -360 to -179.
        double shift = 360 * std::round((middle - sum / double(ring.size() - 1)) / 360);
        for (Point& p : ring) p.x += shift;
        return ring;
    };
    std::vector<std::string> names;
    std::vector<Ring> rings = countryOutlines("countries-50m.json", &names);
    // The land around, the continent's own countries, and the countries of which only a part is
    // its own: drawn as land, then in its colour within that part's area.
    std::string land, own;
    // Keyed by the part, so that the many rings of one country, islands included, end up in one
    // path under one clip.
    std::map<const ContinentPart*, std::string> parted;
    for (const Ring& r : rings) {
        // Too few points enclose no area. Antarctica is left out, as no window reaches further
        // south than 57° S.
        if (r.points.size() < 3 || r.country < 0 || names[size_t(r.country)] == "Antarctica")
            continue;
        std::vector<Point> pts;
        pts.reserve(r.points.size());
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (Point p : around(r.points)) {
            Point q = project(p);
            // The bounds are taken before points are thinned out, so they cover the whole ring.
            // The thinning measures from the last point kept, so short steps add up: of steps of
            // 0.4 along a line, every third is kept.
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y),
            y1 = std::max(y1, q.y);
            // Points closer than a line's width add nothing that shows.
            if (!pts.empty() && std::abs(q.x - pts.back().x) + std::abs(q.y - pts.back().y) < 1)
                continue;
            pts.push_back(q);
        }
        // Drops islands that shrank to fewer than three points and rings wholly outside the
        // window. The margin of 20 is wider than the borders' strokes, so none goes missing at the
        // edge. Rings partly inside stay whole and are cut by the clip.
        if (pts.size() < 3 || x1 < -20 || x0 > w + 20 || y1 < -20 || y0 > h + 20) continue;
        const std::string& name = names[size_t(r.country)];
        // Parts are looked up before the country list because Russia, for one, is in both; the
        // other way round its whole area would take the continent's colour.
        if (const ContinentPart* part = partOn(continent, name)) {
            land += svg::polygon(pts);
            parted[part] += svg::polygon(pts);
        } else {
            (onContinentMap(continent, name) ? own : land) += svg::polygon(pts);
        }
    }
    // Parts alone do not count: at least one country of the list must have been drawn whole, or
    // the list and the atlas do not match.
    if (own.empty())
        throw std::invalid_argument(fmt::format("the atlas holds no country of \"{}\"", continent));
    using namespace svg;
    // Each part in the continent's colour within its own area.
    std::string partsBody, partsDefs;
    int k = 0;
    for (const auto& [part, d] : parted) {
        std::vector<Point> area;
        // The areas are projected without going through around. Their longitudes are already
        // written to suit the window, and the rings have been moved to the same side.
        for (Point p : part->area) area.push_back(project(p));
        std::string id = fmt::format("continent-part{}", k++);
        partsDefs +=
            fmt::format("<clipPath id=\"{}\"><path d=\"{}\"/></clipPath>", id, polygon(area));
        // The clip cuts the stroke as well as the fill, and the path is the country's full
        // outline, so no border appears along the line that divides the country.
        partsBody += path(d, fill(v.land),
                          fmt::format(" clip-path=\"url(#{})\" stroke=\"#fffdf6\" "
                                      "stroke-width=\"2\" stroke-linejoin=\"round\"",
                                      id));
    }
    // Painted back to front: sea, surrounding land, the continent's countries, then the parts. The
    // countries are drawn again with a clear fill to lay a thin dark outline over their pale
    // borders. The frame comes last; its stroke of 4 around a rectangle inset by 2 ends exactly at
    // the map's edge, and its corner of 28 plus 2 matches the clip's 30.
    std::string body = rect({0, 0, w, h}, 30, fill(palette::skyPanel)) +
                       path(land, fill(palette::rgb(0xE9E2D0)),
                            " stroke=\"#fffdf6\" stroke-width=\"1.5\" stroke-linejoin=\"round\"") +
                       path(own, fill(v.land),
                            " stroke=\"#fffdf6\" stroke-width=\"2\" stroke-linejoin=\"round\"") +
                       partsBody +
                       path(own, fill(palette::rgb(0, 0)),
                            " stroke=\"#2b2a4c\" stroke-opacity=\"0.35\" stroke-width=\"1\" "
                            "stroke-linejoin=\"round\"") +
                       rect({2, 2, w - 4, h - 4}, 28,
                            " fill=\"none\" stroke=\"#2b2a4c\" "
                            "stroke-opacity=\"0.25\" stroke-width=\"4\"");
    Rect r = fitted(w, h, box);
    return mb.svg(fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {} {}\" "
                              "width=\"{}\" height=\"{}\">"
                              "<defs><clipPath id=\"continent-sea\"><rect width=\"{}\" "
                              "height=\"{}\" rx=\"30\"/></clipPath>"
                              "{}</defs>"
                              "<g clip-path=\"url(#continent-sea)\">{}</g></svg>",
                              num(w), num(h), num(r.w), num(r.h), num(w), num(h), partsDefs, body),
                  r);
}

}  // namespace rz::kit
