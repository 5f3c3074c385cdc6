#pragma once

// What the arithmetic games share: the home button's places, the number and operator voices,
// drawing options and their slot, reading an equation aloud, the repeating instruction and praise.
// The games carry their content in code, so the problem generators are plain functions of a random
// source; the helpers here are theirs to build on.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/game_base.h"

namespace rz::games {

// --- Problems, as plain data ---

enum class Op
{
    Plus,
    Minus
};

// a + b or a - b.
struct Equation
{
    int a = 0;
    Op op = Op::Plus;
    int b = 0;
    int value() const { return op == Op::Plus ? a + b : a - b; }
    friend bool operator==(const Equation&, const Equation&) = default;
};

// How an expression is written on a brick, a board or a box.
enum class Spacing
{
    Spaced,  // "7 + 5"
    Tight,   // "57+34", "20-1"
};
std::string expressionText(const Equation& e, Spacing s);
// Reads "7 + 5", "57+34" or "20-1" back; false when the text is no such expression.
bool readExpression(std::string_view text, Equation* out);
std::string_view sign(Op op);  // "+" or "-"

// Three different answers and the slot the right one takes.
struct Options
{
    std::array<int, 3> values{};
    int slot = -1;  // index of the answer in values; -1 before the first problem
};

// An equation whose last number the child finds among three options.
struct EquationProblem
{
    Equation equation;  // before the first problem of a game it is 0 + 0
    Options options;
    int answer() const { return equation.value(); }
};

// A whole number drawn from lo..hi (randomRange) that is none of `taken`.
int drawOther(Random& r, double lo, double hi, const std::vector<int>& taken);
// The answer and two others from lo..hi, shuffled until the answer leaves `previousSlot` (a slot
// outside 0..2 leaves it free).
Options optionsAround(Random& r, int answer, double lo, double hi, int previousSlot);
// The same with the two others already chosen.
Options shuffleIntoSlots(Random& r, std::array<int, 3> answerFirst, int previousSlot);

// Two-digit plus two-digit with no carry in either column: a from 20 to 89, b from 10 to 79.
// The two ways of drawing b's tens digit give different spreads, and each game keeps its own.
enum class TensDraw
{
    ByQuotient,  // randomRange(1, 9 - a / 10), a real bound: the top digit comes up less often
    ByDigit,     // randomRange(1, 9 - tens of a): every digit equally likely
};
Equation twoDigitSumWithoutCarry(Random& r, TensDraw tens);
// A two-digit minuend less a two-digit subtrahend with difference d, both at most `largest`,
// no column borrowing; every such pair equally likely. Empty when d > largest - 10.
std::optional<Equation> subtractionWithDifference(Random& r, int d, int largest);

// The problems of the three-option games, each with its options in their slots. With
// `newAnswer` the answer is never the previous problem's.
// A sum of 8 to 20 whose first addend runs from `firstFrom` to the sum less `firstShort`; the
// others of 8 to 20.
EquationProblem sumWithin20WithOptions(Random& r, const EquationProblem& previous, int firstFrom,
                                       int firstShort, bool newAnswer);
// A two-digit sum without carry; the others of 20 to 99.
EquationProblem twoDigitSumWithOptions(Random& r, const EquationProblem& previous, TensDraw tens,
                                       bool newAnswer);
// A difference of 10 to 19 with a minuend up to 20; the others of 10 to `othersTo`.
EquationProblem differenceTo19WithOptions(Random& r, const EquationProblem& previous, int othersTo,
                                          bool newAnswer);

// --- Voices ---

// The heading of the games that ask for a number to be made, "Add to make N ", and the characters
// of it shown in the number's colour: [addToMakeFrom, addToMakeTo).
std::string addToMakeHeading(int target);
inline constexpr int addToMakeFrom = 11, addToMakeTo = 14;

std::string numberVoiceName(int n);  // "57_Tovian.mp3"
std::string_view operatorVoiceName(Op op);
inline constexpr std::string_view equalsVoiceName = "equals_Tovian.mp3";

// The praise of the arithmetic games, spoken from the shared voices with ".mp3" appended. The
// bubble game speaks the first eleven.
inline const std::vector<std::string> arithmeticPraise = {
    "Bravo!_Tovian",    "brilliant_Tovian",      "excellent_Tovian",  "fantastic_Tovian",
    "Good Job!_Tovian", "keep going_Tovian",     "keep it up_Tovian", "Nice Work!_Tovian",
    "Perfect!_Tovian",  "that's awesome_Tovian", "wonderful_Tovian",  "You're right!_Tovian"};

// The shorter praise of the drag-to-target games, drawn uniformly.
inline const std::vector<std::string> yoWords = {
    "excellent_Tovian", "brilliant_Tovian",  "Amazing!_Tovian", "fantastic_Tovian",
    "Good Job!_Tovian", "Nice Work!_Tovian", "Bravo!_Tovian"};

// --- The game ---

// The board's fields "fields1" to "fields5": a, the sign, b, "=" and `last`.
void writeBoard(const Clip& board, const Equation& e, std::string_view last);

enum class HomePlace
{
    Corner,         // (0.01 H, 0.01 H) on every screen
    CornerInset,    // (0.02 H, 0.01 H) on every screen
    ByScreenShape,  // (0.03 H, 0.02 H) from W / H = 1.8 on, else the corner
};
Point homePlace(HomePlace p, double width, double height);

class ArithmeticGame : public GameBase
{
  public:
    // The games lay out their own scene and home button, which takes taps between rounds too;
    // their music starts with their sounds.
    explicit ArithmeticGame(Engine& e) : GameBase(e, Scene::OwnLayout) {}

