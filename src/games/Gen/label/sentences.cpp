// The sentence rounds: each round lays out its sentences as rows of word clips around the boxes
// of the missing words, deals the missing words (and the wrong words) onto the objects, and takes
// a word where its hit shape touches the drawn shape of the box that misses it.

#include "games/Gen/label/sentences.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "games/Gen/label/Labelling.h"
#include "games/Gen/label/pictures.h"
#include "games/base/text_parts.h"

namespace rz::games::label::sentences {

std::optional<Kind> kindOf(std::string_view gameType)
{
    if (gameType == "1") return Kind::One;
    if (gameType == "2") return Kind::Two;
    if (gameType == "22") return Kind::Science;
    return std::nullopt;
}

std::vector<Token> tokensOf(std::string_view sentence)
{
    std::vector<Token> out;
    for (std::string& t : splitAt(sentence, '#')) {
        bool blank = t.size() >= 2 && t.front() == '[' && t.back() == ']';
        out.push_back({blank ? t.substr(1, t.size() - 2) : std::move(t), blank});
    }
    return out;
}

std::vector<std::string> blanksOf(std::string_view sentence)
{
    std::vector<std::string> out;
    for (Token& t : tokensOf(sentence))
        if (t.blank) out.push_back(std::move(t.text));
    return out;
}

std::string spoken(std::string_view sentence)
{
    std::string out;
    for (char c : sentence)
        if (c != '[' && c != ']' && c != '#') out += c;
    return out;
}

namespace {
std::vector<std::string> nonEmpty(std::vector<std::string> parts)
{
    std::erase(parts, std::string());
    return parts;
}
}  // namespace

std::vector<std::string> sentencesOf(std::string_view lines)
{
    return nonEmpty(splitAt(lines, ','));
}

std::vector<std::string> wrongWordsOf(std::string_view extraWala)
{
    return nonEmpty(splitAt(extraWala, '#'));
}

Needs needsOf(Kind k)
{
    switch (k) {
        case Kind::One:
            return {3, 1, 2, 0};
        case Kind::Two:
            return {6, 1, 1, 1};
        case Kind::Science:
            break;
    }
    return {3, 1, 1, 2};
}

Color boxColour(Kind k, int frame)
{
    constexpr std::array<std::array<uint32_t, 5>, 3> colours = {{
        {0xB0003D, 0x850014, 0x72001D, 0x863A00, 0x0C62CE},
        {0x6D0056, 0x950028, 0x46008A, 0x224D00, 0x8C2200},
        {0x9C4705, 0x165400, 0x012C9D, 0xB40667, 0x003999},
    }};
    if (frame < 1 || frame > 5) return Color::rgb(0);
    return Color::rgb(colours[size_t(k)][size_t(frame - 1)]);
}

}  // namespace rz::games::label::sentences

