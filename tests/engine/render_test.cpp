#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/render/bitmap_cache.h"
#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/render/svg_rasters.h"
#include "engine/render/text.h"
#include "engine/render/turned.h"
#include "platform/memory.h"
#include "thread_time.h"

namespace rz {
namespace {

struct Rgb
{
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Rgb& c)
    {
        return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

constexpr Rgb paperRgb{0xFF, 0xFD, 0xF6};
constexpr Rgb barsRgb{0x1D, 0x1C, 0x33};
constexpr Rgb inkRgb{0x2B, 0x2A, 0x4C};
constexpr Rgb redRgb{255, 0, 0};
constexpr Rgb blueRgb{0, 0, 255};
constexpr Color red = Color::rgb(0xFF0000);
constexpr Color green = Color::rgb(0x00FF00);
constexpr Color blue = Color::rgb(0x0000FF);
constexpr Color ink = Color::rgb(0x2B2A4C);

bool near(Rgb a, Rgb b, int tol)
{
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

extern const unsigned char blueJpeg[634];

class Canvas
{
  public:
    Canvas(int w, int h) : w_(w), h_(h), px_(std::size_t(w) * h) {}
    Surface surface() { return {reinterpret_cast<uint8_t*>(px_.data()), w_, h_, w_ * 4}; }
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb at(int x, int y) const
    {
        uint32_t v = px_[std::size_t(y) * w_ + x];
        return {int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)};
    }
    void fill(uint32_t argb) { std::fill(px_.begin(), px_.end(), argb); }
    const std::vector<uint32_t>& pixels() const { return px_; }

    struct Box
    {
        int l = 1 << 30, t = 1 << 30, r = -1, b = -1;
        bool any() const { return r >= 0; }
    };
    // The pixels that are not paper, or only those near `only` when given.
    Box ink(std::optional<Rgb> only = {}) const
    {
        Box box;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                Rgb c = at(x, y);
                bool hit = only ? near(c, *only, 40) : !near(c, paperRgb, 24);
                if (!hit) continue;
                box.l = std::min(box.l, x);
                box.r = std::max(box.r, x);
                box.t = std::min(box.t, y);
                box.b = std::max(box.b, y);
            }
        }
        return box;
    }

  private:
    int w_, h_;
    std::vector<uint32_t> px_;
};

movie::ShapePart rectPart(double x, double y, double w, double h, Color fill)
{
    using Op = movie::PathCommand::Op;
    auto at = [](Op op, double px, double py) {
        movie::PathCommand c{op};
        c.p[0] = float(px);
        c.p[1] = float(py);
        return c;
    };
    return {{at(Op::Move, x, y),
             at(Op::Line, x + w, y),
             at(Op::Line, x + w, y + h),
             at(Op::Line, x, y + h),
             {Op::Close}},
            movie::Paint{fill, {}},
            {},
            0,
            false};
}

std::shared_ptr<Node> add(const std::shared_ptr<Node>& parent, double x = 0, double y = 0)
{
    auto n = std::make_shared<Node>();
    n->x = x;
    n->y = y;
    n->parent = parent;
    parent->children.push_back(n);
    return n;
}

// A node drawing one filled rectangle in code.
std::shared_ptr<Node> box(const std::shared_ptr<Node>& parent, Rect r, Color c)
{
    auto n = add(parent);
    n->drawing.push_back(rectPart(r.x, r.y, r.w, r.h, c));
    return n;
}

void paint(render::Painter& p, const Node& root, Canvas& c, double scale = 1)
{
    p.paint(&root, c.surface(), scale, {0, 0}, c.width() / scale, c.height() / scale);
}

std::string svgSquare(const char* colour)
{
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)") +
           R"(<rect width="10" height="10" fill=")" + colour + R"("/></svg>)";
}

// A movie with one Picture symbol per blob, each drawn into `rect`.
std::shared_ptr<movie::Movie> pictureMovie(std::vector<movie::Blob> blobs, Rect rect)
{
    auto m = std::make_shared<movie::Movie>();
    m->blobs = std::move(blobs);
    for (uint32_t i = 0; i < m->blobs.size(); ++i) {
        m->symbols.push_back({"", movie::Picture{i, rect}});
    }
    return m;
}

std::shared_ptr<Node> symbolNode(const std::shared_ptr<Node>& parent,
                                 const std::shared_ptr<const movie::Movie>& m, uint32_t symbol)
{
    auto n = add(parent);
    n->movie = m;
    n->symbol = &m->symbols[symbol];
    return n;
}

