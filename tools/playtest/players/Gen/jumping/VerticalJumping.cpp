// Plays the vertical jumping quizzes: reads the question line, the character's sign and the
// question picture (a clock's hands, a flag's or a fraction's frame), works out which of the
// three bricks of the row that shows texts answers it, and taps that brick once the scene stands
// still. What the line asks about words is looked up in the lists the activities teach.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "playtest/player.h"

namespace rz::play {
namespace {

bool startsWith(std::string_view s, std::string_view p)
{
    return s.substr(0, p.size()) == p;
}

std::string after(std::string_view s, std::string_view p)
{
    return startsWith(s, p) ? std::string(s.substr(p.size())) : std::string();
}

int sumOf(std::string_view text)
{
    size_t plus = text.find(" + ");
    if (plus == std::string_view::npos) return -1;
    return std::atoi(std::string(text.substr(0, plus)).c_str()) +
           std::atoi(std::string(text.substr(plus + 3)).c_str());
}

struct Brick
{
    Clip clip;
    std::string text;  // what it says, or the label of the picture it shows
};

class VerticalJumpingPlayer : public Player
{
  public:
    void frame(Screen& s) override;

  private:
    std::optional<std::string> answer(Screen& s, const std::vector<Brick>& bricks);
    std::vector<const XmlElement*> games(Screen& s, std::string_view type);
    bool inList(Screen& s, std::string_view type, std::string_view attribute, std::string_view w);

