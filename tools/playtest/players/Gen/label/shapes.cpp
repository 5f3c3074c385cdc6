// Reading the labelling game's rounds of two pictures and their words, of fractions and of
// measures. A picture names what it shows in its child, and the child knows each solid's name,
// what covers an animal, where it lives, what a thing is made of and how a food tastes. A
// fraction is read by counting its shaded parts and all its parts; a measure by the numbers of
// the scale's marks at the two ends of the thing measured.

#include <fmt/format.h>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

#include "reading.h"

namespace rz::play::label {

namespace {

// What the child knows of each thing it can see in these rounds; a thing may answer different
// questions (a bear has fur and lives in a den), and a round's labels show only one of them.
const std::multimap<std::string_view, std::string_view>& facts()
{
    static const std::multimap<std::string_view, std::string_view> all = {
        // Solids
        {"cube", "cube"},
        {"sphere", "sphere"},
        {"cylinder", "cylinder"},
        {"cone", "cone"},
        {"pyramid", "pyramid"},
        // Body coverings
        {"cat", "fur"},
        {"dog", "fur"},
        {"bear", "fur"},
        {"rabbit", "fur"},
        {"lion", "fur"},
        {"tiger", "fur"},
        {"koala", "fur"},
        {"parrot", "feathers"},
        {"owl", "feathers"},
        {"penguin", "feathers"},
        {"peacock", "feathers"},
        {"flamingo", "feathers"},
        {"eagle", "feathers"},
        {"fish", "scales"},
        {"snake", "scales"},
        {"lizard", "scales"},
        {"crocodile", "scales"},
        {"snail", "shell"},
        {"crab", "shell"},
        // Homes
        {"bird", "nest"},
        {"eagle", "nest"},
        {"dove", "nest"},
        {"bee", "hive"},
        {"spider", "web"},
        {"bear", "den"},
        {"wolf", "den"},
        {"rabbit", "burrow"},
        {"frog", "pond"},
        {"whale", "ocean"},
        {"dolphin", "ocean"},
        {"octopus", "ocean"},
        {"shark", "ocean"},
        {"dog", "kennel"},
        {"horse", "stable"},
        {"pig", "sty"},
        {"ant", "anthill"},
        {"beaver", "lodge"},
        // Materials
        {"newspaper", "paper"},
        {"sheet", "paper"},
        {"envelope", "paper"},
        {"notebook", "paper"},
        {"toothbrush", "plastic"},
        {"lotion bottle", "plastic"},
        {"jar", "glass"},
        {"glass of milk", "glass"},
        {"can", "metal"},
        {"nut and bolt", "metal"},
        {"key", "metal"},
        {"safety pin", "metal"},
        // Tastes
        {"candy", "sweet"},
        {"lollipop", "sweet"},
        {"honey", "sweet"},
        {"cupcake", "sweet"},
        {"doughnut", "sweet"},
        {"lemon", "sour"},
        {"lime", "sour"},
        {"pretzel", "salty"},
        {"salt", "salty"},
        {"fries", "salty"},
        {"bacon", "salty"},
        {"chili", "spicy"},
    };
    return all;
}

Clip numbered(const Clip& bg, std::string_view stem, int k)
{
    return bg.find(fmt::format("{}{}", stem, k));
}

// --- Two pictures and their words ---

// The questions of these rounds. Other rounds of two cards ask of nouns, food, living things,
// plurals or short vowels.
const std::set<std::string, std::less<>> wordQuestions = {
    "Label the shapes correctly", "Label the correct animal body covering",
    "Sort the objects correctly", "Label the images correctly", "Where do the animals live?"};

bool isSolid(std::string_view thing)
{
    auto [from, to] = facts().equal_range(thing);
    return from != to && from->first == from->second;  // a solid is named for itself
}

// Two pictures over two places and one of these rounds' questions; shapes are asked of here
// where every picture shown is a solid (a flat shape beside a solid is a round of two kinds).
bool wordScene(Screen& s, const Clip& bg)
{
    Clip mc1 = bg.find("mc1"), mc2 = bg.find("mc2"), question = s.findDeep("question");
    if (!mc1 || !mc2 || bg.find("mc3") || bg.find("target3") || bg.find("object4") ||
        mc1.find("fraction") || !question || !wordQuestions.contains(question.text()))
        return false;
    if (question.text() != "Label the shapes correctly") return true;
    for (const Clip& mc : {mc1, mc2}) {
        std::string thing = shownIn(mc);
        if (!thing.empty() && !isSolid(thing)) return false;
    }
    return true;
}

std::vector<Move> wordsOfTwo(Screen& s, const Clip& bg)
{
    std::vector<Move> out;
    for (int k = 1; k <= 2; ++k) {
        auto [from, to] = facts().equal_range(shownIn(bg.child(fmt::format("mc{}", k))));
        for (auto it = from; it != to; ++it)
            onto(s, bg, std::string(it->second), numbered(bg, "target", k), out);
    }
    return out;
}

// --- Fractions ---

bool fractionScene(Screen&, const Clip& bg)
{
    Clip mc1 = bg.find("mc1");
    return mc1 && mc1.find("fraction");
}

// "shaded/parts" of a drawn fraction, counted.
std::string counted(const Clip& picture)
{
    Clip f = picture.find("fraction");
    if (!f) return {};
    int shaded = 0, parts = 0;
    for (const Clip& c : f.children()) {
        if (c.name() == "shaded") ++shaded;
        if (c.name() == "shaded" || c.name() == "part") ++parts;
    }
    return fmt::format("{}/{}", shaded, parts);
}

// "top/bottom" of a fraction written on a label.
std::string written(const Clip& label)
{
    Clip top = label.find("top"), bottom = label.find("bottom");
    if (!top || !bottom) return {};
    auto textOf = [](const Clip& c) {
        Clip l = c.find("label");
        return (l ? l : c).text();
    };
    return textOf(top) + "/" + textOf(bottom);
}

std::vector<Move> fractionsOfTwo(Screen& s, const Clip& bg)
{
    std::vector<Move> out;
    for (int k = 1; k <= 2; ++k) {
        Clip target = numbered(bg, "target", k);
        if (!target || !target.visible()) continue;
        std::string shown = counted(bg.child(fmt::format("mc{}", k)));
        for (const Clip& l : freeLabels(s, bg))
            if (!shown.empty() && written(l) == shown) out.push_back({l, target});
    }
    return out;
}

// --- Measures ---

bool measureScene(Screen&, const Clip& bg)
{
    Clip mc = bg.find("mc");
    return mc && mc.find("ruler") && bg.find("target1");
}

void marksIn(const Clip& c, std::vector<Clip>& out)
{
    for (const Clip& k : c.children()) {
        if (k.name() == "mark") out.push_back(k);
        marksIn(k, out);
    }
}

// The measure read off the scale: the marks that run along the thing, those nearest to it; the
// numbers of the marks at its two ends.
std::string measured(Screen& s, const Clip& mc)
{
    Clip thing = mc.find("thing");
    if (!thing || !s.seen(thing)) return {};
    Rect t = thing.bounds(Clip());
    std::vector<Clip> marks;
    marksIn(mc, marks);
    if (marks.size() < 2) return {};
    std::vector<Rect> at;
    for (const Clip& m : marks) at.push_back(m.bounds(Clip()));
    // A scale that runs across has its marks at one height or two; one that runs up, at one x.
    double spreadX = 0, spreadY = 0;
    for (const Rect& r : at) {
        spreadX = std::max(spreadX, std::abs(r.centre().x - at[0].centre().x));
        spreadY = std::max(spreadY, std::abs(r.centre().y - at[0].centre().y));
    }
    const bool across = spreadX > spreadY;
    // Of two rows of marks, the row beside the thing.
    double side = across ? t.centre().y : t.centre().x;
    double nearest = std::numeric_limits<double>::max();
    for (const Rect& r : at)
        nearest = std::min(nearest, std::abs((across ? r.centre().y : r.centre().x) - side));
    auto numberAt = [&](double where) {
        double best = std::numeric_limits<double>::max();
        std::string n;
        for (size_t i = 0; i < marks.size(); ++i) {
            double off = std::abs((across ? at[i].centre().y : at[i].centre().x) - side);
            if (off > nearest + 20) continue;
            double d = std::abs((across ? at[i].centre().x : at[i].centre().y) - where);
            if (d < best) {
                best = d;
                Clip l = marks[i].find("label");
                n = (l ? l : marks[i]).text();
            }
        }
        return std::atoi(n.c_str());
    };
    int from = across ? numberAt(t.x) : numberAt(t.y + t.h);
    int to = across ? numberAt(t.x + t.w) : numberAt(t.y);
    return std::to_string(std::abs(to - from));
}

std::vector<Move> theMeasure(Screen& s, const Clip& bg)
{
    std::vector<Move> out;
    onto(s, bg, measured(s, bg.child("mc")), bg.child("target1"), out);
    return out;
}

}  // namespace

ROZUV_LABEL_READINGS(shapes,
                     {"two pictures and their words", wordScene, wordsOfTwo,
                      [](Screen& s, const Clip& bg) { return wrongOf(s, bg, wordsOfTwo(s, bg)); }},
                     {"two fractions", fractionScene, fractionsOfTwo,
                      [](Screen& s, const Clip& bg) {
                          return wrongOf(s, bg, fractionsOfTwo(s, bg));
                      }},
                     {"a measure", measureScene, theMeasure,
                      [](Screen& s, const Clip& bg) { return wrongOf(s, bg, theMeasure(s, bg)); }})

}  // namespace rz::play::label
