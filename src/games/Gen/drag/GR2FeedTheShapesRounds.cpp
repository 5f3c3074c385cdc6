/*
 * Draws the values and keys of a round from the Game element's lists and judges an option against
 * them, with plain functions over a Pool and a Round. setupOf chooses the kind of draw, poolOf
 * splits the lists, and drawRound fills a Round accordingly; the check functions then look texts
 * up in the round or the pool. The pool lives on across rounds and removeDrawn shrinks it, so a
 * drop has to be judged before its entries are removed. checkData holds the same data against the
 * limits of the draws and returns its complaints as text.
 */
#include "games/Gen/drag/GR2FeedTheShapesRounds.h"

#include <fmt/format.h>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "games/base/game_base.h"
#include "games/base/text_parts.h"

namespace rz::games::gr2feed {

// Two or more lists outweigh every attribute, and COMPARE outweighs the choice between TWOOPT and
// BOTHSAME. BOTHSAME alone gives the same draw as TWOOPT, but does not put the keys on the boards.
Setup setupOf(const XmlElement& game)
{
    Setup s;
    s.twoTargets = game.attr("TWOOPT") == "true";
    s.bothSame = game.attr("BOTHSAME") == "true";
    if (game.children.size() >= 2) {
        s.draw = Draw::TwoLists;
    } else if (game.attr("COMPARE") == "true") {
        s.draw = Draw::Comparison;
        s.keysOnBoards = s.twoTargets;
    } else if (s.twoTargets) {
        s.draw = Draw::SameKey;
        s.keysOnBoards = true;
    } else if (s.bothSame) {
        s.draw = Draw::SameKey;
    } else {
        s.draw = Draw::PairMatch;
    }
    return s;
}

// An entry without '#' is its own key, while valueOf gives it an empty value. Only the first '#'
// splits, so "a#b#c" is "a" and "b#c".
std::string keyOf(std::string_view entry)
{
    return std::string(entry.substr(0, entry.find('#')));
}

std::string valueOf(std::string_view entry)
{
    size_t hash = entry.find('#');
    return hash == std::string_view::npos ? std::string() : std::string(entry.substr(hash + 1));
}

// "biggerthancat" gives "bigger" and "cat"; a second "than" would end the second part. Without any
// "than" the result is not valid, and the comparison draw passes the entry over.
Comparing comparingOf(std::string_view key)
{
    size_t than = key.find("than");
    if (than == std::string_view::npos) return {};
    std::string_view rest = key.substr(than + 4);
    return {std::string(key.substr(0, than)), std::string(rest.substr(0, rest.find("than"))), true};
}

Pool poolOf(const XmlElement& game)
{
    Pool p;
    for (auto& c : game.children) p.lists.push_back(splitAt(c.attr("ARR"), ','));
    return p;
}

namespace {

bool has(const std::vector<std::string>& l, std::string_view v)
{
    return std::find(l.begin(), l.end(), v) != l.end();
}

// Two different entries that fit together, uniformly among all such pairs; none when there is
// no such pair, so no data can keep a draw going for ever.
std::optional<std::pair<std::string, std::string>> pairOf(
    Random& r, const std::vector<std::string>& list,
    const std::function<bool(const std::string&, const std::string&)>& fits)
{
    // Pairs are kept in both orders, so a key with three entries gives 6 and one with two gives 2:
    // the first is drawn three times as often.
    std::vector<std::pair<size_t, size_t>> all;
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = 0; j < list.size(); ++j) {
            if (list[i] != list[j] && fits(list[i], list[j])) all.push_back({i, j});
        }
    }
    if (all.empty()) return std::nullopt;
    auto [i, j] = all[size_t(r.below(int(all.size())))];
    return std::pair{list[i], list[j]};
}

void drawTwoLists(Random& r, Pool& pool, int options, Round& round)
{
    int n = int(pool.lists.size());
    int a = randomRange(r, 0, n - 1);
    int b = drawUntil<int>([&] { return randomRange(r, 0, n - 1); }, [&](int v) { return v != a; });
    round.listA = pool.lists[size_t(a)];
    round.listB = pool.lists[size_t(b)];
    round.keys = {round.listA.at(0), round.listB.at(0)};
    // The lists take turns: 5 options give three items of listA and two of listB. Index 0 is the
    // list's own key and is not dealt as an item.
    for (int k = 0; k < options; ++k) {
        const auto& from = k % 2 == 0 ? round.listA : round.listB;
        round.values.push_back(drawUntil<std::string>(
            [&] { return from[size_t(randomRange(r, 1, int(from.size()) - 1))]; },
            [&](const std::string& v) { return !has(round.values, v); }));
    }
}

