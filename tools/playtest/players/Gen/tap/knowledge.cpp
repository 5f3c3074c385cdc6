/*
 * Answers simple general-knowledge questions from fixed word tables and a few spelling rules:
 * whether a thing is of a kind, an animal's young or home, a word's opposite, a landmark's
 * country, a country's flag code, a clue to a body in the sky. Text is lowered first, so the
 * tables are keyed in lower case and questions may come in any case. Kind questions then pass
 * through one spelling of the kind's name before the table or the spelling rules decide. Fact
 * questions end in an empty string when nothing is filed. The tables are constant and built on
 * first use, so calls need no order.
 */
#include "playtest/players/Gen/tap/knowledge.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace rz::play::knowledge {

namespace {

using Words = std::set<std::string, std::less<>>;

// Word lists by kind, keyed by the plural names that canonical() yields. A word may stand under
// several kinds: "kite" is both a 2d shape and a non-living thing, so finding it in one list says
// nothing against another.
const std::map<std::string, Words, std::less<>>& kinds()
{
    static const std::map<std::string, Words, std::less<>> k = {
        {"2d shapes",
         {"circle", "square", "rectangle", "triangle", "pentagon", "hexagon", "octagon", "oval",
          "rhombus", "star", "heart", "semicircle", "trapezium", "kite"}},
        {"3d shapes", {"cube", "cuboid", "sphere", "cylinder", "cone", "pyramid", "prism"}},
        {"carnivores",
         {"lion", "tiger", "leopard", "wolf", "shark", "crocodile", "eagle", "owl", "polar bear",
          "cheetah", "snake"}},
        {"herbivores",
         {"cow", "horse", "rabbit", "giraffe", "elephant", "deer", "zebra", "goat", "camel",
          "koala", "sheep", "hippopotamus"}},
        {"healthy foods",
         {"apple", "banana", "carrot", "broccoli", "pear", "grapes", "strawberry", "peach",
          "cherries", "peas", "watermelon", "lettuce"}},
        {"unhealthy foods",
         {"candy", "lollipop", "doughnut", "chocolate bar", "french fries", "cookie", "cupcake",
          "ice cream"}},
        {"living things",
         {"dog", "cat", "tree", "flower", "fish", "bird", "butterfly", "frog", "ladybird", "snail",
          "cow", "horse", "rabbit", "bee", "mushroom", "cactus", "duck"}},
        {"non-living things",
         {"rock", "chair", "ball", "car", "book", "cup", "pencil", "spoon", "kite", "umbrella",
          "clock", "drum", "sock", "key", "bucket"}},
        {"vegetables", {"carrot", "broccoli", "potato", "onion", "garlic", "lettuce", "peas"}},
        {"fruits",
         {"apple", "banana", "pear", "grapes", "strawberry", "watermelon", "cherries", "pineapple",
          "lemon", "peach", "kiwi"}},
        {"nouns",
         {"cat", "dog", "tree", "house", "book", "apple", "chair", "teacher", "river", "school",
          "rabbit", "pencil", "garden", "kitten", "window"}},
        {"verbs", {"sing", "write", "eat", "sit", "go", "think", "give", "bring", "read"}},
        {"adjectives",
         {"big", "small", "happy", "soft", "tall", "funny", "tiny", "noisy", "shiny", "hungry",
          "sad"}},
    };
    return k;
}

// The words of the kinds below are told by how they are made, as a child tells them.
bool plural(std::string_view w)
{
    // Words that end in "s" without being plural. Such a word has to be listed here, or isA() will
    // call it plural and deny that it is singular.
    static const Words singularInS = {"bus", "glass", "dress", "class"};
    return w.ends_with("s") && !singularInS.count(w);
}

// The trailing space matters: "will run" is future, while "willow" is not.
bool future(std::string_view w)
{
    return w.starts_with("will ");
}

// Future is ruled out first because the ending alone would mislead: "will need" ends in "ed" but
// is not past. Past forms without that ending count only if listed as irregular.
bool past(std::string_view w)
{
    static const Words irregular = {"ran", "ate", "swam", "sang", "slept", "went", "saw", "came"};
    return !future(w) && (w.ends_with("ed") || irregular.count(w));
}

// Turns a singular kind name into the plural one used as a table key, so "fruit" becomes "fruits";
// other names come back unchanged. The input must already be lower case. The result views either
// the static map or the caller's own text, so that text must outlive it; callers therefore keep
// the lowered string in a local variable.
std::string_view canonical(std::string_view kind)
{
    static const std::map<std::string, std::string, std::less<>> same = {
        {"2d shape", "2d shapes"},
        {"3d shape", "3d shapes"},
        {"living thing", "living things"},
        {"non-living thing", "non-living things"},
        {"noun", "nouns"},
        {"verb", "verbs"},
        {"adjective", "adjectives"},
        {"fruit", "fruits"},
        {"vegetable", "vegetables"},
    };
    if (auto it = same.find(kind); it != same.end()) return it->second;
    return kind;
}

}  // namespace

std::string lower(std::string_view s)
{
    std::string out(s);
    // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
    // behaviour is undefined.
    for (char& c : out) c = char(std::tolower(uint8_t(c)));
    return out;
}

namespace {

using Facts = std::map<std::string, std::string, std::less<>>;

// The fact filed under `key` in any case of its letters; empty when there is none.
std::string lookUp(const Facts& facts, std::string_view key)
{
    // Only the question is lowered, not the stored keys, so a key filed with a capital could never
    // be found. Values keep their case: "Eiffel Tower" finds "France".
    auto it = facts.find(lower(key));
    return it == facts.end() ? std::string() : it->second;
}

}  // namespace

