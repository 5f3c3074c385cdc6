// The dino-teeth problems: the base draws, the equations of each row, the teeth's texts and the
// tiles.

#include <charconv>
#include <vector>

#include "games/base/helpers.h"
#include "games/math/dino_teeth/DinoTeeth.h"

namespace rz::games::math {

namespace {

// A number from..to that none of `taken` is, drawn again until it is new.
int drawNew(Random& r, int from, int to, const std::vector<int>& taken)
{
    int n = randomRange(r, from, to);
    while (ChkIsNumPresent(n, taken)) n = randomRange(r, from, to);
    return n;
}

std::string toothText(const Equation& e)
{
    return expressionText(e, Spacing::Tight);
}

// The first whole number written at the start of `piece`; 0 when there is none.
int leadingNumber(std::string_view piece)
{
    int n = 0;
    std::from_chars(piece.data(), piece.data() + piece.size(), n);
    return n;
}

}  // namespace

std::array<int, 5> distinctDraws(Random& r, int from, int to)
{
    std::vector<int> drawn{randomRange(r, from, to)};
    while (drawn.size() < 5) drawn.push_back(drawNew(r, from, to, drawn));
    return {drawn[0], drawn[1], drawn[2], drawn[3], drawn[4]};
}

Equation sumOf(Random& r, int sum)
{
    int a = randomRange(r, 1, sum);
    return {a, Op::Plus, sum - a};
}

Equation twoDigitSumFrom(Random& r, int a)
{
    int tens = randomRange(r, 1, 9 - a / 10);
    int units = randomRange(r, 0, 9 - a % 10);
    return {a, Op::Plus, tens * 10 + units};
}

Equation differenceFrom(Random& r, int minuend)
{
    return {minuend, Op::Minus, randomRange(r, 1, minuend - 1)};
}

Equation twoDigitDifferenceOf(Random& r, int d)
{
    // Every difference of the row's range has at least d + 10 less 10.
    if (auto e = subtractionWithDifference(r, d, 99)) return *e;
    return {d + 10, Op::Minus, 10};
}

Equation differenceWithinTwenty(Random& r, int d)
{
    int m = randomRange(r, d + 1, 20);
    return {m, Op::Minus, m - d};
}

DinoProblem drawDinoProblem(Random& r, const DinoTeethVariant& v)
{
    std::array<int, 5> base = distinctDraws(r, v.baseFrom, v.baseTo);
    DinoProblem p;
    if (v.mode == DinoMode::OneBlank) {
        Equation e = v.equation(r, base[0]);
        p.answer = e.value();
        p.teeth = {std::to_string(e.a), std::string(sign(e.op)), std::to_string(e.b), "=",
                   std::to_string(p.answer)};
        std::vector<int> tiles{p.answer};
        while (tiles.size() < 5) tiles.push_back(drawNew(r, v.tilesFrom, v.tilesTo, tiles));
        ShuffleArray(r, tiles);
        std::copy(tiles.begin(), tiles.end(), p.tiles.begin());
        return p;
    }
    for (size_t k = 0; k < 5; ++k) p.teeth[k] = toothText(v.equation(r, base[k]));
    // The tiles are shuffled until they no longer stand in the teeth's order.
    std::vector<int> tiles(base.begin(), base.end());
    do {
        ShuffleArray(r, tiles);
    } while (std::equal(tiles.begin(), tiles.end(), base.begin()));
    std::copy(tiles.begin(), tiles.end(), p.tiles.begin());
    return p;
}

int toothValue(std::string_view text, Op op)
{
    std::string_view by = sign(op);
    size_t cut = text.find(by);
    int first = leadingNumber(text.substr(0, cut));
    int second = cut == std::string_view::npos ? 0 : leadingNumber(text.substr(cut + by.size()));
    return op == Op::Plus ? first + second : first - second;
}

}  // namespace rz::games::math