void drawPairs(Random& r, Pool& pool, int options, Round& round)
{
    const auto& list = pool.single;
    // A key or value comes only once in a round, so no two boxes ask the same and no two options
    // look alike. An empty list leaves the round empty.
    for (int k = 0; k < options && !list.empty(); ++k) {
        std::string e = drawUntil<std::string>(
            [&] { return list[size_t(r.below(int(list.size())))]; },
            [&](const std::string& v) {
                return !has(round.values, valueOf(v)) && !has(round.keys, keyOf(v));
            });
        round.values.push_back(valueOf(e));
        round.keys.push_back(keyOf(e));
    }
}

// The second pair depends on the first. By key it may have any other key; in a comparison it must
// share the first pair's reference and differ from it in the comparison.
void drawTwoPairs(const Setup& s, Random& r, Pool& pool, Round& round)
{
    using Fits = std::function<bool(const std::string&, const std::string&)>;
    Fits first, second;
    if (s.draw == Draw::SameKey) {
        first = [](const std::string& x, const std::string& y) { return keyOf(x) == keyOf(y); };
    } else {
        first = [](const std::string& x, const std::string& y) {
            Comparing a = comparingOf(keyOf(x)), b = comparingOf(keyOf(y));
            return a.valid && b.valid && a.comparison == b.comparison && a.reference == b.reference;
        };
    }
    auto p1 = pairOf(r, pool.single, first);
    if (!p1) return;
    std::string key1 = keyOf(p1->first);
    Comparing c1 = comparingOf(key1);
    if (s.draw == Draw::SameKey) {
        second = [&](const std::string& x, const std::string& y) {
            return keyOf(x) == keyOf(y) && keyOf(x) != key1;
        };
    } else {
        second = [&](const std::string& x, const std::string& y) {
            Comparing a = comparingOf(keyOf(x)), b = comparingOf(keyOf(y));
            return a.valid && b.valid && a.comparison == b.comparison &&
                   a.reference == c1.reference && b.reference == c1.reference &&
                   a.comparison != c1.comparison;
        };
    }
    auto p2 = pairOf(r, pool.single, second);
    // Nothing is written to the round until both pairs are found, so it is either whole or empty.
    if (!p2) return;
    // The entries are kept whole: checkDrawn looks up key and value together, and removeDrawn
    // takes the same strings out of the pool.
    round.drawn = {p1->first, p1->second, p2->first, p2->second};
    for (auto& e : round.drawn) round.values.push_back(valueOf(e));
    round.keys = {key1, keyOf(p2->first)};
}

}  // namespace

Round drawRound(const Setup& s, Random& r, Pool& pool, int options)
{
    Round round;
    if (s.draw == Draw::TwoLists) {
        drawTwoLists(r, pool, options, round);
    } else {
        // The flag, not an empty single, tells that the list was copied; otherwise a pool used up
        // by removeDrawn would fill again.
        if (!pool.read && !pool.lists.empty()) pool.single = pool.lists[0];
        pool.read = true;
        if (s.draw == Draw::PairMatch)
            drawPairs(r, pool, options, round);
        else
            drawTwoPairs(s, r, pool, round);
    }
    // Copied before the shuffles, so the boards keep the order of the draw. Values and keys are
    // then shuffled apart, and their positions no longer tell which belong together.
    if (s.keysOnBoards) round.boards = round.keys;
    ShuffleArray(r, round.values);
    ShuffleArray(r, round.keys);
    return round;
}

void removeDrawn(Pool& pool, Round& round)
{
    for (auto& e : round.drawn) {
        auto it = std::find(pool.single.begin(), pool.single.end(), e);
        if (it != pool.single.end()) pool.single.erase(it);
    }
    round.drawn.clear();
}

// A list's key is its own first element, so a right drop finds both texts in one list: with
// animals,cat,dog the option "cat" is right on "animals".
bool checkTwoLists(const Round& r, std::string_view face, std::string_view target)
{
    return (has(r.listA, face) && has(r.listA, target)) ||
           (has(r.listB, face) && has(r.listB, target));
}

bool checkDrawn(const Round& r, std::string_view target, std::string_view label)
{
    return has(r.drawn, std::string(target) + "#" + std::string(label));
}

bool inList(const Pool& p, std::string_view entry)
{
    return has(p.single, entry);
}

