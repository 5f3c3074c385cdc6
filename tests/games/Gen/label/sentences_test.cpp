// The sentence rounds on a small movie: the row laid out around its boxes, the words dealt, the
// shape-exact drop, the voices and the round's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/Gen/label/sentences.h"
#include "tests/games/Gen/drag/drag_fixture.h"
#include "tests/games/Gen/label/label_movie.h"

namespace rz {
namespace {

using build::At;
namespace sentences = games::label::sentences;

constexpr int colourFrames = 6;

build::SymbolId centred(build::MovieBuilder& mb, double w)
{
    return mb.text({.text = "",
                    .box = {-w / 2, -20, w, 40},
                    .size = 32,
                    .color = test::ink,
                    .align = movie::Align::Centre});
}

build::SymbolId framed(build::MovieBuilder& mb, build::SymbolId art)
{
    auto c = mb.clip({}, colourFrames);
    c.place(art);
    for (int f = 1; f <= colourFrames; ++f) c.stopAt(f);
    return c;
}

std::string sentenceMovie()
{
    build::MovieBuilder mb;
    auto object = mb.clip({}, colourFrames);
    object.place(test::box(mb, 160, 70), "txtBg");
    object.place(centred(mb, 140), "txt");
    object.place(test::box(mb, 80, 30), "hitter");
    for (int f = 1; f <= colourFrames; ++f) object.stopAt(f);
    auto target = mb.clip();
    target.place(test::box(mb, 60, 40), "other");
    target.place(centred(mb, 60), "txt");
    auto extra = mb.clip();
    extra.place(centred(mb, 60), "txt");
    auto bg = mb.clip();
    bg.place(framed(mb, test::box(mb, 1024, 768)), "bg");
    bg.place(framed(mb, test::box(mb, 900, 80)), "panel", At(0, -200));
    bg.place(framed(mb, test::box(mb, 900, 80)), "panel1", At(0, -200));
    bg.place(framed(mb, test::box(mb, 900, 80)), "panel2", At(0, -80));
    for (int k = 1; k <= 2; ++k) bg.place(target, "target" + std::to_string(k), At(0, 300));
    for (int k = 1; k <= 6; ++k) bg.place(extra, "extra" + std::to_string(k), At(0, 300));
    for (int k = 1; k <= 3; ++k)
        bg.place(object, "object" + std::to_string(k), At(-300 + 300.0 * (k - 1), 200));
    return test::labellingMovie(mb, bg);
}

struct Sentences : test::DragGame
{
    Clip bg() const { return at("mainAct.BG"); }
    Clip object(int k) const { return bg().child("object" + std::to_string(k)); }
    Clip target(int k) const { return bg().child("target" + std::to_string(k)); }
    Clip extra(int k) const { return bg().child("extra" + std::to_string(k)); }
    std::string word(const Clip& c) const { return c.child("txt").text(); }
    // The shown object that carries `w`.
    Clip carrying(const std::string& w) const
    {
        for (int k = 1; k <= 3; ++k)
            if (object(k).visible() && word(object(k)) == w) return object(k);
        return {};
    }
    std::vector<std::string> shownWords() const
    {
        std::vector<std::string> out;
        for (int k = 1; k <= 3; ++k)
            if (object(k).visible()) out.push_back(word(object(k)));
        return out;
    }
    void begin(std::string type, std::string lines, std::optional<std::string> extraWala = {})
    {
        present({"CommonSounds/Sfx/Sfx pick.mp3",
                 "CommonSounds/y_activities/2_RightAnswerSound.mp3",
                 "CommonSounds/y_activities/1_WrongAnswerSound.mp3"});
        XmlElement g = test::element({{"name", "T"}, {"GameType", type}}, {});
        XmlElement data;
        data.name = "sentences";
        data.attributes = {{"lines", std::move(lines)}};
        if (extraWala) data.attributes.emplace_back("extraWala", *extraWala);
        g.children.push_back(data);
        start("Gen_Labelling", sentenceMovie(), g);
    }
    size_t heardCount(std::string_view part) const
    {
        auto h = heard();
        return size_t(std::count_if(h.begin(), h.end(),
                                    [&](auto& f) { return f.find(part) != std::string::npos; }));
    }
};

// Three rounds of "1": each a sentence not shown before, laid out as one row about the panel,
// the boxes in the colour of the round's frame, the sentence said once its last box is filled.
TEST_F(Sentences, OneSentenceARoundIsLaidOutAroundItsBoxesAndSaidWhenFilled)
{
    begin("1", "The #[cat]# sat.,A #[red]# hen #[ran]#.,We #[eat]# jam.");
    std::set<std::string> firstWords;
    int previousFrame = 0;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const int frame = bg().child("bg").currentFrame();
        EXPECT_NE(frame, previousFrame);
        previousFrame = frame;
        EXPECT_EQ(object(1).currentFrame(), frame);
        EXPECT_EQ(bg().child("panel").currentFrame(), frame);
        EXPECT_EQ(at("questionPanel.question").text(), "Label the missing word from the sentence");
        const bool two = target(2).visible();
        std::string first = word(target(1));
        firstWords.insert(first);
        // The hidden word's text and box share the table's colour.
        Color box = sentences::boxColour(sentences::Kind::One, frame);
        EXPECT_EQ(target(1).child("txt").textFormat().color, box);
        EXPECT_FALSE(target(1).child("other").visible());
        // The row: each clip overlaps the next by a hundredth of the whole, centred on the panel.
        std::vector<Clip> row = {extra(1), target(1), extra(2)};
        if (two) row.push_back(target(2)), row.push_back(extra(3));
        double total = 0, left = 1e9, right = -1e9;
        for (auto& c : row) {
            EXPECT_TRUE(c.visible());
            EXPECT_DOUBLE_EQ(c.y(), bg().child("panel").y());
            total += c.width();
        }
        for (size_t i = 1; i < row.size(); ++i)
            EXPECT_NEAR(row[i].x() - row[i - 1].x(),
                        (row[i - 1].width() + row[i].width()) / 2 - 0.01 * total, 1e-6);
        left = row.front().x() - row.front().width() / 2;
        right = row.back().x() + row.back().width() / 2;
        EXPECT_NEAR(left + (right - left) / 2 + (row.size() - 1) * 0.01 * total / 2, 0, 1e-6);

        Clip o = carrying(first);
        ASSERT_TRUE(o);
        const size_t voices = heardCount("_Tovian.mp3");
        drag(o, target(1));
        run(0.1);
        EXPECT_FALSE(o.visible());
        EXPECT_EQ(target(1).child("txt").textFormat().color, Color::rgb(0xFFFFFF));
        if (two) {
            // The first of two boxes brings the right sound alone.
            EXPECT_EQ(heardCount("_Tovian.mp3"), voices);
            drag(carrying(word(target(2))), target(2));
            run(0.1);
        }
        std::string said;
        for (const Clip& c : row) said += word(c);
        EXPECT_EQ(heardCount(games::lowerCase(said) + "_Tovian.mp3"), 1u) << said;
        run(4);
    }
    EXPECT_EQ(firstWords.size(), 3u);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(quiet());
}

TEST_F(Sentences, ASentenceThatBeginsWithABoxLeavesTheFirstWordsClipHidden)
{
    begin("1", "[Sam]# can hop.,[Sam]# can hop.,[Sam]# can hop.");
    EXPECT_FALSE(extra(1).visible());
    EXPECT_EQ(word(extra(2)), " can hop.");
    EXPECT_LT(target(1).x(), extra(2).x());
    // A box no sentence of the round uses shows nothing.
    EXPECT_FALSE(target(2).visible());
}

// "2": two rows, one wrong word that is none of the missing words (even listed twice among the
// wrong words), each word said as it is dropped, and a box taking only its own word.
TEST_F(Sentences, TwoSentencesDealOneWrongWordAndSayEachWord)
{
    begin("2", "I #[hop]#.,I #[run]#.,I #[sit]#.,I #[nap]#.,I #[dig]#.,I #[zip]#.",
          "hop#hop#run#sit#nap#dig#zip#mud");
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::string a = word(target(1)), b = word(target(2));
        EXPECT_EQ(target(2).y(), bg().child("panel2").y());
        // The first plain token of each row has its clip in order: extra1, 2 on the first row.
        EXPECT_EQ(extra(3).y(), bg().child("panel2").y());
        auto shown = shownWords();
        ASSERT_EQ(shown.size(), 3u);
        for (const auto& w : shown)
            EXPECT_TRUE(w == a || w == b || w == "mud" || w == "dig" || w == "zip" || w == "hop" ||
                        w == "run" || w == "sit" || w == "nap");
        EXPECT_EQ(std::count(shown.begin(), shown.end(), a), 1);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), b), 1);
        // A's word on B's box is wrong, and goes back.
        Clip wordA = carrying(a);
        Point home = wordA.position();
        size_t wrongs = heardCount("1_WrongAnswerSound");
        drag(wordA, target(2));
        EXPECT_EQ(wordA.position(), home);
        EXPECT_EQ(heardCount("1_WrongAnswerSound"), wrongs + 1);
        run(1.5);
        drag(wordA, target(1));
        run(0.1);
        EXPECT_EQ(heardCount(a + "_Tovian.mp3"), 1u);
        run(1.5);
        drag(carrying(b), target(2));
        run(4);
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(Sentences, WithoutWrongWordsLeftNoWrongWordIsShown)
{
    // No list, an empty one, and one of the round's missing words alone.
    for (const std::optional<std::string>& extraWala :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("hop#hop")}) {
        begin("2", "I #[hop]#.,I #[hop]#.,I #[hop]#.,I #[hop]#.,I #[hop]#.,I #[hop]#.", extraWala);
        EXPECT_EQ(shownWords(), (std::vector<std::string>{"hop", "hop"}));
        game->removeAllStuff();
    }
}

