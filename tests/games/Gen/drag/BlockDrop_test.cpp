// The block games: their puzzles over many seeds, and the engine on a small board.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "drag_fixture.h"
#include "games/Gen/drag/BlockPuzzles.h"

namespace rz {
namespace {

using build::At;
namespace bk = games::block;

// Fills the fields that no test here varies with the same values. The list goes by position, so a
// member added to bk::Input before its end would shift the values behind it.
bk::Input input(bk::Skin s, std::string type, int slots)
{
    return {s, std::move(type), slots, 1.0, {}, 11, 40};
}

// Hidden pieces are left out, so the result can be compared with what a player sees. std::stoi
// throws on text that doesn't start with a number, so this suits only puzzles whose shown pieces
// are numbers.
std::vector<int> numbers(const std::vector<bk::Piece>& pieces)
{
    std::vector<int> out;
    for (auto& p : pieces) {
        if (p.shown) out.push_back(std::stoi(p.text));
    }
    return out;
}

// One Random runs through all the puzzles of both skins for a seed, so the order of the build
// calls decides which numbers each puzzle gets. Moving a call changes the boards that a given seed
// covers.
TEST(BlockPuzzles, NumberPuzzlesKeepTheirPromises)
{
    for (uint64_t seed = 1; seed < 300; ++seed) {
        Random r(seed);
        std::vector<std::string> none;
        for (auto skin : {bk::Skin::Dino, bk::Skin::Train}) {
            bk::Puzzle c = bk::build(input(skin, "ASCDEC", 5), r, none, none);
            EXPECT_EQ(c.pieces[1].text + c.pieces[2].text + c.pieces[3].text, "<>=");
            // Slots are counted from 0 here: the sign sits at index 2 between the numbers at 1 and
            // 3. With 4 on the left and 9 on the right it has to be "<".
            int l = std::stoi(c.slots[1].text), rt = std::stoi(c.slots[3].text);
            EXPECT_EQ(c.slots[2].text, l < rt ? "<" : l > rt ? ">" : "=");

            bk::Puzzle pv = bk::build(input(skin, "ASCDEC1", 5), r, none, none);
            auto digits = numbers(pv.pieces);
            std::set<int> extra(digits.begin(), digits.end());
            for (int k = 1; k <= 3; ++k) {
                // Takes away one piece for each answer, and one copy only, so two slots with the
                // same number need two pieces. Pieces 3, 4, 7, 8, 9 with answers 3, 4, 7 leave 8
                // and 9 as the distractors.
                auto it =
                    std::find(digits.begin(), digits.end(), std::stoi(pv.slots[size_t(k)].text));
                ASSERT_NE(it, digits.end());
                digits.erase(it);
            }
            ASSERT_EQ(digits.size(), 2u);  // the two distractors differ from each other and all
            EXPECT_NE(digits[0], digits[1]);
            for (int k = 1; k <= 3; ++k) {
                EXPECT_NE(std::to_string(digits[0]), pv.slots[size_t(k)].text);
                EXPECT_NE(std::to_string(digits[1]), pv.slots[size_t(k)].text);
            }

            bk::Puzzle up = bk::build(input(skin, "ASCDEC3", 4), r, none, none);
            std::vector<int> order;
            for (auto& s : up.slots) order.push_back(std::stoi(s.text));
            // The direction is read from the question's own wording, so the text and the order of
            // the slots must agree. The comparison is strict, so two equal neighbours fail in
            // either direction.
            bool rising = up.question.find("ascending") != std::string::npos;
            for (size_t k = 1; k < order.size(); ++k)
                EXPECT_TRUE(rising ? order[k] > order[k - 1] : order[k] < order[k - 1]);
            EXPECT_GT(*std::min_element(order.begin(), order.end()), 0);
            auto pieces = numbers(up.pieces);
            // Both lists are sorted so that they compare as collections: the pieces are exactly
            // the numbers of the slots, with no distractor among them and none missing.
            std::sort(pieces.begin(), pieces.end());
            std::sort(order.begin(), order.end());
            EXPECT_EQ(pieces, order);

            bk::Puzzle skip = bk::build(input(skin, "ASCDEC4", 4), r, none, none);
            // onlySlot is an index from 0 and serves both lists, so the blank is the third or
            // fourth number and its answer is the piece at the same index.
            EXPECT_TRUE(skip.onlySlot == 2 || skip.onlySlot == 3);
            EXPECT_EQ(skip.pieces[size_t(skip.onlySlot)].text,
                      skip.slots[size_t(skip.onlySlot)].text);
            // The number is expected to start at character 17 of the question. substr throws when
            // the question is shorter than that, and stoi when no number stands there, so a change
            // of wording shows up here.
            int by = std::stoi(skip.question.substr(17));
            std::set<std::string> sequence;
            for (auto& s : skip.slots) sequence.insert(s.text);
            for (size_t k = 0; k < skip.pieces.size(); ++k) {
                if (int(k) == skip.onlySlot) continue;
                bool inSequence = sequence.count(skip.pieces[k].text) > 0;
                // Distractors must lie outside the sequence on the train, and on the dino's board
                // when the number in the question is 10. Other dino boards may offer a number
                // already shown; OnlyTheBlankOfASkipCountTakesAPiece looks for such a board.
                if (skin == bk::Skin::Train || by == 10) {
                    EXPECT_FALSE(inSequence);
                }
            }

            bk::Puzzle pat = bk::build(input(skin, "ASCDEC2", 5), r, none, none);
            EXPECT_EQ(pat.slots[size_t(pat.onlySlot)].alpha, 0);
            if (skin == bk::Skin::Train) {
                EXPECT_EQ(pat.pieces[size_t(pat.onlySlot)].text, pat.ansP);
            }
            auto values = numbers(pat.pieces);
            // A set drops duplicates, so equal sizes mean that no two shown pieces carry the same
            // number, and at most one piece can fit the blank.
            EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size());
        }
    }
}

TEST(BlockPuzzles, WordsSitInTheMiddleAndMisspellingsKeepTheirRules)
{
    struct Case
    {
        std::string word;
        int first, last;  // the slots it takes on a row of seven, 1 up
    };
    // The slots left over are split between the two sides, and an odd one goes to the right: "cat"
    // leaves four, two on each side, while "frog" leaves three, one on the left and two on the
    // right.
    const Case row[] = {{"cat", 3, 5}, {"frog", 2, 5}, {"garden", 1, 6}, {"giraffe", 1, 7}};
    for (auto& c : row) {
        Random r(1);
        std::vector<std::string> words{c.word};
        bk::Puzzle p = bk::build(input(bk::Skin::Train, "SIMPWORD", 7), r, words, {});
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(p.slots[size_t(k - 1)].shown, k >= c.first && k <= c.last) << c.word;
    }
    for (uint64_t seed = 1; seed < 200; ++seed) {
        Random r(seed);
        std::vector<std::string> words{"balloon"};
        bk::Puzzle d = bk::build(input(bk::Skin::Dino, "MISSPELL", 7), r, words, {});
        int blanks = 0;
        std::string distractors, missing;
        // A blank is a slot whose text is there but fully transparent, so the missing letters can
        // still be read, from left to right. If slots 2 and 5 of "balloon" are blank, missing is
        // "ao", five distractors come first and the last two pieces must read "ao".
        for (size_t k = 0; k < 7; ++k) {
            if (d.slots[k].alpha == 0) {
                ++blanks;
                missing += d.slots[k].text;
            }
        }
        EXPECT_EQ(d.count, blanks);
        for (int k = 0; k < 7 - blanks; ++k) distractors += d.pieces[size_t(k)].text;
        std::string last;
        for (int k = 7 - blanks; k < 7; ++k) last += d.pieces[size_t(k)].text;
        EXPECT_EQ(last, missing);  // the missing letters stand at the right end, in order
        // No distractor may be a letter of the word at all, even one that is already shown, so a
        // distractor never matches the text of any slot.
        for (char ch : distractors) EXPECT_EQ(std::string("balloon").find(ch), std::string::npos);

        std::vector<std::string> trainWords{"rocket"};
        bk::Puzzle t = bk::build(input(bk::Skin::Train, "MISSPELL", 6), r, trainWords, {});
        EXPECT_EQ(t.count, 3);  // the total of blanks: half the letters of rocket
        int hidden = 0;
        for (auto& s : t.slots) hidden += s.alpha == 0;
        EXPECT_EQ(hidden, t.count);
    }
}

TEST(BlockPuzzles, ARhymeAsksForThreeWordsOfOneGroupAmongThreeOfOthers)
{
    // The # in the question is where the group's name goes. The first entry of a group doubles as
    // that name, so it is what the question shows and is never one of the answers.
    bk::Input in = input(bk::Skin::Dino, "rhymingWord", 6);
    in.Question = "Collect the words that rhyme with: #";
    in.MYINST = {"collect the words that rhyme with...", "#"};
    in.groups = {{"cat", "hat", "bat", "mat"},
                 {"dog", "log", "frog", "fog"},
                 {"bee", "tree", "knee", "key"},
                 {"star", "car", "jar", "bar"}};
    for (uint64_t seed = 1; seed < 200; ++seed) {
        Random r(seed);
        std::vector<std::string> none;
        bk::Puzzle p = bk::build(in, r, none, none);
        // Finds the group that was asked for by the end of the question. If none matches, the
        // first group stays chosen, and the checks below then compare against it.
        const auto* group = &in.groups[0];
        for (auto& g : in.groups) {
            if (p.question.ends_with(": " + g[0])) group = &g;
        }
        ASSERT_EQ(p.answers.size(), 3u);
        std::set<std::string> answers(p.answers.begin(), p.answers.end());
        EXPECT_EQ(answers.size(), 3u);
        for (auto& a : p.answers)
            EXPECT_NE(std::find(group->begin() + 1, group->end(), a), group->end()) << a;
        // Three answers on six slots take 3 to 5, shown but with transparent text. The slots
        // around them are hidden and keep an alpha of 1, so alpha alone doesn't tell whether a
        // slot is in play.
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(p.slots[size_t(k - 1)].shown, k >= 3 && k <= 5);
            EXPECT_EQ(p.slots[size_t(k - 1)].alpha, k >= 3 && k <= 5 ? 0 : 1);
        }
        std::set<std::string> pieces, others;
        for (auto& pc : p.pieces) {
            pieces.insert(pc.text);
            if (!answers.count(pc.text)) others.insert(pc.text);
        }
        // Six different texts in the set mean that no word is offered twice. Those that aren't
        // answers must come from outside the group, its name included, or a right rhyme would
        // count as wrong.
        EXPECT_EQ(pieces.size(), 6u);  // three answers and three words of three other groups
        for (auto& o : others)
            EXPECT_EQ(std::find(group->begin(), group->end(), o), group->end()) << o;
        EXPECT_EQ(p.question.substr(size_t(p.blueFrom)), (*group)[0]);
    }
}