namespace {

// Whether every one of `rounds` rounds can draw its two pairs however the earlier ones went,
// when each round but the last takes two entries from each of two members of one group.
bool alwaysDrawable(std::vector<std::vector<int>> groups, int rounds, bool removing)
{
    auto canDraw = [](const std::vector<std::vector<int>>& g) {
        return std::any_of(g.begin(), g.end(), [](auto& members) {
            return std::count_if(members.begin(), members.end(), [](int c) { return c >= 2; }) >= 2;
        });
    };
    std::map<std::pair<std::vector<std::vector<int>>, int>, bool> memo;
    std::function<bool(std::vector<std::vector<int>>, int)> ok = [&](auto g, int left) {
        if (!canDraw(g)) return false;
        // The last round needs no entries left after it, and without removal each round sees the
        // same counts, so the one test above is enough.
        if (left <= 1 || !removing) return true;
        // Sorting lets states that differ only in order share one memo key, which keeps the search
        // small.
        for (auto& m : g) std::sort(m.begin(), m.end());
        std::sort(g.begin(), g.end());
        auto key = std::pair{g, left};
        if (auto it = memo.find(key); it != memo.end()) return it->second;
        bool all = true;
        // Follows each choice of two members and needs all of them to succeed. For two rounds,
        // counts 4 and 4 leave 2 and 2, which is enough; 4 and 2 leave 2 and 0, which is not.
        for (size_t gi = 0; gi < g.size() && all; ++gi) {
            for (size_t a = 0; a < g[gi].size() && all; ++a) {
                for (size_t b = a + 1; b < g[gi].size() && all; ++b) {
                    if (g[gi][a] < 2 || g[gi][b] < 2) continue;
                    auto next = g;
                    next[gi][a] -= 2;
                    next[gi][b] -= 2;
                    all = ok(next, left - 1);
                }
            }
        }
        return memo[key] = all;
    };
    return ok(std::move(groups), rounds);
}

}  // namespace

std::vector<std::string> checkData(const XmlElement& game, int options, int targets, int rounds)
{
    std::vector<std::string> out;
    Setup s = setupOf(game);
    Pool pool = poolOf(game);
    if (pool.lists.empty()) return {"it has no list"};
    int wrong = game.intAttr("WrongOption");
    if (s.draw == Draw::TwoLists) {
        std::map<std::string, size_t> home;
        for (size_t i = 0; i < pool.lists.size(); ++i) {
            auto& l = pool.lists[i];
            std::set<std::string> items(l.begin() + 1, l.end());
            if (int(items.size()) < (options + 1) / 2)
                out.push_back(
                    fmt::format("the list {} has too few items for {} options", l[0], options));
            for (auto& item : l) {
                // An item in two lists would be right on either target. A repeat within one list
                // passes here, as the set above counts it only once.
                auto [it, fresh] = home.emplace(item, i);
                if (!fresh && it->second != i)
                    out.push_back(fmt::format("{} stands in two lists", item));
            }
        }
        if (targets != 2) out.push_back("two-list sorting needs two boxes");
        return out;
    }
    const auto& list = pool.lists[0];
    std::set<std::string> seen;
    for (auto& e : list) {
        if (valueOf(e).empty()) out.push_back(fmt::format("{} is not a key#value entry", e));
        if (!seen.insert(e).second) out.push_back(fmt::format("{} stands twice", e));
    }
    if (s.draw == Draw::PairMatch) {
        std::set<std::string> keys, values;
        for (auto& e : list) {
            if (!keys.insert(keyOf(e)).second)
                out.push_back(fmt::format("the key {} stands twice", keyOf(e)));
            if (!values.insert(valueOf(e)).second)
                out.push_back(fmt::format("the value {} stands twice", valueOf(e)));
        }
        if (int(list.size()) < options) out.push_back("fewer entries than options");
        if (targets > options) out.push_back("more boxes than options");
        // Has to agree with the game's count of right drops: 4 options and 3 boxes need 1. A
        // larger number would end the round early, a smaller one would keep it from ending.
        if (wrong != options - targets)
            out.push_back(
                fmt::format("WrongOption must be {}, the options no box takes", options - targets));
        return out;
    }
    if (options != 4 || targets != 2)
        out.push_back("the pair draws need four options and two targets");
    // A value under two keys would be right on either target, though the game takes only one.
    std::map<std::string, std::string> keyOfValue;
    for (auto& e : list) {
        auto [it, fresh] = keyOfValue.emplace(valueOf(e), keyOf(e));
        if (!fresh && it->second != keyOf(e))
            out.push_back(
                fmt::format("{} stands under {} and {}", valueOf(e), it->second, keyOf(e)));
    }
    // Groups of members with their entry counts: one group of keys, or comparisons by reference.
    std::map<std::string, std::map<std::string, int>> groups;
    for (auto& e : list) {
        std::string key = keyOf(e);
        if (s.draw == Draw::SameKey) {
            // All keys share one group because any two of them can make up a round, while two
            // comparisons must have the same reference.
            ++groups[""][key];
        } else {
            Comparing c = comparingOf(key);
            if (!c.valid) out.push_back(fmt::format("{} compares nothing", key));
            ++groups[c.reference][c.comparison];
        }
    }
    std::vector<std::vector<int>> counts;
    for (auto& [ref, members] : groups) {
        counts.emplace_back();
        for (auto& [m, n] : members) counts.back().push_back(n);
    }
    if (!alwaysDrawable(counts, rounds, s.bothSame || s.twoTargets))
        out.push_back(fmt::format("the list cannot give two pairs in each of {} rounds", rounds));
    return out;
}

}  // namespace rz::games::gr2feed
