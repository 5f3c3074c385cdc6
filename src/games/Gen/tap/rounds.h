#pragma once

// The 38 activities of the tap-on-the-correct-answer game as a table, and the plain functions
// that draw a round's values from an activity's data and a random source. Nothing here touches
// the screen, so every draw is tested on its own.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "games/base/meanings.h"
#include "games/base/table.h"

namespace rz::games::tap {

// "new": options play a right or wrong animation of their own and a wrong one can be tried again;
// "old": a star and a shake, and a wrong option is out for the round.
enum class Template
{
    New,
    Old
};

// Where the round's question picture goes.
enum class Picture
{
    None,
    BoxAtLabel,    // QuestionBox (questionBox in the fractions) at the frame labelled `picture`
    BoxAtFrame,    // QuestionBox at frame `pictureFrame`
    BoxText,       // QuestionBox.txt shows `picture`
    ChartAtLabel,  // bg at the frame labelled `picture`
    ChartAtFrame,  // bg at frame `pictureFrame`
};

// What the options and the question picture show; the movie builder draws each look its own way
// and the data checks ask for what it draws.
enum class Look
{
    Words,          // words or numbers on cards
    Coverings,      // a picture of an animal; the coverings' names on small cards
    GroupPicture,   // a picture of a member of a group; the groups' names on cards
    Foods,          // a picture of an animal; pictures of foods
    Shapes,         // pictures of shapes of two groups
    NamedShapes,    // pictures of the shapes of one list, the name said
    Clocks,         // a digital time on a sign; clock faces
    PictoChart,     // a picture graph per chart
    BarGraph,       // a bar graph per chart
    Pie,            // a pie shaded in parts; written fractions
    Pizza,          // a pizza shaded in parts; written fractions
    YoungOnes,      // a picture of the young one; the parents' names
    Flag,           // a country's flag
    Monument,       // a famous place; names on wide cards
    MonumentFlags,  // a famous place; the countries' flags
    Planet,         // a planet
    Heights,        // monsters by a scale marked in feet
    Inches,         // objects along a ruler, read in inches
    Centimetres,    // objects along a ruler, read in centimetres
    Thermometer,    // a thermometer; temperatures on cards in a column
};

// The voice that closes a round, naming the right value.
enum class AnswerVoice
{
    Lower,        // lower-cased, from the game's folder
    AsWritten,    // as written, from the game's folder
    Homophone,    // lower-cased followed by "(h)", from the game's folder
    Number,       // as written, shared
    LowerShared,  // lower-cased, shared
    Clock,        // two shared parts: "quarter past" and "3"
    None,         // the round ends half a second after the right tap
};

// A round as the draw leaves it; the game shows it.
struct Round
{
    std::vector<std::string> optionArray;  // the right value first
    std::string Question1;                 // the key text after the question
    std::string QuestionDiff;              // the coloured part when it is not all of Question1
    std::string answer1;                   // the charts' answer key: "most", "least", units
    std::string picture;                   // a frame label, or the text of the question box
    int pictureFrame = 0;
    Voice firstInstruction;
    std::optional<Voice> NextInstruction, thirdInstruction;
    std::string trouble;  // what the data could not give, when a draw had to make do
};

// What carries from round to round within one game.
struct History
{
    std::string prev;
    std::vector<std::string> usedArray;
};

// An activity's data: the OPTIONS lists split at commas, what their words also are, and for the
// bar charts the frames of the play field with the values their bars stand for.
struct Data
{
    std::vector<std::vector<std::string>> lists;
    Meanings also;
    int chartFrames = 0;
    std::function<std::vector<std::string>(int frame)> barValuesAt;
};

// Split OPTIONS lists.
Data dataOf(const std::vector<std::string>& optionFromXml);

struct Activity;

// What any round of a kind can hold: every right value and every instruction voice.
struct Reach
{
    std::vector<std::string> rights;
    std::vector<Voice> instructions;
};

// A way of drawing rounds, shared by the activities that draw alike.
struct Kind
{
    Round (*draw)(const Activity&, Random&, const Data&, History&);
    void (*reach)(const Activity&, const Data&, Reach&);
    // What the data lacks for the draw, one message a problem.
    void (*check)(const Activity&, const Data&, int loop, std::vector<std::string>&);
};

// The ways of drawing rounds, which the players tell apart.
namespace kinds {
extern const Kind tenDifference, placeValue, blend, rhyme, headerMember, bodyCover, nounKind,
    preposition, shownMember, rotatingGroup, homophone, saidWord, saidAndShownWord, shapeKind,
    shownValue, clockTime, pictoChart, barGraph, youngOne, ending, measure, planet, temperature;
}  // namespace kinds

struct Activity
{
    std::string_view type;  // the Game element's TYPE
    Template templatetype;
    int options;  // option clips in the movie; 0: those of the chart's frame
    const Kind* kind;
    Picture picture;
    Look look;
    bool optionFrames;  // each option goes to the frame labelled with its value
    AnswerVoice answer;
    std::string_view instruction;  // the first instruction voice, where it is fixed
    std::string_view unit;         // feet, inches, cm: the key text's unit
    std::string_view unitVoice;    // and its voice
    bool clockHands = false;       // each option shows its time on the hands "big" and "small"
};

// The table, whose rows `findActivity` finds by TYPE.
std::span<const Activity> activities();

// True for the charts, whose right option is told by its name rather than its text.
bool judgedByName(const Activity& a);

Round drawRound(const Activity& a, Random& r, const Data& d, History& h);

// Every voice any round of the activity can ask for, named as the game asks: the instructions and
// the answer voices.
std::vector<Voice> possibleVoices(const Activity& a, const Data& d);
// The voice that names a right value, in one part or, for a time, two.
std::vector<Voice> answerVoices(const Activity& a, std::string_view right);

// What the data lacks for the activity's draws; empty when every round can be drawn as meant.
// `loop` is the number of rounds of one game.
std::vector<std::string> checkData(const Activity& a, const Data& d, int loop);

// The options of one round, each next to the others, must stay apart under this test.
enum class Apart
{
    Exact,
    FirstTwo,
    LastTwo,
};
bool alike(Apart test, std::string_view a, std::string_view b);

// The length or height a measured value ends in, in two digits: "Pip05" is 5.
int measureOf(std::string_view value);

// The values a data list offers: members skip a group's header, entries do not.
std::vector<std::string> members(const std::vector<std::string>& group);

}  // namespace rz::games::tap