TEST(BlockPuzzles, ARhymeShowsItsGroupsNameInBlueWhereTheQuestionPutsItAndSaysItLowerCased)
{
    using games::Folder;
    struct Case
    {
        std::string Question;
        std::vector<std::string> MYINST;
        bool sharedName;
        std::string problem;  // a part of the one message the data check gives; none when empty
    };
    // The first two cases put the name at the end and in the middle of the question, with its
    // voice in the game's own folder and in the shared one. The last two each leave out one thing,
    // and the data check has to give exactly one message for it.
    const Case cases[] = {
        {"Collect the words that rhyme with: #", {"rhyme with...", "#"}, false, ""},
        {"Collect the words with a # sound", {"with a .. part1", "#", "with a .. part2"}, true, ""},
        {"Collect the rhymes", {"collect the rhymes"}, false, "no # where the group's name goes"},
        {"Collect the words that rhyme with: #", {}, false, "names no instruction voices"},
    };
    for (auto& c : cases) {
        bk::Input in = input(bk::Skin::Dino, "rhymingWord", 6);
        in.Question = c.Question;
        in.MYINST = c.MYINST;
        in.sharedName = c.sharedName;
        in.groups = {{"Short a", "cat", "map", "bag", "hat"},
                     {"Short e", "bed", "pen", "leg", "net"},
                     {"Short i", "pig", "sit", "fish", "lip"},
                     {"Short o", "dog", "pot", "box", "fox"}};
        // The check only reports. The loop below still builds puzzles from the same faulty data
        // and expects a usable result, with answers but without a question or without voices.
        auto problems = bk::checkData(in, {}, 3);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.Question << ::testing::PrintToString(problems);
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.Question << ::testing::PrintToString(problems);
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        }
        for (uint64_t seed = 1; seed < 20; ++seed) {
            Random r(seed);
            std::vector<std::string> none;
            bk::Puzzle p = bk::build(in, r, none, none);
            ASSERT_FALSE(p.answers.empty());
            const std::string* name = nullptr;
            // No word stands in two of the groups, so the first answer is enough to tell which
            // group was drawn. The search skips entry 0, the name itself.
            for (auto& g : in.groups) {
                if (std::find(g.begin() + 1, g.end(), p.answers[0]) != g.end()) name = &g[0];
            }
            ASSERT_TRUE(name) << p.answers[0];
            size_t at = c.Question.find('#');
            if (at == std::string::npos) {
                EXPECT_EQ(p.question, "");
                EXPECT_EQ(p.blueFrom, -1);
            } else {
                std::string shown = c.Question;
                // blueFrom and blueTo mark a half-open range of characters. In "Collect the words
                // with a # sound" the # is at 25, so "Short a", seven letters long, is blue from
                // 25 up to but not including 32.
                EXPECT_EQ(p.question, shown.replace(at, 1, *name));
                EXPECT_EQ(p.blueFrom, int(at));
                EXPECT_EQ(p.blueTo, int(at + name->size()));
            }
            // "Short a" is said as "short a".
            std::string said = "short" + name->substr(5);
            std::vector<games::Voice> voices;
            // The expected voices keep the order of MYINST, with the name spoken in the place of
            // #. In the second case that is part1, then "short a" from the shared folder, then
            // part2. An empty MYINST expects no voices.
            for (auto& v : c.MYINST) {
                if (v == "#")
                    voices.push_back({said, c.sharedName ? Folder::Shared : Folder::Game});
                else
                    voices.push_back({v});
            }
            EXPECT_EQ(p.voices, voices) << c.Question;
        }
    }
}

