// The short-vowel and blend rounds on a small movie: what each round draws, the drop onto the
// label's own place, what a right drop shows and says, and the game's three rounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/Gen/label/phonics.h"
#include "tests/games/Gen/drag/drag_fixture.h"
#include "tests/games/Gen/label/label_movie.h"

namespace rz {
namespace {

using build::At;
namespace phonics = games::label::phonics;

// Gives the art a clip of the wanted length that halts on each of its frames, so it stays on
// whichever frame the game sends it to and a test can read that frame back. The art is the same
// throughout: only the frame number tells one picture from another.
build::SymbolId stopped(build::MovieBuilder& mb, int frames, build::SymbolId art)
{
    auto c = mb.clip({}, frames);
    c.place(art);
    // Frames count from 1, so the loop includes the last one.
    for (int f = 1; f <= frames; ++f) c.stopAt(f);
    return c;
}

build::SymbolId label(build::MovieBuilder& mb)
{
    auto l = mb.clip();
    l.place(test::box(mb, 140, 70));
    l.place(test::text(mb, 120), "txt");
    l.place(test::box(mb, 60, 30), "hit");
    return l;
}

// Two columns, at x -250 and 250, each with a picture above, its place in the middle and a label
// below. The picture needs a frame for each number the vowel table can name.
std::string vowelMovie()
{
    build::MovieBuilder mb;
    auto bg = mb.clip();
    bg.place(test::box(mb, 1024, 768));
    auto picture = stopped(mb, phonics::shortVowelFrames, test::box(mb, 150, 150));
    for (int k = 1; k <= 2; ++k) {
        double x = k == 1 ? -250 : 250;
        bg.place(picture, "mc" + std::to_string(k), At(x, -200));
        bg.place(test::box(mb, 160, 80), "target" + std::to_string(k), At(x, 0));
        bg.place(label(mb), "object" + std::to_string(k), At(x, 250));
    }
    return test::labellingMovie(mb, bg);
}

// Three columns at x -320, 0 and 320. The picture clip takes one frame for each word, so the
// caller must pass the length of the very list the game is given.
std::string blendMovie(int words)
{
    build::MovieBuilder mb;
    auto bg = mb.clip();
    bg.place(stopped(mb, 3, test::box(mb, 1024, 768)), "bg");
    auto picture = stopped(mb, words, test::box(mb, 150, 150));
    // Frame 1 is the place while it waits and frame 2 the place once filled. The blend and the
    // rest of the word are separate texts, so the blend can stay hidden until the drop.
    auto slot = mb.clip({}, 2);
    slot.place(test::box(mb, 200, 80));
    slot.place(test::text(mb, 80), "txt", At(-50, 0));
    slot.place(test::text(mb, 100), "txt2", At(50, 0));
    slot.stopAt(1).stopAt(2);
    for (int k = 1; k <= 3; ++k) {
        double x = -320 + 320.0 * (k - 1);
        bg.place(picture, "mc" + std::to_string(k), At(x, -200));
        bg.place(slot, "target" + std::to_string(k), At(x, 0));
        bg.place(label(mb), "object" + std::to_string(k), At(x, 250));
    }
    return test::labellingMovie(mb, bg);
}

struct Phonics : test::DragGame
{
    Clip bg() const { return at("mainAct.BG"); }
    Clip of(std::string_view stem, int k) const
    {
        return bg().child(std::string(stem) + std::to_string(k));
    }
    std::string text(const Clip& c, std::string_view field = "txt") const
    {
        return c.child(field).text();
    }
    // Starts a game of the given type on the given movie. The words travel as the array attribute
    // of a child element; with an empty array no such child is added.
    void begin(std::string type, const std::string& movie, std::string array = {})
    {
        present({"CommonSounds/Sfx/Sfx pick.mp3",
                 "CommonSounds/y_activities/2_RightAnswerSound.mp3",
                 "CommonSounds/y_activities/1_WrongAnswerSound.mp3"});
        XmlElement g = test::element({{"name", "T"}, {"GameType", type}}, {});
        if (!array.empty()) {
            XmlElement d;
            d.name = "words";
            d.attributes = {{"array", std::move(array)}};
            g.children.push_back(d);
        }
        start("Gen_Labelling", movie, g);
    }
    // Counts the sounds whose name contains the part, so a test can compare the count before and
    // after a drop.
    size_t heardCount(std::string_view part) const
    {
        auto h = heard();
        return size_t(std::count_if(h.begin(), h.end(),
                                    [&](auto& f) { return f.find(part) != std::string::npos; }));
    }
};

// Finds the vowel whose frame list holds this frame, as an index into the table. A frame of no
// vowel gives -1, which must be ruled out before the result is used as an index.
int vowelOfFrame(int frame)
{
    for (size_t v = 0; v < phonics::shortVowels.size(); ++v)
        for (int f : phonics::shortVowels[v].frames)
            if (f == frame) return int(v);
    return -1;
}

TEST_F(Phonics, ShortVowelsShowTwoVowelsARoundAndNoPictureTwice)
{
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        begin("shortVowel", vowelMovie());
        // Both sets start afresh with each game: a picture may come back in another game, but not
        // within one.
        std::set<int> frames;
        std::multiset<int> vowels;
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            int v[2];
            for (int k = 1; k <= 2; ++k) {
                int f = of("mc", k).currentFrame();
                v[k - 1] = vowelOfFrame(f);
                ASSERT_GE(v[k - 1], 0) << f;
                EXPECT_TRUE(frames.insert(f).second) << f;
                vowels.insert(v[k - 1]);
                EXPECT_EQ(text(of("object", k)), phonics::shortVowels[size_t(v[k - 1])].label);
                EXPECT_TRUE(of("target", k).visible());
            }
            EXPECT_NE(v[0], v[1]);
            // Two rounds of two vowels make four draws, which must use each of the first four
            // vowels exactly once.
            if (round == 2) {
                for (int x = 0; x < 4; ++x) EXPECT_EQ(vowels.count(x), 1u);
            }
            // A label on the other's place goes back with the wrong sound.
            Point home = of("object", 1).position();
            size_t wrongs = heardCount("1_WrongAnswerSound");
            drag(of("object", 1), of("target", 2));
            EXPECT_EQ(of("object", 1).position(), home);
            EXPECT_EQ(heardCount("1_WrongAnswerSound"), wrongs + 1);
            run(1.5);
            for (int k = 1; k <= 2; ++k) {
                drag(of("object", k), of("target", k));
                EXPECT_EQ(of("object", k).position(), of("target", k).position());
                EXPECT_FALSE(of("target", k).visible());
                run(1.5);
            }
            // At least once, not exactly once: the last round may ask for a vowel that an earlier
            // round has already voiced.
            EXPECT_GE(
                heardCount(std::string(phonics::shortVowels[size_t(v[1])].label) + "_Tovian.mp3"),
                1u);
            run(4);
        }
        EXPECT_EQ(ends, n + 1);
    }
}