std::string pngOf(int w, int h, uint32_t argb)
{
    Canvas c(w, h);
    c.fill(argb);
    // Tests run as parallel processes: each writes its own file.
    auto file = std::filesystem::temp_directory_path() /
                ("rozuv-render-test-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(writePng(c.surface(), file));
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

struct Probe
{
    int x, y;
    Rgb expected;
};

void expectProbes(const Canvas& c, const std::vector<Probe>& probes, int tol,
                  const std::string& what)
{
    for (const auto& p : probes) {
        EXPECT_TRUE(near(c.at(p.x, p.y), p.expected, tol))
            << what << " at (" << p.x << ", " << p.y << "): " << c.at(p.x, p.y) << " instead of "
            << p.expected;
    }
}

TEST(Render, PutsArtWhereItsTransformSays)
{
    auto root = std::make_shared<Node>();
    auto broken = box(root, {0, 0, 50, 50}, green);  // neither may spoil what follows
    broken->scaleX = 0;
    box(root, {0, 0, 50, 50}, green)->drawing[0].path[1].p[0] = NAN;

    auto scaled = add(root, 30, 5);
    scaled->scaleX = scaled->scaleY = 2;
    box(scaled, {0, 0, 10, 10}, red);
    auto turned = add(root, 100, 50);
    turned->rotation = 90;  // clockwise: (x, y) -> (-y, x)
    box(turned, {0, 0, 20, 10}, blue);
    box(root, {0, 80, 20, 20}, red)->visible = false;
    box(root, {30, 80, 20, 20}, red)->alpha = 0;
    box(root, {60, 80, 20, 20}, red)->isMask = true;
    auto layered = box(root, {150, 0, 20, 20}, red);  // its drawing lies under its children
    box(layered, {160, 0, 20, 20}, blue);

    const std::vector<Probe> probes = {
        {40, 15, redRgb},    {28, 15, paperRgb}, {52, 15, paperRgb}, {95, 60, blueRgb},
        {105, 60, paperRgb}, {10, 90, paperRgb}, {40, 90, paperRgb}, {70, 90, paperRgb},
        {155, 10, redRgb},   {165, 10, blueRgb},
    };
    for (bool caching : {false, true}) {
        render::Painter p;
        p.setCaching(caching);
        Canvas c(200, 120);
        for (int frame = 0; frame < 2; ++frame) {
            paint(p, *root, c);
            expectProbes(c, probes, 2, caching ? "cached" : "vectors");
        }
    }
}

TEST(Render, BarsSurroundTheStageAndArtStaysOutOfThem)
{
    auto root = std::make_shared<Node>();
    box(root, {-40, 0, 40, 120}, red);
    box(root, {90, 0, 40, 120}, blue);
    render::Painter p;
    Canvas c(100, 60);
    p.paint(root.get(), c.surface(), 0.5, {25, 0}, 100, 120);  // the stage covers x 25..75
    expectProbes(c, {{10, 30, barsRgb}, {50, 30, paperRgb}, {72, 30, blueRgb}, {90, 30, barsRgb}},
                 1, "stage");
}

TEST(Render, BlendsAlphaAndTint)
{
    Color halfBlue = blue;
    halfBlue.a = 128;
    struct Case
    {
        const char* name;
        std::function<void(const std::shared_ptr<Node>&)> build;
        Probe probe;
    };
    const Case cases[] = {
        {"a leaf at half alpha",
         [](auto& root) {
             box(root, {0, 0, 40, 40}, red)->alpha = 0.5;
         },
         {20, 20, {255, 127, 123}}},
        {"overlapping children of a half-alpha clip show as one layer",
         [](auto& root) {
             auto g = add(root);
             g->alpha = 0.5;
             box(g, {0, 0, 30, 40}, red);
             box(g, {10, 0, 30, 40}, red);
         },
         {20, 20, {255, 127, 123}}},
        {"alpha multiplies down the tree",
         [](auto& root) {
             auto g = add(root);
             g->alpha = 0.5;
             box(g, {0, 0, 40, 40}, red)->alpha = 0.5;
         },
         {20, 20, {255, 190, 185}}},
        {"tint blends towards its colour by its amount",
         [halfBlue](auto& root) {
             box(root, {0, 0, 40, 40}, red)->tint = halfBlue;
         },
         {20, 20, {127, 0, 128}}},
        {"a full tint replaces the colour",
         [](auto& root) {
             box(root, {0, 0, 40, 40}, red)->tint = blue;
         },
         {20, 20, blueRgb}},
        {"tint keeps the art's alpha",
         [halfBlue](auto& root) {
             auto n = box(root, {0, 0, 40, 40}, red);
             n->alpha = 0.5;
             n->tint = halfBlue;
         },
         {20, 20, {191, 126, 187}}},
        {"tint leaves the space between children alone",
         [](auto& root) {
             auto g = add(root);
             g->tint = blue;
             box(g, {0, 0, 10, 40}, red);
             box(g, {30, 0, 10, 40}, red);
         },
         {20, 20, paperRgb}},
    };
    for (const auto& c : cases) {
        auto root = std::make_shared<Node>();
        c.build(root);
        render::Painter p;
        Canvas canvas(60, 60);
        paint(p, *root, canvas);
        expectProbes(canvas, {c.probe}, 2, c.name);
    }
}

TEST(Render, MasksCutTheirContent)
{
    // A timeline mask covers the left half of the next sibling only.
    auto root = std::make_shared<Node>();
    auto clip = add(root);
    auto mask = box(clip, {0, 0, 50, 100}, green);
    mask->maskedBelow = 1;
    mask->isMask = true;
    box(clip, {0, 0, 100, 100}, blue);
    box(clip, {80, 80, 20, 20}, red);

    // A mask set in code cuts in its own global place, wherever it sits in the tree.
    auto content = box(root, {100, 0, 100, 100}, blue);
    auto holder = add(root, 160, 0);
    auto cover = box(holder, {0, 0, 20, 100}, green);
    cover->isMask = true;
    content->mask = cover;

    render::Painter p;
    Canvas c(200, 100);
    paint(p, *root, c);
    expectProbes(c,
                 {{25, 50, blueRgb},
                  {75, 50, paperRgb},
                  {90, 90, redRgb},
                  {170, 50, blueRgb},
                  {130, 50, paperRgb},
                  {190, 50, paperRgb}},
                 2, "mask");
}

TEST(Render, ScrollRectShowsItsRegionAtTheClip)
{
    auto root = std::make_shared<Node>();
    auto view = add(root, 50, 10);
    view->scrollRect = Rect{10, 0, 20, 20};
    view->drawing = {rectPart(0, 0, 10, 20, green), rectPart(10, 0, 20, 20, red),
                     rectPart(30, 0, 10, 20, green)};
    box(view, {20, 5, 5, 5}, blue);  // children scroll with the clip's own art
    render::Painter p;
    Canvas c(100, 40);
    paint(p, *root, c);
    expectProbes(c, {{55, 20, redRgb}, {62, 17, blueRgb}, {45, 20, paperRgb}, {75, 20, paperRgb}},
                 2, "scroll");
}

std::shared_ptr<Node> textNode(const std::shared_ptr<Node>& parent, std::string text, Rect box,
                               double size = 32)
{
    auto n = add(parent);
    n->kind = ClipKind::Text;
    n->text = std::make_unique<TextState>();
    n->text->text = std::move(text);
    n->text->box = box;
    n->text->size = size;
    n->text->color = ink;
    return n;
}

TEST(Render, TextStaysInsideItsBox)
{
    struct Case
    {
        const char* name;
        std::string text;
        Rect box;
        bool multiline;
        TextAlign align;
    };
    const Case cases[] = {
        {"fits, left", "Hello", {20, 20, 200, 60}, false, TextAlign::Left},
        {"fits, centred", "Hello", {20, 20, 200, 60}, false, TextAlign::Centre},
        {"fits, right", "Hello", {20, 20, 200, 60}, false, TextAlign::Right},
        {"too wide: shrinks", "Elephants and giraffes", {20, 20, 60, 40}, false, TextAlign::Left},
        {"too tall: shrinks", "Hello", {20, 20, 200, 12}, false, TextAlign::Centre},
        {"multiline too long: shrinks",
         "The quick brown fox jumps over the lazy dog and runs far away",
         {20, 20, 120, 60},
         true,
         TextAlign::Left},
    };
    for (const auto& c : cases) {
        auto root = std::make_shared<Node>();
        auto n = textNode(root, c.text, c.box);
        n->text->multiline = c.multiline;
        n->text->align = c.align;
        render::Painter p;
        Canvas canvas(300, 120);
        paint(p, *root, canvas);
        auto inked = canvas.ink();
        ASSERT_TRUE(inked.any()) << c.name;
        EXPECT_GE(inked.l, int(c.box.x)) << c.name;
        EXPECT_GE(inked.t, int(c.box.y)) << c.name;
        EXPECT_LE(inked.r, int(c.box.right())) << c.name;
        EXPECT_LE(inked.b, int(c.box.bottom())) << c.name;
        EXPECT_GT(inked.r - inked.l, 10) << c.name << ": shrunk, not gone";
        double mid = (inked.l + inked.r) / 2.0;
        if (c.align == TextAlign::Centre) {
            EXPECT_NEAR(mid, c.box.centre().x, 4) << c.name;
        } else if (c.align == TextAlign::Left) {
            EXPECT_LT(inked.l, c.box.x + 6) << c.name;
        } else {
            EXPECT_GT(inked.r, c.box.right() - 6) << c.name;
        }
    }
}

// A movie can scale a text far beyond any screen. Cairo loses the memory of a font made at such a
// size (the sanitizer build's leak check sees it), so its glyphs are not drawn; at a size that
// shows, they are, cached or from vectors.
TEST(Render, TextScaledFarPastTheScreenDrawsNoGlyphs)
{
    struct Case
    {
        const char* name;
        double sx, sy;
        bool shown;
    };
    const Case cases[] = {
        {"plain", 1, 1, true},
        {"stretched far past any screen", 9.6e167, -32768, false},
    };
    for (const auto& c : cases) {
        for (bool caching : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (caching ? ", cached" : ", vectors"));
            auto root = std::make_shared<Node>();
            auto n = textNode(root, "Abc", {0, 0, 80, 40}, 24);
            n->scaleX = c.sx;
            n->scaleY = c.sy;
            render::Painter p;
            p.setCaching(caching);
            Canvas canvas(100, 60);
            paint(p, *root, canvas);
            EXPECT_EQ(canvas.ink(inkRgb).any(), c.shown);
        }
    }
}

TEST(Render, TextColourRangesCountCharacters)
{
    auto root = std::make_shared<Node>();
    // Two bytes a letter: a byte range [2, 3) would colour half of the second letter.
    auto n = textNode(root, "ééé", {10, 10, 200, 60}, 40);
    n->text->ranges.push_back({red, 2, 3});
    render::Painter p;
    Canvas c(220, 80);
    paint(p, *root, c);
    auto all = c.ink(), reds = c.ink(redRgb), inks = c.ink(inkRgb);
    ASSERT_TRUE(reds.any());
    ASSERT_TRUE(inks.any());
    int third = (all.r - all.l) / 3;
    EXPECT_GT(reds.l, all.l + 2 * third - 4);
    EXPECT_LT(inks.r, reds.l);
}

TEST(Render, TextBackgroundAndBorderFillTheBox)
{
    auto root = std::make_shared<Node>();
    auto n = textNode(root, "ab", {10, 10, 100, 50}, 20);
    n->text->background = Color::rgb(0xFFE066);
    n->text->border = blue;
    render::Painter p;
    Canvas c(120, 70);
    paint(p, *root, c);
    expectProbes(c, {{100, 50, {0xFF, 0xE0, 0x66}}, {10, 30, blueRgb}, {5, 30, paperRgb}}, 40,
                 "field");
}

TEST(Render, MeasuresText)
{
    auto measured = [](std::string text, Rect box, bool autoSize = false,
                       TextAlign align = TextAlign::Left, bool multiline = false) {
        TextState t;
        t.text = std::move(text);
        t.box = box;
        t.autoSize = autoSize;
        t.align = align;
        t.multiline = multiline;
        display::measureText(t);
        EXPECT_TRUE(t.measured);
        return t;
    };
    auto plain = measured("Hi", {0, 0, 500, 100});
    EXPECT_GT(plain.textW, 10);
    EXPECT_GT(plain.textH, 32);
    EXPECT_EQ(plain.fitScale, 1);
    EXPECT_GT(measured("Hi  ", {0, 0, 500, 100}).textW, plain.textW + 8) << "trailing blanks";
    EXPECT_GT(measured("Hi Hi Hi Hi Hi", {0, 0, 60, 400}, false, TextAlign::Left, true).textH,
              2.5 * plain.textH)
        << "multiline wraps at the box width";

    auto narrow = measured("Hello there", {0, 0, 50, 100});
    EXPECT_LT(narrow.fitScale, 1);
    EXPECT_NEAR(narrow.fitScale, 50 / narrow.textW, 0.05);

    // An auto-sized box keeps its left edge, centre or right edge, by its alignment.
    for (auto [align, anchor] : {std::pair{TextAlign::Left, 0.0}, std::pair{TextAlign::Centre, 0.5},
                                 std::pair{TextAlign::Right, 1.0}}) {
        auto t = measured("Hi", {100, 10, 40, 0}, true, align);
        Rect f = display::textFrame(t);
        EXPECT_NEAR(f.w, t.textW, 1e-9);
        EXPECT_NEAR(f.h, t.textH, 1e-9);
        EXPECT_NEAR(f.x, 100 + anchor * (40 - t.textW), 1e-9) << anchor;
        EXPECT_EQ(f.y, 10);
    }
}

TEST(Render, DroppingUnusedFontsFreesTheirGlyphsAndChangesNoText)
{
    auto root = std::make_shared<Node>();
    auto n = textNode(root, "Seven apples", {10, 10, 400, 120});
    render::Painter p;
    p.setCaching(false);  // from vectors, so that every size reaches Cairo's glyphs
    // A text that grows in a tween: a new size every frame, each with its glyphs.
    for (int i = 0; i < 120; ++i) {
        n->text->size = 40 + i * 0.5;
        n->text->measured = false;
        Canvas c(420, 140);
        paint(p, *root, c);
    }
    n->text->size = 32;
    n->text->measured = false;
    Canvas before(420, 140), after(420, 140);
    paint(p, *root, before);

    std::size_t held = platform::allocatedBytes();
    render::dropUnusedFonts();
    if (held > 0) {
        EXPECT_GT(held, platform::allocatedBytes() + (1u << 20))
            << "the glyphs of sizes no longer drawn are freed";
    }
    paint(p, *root, after);
    EXPECT_TRUE(before.pixels() == after.pixels()) << "from the layout kept over the drop";
    render::Painter fresh;
    fresh.setCaching(false);
    paint(fresh, *root, after);
    EXPECT_TRUE(before.pixels() == after.pixels()) << "from a layout made after the drop";
}

TEST(Render, DrawsPicturesAtTheirRect)
{
    auto m = pictureMovie({{movie::Blob::Kind::Svg, svgSquare("#f00")}}, {10, 10, 40, 40});
    std::string png = pngOf(8, 4, 0xFF00FF00);
    std::string jpeg(reinterpret_cast<const char*>(blueJpeg), sizeof blueJpeg);
    EXPECT_EQ(display::bitmapRect(png), (Rect{0, 0, 8, 4}));
    EXPECT_EQ(display::bitmapRect(jpeg), (Rect{0, 0, 16, 8}));
    EXPECT_TRUE(display::bitmapRect("GIF89a").isEmpty());

    auto root = std::make_shared<Node>();
    symbolNode(root, m, 0)->x = 20;  // covers 30..70 x 10..50
    auto turned = symbolNode(root, m, 0);
    turned->x = 150;
    turned->y = 30;
    turned->rotation = 45;
    turned->scaleX = turned->scaleY = 1.3;
    auto bitmap = add(root, 10, 60);  // natural size, doubled: 10..26 x 60..68
    bitmap->pictureBytes = std::make_shared<std::string>(png);
    bitmap->scaleX = bitmap->scaleY = 2;
    auto photo = add(root, 40, 60);  // stretched into its rect: 40..72 x 60..76
    photo->pictureBytes = std::make_shared<std::string>(jpeg);
    photo->pictureRect = {0, 0, 32, 16};

    // The square's centre (30, 30), turned 45 degrees and scaled by 1.3, lands at (150, 85).
    const std::vector<Probe> probes = {
        {50, 30, redRgb},   {28, 30, paperRgb},           {72, 30, paperRgb},
        {150, 85, redRgb},  {150, 40, paperRgb},          {18, 64, {0, 255, 0}},
        {28, 64, paperRgb}, {56, 68, {0x20, 0x60, 0xE0}}, {74, 68, paperRgb},
    };
    for (bool caching : {false, true}) {
        render::Painter p;
        p.setCaching(caching);
        Canvas c(200, 120);
        paint(p, *root, c);
        expectProbes(c, probes, 10, caching ? "cached" : "vectors");
    }
}

// An SVG document of a few kilobytes can hold the rasteriser for seconds or minutes: blurs over a
// large area, or a path of many crossing curves. Painted as the loop paints, with a short wait for
// pictures, no paint takes long, whether the picture is cached or drawn from vectors; a picture
// past the deadline is given up and shown as nothing, and one that draws quickly still shows.
TEST(Render, NoSvgPictureHoldsAPaint)
{
    const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">)";
    std::string blurred = head + R"(<filter id="f" x="-1" y="-1" width="3" height="3">)" +
                          R"(<feGaussianBlur stdDeviation="60"/></filter>)";
    for (int i = 0; i < 21; ++i) {
        blurred += R"svg(<rect width="400" height="300" fill="#f00" filter="url(#f)"/>)svg";
    }
    blurred += "</svg>";
    std::string crossing = head + R"(<path fill="none" stroke="#f00" d="M0 0)";
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return std::to_string(seed >> 8 & 511);
    };
    for (int i = 0; i < 3000; ++i) {
        crossing += " C" + next() + " " + next() + " " + next() + " " + next() + " " + next() +
                    " " + next();
    }
    crossing += R"("/></svg>)";
    struct Case
    {
        const char* name;
        std::string svg;
        bool givenUp;  // past the deadline, certainly
        bool shown;    // drawn in the end
    };
    const Case cases[] = {
        {"21 blurred rectangles", blurred, false, false},
        {"3,000 crossing curves", crossing, true, false},
        {"a square", svgSquare("#f00"), false, true},
    };
    for (const auto& c : cases) {
        for (bool caching : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (caching ? ", cached" : ", vectors"));
            auto m = pictureMovie({{movie::Blob::Kind::Svg, c.svg}}, {0, 0, 200, 150});
            auto root = std::make_shared<Node>();
            symbolNode(root, m, 0);
            render::Painter p;
            p.setCaching(caching);
            p.setPictureWait(Renderer::loopPictureWaitMs);
            std::string problems;
            p.setReporter([&problems](const std::string& s) { problems += s + "\n"; });
            Canvas canvas(200, 150);
            using Clock = std::chrono::steady_clock;
            const auto start = Clock::now();
            // The loop's own processor time: the wait for a picture is bounded by the painter,
            // and what else runs on a busy machine is no cost of the paint's.
            double longest = 0;
            bool unfinished = true;
            while (unfinished && Clock::now() - start < std::chrono::seconds(5)) {
                auto before = test::cpuNow();
                unfinished = p.paint(root.get(), canvas.surface(), 1, {0, 0}, 200, 150).unfinished;
                longest = std::max(
                    longest,
                    std::chrono::duration<double, std::milli>(test::cpuNow() - before).count());
            }
            EXPECT_LT(longest, 50);
            EXPECT_FALSE(unfinished) << "still waiting for the picture";
            if (c.givenUp) {
                EXPECT_NE(problems.find("takes too long"), std::string::npos) << problems;
            }
            if (c.givenUp || c.shown) {
                EXPECT_EQ(canvas.ink().any(), c.shown) << problems;
            }
        }
    }
}

