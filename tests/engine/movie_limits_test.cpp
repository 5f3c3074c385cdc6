// Movies from the server that are small on disk but would cost the app all its memory, or hold
// the loop for seconds while they are drawn.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/render/renderer.h"

#include "test_movies.h"
#include "thread_time.h"

using namespace rz;

namespace {

// Bytes of a movie, written field by field so that it can break the limits the writer keeps.
class Bytes
{
  public:
    Bytes& u8(uint8_t v)
    {
        s_.push_back(char(v));
        return *this;
    }
    Bytes& u32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i) u8(uint8_t(v >> (8 * i)));
        return *this;
    }
    Bytes& f32(float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return u32(bits);
    }
    Bytes& u32be(uint32_t v)
    {
        for (int i = 3; i >= 0; --i) u8(uint8_t(v >> (8 * i)));
        return *this;
    }
    Bytes& raw(const std::string& v)
    {
        s_ += v;
        return *this;
    }
    Bytes& f64(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return u32(uint32_t(bits)).u32(uint32_t(bits >> 32));
    }
    Bytes& head(uint32_t blobs)
    {
        s_ += "RZMV";
        return u32(1).u32(0).f64(100).f64(100).u32(blobs);
    }
    // A child on frame 1 only, at (x, 0), unnamed.
    Bytes& track(uint32_t symbol, double x = 0)
    {
        u32(symbol).u32(0).u32(1).u32(1).u32(0).u8(0);  // name, span, mask, input
        return u32(1).u32(1).f64(x).f64(0).f64(1).f64(1).f64(0).f64(1).u8(0).u8(0);  // one key
    }
    std::string s_;
};

// What the innermost clip places.
struct Leaf
{
    enum
    {
        Shape,
        Text
    } kind = Shape;
    uint32_t size = 0;  // path commands, or bytes of text
};

// `depth` clips, each placing the next `fanOut` times; the last places the leaf.
std::string nested(uint32_t depth, uint32_t fanOut, Leaf leaf = {})
{
    Bytes b;
    b.head(0).u32(depth + 1);
    for (uint32_t i = 0; i < depth; ++i) {
        b.u32(0).u8(0).u32(1).u8(0).u32(fanOut);  // unnamed clip of one frame
        for (uint32_t t = 0; t < fanOut; ++t) b.track(i + 1);
        b.u32(0).u32(0);  // labels, stops
    }
    if (leaf.kind == Leaf::Shape) {
        b.u32(0).u8(1).f64(0).f64(0).f64(10).f64(10).u32(1);              // bounds, one part
        b.u8(0).f32(0).u8(1).u32(0xFF0000FF).u8(0).u8(0).u32(leaf.size);  // red fill, no stroke
        for (uint32_t i = 0; i < leaf.size; ++i) b.u8(1).f32(float(i % 10)).f32(float(i % 7));
    } else {
        b.u32(0).u8(3).u32(leaf.size).raw(std::string(leaf.size, 'a'));
        b.f64(0).f64(0).f64(40).f64(20).f32(12).u32(0xFF000000).u8(0).u8(0).u8(0).u8(0);
        b.u8(0).u8(0);  // no background, no border
    }
    return b.s_;
}

