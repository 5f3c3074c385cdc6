// The sentence scenes: one or two sentence strips on a board whose colour changes with the
// round, the boxes of the missing words, the word clips the game lays out around them, three
// word cards to drag and the friend. The sentences and the wrong words are the activity's data
// (the attributes "lines" and "extraWala" of the Game element's first child); a word class list
// of data/words/ says which words can stand where, so that no wrong word also fits a box.

#include <fmt/format.h>
#include <map>
#include <set>

#include "../drag/DragScene.h"
#include "games/Gen/label/sentences.h"
#include "games/base/game_base.h"
#include "games/base/text_parts.h"
#include "label_art.h"
#include "scene.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;
namespace sentences = games::label::sentences;
using sentences::Kind;

// The colour frames: as many as the game has box colours.
constexpr int colourFrames = 5;
constexpr int objects = 3, extras = 6;
constexpr double wordText = 44;
constexpr kit::Size wordCard{230, 84};
// A row stands within the board, unwrapped and unscaled.
constexpr double rowWidth = 900;

Kind kindOf(const Activity& a)
{
    return sentences::kindOf(a.game ? a.game->attr("GameType") : "").value_or(Kind::One);
}

const XmlElement* dataOf(const Activity& a)
{
    return a.game && !a.game->children.empty() ? &a.game->children.front() : nullptr;
}

std::string attrOf(const Activity& a, std::string_view name)
{
    const XmlElement* d = dataOf(a);
    return d ? d->attr(name) : std::string();
}

// A clip of `colourFrames` frames, each stopped, showing `art` on all of them.
ClipBuilder onEveryFrame(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, colourFrames);
    for (int f = 1; f <= colourFrames; ++f) c.stopAt(f);
    return c;
}

SymbolId wordObject(MovieBuilder& mb)
{
    ClipBuilder c = onEveryFrame(mb);
    c.place(drag::card(mb, wordCard), "txtBg");
    c.place(
        drag::textField(mb, wordText,
                        {-wordCard.w / 2 + 8, -wordText * 0.7, wordCard.w - 16, wordText * 1.4}),
        "txt");
    c.place(mb.shape(build::roundRect(
                {-wordCard.w * 0.3, -wordCard.h * 0.25, wordCard.w * 0.6, wordCard.h * 0.5}, 8,
                pal::rgb(0xFFFFFF))),
            "hitter");
    return c;
}

// A box: the word's own field, which the game fills, colours and sizes, over a hidden spacer as
// wide as the word and a margin.
SymbolId box(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(mb.shape(build::roundRect({-60, -wordText * 0.7, 120, wordText * 1.4}, 4,
                                      pal::rgb(0xFFFFFF, 0))),
            "other");
    c.place(drag::textField(mb, wordText, {-60, -wordText * 0.7, 120, wordText * 1.4}), "txt");
    return c;
}

// The sentence strips are boards written in white, as a filled box's word is, each colour frame
// in a colour that no box of that frame shares.
constexpr Color boards[colourFrames] = {pal::rgb(0x1F5C5C), pal::rgb(0x233A6E), pal::rgb(0x245C3A),
                                        pal::rgb(0x23376B), pal::rgb(0x2D5E3E)};
constexpr Color chalk = pal::rgb(0xFFFFFF);

SymbolId plainWords(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(drag::textField(mb, wordText, {-60, -wordText * 0.7, 120, wordText * 1.4},
                            movie::Align::Centre, chalk, boards[0]),
            "txt");
    return c;
}

SymbolId strip(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, colourFrames);
    for (int f = 1; f <= colourFrames; ++f) {
        const Color face = boards[f - 1];
        const Color lip = pal::rgb((uint32_t(face.r * 0.7) << 16) | (uint32_t(face.g * 0.7) << 8) |
                                   uint32_t(face.b * 0.7));
        c.place(drag::panel(mb, {rowWidth + 40, 110}, face, lip), {}, {}, f, f);
        c.stopAt(f);
    }
    return c;
}

