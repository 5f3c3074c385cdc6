/*
 * Draws small addition and subtraction problems with three answer options, turns them into text
 * and voices, and gives arithmetic games the means to read them aloud. The drawing functions share
 * one pattern: draw an equation, redraw while its answer is unwelcome, then let optionsAround add
 * two wrong values and shuffleIntoSlots order them. They keep no state, so the caller passes in
 * the previous problem. ArithmeticGame does hold state: the instruction with its repeat, and a
 * reading that moves either when a voice ends or on a fixed beat.
 */
#include "games/base/arithmetic.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

namespace rz::games {

// --- Problems ---

std::string_view sign(Op op)
{
    return op == Op::Plus ? "+" : "-";
}

// Either form can be read back by readExpression, which ignores the spaces around each number.
std::string expressionText(const Equation& e, Spacing s)
{
    return s == Spacing::Spaced ? fmt::format("{} {} {}", e.a, sign(e.op), e.b)
                                : fmt::format("{}{}{}", e.a, sign(e.op), e.b);
}

namespace {
bool readInt(std::string_view s, int* out)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return false;
    // The whole text must be one number that fits an int: "12a" stops early and is refused, as is
    // a value that overflows. A leading minus is read, a leading plus is not.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

bool readExpression(std::string_view text, Equation* out)
{
    // The sign is the first + or - after the first digit, so a leading sign is no operator.
    size_t at = text.find_first_of("+-", text.find_first_of("0123456789"));
    // Text without a digit ends here too, because a search that starts at npos finds nothing.
    if (at == std::string_view::npos) return false;
    // Filled locally because readInt can write a number and still fail; the caller's equation
    // changes only when both sides are good. "12 - 5" splits into "12 " and " 5", while "3-4+5"
    // fails on its right side.
    Equation e;
    e.op = text[at] == '+' ? Op::Plus : Op::Minus;
    if (!readInt(text.substr(0, at), &e.a) || !readInt(text.substr(at + 1), &e.b)) return false;
    *out = e;
    return true;
}

// Redraws while the value is among those taken, so the range must hold at least one value that is
// not.
int drawOther(Random& r, double lo, double hi, const std::vector<int>& taken)
{
    return drawUntil<int>([&] { return randomRange(r, lo, hi); },
                          [&](int v) { return !ChkIsNumPresent(v, taken); });
}

Options shuffleIntoSlots(Random& r, std::array<int, 3> answerFirst, int previousSlot)
{
    int answer = answerFirst[0];
    std::vector<int> list(answerFirst.begin(), answerFirst.end());
    // Finds the answer by value, so the three values must differ or the slot could point at a
    // wrong option that equals it.
    auto slotOf = [&] { return int(std::find(list.begin(), list.end(), answer) - list.begin()); };
    // Shuffles until the answer leaves its previous slot. With 12 as the answer and previous slot
    // 0, the order 12, 15, 9 is drawn again and 9, 12, 15 gives slot 1. A previousSlot outside 0
    // to 2 accepts any order.
    int slot = drawUntil<int>(
        [&] {
            ShuffleArray(r, list);
            return slotOf();
        },
        [&](int s) { return s != previousSlot; });
    Options o;
    std::copy(list.begin(), list.end(), o.values.begin());
    o.slot = slot;
    return o;
}

Options optionsAround(Random& r, int answer, double lo, double hi, int previousSlot)
{
    // The list grows with each draw, so the second wrong value differs from the first as well as
    // from the answer. The answer stays in front, where shuffleIntoSlots expects it.
    std::vector<int> taken{answer};
    taken.push_back(drawOther(r, lo, hi, taken));
    taken.push_back(drawOther(r, lo, hi, taken));
    return shuffleIntoSlots(r, {taken[0], taken[1], taken[2]}, previousSlot);
}

Equation twoDigitSumWithoutCarry(Random& r, TensDraw tens)
{
    int a = randomRange(r, 20, 89);
    // Each column is kept to 9 so that nothing carries. For a = 47 the units go up to 2 and the
    // tens up to 9 - 4 = 5, so the largest sum is 47 + 52 = 99. ByQuotient passes 9 - 4.7 = 4.3 as
    // the upper bound for the tens instead.
    int units = randomRange(r, 0, 9 - a % 10);
    int tensDigit = tens == TensDraw::ByQuotient ? randomRange(r, 1, 9 - a / 10.0)
                                                 : randomRange(r, 1, 9 - a / 10);
    return {a, Op::Plus, tensDigit * 10 + units};
}

// Collects every pair that can be subtracted without borrowing and picks one at random. For d =
// 12, 25 - 13 is kept, but 30 - 18 is not because 0 is less than 8. The result is empty when no
// pair fits, as with d = 5 and largest = 14, where even 15 - 10 is out of reach.
std::optional<Equation> subtractionWithDifference(Random& r, int d, int largest)
{
    std::vector<Equation> pairs;
    for (int i = d; i <= largest; ++i) {
        for (int j = 10; j <= largest; ++j) {
            if (i - j == d && i != j && i % 10 >= j % 10 && i / 10 >= j / 10)
                pairs.push_back({i, Op::Minus, j});
        }
    }
    if (pairs.empty()) return std::nullopt;
    ShuffleArray(r, pairs);
    return pairs.front();
}

EquationProblem sumWithin20WithOptions(Random& r, const EquationProblem& previous, int firstFrom,
                                       int firstShort, bool newAnswer)
{
    int sum = drawUntil<int>([&] { return randomRange(r, 8, 20); },
                             [&](int s) { return !newAnswer || s != previous.answer(); });
    // firstShort is the least the second number can be: a sum of 13 with firstShort 3 allows a
    // first number up to 10. The smallest sum, 8, must still leave room between firstFrom and 8 -
    // firstShort.
    int a = randomRange(r, firstFrom, sum - firstShort);
    return {{a, Op::Plus, sum - a}, optionsAround(r, sum, 8, 20, previous.options.slot)};
}

EquationProblem twoDigitSumWithOptions(Random& r, const EquationProblem& previous, TensDraw tens,
                                       bool newAnswer)
{
    Equation e = drawUntil<Equation>(
        [&] { return twoDigitSumWithoutCarry(r, tens); },
        [&](const Equation& x) { return !newAnswer || x.value() != previous.answer(); });
    return {e, optionsAround(r, e.value(), 20, 99, previous.options.slot)};
}

EquationProblem differenceTo19WithOptions(Random& r, const EquationProblem& previous, int othersTo,
                                          bool newAnswer)
{
    Equation e = drawUntil<Equation>(
        [&] {
            // The difference is drawn first, so the answer stays within 10 to 19 whatever is
            // subtracted. With d = 14 and m = 17 the problem is 17 - 3.
            int d = randomRange(r, 10, 19);
            int m = randomRange(r, d + 1, 20);
            return Equation{m, Op::Minus, m - d};
        },
        [&](const Equation& x) { return !newAnswer || x.value() != previous.answer(); });
    return {e, optionsAround(r, e.value(), 10, othersTo, previous.options.slot)};
}

// --- Voices ---

std::string addToMakeHeading(int target)
{
    return "Add to make " + std::to_string(target) + " ";
}

std::string numberVoiceName(int n)
{
    return fmt::format("{}_Tovian.mp3", n);
}

std::string_view operatorVoiceName(Op op)
{
    return op == Op::Plus ? "plus_Tovian.mp3" : "minus_Tovian.mp3";
}

// Fills fields1 to fields5 in the order equationVoices speaks them. The last field is passed as
// text, so it need not be the result.
void writeBoard(const Clip& board, const Equation& e, std::string_view last)
{
    const std::string items[] = {std::to_string(e.a), std::string(sign(e.op)), std::to_string(e.b),
                                 "=", std::string(last)};
    for (int i = 0; i < 5; ++i)
        board.at("fields" + std::to_string(i + 1) + ".txt").setText(items[size_t(i)]);
}

Point homePlace(HomePlace p, double width, double height)
{
    switch (p) {
        case HomePlace::Corner:
            return {0.01 * height, 0.01 * height};
        case HomePlace::CornerInset:
            return {0.02 * height, 0.01 * height};
        case HomePlace::ByScreenShape:
            break;
    }
    // Both offsets are shares of the height, so a wider screen does not push the button further
    // in. 1920 by 1080 is 1.78 and gets 10.8, 10.8; 2400 by 1080 is 2.22 and gets 32.4, 21.6.
    return width / height >= 1.8 ? Point{0.03 * height, 0.02 * height}
                                 : Point{0.01 * height, 0.01 * height};
}

// --- The game ---

void ArithmeticGame::placeHome(HomePlace p)
{
    if (!btnHome) return;
    scalingheight(btnHome, 0.08);
    btnHome.moveTo(homePlace(p, _width, _height));
}

// The list must hold at least one name, since one is picked by index without a test for empty.
std::filesystem::path ArithmeticGame::praiseVoice(const std::vector<std::string>& names)
{
    return sharedVoice(names[size_t(randomIndex(names.size()))] + ".mp3");
}

std::vector<std::filesystem::path> ArithmeticGame::equationVoices(const Equation& e) const
{
    return {numberVoice(e.a), operatorVoice(e.op), numberVoice(e.b), equalsVoice(),
            numberVoice(e.value())};
}

void ArithmeticGame::setInstruction(std::vector<std::filesystem::path> voices, Millis repeatAfter)
{
    instructionVoices_ = std::move(voices);
    instructionRepeatAfter_ = repeatAfter;
}

void ArithmeticGame::playInstruction()
{
    // Drops the waiting repeat and the running voice first, so that two copies of the instruction
    // never overlap. The next repeat is timed from the end of the voices, and a delay of 0 means
    // none.
    cancelInstructionRepeat();
    instruction_.stop();
    instruction_ = sayInOrder(instructionVoices_, [this] {
        if (instructionRepeatAfter_ > 0) repeatInstructionIn(instructionRepeatAfter_);
    });
}

// Silences the voice only; a repeat already waiting is dropped by cancelInstructionRepeat.
void ArithmeticGame::stopInstruction()
{
    instruction_.stop();
}

void ArithmeticGame::repeatInstructionIn(Millis ms)
{
    cancelInstructionRepeat();
    instructionRepeat_ = engine().delay(owner, ms, [this] { playInstruction(); });
}

void ArithmeticGame::cancelInstructionRepeat()
{
    instructionRepeat_.stop();
}

// The state of one reading, shared by the callbacks of its voices so that it lives until the last
// of them is done.
struct ArithmeticGame::Reading
{
    std::vector<ReadStep> steps;
    size_t next = 0;
    std::function<void()> done;
};

void ArithmeticGame::readInTurn(std::vector<ReadStep> steps, std::function<void()> done)
{
    reading_.stop();
    readNext(std::make_shared<Reading>(Reading{std::move(steps), 0, std::move(done)}));
}

void ArithmeticGame::readNext(const std::shared_ptr<Reading>& r)
{
    // An empty list comes straight here, so done is called at once.
    if (r->next >= r->steps.size()) {
        if (r->done) r->done();
        return;
    }
    // The index moves on before the voice starts, so its callback finds the following step.
    ReadStep& s = r->steps[r->next++];
    if (s.show) s.show();
    reading_ = sayInOrder({s.voice}, [this, r] { readNext(r); });
}

void ArithmeticGame::readOnBeat(std::vector<ReadStep> steps, Millis beat,
                                std::function<void()> done)
{
    auto shows = std::make_shared<std::vector<ReadStep>>(std::move(steps));
    // The count is held by pointer so that copies of the timer's callback still share it.
    auto ticks = std::make_shared<size_t>(0);
    beat_.stop();
    // One tick more than there are steps: with three steps, ticks 0 to 2 read them and tick 3
    // calls done, a beat after the last. Ticks do not wait for voices, so one longer than the beat
    // runs into the next.
    beat_ = engine().timer(owner, beat, int(shows->size()) + 1,
                           [this, shows, ticks, done = std::move(done)] {
                               size_t i = (*ticks)++;
                               if (i < shows->size()) {
                                   if ((*shows)[i].show) (*shows)[i].show();
                                   playSound((*shows)[i].voice);
                               } else if (done) {
                                   done();
                               }
                           });
    beat_.start();
}

void ArithmeticGame::stopReading()
{
    reading_.stop();
    beat_.stop();
}

// Pairs voice and field by position, so each field swells as its own part of the equation is
// spoken.
void ArithmeticGame::readBoard(const Clip& board, const Equation& e, std::function<void()> done)
{
    auto voices = equationVoices(e);
    std::vector<ReadStep> steps;
    for (int i = 0; i < 5; ++i) {
        Clip field = board.child("fields" + std::to_string(i + 1));
        steps.push_back({voices[size_t(i)], [this, field] { pulse(field, 1.2, 0.2); }});
    }
    readInTurn(std::move(steps), std::move(done));
}

void ArithmeticGame::pulse(const Clip& c, double factor, double seconds, std::function<void()> done)
{
    // The scale read here is the one the clip returns to, so a pulse should start from its resting
    // size. A clip at 0.5 with factor 1.2 grows to 0.6 and comes back, taking twice the given
    // seconds in all; done runs after the return.
    double sx = c.scaleX(), sy = c.scaleY();
    engine().tweenTo(owner, c, seconds, {.scaleX = sx * factor, .scaleY = sy * factor},
                     {.onComplete = [this, c, sx, sy, seconds, done = std::move(done)] {
                         engine().tweenTo(owner, c, seconds, {.scaleX = sx, .scaleY = sy},
                                          {.onComplete = done});
                     }});
}

GameBase::Celebration ArithmeticGame::finale(const Clip& shown, const Clip& watched,
                                             std::vector<std::filesystem::path> sounds)
{
    return {.shown = shown,
            .watched = watched,
            .sounds = std::move(sounds),
            .onTop = false,
            .home = Celebration::Home::Hidden};
}

}  // namespace rz::games
