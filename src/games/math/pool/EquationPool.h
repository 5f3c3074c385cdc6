#pragma once

// The equation pool of the drag-to-target games (the trucks, the cards and the bags): a round draws
// its target numbers, the pool lists for each target in turn every sum or difference within the
// variant's operand ranges that equals it, and the game then picks texts for a target from that
// target's stretch of the list.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "games/base/arithmetic.h"

namespace rz::games::math {

// Which expressions the pool lists: the operator, the bounds of the left operand i (both
// included; they may depend on the target t), of the right operand j (they may depend on i; a
// range whose upper bound is below its lower bound is empty), a test on the pair, and whether each
// target's run is halved.
struct PoolRule
{
    Op op = Op::Plus;
    int (*leftFrom)(int t) = nullptr;
    int (*leftTo)(int t) = nullptr;
    int (*rightFrom)(int i) = nullptr;
    int (*rightTo)(int i) = nullptr;
    bool (*accepts)(int i, int j) = nullptr;  // none: every pair of the ranges
    bool halving = false;
};

// The indices of one target's run in `quesArr`, both included; empty when last < first.
struct PoolSlice
{
    int first = 0, last = -1;
    bool empty() const { return last < first; }
    int size() const { return empty() ? 0 : last - first + 1; }
};

// One round's problem. A game empties it at the end of every round, so a build starts from empty
// lists.
struct EquationPool
{
    std::vector<int> numArr;  // the round's targets, in the order they were drawn
    std::vector<std::string>
        quesArr;                    // the texts of the first target's run, then the second's, ...
    std::vector<int> numRangeArr;   // the length of quesArr after each target's run
    std::vector<int> quesArrIndex;  // the picked indices, in the order they were picked

    // Lists the texts of every target of numArr in turn, ascending by left operand, then by right
    // operand; with halving, a run of n keeps its first n / 2 texts and, for an odd n, its last.
    void build(const PoolRule& rule);
    PoolSlice slice(size_t k) const;
    // An index of target k's slice, every one equally likely (randomRange), drawn again while
    // `redrawWhile` holds for it; appended to quesArrIndex. The slice must not be empty.
    int pick(Random& r, size_t k, const std::function<bool(int index)>& redrawWhile = {});
    // `count` different indices of target k's slice, appended in turn; the slice must hold at
    // least `count` texts.
    void pickDistinct(Random& r, size_t k, int count);
    const std::string& picked(size_t n) const { return quesArr[size_t(quesArrIndex[n])]; }
    void clear();
};

// "12+5" or "35-0": the operands in digits around the sign, no blanks.
std::string poolText(int i, Op op, int j);
// The value of such a text, read back by splitting it at its sign; 0 for a text that is none.
int expressionValue(std::string_view text);
// The right operand of such a text (the subtrahend of a difference).
int rightOperand(std::string_view text);
// True when the number is an entry of the list; false for an empty list.
bool randumGenerate(int number, const std::vector<int>& list);

}  // namespace rz::games::math