void draw(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    const Kind kind = kindOf(a);
    bg.place(roundBoards(mb, {960, 560}, colourFrames), "bg", At(0, 40));
    SymbolId row = strip(mb);
    double rowYs[2] = {-120, 0};
    if (kind == Kind::One) {
        bg.place(row, "panel", At(0, -90));
        rowYs[0] = -90;
    } else if (kind == Kind::Two) {
        bg.place(row, "panel1", At(0, -170));
        bg.place(row, "panel2", At(0, -20));
        rowYs[0] = -170;
        rowYs[1] = -20;
    } else {
        bg.place(row, "panel1", At(0, -90));
        rowYs[0] = -90;
    }
    SymbolId boxArt = box(mb), plain = plainWords(mb);
    for (int k = 1; k <= 2; ++k) bg.place(boxArt, fmt::format("target{}", k), At(0, rowYs[k - 1]));
    for (int k = 1; k <= extras; ++k) bg.place(plain, fmt::format("extra{}", k), At(0, rowYs[0]));
    SymbolId word = wordObject(mb);
    for (int k = 1; k <= objects; ++k)
        bg.place(word, fmt::format("object{}", k), At(-300 + 300.0 * (k - 1), 170));
    bg.place(buddy(mb), "buddy", At(0, 320).scale(0.26));
}

void sounds(const Activity& a, std::vector<SoundNeed>& out)
{
    std::set<std::string> said;
    auto add = [&](const std::string& text) {
        std::string name = games::lowerCase(games::strip(games::strip(text, "rstrip"), "lstrip"));
        if (said.insert(name).second) out.push_back(voice(name, text));
    };
    for (const std::string& line : sentences::sentencesOf(attrOf(a, "lines"))) {
        if (kindOf(a) == Kind::Two) {
            for (const std::string& w : sentences::blanksOf(line)) add(w);
        } else {
            add(sentences::spoken(line));
        }
    }
}

// The word classes of words/word-classes.xml: a word may be of several ("run" is a noun and a
// verb).
std::map<std::string, std::set<std::string>> wordClasses()
{
    std::map<std::string, std::set<std::string>> out;
    for (const XmlElement* w : sharedData("words/word-classes.xml").childrenNamed("word"))
        for (std::string& c : games::splitAt(w->attr("class"), ' '))
            if (!c.empty()) out[games::lowerCase(w->attr("text"))].insert(c);
    return out;
}

// Two words can stand in the same place of a sentence when they share a class.
bool canSwap(const std::map<std::string, std::set<std::string>>& classes, const std::string& a,
             const std::string& b)
{
    auto ia = classes.find(games::lowerCase(a)), ib = classes.find(games::lowerCase(b));
    if (ia == classes.end() || ib == classes.end()) return true;
    for (const std::string& c : ia->second)
        if (ib->second.contains(c)) return true;
    return false;
}

// What is shown of a row, in letters: the plain tokens and the boxes with their margins.
double rowEstimate(std::string_view line)
{
    double w = 0;
    for (const sentences::Token& t : sentences::tokensOf(line))
        w += double(t.text.size()) * 0.56 * wordText + (t.blank ? 20 : 0);
    return w;
}