// The workers that rasterise SVG pictures belong to the painter's store of pictures: a painter
// that goes while a raster is still pending takes its workers, and what they drew, with it.
TEST(Render, SvgWorkersEndWithTheirPainter)
{
    // Our workers, by their name: the rasteriser starts threads of its own.
    auto threads = [] {
        int n = 0;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            n += name == render::svgWorkerName;
        }
        return n;
    };
    const std::string blurred =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">)"
        R"(<filter id="f"><feGaussianBlur stdDeviation="30"/></filter>)"
        R"svg(<rect width="400" height="300" fill="#f00" filter="url(#f)"/></svg>)svg";
    auto m = pictureMovie({{movie::Blob::Kind::Svg, blurred}}, {0, 0, 200, 150});
    auto root = std::make_shared<Node>();
    symbolNode(root, m, 0);
    Canvas canvas(200, 150);
    {
        // Blurred once here first: the rasteriser starts threads of its own for a blur, once, and
        // threads take the name of the thread that starts them.
        RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(blurred.data()),
                                                  blurred.size(), nullptr);
        ASSERT_NE(h, nullptr);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 150);
        cairo_t* cr = cairo_create(s);
        RsvgRectangle all{0, 0, 200, 150};
        EXPECT_TRUE(rsvg_handle_render_document(h, cr, &all, nullptr));
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        g_object_unref(h);
    }
    const auto before = threads();
    {
        render::Painter p;
        p.setPictureWait(0);
        EXPECT_TRUE(p.paint(root.get(), canvas.surface(), 1, {0, 0}, 200, 150).unfinished);
        EXPECT_GT(threads(), before);
    }
    EXPECT_EQ(threads(), before);
}

TEST(Render, SvgPicturesLoadNothingFromOutside)
{
    auto dir = std::filesystem::temp_directory_path();
    auto red = dir / "rozuv-render-outside.png";
    {
        std::ofstream(red, std::ios::binary) << pngOf(10, 10, 0xFFFF0000);
    }
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                      R"(xmlns:xlink="http://www.w3.org/1999/xlink" width="10" height="10">)"
                      R"(<image width="10" height="5" xlink:href="file://)" +
                      red.string() + R"("/><image y="5" width="10" height="5" xlink:href=")" +
                      red.filename().string() + R"("/></svg>)";
    auto m = pictureMovie({{movie::Blob::Kind::Svg, svg}}, {0, 0, 40, 40});
    auto root = std::make_shared<Node>();
    symbolNode(root, m, 0);
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    render::Painter p;
    Canvas c(50, 50);
    paint(p, *root, c);
    std::filesystem::current_path(cwd);
    std::filesystem::remove(red);
    EXPECT_FALSE(c.ink().any());
}

TEST(Render, DamagedPicturesDrawNothingAndAreReportedOnce)
{
    std::string png = pngOf(8, 8, 0xFFFF0000);
    std::string huge = png;
    huge[16] = 0x7F;  // IHDR width: far beyond any screen
    struct Case
    {
        const char* name;
        movie::Blob::Kind kind;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated SVG", movie::Blob::Kind::Svg, svgSquare("#f00").substr(0, 60)},
        {"not SVG at all", movie::Blob::Kind::Svg, "hello"},
        {"truncated PNG", movie::Blob::Kind::Png, png.substr(0, png.size() / 2)},
        {"PNG claiming a huge size", movie::Blob::Kind::Png, huge},
        {"truncated JPEG", movie::Blob::Kind::Jpeg,
         std::string(reinterpret_cast<const char*>(blueJpeg), 200)},
        {"a sound where a picture belongs", movie::Blob::Kind::Mp3, "ID3\x03"},
    };
    for (const auto& c : cases) {
        for (bool asBitmap : {false, true}) {
            auto m = pictureMovie({{c.kind, c.bytes}}, {0, 0, 40, 40});
            auto root = std::make_shared<Node>();
            if (asBitmap) {
                auto n = add(root);
                n->pictureBytes = std::make_shared<std::string>(c.bytes);
                n->pictureRect = {0, 0, 40, 40};
            } else {
                symbolNode(root, m, 0);
            }
            int reports = 0;
            render::Painter p;
            p.setReporter([&reports](const std::string&) { ++reports; });
            Canvas canvas(50, 50);
            for (int frame = 0; frame < 3; ++frame) paint(p, *root, canvas);
            EXPECT_FALSE(canvas.ink().any()) << c.name;
            EXPECT_EQ(reports, 1) << c.name << (asBitmap ? " as a bitmap" : " in a movie");
        }
    }
}

// Pictures off the screen are not decoded, as a game's cards waiting beside it: a damaged one
// tells so only once it comes into view, and a sound one then draws at once.
TEST(Render, PicturesOffTheScreenAreDecodedOnlyWhenTheyShow)
{
    auto m = pictureMovie(
        {{movie::Blob::Kind::Svg, "hello"}, {movie::Blob::Kind::Svg, svgSquare("#f00")}},
        {0, 0, 40, 40});
    auto root = std::make_shared<Node>();
    auto broken = symbolNode(root, m, 0);
    auto sound = symbolNode(root, m, 1);
    broken->x = -200;
    sound->x = 300;
    int reports = 0;
    render::Painter p;
    p.setReporter([&reports](const std::string&) { ++reports; });
    Canvas canvas(100, 50);
    for (int frame = 0; frame < 3; ++frame) paint(p, *root, canvas);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(canvas.ink().any());

    broken->x = 0;
    sound->x = 50;
    for (int frame = 0; frame < 3; ++frame) paint(p, *root, canvas);
    EXPECT_EQ(reports, 1);
    expectProbes(canvas, {{20, 20, paperRgb}, {70, 20, redRgb}}, 1, "in view");
}

TEST(Render, EqualPicturesOfTwoMoviesAreDecodedOnce)
{
    render::PictureStore store;
    auto a = std::make_shared<std::string>(svgSquare("#f00"));
    auto b = std::make_shared<std::string>(*a);
    auto other = std::make_shared<std::string>(svgSquare("#00f"));
    bool fresh = false;
    render::Decoded& first = *store.get(a, *a, movie::Blob::Kind::Svg, fresh);
    EXPECT_TRUE(fresh);
    render::Decoded& second = *store.get(b, *b, movie::Blob::Kind::Svg, fresh);
    EXPECT_TRUE(fresh) << "new bytes to the store, though their picture is shared";
    EXPECT_EQ(&first, &second);
    EXPECT_NE(&first, store.get(other, *other, movie::Blob::Kind::Svg, fresh).get());

    // The first movie goes; the second keeps the picture it shares.
    a.reset();
    store.dropUnowned();
    render::Decoded& kept = *store.get(b, *b, movie::Blob::Kind::Svg, fresh);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(&kept, &second);
    EXPECT_TRUE(kept.ok());

    // A broken picture is reported for every movie that holds it.
    auto broken1 = std::make_shared<std::string>("hello");
    auto broken2 = std::make_shared<std::string>("hello");
    EXPECT_FALSE(store.get(broken1, *broken1, movie::Blob::Kind::Svg, fresh)->ok());
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(store.get(broken2, *broken2, movie::Blob::Kind::Svg, fresh)->ok());
    EXPECT_TRUE(fresh);
}

// Past its budget the store lets go of the pictures drawn least lately, never of one drawn in
// this frame or the last, and decodes them again when they are drawn again.
TEST(Render, DecodedPicturesPastTheBudgetAreLetGo)
{
    render::PictureStore store;
    constexpr std::size_t one = 100 * 100 * 4;
    store.setBudget(2 * one);  // two pictures of 100 x 100
    std::vector<std::shared_ptr<std::string>> pngs;
    for (uint32_t i = 0; i < 3; ++i)
        pngs.push_back(std::make_shared<std::string>(pngOf(100, 100, 0xFF000000 + i)));
    // A frame each: the pictures drawn in it, those that were decoded, the bytes held after it.
    struct Frame
    {
        std::vector<int> drawn, decoded;
        std::size_t held;
    };
    const Frame frames[] = {
        {{0}, {0}, one},           {{1}, {1}, 2 * one},
        {{0}, {}, 2 * one},        {{2}, {2}, 2 * one},  // lets 1 go
        {{0, 2, 1}, {1}, 3 * one},                       // all on the screen: over the budget
        {{0, 2, 1}, {}, 3 * one},                        // and none decoded again
        {{0}, {}, 3 * one},                              // 1 and 2 were drawn in the frame before
        {{0}, {}, 2 * one},                              // one of them goes
    };
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        std::vector<int> decoded;
        for (int i : frames[f].drawn) {
            bool fresh = false;
            EXPECT_TRUE(store.get(pngs[i], *pngs[i], movie::Blob::Kind::Png, fresh)->ok());
            if (fresh) decoded.push_back(i);
        }
        store.endFrame();
        EXPECT_EQ(decoded, frames[f].decoded);
        EXPECT_EQ(store.bytes(), frames[f].held);
    }
    store.setBudget(0);
    bool fresh = false;
    store.get(pngs[0], *pngs[0], movie::Blob::Kind::Png, fresh);
    store.endFrame();
    EXPECT_EQ(store.bytes(), one) << "the picture drawn stays";
}

