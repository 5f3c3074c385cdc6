// Reading the short-vowel and blend scenes as a child does: the word a picture shows, said to
// oneself, gives the vowel it is said with (the child's own knowledge, never the game's lists),
// or, with the rest of the word written under the picture, the blend it begins with.

#include <fmt/format.h>
#include <cmath>
#include <limits>
#include <map>

#include "reading.h"

namespace rz::play::label {

namespace {

std::string shortVowelOf(std::string_view word)
{
    static const std::map<std::string, std::string, std::less<>> vowels = {
        {"cat", "a"},  {"bat", "a"}, {"ant", "a"},  {"hat", "a"}, {"pig", "i"},  {"fish", "i"},
        {"ship", "i"}, {"six", "i"}, {"bus", "u"},  {"sun", "u"}, {"duck", "u"}, {"cup", "u"},
        {"dog", "o"},  {"fox", "o"}, {"lock", "o"}, {"box", "o"},
    };
    auto it = vowels.find(word);
    return it == vowels.end() ? std::string() : it->second;
}

// The word a picture card shows: the name of its picture, the card itself aside.
std::string wordOf(Screen& s, const Clip& mc)
{
    for (const Clip& c : mc.children())
        if (c.name() != "card" && !c.name().empty() && s.seen(c)) return c.name();
    return {};
}

// The picture nearest above a place.
Clip pictureOver(const Clip& bg, const Clip& place)
{
    Point p = place.bounds(Clip()).centre();
    Clip best;
    double nearest = std::numeric_limits<double>::max();
    for (const Clip& mc : bg.childrenNamedLike("mc")) {
        Point q = mc.bounds(Clip()).centre();
        double d = std::hypot(p.x - q.x, p.y - q.y);
        if (q.y < p.y && d < nearest) nearest = d, best = mc;
    }
    return best;
}

Clip labelReading(Screen& s, const Clip& bg, const std::string& text)
{
    for (const Clip& l : seenLabels(s, bg))
        if (labelText(l) == text) return l;
    return {};
}

std::string questionOf(Screen& s)
{
    Clip q = s.findDeep("question");
    return q ? q.text() : std::string();
}

// Two pictures asked for their short vowels, every label a short vowel.
bool knowsVowels(Screen& s, const Clip& bg)
{
    if (!bg.find("mc2") || bg.find("mc3") || bg.find("mca1") ||
        questionOf(s) != "Drag the short vowel sounds correctly")
        return false;
    for (const Clip& l : seenLabels(s, bg))
        if (!labelText(l).starts_with("short ")) return false;
    return true;
}

std::vector<Move> vowelMoves(Screen& s, const Clip& bg)
{
    std::vector<Move> out;
    for (const Clip& place : bg.childrenNamedLike("target")) {
        if (!s.seen(place)) continue;
        Clip mc = pictureOver(bg, place);
        std::string word = mc ? wordOf(s, mc) : "";
        std::string vowel = shortVowelOf(word);
        if (vowel.empty()) {
            s.fail(fmt::format("a picture of \"{}\" the child cannot say", word));
            return {};
        }
        Clip l = labelReading(s, bg, "short " + vowel);
        if (!l) {
            s.fail(fmt::format("no label reads short {} for {}", vowel, word));
            return {};
        }
        out.push_back({l, place});
    }
    return out;
}

// Pictures asked for their blends, the rest of each word written in its slot.
bool knowsBlends(Screen& s, const Clip& bg)
{
    Clip slot = bg.find("target1");
    Clip rest = slot ? slot.find("txt2") : Clip();
    return bg.find("mc3") && rest && !rest.text().empty() &&
           questionOf(s) == "Drag the consonant blends correctly";
}

std::vector<Move> blendMoves(Screen& s, const Clip& bg)
{
    std::vector<Move> out;
    for (const Clip& slot : bg.childrenNamedLike("target")) {
        // A found blend shows in its word.
        if (!s.seen(slot) || s.seen(slot.child("txt"))) continue;
        Clip mc = pictureOver(bg, slot);
        std::string word = mc ? wordOf(s, mc) : "", rest = slot.child("txt2").text();
        if (word.size() <= rest.size() || !word.ends_with(rest)) {
            s.fail(fmt::format("the picture of \"{}\" does not end in \"{}\"", word, rest));
            return {};
        }
        std::string blend = word.substr(0, word.size() - rest.size());
        Clip l = labelReading(s, bg, blend);
        if (!l) {
            s.fail(fmt::format("no label reads {} for {}", blend, word));
            return {};
        }
        out.push_back({l, slot});
    }
    return out;
}

}  // namespace

ROZUV_LABEL_READINGS(phonics, {"short vowels", knowsVowels, vowelMoves},
                     {"blends", knowsBlends, blendMoves})

}  // namespace rz::play::label
