#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/movie_io.h"
#include "engine/render/renderer.h"
#include "engine/xml.h"
#include "kit/fit.h"
#include "kit/kit.h"
#include "kit/scenery.h"
#include "kit/svg.h"

namespace rz::kit {
namespace {

bool havePackages()
{
    return std::filesystem::exists(std::filesystem::path(nodeModules()) /
                                   "@iconify-json/fluent-emoji-flat/icons.json");
}

const movie::Clip& clipOf(const MovieBuilder& mb, SymbolId id)
{
    return std::get<movie::Clip>(mb.movie().symbols.at(id).body);
}

const movie::Track& trackNamed(const MovieBuilder& mb, SymbolId id, std::string_view name)
{
    for (const movie::Track& t : clipOf(mb, id).tracks)
        if (t.name == name) return t;
    throw std::runtime_error("no track " + std::string(name));
}

// The SVG markup of a picture symbol.
const std::string& markupOf(const MovieBuilder& mb, SymbolId id)
{
    const auto& picture = std::get<movie::Picture>(mb.movie().symbols.at(id).body);
    return mb.movie().blobs.at(picture.blob).bytes;
}

int count(const std::string& text, const std::string& needle)
{
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

TEST(Kit, EveryItemBuildsIntoAMovieThatReadsBack)
{
    if (!havePackages()) GTEST_SKIP() << "the picture packages are not installed";
    MovieBuilder mb;
    std::vector<CatalogueItem> items = catalogue(mb);
    for (std::string_view b : {"meadow", "classroom"}) sampleScene(mb, b);
    mb.setRoot(mb.clip());
    std::string bytes;
    ASSERT_NO_THROW(bytes = mb.bytes());
    std::shared_ptr<const movie::Movie> back = movie::read(bytes);
    for (const CatalogueItem& i : items) {
        EXPECT_NE(back->find(i.name), nullptr) << i.name;
        Rect b = boundsOf(mb.movie(), i.symbol);
        EXPECT_TRUE(!b.isEmpty() && b.w > 0 && b.h > 0) << i.name;
    }
}

TEST(Kit, UnknownNamesThrowNamingThem)
{
    MovieBuilder mb;
    struct Case
    {
        std::string name;
        bool needsPackages;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"moon base", false, [&] { backdrop(mb, "moon base"); }},
        {"triangle", false, [&] { monster(mb, "triangle", "purple"); }},
        {"plaid", false, [&] { monster(mb, "egg", "plaid"); }},
        {"launch", false, [&] { button(mb, "launch"); }},
        {"blobby", false, [&] { planeShape(mb, "blobby"); }},
        {"torus", false, [&] { solid(mb, "torus"); }},
        {"pluto", false, [&] { planet(mb, "pluto"); }},
        {"hanging gardens", false, [&] { monument(mb, "hanging gardens"); }},
        {"donut", false, [&] { fraction(mb, 1, 2, "donut"); }},
        {"zz", false,
         [&] {
             flag(mb, "zz", {0, 0, 40, 30});
         }},
        {"../fr", false,
         [&] {
             flag(mb, "../fr", {0, 0, 40, 30});
         }},
        {"unicorn-of-nowhere", true,
         [&] {
             picture(mb, "unicorn-of-nowhere", {0, 0, 10, 10});
         }},
        {"Atlantis", true,
         [&] {
             worldMap(mb, {0, 0, 500, 200}, {"Atlantis"});
         }},
        {"Lemuria", true,
         [&] {
             continentMap(mb, "Lemuria", {0, 0, 500, 400});
         }},
    };
    for (const Case& c : cases) {
        if (c.needsPackages && !havePackages()) continue;
        try {
            c.make();
            ADD_FAILURE() << c.name << " did not throw";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
}

TEST(Kit, ClockHandsPointWhereTheTimeSays)
{
    struct Case
    {
        ClockTime t;
        double hour, minute;
    } cases[] = {
        {{12, 0}, 0, 0},      {{3, 0}, 90, 0},        {{3, 30}, 105, 180},  {{9, 45}, 292.5, 270},
        {{6, 15}, 187.5, 90}, {{11, 59}, 359.5, 354}, {{15, 20}, 100, 120}, {{0, 1}, 0.5, 6},
    };
    for (const Case& c : cases) {
        HandAngles a = handAngles(c.t);
        EXPECT_DOUBLE_EQ(a.hour, c.hour) << c.t.hours << ":" << c.t.minutes;
        EXPECT_DOUBLE_EQ(a.minute, c.minute) << c.t.hours << ":" << c.t.minutes;
        MovieBuilder mb;
        SymbolId clock = analogClock(mb, c.t);
        EXPECT_DOUBLE_EQ(trackNamed(mb, clock, "hourHand").keys.front().rotation, c.hour);
        EXPECT_DOUBLE_EQ(trackNamed(mb, clock, "minuteHand").keys.front().rotation, c.minute);
    }
}

TEST(Kit, BarHeightsAreProportionalToValues)
{
    const std::vector<Datum> data{{"a", 3}, {"b", 12}, {"c", 0}, {"d", 7.5}};
    BarLayout l = layoutBars(data, {720, 480});
    ASSERT_EQ(l.bars.size(), data.size());
    EXPECT_GE(l.axisMax, 12);
    EXPECT_LE(l.axisMax / l.step, 6);
    for (size_t i = 0; i < data.size(); ++i) {
        EXPECT_NEAR(l.bars[i].h, data[i].value / l.axisMax * l.plot.h, 1e-9) << data[i].label;
        EXPECT_NEAR(l.bars[i].bottom(), l.plot.bottom(), 1e-9);
        if (i) {
            EXPECT_GT(l.bars[i].x, l.bars[i - 1].right());
        }
    }
    EXPECT_THROW(layoutBars({{"x", -1}}, {720, 480}), std::invalid_argument);
}

TEST(Kit, FractionsShadeTheRightNumberOfParts)
{
    // Each part is a piece of its own: the shaded ones in the shaded colour of pies and bars, or
    // with the cheese of a pizza slice, and as many parts in all as the whole is cut into.
    const std::pair<std::string, std::string> styles[] = {
        {"pie", "fill=\"#ff8a3d\""}, {"bar", "fill=\"#ff8a3d\""}, {"pizza", "fill=\"#ffd25e\""}};
    const std::pair<int, int> fractions[] = {{0, 4}, {1, 2}, {3, 8}, {5, 6}, {4, 4}, {1, 1}};
    for (const auto& [style, shade] : styles) {
        for (auto [n, d] : fractions) {
            MovieBuilder mb;
            SymbolId f = fraction(mb, n, d, style);
            int shadedParts = 0, parts = 0;
            for (auto& t : std::get<movie::Clip>(mb.movie().symbols.at(f).body).tracks) {
                bool isShaded = t.name == "shaded";
                if (!isShaded && t.name != "part") continue;
                ++parts;
                shadedParts += isShaded;
                EXPECT_EQ(count(markupOf(mb, t.symbol), shade) > 0, isShaded) << style;
            }
            EXPECT_EQ(shadedParts, n) << style << " " << n << "/" << d;
            EXPECT_EQ(parts, d) << style << " " << n << "/" << d;
        }
    }
    MovieBuilder mb;
    EXPECT_THROW(fraction(mb, 5, 4), std::invalid_argument);
    EXPECT_THROW(fraction(mb, 1, 0), std::invalid_argument);
}

TEST(Kit, CelebrationsHaveBoundsOnFrameOneAndShowNothing)
{
    MovieBuilder mb;
    const std::pair<SymbolId, Size> cases[] = {{roundCelebration(mb, 500), {500, 500}},
                                               {roundCelebration(mb, 60), {60, 60}},
                                               {finalCelebration(mb, {1024, 768}), {1024, 768}}};
    for (const auto& [id, size] : cases) {
        const Rect area{-size.w / 2, -size.h / 2, size.w, size.h};
        EXPECT_EQ(boundsOf(mb.movie(), id), area);
        const movie::Clip& c = clipOf(mb, id);
        EXPECT_EQ(c.input, movie::RefuseSelf | movie::RefuseChildren);
        EXPECT_EQ(c.stops.back(), c.frames);
        // The first child is the empty frame; every other starts unseen inside it.
        EXPECT_EQ(markupOf(mb, c.tracks[0].symbol).find("<rect"), std::string::npos);
        for (size_t i = 1; i < c.tracks.size(); ++i) {
            const movie::Keyframe& k = c.tracks[i].keys.front();
            EXPECT_EQ(k.alpha, 0) << "track " << i;
            EXPECT_TRUE(area.contains({k.x, k.y})) << "track " << i;
        }
    }
}

// Every child of a backdrop stays inside 1843 x 768 on every key, so code that scales a backdrop
// by its bounds always gets the same size.
TEST(Kit, BackdropsKeepTheirBoundsWhileTheyMove)
{
    const Rect full{-backdropSize.w / 2, -backdropSize.h / 2, backdropSize.w, backdropSize.h};
    ASSERT_GE(backdropNames().size(), 10u);
    for (const std::string& name : backdropNames()) {
        MovieBuilder mb;
        SymbolId b = backdrop(mb, name);
        EXPECT_EQ(boundsOf(mb.movie(), b), full) << name;
        const movie::Clip& c = clipOf(mb, b);
        EXPECT_EQ(int(c.frames), backdropFrames) << name;
        for (const movie::Track& t : c.tracks) {
            Rect art = boundsOf(mb.movie(), t.symbol);
            for (const movie::Keyframe& k : t.keys) {
                Rect r = Matrix::compose(k.x, k.y, k.scaleX, k.scaleY, k.rotation).apply(art);
                EXPECT_TRUE(r.x >= full.x - 0.01 && r.y >= full.y - 0.01 &&
                            r.right() <= full.right() + 0.01 && r.bottom() <= full.bottom() + 0.01)
                    << name << " frame " << k.frame << " at " << r.x << "," << r.y << " " << r.w
                    << "x" << r.h;
            }
        }
    }
}

TEST(Kit, MonstersHaveTheirSectionsEachEndingInAStop)
{
    for (const std::string& shape : monsterShapes()) {
        MovieBuilder mb;
        const movie::Clip& m = clipOf(mb, monster(mb, shape, "green"));
        std::vector<std::string> labels;
        for (const movie::Label& l : m.labels) {
            labels.push_back(l.name);
            uint32_t end = m.frames;
            for (const movie::Label& o : m.labels)
                if (o.frame > l.frame) end = std::min(end, o.frame - 1);
            EXPECT_NE(std::find(m.stops.begin(), m.stops.end(), end), m.stops.end())
                << shape << " " << l.name;
        }
        EXPECT_EQ(labels, (std::vector<std::string>{"idle", "cheer", "droop", "eat"})) << shape;
    }
}

TEST(Kit, WhatAChildTouchesIsBigEnoughAndTextIsReadable)
{
    MovieBuilder mb;
    for (const std::string& b : buttonNames()) {
        if (b == "download") continue;
        Rect r = boundsOf(mb.movie(), button(mb, b));
        EXPECT_GE(std::min(r.w, r.h), 77) << b;
    }
    EXPECT_THROW(label(mb, "small", 24, palette::ink, Align::Left, {0, 0, 200, 40}),
                 std::invalid_argument);
    EXPECT_THROW(label(mb, "pale", 40, palette::lemon, Align::Left, {0, 0, 200, 60}),
                 std::invalid_argument);
    EXPECT_NO_THROW(label(mb, "fine", 40, palette::ink, Align::Left, {0, 0, 200, 60}));
    EXPECT_NEAR(contrast(Color::rgb(0), Color::rgb(0xFFFFFF)), 21, 1e-9);
}

// A picture drawn at two pixels a unit onto the stage's paper, with a margin of paper around it.
class Drawing
{
  public:
    static constexpr int margin = 10, k = 2;

    Drawing(MovieBuilder& mb, SymbolId picture, Rect room)
        : w_(int(room.w + 2 * margin) * k),
          h_(int(room.h + 2 * margin) * k),
          px_(size_t(w_) * size_t(h_)),
          room_(room)
    {
        mb.setExportName(picture, "piece");
        mb.setRoot(mb.clip());
        Engine engine(EngineConfig{});
        Clip c = engine.adopt(movie::read(mb.bytes())).create("piece");
        c.moveTo({margin - room.x, margin - room.y});
        engine.stage().addChild(c);
        Renderer().draw(engine, {reinterpret_cast<uint8_t*>(px_.data()), w_, h_, w_ * 4}, k, {});
    }
    // The pixel at a point in the picture's own units.
    uint32_t at(Point p) const
    {
        int x = int((p.x - room_.x + margin) * k), y = int((p.y - room_.y + margin) * k);
        return px_[size_t(std::clamp(y, 0, h_ - 1)) * size_t(w_) +
                   size_t(std::clamp(x, 0, w_ - 1))];
    }
    uint32_t paper() const { return px_[0]; }
    int width() const { return w_; }
    int height() const { return h_; }
    uint32_t pixel(int x, int y) const { return px_[size_t(y) * size_t(w_) + size_t(x)]; }

  private:
    int w_, h_;
    std::vector<uint32_t> px_;
    Rect room_;
};

int darkness(uint32_t a, uint32_t b)  // how much darker a is than b, in the green channel
{
    return int(b >> 8 & 255) - int(a >> 8 & 255);
}

// How many points along the four edges of a drawn picture's box, half a pixel inside, are marked.
int onEdges(const Drawing& d, const Rect& box, const std::function<bool(uint32_t)>& marked)
{
    const double in = 0.5 / Drawing::k;
    int n = 0;
    for (double t = 0; t <= 1; t += 1.0 / 128) {
        Point edges[] = {{box.x + in, box.y + box.h * t},
                         {box.right() - in, box.y + box.h * t},
                         {box.x + box.w * t, box.y + in},
                         {box.x + box.w * t, box.bottom() - in}};
        for (Point p : edges) n += marked(d.at(p));
    }
    return n;
}

// A cloud drawn on a larger sheet paints nothing above or beside the room the kit gives for it,
// so art drawn in that room is never cut flat on top; the room's bottom is the cloud's flat base.
TEST(Kit, ACloudLiesWithinItsRoom)
{
    for (auto [c, w] : {std::pair{Point{0, 0}, 180.0}, std::pair{Point{0, 6}, 200.0}}) {
        MovieBuilder mb;
        Rect room = scenery::cloudRoom(c, w);
        Rect sheet{room.x - 40, room.y - 40, room.w + 80, room.h + 80};
        Drawing d(mb, svg::picture(mb, sheet, scenery::cloud(c, w)), sheet);
        int outside = 0;
        for (int y = 0; y < d.height(); ++y) {
            for (int x = 0; x < d.width(); ++x) {
                double ux = sheet.x - Drawing::margin + (x + 0.5) / Drawing::k;
                double uy = sheet.y - Drawing::margin + (y + 0.5) / Drawing::k;
                bool beyond = uy < room.y - 1 || ux < room.x - 1 || ux > room.right() + 1;
                outside += beyond && d.pixel(x, y) != d.paper();
            }
        }
        EXPECT_EQ(outside, 0) << "a cloud " << w << " wide";
    }
}

// Every planet, rings and all, stays inside its box: nothing of it reaches the box's edge, where
// it would be cut off straight.
TEST(Kit, PlanetsStandWholeInTheirBox)
{
    for (const std::string& name : planetNames()) {
        MovieBuilder mb;
        const Rect box{-100, -100, 200, 200};
        Drawing d(mb, planet(mb, name, box.w), box);
        EXPECT_EQ(onEdges(d, box, [&](uint32_t px) { return px != d.paper(); }), 0) << name;
    }
}

TEST(Kit, SoftShadowsFadeOutInsideTheirRoomWithoutAFilter)
{
    struct Case
    {
        Rect face;
        double radius, lip;
    };
    // A card, a wide bar, a round face and one smaller than the shadow's reach.
    const Case cases[] = {{{-100, -100, 200, 200}, 24, 8},
                          {{0, 0, 600, 96}, 26, 10},
                          {{0, 0, 60, 60}, 30, 6},
                          {{0, 0, 16, 16}, 4, 8}};
    for (const Case& c : cases) {
        MovieBuilder mb;
        Rect room = svg::lippedBounds(c.face, c.lip);
        Drawing d(
            mb,
            svg::picture(mb, room,
                         svg::lipped(c.face, c.radius, palette::paper, palette::paperLip, c.lip)),
            room);
        std::string what = fmt::format("face {}x{}", c.face.w, c.face.h);
        // Just under the lip the shadow is plain; at the picture's edges nothing is left of it.
        EXPECT_GT(darkness(d.at({c.face.centre().x, c.face.bottom() + c.lip + 2}), d.paper()), 10)
            << what;
        EXPECT_EQ(onEdges(d, room, [&](uint32_t px) { return darkness(px, d.paper()) > 1; }), 0)
            << what << ": points on the picture's edges that are shaded";
    }
    // Every shadow of the kit is drawn this way: a filter would cost many times its picture.
    if (!havePackages()) return;
    MovieBuilder mb;
    catalogue(mb);
    for (const movie::Symbol& s : mb.movie().symbols) {
        auto* p = std::get_if<movie::Picture>(&s.body);
        if (!p) continue;
        EXPECT_EQ(mb.movie().blobs.at(p->blob).bytes.find("<filter"), std::string::npos)
            << s.exportName;
    }
}

// Round corners draw their shadow in bands, solid near the middle and faded further out. Wherever
// the pixels fall, the bands meet without a line of paper showing between them: no pixel is much
// lighter than the two on either side of it.
TEST(Kit, SoftShadowsOfRoundShapesHaveNoSeams)
{
    const struct
    {
        Rect shape;
        double radius;
    } cases[] = {{{0, 0, 300, 300}, 150}, {{0, 0, 600, 96}, 48}, {{0, 0, 60, 60}, 30}};
    for (const auto& c : cases) {
        int worst = 0;
        // Art is rasterised on whole pixels from its bounds: moving it by parts of a unit moves
        // the bands across the pixels.
        for (int step = 0; step < 50; ++step) {
            double s = step / 50.0;
            Rect shape{c.shape.x + s, c.shape.y + s * 0.61, c.shape.w, c.shape.h};
            const double reach = svg::shadowReach + 1;
            Rect room{shape.x - reach, shape.y - reach, shape.w + 2 * reach, shape.h + 2 * reach};
            MovieBuilder mb;
            Drawing d(mb, svg::picture(mb, room, svg::softShadow(shape, c.radius)), room);
            auto dark = [&](int x, int y) { return darkness(d.pixel(x, y), d.paper()); };
            for (int y = 1; y + 1 < d.height(); ++y) {
                for (int x = 1; x + 1 < d.width(); ++x) {
                    int v = dark(x, y);
                    worst = std::max({worst, std::min(dark(x - 1, y), dark(x + 1, y)) - v,
                                      std::min(dark(x, y - 1), dark(x, y + 1)) - v});
                }
            }
        }
        EXPECT_LE(worst, 3) << c.shape.w << "x" << c.shape.h;
    }
}

TEST(Kit, RulerScalesAreTrueToEachOther)
{
    // The 1 of the centimetres stands at one centimetre, the 1 of the inches at 2.54: each
    // number is a text of its own, centred on its mark, so that a length can be read off it.
    MovieBuilder mb;
    SymbolId r = ruler(mb, 10, 40);
    const auto& clip = std::get<movie::Clip>(mb.movie().symbols.at(r).body);
    std::vector<double> xs;
    for (auto& t : clip.tracks) {
        auto* text = std::get_if<movie::Text>(&mb.movie().symbols.at(t.symbol).body);
        if (text && text->text == "1") xs.push_back(t.keys.at(0).x + text->box.x + text->box.w / 2);
    }
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_DOUBLE_EQ(xs[0], 40);
    EXPECT_NEAR(xs[1], 2.54 * 40, 0.01);
}

TEST(Kit, ARulerOfOneScaleNumbersOnlyThatUnit)
{
    // A length read in one unit must not be read off another scale: 10 cm numbers 0 to 10 for
    // centimetres alone, and 0 to 3 for the inches alone (3.9 inches long).
    auto numbers = [](RulerScales scales) {
        MovieBuilder mb;
        SymbolId r = ruler(mb, 10, 40, scales);
        const auto& clip = std::get<movie::Clip>(mb.movie().symbols.at(r).body);
        std::vector<std::string> out;
        for (auto& t : clip.tracks)
            if (auto* text = std::get_if<movie::Text>(&mb.movie().symbols.at(t.symbol).body))
                out.push_back(text->text);
        return out;
    };
    std::vector<std::string> cm = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    EXPECT_EQ(numbers(RulerScales::Centimetres), cm);
    EXPECT_EQ(numbers(RulerScales::Inches), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(numbers(RulerScales::Both).size(), cm.size() + 4);
}

// Every country the games name with a continent is drawn in that continent's colour on its map,
// and on no other continent's map: the maps and the facts cannot drift apart.
TEST(Kit, ContinentMapsDrawTheCountriesOfTheirContinent)
{
    if (!havePackages()) GTEST_SKIP() << "the picture packages are not installed";
    std::ifstream in(std::string(ROZUV_SOURCE_DIR) + "/data/words/countries.xml");
    std::stringstream text;
    text << in.rdbuf();
    XmlElement countries = parseXml(text.str());
    const std::vector<std::string>& mapped = mappedContinents();
    int checked = 0;
    for (const XmlElement* c : countries.childrenNamed("country")) {
        std::string continent = c->attr("continent");
        if (std::find(mapped.begin(), mapped.end(), continent) == mapped.end()) continue;
        ++checked;
        for (const std::string& m : mapped)
            EXPECT_EQ(onContinentMap(m, c->attr("name")), m == continent)
                << c->attr("name") << " on the map of " << m;
    }
    EXPECT_GE(checked, 42);
    // The countries that reach over the line between Europe and Asia are drawn on both.
    EXPECT_TRUE(onContinentMap("Europe", "Russia"));
    EXPECT_TRUE(onContinentMap("Asia", "Russia"));

    MovieBuilder mb;
    for (const std::string& m : mapped) {
        double aspect = continentMapAspect(m);
        EXPECT_GT(aspect, 0.6) << m;
        EXPECT_LT(aspect, 2.0) << m;
        SymbolId map = continentMap(mb, m, {0, 0, 600, 400});
        // The land around, the continent and its outline.
        EXPECT_GT(count(markupOf(mb, map), "<path"), 2) << m;
    }
}

// The maps colour a continent's land and only it: the countries across the line between Europe
// and Asia are split at the Urals, the Caucasus and the Bosporus, and lands of a country that lie
// on another continent take that continent's colour.
TEST(Kit, ContinentMapsColourTheLandOfTheirContinent)
{
    if (!havePackages()) GTEST_SKIP() << "the picture packages are not installed";
    struct Place
    {
        std::string_view name;
        double lon, lat;
        bool own;
    };
    struct Map
    {
        std::string_view continent;
        double west, east, south, north;  // the window the map shows
        Place reference;                  // a place surely of the continent
        std::vector<Place> places;
    };
    const Map maps[] = {
        {"Asia",
         25,
         150,
         -12,
         78,
         {"Beijing", 116.4, 39.9, true},
         {{"Moscow", 37.6, 55.75, false},
          {"Kyiv", 30.5, 50.45, false},
          {"Novosibirsk", 82.9, 55, true},
          {"Ankara", 32.85, 39.93, true},
          {"Sinai", 33.95, 28.55, true},
          {"Cairo", 31.2, 30.05, false}}},
        {"Europe",
         -25,
         60,
         34,
         72,
         {"Paris", 2.35, 48.85, true},
         {{"Moscow", 37.6, 55.75, true},
          {"Ankara", 32.85, 39.93, false},
          {"Corlu", 27.8, 41.16, true},
          {"Tabriz", 46.3, 38.1, false}}},
        {"Africa",
         -20,
         55,
         -37,
         38,
         {"Nairobi", 36.8, -1.3, true},
         {{"Cairo", 31.2, 30.05, true},
          {"Sinai", 33.95, 28.55, false},
          {"Gran Canaria", -15.6, 27.95, true},
          {"Riyadh", 46.7, 24.7, false}}},
        {"South America",
         -85,
         -32,
         -57,
         14,
         {"Brasilia", -47.9, -15.8, true},
         {{"French Guiana", -53, 4, true}, {"Panama", -80, 8.6, false}}},
    };
    for (const Map& m : maps) {
        SCOPED_TRACE(m.continent);
        MovieBuilder mb;
        const double w = 600, h = w / continentMapAspect(m.continent);
        Drawing d(mb, continentMap(mb, m.continent, {0, 0, w, h}), {0, 0, w, h});
        auto at = [&](const Place& p) {
            return d.at({(p.lon - m.west) / (m.east - m.west) * w,
                         (m.north - p.lat) / (m.north - m.south) * h});
        };
        const uint32_t own = at(m.reference);
        for (const Place& p : m.places) EXPECT_EQ(at(p) == own, p.own) << p.name;
    }
}

}  // namespace
}  // namespace rz::kit