// "22": one row, two different wrong words, the whole sentence said on the right drop.
TEST_F(Sentences, TheScienceSentenceDealsTwoDifferentWrongWordsAndIsSaidWhole)
{
    begin("22", "Ice #[melts]#.,Sun #[shines]#.,Fish #[swim]#.", "tiny#tiny#melts#shines#swim#red");
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::string w = word(target(1));
        auto shown = shownWords();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 3u);
        std::string sentence = word(extra(1)) + w + word(extra(2));
        drag(carrying(w), target(1));
        run(0.1);
        EXPECT_EQ(heardCount(games::lowerCase(sentence) + "_Tovian.mp3"), 1u) << sentence;
        run(4);
    }
    EXPECT_EQ(ends, 1);
}

// The word leaves its background behind while it is dragged; a wrong drop brings it back, and a
// word taken in one round has it again in the next.
TEST_F(Sentences, TheWordsBackgroundGoesWhileDraggedAndComesBack)
{
    begin("22", "Ice #[melts]#.,Sun #[shines]#.,Fish #[swim]#.", "tiny#red");
    std::string w = word(target(1));
    Clip right = carrying(w), other;
    for (int k = 1; k <= 3; ++k)
        if (object(k).visible() && !(object(k) == right)) other = object(k);
    press(other);
    EXPECT_EQ(other.child("txtBg").alpha(), 0);
    e->pointerUp(other.bounds(Clip()).centre());
    EXPECT_EQ(other.child("txtBg").alpha(), 1);
    drag(right, target(1));
    EXPECT_FALSE(right.visible());
    run(4);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(object(k).child("txtBg").alpha(), 1);
}

// Boxes that overlap while the shapes in them do not touch are no hit.
TEST_F(Sentences, ShapesMustShareAPointNotTheirBoxes)
{
    begin("22", "Ice #[melts]#.,Sun #[shines]#.,Fish #[swim]#.", "tiny#red");
    auto square = [&](double x, double y) {
        Clip c = e->createClip();
        c.drawRect({-10, -10, 20, 20}, test::paper);
        c.moveTo({x, y});
        e->stage().addChild(c);
        return c;
    };
    Clip corners = e->createClip();
    corners.drawRect({-60, -60, 20, 20}, test::paper);
    corners.drawRect({40, 40, 20, 20}, test::paper);
    corners.moveTo({200, 200});
    e->stage().addChild(corners);
    EXPECT_FALSE(sentences::perfectHit(square(200, 200), corners, Clip()));
    EXPECT_TRUE(sentences::perfectHit(square(245, 245), corners, Clip()));
    EXPECT_FALSE(sentences::perfectHit(square(400, 400), corners, Clip()));
}

}  // namespace
}  // namespace rz