// A board of `n` slots and pieces, a character with every state of both skins, a hand, an intro.
std::string boardMovie(bool train, int n)
{
    // The names and labels given here are the ones that Block's helpers look up, so a renamed clip
    // has to change in both places.
    build::MovieBuilder mb;
    auto chr = mb.clip({}, 6);
    chr.place(test::box(mb, 80, 120));
    chr.stopAt(6);
    auto loop = mb.clip({}, 6);
    loop.place(test::box(mb, 80, 120));
    std::vector<std::string> states =
        train ? std::vector<std::string>{"screen_IN", "idle", "no_no", "happy", "screen_OUT"}
              : std::vector<std::string>{"idle", "no_no", "right", "victory"};
    // Each state gets one frame that is labelled and stopped, so the character stays in a state
    // until it is sent to another and state() can read it from the label. Idle alone holds the
    // clip that loops; the others hold one that stops at its last frame.
    auto character = mb.clip({}, int(states.size()));
    for (size_t i = 0; i < states.size(); ++i) {
        int f = int(i) + 1;
        character.place(states[i] == "idle" ? loop : chr, "char", {}, f, f);
        character.label(f, states[i]).stopAt(f);
    }
    // Both frames are stopped, so the frame a slot stands on carries meaning: the tests take frame
    // 2 for a slot still to be filled and frame 1 for one that takes nothing.
    auto slot = mb.clip({}, 2);
    slot.place(test::box(mb, 90, 90));
    slot.place(test::text(mb, 80), "txt");
    slot.place(test::box(mb, 60, 60), "hitArea");
    slot.stopAt(1).stopAt(2);
    auto piece = mb.clip();
    piece.place(test::box(mb, 90, 90));
    piece.place(test::text(mb, 80), "txt");
    auto hand = mb.clip({}, 20);
    hand.place(test::box(mb, 20, 20));
    auto introChar = mb.clip({}, 8);
    introChar.place(test::box(mb, 10, 10));
    introChar.stopAt(8);
    auto intro = mb.clip();
    intro.place(introChar, "character");

    auto area = mb.clip();
    area.place(test::box(mb, 1024, 768), "backdrop");
    area.place(character, "character", At(0, 300));
    // Cells are 120 apart and begin at x = -180, slots at y = -150 and pieces at y = 150. The hand
    // and cave tests rely on these numbers, so moving a row or column means changing them too.
    for (int k = 1; k <= n; ++k) {
        area.place(slot, (train ? "block" : "Targetobj") + std::to_string(k),
                   At(-300 + 120 * k, -150));
        area.place(piece, (train ? "cube" : "obj") + std::to_string(k), At(-300 + 120 * k, 150));
    }
    area.place(hand, "tapHand");
    if (!train) area.place(intro, "mainMovieClipAnim");
    // At 24 frames a second the confetti lasts two seconds and then rests on its last frame, which
    // sets how long the tests have to run for a celebration to end.
    auto confetti = mb.clip({}, 48);
    confetti.place(test::box(mb, 40, 40));
    confetti.stopAt(48);
    auto root = mb.clip();
    root.place(area, "mainAct");
    root.place(test::withText(mb, "txt", 600), "question");
    root.place(confetti, "miniconfity");
    root.place(confetti, "finalconfity");
    mb.setRoot(root);
    return mb.bytes();
}