// A screen of more decoded pictures than the budget, as a side panel of large icons: each is
// decoded once, the frames after the first are quick, and the pictures are let go soon after they
// leave the screen.
TEST(Render, AScreenOverThePictureBudgetDecodesEachPictureOnce)
{
    constexpr int icons = 16;  // 4 MiB each decoded, 64 MiB in all
    auto root = std::make_shared<Node>();
    std::vector<std::shared_ptr<movie::Movie>> movies;
    for (int i = 0; i < icons; ++i) {
        movies.push_back(
            pictureMovie({{movie::Blob::Kind::Png, pngOf(1024, 1024, 0xFF000000 + uint32_t(i))}},
                         {0, 0, 40, 40}));
        auto n = symbolNode(root, movies.back(), 0);
        n->x = 45 * (i % 8);
        n->y = 45 * (i / 8);
    }
    Canvas canvas(400, 100);
    render::Painter p;
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        for (auto& n : root->children) n->x += 1;  // repainted every frame
        // Processor time, however busy the machine is with others.
        auto cpu = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
        };
        auto start = cpu();
        paint(p, *root, canvas);
        auto took = cpu() - start;
        EXPECT_EQ(p.stats().decoded, frame == 0 ? icons : 0);
        if (frame > 0) {
            EXPECT_LT(took, std::chrono::milliseconds(50));
        }
    }
    EXPECT_GE(p.pictureBytes(), icons * (4u << 20)) << "all held while shown";
    root->children.clear();  // the movies are still loaded
    for (int frame = 0; frame < 2; ++frame) paint(p, *root, canvas);
    EXPECT_LE(p.pictureBytes(), 24u << 20);
}

// A topic's thumbnails are movies of their own with equal cards: one bitmap serves them all, and
// it outlives the movie that drew it first while another still shows it.
TEST(Render, EqualPicturesOfTwoMoviesShareOneBitmap)
{
    const Rect rect{0, 0, 40, 40};
    auto first = pictureMovie({{movie::Blob::Kind::Svg, svgSquare("#f00")}}, rect);
    auto second = pictureMovie({{movie::Blob::Kind::Svg, svgSquare("#f00")}}, rect);
    auto blue = pictureMovie({{movie::Blob::Kind::Svg, svgSquare("#00f")}}, rect);
    auto root = std::make_shared<Node>();
    symbolNode(root, first, 0);
    symbolNode(root, second, 0)->x = 50;
    symbolNode(root, blue, 0)->x = 100;
    for (double x : {150, 175}) {  // equal pictures set in code
        auto code = add(root, x, 0);
        code->pictureBytes = std::make_shared<std::string>(pngOf(20, 20, 0xFF00FF00));
    }

    render::Painter p;
    Canvas c(200, 50);
    paint(p, *root, c);
    EXPECT_EQ(p.stats().rasterised, 3);
    expectProbes(c,
                 {{20, 20, redRgb},
                  {70, 20, redRgb},
                  {120, 20, blueRgb},
                  {160, 10, {0, 255, 0}},
                  {185, 10, {0, 255, 0}}},
                 1, "shared");

    root->children.erase(root->children.begin());
    first.reset();
    for (int frame = 0; frame < 30; ++frame) paint(p, *root, c);
    root->children.front()->x = 0;
    paint(p, *root, c);
    EXPECT_EQ(p.stats().rasterised, 0);
    expectProbes(c, {{20, 20, redRgb}, {70, 20, paperRgb}}, 1, "kept");
}

// A scene of every kind of leaf, placed on whole device pixels at a scale of 1.5.
std::shared_ptr<Node> leafScene(const std::shared_ptr<const movie::Movie>& m)
{
    auto root = std::make_shared<Node>();
    auto face = add(root, 10, 10);
    movie::ShapePart round = rectPart(0, 0, 40, 30, red);
    round.fill->gradient = movie::Gradient{movie::Gradient::Kind::Radial,
                                           15,
                                           10,
                                           0,
                                           0,
                                           30,
                                           {{0.f, Color::rgb(0xFFFFFF)}, {1.f, blue}}};
    round.stroke = movie::Paint{ink, {}};
    round.strokeWidth = 3;
    face->drawing.push_back(round);
    textNode(root, "Abc", {60, 4, 80, 40}, 24);
    symbolNode(root, m, 0)->y = 60;
    auto bitmap = add(root, 80, 60);
    bitmap->pictureBytes = std::make_shared<std::string>(pngOf(6, 6, 0xFF00A000));
    bitmap->pictureRect = {0, 0, 30, 30};
    return root;
}

int maxDifference(const Canvas& a, const Canvas& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            Rgb p = a.at(x, y), q = b.at(x, y);
            worst =
                std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return worst;
}

