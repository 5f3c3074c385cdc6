/*
 * Builds one flat list of expression texts, a run per target, and draws indices from a chosen run.
 * build records where each run ends, slice turns neighbouring ends into bounds, and the pick
 * functions draw within them. The targets must be in numArr before build, and build must come
 * before a pick.
 */
#include "games/math/pool/EquationPool.h"

#include "games/base/helpers.h"

namespace rz::games::math {

std::string poolText(int i, Op op, int j)
{
    return expressionText(Equation{i, op, j}, Spacing::Tight);
}

int expressionValue(std::string_view text)
{
    Equation e;
    return readExpression(text, &e) ? e.value() : 0;
}

int rightOperand(std::string_view text)
{
    Equation e;
    return readExpression(text, &e) ? e.b : 0;
}

bool randumGenerate(int number, const std::vector<int>& list)
{
    return ChkIsNumPresent(number, list);
}

void EquationPool::build(const PoolRule& rule)
{
    for (int t : numArr) {
        size_t runStart = quesArr.size();
        for (int i = rule.leftFrom(t), iTo = rule.leftTo(t); i <= iTo; ++i) {
            for (int j = rule.rightFrom(i), jTo = rule.rightTo(i); j <= jTo; ++j) {
                int value = rule.op == Op::Plus ? i + j : i - j;
                if (value == t && (!rule.accepts || rule.accepts(i, j)))
                    quesArr.push_back(poolText(i, rule.op, j));
            }
        }
        if (rule.halving) {
            // For a run of 5, h is 2: texts 2 and 3, counted from 0, go, and texts 0, 1 and 4
            // stay.
            size_t h = (quesArr.size() - runStart) / 2;
            auto from = quesArr.begin() + std::ptrdiff_t(runStart + h);
            quesArr.erase(from, from + std::ptrdiff_t(h));
        }
        numRangeArr.push_back(int(quesArr.size()));
    }
}

PoolSlice EquationPool::slice(size_t k) const
{
    // With ends 3 and 7, slice 1 is 3 to 6. A target without texts repeats the previous end, so
    // last falls one below first.
    return {k == 0 ? 0 : numRangeArr[k - 1], numRangeArr[k] - 1};
}

int EquationPool::pick(Random& r, size_t k, const std::function<bool(int index)>& redrawWhile)
{
    PoolSlice s = slice(k);
    int index = randomRange(r, s.first, s.last);
    while (redrawWhile && redrawWhile(index)) index = randomRange(r, s.first, s.last);
    quesArrIndex.push_back(index);
    return index;
}

void EquationPool::pickDistinct(Random& r, size_t k, int count)
{
    // Only this call's indices are compared; an earlier call may have picked the same ones.
    std::vector<int> mine;
    for (int n = 0; n < count; ++n)
        mine.push_back(pick(r, k, [&](int index) { return ChkIsNumPresent(index, mine); }));
}

void EquationPool::clear()
{
    numArr.clear();
    quesArr.clear();
    numRangeArr.clear();
    quesArrIndex.clear();
}

}  // namespace rz::games::math