// Plays a whole block game on the movie of boardMovie and reads the board back through clip names.
// A test sets train first, because the helpers choose their names by it, then starts the game and
// runs past the intro before it drags anything.
struct Block : test::DragGame
{
    bool train = false;
    Clip slot(int k) const
    {
        return at("mainAct." + std::string(train ? "block" : "Targetobj") + std::to_string(k));
    }
    Clip piece(int k) const
    {
        return at("mainAct." + std::string(train ? "cube" : "obj") + std::to_string(k));
    }
    std::string text(const Clip& c) const { return c.child("txt").text(); }
    std::string state() const { return at("mainAct.character").currentLabel().value_or(""); }
    // A shown piece with the text, other than `but`.
    int pieceWith(const std::string& t, int but = 0) const
    {
        // Pieces are numbered from 1, so 0 can mean "none found", and as the default of `but` it
        // excludes nothing. A board may have fewer than eight pieces: find is used and its result
        // tested, so absent numbers are passed over.
        for (int k = 1; k <= 8; ++k) {
            Clip p = movie.root().at("mainAct").find(std::string(train ? "cube" : "obj") +
                                                     std::to_string(k));
            if (p && k != but && p.visible() && text(p) == t) return k;
        }
        return 0;
    }
    // Starts the first seed whose board `fits`, past the intro; false when none does.
    template <typename Fits>
    bool startWhere(const XmlElement& g, int n, Fits fits)
    {
        // Each try needs a fresh engine, since the seed is fixed when the engine is made. When a
        // board fits, the loop returns at once and leaves that game running for the test, so
        // `fits` must only look at the board and not change it.
        for (uint64_t seed = 1; seed < 400; ++seed) {
            TearDown();
            SetUp(seed);
            start(train ? "Gen_SpellingTrain" : "Gen_ClumsyDino", boardMovie(train, n), g);
            run(train ? 1.5 : 0.6);
            if (fits()) return true;
        }
        return false;
    }
    void SetUp() override { SetUp(1); }
    void SetUp(uint64_t seed)
    {
        std::filesystem::create_directories(dir / "freesounds");
        EngineConfig cfg;
        cfg.appDir = dir;
        cfg.storageDir = dir;
        cfg.seed = seed;
        // Every sound is given the same length, so the timing in these tests doesn't depend on
        // audio files.
        cfg.soundLength = [](const std::filesystem::path&) { return 500.0; };
        e = std::make_unique<Engine>(cfg);
        ends = 0;
        // Counts the end of the content and takes the game down in the same event. A test that
        // expects ends to be 0 thus also shows that the game was not finished behind its back.
        e->on(games::contentOver, owner, [this] {
            ++ends;
            game->removeAllStuff();
        });
    }
    void TearDown() override
    {
        // The order matters: the game stops what it has running while the engine still exists,
        // then the game and the clip handles go, and the engine last. The check for null is needed
        // because a test can tear down before any game was started, as startWhere does.
        if (game) game->removeAllStuff();
        game.reset();
        movie = {};
        e.reset();
        test::DragGame::TearDown();
    }
};