namespace rz::games {

namespace {

using label::numbered;
using label::sentences::Kind;
using label::sentences::Token;
namespace sentences = label::sentences;

constexpr std::string_view question = "Label the missing word from the sentence";
constexpr Color white = Color::rgb(0xFFFFFF), black = Color::rgb(0);

// What a game of sentences keeps from round to round.
struct Sentences
{
    std::vector<std::string> lines;  // not yet used in this game
    std::string line, line2;         // the round's
    std::vector<std::string> extraWala;
    int targetNo = 0, extraNo = 1;
    int stopOn = 0, stopOnPrevious = 0;
};

Kind kindOf(const Gen_Labelling& g)
{
    return sentences::kindOf(g.gameType()).value_or(Kind::One);
}

// Two rounds in a row never share a colour frame.
int drawColourFrame(Gen_Labelling& g, Sentences& s)
{
    const int frames = std::max(1, g.BG.child("bg").totalFrames());
    int f = g.random(1, frames);
    while (frames > 1 && f == s.stopOnPrevious) f = g.random(1, frames);
    s.stopOnPrevious = f;
    return f;
}

std::string drawSentence(Gen_Labelling& g, Sentences& s)
{
    // A list run short (the content build refuses one) starts over rather than leave a round
    // without a sentence.
    if (s.lines.empty()) s.lines = sentences::sentencesOf(g.dataAttr("lines"));
    if (s.lines.empty()) return {};
    int k = g.random(0, int(s.lines.size()) - 1);
    std::string line = s.lines[size_t(k)];
    s.lines.erase(s.lines.begin() + k);
    return line;
}

void sizeToText(const Clip& field, std::string_view text)
{
    field.setText(text);
    field.setAutoSize(true);
}

// Lays the clips of a row side by side about the anchor, each overlapping the next by a hundredth
// of the row; the row is neither wrapped nor scaled.
void layRow(const std::vector<Clip>& row, const Clip& anchor)
{
    double total = 0;
    for (const Clip& c : row) total += c.width();
    double x = 0, previousHalf = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        double half = row[i].width() / 2;
        x = i == 0 ? anchor.x() - total / 2 + half : x + previousHalf + half - 0.01 * total;
        row[i].moveTo({x, anchor.y()});
        previousHalf = half;
    }
}

void placeWords(Gen_Labelling& g, Sentences& s, const std::string& line, const Clip& anchor)
{
    const Kind kind = kindOf(g);
    std::vector<Clip> row;
    for (const Token& t : sentences::tokensOf(line)) {
        if (!t.blank) {
            Clip extra = g.BG.find(numbered("extra", s.extraNo));
            if (kind != Kind::One) ++s.extraNo;
            if (!extra) continue;
            sizeToText(extra.child("txt"), t.text);
            extra.show();
            // Two plain tokens in a row of "1" share a clip, which stands once in the row.
            if (std::find(row.begin(), row.end(), extra) == row.end()) row.push_back(extra);
            continue;
        }
        if (size_t(s.targetNo) < g.objectArray.size()) {
            Clip object = g.objectArray[size_t(s.targetNo)];
            object.child("txt").setText(t.text);
            object.show();
        }
        std::erase(s.extraWala, t.text);
        ++s.targetNo;
        Clip target = g.BG.find(numbered("target", s.targetNo));
        ++g.toHit;
        if (kind == Kind::One) ++s.extraNo;
        if (!target) continue;
        Clip field = target.child("txt");
        sizeToText(field, t.text);
        Clip other = target.child("other");
        other.setWidth(field.width() + 20);
        other.hide();
        // The word is hidden in a box of its own colour.
        Color box = sentences::boxColour(kind, s.stopOn);
        field.setTextBackground(box, black);
        field.setTextFormat({.color = box});
        target.setProp("filled", "");
        target.show();
        row.push_back(target);
    }
    layRow(row, anchor);
}

std::string drawWrongWord(Gen_Labelling& g, const std::vector<std::string>& words)
{
    return words[size_t(g.random(0, int(words.size()) - 1))];
}

void dealWrongWords(Gen_Labelling& g, Sentences& s)
{
    const int wanted = sentences::needsOf(kindOf(g)).wrongWords;
    // Fewer different words than the round shows (none at all, once the missing words are taken
    // out) shows as many as there are.
    const std::set<std::string> different(s.extraWala.begin(), s.extraWala.end());
    const int dealt = std::min(wanted, int(different.size()));
    std::vector<std::string> words;
    while (int(words.size()) < dealt) {
        std::string w = drawWrongWord(g, s.extraWala);
        if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
    }
    // The wrong words go to the objects after those of the missing words: the third object in
    // "2", the second and third in "22".
    const size_t first = kindOf(g) == Kind::Two ? 2 : 1;
    for (size_t i = 0; i < words.size() && first + i < g.objectArray.size(); ++i) {
        Clip object = g.objectArray[first + i];
        object.child("txt").setText(words[i]);
        object.show();
    }
}

void sentenceRound(Gen_Labelling& g)
{
    if (g.count <= 0) return;
    Sentences& s = g.familyState<Sentences>();
    const Kind kind = kindOf(g);
    g.startInstruction();
    if (kind != Kind::One) s.extraWala = sentences::wrongWordsOf(g.dataAttr("extraWala"));
    s.targetNo = 0;
    s.extraNo = 1;
    g.toHit = 0;
    g.objectArray.clear();
    s.stopOn = drawColourFrame(g, s);
    for (const Clip& c : g.BG.children()) {
        const std::string name = c.name();
        if (name.find("object") != std::string::npos) {
            c.gotoAndStop(s.stopOn);
            g.objectArray.push_back(c);
            c.child("hitter").setAlpha(0);
            // A word taken last round went with its background hidden.
            c.child("txtBg").setAlpha(1);
            c.hide();
        } else if (name.find("bg") != std::string::npos ||
                   name.find("panel") != std::string::npos) {
            c.gotoAndStop(s.stopOn);
        } else if (name.find("extra") != std::string::npos) {
            c.hide();
        } else if (name.starts_with("target")) {
            // A box this round's sentences do not use shows nothing of an earlier round.
            c.hide();
        }
    }
    g.shuffle(g.objectArray);
    if (g.once) {
        s.lines = sentences::sentencesOf(g.dataAttr("lines"));
        g.shuffle(s.lines);
        g.once = false;
    }
    s.line = drawSentence(g, s);
    if (kind == Kind::Two) s.line2 = drawSentence(g, s);
    if (kind == Kind::One) {
        placeWords(g, s, s.line, g.BG.child("panel"));
    } else {
        placeWords(g, s, s.line, g.BG.child("panel1"));
        if (kind == Kind::Two) placeWords(g, s, s.line2, g.BG.child("panel2"));
        dealWrongWords(g, s);
    }
    g.writeQuestion(std::string(question));
    g.armObjects();
}

}  // namespace

