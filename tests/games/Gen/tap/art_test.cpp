// The tap quizzes as the content build makes and checks them: the measuring pictures by what they
// draw, not by their bounds, which leave room around the art; the options by what their words
// also are, as the table of meanings tells the build.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/catalogue.h"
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

// A small data folder whose activities offer, by meaning, a second right answer: the build reads
// the table and refuses each, where the class's draw could not keep the two apart.
TEST(OptionsByMeaning, TheBuildRefusesDataWhoseOptionAlsoAnswersTheQuestion)
{
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("rozuv-meanings-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "activities");
    fs::create_directories(dir / "words");
    auto write = [&](const fs::path& p, std::string_view text) { std::ofstream(p) << text; };
    write(
        dir / "catalogue.xml",
        R"(<catalogue><subject name="Science"><topic name="Plants" picture="herb" backdrop="farm"/></subject></catalogue>)");
    write(
        dir / "words" / "meanings.xml",
        R"(<meanings><word name="tomato" also="fruit"/><word name="square" also="rectangle,rhombus"/></meanings>)");
    write(dir / "activities" / "tap.xml", R"(<activities>
  <activity id="Fruits" class="Gen_TOMCA" title="Fruits" subject="Science" topic="Plants"
            picture="herb" backdrop="farm" objects="8">
    <Game name="Fruits" TYPE="fruits" LOOP="3" Question="Tap on all the " Question2="fruits"
          bg="Sunny Meadow.mp3">
      <OBJECT OPTIONS="apple,banana,pear,grapes,plum,lemon">Eat Morvel</OBJECT>
      <OBJECT OPTIONS="carrot,tomato,potato,onion,pea">Eat Morvel</OBJECT>
    </Game>
  </activity>
  <activity id="Shapes" class="Gen_GR2MatchTheCards" title="Shapes" subject="Science"
            topic="Plants" picture="herb" backdrop="classroom" cards="6" pictures="word">
    <Game name="Shapes" TYPE="NoRepeat" LOOP="0" bgSnd="Sunny Meadow" transitionSnd="SfxBoing"
          QUESTION="Match each #shape# to its name">
      <OPTION ARR="square#square,rectangle#rectangle,rhombus#rhombus,circle#circle"/>
    </Game>
  </activity>
</activities>)");
    const struct
    {
        std::string id, problem;
    } cases[] = {
        {"Fruits", "tomato is also one of the fruits"},
        {"Shapes", "too few to deal 3 pairs a board apart from the 2"},
    };
    Catalogue c = readCatalogue(dir);
    for (auto& k : cases) {
        SCOPED_TRACE(k.id);
        auto a = std::find_if(c.activities.begin(), c.activities.end(),
                              [&](const Activity& x) { return x.id == k.id; });
        ASSERT_NE(a, c.activities.end());
        auto problems = ContentRegistry::instance().find(a->className)->check(*a);
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](auto& p) {
            return p.find(k.problem) != std::string::npos;
        })) << ::testing::PrintToString(problems);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rz::content