// The OBJECT child is added even without words, but WORDLIST only when there are some, so number
// puzzles carry no empty list. `loop` is the number of rounds.
XmlElement element(std::string id, std::string type, int loop, std::string words = {})
{
    XmlElement g;
    g.name = "Game";
    g.attributes = {
        {"name", std::move(id)}, {"TYPE", std::move(type)}, {"LOOP", std::to_string(loop)}};
    XmlElement c;
    c.name = "OBJECT";
    if (!words.empty()) c.attributes = {{"WORDLIST", std::move(words)}};
    g.children.push_back(c);
    return g;
}

TEST_F(Block, AFilledSlotTakesNoSecondPieceSoNoRoundEndsWithASlotEmpty)
{
    struct Case
    {
        bool train;
        std::string id, type, words;
    };
    const Case cases[] = {
        {false, "Rozuv1_SpellingDinos", "SIMPWORD", "moon"},
        {false, "Rozuv1_SpellingDinos", "ALPWORD", "moon"},
        {true, "T", "ALPWORD", "moon"},
        {false, "Rozuv1_SpellingDinos", "MISSPELL", "moon"},
        {false, "T", "ASCDEC1", ""},
    };
    for (auto& c : cases) {
        train = c.train;
        // A board where two pieces carry the text of a slot that is still to fill.
        auto open = [&](const Clip& s) {
            // What marks a slot as still open depends on the puzzle: a misspelt word hides the
            // letter through its alpha, while the other types put the slot on frame 2.
            if (!s.visible()) return false;
            return c.type == "MISSPELL" ? s.child("txt").alpha() < 1 : s.currentFrame() == 2;
        };
        // Gives the first open slot whose text stands on two shown pieces, or 0. In "moon" an open
        // slot with an o qualifies if both o pieces are on the board.
        auto twinsFor = [&]() -> int {
            for (int k = 1; k <= 5; ++k) {
                int a = pieceWith(text(slot(k)));
                if (open(slot(k)) && a && pieceWith(text(slot(k)), a)) return k;
            }
            return 0;
        };
        ASSERT_TRUE(startWhere(element(c.id, c.type, 3, c.words), 5, [&] {
            return twinsFor() != 0;
        })) << c.type;
        int target = twinsFor();
        std::string want = text(slot(target));
        int first = pieceWith(want), second = pieceWith(want, first);
        drag(piece(first), slot(target));
        run(0.1);
        EXPECT_FALSE(piece(first).visible()) << c.type;
        // The second piece has the right text, so only the fact that the slot is already filled
        // can turn it away. It must stay visible and must not be cheered; the dino, but not the
        // train, is also required to show its upset.
        drag(piece(second), slot(target));
        run(0.1);
        EXPECT_TRUE(piece(second).visible()) << c.type << ": the filled slot took it";
        EXPECT_NE(state(), train ? "happy" : "right") << c.type;
        if (!train) {
            EXPECT_EQ(state(), "no_no") << c.type;
        }
    }
}