// Where the stage's edge falls between pixels, repainting around something that moves along it,
// over the paper or under opaque art, gives what a full redraw gives.
// A character at rest: a body that breathes (zoomed a little more and less, about its feet) and
// eyes that blink, drawn as pictures in boxes with wide clear margins around their ink, beside
// still feet. A step repaints no more than the pixels that change, found by comparing the
// pictures, with a few pixels of smoothing around them, and lands on the whole picture.
TEST(Render, AStillScreenRepaintsWhatMovesAlone)
{
    auto svg = [](const char* ink) {
        return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)") +
               ink + "</svg>";
    };
    auto m = pictureMovie(
        {{movie::Blob::Kind::Svg,
          svg(R"(<ellipse cx="100" cy="150" rx="40" ry="50" fill="#f00"/>)")},
         {movie::Blob::Kind::Svg, svg(R"(<circle cx="100" cy="100" r="8" fill="#222"/>)")},
         {movie::Blob::Kind::Svg,
          svg(R"(<rect x="70" y="190" width="60" height="10" fill="#00f"/>)")}},
        {-100, -200, 200, 200});
    auto root = std::make_shared<Node>();
    auto character = add(root, 160, 240);
    auto body = symbolNode(character, m, 0);
    auto eye = symbolNode(character, m, 1);
    eye->y = -60;
    symbolNode(character, m, 2);
    Canvas kept(320, 260), fresh(320, 260), last(320, 260);
    render::Painter partial, full;
    partial.paint(root.get(), kept.surface(), 1, {0, 0}, 320, 260, Target::Kept);
    full.paint(root.get(), fresh.surface(), 1, {0, 0}, 320, 260);
    // Breaths, then a blink, twice: the first time, each pose's bitmap is rasterised; the second,
    // all are drawn from their bitmaps, as on a screen at rest.
    struct Pose
    {
        double breath, eyeOpen;
    };
    const Pose poses[] = {{1.02, 1}, {1.04, 1}, {1.02, 1}, {1.03, 1}, {1.03, 0.1}, {1.03, 1}};
    for (int round = 0; round < 2; ++round)
        for (const Pose& pose : poses) {
            SCOPED_TRACE(testing::Message()
                         << "breath " << pose.breath << ", eye " << pose.eyeOpen);
            last = kept;
            body->scaleX = 2 - pose.breath;
            body->scaleY = pose.breath;
            eye->scaleY = pose.eyeOpen;
            auto r = partial.paint(root.get(), kept.surface(), 1, {0, 0}, 320, 260, Target::Kept);
            full.paint(root.get(), fresh.surface(), 1, {0, 0}, 320, 260);
            EXPECT_LE(maxDifference(kept, fresh), 1);
            if (round == 0) continue;
            ASSERT_FALSE(r.whole);
            // What really changed, as rows of pixels: each row's changed span, widened by the
            // smoothing and rounding that a repaint must cover.
            double changed = 0;
            for (int y = 0; y < kept.height(); ++y) {
                int l = kept.width(), rr = -1;
                for (int x = 0; x < kept.width(); ++x) {
                    if (kept.at(x, y) == last.at(x, y)) continue;
                    l = std::min(l, x);
                    rr = std::max(rr, x);
                }
                if (rr >= 0) changed += rr - l + 1 + 2 * 8;
            }
            double repainted = 0;
            for (const Rect& rect : r.rects) repainted += rect.w * rect.h;
            EXPECT_GT(changed, 0);
            EXPECT_LE(repainted, std::max(2 * changed, 40.0 * 40));
        }
}

TEST(Render, StageEdgesBetweenPixelsRepaintAsAFullRedraw)
{
    auto root = std::make_shared<Node>();
    auto backdrop = box(root, {0, 0, 1100, 700}, Color::rgb(0xDDEEFF));
    auto mover = box(root, {0, 0, 10, 10}, red);
    Canvas kept(600, 400), fresh(600, 400);
    render::Painter partial;
    for (int frame = 0; frame < 8; ++frame) {
        mover->x = 4 * frame;
        mover->y = 680 + 2 * frame;
        backdrop->visible = frame < 6;  // opaque art at the edge, then the paper
        partial.paint(root.get(), kept.surface(), 0.5, {25.5, 0.5}, 1100, 700, Target::Kept);
        render::Painter full;
        full.paint(root.get(), fresh.surface(), 0.5, {25.5, 0.5}, 1100, 700);
        EXPECT_LE(maxDifference(kept, fresh), 1) << frame;
    }
}

TEST(Render, CachedBitmapsMatchVectorsAtWholePixels)
{
    auto m = pictureMovie({{movie::Blob::Kind::Svg, svgSquare("#f80")}}, {0, 0, 40, 40});
    auto root = leafScene(m);
    Canvas vectors(240, 160), cached(240, 160);
    render::Painter plain, fast;
    plain.setCaching(false);
    paint(plain, *root, vectors, 1.5);
    ASSERT_TRUE(vectors.ink(inkRgb).any());

    paint(fast, *root, cached, 1.5);
    EXPECT_EQ(fast.stats().rasterised, 4);
    paint(fast, *root, cached, 1.5);
    EXPECT_EQ(fast.stats().blits, 4);
    EXPECT_EQ(fast.stats().vectors, 0);
    EXPECT_LE(maxDifference(vectors, cached), 2);

    // Off the pixel grid the bitmaps land on the nearest whole pixel: where the vectors were.
    for (auto& c : root->children) c->x += 0.3;  // 0.45 pixels
    paint(fast, *root, cached, 1.5);
    EXPECT_EQ(fast.stats().blits, 4);
    EXPECT_LE(maxDifference(vectors, cached), 2);
}

// Large art is blitted by copying the opaque rectangle found inside it and blending the rest.
// Whatever the search finds, the picture is the one the vectors give over the backdrop: a
// rectangle reaching one clear pixel would punch a hole through the backdrop.
TEST(Render, OpaqueInsidesOfLargeArtAreCopiedWithoutLosingWhatShowsThrough)
{
    const std::string body = R"(<rect x="6" y="6" width="288" height="288" rx="20" fill="#3a8"/>)";
    struct Case
    {
        const char* what;
        std::string cutOut;  // drawn in paper-clear over the body
    } cases[] = {
        {"a soft rim only", ""},
        {"a bay cut in from the left", R"(<rect x="0" y="100" width="60" height="40"/>)"},
        {"a cloud over the top right", R"(<circle cx="250" cy="10" r="45"/>)"},
        {"a hole in the middle", R"(<circle cx="150" cy="150" r="4"/>)"},
        {"a thin slit near the bottom", R"(<rect x="40" y="270" width="220" height="2"/>)"},
    };
    for (const Case& c : cases) {
        std::string svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300"><defs>)"
            R"(<mask id="m"><rect width="300" height="300" fill="#fff"/><g fill="#000">)" +
            c.cutOut + R"svg(</g></mask></defs><g mask="url(#m)">)svg" + body + "</g></svg>";
        auto m = pictureMovie({{movie::Blob::Kind::Svg, svg}}, {0, 0, 300, 300});
        auto root = std::make_shared<Node>();
        box(root, {0, 0, 340, 340}, red);
        symbolNode(root, m, 0)->x = 20;
        root->children.back()->y = 20;
        Canvas vectors(340, 340), cached(340, 340);
        render::Painter plain, fast;
        plain.setCaching(false);
        paint(plain, *root, vectors);
        paint(fast, *root, cached);
        paint(fast, *root, cached);
        EXPECT_EQ(fast.stats().blits, 2) << c.what;
        EXPECT_LE(maxDifference(vectors, cached), 2) << c.what;
    }
}

// A picture framed with room to spare keeps a bitmap of its drawing only, which still lands
// where the vectors do, blitted or turned.
TEST(Render, PicturesKeepOnlyTheirInkInTheCache)
{
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                      R"(<rect x="60" y="70" width="20" height="15" fill="#2b2a4c"/></svg>)";
    auto m = pictureMovie({{movie::Blob::Kind::Svg, svg}}, {0, 0, 100, 100});
    auto root = std::make_shared<Node>();
    auto n = symbolNode(root, m, 0);
    n->x = 10;
    n->y = 20;
    for (double turn : {0.0, 30.0}) {
        n->rotation = turn;
        Canvas vectors(240, 240), cached(240, 240);
        render::Painter plain, fast;
        plain.setCaching(false);
        paint(plain, *root, vectors, 1.5);
        for (int frame = 0; frame < 2; ++frame) paint(fast, *root, cached, 1.5);
        EXPECT_EQ(fast.stats().blits + fast.stats().transformed, 1) << turn;
        // The whole frame would take 150 x 150 pixels, its drawing 32 x 24 or so.
        EXPECT_LT(fast.cacheBytes(), 60u * 60 * 4) << turn;
        auto want = vectors.ink(inkRgb), got = cached.ink(inkRgb);
        ASSERT_TRUE(want.any()) << turn;
        EXPECT_LE(std::abs(got.l - want.l), 1) << turn;
        EXPECT_LE(std::abs(got.t - want.t), 1) << turn;
        EXPECT_LE(std::abs(got.r - want.r), 1) << turn;
        EXPECT_LE(std::abs(got.b - want.b), 1) << turn;
    }
}

// A mirrored picture, as a character facing the other way, is drawn as its twin is: blitted from
// a mirrored bitmap while it holds still, zoomed from one while it breathes, and where the
// vectors are either way.
TEST(Render, MirroredPicturesAreBlittedAndZoomedAsOthersAre)
{
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                      R"(<rect x="10" y="20" width="30" height="60" fill="#2b2a4c"/></svg>)";
    auto m = pictureMovie({{movie::Blob::Kind::Svg, svg}}, {0, 0, 100, 100});
    auto root = std::make_shared<Node>();
    box(root, {0, 0, 200, 160}, Color::rgb(0xDDEEFF));
    auto n = symbolNode(root, m, 0);
    n->x = 130;  // on whole pixels, where a blit lands as the vectors do
    n->y = 10;
    struct Case
    {
        const char* what;
        double sx, sy;
        bool still;
    } cases[] = {
        {"facing left", -1, 1, true},
        {"upside down", 1, -1, true},
        {"facing left, breathing", -1.04, 1.07, false},
    };
    for (const Case& c : cases) {
        n->scaleX = c.sx;
        n->scaleY = c.sy;
        if (c.sy < 0) n->y = 130;
        Canvas vectors(300, 240), cached(300, 240);
        render::Painter plain, fast;
        plain.setCaching(false);
        paint(plain, *root, vectors, 1.5);
        for (int frame = 0; frame < 2; ++frame) {
            if (!c.still) n->scaleY += 0.01;  // a new scale each frame
            paint(fast, *root, cached, 1.5);
        }
        if (!c.still) paint(plain, *root, vectors, 1.5);
        EXPECT_EQ(fast.stats().transformed, c.still ? 0 : 1) << c.what;
        auto want = vectors.ink(inkRgb), got = cached.ink(inkRgb);
        ASSERT_TRUE(want.any()) << c.what;
        EXPECT_LE(std::abs(got.l - want.l), 1) << c.what;
        EXPECT_LE(std::abs(got.t - want.t), 1) << c.what;
        EXPECT_LE(std::abs(got.r - want.r), 1) << c.what;
        EXPECT_LE(std::abs(got.b - want.b), 1) << c.what;
        if (c.still) {
            EXPECT_LE(maxDifference(vectors, cached), 2) << c.what;
        }
    }
}

// A cache with no room left draws from vectors, on the whole pixels its bitmaps would land on:
// whichever way a part of the screen was drawn, the art stands in the same place.
TEST(Render, WhatTheCacheCannotHoldLandsWhereABlitWould)
{
    auto m = pictureMovie({{movie::Blob::Kind::Svg, svgSquare("#f80")}}, {0, 0, 40, 40});
    auto root = leafScene(m);
    for (auto& c : root->children) c->x += 0.3;  // 0.45 pixels off the grid
    Canvas tight(240, 160), roomy(240, 160);
    render::Painter full, spacious;
    full.setCacheBudget(1);
    for (int i = 0; i < 2; ++i) {
        paint(full, *root, tight, 1.5);
        paint(spacious, *root, roomy, 1.5);
    }
    EXPECT_EQ(full.stats().blits, 0);
    EXPECT_EQ(spacious.stats().blits, 4);
    EXPECT_LE(maxDifference(tight, roomy), 2);
}

// Two painters see the same moving scene: one repaints only what changed into the picture it
// keeps, the other paints every frame afresh. They must show the same picture all along.
TEST(Render, PartialRepaintsMatchFullRedraws)
{
    auto m = pictureMovie({{movie::Blob::Kind::Svg, svgSquare("#f80")}}, {0, 0, 40, 40});
    auto root = std::make_shared<Node>();
    box(root, {0, 0, 400, 300}, Color::rgb(0xDDEEFF));  // a backdrop, copied rather than blended
    auto scene = leafScene(m);
    scene->parent = root;
    root->children.push_back(scene);
    auto mover = box(root, {0, 0, 30, 20}, red);
    mover->x = 200;
    mover->y = 150;
    auto turner = box(root, {-15, -10, 30, 20}, blue);
    turner->x = 300;
    turner->y = 60;
    auto group = add(root, 20, 200);  // two pieces under one alpha: composited as a group
    box(group, {0, 0, 40, 40}, red);
    box(group, {20, 20, 40, 40}, blue);
    auto tinted = box(root, {100, 200, 40, 40}, green);
    tinted->tint = Color{0, 0, 255, 128};
    auto maskedBox = box(root, {180, 200, 80, 60}, red);
    auto mask = box(root, {0, 0, 30, 30}, ink);
    mask->isMask = true;
    mask->x = 190;
    mask->y = 210;
    maskedBox->mask = mask;
    auto timelineMask = box(root, {280, 200, 40, 40}, ink);
    timelineMask->maskedBelow = 1;
    auto underTimelineMask = box(root, {270, 190, 80, 80}, green);
    auto scroller = add(root, 330, 120);
    scroller->scrollRect = Rect{0, 0, 50, 50};
    box(scroller, {0, 0, 100, 100}, red);
    box(scroller, {25, 25, 50, 50}, blue);
    TextState& words = *scene->children[1]->text;

    struct Step
    {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"nothing", [] {}},
        {"a move off the pixel grid", [&] { mover->x += 3.3; }},
        {"a turn", [&] { turner->rotation += 17; }},
        {"new text",
         [&] {
             words.text = "Abcdef";
             words.measured = false;
         }},
        {"a clip removed", [&] { std::erase(scene->children, scene->children[2]); }},
        {"a clip raised",
         [&] {
             std::erase(root->children, mover);
             root->children.push_back(mover);
             mover->x = 20;
             mover->y = 10;  // now over the scene's art
         }},
        {"group alpha", [&] { group->alpha = 0.5; }},
        {"hidden", [&] { tinted->visible = false; }},
        {"shown and re-tinted",
         [&] {
             tinted->visible = true;
             tinted->tint = Color{255, 0, 0, 200};
         }},
        {"the mask moves", [&] { mask->x += 25; }},
        {"the timeline mask grows", [&] { timelineMask->scaleX = 1.5; }},
        {"scrolled", [&] { scroller->scrollRect->x += 12.5; }},
        {"a clip added",
         [&] {
             box(root, {150, 100, 60, 40}, green);
         }},
        {"the backdrop darkens", [&] { root->children[0]->alpha = 0.6; }},
        {"nothing again", [] {}},
    };
    Canvas kept(420, 300), fresh(420, 300);
    render::Painter partial, full;
    auto draw = [&] {
        auto r = partial.paint(root.get(), kept.surface(), 1, {0, 0}, 420, 300, Target::Kept);
        full.paint(root.get(), fresh.surface(), 1, {0, 0}, 420, 300);
        return r;
    };
    EXPECT_TRUE(draw().whole);
    for (const auto& s : steps) {
        s.change();
        auto r = draw();
        EXPECT_LE(maxDifference(kept, fresh), 1) << s.what;
        if (std::string_view(s.what).starts_with("nothing")) {
            EXPECT_TRUE(r.nothing()) << s.what;
        }
    }

    // A blitted clip that moves less than rounds to another pixel changes no pixel.
    mover->x += 0.2;
    EXPECT_TRUE(draw().nothing());
    EXPECT_LE(maxDifference(kept, fresh), 1);

    // A small change repaints a small part; a target that is new is painted whole.
    mover->x += 1;
    auto r = draw();
    ASSERT_FALSE(r.whole);
    double area = 0;
    for (const auto& rect : r.rects) area += rect.w * rect.h;
    EXPECT_LT(area, 60 * 40);
    Canvas other(420, 300);
    EXPECT_TRUE(
        partial.paint(root.get(), other.surface(), 1, {0, 0}, 420, 300, Target::Kept).whole);
}

// Where an opaque bitmap covers a repainted part, what lies under it is not drawn: the backdrop
// and a clip under a card whose face changes, and the paper under the backdrop.
TEST(Render, ArtUnderOpaqueBitmapsIsNotRepainted)
{
    auto root = std::make_shared<Node>();
    box(root, {0, 0, 420, 300}, Color::rgb(0xDDEEFF));
    box(root, {160, 110, 20, 20}, blue);
    auto card = box(root, {0, 0, 300, 280}, Color::rgb(0xFFF4D0));
    card->x = 60;
    card->y = 10;
    auto face = box(root, {150, 100, 40, 40}, red);
    Canvas kept(420, 300), fresh(420, 300);
    render::Painter partial, full;
    auto draw = [&](const char* what) {
        partial.paint(root.get(), kept.surface(), 1, {0, 0}, 420, 300, Target::Kept);
        full.paint(root.get(), fresh.surface(), 1, {0, 0}, 420, 300);
        EXPECT_LE(maxDifference(kept, fresh), 1) << what;
    };
    draw("first");
    draw("cached");
    face->x += 7;
    draw("the face moves");
    EXPECT_GE(partial.stats().hidden, 2);
    // Through a card drawn see-through or in a group, what is under it shows.
    card->alpha = 0.5;
    face->x += 7;
    draw("see-through");
    EXPECT_EQ(partial.stats().hidden, 0);
    card->alpha = 1;
    card->tint = Color{0, 0, 255, 60};
    face->x += 7;
    draw("tinted");
    EXPECT_EQ(partial.stats().hidden, 0);
}

// A backdrop far wider than the screen is cached in tiles, and hides what is under it where the
// tiles a repaint reaches are opaque: not through a gap in it, nor when it is drawn see-through.
TEST(Render, ArtUnderOpaqueTilesIsNotRepainted)
{
    constexpr int w = 600, h = 400;
    auto root = std::make_shared<Node>();
    box(root, {100, 100, 40, 40}, blue);
    box(root, {360, 100, 30, 40}, green);
    auto backdrop = add(root);
    // Wide enough to be cached in tiles, with a gap where what is under it shows: across the
    // edge of two tiles, which are opaque beside it.
    backdrop->drawing.push_back(rectPart(-400, -20, 752, 440, Color::rgb(0xDDEEFF)));
    backdrop->drawing.push_back(rectPart(400, -20, 1000, 440, Color::rgb(0xDDEEFF)));
    auto mover = box(root, {0, 0, 20, 20}, red);
    Canvas kept(w, h), fresh(w, h);
    render::Painter partial, full;
    auto draw = [&](const std::string& what) {
        partial.paint(root.get(), kept.surface(), 1, {0, 0}, w, h, Target::Kept);
        full.paint(root.get(), fresh.surface(), 1, {0, 0}, w, h);
        EXPECT_LE(maxDifference(kept, fresh), 1) << what;
    };
    draw("first");
    ASSERT_GT(partial.stats().blits, 3);  // the backdrop's tiles
    // Leaving the blue box, the mover repaints its old place too.
    struct Step
    {
        double x;
        int hidden;
    };
    for (Step s : {Step{110, 1}, Step{113, 1}, Step{362, 1}, Step{365, 0}}) {
        mover->x = s.x;
        mover->y = 110;
        draw("the mover at " + std::to_string(s.x));
        EXPECT_EQ(partial.stats().hidden, s.hidden) << s.x;
    }
    expectProbes(kept, {{366, 105, {0, 255, 0}}, {120, 105, {0xDD, 0xEE, 0xFF}}}, 1, "gap");
    backdrop->alpha = 0.5;
    draw("see-through");
    mover->x = 111;
    draw("see-through, the mover back");
    EXPECT_EQ(partial.stats().hidden, 0);
}

// Small things moving all over the screen are repainted in one walk over the tree, clipped to all
// their rectangles: the backdrop under them is blitted once, not once for each.
TEST(Render, DamageFarApartIsRepaintedInOneWalk)
{
    constexpr int w = 1200, h = 600;
    auto root = std::make_shared<Node>();
    box(root, {0, 0, w, h}, Color::rgb(0xDDEEFF));
    std::vector<std::shared_ptr<Node>> movers;
    for (int i = 0; i < 10; ++i) {
        movers.push_back(box(root, {0, 0, 40, 40}, i % 2 ? red : blue));
        movers.back()->x = 50 + 220 * (i % 5);
        movers.back()->y = i < 5 ? 60 : 480;
    }
    Canvas kept(w, h), fresh(w, h);
    render::Painter partial, full;
    partial.paint(root.get(), kept.surface(), 1, {0, 0}, w, h, Target::Kept);
    for (int frame = 1; frame <= 3; ++frame) {
        for (auto& m : movers) m->x += 1;
        Repaint r = partial.paint(root.get(), kept.surface(), 1, {0, 0}, w, h, Target::Kept);
        full.paint(root.get(), fresh.surface(), 1, {0, 0}, w, h);
        ASSERT_FALSE(r.whole);
        EXPECT_GT(r.rects.size(), 4u);
        EXPECT_EQ(partial.stats().blits, 1 + 10) << frame;
        EXPECT_LE(maxDifference(kept, fresh), 1) << frame;
    }
}

// Without the cache everything is drawn from vectors: a picture that moves and turns, and reaches
// past its frame, leaves nothing behind.
TEST(Render, PartialRepaintsFromVectorsMatchFullRedraws)
{
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20" width="20" )"
                      R"(height="20"><circle cx="10" cy="10" r="16" fill="#f80"/></svg>)";
    auto m = pictureMovie({{movie::Blob::Kind::Svg, svg}}, {0, 0, 20, 20});
    auto root = std::make_shared<Node>();
    auto n = symbolNode(root, m, 0);
    n->x = 40;
    n->y = 30;
    Canvas kept(160, 80), fresh(160, 80);
    render::Painter partial, full;
    partial.setCaching(false);
    full.setCaching(false);
    for (int frame = 0; frame < 4; ++frame) {
        n->x += 17;
        n->rotation += 10;
        partial.paint(root.get(), kept.surface(), 1, {0, 0}, 160, 80, Target::Kept);
        full.paint(root.get(), fresh.surface(), 1, {0, 0}, 160, 80);
        EXPECT_LE(maxDifference(kept, fresh), 1) << frame;
    }
}

// A new node where a node of the last frame was is new art: it starts afresh, as a painter that
// never saw the old one would draw it, and is not taken for the old one zooming.
TEST(Render, ANewNodeAtAGoneNodesAddressStartsAfresh)
{
    alignas(Node) static unsigned char place[sizeof(Node)];
    auto root = std::make_shared<Node>();
    auto make = [&root](double scale, double x) {
        std::shared_ptr<Node> n(new (place) Node, [](Node* gone) { gone->~Node(); });
        n->parent = root;
        n->scaleX = n->scaleY = scale;
        n->x = x;
        n->y = 10.4;
        n->drawing.push_back(rectPart(0, 0, 20, 20, red));
        root->children = {n};
    };
    render::Painter kept;
    Canvas c(100, 60);
    make(2, 5);
    paint(kept, *root, c);
    root->children.clear();
    make(1, 40.4);
    paint(kept, *root, c);

    render::Painter fresh;
    Canvas whole(100, 60);
    paint(fresh, *root, whole);
    EXPECT_EQ(maxDifference(c, whole), 0);
}

TEST(Render, WhatZoomsIsDrawnFromVectorsUntilItHoldsStill)
{
    auto root = std::make_shared<Node>();
    auto n = box(root, {0, 0, 20, 20}, red);
    render::Painter p;
    Canvas c(60, 60);
    struct Step
    {
        double scale;
        int rasterised, blits, vectors;
    };
    const Step steps[] = {{1, 1, 1, 0}, {1, 0, 1, 0}, {1.5, 0, 0, 1},
                          {2, 0, 0, 1}, {2, 1, 1, 0}, {2, 0, 1, 0}};
    for (const auto& s : steps) {
        n->scaleX = n->scaleY = s.scale;
        paint(p, *root, c);
        EXPECT_EQ(p.stats().rasterised, s.rasterised) << s.scale;
        EXPECT_EQ(p.stats().blits, s.blits) << s.scale;
        EXPECT_EQ(p.stats().vectors, s.vectors) << s.scale;
        EXPECT_EQ(c.at(int(19 * s.scale), 10), redRgb) << s.scale;
    }
}

// Turned bitmaps are painted by a sampler of our own: it must paint what Cairo's bilinear filter
// paints, over a backdrop, at any turn, zoom or flip, see-through, clipped, in a group, and at the
// target's edges.
TEST(Render, TurnedBitmapsPaintWhatCairosBilinearFilterPaints)
{
    using render::SurfacePtr;
    SurfacePtr art(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 37, 52));
    {
        cairo_t* c = cairo_create(art.get());
        cairo_set_source_rgb(c, 1, 0.5, 0);
        cairo_arc(c, 18, 26, 17, 0, 2 * M_PI);
        cairo_fill(c);
        cairo_set_source_rgba(c, 0, 0.3, 0.8, 0.6);
        cairo_rectangle(c, 0, 0, 20, 30);  // hard edges at the bitmap's own
        cairo_fill(c);
        cairo_destroy(c);
    }
    struct Case
    {
        const char* what;
        Matrix m;
        double alpha = 1;
        Rect clip{0, 0, 160, 120};
        bool group = false;
    };
    auto turned = [](double degrees, double scale, double x, double y) {
        return Matrix::compose(x, y, scale, scale, degrees);
    };
    const Case cases[] = {
        {"a slight turn", turned(3, 1, 60.3, 30.7)},
        {"turned and shrunk", turned(30, 0.8, 70.5, 20.2)},
        {"turned and grown", turned(137, 1.7, 110.1, 90.9)},
        {"a zoom", turned(0, 1.19, 40.4, 30.6)},
        {"flipped", Matrix{-1.1, 0.2, 0.3, 0.9, 90.2, 20.8}},
        {"see-through", turned(-20, 1.3, 60.7, 40.1), 0.6},
        {"over the target's edges", turned(45, 2.5, 10.5, -30.2)},
        {"clipped", turned(15, 1.4, 50.2, 20.4), 1, {55, 30, 30, 41}},
        {"in a group", turned(60, 1.2, 50.6, 10.3), 0.8, {20, 10, 130, 100}, true},
    };
    for (const Case& c : cases) {
        SurfacePtr mine(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 120));
        SurfacePtr theirs(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 120));
        for (auto* s : {mine.get(), theirs.get()}) {
            cairo_t* cr = cairo_create(s);
            cairo_set_source_rgb(cr, 0.85, 0.9, 1);
            cairo_paint(cr);
            cairo_rectangle(cr, c.clip.x, c.clip.y, c.clip.w, c.clip.h);
            cairo_clip(cr);
            if (c.group) {
                cairo_rectangle(cr, c.clip.x, c.clip.y, c.clip.w, c.clip.h);
                cairo_clip(cr);
                cairo_push_group(cr);
                cairo_set_source_rgba(cr, 0.2, 0.8, 0.3, 0.5);
                cairo_paint(cr);
            }
            bool painted = false;
            if (s == mine.get()) {
                painted = render::paintTurned(cr, art.get(), c.m, c.alpha);
            } else {
                cairo_matrix_t cm{c.m.a, c.m.b, c.m.c, c.m.d, c.m.tx, c.m.ty};
                cairo_set_matrix(cr, &cm);
                cairo_set_source_surface(cr, art.get(), 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
                cairo_paint_with_alpha(cr, c.alpha);
                cairo_identity_matrix(cr);
                painted = true;
            }
            EXPECT_TRUE(painted) << c.what;
            if (c.group) {
                cairo_pop_group_to_source(cr);
                cairo_paint(cr);
            }
            cairo_destroy(cr);
            cairo_surface_flush(s);
        }
        auto channels = [](cairo_surface_t* s, int x, int y) {
            return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                     y * cairo_image_surface_get_stride(s))[x];
        };
        int worst = 0, inked = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 160; ++x) {
                uint32_t a = channels(mine.get(), x, y), b = channels(theirs.get(), x, y);
                inked += b != channels(theirs.get(), 0, 119);
                for (int shift = 0; shift < 32; shift += 8) {
                    worst =
                        std::max(worst, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
                }
            }
        }
        EXPECT_GT(inked, 200) << c.what;
        EXPECT_LE(worst, 3) << c.what;
    }

    // A clip off the pixel grid is left to Cairo.
    SurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40));
    cairo_t* cr = cairo_create(target.get());
    cairo_rectangle(cr, 0.5, 0, 20, 20);
    cairo_clip(cr);
    EXPECT_FALSE(render::paintTurned(cr, art.get(), turned(10, 1, 5, 5), 1));
    cairo_destroy(cr);
}

