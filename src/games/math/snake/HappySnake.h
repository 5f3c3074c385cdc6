#pragma once

// The happy-snake games: a question stands on the board at the top, three fruits carry a number
// each, and the child steers a snake with a finger. Its head crawls towards the finger and the
// body trails behind; eating the fruit with the answer grows the snake by one part, a wrong fruit
// turns it red and holds it still for half a second. Four right answers win.
//
// The problems and the fruits' places are plain functions of a random source; each variant is a
// row of the family's table.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

// A problem and the numbers on the three fruits: the answer, then the two wrong values.
struct SnakeProblem
{
    Equation equation;
    std::array<int, 3> values{};
    int answer() const { return equation.value(); }
};

struct HappySnakeVariant
{
    std::string_view name;
    Equation (*problem)(Random&);
    bool newAnswerEachProblem;  // never the answer of the problem before
    double victoryHeight;       // of the celebration between problems, in H
    HomePlace home;
    bool announcesStart;  // sends "ZodudEvent" as the scene is laid out
    bool boardTwin;       // the hidden second board is given the question too
};

// The problems of the four rows.
Equation sumOfFiveToTen(Random& r);                    // 5..10 + 5..10
Equation twoDigitSumNoCarryFrom22(Random& r);          // 22..60 (not ending in 9) + 11..77
Equation differenceFrom13To20(Random& r);              // 13..20 - 8..(a - 1)
Equation twoDigitDifferenceNoBorrowFrom22(Random& r);  // 22..89 - 21..(a - 1)

// Two wrong values near the answer: the answer -2 to +2, never the answer, each other or below 1.
std::array<int, 2> wrongValuesNear(Random& r, int answer);

// The next problem after one whose answer was `previousAnswer` (0 before the first).
SnakeProblem drawSnakeProblem(Random& r, const HappySnakeVariant& v, int previousAnswer);

// Where a fruit may lie: a fruit's size from every edge, 0.5 H from the head, clear of the board
// and of the body, 0.25 H from the other fruits.
struct FruitField
{
    double width = 0, height = 0;  // the screen
    Rect fruit;                    // the fruit's box about its own position
    Point head;
    std::vector<Rect> keepClear;  // the board and the body parts
    std::vector<Point> others;    // where the other two fruits stand now
};
inline constexpr int fruitSpotDraws = 2000;
// A spot that keeps every rule; when none turns up in `fruitSpotDraws` draws, the drawn spot that
// breaks the fewest of them.
Point fruitSpot(Random& r, const FruitField& f);
// How many of the rules a spot breaks.
int rulesBroken(const FruitField& f, Point at);

// The heading of the head towards a point, in degrees within (-180, 180], 0 facing down.
double headingTowards(Point from, Point to);
// One step of the head's turn towards `target` (both within (-180, 180]): 15 degrees the shorter
// way, or onto the target once within 15 of it. `reached` tells whether it snapped onto it.
double turnTowards(double rotation, double target, bool* reached);

std::span<const HappySnakeVariant> happySnakeVariants();

class HappySnake : public ArithmeticGame
{
  public:
    HappySnake(Engine& e, const HappySnakeVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own problems
    int roundsPerGame() const override { return 4; }
    void teardown() override;

  private:
    void levelSelect();
    void setQuestion();
    void placeFruit(const Clip& fruit);
    void doTween();
    void eatTween();
    void popPart(const Clip& part, double seconds, std::function<void()> next);
    void playIt();
    void onMouseDown(const PointerEvent& ev);
    void onMouseMove(const PointerEvent& ev);
    void onMouseUp();
    void onPointerDirection(Point p);
    void startSteering();
    void stopSteering();
    void steer();
    void rotateSmoothly();
    void calculateSpeeds(Point from, Point to, double length);
    void moveAtDistance(const Clip& part, const Clip& leader);
    void layOutBody();
    void eaten(size_t fruit);
    void rightAnswer();
    void wrongAnswer();
    void resetColour();
    void watchStars();
    void stopStars();
    void confityStart();
    void confityEnd();
    void tint(std::optional<Color> c);

    const HappySnakeVariant& v_;
    std::vector<Clip> parts_, fruits_;
    std::array<Clip, 15> allParts_;
    Clip head_, disp_, questionBoard_, sitare_, tutorial_, victoryAnim_, confity_;
    double speed_ = 0, partScale_ = 1, fruitScale_ = 1;
    Point target_;
    double targetRotation_ = 0;
    bool isTargetAngleReached_ = false, isTargetMovePointReached_ = false;
    double xSpeed_ = 0, ySpeed_ = 0;
    bool isMouseDown_ = false;
    int activityCount_ = 0, previousAnswer_ = 0;
    SnakeProblem problem_;
    std::string calc_;
    int index_ = -1;
    std::vector<std::filesystem::path> soundArray_;
    VoiceChain voice_;
    Channel cheer_;
    Timer tmr_, tmrColour_;
    int steering_ = -1, stars_ = -1;
};

}  // namespace rz::games::math