TEST_F(Block, OnlyTheBlankOfASkipCountTakesAPiece)
{
    // A board where a distractor equals a number already shown in the count.
    auto lookalike = [&] {
        for (int k = 1; k <= 5; ++k) {
            Clip s = slot(k);
            if (s.visible() && s.currentFrame() == 1 && pieceWith(text(s))) return true;
        }
        return false;
    };
    ASSERT_TRUE(startWhere(element("T", "ASCDEC4", 2), 5, lookalike));
    // The search told only that such a slot exists, so it is found again here. The piece dropped
    // on it has the same number as the slot, but a slot on frame 1 is no target.
    for (int k = 1; k <= 5; ++k) {
        Clip s = slot(k);
        if (!s.visible() || s.currentFrame() != 1 || !pieceWith(text(s))) continue;
        drag(piece(pieceWith(text(s))), s);
        break;
    }
    run(0.1);
    EXPECT_EQ(state(), "no_no");
    // Two seconds leave time for a burst to appear, had the drop wrongly been counted as the end
    // of this first of two rounds.
    run(2);
    EXPECT_FALSE(at("miniconfity").visible());
}

TEST_F(Block, APatternsRightNumberOnAnotherSlotUpsetsTheDinoAndLeavesTheTrainCalm)
{
    for (bool t : {false, true}) {
        train = t;
        // A board where a shown number of the pattern is the blank's number too.
        auto twin = [&] {
            // The pattern repeats every two slots, so a shown number at k is also the answer at k
            // + 2: in 3, 8, 3 with the last one blank, k is 1. The bound keeps k + 2 on the board
            // of five.
            for (int k = 1; k + 2 <= 5; ++k) {
                Clip s = slot(k);
                if (s.currentFrame() == 1 && s.child("txt").alpha() == 1 && pieceWith(text(s)) &&
                    slot(k + 2).child("txt").alpha() == 0)
                    return k;
            }
            return 0;
        };
        ASSERT_TRUE(startWhere(element("T", "ASCDEC2", 2), 5, [&] { return twin() != 0; }));
        int k = twin();
        int right = pieceWith(text(slot(k)));
        // Only sounds heard after this point are examined, so one from earlier in the game can't
        // pass for the reaction to this drop.
        size_t before = heard().size();
        drag(piece(right), slot(k));
        run(0.1);
        EXPECT_TRUE(piece(right).visible()) << t;
        std::vector<std::string> now = heard();
        bool wrongSound = std::any_of(now.begin() + long(before), now.end(), [](auto& f) {
            return f.ends_with("7_WrongAnswerSound.mp3");
        });
        EXPECT_EQ(wrongSound, !t) << t;
        EXPECT_EQ(state(), t ? "idle" : "no_no");
        // The same piece is used again, which shows that the first drop neither used it up nor
        // filled the blank.
        drag(piece(right), slot(k + 2));
        run(0.1);
        EXPECT_FALSE(piece(right).visible()) << t;
        EXPECT_EQ(state(), t ? "happy" : "right");
    }
}

TEST_F(Block, TheHandShowsTheBlankNotTheLetterThatStaysWhenALetterIsDoubled)
{
    // "moon" with its second o left out: the first o shows and takes nothing.
    auto secondO = [&] {
        return slot(1).child("txt").alpha() == 1 && slot(2).child("txt").alpha() == 1 &&
               slot(3).child("txt").alpha() == 0 && text(slot(3)) == "o" &&
               slot(4).child("txt").alpha() == 1;
    };
    ASSERT_TRUE(startWhere(element("Rozuv1_SpellingDinos", "MISSPELL", 2, "moon"), 5, secondO));
    Clip hand = at("mainAct.tapHand");
    double blank = slot(3).x(), given = slot(2).x();
    double closest = 1e9;
    // Forty frames are about 1.7 seconds, enough for one pass of the hand. Only frames with the
    // hand up at the row of slots count, as on its way there it may cross any x. The slots are 120
    // apart, so staying more than 50 away rules out a stop at the wrong one.
    for (int i = 0; i < 40; ++i) {
        run(1.0 / 24);
        if (hand.y() > -140) continue;  // on its way from the piece
        closest = std::min(closest, std::abs(hand.x() - blank));
        EXPECT_GT(std::abs(hand.x() - given), 50);
    }
    // closest starts at a huge value, so this also fails if the hand never gets up to the slots.
    EXPECT_LT(closest, 5);
}

