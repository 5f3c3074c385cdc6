/*
 * Checks the movie format from building to playing: movies are written to bytes, read back and
 * compared, then damaged in many ways that must end in a FormatError. Most tests start from one
 * small sample, made afresh by each call so that damage never carries over. Others cover how the
 * builder shares pictures, how path strings become drawing commands, and a folder of stored inputs
 * that are played in an engine when they can be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_movies.h"

using namespace rz;
using namespace rz::build;

namespace {

// The box is made first and so is symbol 0, which the broken-structure cases rely on, as they do
// on "a" being the root's first track.
MovieBuilder sample()
{
    MovieBuilder mb;
    auto sq = test::box(mb, 10, 10);
    auto pic =
        mb.svg("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>", {0, 0, 4, 4});
    auto inner = mb.clip("inner", 5);
    inner.place(sq, "sq").key(5, At(50, 0).rotate(90), Ease::QuadOut);
    inner.label(3, "middle").stopAt(5);
    auto root = mb.clip("", 10);
    root.place(inner, "a", At(1, 2), 1, 6);
    root.place(pic, "pic");
    root.place(mb.text({.text = "hi", .box = {0, 0, 40, 20}}), "txt");
    mb.setRoot(root);
    return mb;
}

}  // namespace

TEST(MovieFormat, RoundTripKeepsEverything)
{
    MovieBuilder mb = sample();
    auto back = movie::read(mb.bytes());
    ASSERT_EQ(back->symbols.size(), mb.movie().symbols.size());
    // Comparing whole files also catches a field that the checks below don't name.
    EXPECT_EQ(movie::write(*back), mb.bytes());
    auto& inner = std::get<movie::Clip>(back->find("inner")->body);
    EXPECT_EQ(inner.frames, 5u);
    ASSERT_EQ(inner.tracks.size(), 1u);
    EXPECT_EQ(inner.tracks[0].keys.size(), 2u);
    EXPECT_EQ(inner.labels[0].name, "middle");
}

TEST(MovieFormat, EveryTruncationIsRefusedCleanly)
{
    std::string bytes = sample().bytes();
    // Starts from the empty input and stops one byte short of the whole, so no length tried is a
    // complete movie.
    for (size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_THROW(movie::read(std::string_view(bytes).substr(0, n)), movie::FormatError) << n;
    }
}

TEST(MovieFormat, RefusesBrokenStructure)
{
    struct Case
    {
        const char* what;
        void (*breakIt)(movie::Movie&);
    };
    const Case cases[] = {
        {"a cycle",
         [](movie::Movie& m) {
             auto& c = std::get<movie::Clip>(m.symbols[m.root].body);
             c.tracks[0].symbol = m.root;
         }},
        {"a missing symbol",
         [](movie::Movie& m) {
             std::get<movie::Clip>(m.symbols[m.root].body).tracks[0].symbol = 999;
         }},
        {"a key outside its span",
         [](movie::Movie& m) {
             // Frame 9 exists in the ten-frame root, but the track was placed on frames 1 to 6
             // only.
             std::get<movie::Clip>(m.symbols[m.root].body).tracks[0].keys[0].frame = 9;
         }},
        {"a root that is a shape", [](movie::Movie& m) { m.root = 0; }},
    };
    for (auto& c : cases) {
        // Each case breaks its own copy, and the refusal is expected from the writer, before any
        // bytes exist to read.
        movie::Movie m = sample().movie();
        c.breakIt(m);
        EXPECT_THROW(movie::write(m), movie::FormatError) << c.what;
    }
}

TEST(MovieFormat, RefusesDeepNestingAndFlippedBytes)
{
    MovieBuilder deep;
    SymbolId s = test::box(deep, 1, 1);
    // Each pass wraps the last symbol in a new clip, so the chain ends deeper than the limit.
    for (uint32_t i = 0; i < movie::Limits::nesting + 2; ++i) {
        auto c = deep.clip();
        c.place(s, "c");
        s = c;
    }
    deep.setRoot(s);
    EXPECT_THROW(deep.bytes(), movie::FormatError);

    // Flipping any byte either still reads as a checked movie or throws; it never crashes.
    std::string bytes = sample().bytes();
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::string b = bytes;
        // The mask is not zero, so the byte always changes.
        b[i] = char(b[i] ^ 0xA5);
        try {
            // The result doesn't matter, but an exception of another type would escape the catch
            // and fail the test.
            movie::read(b);
        } catch (const movie::FormatError&) {
        }
    }
}

// A picture drawn again into the same rectangle is the same symbol, so that the engine rasterises
// it once for all its copies; a name given to it, or a second name, still makes that picture.
TEST(MovieBuilder, RepeatedPicturesShareOneSymbolAndKeepEveryName)
{
    const std::string dot = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
    MovieBuilder mb;
    SymbolId a = mb.svg(dot, {0, 0, 4, 4});
    EXPECT_EQ(mb.svg(dot, {0, 0, 4, 4}), a);
    EXPECT_NE(mb.svg(dot, {0, 0, 8, 8}), a);
    EXPECT_NE(mb.svg(dot, {0, 0, 4, 4}, "named"), a);
    // The other rectangle and the named copy are symbols of their own, yet all three draw from one
    // stored blob.
    EXPECT_EQ(mb.movie().blobs.size(), 1u);

    mb.setExportName(a, "first");
    mb.setExportName(a, "second");
    // An empty clip will do, but the root must be a clip, not a picture.
    mb.setRoot(mb.clip());
    auto back = movie::read(mb.bytes());
    for (const char* name : {"first", "second", "named"}) {
        const movie::Symbol* s = back->find(name);
        ASSERT_TRUE(s) << name;
        ASSERT_TRUE(std::holds_alternative<movie::Picture>(s->body)) << name;
        EXPECT_EQ(std::get<movie::Picture>(s->body).blob, 0u) << name;
    }
}

TEST(PathData, ParsesTheCommandsAndRefusesJunk)
{
    auto p = parsePath(
        "M0 0 h10 v10 H0 z m 5,5 c 1 1 2 2 3 3 s 1 1 2 2 q 1 0 2 2 t 1 1 a 5 5 0 0 1 10 0");
    EXPECT_EQ(p.front().op, movie::PathCommand::Op::Move);
    // Eleven commands go in; the loose bound doesn't fix how many the arc turns into.
    EXPECT_GT(p.size(), 8u);
    EXPECT_THROW(parsePath("M 0 0 X 3"), std::invalid_argument);
    EXPECT_THROW(parsePath("10 10"), std::invalid_argument);
    Rect b = movie::shapeBounds(ellipse({0, 0}, 10, 5, test::red));
    EXPECT_NEAR(b.w, 20, 3);
    EXPECT_NEAR(b.h, 10, 3);
}

// A quadratic piece becomes the cubic with its controls two thirds of the way to the control
// point, and a smooth one reflects the last control point, in absolute and relative form alike.
TEST(PathData, QuadraticsBecomeCubics)
{
    using Op = movie::PathCommand::Op;
    // The first control point is two thirds of (3, 3), so (2, 2), and the second is (4, 2). The
    // smooth piece reflects (3, 3) about (6, 0) to (9, -3), which gives (8, -2) and (10, -2). The
    // opening move comes first in the result, hence the `i + 1` below.
    const std::vector<float> want[] = {{2, 2, 4, 2, 6, 0}, {8, -2, 10, -2, 12, 0}};
    for (auto d : {"M0 0 Q 3 3 6 0 T 12 0", "m0 0 q3 3 6 0 t6 0"}) {
        SCOPED_TRACE(d);
        auto p = parsePath(d);
        ASSERT_EQ(p.size(), 3u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(p[i + 1].op, Op::Cubic);
            for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(p[i + 1].p[k], want[i][k], 1e-5);
        }
    }
}

// Inputs the fuzzer kept: each is refused cleanly or played without harm.
TEST(MovieFormat, FuzzedInputsAreRefusedOrPlayed)
{
    int seen = 0;
    for (auto& f : std::filesystem::directory_iterator(ROZUV_TEST_MOVIES)) {
        std::ifstream in(f.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Counted before reading, so refused files count too, and the check at the end fails if
        // the folder is nearly empty.
        ++seen;
        std::shared_ptr<const movie::Movie> m;
        try {
            m = movie::read(bytes);
        } catch (const movie::FormatError&) {
            continue;
        }
        Engine e{EngineConfig{}};
        Movie mv = e.adopt(m);
        e.stage().addChild(mv.root());
        // Capped at 32 so that a file claiming a huge number of frames can't stall the test. Width
        // and hit test are called only to make the engine walk each frame's contents.
        for (int fr = 1; fr <= std::min(mv.root().totalFrames(), 32); ++fr) {
            mv.root().gotoAndStop(fr);
            (void)mv.root().width();
            (void)e.hitTest({10, 10});
        }
    }
    EXPECT_GE(seen, 10);
}