TEST(Render, CacheKeepsToItsBudget)
{
    auto root = std::make_shared<Node>();
    box(root, {0, 0, 40, 40}, red);
    box(root, {50, 0, 40, 40}, blue);
    for (std::size_t budget : {std::size_t(0), std::size_t(16000), std::size_t(64) << 20}) {
        render::Painter p;
        p.setCacheBudget(budget);
        Canvas c(100, 50);
        for (int frame = 0; frame < 2; ++frame) {
            paint(p, *root, c);
            EXPECT_LE(p.cacheBytes(), budget);
            expectProbes(c, {{20, 20, redRgb}, {70, 20, blueRgb}}, 1, "budget");
        }
    }
}

// Art off the screen is never rasterised, and a newcomer does not push out what the last frame
// showed: with room for two bitmaps, three pieces settle into two blits and one drawing from
// vectors rather than rasterising again every frame.
TEST(Render, CacheSkipsWhatIsOffScreenAndDoesNotThrash)
{
    auto root = std::make_shared<Node>();
    box(root, {500, 0, 40, 40}, green);  // beyond the canvas
    box(root, {0, 0, 40, 40}, red);
    box(root, {50, 0, 40, 40}, blue);
    render::Painter p;
    p.setCacheBudget(16000);  // two 40x40 bitmaps
    Canvas c(100, 50);
    paint(p, *root, c);
    EXPECT_EQ(p.stats().rasterised, 2);
    EXPECT_EQ(p.stats().vectors, 0);

    auto newcomer = box(root, {30, 30, 40, 40}, green);
    std::rotate(root->children.begin() + 1, root->children.end() - 1, root->children.end());
    for (int frame = 0; frame < 3; ++frame) {
        paint(p, *root, c);
        EXPECT_EQ(p.stats().rasterised, 0) << frame;
        EXPECT_EQ(p.stats().blits, 2) << frame;
        EXPECT_EQ(p.stats().vectors, 1) << frame;
        expectProbes(c, {{10, 10, redRgb}, {35, 45, {0, 255, 0}}, {80, 20, blueRgb}}, 1, "drawn");
    }
}