TEST_F(Block, LeavingMidDragOrDuringACelebrationLeavesNothingRunning)
{
    for (bool t : {false, true}) {
        train = t;
        TearDown();
        SetUp(3);
        start(t ? "Gen_SpellingTrain" : "Gen_ClumsyDino", boardMovie(t, 5),
              element("T", "ASCDEC", 1));
        run(t ? 1.5 : 0.6);
        press(piece(2));
        ASSERT_TRUE(piece(2).dragging());
        // The game is removed while the piece is still held. The pointer then moves and lets go as
        // a real one would, and these late events must find nothing left to act on.
        game->removeAllStuff();
        e->pointerMove({0, 0});
        e->pointerUp({0, 0});
        run(2);
        EXPECT_TRUE(quiet()) << t;
        EXPECT_EQ(ends, 0);

        TearDown();
        SetUp(3);
        start(t ? "Gen_SpellingTrain" : "Gen_ClumsyDino", boardMovie(t, 5),
              element("T", "ASCDEC", 1));
        run(t ? 1.5 : 0.6);
        // With one round, a single right drop leads straight to the final celebration. Removing
        // the game in the middle of it must also cancel the end event that would have followed, so
        // ends stays 0.
        int right = pieceWith(text(slot(3)));
        drag(piece(right), slot(3));
        run(0.6);  // the character's cheer, then the final celebration
        ASSERT_TRUE(at("finalconfity").visible()) << t;
        game->removeAllStuff();
        run(2);
        EXPECT_TRUE(quiet()) << t;
        EXPECT_EQ(ends, 0);
    }
}

TEST_F(Block, TheCaveSetsEveryFourLetterWordHalfACellRightInEveryRound)
{
    train = true;
    XmlElement cave = element("Rozuv1_SpellingCave", "SIMPWORD", 2, "frog,duck");
    cave.attributes.push_back({"HALFCELL", "4"});
    start("Gen_SpellingTrain", boardMovie(true, 6), cave);
    // The halves are measured before any time has passed. The expected places are worked out from
    // the layout and not from where the clips were in the last round, so a shift added again in
    // round two would show as half a cell too much.
    double half = piece(1).localBounds().w / 2, slotHalf = slot(1).width() / 2;
    for (int round = 1; round <= 2; ++round) {
        run(1.5);
        ASSERT_TRUE(slot(2).visible()) << round;
        for (int k = 1; k <= 6; ++k) {
            EXPECT_NEAR(piece(k).x(), -300 + 120 * k + half, 0.01) << round;
            EXPECT_NEAR(slot(k).x(), -300 + 120 * k + slotHalf, 0.01) << round;
        }
        // A word of four letters on six slots takes slots 2 to 5. All four have to be filled for
        // the round to end and the next word to come.
        for (int k = 2; k <= 5; ++k) {
            drag(piece(pieceWith(text(slot(k)))), slot(k));
            run(0.1);
        }
        run(3);  // the word's growth, the cheer, the train out and in again
    }
}

// The dino's intro plays INTRO's sound from its frame 2 to INTROEND, where INTROTHEN's sounds
// play, and BGMP3 loops once the intro is over.
TEST_F(Block, TheDinosIntroPlaysTheSoundsAndMusicItsDataNames)
{
    struct Case
    {
        std::vector<std::pair<std::string, std::string>> attributes;
        std::vector<std::string> heard;
    };
    // The third case names a sound but no INTROEND, and then nothing is expected to play. In the
    // first case the order counts as well: the walk, the two sounds that follow it, then the
    // music.
    const Case cases[] = {
        {{{"INTRO", "walk"}, {"INTROEND", "5"}, {"INTROTHEN", "whistle,boing"}, {"BGMP3", "Bg"}},
         {"Walking4.mp3", "Whistle18.mp3", "boing hit2.mp3", "Bg.mp3"}},
        {{{"INTRO", "wind"}, {"INTROEND", "5"}}, {"windsound.mp3"}},
        {{{"INTRO", "walk"}}, {}},
    };
    // The game plays other sounds too, so only file names from this set are kept before the
    // comparison.
    const std::set<std::string> intro = {"Walking4.mp3", "Whistle18.mp3", "boing hit2.mp3",
                                         "windsound.mp3", "Bg.mp3"};
    for (auto& c : cases) {
        TearDown();
        SetUp(1);
        XmlElement g = element("T", "ASCDEC", 1);
        for (auto& a : c.attributes) g.attributes.push_back(a);
        start("Gen_ClumsyDino", boardMovie(false, 5), g);
        run(0.6);
        std::vector<std::string> got;
        for (auto& h : heard()) {
            std::string name = std::filesystem::path(h).filename().string();
            if (intro.count(name)) got.push_back(name);
        }
        EXPECT_EQ(got, c.heard) << c.attributes.front().second;
    }
}