    std::vector<XmlElement> games_;
    bool learnt_ = false;
    std::string problem_, failedOn_;
    std::vector<Clip> tapped_;
    bool erred_ = false;
    Stillness<Point> stillness_;
    Verdict verdict_;
};

// The activities of a type: what they teach holds in every game that asks it.
std::vector<const XmlElement*> VerticalJumpingPlayer::games(Screen& s, std::string_view type)
{
    if (!learnt_) {
        games_ = gameElements(s);
        learnt_ = true;
    }
    std::vector<const XmlElement*> out;
    for (auto& g : games_)
        if (g.attr("TYPE") == type) out.push_back(&g);
    return out;
}

// Whether `w` stands in a list `attribute` of an activity of `type`.
bool VerticalJumpingPlayer::inList(Screen& s, std::string_view type, std::string_view attribute,
                                   std::string_view w)
{
    for (const XmlElement* g : games(s, type))
        for (auto& list : listsOf(*g, attribute))
            if (std::find(list.begin(), list.end(), w) != list.end()) return true;
    return false;
}

// The text of the right brick, or none when the screen does not say.
std::optional<std::string> VerticalJumpingPlayer::answer(Screen& s,
                                                         const std::vector<Brick>& bricks)
{
    Clip header = s.findDeep("topheader");
    const std::string line = header ? textOf(header.at("question.txt")) : "";
    auto pick = [&](auto&& test) -> std::optional<std::string> {
        std::optional<std::string> found;
        for (auto& b : bricks) {
            if (!test(b.text)) continue;
            if (found) return std::nullopt;  // two bricks would answer
            found = b.text;
        }
        return found;
    };
    auto labelOf = [&](std::string_view name) -> std::string {
        Clip c = s.findDeep(name);
        return c && s.seen(c) ? c.currentLabel().value_or("") : "";
    };
    if (Clip clock = s.findDeep("AnalogClock"); clock && s.seen(clock)) {
        // The clock's hands are "big" and "small"; read them as a child does.
        auto turn = [](double d) { return std::fmod(d + 360.0, 360.0); };
        int minutes = int(std::lround(turn(clock.child("big").rotation()) / 6)) % 60;
        int hours =
            int(std::floor((turn(clock.child("small").rotation()) - minutes * 0.5) / 30 + 0.5)) %
            12;
        std::string t = std::to_string(hours == 0 ? 12 : hours) + ":" + (minutes < 10 ? "0" : "") +
                        std::to_string(minutes);
        return pick([&](const std::string& b) { return b == t; });
    }
    if (std::string f = labelOf("flags"); !f.empty())
        return pick([&](const std::string& b) { return b == f; });
    if (std::string f = labelOf("objects"); !f.empty())
        return pick([&](const std::string& b) { return b == f; });
    if (!header) {
        // The three-type game: the letter boxes of the banner hold the word, with "_" at a
        // missing letter; the letters of a word to spell are found one by one from the left,
        // one for each right chime heard.
        std::vector<Clip> boxes;
        for (auto& b : s.findAllNamedLike("block"))
            if (s.seen(b)) boxes.push_back(b);
        if (!boxes.empty()) {
            std::sort(boxes.begin(), boxes.end(), [](const Clip& a, const Clip& b) {
                return a.localToGlobal({0, 0}).x < b.localToGlobal({0, 0}).x;
            });
            std::string word;
            for (auto& b : boxes) word += textOf(b);
            if (word.find('_') != std::string::npos) {
                return pick([&](const std::string& b) {
                    std::string w = word;
                    if (b.size() != 1) return false;
                    w[w.find('_')] = b[0];
                    return inList(s, "missingspell", "OPTIONS", w);
                });
            }
            size_t found = 0;
            for (auto& h : s.heard()) found += h == "SfxWindChime16.mp3";
            if (found >= word.size()) return std::nullopt;
            return pick([&](const std::string& b) { return b == word.substr(found, 1); });
        }
    }
    if (line.empty() || startsWith(line, "Jump on the sum that makes ")) {
        // The sums: the target is on the character's sign.
        Clip sign = s.findDeep("numChar");
        if (!sign || !s.seen(sign)) return std::nullopt;
        int target = std::atoi(textOf(sign).c_str());
        return pick([&](const std::string& b) { return sumOf(b) == target; });
    }
    if (line == "Tap on the odd number" || line == "Tap on the even number") {
        bool odd = line.find("odd") != std::string::npos;
        return pick([&](const std::string& b) { return (std::atoi(b.c_str()) % 2 == 1) == odd; });
    }
    if (std::string c = after(line, "Jump on the number greater than "); !c.empty())
        return pick(
            [&](const std::string& b) { return std::atoi(b.c_str()) > std::atoi(c.c_str()); });
    if (std::string c = after(line, "Jump on the number less than "); !c.empty())
        return pick(
            [&](const std::string& b) { return std::atoi(b.c_str()) < std::atoi(c.c_str()); });
    if (std::string rest = after(line, "Tap the number with "); !rest.empty()) {
        int d = std::atoi(rest.c_str());
        bool tens = rest.find("tens") != std::string::npos;
        return pick([&](const std::string& b) {
            int n = std::atoi(b.c_str());
            return (tens ? n / 10 : n % 10) == d;
        });
    }
    if (std::string w = after(line, "Tap on the missing letter of the word "); !w.empty()) {
        return pick([&](const std::string& b) {
            std::string word = w;
            size_t at = word.find('_');
            if (at == std::string::npos || b.size() != 1) return false;
            word[at] = b[0];
            return inList(s, "missingspell", "OPTIONS", word);
        });
    }
    if (line == "Tap on the correct letter") {
        // The highlighted block holds the letter to find.
        for (auto& block : s.findAllNamedLike("block")) {
            if (s.seen(block) && block.currentFrame() == 2) {
                std::string l = textOf(block);
                return pick([&](const std::string& b) { return b == l; });
            }
        }
        return std::nullopt;
    }
    if (std::string w = after(line, "Tap on the words which rhyme with "); !w.empty()) {
        std::vector<std::vector<std::string>> groups;
        for (const XmlElement* g : games(s, "rhymingWord"))
            for (auto& c : g->children)
                for (auto& [name, value] : c.attributes) {
                    auto group = splitAt(value);
                    if (std::find(group.begin(), group.end(), w) != group.end())
                        groups.push_back(group);
                }
        return pick([&](const std::string& b) {
            return b != w && std::any_of(groups.begin(), groups.end(), [&](const auto& g) {
                       return std::find(g.begin(), g.end(), b) != g.end();
                   });
        });
    }
    if (std::string sound = after(line, "Tap on the word with a "); !sound.empty()) {
        // "long a" is the list LongA.
        std::string list = sound.substr(0, sound.find(' '));
        list[0] = char(std::toupper(uint8_t(list[0])));
        list += char(std::toupper(uint8_t(sound.back())));
        return pick([&](const std::string& b) { return inList(s, "LongShortVowel", list, b); });
    }
    if (std::string f = after(line, "Tap on the word from the word family "); !f.empty())
        return pick([&](const std::string& b) { return b.size() >= 2 && b.ends_with(f); });
    if (std::string f = after(line, "Tap on the word which follows the blend "); !f.empty())
        return pick([&](const std::string& b) { return startsWith(b, f); });
    if (std::string g = after(line, "Tap on the homophone of "); !g.empty()) {
        return pick([&](const std::string& b) {
            return inList(s, "Homophone", "word", b + "-" + g) ||
                   inList(s, "Homophone", "word", g + "-" + b);
        });
    }
    if (line == "Tap on the singular word" || line == "Tap on the plural word") {
        std::string list = line.find("singular") != std::string::npos ? "Singular" : "Plural";
        return pick([&](const std::string& b) { return inList(s, "Singular", list, b); });
    }
    if (line == "Tap on the common noun" || line == "Tap on the proper noun") {
        // A proper noun is the name of one place, person or day, and begins with a capital.
        bool proper = line.find("proper") != std::string::npos;
        return pick([&](const std::string& b) {
            return !b.empty() && bool(std::isupper(uint8_t(b[0]))) == proper;
        });
    }
    if (std::string p = after(line, "Tap on the country in "); !p.empty())
        return pick(
            [&](const std::string& b) { return inList(s, "Continents", "OPTIONS", p + "-" + b); });
    if (std::string p = after(line, "Tap on the capital of "); !p.empty())
        return pick(
            [&](const std::string& b) { return inList(s, "Capitals", "OPTIONS", p + "-" + b); });
    if (std::string n = after(line, "Tap on the log with the shape: "); !n.empty())
        return pick([&](const std::string& b) { return b == n; });
    return std::nullopt;
}

void VerticalJumpingPlayer::frame(Screen& s)
{
    for (auto& name : s.newlyHeard()) {
        verdict_.heard(
            s, name == "2_RightAnswerSound.mp3" || name == "SfxWindChime16.mp3",
            name.find("WrongAnswerSound") != std::string::npos || name == "Try again_Tovian.mp3");
    }
    if (!s.playersTurn()) return;
    Clip character = s.findDeep("player");
    if (!character || character.currentFrame() != 1) return;
    std::vector<Brick> bricks;
    std::string shown;
    for (const char* level : {"level11", "level12"}) {
        Clip row = s.findDeep(level);
        if (!row || !s.seen(row)) continue;
        for (const char* name : {"o1", "o2", "o3"}) {
            Clip b = row.find(name);
            if (!b || !s.seen(b)) continue;
            Clip txt = b.child("txt");
            std::string text = txt.find("txt1") ? txt.child("txt1").text() : "";
            if (text.empty() || !s.seen(txt)) continue;
            // A brick with a picture shows the frame of its option.
            if (txt.totalFrames() > 1) text = txt.currentLabel().value_or(text);
            bricks.push_back({b, text});
            shown += std::string(level) + text + ";";
        }
    }
    if (bricks.size() != 3) return;
    if (shown != problem_) {
        problem_ = shown;
        tapped_.clear();
        erred_ = false;
        stillness_.restart();
    }
    if (!stillness_.settled(bricks[0].clip.localToGlobal({0, 0}), 3)) return;
    auto right = answer(s, bricks);
    if (!right) {
        if (failedOn_ != shown) s.fail("no single brick answers: " + shown);
        failedOn_ = shown;
        return;
    }
    auto untapped = [&](const Clip& c) {
        return std::find(tapped_.begin(), tapped_.end(), c) == tapped_.end();
    };
    const Brick* pick = nullptr;
    for (auto& b : bricks) {
        bool isRight = b.text == *right;
        if (s.mistakes() && !erred_ && !isRight && untapped(b.clip)) {
            pick = &b;
            break;
        }
        if (isRight && (!s.mistakes() || erred_)) pick = &b;
    }
    if (!pick) {
        for (auto& b : bricks)
            if (b.text == *right) pick = &b;
    }
    if (!pick || !untapped(pick->clip) || !s.tap(pick->clip)) return;
    tapped_.push_back(pick->clip);
    const bool meantRight = pick->text == *right;
    if (!meantRight) erred_ = true;
    verdict_.expect(s, meantRight, shown);
    stillness_.restart();
    s.wait(meantRight ? 30 : 50);
}

// The three-type game is read the same way, from its banner in place of the question bar.
class ThreeTypeJumpingPlayer : public VerticalJumpingPlayer
{
};

ROZUV_PLAYER(Gen_VerticalJumping, VerticalJumpingPlayer)
ROZUV_PLAYER(K_VerticalJumping, ThreeTypeJumpingPlayer)

}  // namespace
}  // namespace rz::play