std::vector<std::string> sentenceProblems(std::string_view gameType, std::string_view lines,
                                          std::string_view extraWala)
{
    std::vector<std::string> out;
    const Kind kind = sentences::kindOf(gameType).value_or(Kind::One);
    const sentences::Needs needs = sentences::needsOf(kind);
    if (lines.find(",,") != std::string_view::npos || lines.starts_with(",") ||
        lines.ends_with(","))
        out.push_back("its lines hold an empty sentence");
    const std::vector<std::string> all = sentences::sentencesOf(lines);
    if (int(all.size()) < needs.sentences)
        out.push_back(
            fmt::format("{} sentences are too few; a game uses {}", all.size(), needs.sentences));
    const auto classes = wordClasses();
    std::vector<std::vector<std::string>> blanks;
    int plainTokens = 0;
    for (const std::string& line : all) {
        std::vector<std::string> b = sentences::blanksOf(line);
        blanks.push_back(b);
        if (int(b.size()) < needs.fewestBlanks || int(b.size()) > needs.mostBlanks)
            out.push_back(fmt::format("\"{}\" has {} missing words, not {} to {}", line, b.size(),
                                      needs.fewestBlanks, needs.mostBlanks));
        int plain = 0;
        for (const sentences::Token& t : sentences::tokensOf(line)) {
            if (t.blank && t.text.empty())
                out.push_back(fmt::format("\"{}\" has an empty box", line));
            if (!t.blank) ++plain;
            if (!t.blank && (t.text.empty() || t.text.find_first_of("[]") != std::string::npos))
                out.push_back(
                    fmt::format("\"{}\" has a part that is neither words nor a box", line));
            if (t.blank && !classes.contains(games::lowerCase(t.text)))
                out.push_back(fmt::format("{} is in no word class", t.text));
        }
        plainTokens = std::max(plainTokens, plain);
        if (kind == Kind::One && b.size() + size_t(plain) > size_t(extras))
            out.push_back(fmt::format("\"{}\" has too many parts", line));
        if (rowEstimate(line) > rowWidth)
            out.push_back(fmt::format("\"{}\" is too long for one row", line));
        // Two boxes of one sentence take words that cannot change places.
        if (b.size() == 2 && canSwap(classes, b[0], b[1]))
            out.push_back(fmt::format("{} and {} could change places in \"{}\"", b[0], b[1], line));
    }
    if (kind == Kind::Two) {
        if (plainTokens * 2 > extras) out.push_back("its sentences have too many parts");
        // Any two sentences may come together: a word of one fits no box of the other.
        for (size_t i = 0; i < blanks.size(); ++i)
            for (size_t j = i + 1; j < blanks.size(); ++j)
                for (const std::string& a : blanks[i])
                    for (const std::string& b : blanks[j])
                        if (a != b && canSwap(classes, a, b))
                            out.push_back(fmt::format("{} and {} both fit \"{}\" and \"{}\"", a, b,
                                                      all[i], all[j]));
    }
    if (kind != Kind::One) {
        const std::vector<std::string> wrong = sentences::wrongWordsOf(extraWala);
        for (const std::string& w : wrong) {
            if (!classes.contains(games::lowerCase(w)))
                out.push_back(fmt::format("{} is in no word class", w));
            for (size_t i = 0; i < blanks.size(); ++i)
                for (const std::string& b : blanks[i])
                    if (w != b && canSwap(classes, w, b))
                        out.push_back(fmt::format("the wrong word {} also fits \"{}\"", w, all[i]));
            if (!fitsCard(w, wordCard)) out.push_back(fmt::format("{} is too long for a card", w));
        }
        // Each round, its missing words taken out, still has its wrong words to deal.
        auto wrongLeft = [&](std::initializer_list<size_t> round) {
            std::set<std::string> left(wrong.begin(), wrong.end());
            for (size_t i : round)
                for (const std::string& b : blanks[i]) left.erase(b);
            return int(left.size());
        };
        for (size_t i = 0; i < blanks.size(); ++i) {
            if (kind == Kind::Science && wrongLeft({i}) < needs.wrongWords)
                out.push_back(fmt::format("\"{}\" leaves too few wrong words", all[i]));
            for (size_t j = i + 1; kind == Kind::Two && j < blanks.size(); ++j)
                if (wrongLeft({i, j}) < needs.wrongWords)
                    out.push_back(
                        fmt::format("\"{}\" and \"{}\" leave no wrong word", all[i], all[j]));
        }
    }
    for (const auto& b : blanks)
        for (const std::string& w : b)
            if (!fitsCard(w, wordCard)) out.push_back(fmt::format("{} is too long for a card", w));
    return out;
}

void check(const Activity& a, std::vector<std::string>& out)
{
    if (!dataOf(a)) {
        out.push_back("its Game element has no child with the sentences");
        return;
    }
    for (std::string& p :
         sentenceProblems(a.game->attr("GameType"), attrOf(a, "lines"), attrOf(a, "extraWala")))
        out.push_back(std::move(p));
}

}  // namespace

ROZUV_LABEL_SCENES(sentences, {"sentenceCode", draw, sounds, check},
                   {"sentenceCode2", draw, sounds, check})

}  // namespace rz::content::label