// Accepts digits only: a sign, a space or a decimal point gives nullopt, while leading zeros pass,
// so "007" is 7. The limit of nine digits keeps the largest value, 999999999, within a 32-bit int;
// stoi would throw on a longer number such as "3000000000".
std::optional<int> wholeNumber(std::string_view s)
{
    if (s.empty() || s.size() > 9 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(uint8_t(c)); }))
        return std::nullopt;
    return std::stoi(std::string(s));
}

// Lets a caller tell an unknown kind from a plain no, since isA() returns false for both.
bool knowsKind(std::string_view kindText)
{
    std::string k = lower(kindText);
    std::string_view kind = canonical(k);
    return kinds().count(kind) || kind == "singular words" || kind == "plural words" ||
           kind.find("tense") != std::string_view::npos;
}

bool isA(std::string_view thingText, std::string_view kindText)
{
    std::string thing = lower(thingText), k = lower(kindText);
    std::string_view kind = canonical(k);
    // A listed kind is settled by its table alone; a thing missing from the list is simply not of
    // that kind.
    if (auto it = kinds().find(kind); it != kinds().end()) return it->second.count(thing) > 0;
    if (kind == "singular words") return !plural(thing);
    if (kind == "plural words") return plural(thing);
    // Matching on the ending allows words before the tense, as in "verbs in the past tense".
    if (kind.ends_with("future tense")) return future(thing);
    if (kind.ends_with("past tense")) return past(thing);
    // Present is whatever the other two tenses leave: "ran" is past, "will run" is future, so
    // "runs" is present.
    if (kind.ends_with("present tense")) return !future(thing) && !past(thing);
    return false;
}

std::string youngOf(std::string_view animal)
{
    static const Facts young = {{"cow", "calf"},
                                {"dog", "puppy"},
                                {"cat", "kitten"},
                                {"sheep", "lamb"},
                                {"horse", "foal"},
                                {"duck", "duckling"},
                                {"hen", "chick"},
                                {"frog", "tadpole"},
                                {"kangaroo", "joey"},
                                {"bear", "cub"},
                                {"goat", "kid"},
                                {"pig", "piglet"},
                                {"butterfly", "caterpillar"},
                                {"owl", "owlet"},
                                {"swan", "cygnet"}};
    return lookUp(young, animal);
}

// Covers a different set of animals from youngOf(): a bee has a home here but no young there.
// Homes can repeat, as "pond" does for duck and frog, so a home does not identify its animal.
std::string homeOf(std::string_view animal)
{
    static const Facts homes = {{"cow", "barn"},     {"dog", "kennel"},   {"cat", "house"},
                                {"sheep", "field"},  {"hen", "henhouse"}, {"duck", "pond"},
                                {"horse", "stable"}, {"pig", "sty"},      {"frog", "pond"},
                                {"goat", "shed"},    {"bee", "hive"},     {"bird", "nest"}};
    return lookUp(homes, animal);
}

std::string oppositeOf(std::string_view word)
{
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"big", "small"}, {"hot", "cold"},   {"up", "down"},     {"fast", "slow"},
        {"happy", "sad"}, {"day", "night"},  {"open", "closed"}, {"full", "empty"},
        {"wet", "dry"},   {"tall", "short"}, {"old", "new"},     {"loud", "quiet"},
        {"hard", "soft"}, {"light", "dark"}, {"in", "out"},      {"push", "pull"}};
    std::string w = lower(word);
    // Each pair is read both ways: "Cold" is lowered, misses "hot" on the left, matches on the
    // right and gives "hot". The first match wins, so a word added to a second pair would still
    // get its earlier opposite.
    for (auto& [a, b] : pairs) {
        if (w == a) return b;
        if (w == b) return a;
    }
    return {};
}

std::string countryOf(std::string_view place)
{
    static const Facts where = {
        {"eiffel tower", "France"},          {"leaning tower of pisa", "Italy"},
        {"pyramids of giza", "Egypt"},       {"great wall of china", "China"},
        {"big ben", "United Kingdom"},       {"statue of liberty", "USA"},
        {"sydney opera house", "Australia"}, {"taj mahal", "India"}};
    return lookUp(where, place);
}

// Takes the country names that countryOf() returns, capitals included: "Big Ben" gives "United
// Kingdom", which gives "gb" here. A new country there needs a row here for that chain to hold.
std::string flagOf(std::string_view country)
{
    static const Facts flags = {
        {"france", "fr"},         {"italy", "it"},  {"germany", "de"},   {"spain", "es"},
        {"japan", "jp"},          {"brazil", "br"}, {"india", "in"},     {"china", "cn"},
        {"united kingdom", "gb"}, {"usa", "us"},    {"canada", "ca"},    {"australia", "au"},
        {"egypt", "eg"},          {"mexico", "mx"}, {"kenya", "ke"},     {"greece", "gr"},
        {"ireland", "ie"},        {"sweden", "se"}, {"argentina", "ar"}, {"south africa", "za"}};
    return lookUp(flags, country);
}

// The name must match a key whole: "Moon" finds its clue, but "the moon" gives an empty string.
std::string clueOf(std::string_view body)
{
    static const Facts clues = {{"mars", "the red planet"},
                                {"saturn", "it has big bright rings"},
                                {"earth", "our home"},
                                {"jupiter", "the biggest planet"},
                                {"sun", "our star"},
                                {"moon", "goes round earth"},
                                {"mercury", "nearest the sun"},
                                {"neptune", "farthest from the sun"}};
    return lookUp(clues, body);
}

}  // namespace rz::play::knowledge
