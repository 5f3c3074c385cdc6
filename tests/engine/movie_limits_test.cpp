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
        for (uint32_t t = 0; t < fanOut; ++t) {
            b.u32(i + 1).u32(0).u32(1).u32(1).u32(0).u8(0);  // symbol, name, span, mask, input
            b.u32(1).u32(1).f64(0).f64(0).f64(1).f64(1).f64(0).f64(1).u8(0).u8(0);  // one key
        }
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
            EXPECT_LT(cpuNow() - start, std::chrono::milliseconds(20));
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