TEST_F(Block, ARoundsBurstHidesTheHomeButtonUntilItIsOver)
{
    for (bool t : {false, true}) {
        TearDown();
        SetUp(1);
        train = t;
        // Two rounds are asked for, so the first right drop brings the small burst and not the
        // final one, and the game goes on afterwards.
        start(t ? "Gen_SpellingTrain" : "Gen_ClumsyDino", boardMovie(t, 5),
              element("T", "ASCDEC", 2));
        run(t ? 1.5 : 0.6);
        drag(piece(pieceWith(text(slot(3)))), slot(3));
        Clip burst = at("miniconfity");
        // Waits in small steps until the burst shows, at most three seconds, so the test depends
        // neither on the exact moment nor hangs if it never comes.
        for (double s = 0; s < 3 && !burst.visible(); s += 0.05) run(0.05);
        ASSERT_TRUE(burst.visible()) << t;
        EXPECT_FALSE(home.visible()) << t;
        for (double s = 0; s < 3 && burst.visible(); s += 0.05) run(0.05);
        EXPECT_FALSE(burst.visible()) << t;
        EXPECT_TRUE(home.visible()) << t;
        EXPECT_EQ(ends, 0) << t;
    }
}

// Once the hand is stopped, a character waiting for a drop lets the loop sleep, and one upset by a
// wrong drop still calms down while the loop sleeps what it can.
TEST_F(Block, AWaitingCharacterLetsTheGameRest)
{
    for (bool t : {false, true}) {
        SCOPED_TRACE(t);
        train = t;
        start(train ? "Gen_SpellingTrain" : "Gen_ClumsyDino", boardMovie(train, 5),
              element("T", "ASCDEC", 2));
        run(train ? 1.5 : 0.6);
        const std::string blank = text(slot(3));
        int wrong = 0;
        // Any shown piece whose text differs from that of the sign's slot will do as the wrong
        // drop.
        for (int k = 1; k <= 5 && !wrong; ++k) {
            if (piece(k).visible() && text(piece(k)) != blank) wrong = k;
        }
        ASSERT_NE(wrong, 0);
        drag(piece(wrong), slot(3));
        EXPECT_EQ(state(), "no_no");
        // The first four seconds give the character time to calm down and aren't counted. The
        // second four measure the waiting game alone, which must turn fewer than half of the 96
        // frames a busy one would.
        test::runResting(*e, 4, 1000);
        EXPECT_EQ(state(), "idle");
        EXPECT_TRUE(resting(*e));
        EXPECT_LT(test::runResting(*e, 4, 1000), 48) << "frames turned in 4 s, of 96";
        TearDown();
        SetUp();
    }
}

// In the first round the hand shows the move three times, then waits at the piece while the game
// rests, and shows it again later for a child who has not tried yet.
TEST_F(Block, TheHintHandPausesAfterThreePassesAndTheFirstRoundRests)
{
    start("Gen_ClumsyDino", boardMovie(false, 5), element("T", "ASCDEC", 1));
    run(0.6);
    Clip hand = at("mainAct.tapHand");
    ASSERT_TRUE(hand.visible());
    // The extra half second lets the third pass finish, so the position read next is the resting
    // place and not a point on the way.
    run(3 * 1.5 + 0.5);  // three passes of 1.5 s
    const Point waiting = hand.position();
    test::runResting(*e, 8, 3000);
    EXPECT_TRUE(resting(*e));
    EXPECT_TRUE(hand.visible());
    EXPECT_EQ(hand.position(), waiting);
    bool moved = false;
    // Looks frame by frame for up to ten seconds and stops at the first move, so the length of the
    // pause is not fixed by the test.
    for (int i = 0; i < 24 * 10 && !moved; ++i) {
        run(1.0 / 24);
        moved = hand.position() != waiting;
    }
    EXPECT_TRUE(moved) << "shown again after the pause";
}

TEST_F(Block, OneRoundEndsInTheFinalCelebrationAndOneEndEvent)
{
    start("Gen_ClumsyDino", boardMovie(false, 5), element("T", "ASCDEC", 1));
    run(0.6);
    drag(piece(pieceWith(text(slot(3)))), slot(3));
    run(0.1);
    EXPECT_EQ(state(), "right");
    // Half a second after the drop the home button is already hidden, and the small burst must not
    // show, because the only round is also the last.
    run(0.4);
    EXPECT_FALSE(home.visible());
    EXPECT_FALSE(at("miniconfity").visible());
    run(2.5);
    // The count has to be exactly one: the handler in SetUp removes the game at the end event, and
    // nothing may raise it again or keep running after that.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(quiet());
}

}  // namespace
}  // namespace rz
