#pragma once

// What the fishing game's questions mean, apart from the scene: the seven ways a question is asked
// and judged, and the fourteen sets of music, cheers and voices around them. Plain functions of a
// question's data, so that they are tested without a screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rz::games::fishing {

// A whole number as the game's data writes one: decimal, or hexadecimal after "0x", cut to a
// whole number; anything else reads as 0.
int wholeNumber(std::string_view text);

// A number rounded to the nearest ten; a last digit of 5 rounds up.
int nearestTen(int n);

// How a question is asked and judged (GAMENO).
enum class Mechanic
{
    None = 0,
    CompareOrPick = 1,  // two right fishes: words (GAMENOFORTEXT "4") or numbers ("2")
    OneWord = 2,
    Spelling = 3,
    Equation = 4,
    ChooseExact = 5,
    TenMoreOrLess = 6,
    RoundToTen = 7,
};
Mechanic mechanicOf(int gameNo);

// Whether every entry of OPTIONS goes on a fish of its own, the fishes beyond them leaving play
// (rather than every fish carrying an option).
bool optionsOnFirstFishes(Mechanic m);

// The attributes of the Game element that shape every question.
struct Setting
{
    Mechanic mechanic = Mechanic::None;
    int variant = 0;       // COUNTGAMENO
    std::string textForm;  // GAMENOFORTEXT
    std::string title;     // TITLENO
    int shown = 0;         // HOWMUCHSEEN; -9 for all
};
Setting settingOf(int gameNo, int variant, std::string textForm, std::string title, int shown);

struct Question
{
    std::string text;  // the element's text
    std::vector<std::string> options;
    std::string right;     // RIGHTANS
    std::string fullWord;  // FULLANS
};

// The question panel's text and the span of it that is coloured, [begin, end) in characters.
struct Panel
{
    std::string text;
    int begin = 0, end = 0;
    uint32_t colour = 205;
};
Panel panelOf(const Setting& s, const Question& q);

// A released fish's text judged against the question: how much it raises the question's score
// (0 when wrong). In the spelling mechanic the letter asked is the one at `letter`.
struct Judgement
{
    bool right = false;
    int score = 0;
};
Judgement judge(const Setting& s, const Question& q, std::string_view fish, size_t letter = 0);

// Whether the right fishes pulled so far complete the question.
bool complete(const Setting& s, const Question& q, int score, int pulled);

// A voice: a file of the game's own sound folder, or of the app folder (a path under
// "CommonSounds/").
struct Voice
{
    std::string file;
    bool shared = false;
    bool operator==(const Voice&) const = default;
};

// The voice a right fish brings (none in the rounding mechanic).
std::optional<Voice> catchVoice(const Setting& s, const Question& q, std::string_view fish);

// The content variant: music, cheers and how the rowing sounds.
struct Variant
{
    int number;
    const char* music;        // in the game's sound folder
    const char* cheer;        // in the app folder
    const char* oneBgRowing;  // the rowing sound when the scene does not scroll
    bool cheerAtFirstPull;
    bool rowingInRightAns;
};
const Variant* variantOf(int number);
// The scene's rowing sound when it scrolls.
inline constexpr std::string_view rowing = "CommonSounds/water/rowing.mp3";

// The instruction the variant gives for a question; none when its rule names no file.
std::optional<Voice> variantInstruction(int variant, const Question& q);
// The instruction of a question at its set-up, given the one chosen before.
std::optional<Voice> instructionAtSetUp(const Setting& s, const Question& q,
                                        std::optional<Voice> before);
// The instruction of the number comparisons after its first playing at a set-up, for the replays.
std::optional<Voice> instructionAfterFirst(const Setting& s, const Question& q);
// The voices that follow an instruction, in order.
std::vector<Voice> followUps(int variant, const Question& q);

// The praise of the final celebration, as names of the shared voices.
const std::vector<std::string>& victoryNames();

// Whether the question win plays the variant's cheer.
bool winCheers(const Setting& s);

// Every voice an element can ask for, for the content build.
std::vector<Voice> everyVoice(const Setting& s, const std::vector<Question>& qs);

// What is wrong with an element's data for the game, one message each.
std::vector<std::string> checkData(const Setting& s, const std::vector<Question>& qs, int loop,
                                   int fishes);

}  // namespace rz::games::fishing
