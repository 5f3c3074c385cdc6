#pragma once

// The hungry snake: the child holds a finger on the screen, the snake's head turns toward it and
// crawls there with its body in tow, and eats the fruits whose labels answer the question that a
// row of tiles under the header shows. A level is one OBJECT of the Game element.

#include <string>
#include <utility>
#include <vector>

#include "games/base/game_base.h"

namespace rz::games {

// The header text as shown, its "#" marks dropped, and the span [begin, end) that is coloured:
// from the first mark to the last, counted in the marked text. No mark colours nothing.
struct MarkedText
{
    std::string shown;
    int begin = 0, end = 0;
    bool coloured = false;
};
MarkedText markedSpan(std::string_view text);

// The level order over n OBJECTs and the first position in it: LOOP consecutive OBJECTs from a
// random start when there are more than LOOP (the last is never played), else all, shuffled.
std::pair<std::vector<int>, int> snakeLevelOrder(Random& r, int n, int loop);

// The heading from the head to the target in degrees, 0 facing down the screen, in (-180, 180].
double snakeHeading(Point from, Point to);
// One turn of at most 15 degrees from `rotation` toward `target`; the second value is whether
// the heading is reached.
std::pair<double, bool> snakeTurn(double rotation, double target);
// The folder of a content's eat sound: a crunch from the eating sounds for the sea contents.
std::string_view snakeEatFolder(std::string_view contentId);
// The vector of length s from `from` toward `to`; `previous` when the two points are the same.
Point stepVector(Point from, Point to, double s, Point previous);

class Gen_HungrySnake : public GameBase
{
  public:
    explicit Gen_HungrySnake(Engine& e) : GameBase(e, Scene::OwnLayout) {}

    static constexpr double turnStep = 15;
    static constexpr double partHeight = 0.12, tileHeight = 0.08, headerHeight = 0.1;

  protected:
    void startGame() override;
    void buildRound() override;
    void teardown() override;
    std::string_view musicAttribute() const override { return ""; }
    int roundsPerGame() const override { return loop; }
    // The home button takes taps for the whole game, the celebrations included.
    bool homeRestsBetweenRounds() const override { return false; }
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;

  private:
    struct Level
    {
        std::vector<std::string> question, options, answers, hitterSound, rightwrongfinal;
        std::string questag, showtext, showtextAns, highlightLetter, blueBox;
        int startno = 1;
        double snakeLength = 0;
    };
    const Level& level() const { return levels_[size_t(order_[size_t(currentLevel)])]; }
    std::filesystem::path inFolder(std::string_view value) const;
    std::filesystem::path shared(std::string_view value) const;

    void fn_level_select();
    void setQuestion();
    void arrangeQuestion();
    void placeFruit(const Clip& fruit);
    void loadInstructions();
    void playInstructions();
    void stopInstructions();
    void listenDown(bool on);
    void listenSteering(bool on);
    void aim(Point stage);
    void onEnterFrameHandler();
    void layChain();
    void judge(const Clip& fruit);
    void wrongFruit(const Clip& fruit);
    void react(int headFrame);
    void highlightNext();
    void eatTween(const Clip& fruit);
    void rippleStep(double seconds, std::function<void()> each, std::function<void()> after);
    void answerVoice(const std::string& label);
    void levelEnd();
    void readOut();
    void confitty();

    std::vector<Level> levels_;
    std::vector<int> order_;
    int currentLevel = 0, loop = 0;
    double speed = 0, scaleHead = 0, scaleOptMC = 0.12;
    std::string gameType, contentId;
    Point target, step;
    bool isTargetAngleReached = false, isTargetMovePointReached = false, isMouseDown = false;
    bool downListened = false;
    int frameId_ = -1;
    Clip head, topheader, lvl, blueBox, finalconfity, QuestionMC;
    std::vector<Clip> parts, fruits, tiles;
    std::vector<double> partScales;
    std::vector<std::string> answersArray, HighlightQuestionMC;
    size_t globalK = 0;
    int index = -1, hitterCount = 0, letterIndex = -1;
    std::string word;
    bool playLetterBool = true;
    Channel instSnd, instSnd2, optionSound;
    Timer tmr_colour;
};

}  // namespace rz::games