  protected:
    void applyHomeButtonRule() override {}
    bool homeRestsBetweenRounds() const override { return false; }

    // The home button at 0.08 H in its place.
    void placeHome(HomePlace p);

    // --- Sounds ---
    std::filesystem::path numberVoice(int n) const { return sharedVoice(numberVoiceName(n)); }
    std::filesystem::path operatorVoice(Op op) const { return sharedVoice(operatorVoiceName(op)); }
    std::filesystem::path equalsVoice() const { return sharedVoice(equalsVoiceName); }
    // The music from the sound folder, again from its start each time it ends.
    void loopMusic(std::string_view name) { bgloop(soundFolderFile(name)); }
    // One praise of the list, drawn with randomRange over its indices.
    std::filesystem::path praiseVoice(const std::vector<std::string>& names);
    Channel praise(const std::vector<std::string>& names) { return playSound(praiseVoice(names)); }
    // a, the sign, b, equals and the value, as five voices.
    std::vector<std::filesystem::path> equationVoices(const Equation& e) const;

    // --- The repeating instruction ---
    // The instruction's voices, spoken in turn; when the last ends, it comes back after
    // `repeatAfter` ms (0: never).
    void setInstruction(std::vector<std::filesystem::path> voices, Millis repeatAfter);
    void playInstruction();
    void stopInstruction();               // a stopped instruction has not ended and arms nothing
    void repeatInstructionIn(Millis ms);  // the one pending repeat, replacing any other
    void cancelInstructionRepeat();

    // --- Reading an equation aloud ---
    struct ReadStep
    {
        std::filesystem::path voice;
        std::function<void()> show;  // what the child sees as the voice starts
    };
    // Each step starts when the voice before it has ended; `done` follows the last voice's end.
    void readInTurn(std::vector<ReadStep> steps, std::function<void()> done);
    // Each step on a beat of `beat` ms, the first one beat from now; `done` one beat after the
    // last.
    void readOnBeat(std::vector<ReadStep> steps, Millis beat, std::function<void()> done);
    void stopReading();
    // The board's fields "fields1" to "fields5" read aloud in turn, each pulsing as its voice
    // starts; `done` after the last voice.
    void readBoard(const Clip& board, const Equation& e, std::function<void()> done);
    // Scales the clip up by `factor` over `seconds`, then back; `done` when it is back.
    void pulse(const Clip& c, double factor, double seconds, std::function<void()> done = {});

    // The final celebration of the games: `shown` comes up where it stands and `watched`, within
    // it or `shown` itself, plays. The home button goes and the sounds start; at the end of
    // `watched` it is back on its first frame and `shown` hidden.
    Celebration finale(const Clip& shown, const Clip& watched,
                       std::vector<std::filesystem::path> sounds);

    int randomIndex(size_t count) { return randomRange(0, double(count) - 1); }

  private:
    struct Reading;
    void readNext(const std::shared_ptr<Reading>& r);

    VoiceChain instruction_;
    std::vector<std::filesystem::path> instructionVoices_;
    Millis instructionRepeatAfter_ = 0;
    Timer instructionRepeat_;
    VoiceChain reading_;
    Timer beat_;
};

}  // namespace rz::games