namespace label::sentences {

bool perfectHit(const Clip& mc1, const Clip& mc2, const Clip& blank)
{
    Rect a = mc1.bounds(blank), b = mc2.bounds(blank);
    const double left = std::max(a.x, b.x), right = std::min(a.right(), b.right());
    const double top = std::max(a.y, b.y), bottom = std::min(a.bottom(), b.bottom());
    if (left >= right || top >= bottom) return false;
    for (double x = left; x < right; x += 1) {
        for (double y = top; y < bottom; y += 1) {
            Point p = blank ? blank.localToGlobal({x, y}) : Point{x, y};
            if (mc2.hitTestPoint(p) && mc1.hitTestPoint(p)) return true;
        }
    }
    return false;
}

}  // namespace label::sentences

namespace {

// The first box the word's hit shape touches decides: right when it misses that very word and
// is still empty.
Clip boxOfWord(Gen_Labelling& g, const Clip& object)
{
    Clip hitter = object.child("hitter");
    const int boxes = kindOf(g) == Kind::Science ? 1 : 2;
    for (int k = 1; k <= boxes; ++k) {
        Clip target = g.BG.find(numbered("target", k));
        if (!target || !target.visible() || !label::sentences::perfectHit(hitter, target, Clip()))
            continue;
        const bool right = target.prop("filled").empty() &&
                           target.child("txt").text() == Gen_Labelling::textOf(object);
        return right ? target : Clip();
    }
    return {};
}

void wordInItsBox(Gen_Labelling& g, const Clip& object, const Clip& target)
{
    object.moveTo(g.pickedFrom());
    object.hide();
    Clip field = target.child("txt");
    field.setTextBackground(std::nullopt, std::nullopt);
    field.setTextFormat({.color = white});
    target.setProp("filled", "1");
    Sentences& s = g.familyState<Sentences>();
    switch (kindOf(g)) {
        case Kind::Two:
            g.playSoundOf(field.text());
            break;
        case Kind::One:
            // The frame counts the drop after this: the last blank is the one still to fill.
            if (g.toHit == 1) g.playSoundOf(sentences::spoken(s.line));
            break;
        case Kind::Science:
            g.playSoundOf(sentences::spoken(s.line));
            break;
    }
}

// The word goes without its background while it is dragged, and takes it back when it returns.
void pickWord(Gen_Labelling&, const Clip& object)
{
    object.child("txtBg").setAlpha(0);
}

void wordBack(Gen_Labelling&, const Clip& object)
{
    object.child("txtBg").setAlpha(1);
}

}  // namespace

ROZUV_LABEL_FAMILIES(
    sentences, {"sentenceCode", &sentenceRound, &boxOfWord, &wordInItsBox, &pickWord, &wordBack},
    {"sentenceCode2", &sentenceRound, &boxOfWord, &wordInItsBox, &pickWord, &wordBack})

}  // namespace rz::games