// A clear fill is a hit area, not art: it is neither rasterised nor drawn, and hides nothing.
// A clear fill with a visible stroke still draws the stroke.
TEST(Render, ClearFillsCostNothing)
{
    auto root = std::make_shared<Node>();
    box(root, {0, 0, 40, 40}, red);
    box(root, {0, 0, 100, 50}, Color::rgb(0xFFFFFF, 0));
    auto ring = box(root, {60, 10, 30, 30}, Color::rgb(0xFFFFFF, 0));
    ring->drawing[0].stroke = movie::Paint{blue, {}};
    ring->drawing[0].strokeWidth = 4;
    render::Painter p;
    Canvas c(100, 50);
    paint(p, *root, c);
    EXPECT_EQ(p.stats().rasterised, 2);
    EXPECT_EQ(p.stats().vectors, 0);
    EXPECT_LT(p.cacheBytes(), 2u * 44 * 44 * 4);
    expectProbes(c, {{20, 20, redRgb}, {60, 25, blueRgb}, {75, 25, paperRgb}, {50, 45, paperRgb}},
                 1, "clear");
}

// The cache holds about what the screen shows: a screen that was left makes way for the next
// at once, keeping only a little of it, and gives the rest back a while later. Art that stays on
// the screen keeps its bitmap even while partial drawing has no reason to blit it.
TEST(Render, CacheHoldsWhatTheScreenShows)
{
    constexpr int w = 1600, h = 1000;
    const std::size_t layer = std::size_t(w / 2 + 2) * (h + 2) * 4;  // a rim of a pixel all round
    auto screen = [&](uint32_t first) {
        auto root = std::make_shared<Node>();
        for (uint32_t i = 0; i < 3; ++i) box(root, {0, 0, w / 2, h}, Color::rgb(first + i));
        return root;
    };
    render::Painter p;
    Canvas c(w, h);
    auto kept = [&](const Node& root) {
        p.paint(&root, c.surface(), 1, {0, 0}, w, h, Target::Kept);
    };
    auto left = screen(0x102030);
    kept(*left);
    EXPECT_GE(p.cacheBytes(), 3 * layer);

    auto next = screen(0x405060);
    auto mover = box(next, {0, 0, 20, 20}, red);
    mover->x = w - 300;
    kept(*next);
    EXPECT_EQ(p.stats().rasterised, 4);
    EXPECT_LE(p.cacheBytes(), 3 * layer + (8u << 20) + 20000);
    // Damage beside the layers for a few seconds, then across them.
    int rasterised = 0;
    for (int frame = 0; frame < 150; ++frame) {
        mover->x = frame < 100 ? w - 300 + frame : 400 + frame;
        kept(*next);
        rasterised += p.stats().rasterised;
    }
    EXPECT_EQ(rasterised, 0);
    EXPECT_LE(p.cacheBytes(), 3 * layer + 20000);
    expectProbes(c, {{200, 500, {0x40, 0x50, 0x62}}, {560, 10, redRgb}}, 1, "next screen");
}

#if defined(__linux__)
std::size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0, resident = 0;
    statm >> total >> resident;
    return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

// New tiles of a landscape are drawn where they go, not over the tiles between them that show
// already: what was drawn for the new ones stays as long as they do, beyond what the cache counts.
TEST(Render, NewTilesAreDrawnWithoutTheCachedTilesBetweenThem)
{
    constexpr int w = 1200, h = 800;
    struct Case
    {
        const char* what;
        double x;                 // of the window onto the landscape
        std::optional<Rect> was;  // its scroll rectangle at first; then it shows the whole screen
        double moved;             // then the landscape moves up and to the left by this much
    } cases[] = {
        {"a new column and a new row along two edges", 0, std::nullopt, 256},
        {"new tiles on either side, as a window opens from its middle", 450, Rect{450, 0, 300, h},
         0},
    };
    for (const Case& k : cases) {
        auto root = std::make_shared<Node>();
        auto window = add(root, k.x);
        window->scrollRect = k.was;
        auto land = box(window, {0, 0, 4000, 3000}, blue);
        land->drawing[0].fill =
            movie::Paint{{},
                         movie::Gradient{movie::Gradient::Kind::Linear,
                                         0,
                                         0,
                                         4000,
                                         3000,
                                         0,
                                         {{0, Color::rgb(0x40A040)}, {1, Color::rgb(0x206080)}}}};
        render::Painter p;
        Canvas c(w, h);
        p.paint(root.get(), c.surface(), 1, {0, 0}, w, h, Target::Kept);
        std::size_t cached = p.cacheBytes(), resident = residentBytes();
        window->x = 0;
        if (k.was) window->scrollRect = Rect{0, 0, w, h};
        land->x = land->y = -k.moved;
        p.paint(root.get(), c.surface(), 1, {0, 0}, w, h, Target::Kept);
        ASSERT_GT(p.cacheBytes(), cached) << k.what;
        EXPECT_LT(residentBytes() - resident, p.cacheBytes() - cached + (512u << 10)) << k.what;
        render::Painter full;
        Canvas whole(w, h);
        full.paint(root.get(), whole.surface(), 1, {0, 0}, w, h);
        EXPECT_LE(maxDifference(c, whole), 1) << k.what;
    }
}

// The most the process held at once since `peakFrom()`, over what it held then.
std::size_t peakResidentGrowth(std::size_t from)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024 - from;
    }
    return 0;
}

std::size_t peakFrom()
{
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    return residentBytes();
}

// Sparse art far larger than the screen, little squares far apart, is drawn without taking whole
// huge pages for the little ink in them: not even for a moment does the process hold much more
// than its tiles keep. Art that covers what is drawn still shows whole.
TEST(Render, SparseTiledArtTakesNoMoreMemoryThanItsInk)
{
    constexpr int w = 1920, h = 1080;
    auto root = std::make_shared<Node>();
    auto land = add(root);
    for (int y = 0; y < 3000; y += 300) {
        for (int x = 0; x < 4000; x += 300) land->drawing.push_back(rectPart(x, y, 20, 20, red));
    }
    render::Painter p;
    Canvas c(w, h);
    std::size_t before = peakFrom();
    p.paint(root.get(), c.surface(), 1, {0, 0}, w, h, Target::Kept);
    std::size_t peak = peakResidentGrowth(before);
    ASSERT_GT(p.cacheBytes(), 0u);
    // Room for a little drawing state and the sanitizers' own bookkeeping; huge pages under the
    // squares took 9 MiB.
    EXPECT_LT(peak, p.cacheBytes() + (4u << 20));
    expectProbes(c, {{610, 610, redRgb}, {1210, 910, redRgb}, {700, 700, paperRgb}}, 1, "squares");
}
#endif

// Tiles of one piece of art share the pages drawn for them, so a landscape that left the screen
// goes from the cache as a whole rather than down to the budget for art off the screen.
TEST(Render, TiledArtThatLeftTheScreenGoesAsAWhole)
{
    constexpr int w = 2000, h = 1200;
    render::Painter p;
    Canvas c(w, h);
    auto root = std::make_shared<Node>();
    // Shaded, so that its tiles hold pixels of their own.
    auto land = box(root, {-1700, 0, 5400, h}, Color::rgb(0x40A040));
    land->drawing[0].fill =
        movie::Paint{{},
                     movie::Gradient{movie::Gradient::Kind::Linear,
                                     0,
                                     0,
                                     0,
                                     h,
                                     0,
                                     {{0, Color::rgb(0x40A040)}, {1, Color::rgb(0x206020)}}}};
    p.paint(root.get(), c.surface(), 1, {0, 0}, w, h, Target::Kept);
    EXPECT_GE(p.cacheBytes(), std::size_t(w) * h * 4);
    EXPECT_LT(p.cacheBytes(), std::size_t(5400) * h * 4 / 2);  // in tiles, where it shows

    root->children.clear();
    box(root, {10, 10, 200, 200}, red);
    p.paint(root.get(), c.surface(), 1, {0, 0}, w, h, Target::Kept);
    EXPECT_LT(p.cacheBytes(), 1u << 20);
    expectProbes(c, {{100, 100, redRgb}, {1000, 600, paperRgb}}, 1, "next screen");
}

