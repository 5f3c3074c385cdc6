#pragma once

// The twenty activities of the vertical jumping quiz as a table, and the plain functions that
// read an activity's lists from its Game element, draw a question (the line, its voices, the
// three bricks and the right one), judge a tapped brick and name the voice of a right answer.
// Nothing here touches the screen, so every draw is tested on its own.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/xml.h"
#include "games/base/helpers.h"
#include "games/base/table.h"

namespace rz::games::jumping {

// The picture of the question, besides the line.
enum class Picture
{
    None,
    Objects,  // the `objects` clip at a frame label (fractions, states of matter)
    Flags,    // the `flags` clip at a country's frame
    Clock,    // the `AnalogClock` clip with its hands set
};

// What a brick shows beside its text.
enum class Bricks
{
    Text,
    Frames,  // the brick's `txt` clip at the frame labelled by its option
};

struct Activity
{
    std::string_view type;
    // The music in the sound folder, and the wrong and jump effects of CommonSounds; all empty
    // for "number", which plays none.
    std::string_view music, wrong, boing;
    bool splash = false;  // a splash follows a wrong tap
    Picture picture = Picture::None;
    Bricks bricks = Bricks::Text;
    bool sign = false;  // the character's sign carries the asked value
};

std::span<const Activity> activities();

inline constexpr std::string_view splashSound = "CommonSounds/water/WaterLightObjectFall13.mp3";
inline constexpr int maxQuestions = 10;  // two rows of bricks take turns ten times

// The lists a type reads from its Game element, once a game.
struct Lists
{
    int range1 = 0, range2 = 0;
    std::vector<std::string> arrayWord;  // also the flags clip's labels and the fixed states
    std::vector<std::vector<std::string>> rhymes;                         // the nineteen groups
    std::vector<std::pair<std::string, std::vector<std::string>>> named;  // "longA", "common", ...
    std::vector<std::string> FamiliesWordArr;

    const std::vector<std::string>& list(std::string_view name) const;
};

Lists listsOf(const Activity& a, const XmlElement& game);

// One question as the game shows and says it.
struct Question
{
    std::string ans;       // what the character's sign carries, and what some tests compare
    std::string rightAns;  // the right brick's text
    std::vector<std::string> optionsArr;  // on o1, o2, o3
    std::string line;                     // the question line
    std::vector<Span> coloured;           // its key, in characters
    bool slideIn = true;                  // the line comes down from above
    std::string instruction;              // the first voice, a phrase of the sound folder
    std::optional<Voice> next, third;     // the follow-up voices
    std::string picture;                  // a frame label or a time for the question picture
    std::string blanked;                  // missingspell: the word with "_"
    std::string trouble;                  // a draw the data could not satisfy
};

// What lives from question to question.
struct History
{
    std::string prev;
    bool firstFlag = true;
    std::string word;  // completetheword
};

// `remaining` is the count of right answers still needed (the letter to ask in completetheword).
Question drawQuestion(const Activity& a, Random& r, const Lists& l, History& h, int remaining);
// The count of questions of a game: LOOP, or the word's length, at most maxQuestions.
int questionsOf(const Activity& a, int loop, const History& h);

// Whether a brick with `text` answers the question; for missingspell `formed` gets the word the
// letter makes.
bool isRight(const Activity& a, const Question& q, const Lists& l, const History& h,
             std::string_view text, std::string* formed = nullptr);

// The voices of a right answer on a brick showing `text`, in order.
std::vector<Voice> answerVoices(const Activity& a, std::string_view text);

// Every voice a game of this activity can ask for, and the phrase of each instruction.
std::vector<Voice> possibleVoices(const Activity& a, const Lists& l);

// The sum of a brick that reads "a + b"; -1 for any other text.
int sumOf(std::string_view text);

// The limits the data must keep, each message naming the problem.
std::vector<std::string> checkData(const Activity& a, const Lists& l, int loop);

}  // namespace rz::games::jumping
