// Reading a sentence as a child does: the words of each row from left to right, a coloured box
// where a word is missing, and the words on the cards below. The child knows which sentences make
// sense (its own list, never the game's) and puts into a box the card that completes one.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "reading.h"

namespace rz::play::label {

namespace {

// The sentences a child of the games' age reads as true and right.
const std::set<std::string, std::less<>>& knownSentences()
{
    static const std::set<std::string, std::less<>> all = {
        "The cat sat on the mat.",
        "The big dog runs in the park.",
        "A red bird sings in the tree.",
        "We eat lunch at school.",
        "My little sister can swim.",
        "The sun is hot today.",
        "Pip has a red hat.",
        "The owl can see at night.",
        "The sun is very hot.",
        "The cat is under the bed.",
        "Mum gave me a hug.",
        "The dog is big and fluffy.",
        "Plants need water to grow.",
        "Roots take in water from the soil.",
        "A seed can grow into a new plant.",
        "Bees carry pollen between flowers.",
        "Plants use sunlight to make food.",
    };
    return all;
}

// A part of a row as it shows: words, or a box still to fill.
struct Part
{
    Clip clip;
    std::string text;
    bool box = false;
};

// A box whose word shows is filled: its word is written white, with nothing around it.
bool filled(const Clip& target)
{
    Clip t = target.find("txt");
    auto c = t ? t.textFormat().color : std::nullopt;
    return c && *c == Color::rgb(0xFFFFFF);
}

// The rows of the sentence strips, top to bottom, each from left to right.
std::vector<std::vector<Part>> rowsOf(Screen& s, const Clip& bg)
{
    std::map<long, std::vector<std::pair<double, Part>>> rows;
    auto add = [&](const Clip& c, Part p) {
        Rect b = c.bounds(Clip());
        rows[std::lround(b.centre().y / 8)].push_back({b.centre().x, std::move(p)});
    };
    for (const Clip& c : bg.childrenNamedLike("extra"))
        if (s.seen(c)) add(c, {c, labelText(c), false});
    for (const Clip& c : bg.childrenNamedLike("target")) {
        if (!s.seen(c)) continue;
        if (filled(c)) {
            add(c, {c, labelText(c), false});
        } else {
            add(c, {c, "", true});
        }
    }
    std::vector<std::vector<Part>> out;
    for (auto& [y, parts] : rows) {
        std::sort(parts.begin(), parts.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<Part> row;
        for (auto& [x, p] : parts) row.push_back(std::move(p));
        out.push_back(std::move(row));
    }
    return out;
}

// The row read with the words put into its boxes, in order.
std::string readWith(const std::vector<Part>& row, const std::vector<std::string>& words)
{
    std::string out;
    size_t next = 0;
    for (const Part& p : row) out += p.box ? (next < words.size() ? words[next++] : "") : p.text;
    return out;
}

bool knows(Screen&, const Clip& bg)
{
    return bg.find("extra1") && bg.find("target1");
}

std::vector<Move> moves(Screen& s, const Clip& bg)
{
    const std::vector<Clip> cards = seenLabels(s, bg);
    std::vector<Move> out;
    for (const std::vector<Part>& row : rowsOf(s, bg)) {
        std::vector<const Part*> boxes;
        for (const Part& p : row)
            if (p.box) boxes.push_back(&p);
        if (boxes.empty()) continue;
        // Every way of putting cards into the row's boxes, one card a box.
        std::vector<size_t> pick(boxes.size(), 0);
        std::function<bool(size_t)> tryFrom = [&](size_t k) {
            if (k == boxes.size()) {
                std::vector<std::string> words;
                for (size_t i : pick) words.push_back(labelText(cards[i]));
                return knownSentences().contains(readWith(row, words));
            }
            for (size_t i = 0; i < cards.size(); ++i) {
                if (std::find(pick.begin(), pick.begin() + long(k), i) != pick.begin() + long(k))
                    continue;
                pick[k] = i;
                if (tryFrom(k + 1)) return true;
            }
            return false;
        };
        if (!tryFrom(0)) {
            s.fail("no card completes a sentence the child knows");
            return {};
        }
        for (size_t k = 0; k < boxes.size(); ++k) out.push_back({cards[pick[k]], boxes[k]->clip});
    }
    return out;
}

}  // namespace

ROZUV_LABEL_READINGS(sentences, {"sentences", knows, moves})

}  // namespace rz::play::label
