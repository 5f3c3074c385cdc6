// Reading the column sorting scenes as a child does: each place belongs to the plate or header
// standing above it, and a word goes where it fits what that plate shows. A jumble holds the
// word's own letters; a blend starts the word; a rhyme ends like its header from the first vowel
// on; a vowel sound, a proper noun or a plural the child knows by how the word is written.

#include <algorithm>
#include <cmath>
#include <set>

#include "reading.h"

namespace rz::play::label {

namespace {

bool isVowel(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

std::string lower(std::string s)
{
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string sortedLetters(const std::string& s)
{
    std::string l = lower(s);
    std::sort(l.begin(), l.end());
    return l;
}

// What a word sounds like from its first vowel on: "light" and "night" share "ight".
std::string ending(const std::string& word)
{
    std::string w = lower(word);
    auto at = std::find_if(w.begin(), w.end(), [&](char c) { return isVowel(c); });
    if (at == w.end() && w.size() > 1) at = std::find(w.begin() + 1, w.end(), 'y');
    return at == w.end() ? w : std::string(at, w.end());
}

// "long a" for "rain", "cake" and "play"; "short a" for "cat".
std::string vowelSound(const std::string& word)
{
    std::string w = lower(word);
    static const std::pair<std::string_view, char> teams[] = {
        {"igh", 'i'}, {"ai", 'a'}, {"ay", 'a'}, {"ee", 'e'}, {"ea", 'e'},
        {"oa", 'o'},  {"ie", 'i'}, {"ue", 'u'}, {"ow", 'o'},
    };
    for (auto& [team, v] : teams)
        if (w.find(team) != std::string::npos) return std::string("long ") + v;
    size_t n = w.size();
    if (n >= 3 && w[n - 1] == 'e' && isVowel(w[n - 3]) && !isVowel(w[n - 2]))
        return std::string("long ") + w[n - 3];
    for (char c : w)
        if (isVowel(c)) return std::string("short ") + c;
    return {};
}

bool isPlural(const std::string& word)
{
    static const std::set<std::string> irregular = {"mice", "children", "feet",  "teeth",
                                                    "men",  "women",    "geese", "people"};
    std::string w = lower(word);
    if (irregular.contains(w)) return true;
    return w.ends_with('s') && !w.ends_with("ss") && !w.ends_with("us") && !w.ends_with("is");
}

bool isBlend(const std::string& header)
{
    return !header.empty() && header.size() <= 3 &&
           std::none_of(header.begin(), header.end(), [](char c) { return isVowel(c); });
}

// Whether a child puts `word` onto the plate of a jumble or a blend that shows `shown`.
bool fitsPlate(const std::string& word, const std::string& shown)
{
    if (isBlend(shown)) return lower(word).starts_with(shown);
    return word != shown && sortedLetters(word) == sortedLetters(shown);
}

// Whether a child puts `word` under the column header `shown`.
bool fitsColumn(const std::string& word, const std::string& shown)
{
    if (shown == "proper noun") return std::isupper(static_cast<unsigned char>(word[0])) != 0;
    if (shown == "common noun") return std::islower(static_cast<unsigned char>(word[0])) != 0;
    if (shown == "plural") return isPlural(word);
    if (shown == "singular") return !isPlural(word);
    if (shown.starts_with("short ") || shown.starts_with("long ")) return vowelSound(word) == shown;
    if (isBlend(shown)) return lower(word).starts_with(shown);
    return word != shown && ending(word) == ending(shown);
}

// The plate standing over a place: the header or word clip nearest it across.
Clip plateOver(const Clip& bg, const Clip& place)
{
    Clip best;
    double distance = 0;
    for (const Clip& mc : bg.childrenNamedLike("mc")) {
        double d = std::abs(mc.x() - place.x());
        if (!best || d < distance) {
            best = mc;
            distance = d;
        }
    }
    return best;
}

// The empty places that can be seen.
std::vector<Clip> emptyPlaces(Screen& s, const Clip& bg)
{
    std::vector<Clip> out;
    for (const Clip& t : bg.childrenNamedLike("target"))
        if (s.seen(t)) out.push_back(t);
    return out;
}

std::string shownOn(const Clip& plate)
{
    Clip t = plate ? plate.find("txt") : Clip();
    return t ? t.text() : std::string();
}

// Three word plates over three places; the word columns' headers stand on tall boards instead.
bool sightScene(Screen&, const Clip& bg)
{
    Clip mc = bg.find("mc1");
    return mc && mc.find("plate") && mc.find("txt") && bg.find("mc3") && bg.find("target3") &&
           !bg.find("target4");
}

bool columnScene(Screen&, const Clip& bg)
{
    int firsts = 0;
    for (const Clip& c : bg.children()) firsts += c.name() == "object1";
    return firsts == 2 && bg.find("mc2") && bg.find("target4");
}

// Every label onto every empty place whose plate it fits, or onto one it does not fit.
std::vector<Move> sortings(Screen& s, const Clip& bg, bool right)
{
    const bool columns = columnScene(s, bg);
    std::vector<Move> out;
    for (const Clip& l : freeLabels(s, bg))
        for (const Clip& t : emptyPlaces(s, bg)) {
            std::string word = labelText(l), shown = shownOn(plateOver(bg, t));
            if (word.empty() || shown.empty()) continue;
            if ((columns ? fitsColumn(word, shown) : fitsPlate(word, shown)) == right)
                out.push_back({l, t});
        }
    return out;
}

std::vector<Move> rightSortings(Screen& s, const Clip& bg)
{
    return sortings(s, bg, true);
}

std::optional<Move> wrongSorting(Screen& s, const Clip& bg)
{
    std::vector<Move> wrong = sortings(s, bg, false);
    if (wrong.empty()) return std::nullopt;
    return wrong.front();
}

}  // namespace

ROZUV_LABEL_READINGS(columns, {"words onto plates", sightScene, rightSortings, wrongSorting},
                     {"columns", columnScene, rightSortings, wrongSorting})

}  // namespace rz::play::label
