// The measuring pictures of the tap quiz as the content build measures them: by what they draw,
// not by their bounds, which leave room around the art.

#include <gtest/gtest.h>

#include "content/drawn.h"
#include "kit/fit.h"
#include "kit/kit.h"
#include "kit/svg.h"
#include "movie/builder.h"

namespace rz::content {
namespace {

using build::At;
using build::MovieBuilder;

TEST(MeasuredArt, DrawnBoundsAreWhatIsDrawnNotTheBoxAroundIt)
{
    MovieBuilder mb;
    // A bar 100 high drawn in a box with 100 of room above it.
    auto bar = kit::svg::picture(
        mb, {-50, -200, 100, 200},
        kit::svg::rect({-20, -100, 40, 100}, 0, kit::svg::fill(kit::palette::coral)));
    auto c = mb.clip();
    c.place(bar, "bar", At(10, 0).scale(2));
    EXPECT_DOUBLE_EQ(kit::boundsOf(mb.movie(), bar).h, 200);
    Rect drawn = drawnBounds(mb.movie(), bar);
    EXPECT_NEAR(drawn.y, -100, 0.5);
    EXPECT_NEAR(drawn.h, 100, 0.5);
    EXPECT_NEAR(drawn.w, 40, 0.5);
    Rect placed = drawnBounds(mb.movie(), c, "bar");
    EXPECT_NEAR(placed.x, -30, 0.5);
    EXPECT_NEAR(placed.y, -200, 0.5);
    EXPECT_NEAR(placed.h, 200, 0.5);
    EXPECT_TRUE(drawnBounds(mb.movie(), mb.clip()).isEmpty());
    EXPECT_THROW(drawnBounds(mb.movie(), c, "nothing"), std::runtime_error);
}

// A monster scaled by its bounds stands short of its mark, which the drawn bounds show; scaled by
// what it draws, it reaches the mark.
TEST(MeasuredArt, AMonsterScaledByWhatItDrawsReachesItsMark)
{
    for (auto& shape : kit::monsterShapes()) {
        SCOPED_TRACE(shape);
        MovieBuilder mb;
        auto m = kit::monster(mb, shape, "green");
        const double mark = 156;  // six feet of 26
        double byBounds = mark / kit::boundsOf(mb.movie(), m).h;
        double byDrawing = mark / -drawnBounds(mb.movie(), m).y;
        auto c = mb.clip();
        c.place(m, "bounds", At().scale(byBounds));
        c.place(m, "drawing", At().scale(byDrawing));
        EXPECT_NEAR(-drawnBounds(mb.movie(), c, "drawing").y, mark, 1);
        EXPECT_LT(-drawnBounds(mb.movie(), c, "bounds").y, mark * 0.95);
    }
}

}  // namespace
}  // namespace rz::content