uint32_t crc32(const std::string& s)
{
    uint32_t c = 0xFFFFFFFF;
    for (unsigned char ch : s) {
        c ^= ch;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

// Bits of a deflate stream: fields from the lowest bit up, Huffman codes from their highest.
struct Bits
{
    std::string out;
    uint32_t acc = 0;
    int n = 0;
    Bits& put(uint32_t v, int count)
    {
        acc |= v << n;
        for (n += count; n >= 8; n -= 8, acc >>= 8) out.push_back(char(acc & 0xFF));
        return *this;
    }
    void code(uint32_t c, int len)
    {
        for (int i = len - 1; i >= 0; --i) put((c >> i) & 1, 1);
    }
};

// A PNG of one colour of a few kilobytes, however many pixels it has: one bit a pixel from a
// palette of `rgb`, every byte of the image zero, deflated as a zero and matches of 258 behind it.
std::string flatPng(uint32_t w, uint32_t h, uint32_t rgb)
{
    const uint64_t raw = uint64_t(h) * (1 + (w + 7) / 8);
    Bits z;
    z.put(1, 1).put(1, 2);  // the last block, with the fixed codes
    z.code(0x30, 8);        // literal 0
    uint64_t left = raw - 1;
    for (; left >= 258; left -= 258) z.code(0xC5, 8), z.code(0, 5);  // length 258, distance 1
    for (; left > 0; --left) z.code(0x30, 8);
    z.code(0, 7);  // end of block
    if (z.n) z.out.push_back(char(z.acc));
    Bytes idat;
    idat.u8(0x78).u8(0x01).raw(z.out);
    uint32_t adler = uint32_t(raw % 65521) << 16 | 1;
    Bytes png;
    png.raw("\x89PNG\r\n\x1A\n");
    auto chunk = [&png](const char* type, const std::string& data) {
        std::string body = type + data;
        png.u32be(uint32_t(data.size())).raw(body).u32be(crc32(body));
    };
    Bytes ihdr;
    ihdr.u32be(w).u32be(h).u8(1).u8(3).u8(0).u8(0).u8(0);  // one bit, palette
    chunk("IHDR", ihdr.s_);
    chunk("PLTE", std::string{char(rgb >> 16), char(rgb >> 8), char(rgb)});
    chunk("IDAT", idat.u32be(adler).s_);
    chunk("IEND", "");
    return png.s_;
}

std::string base64(const std::string& s)
{
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < s.size(); i += 3) {
        uint32_t v = uint32_t(uint8_t(s[i])) << 16;
        if (i + 1 < s.size()) v |= uint32_t(uint8_t(s[i + 1])) << 8;
        if (i + 2 < s.size()) v |= uint8_t(s[i + 2]);
        for (size_t k = 0; k < 4; ++k)
            out += i + k <= s.size() ? digits[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// A movie whose root places `count` pictures of w x h side by side, each of its own colour, and
// of none that another `seed` gives; each is a PNG or, with `svg`, an SVG document holding it
// ("%s" stands for the PNG's data URL).
std::string picturesMovie(uint32_t count, uint32_t w, uint32_t h, uint32_t seed,
                          const char* svg = nullptr)
{
    Bytes b;
    b.head(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::string png = flatPng(w, h, 0x102030 + (seed * count + i) * 0x010305);
        auto kind = movie::Blob::Kind::Png;
        if (svg) {
            kind = movie::Blob::Kind::Svg;
            std::string doc = svg;
            png = doc.replace(doc.find("%s"), 2, "data:image/png;base64," + base64(png));
        }
        b.u8(uint8_t(kind)).u32(uint32_t(png.size())).raw(png);
    }
    b.u32(count + 1).u32(0).u8(0).u32(1).u8(0).u32(count);  // the root: a clip of one frame
    for (uint32_t i = 0; i < count; ++i) b.track(i + 1, 70.0 * i);
    b.u32(0).u32(0);
    for (uint32_t i = 0; i < count; ++i) b.u32(0).u8(2).u32(i).f64(0).f64(0).f64(64).f64(64);
    return b.s_;
}

// The peak resident memory of this process so far.
size_t peakBytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return size_t(u.ru_maxrss) * 1024;
}

// Reads a movie the way a promotion icon is shown: read, adopted, put on the stage, played.
// Returns the reader's refusal, or nothing when the movie was played.
std::optional<std::string> show(const std::string& bytes)
{
    std::shared_ptr<const movie::Movie> m;
    try {
        m = movie::read(bytes);
    } catch (const movie::FormatError& e) {
        return e.what();
    }
    Engine e{EngineConfig{}};
    Movie mv = e.adopt(m);
    e.stage().addChild(mv.root());
    for (int f = 1; f <= 3; ++f) {
        mv.root().gotoAndStop(f);
        (void)mv.root().width();
    }
    return std::nullopt;
}

// Shows movies side by side on one stage as the side panel shows its icons, at most 16 at once,
// scrolling by one a frame, and draws them. Returns the first refusal, or nothing when they were
// all drawn.
std::optional<std::string> drawAll(const std::vector<std::string>& files)
{
    std::vector<std::shared_ptr<const movie::Movie>> movies;
    try {
        for (auto& f : files) movies.push_back(movie::read(f));
    } catch (const movie::FormatError& e) {
        return e.what();
    }
    Engine e{EngineConfig{}};
    std::vector<Movie> shown;
    for (auto& m : movies) shown.push_back(e.adopt(m));
    constexpr size_t screen = 16;
    std::vector<uint32_t> pixels(512 * 384);
    Surface target{reinterpret_cast<uint8_t*>(pixels.data()), 512, 384, 512 * 4};
    Renderer r;
    for (size_t first = 0; first + std::min(screen, shown.size()) <= shown.size(); ++first) {
        for (size_t i = 0; i < shown.size(); ++i) {
            Clip root = shown[i].root();
            if (i < first || i >= first + screen) {
                root.removeFromParent();
                continue;
            }
            root.setX(double((i - first) % 8) * 80);
            root.setY(double((i - first) / 8) * 80);
            e.stage().addChild(root);
        }
        for (int f = 0; f < 2; ++f) r.draw(e, target, 0.5, {0, 0});
    }
    return std::nullopt;
}

constexpr size_t MiB = 1 << 20;

using test::cpuNow;

// One part of a shape: `curves` cubics through points scattered over a square of `span` units
// from `at`, stroked `width` wide, or filled when the width is 0.
struct Scribble
{
    uint32_t curves = 0;
    float span = 100, width = 1, at = 0;
};

// A root clip placing `shapes` distinct shapes, each of `parts` scribbles, scaled by `scale`.
std::string scribbles(Scribble part, uint32_t parts = 1, uint32_t shapes = 1, double scale = 1)
{
    Bytes b;
    b.head(0).u32(1 + shapes);
    b.u32(0).u8(0).u32(1).u8(0).u32(shapes);
    for (uint32_t i = 0; i < shapes; ++i) {
        b.u32(1 + i).u32(0).u32(1).u32(1).u32(0).u8(0);
        b.u32(1).u32(1).f64(0).f64(0).f64(scale).f64(scale).f64(0).f64(1).u8(0).u8(0);
    }
    b.u32(0).u32(0);
    uint32_t seed = 7;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return part.at + part.span * float(seed >> 8) / float(1 << 24);
    };
    for (uint32_t i = 0; i < shapes; ++i) {
        b.u32(0).u8(1).f64(part.at).f64(part.at).f64(part.span).f64(part.span).u32(parts);
        for (uint32_t p = 0; p < parts; ++p) {
            bool fill = part.width == 0;
            b.u8(0).f32(part.width);
            if (fill)
                b.u8(1).u32(0xFF0000FF).u8(0).u8(0);
            else
                b.u8(0).u8(1).u32(0xFF0000FF).u8(0);
            b.u32(part.curves + 1).u8(0).f32(next()).f32(next());
            for (uint32_t c = 0; c < part.curves; ++c) {
                b.u8(2);
                for (int k = 0; k < 6; ++k) b.f32(next());
            }
        }
    }
    return b.s_;
}

}  // namespace

// Twenty clips each holding the next eight times are 13 KB on disk and 8^20 instances when built:
// refused as unreadable at once, as are trees of too many path commands or too much text. Trees
// just inside the limits are played in little memory.
TEST(MovieLimits, ATreeThatExpandsPastTheLimitIsRefusedQuickly)
{
    struct Case
    {
        uint32_t depth, fanOut;
        Leaf leaf;
        const char* refusal;  // null: played
    };
    // 8^5 leaves make 37,449 instances, 9^5 make 66,430; 8^3 make 512 leaves.
    const Case cases[] = {
        {20, 8, {}, "instances"},
        {5, 9, {}, "instances"},
        {5, 8, {}, nullptr},
        {3, 8, {Leaf::Shape, 1000}, "path commands"},
        {3, 8, {Leaf::Shape, 500}, nullptr},
        {3, 8, {Leaf::Text, 200}, "bytes of text"},
        {3, 8, {Leaf::Text, 100}, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.depth << " clips of " << c.fanOut << ", leaf of " << c.leaf.size);
        std::string bytes = nested(c.depth, c.fanOut, c.leaf);
        size_t before = peakBytes();
        auto start = std::chrono::steady_clock::now();
        auto refusal = show(bytes);
        auto took = std::chrono::steady_clock::now() - start;
        ASSERT_EQ(refusal.has_value(), c.refusal != nullptr) << refusal.value_or("");
        if (refusal) {
            EXPECT_NE(refusal->find(std::string("expands to ")), std::string::npos) << *refusal;
            EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
            EXPECT_LT(took, std::chrono::milliseconds(100));
        }
        EXPECT_LT(peakBytes() - before, 48 * MiB);
    }
}

// A 39-byte file declaring a blob of 256 MiB is refused before the blob is allocated.
TEST(MovieLimits, ABlobLargerThanTheFileIsRefusedBeforeItIsAllocated)
{
    Bytes b;
    b.head(1).u8(0).u32(uint32_t(4 * movie::Limits::blobBytes)).u8(0).u8(0);
    ASSERT_EQ(b.s_.size(), 39u);
    size_t before = peakBytes();
    EXPECT_THROW(movie::read(b.s_), movie::FormatError);
    EXPECT_LT(peakBytes() - before, 16 * MiB);
}

// A PNG of one colour is a few kilobytes for any number of pixels: many of them in one movie, or
// any inside an SVG picture, are refused as it is read, before a pixel is decoded. Movies just
// inside the limit, many of them passing over the screen, are drawn in bounded memory, since
// decoded pictures not drawn lately are let go.
TEST(MovieLimits, PicturesOfTooManyPixelsAreRefusedAndThoseDrawnAreBounded)
{
    struct Case
    {
        uint32_t movies, pictures, width, height;
        bool refused;
        const char* svg = nullptr;
    };
    const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" )";
    const std::string image = head + R"(><image width="64" height="64" href="%s"/></svg>)";
    const std::string prefixed = head + R"(xmlns:s="http://www.w3.org/2000/svg">)" +
                                 R"(<s:image width="64" height="64" href="%s"/></svg>)";
    const std::string entity =
        R"(<!DOCTYPE svg [<!ENTITY i "&#60;image width='64' height='64' href='%s'/>">]>)" + head +
        ">&i;</svg>";
    // 1024 x 1024 is the limit; each decodes to 4 MiB. The first comes first since the peak it
    // measures is that of the whole process.
    const Case cases[] = {
        {32, 1, 1024, 1024, false},  // 128 MiB if all of them were held
        {1, 8, 4096, 2048, true},    // 256 MiB decoded
        {1, 64, 1024, 1024, true},
        {1, 1, 1025, 1024, true},
        {1, 2, 1024, 512, false},
        {8, 1, 4096, 2048, true, image.c_str()},  // inside SVG pictures
        {8, 1, 4096, 2048, true, prefixed.c_str()},
        {8, 1, 4096, 2048, true, entity.c_str()},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.movies << " movies of " << c.pictures << " pictures of " << c.width << "x"
                     << c.height << (c.svg ? " in " : "") << (c.svg ? c.svg : ""));
        std::vector<std::string> files;
        for (uint32_t i = 0; i < c.movies; ++i)
            files.push_back(picturesMovie(c.pictures, c.width, c.height, i, c.svg));
        EXPECT_LT(files[0].size(), c.pictures * 40000u) << "a few KB a picture";
        size_t before = peakBytes();
        auto start = std::chrono::steady_clock::now();
        auto refusal = drawAll(files);
        auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(refusal.has_value(), c.refused) << refusal.value_or("");
        if (refusal) {
            EXPECT_NE(refusal->find(c.svg ? "SVG" : "pixels"), std::string::npos) << *refusal;
            EXPECT_LT(took, std::chrono::milliseconds(100) * test::slowdown);
        }
        if (!test::sanitized) {
            EXPECT_LT(peakBytes() - before, 96 * MiB);
        }
    }
}