// A dimming cover of one colour, larger than the stage as a dialog's is, keeps one pixel for each
// tile of it rather than the tile's pixels, and blends as its bitmap would, with art moving under
// it and in partial repaints.
TEST(Render, TilesOfOneColourKeepOnePixel)
{
    constexpr int w = 800, h = 600;
    auto root = std::make_shared<Node>();
    box(root, {0, 0, w, h}, Color::rgb(0xDDEEFF));
    auto mover = box(root, {0, 0, 60, 60}, red);
    box(root, {-200, -300, 1200, 1200}, Color::rgb(0x2B2A4C, 150));
    render::Painter tiled, plain;
    plain.setCaching(false);
    Canvas c(w, h), vectors(w, h);
    for (int frame = 0; frame < 20; ++frame) {
        mover->x = 100 + 17 * frame;
        mover->y = 50 + 9 * frame;
        tiled.paint(root.get(), c.surface(), 1, {0, 0}, w, h, Target::Kept);
        paint(plain, *root, vectors);
        ASSERT_LE(maxDifference(c, vectors), 2) << "frame " << frame;
    }
    // The backdrop's bitmap and the mover's; the cover's twenty tiles on the screen would take
    // 5 MiB.
    EXPECT_LT(tiled.cacheBytes(), std::size_t(802) * 602 * 4 + (64u << 10));
    expectProbes(c, {{700, 500, {0x74, 0x7B, 0x96}}}, 3, "dimmed paper");
}

// Art off the screen is kept up to a screenful by what it covers, not by the bytes it holds: a
// screen that was left under a cover of one colour makes way for the next one at once.
TEST(Render, ACoverOfOneColourCountsAsTheScreenfulItCovers)
{
    constexpr int w = 2000, h = 1200;
    render::Painter p;
    Canvas c(w, h);
    auto root = std::make_shared<Node>();
    auto shaded = box(root, {100, 100, 600, 600}, blue);
    shaded->drawing[0].fill = movie::Paint{
        {},
        movie::Gradient{movie::Gradient::Kind::Linear, 0, 0, 600, 0, 0, {{0, blue}, {1, green}}}};
    box(root, {-100, -500, 2200, 2200}, Color::rgb(0x2B2A4C, 150));
    p.paint(root.get(), c.surface(), 1, {0, 0}, w, h, Target::Kept);
    EXPECT_GE(p.cacheBytes(), std::size_t(600) * 600 * 4);

    root->children.clear();
    box(root, {10, 10, 200, 200}, red);
    p.paint(root.get(), c.surface(), 1, {0, 0}, w, h, Target::Kept);
    EXPECT_LT(p.cacheBytes(), 256u << 10);
}

// Art far larger than the screen, as a landscape that scrolls, is cached only in the tiles that
// show, rasterised as they come into view; tiles with nothing in them take no memory. Scrolled
// along in part, it shows every frame what vectors on the same whole pixels show.
TEST(Render, ArtLargerThanTheScreenIsCachedWhereItShows)
{
    using Op = movie::PathCommand::Op;
    auto at = [](Op op, float x, float y) {
        movie::PathCommand c{op};
        c.p[0] = x;
        c.p[1] = y;
        return c;
    };
    auto root = std::make_shared<Node>();
    box(root, {0, 0, 400, 300}, Color::rgb(0xDDEEFF));
    auto land = add(root);
    movie::Gradient dusk{movie::Gradient::Kind::Linear,
                         0,
                         0,
                         2400,
                         0,
                         0,
                         {{0, Color::rgb(0xFF8000)}, {1, Color::rgb(0x2040A0)}}};
    land->drawing.push_back(
        {{at(Op::Move, 0, 400), at(Op::Line, 2400, 100.5f), at(Op::Line, 2400, 400), {Op::Close}},
         movie::Paint{{}, dusk},
         {},
         0,
         false});
    for (float x = 90.3f; x < 2400; x += 157)
        land->drawing.push_back(rectPart(x, 260, 9.5, 140, blue));

    render::Painter tiled, plain;
    plain.setCaching(false);
    Canvas c(400, 300), vectors(400, 300);
    const std::size_t whole = std::size_t(2402) * 402 * 4, tile = 256 * 256 * 4;
    int rasterised = 0;
    std::size_t most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        land->x = -31 * frame;
        tiled.paint(root.get(), c.surface(), 1, {0, 0}, 400, 300, Target::Kept);
        paint(plain, *root, vectors);
        rasterised += tiled.stats().rasterised;
        most = std::max(most, tiled.cacheBytes());
        // The backdrop, and the two lower of the four tiles that show: the upper two are clear.
        if (frame == 0) {
            EXPECT_LE(tiled.cacheBytes(), std::size_t(402) * 4 * 302 + 2 * tile);
        }
        // The slanted edge is smoothed a few levels apart by vectors drawn elsewhere; a tile out
        // of place would be a bar's width off.
        ASSERT_LE(maxDifference(c, vectors), 16) << "frame " << frame;
    }
    EXPECT_GT(rasterised, 2);   // tiles come as they show
    EXPECT_LT(rasterised, 30);  // but not every frame
    EXPECT_LT(most, whole);
}

// A band of a backdrop's tiles is drawn over nearly whole: its pixels start on a huge page, so that
// the system can give it a few huge pages rather than fault in every small one. Trimming the
// mapping to that boundary must leave every pixel in place, and clear.
TEST(Render, DenseBitmapsAreWholeAndClearFromAHugePageBoundary)
{
    for (auto [w, h] : {std::pair{2304, 512}, std::pair{2049, 700}, std::pair{300, 200}}) {
        render::SurfacePtr s = render::newBitmapSurface(w, h, [](int, int) { return true; });
        ASSERT_TRUE(s) << w << "x" << h;
        ASSERT_EQ(cairo_image_surface_get_width(s.get()), w);
        ASSERT_EQ(cairo_image_surface_get_height(s.get()), h);
        unsigned char* data = cairo_image_surface_get_data(s.get());
        std::size_t bytes = std::size_t(cairo_image_surface_get_stride(s.get())) * h;
        EXPECT_TRUE(std::all_of(data, data + bytes, [](unsigned char b) { return b == 0; }));
#if defined(__linux__)
        if (bytes >= (2u << 20)) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data) % (2u << 20), 0u);
        }
#endif
        render::ContextPtr cr(cairo_create(s.get()));
        cairo_set_source_rgb(cr.get(), 0, 0.5, 1);
        cairo_paint(cr.get());
        cairo_surface_flush(s.get());
        EXPECT_EQ(reinterpret_cast<const uint32_t*>(data + bytes)[-1], 0xFF0080FFu);
    }
}

TEST(Render, WritesPngs)
{
    Canvas c(4, 4);
    auto nowhere = std::filesystem::temp_directory_path() / "rozuv-no-such-dir" / "x.png";
    EXPECT_FALSE(writePng(c.surface(), nowhere));
    EXPECT_EQ(display::bitmapRect(pngOf(3, 2, 0xFF123456)), (Rect{0, 0, 3, 2}));
}

TEST(Render, RendererDrawsTheEngineStageAndReportsBadPictures)
{
    Engine e{EngineConfig{}};
    Clip card = e.createClip("card");
    card.drawRect({100, 100, 200, 100}, red);
    e.stage().addChild(card);
    e.stage().addChild(e.createPicture("not a picture", {0, 0, 50, 50}, "broken"));
    Renderer r;
    // Half scale, the stage centred in a window wider than its shape.
    Canvas c(int(e.width() / 2) + 40, 384);
    for (int frame = 0; frame < 2; ++frame) r.draw(e, c.surface(), 0.5, {20, 0});
    expectProbes(c, {{10, 100, barsRgb}, {20 + 100, 75, redRgb}, {20 + 40, 75, paperRgb}}, 1,
                 "engine");
    EXPECT_GT(r.cacheBytes(), 0u);
    auto bad = std::count_if(e.problems().begin(), e.problems().end(),
                             [](const Problem& p) { return p.kind == Problem::Kind::BadFile; });
    EXPECT_EQ(bad, 1);
}

// A 16x8 JPEG of one blue, #2060E0.
const unsigned char blueJpeg[634] = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01,
    0x00, 0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x03, 0x02, 0x02, 0x03, 0x02, 0x02, 0x03,
    0x03, 0x03, 0x03, 0x04, 0x03, 0x03, 0x04, 0x05, 0x08, 0x05, 0x05, 0x04, 0x04, 0x05, 0x0a, 0x07,
    0x07, 0x06, 0x08, 0x0c, 0x0a, 0x0c, 0x0c, 0x0b, 0x0a, 0x0b, 0x0b, 0x0d, 0x0e, 0x12, 0x10, 0x0d,
    0x0e, 0x11, 0x0e, 0x0b, 0x0b, 0x10, 0x16, 0x10, 0x11, 0x13, 0x14, 0x15, 0x15, 0x15, 0x0c, 0x0f,
    0x17, 0x18, 0x16, 0x14, 0x18, 0x12, 0x14, 0x15, 0x14, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x03, 0x04,
    0x04, 0x05, 0x04, 0x05, 0x09, 0x05, 0x05, 0x09, 0x14, 0x0d, 0x0b, 0x0d, 0x14, 0x14, 0x14, 0x14,
    0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14,
    0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14,
    0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0xff, 0xc0,
    0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x10, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11,
    0x01, 0xff, 0xc4, 0x00, 0x1f, 0x00, 0x00, 0x01, 0x05, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09,
    0x0a, 0x0b, 0xff, 0xc4, 0x00, 0xb5, 0x10, 0x00, 0x02, 0x01, 0x03, 0x03, 0x02, 0x04, 0x03, 0x05,
    0x05, 0x04, 0x04, 0x00, 0x00, 0x01, 0x7d, 0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21,
    0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23,
    0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17,
    0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a,
    0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a,
    0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
    0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
    0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7,
    0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5,
    0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1,
    0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa, 0xff, 0xc4, 0x00, 0x1f, 0x01, 0x00, 0x03,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,
    0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0xff, 0xc4, 0x00, 0xb5, 0x11, 0x00,
    0x02, 0x01, 0x02, 0x04, 0x04, 0x03, 0x04, 0x07, 0x05, 0x04, 0x04, 0x00, 0x01, 0x02, 0x77, 0x00,
    0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13,
    0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15,
    0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27,
    0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
    0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6,
    0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4,
    0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9,
    0xfa, 0xff, 0xda, 0x00, 0x0c, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0xf1,
    0xca, 0x28, 0xa2, 0xbf, 0xb2, 0x0f, 0xc3, 0xcf, 0xff, 0xd9,
};

}  // namespace
}  // namespace rz
