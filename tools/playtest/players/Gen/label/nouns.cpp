// Reading the scenes of two kinds as a child does: a written noun is proper when it starts with a
// capital; one picture is singular and several plural; the child knows which food is healthy and
// which things live, and names a shape when it sees it (each picture names what it shows in its
// child). A third shape's name fits neither card.

#include <fmt/format.h>
#include <cmath>
#include <set>

#include "reading.h"

namespace rz::play::label {

namespace {

using Words = std::set<std::string, std::less<>>;

const Words healthy = {"red-apple", "green-apple", "banana",    "carrot",     "broccoli",  "pear",
                       "grapes",    "cucumber",    "tangerine", "watermelon", "strawberry"};
const Words unhealthy = {"candy",         "lollipop",     "doughnut",      "cookie",
                         "chocolate-bar", "french-fries", "birthday-cake", "soft-ice-cream"};
const Words living = {"dog",  "cat",   "sunflower", "butterfly", "fish", "bird", "deciduous-tree",
                      "frog", "tulip", "rabbit"};
const Words nonLiving = {"rock", "chair", "teapot", "pencil", "umbrella", "key", "ball"};

// What a card shows: the child that is not its card.
Clip shownOn(const Clip& mc)
{
    for (const Clip& c : mc.children())
        if (!c.name().empty() && c.name() != "card" && c.name() != "inMc") return c;
    return {};
}

// The words written on what is shown.
std::string writtenOn(const Clip& shown)
{
    for (const Clip& c : shown.children())
        if (!c.text().empty()) return c.text();
    return {};
}

// The kind a label should name for what the card shows, by the scene's question.
std::string kindOf(Screen& s, const Clip& mc, const std::string& question)
{
    Clip shown = shownOn(mc);
    if (!shown) return {};
    std::string thing = shown.name();
    if (question == "Drag the nouns correctly") {
        std::string w = writtenOn(shown);
        return w.empty() ? "" : (w[0] >= 'A' && w[0] <= 'Z' ? "proper noun" : "common noun");
    }
    if (question == "Label the singular and plural words") {
        int pictures = 0;
        for (const Clip& c : shown.childrenNamedLike("thing")) pictures += s.seen(c);
        return pictures == 1 ? "singular" : pictures > 1 ? "plural" : "";
    }
    if (question == "Label the healthy and unhealthy food items")
        return healthy.contains(thing) ? "healthy" : unhealthy.contains(thing) ? "unhealthy" : "";
    if (question == "Label the living and non-living things")
        return living.contains(thing) ? "living" : nonLiving.contains(thing) ? "non-living" : "";
    return thing;  // a shape, seen for what it is
}

const Words questions = {"Drag the nouns correctly", "Label the healthy and unhealthy food items",
                         "Label the living and non-living things",
                         "Label the singular and plural words", "Label the shapes correctly"};

std::string questionOf(Screen& s)
{
    Clip q = s.findDeep("question");
    return q ? q.text() : std::string();
}

// The flat shapes a child names on sight; a solid is not one of them.
const Words flatShapes = {"circle",  "triangle", "square", "rectangle", "pentagon",
                          "hexagon", "star",     "oval",   "diamond",   "heart"};

// Two cards over two places, one of the kinds' questions; asked of shapes, one card shows a flat
// shape (two solids are the solids' round of two pictures and their words). Columns of words ask
// the nouns' and the plurals' questions too, over four places or more.
bool twoKinds(Screen& s, const Clip& bg)
{
    Clip mc1 = bg.find("mc1"), mc2 = bg.find("mc2");
    if (!mc1 || !mc2 || bg.find("mc3") || !bg.find("target2") || bg.find("target3") ||
        bg.find("object4"))
        return false;
    const std::string q = questionOf(s);
    if (!questions.contains(q)) return false;
    if (q != "Label the shapes correctly") return true;
    auto flat = [](const Clip& mc) {
        Clip shown = shownOn(mc);
        return shown && flatShapes.contains(shown.name());
    };
    return flat(mc1) || flat(mc2);
}

// A label still to place: seen and not lying on a filled place.
bool placed(const Clip& bg, const Clip& l)
{
    for (const Clip& t : bg.childrenNamedLike("target"))
        if (!t.visible() && std::abs(t.x() - l.x()) < 1 && std::abs(t.y() - l.y()) < 1) return true;
    return false;
}

std::vector<Move> kinds(Screen& s, const Clip& bg)
{
    std::vector<Move> out;
    const std::string q = questionOf(s);
    for (int k = 1; k <= 2; ++k) {
        Clip target = bg.find(fmt::format("target{}", k));
        if (!target || !s.seen(target)) continue;
        std::string kind = kindOf(s, bg.child(fmt::format("mc{}", k)), q);
        if (kind.empty()) {
            s.fail(fmt::format("cannot tell the kind on card {}", k));
            continue;
        }
        for (const Clip& l : seenLabels(s, bg))
            if (!placed(bg, l) && labelText(l) == kind) out.push_back({l, target});
    }
    return out;
}

// A label onto a place it does not fit: the one that fits neither, else another kind's.
std::optional<Move> wrongKind(Screen& s, const Clip& bg)
{
    std::vector<Move> right = kinds(s, bg);
    if (right.empty()) return std::nullopt;
    for (const Clip& l : seenLabels(s, bg)) {
        if (placed(bg, l)) continue;
        bool fitsSomewhere = false;
        for (const Move& m : right) fitsSomewhere = fitsSomewhere || m.label == l;
        if (!fitsSomewhere) return Move{l, right.front().onto};
    }
    for (const Move& m : right)
        for (const Move& other : right)
            if (m.onto != other.onto) return Move{other.label, m.onto};
    return std::nullopt;
}

}  // namespace

ROZUV_LABEL_READINGS(nouns, {"two kinds", twoKinds, kinds, wrongKind})

}  // namespace rz::play::label