// A shape of many crossing curves, wide strokes or far points held one frame for seconds inside
// the rasteriser. Past the bounds on what one shape may ask, a movie is refused as unreadable at
// once; inside them, a frame draws what its budget allows and leaves the rest to later frames,
// so that no draw holds the loop, and a movie that fits is drawn whole.
TEST(MovieLimits, NoShapeHoldsADrawForLong)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* refusal;  // null: drawn
        bool spread = false;  // drawn over several frames, past one frame's budget
    };
    const Case cases[] = {
        {"20,000 curves in a part", scribbles({20000}), "path commands in a part"},
        {"5 parts of 4,000 curves", scribbles({4000}, 5), "path commands"},
        {"a stroke 10,000 wide", scribbles({10, 100, 10000}), "stroke width"},
        {"points a billion units away", scribbles({10, 100, 1, 1e9f}), "extent"},
        {"4,000 curves across the screen", scribbles({4000, 700}), nullptr},
        {"4,000 curves in five units", scribbles({4000, 5}), nullptr},
        {"4,000 crossing curves filled", scribbles({4000, 700, 0}), nullptr},
        {"4,000 curves stroked 256 wide", scribbles({4000, 100, 256}), nullptr},
        {"500 curves scaled 40 times", scribbles({500, 10}, 1, 1, 40), nullptr},
        {"60 shapes of 300 crossing curves", scribbles({300, 700}, 1, 60), nullptr},
        {"4 shapes of 3 parts of 60 curves", scribbles({60, 300}, 3, 4), nullptr, true},
        // Each part fits a frame's budget, all four do not: never drawn, rather than tried again
        // every frame.
        {"a shape of 4 parts of 60 curves", scribbles({60, 300}, 4), nullptr},
    };
    constexpr int width = 1024, height = 768;
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    Surface target{pixels.data(), width, height, width * 4};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto start = cpuNow();
        std::shared_ptr<const movie::Movie> m;
        std::string refusal;
        try {
            m = movie::read(c.bytes);
        } catch (const movie::FormatError& e) {
            refusal = e.what();
        }
        if (c.refusal) {
            EXPECT_LT(cpuNow() - start, std::chrono::milliseconds(20) * test::slowdown);
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
            continue;
        }
        ASSERT_TRUE(m) << refusal;
        Engine e{EngineConfig{}};
        Movie mv = e.adopt(m);
        e.stage().addChild(mv.root());
        Renderer r;
        auto longest = std::chrono::nanoseconds::zero();
        Repaint last;
        bool deferred = false;
        for (int frame = 0; frame < 8; ++frame) {
            auto before = cpuNow();
            last = r.draw(e, target, 1, {0, 0}, frame == 0 ? Target::Fresh : Target::Kept);
            deferred |= last.unfinished;
            longest = std::max(longest, cpuNow() - before);
        }
        EXPECT_LT(longest, std::chrono::milliseconds(50))
            << std::chrono::duration<double, std::milli>(longest).count() << " ms";
        EXPECT_FALSE(last.unfinished);
        EXPECT_EQ(deferred, c.spread);
    }
}
