#pragma once

// The twenty activities of the splat game, without a screen: what each reads from its Game
// element, the question it asks, what the falling objects show, which tap is right, what a right
// tap says and brings into the column, and what an object shows when it comes round again. The
// game class moves the clips; this decides what they show.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/xml.h"
#include "games/Gen/falling/named_lists.h"
#include "games/base/helpers.h"
#include "games/base/table.h"

namespace rz::games::splat {

using falling::holds;
using falling::NamedLists;
using falling::removeEntry;

enum class Kind
{
    Sums,         // fallingNumber
    Even,         // EvenNumberSplat
    Odd,          // OddNumberSplat
    Blends,       // Start
    Families,     // Families
    FamilyPizza,  // Pizza
    Sight,        // Sight
    Nouns,        // CommonProper
    Number,       // Singular
    Rhymes,       // Rhyming
    Vowels,       // LongShort
    Healthy,      // HealthyUnhealthy
    HotCold,      // HotCold
    Matter,       // StatesOfMatter
    Countries,    // Geography
    Spelling,     // Spelling
    Fractions,    // MathsPizza
    Clocks,       // AnalogDigital
    Flat,         // 2Dobject
    Solid,        // 3Dobject
    Equations,    // fallingEquation: sums drawn, nothing shown or judged
    Unknown,      // a TYPE of no activity: the art's objects fall, taps do nothing
};

// How an object shows its item.
enum class Show
{
    Text,      // its text field
    Picture,   // a frame of its art, by label
    Fraction,  // fixed art; a hidden text names the fraction, the frame label says it
    Clock,     // hands turned to the time its hidden text holds
    Shape,     // fixed art named for its shape
};

struct Activity
{
    std::string_view type;
    Kind kind;
    Show show;
    int objects;  // in the movie: fractions and shapes have one per item of their art
};

const std::vector<Activity>& activities();
// The activity of a TYPE: its row, or the one of a TYPE the game does not know.
const Activity& activityOf(std::string_view type);

// What an object shows: its text, its frame label and its instance name.
struct Item
{
    std::string text, label, name;
};

struct Setup
{
    std::string question;
    Span key;                        // the span of the question in the highlight colour
    std::vector<Voice> instruction;  // none, one or two parts
    std::vector<std::string> items;  // per object in column order: its text or frame label
    std::string box;                 // the green box's frame (fractions)
    bool shuffleColumn = false;      // the shapes come down in a random order
    bool asks = true;                // false: the header keeps the art's text
};

struct RightTap
{
    std::vector<Voice> voice;
    // What the column gets: a new item on the top-most object (the tapped one takes over the
    // top-most's item first), or on the tapped object itself.
    std::optional<std::string> onTop, onTapped;
    std::string inner;                    // the splat's eaten picture
    std::string clockTime;                // the splat's clock
    std::optional<std::string> question;  // what the header shows now (the word just spelt)
    Span questionKey;
    bool nextQuestion = false;
};

struct NextQuestion
{
    std::string question;
    Span key;
    std::string box;  // the fraction the green box comes back with
};

class Quiz
{
  public:
    Quiz(const Activity& a, Random& r) : a_(a), r_(r) {}

    // The element's lists, by the activity's table of children and attributes.
    void read(const XmlElement& game);
    const NamedLists& lists() const { return lists_; }
    // The question and the objects' first items, for `objects` objects.
    Setup setUp(int objects);
    // Right splats that end the game.
    int goal(int objects) const;
    // Whether taps are judged at all; when not, a tap does nothing.
    bool judges() const;
    bool isRight(const Item& tapped) const;
    // Every tap (right or wrong) of the number types restarts the alternation of the recycling.
    void tapped();
    // The type's steps of a right tap; `top` is the top-most object's item.
    RightTap right(const Item& tapped, const Item& top);
    // The item a recycled object shows next; none: it keeps its own.
    std::optional<std::string> recycle(const Item& shown);
    // The question that follows the current one in the question-list types.
    NextQuestion next();
    const std::string& question() const { return question_; }
    // Problems a draw met that the data should not allow (a list too short), for the log.
    const std::vector<std::string>& trouble() const { return trouble_; }

    // The splat clip of a tapped object: "target" and the pairing character, or the shape's own.
    static std::string splatOf(const Activity& a, std::string_view objectName);

  private:
    int rr(double min, double max) { return randomRange(r_, min, max); }
    // An entry of `list` drawn anew while `bad` holds; bounded, so data that is too short takes
    // the first entry that is not bad, or any entry, and says so.
    template <class Bad>
    std::string draw(const std::vector<std::string>& list, Bad bad, std::string_view what);
    void setQuestion(std::string text, std::string_view key);
    void setQuestionSpan(std::string text, int begin, int end);
    std::string askedListName() const;  // from the words of the question
    std::string word(size_t n) const;   // the n-th blank-separated word of the question, from 1

    const Activity& a_;
    Random& r_;
    NamedLists lists_;
    std::vector<std::string> trouble_;
    std::string question_;
    Span key_;
    int n_ = 0;

  public:
    // The bookkeeping of the activity, as the game names it.
    std::string ans, wrongAns, frameName, quesArr, vowelArr, newWord1;
    std::vector<std::string> ansArray, ansArray1, optionsArr, AnswerArr, words;
    std::vector<int> randNumber;
    std::vector<std::string> rhymeArr, nounArr{"CommonWordArr", "ProperWordArr"},
        singularArr{"SingularWordArr", "PluralWordArr"};
    int wordNo = 0;
    int moveCounter = 0;
};

// The continents of the countries question, as the lists are named.
inline const std::vector<std::string> continents = {"Asia", "Africa", "NorthAmerica",
                                                    "SouthAmerica", "Europe"};
// "NorthAmerica" -> "North America"; other names as they are.
std::string continentWords(std::string_view key);

// A fraction's spoken name: "1/2" -> "one half", "3/4" -> "three quarters"; empty for a text
// that is not a fraction with one-digit parts.
std::string fractionName(std::string_view fraction);

// Every voice an activity's data can ask for: the instructions and the right taps.
std::vector<Voice> possibleVoices(const Activity& a, const XmlElement& game);
// The limits the data must keep so that every draw succeeds; empty when it keeps them.
std::vector<std::string> checkData(const Activity& a, const XmlElement& game, int objects);

}  // namespace rz::games::splat