// Words are parted by # and a comma splits each into its blend and the rest, so "fr,og" is frog.
// The nine blends all differ.
const std::string blendWords = "fr,og#tr,ee#dr,um#cl,ock#fl,ower#pl,ane#sn,ail#st,ar#gl,asses";

TEST_F(Phonics, BlendsDrawThreeDifferentNewWordsAndSayTheWholeWord)
{
    // The tenth word, fry, shares its blend with frog. A draw that looked only at whole words
    // could put both in one round, leaving two different blends where three are wanted.
    const auto list = phonics::blendsOf(blendWords + "#fr,y");
    begin("consantblends02", blendMovie(int(list.size())), blendWords + "#fr,y");
    std::set<std::string> used;
    std::set<int> boards;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        boards.insert(bg().child("bg").currentFrame());
        std::set<std::string> blends;
        // Stays true only while each label stands in the column of its own place, as the movie
        // sets them. It must end false, so a round has to move at least one label.
        bool authored = true;
        for (int k = 1; k <= 3; ++k) {
            Clip slot = of("target", k);
            EXPECT_EQ(slot.currentFrame(), 1);
            EXPECT_FALSE(slot.child("txt").visible());
            // The hidden blend's text can still be read, which gives the expected answer before
            // anything is dropped.
            phonics::Blend b{text(slot), text(slot, "txt2")};
            blends.insert(b.blend);
            EXPECT_TRUE(used.insert(b.word()).second) << b.word();
            EXPECT_EQ(text(of("object", k)), b.blend);
            // The picture of the word is on the frame of its place in the list.
            auto at = std::find(list.begin(), list.end(), b);
            ASSERT_NE(at, list.end());
            // List positions count from 0 and frames from 1: frog is on frame 1, tree on frame 2
            // and fry on frame 10.
            EXPECT_EQ(of("mc", k).currentFrame(), int(at - list.begin()) + 1);
            authored = authored && of("object", k).x() == of("target", k).x();
            EXPECT_TRUE(of("object", k).visible());
        }
        EXPECT_EQ(blends.size(), 3u);
        EXPECT_FALSE(authored);
        for (int k = 1; k <= 3; ++k) {
            std::string word = text(of("object", k)) + text(of("target", k), "txt2");
            drag(of("object", k), of("target", k));
            // Unlike the vowel rounds, the label vanishes and the place stays, now showing the
            // whole word.
            EXPECT_FALSE(of("object", k).visible());
            EXPECT_TRUE(of("target", k).child("txt").visible());
            EXPECT_EQ(of("target", k).currentFrame(), 2);
            // One exact hearing can be asked for here because no word is used twice in the game.
            EXPECT_EQ(heardCount(word + "_Tovian.mp3"), 1u) << word;
            run(1.5);
        }
        run(4);
    }
    EXPECT_EQ(boards.size(), 3u);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(quiet());
}

}  // namespace
}  // namespace rz
