// The column sorting rounds of the labelling game: the word list's two forms and the rules its
// data must keep, sight words onto their jumbles and words onto blends, and words sorted into
// columns, on small movies.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "games/Gen/label/columns.h"
#include "games/base/text_parts.h"
#include "tests/games/Gen/drag/drag_fixture.h"
#include "tests/games/Gen/label/label_movie.h"

namespace rz {
namespace {

using build::At;
namespace columns = games::label::columns;

TEST(ColumnsList, CutsGroupsAndWordsWithNothingTrimmed)
{
    // One string with the awkward forms: a space before a word, a group that starts with a comma
    // and so has an empty header, and a group with a header but no words.
    auto groups = columns::groupsOf("bl,black, blue#,x#st");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].header, "bl");
    EXPECT_EQ(groups[0].words, (std::vector<std::string>{"black", " blue"}));
    EXPECT_EQ(groups[1].header, "");
    EXPECT_EQ(groups[1].words, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(groups[2].words.empty());
    // Two commas in a row give an empty word, and the space after "and" stays.
    EXPECT_EQ(columns::wordsOf("the,,and "), (std::vector<std::string>{"the", "", "and "}));
    // A header finds the first group that starts with it.
    auto prefixed = columns::groupsOf("s,sun#st,stop");
    // The result points into the list that was passed in, so that list must outlive it. "s" finds
    // its own group only because it comes before "st"; the other way round it would find "st".
    EXPECT_EQ(columns::groupHeaded(prefixed, "st"), &prefixed[1]);
    EXPECT_EQ(columns::groupHeaded(prefixed, "s"), &prefixed[0]);
    EXPECT_EQ(columns::groupHeaded(prefixed, "tr"), nullptr);
}

TEST(ColumnsList, AJumbleNeverReadsItsWordNorAids)
{
    // A fixed seed, so the test draws the same jumbles at every run.
    std::mt19937 random(5);
    // The shuffle is handed in, which lets the test decide where the chance comes from.
    auto shuffle = [&random](std::string& s) { std::shuffle(s.begin(), s.end(), random); };
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
        std::string j = columns::jumble("said", shuffle);
        EXPECT_NE(j, "said");
        EXPECT_NE(j, "aids");
        // Sorting both makes them comparable: the jumble must use the word's letters, each as
        // often as the word does.
        std::string a = j, b = "said";
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
        seen.insert(j);
    }
    // Four different letters have 24 orders; without "said" and "aids" 22 are left, and 400 draws
    // are enough to meet them all.
    EXPECT_EQ(seen.size(), 22u);  // every other order of its four letters
    // Two letters have only two orders, so the jumble is certain.
    EXPECT_EQ(columns::jumble("no", shuffle), "on");
    // A word of one letter over and over has no jumble; it comes back as it is.
    EXPECT_FALSE(columns::canJumble("zz"));
    EXPECT_EQ(columns::jumble("zz", shuffle), "zz");
}

TEST(ColumnsList, RefusesWordsThatCouldSortMoreThanOneWayOrSpellARudeWord)
{
    // Passed in by the test, so the results do not depend on any other list of words.
    const std::vector<std::string> rude = {"tit", "aids"};
    // Exactly nine words, enough for three rounds of three; the cases add one word to it or drop
    // one from it.
    const std::string nine = "the,and,you,look,come,here,went,play,jump";
    EXPECT_EQ(columns::listProblems("sightWords01", nine, rude), std::vector<std::string>{});
    const std::string blends =
        "bl,black,blue#cl,clap,clock#fl,flag,fly#st,star,stop#tr,tree,train#gr,grass,green";
    EXPECT_EQ(columns::listProblems("consonantBlends", blends, rude), std::vector<std::string>{});
    const std::string vowels =
        "short a,cat,jam#long a,cake,rain,play#short i,pig,milk#long i,kite,"
        "night,pie#short o,dog,sock#long o,boat,rope#long u,cube,glue";
    EXPECT_EQ(columns::listProblems("shortlongvowels", vowels, rude), std::vector<std::string>{});
    const std::string numbers = "singular,cat,box,mouse#plural,dogs,foxes,mice";
    EXPECT_EQ(columns::listProblems("singularpluralcolumns", numbers, rude),
              std::vector<std::string>{});
    struct Case
    {
        std::string type, list;
    };
    // "was" and "saw" are refused together because a jumble of one may read as the other. In the
    // rhyming list "mat" stands with "king" but rhymes with "cat". Among the nouns "Paris" is
    // listed as common, and "hats" is a plural under the singular.
    const Case refused[] = {
        {"sightWords01", "the,and,you,look,come,here,went,play"},  // eight words
        {"sightWords01", nine + ",was,saw"},                       // the same letters
        {"sightWords01", nine + ",little"},                        // "ltit..." can be read
        {"sightWords01", nine + ",said"},                          // "aids"
        {"sightWords01", nine + ",zz"},                            // no jumble
        {"sightWords01", nine + ",the"},                           // twice
        {"consonantBlends", blends + "#s,sun,sock"},               // "star" fits "s" too
        {"consonantBlends", "s,sun,sock#" + blends},               // "s" finds "st"'s group
        {"consonantBlends", blends + "#sn,snow,star"},             // "star" under two
        {"consonantBlends", blends + "#sn,snow"},                  // one word
        {"rhyming03", "cat,hat,bat#dog,log,fog#sun,bun,run#bed,red,fed#pig,wig,dig#king,ring,mat"},
        {"rhymingword02", "cat,hat,bat#dog,log,fog#sun,bun,run#bed,red,fed#pig,wig,dig"},
        {"common and proper noun1", "common noun,dog,Paris#proper noun,London,Sam"},
        {"shortlongvowels", vowels + "#short e,bed,tree"},        // "tree" is long e
        {"long vowels", "long a,rain,cake#long o,boat,rainbow"},  // two vowel sounds
        {"long vowels", "long a,rain,car#long o,boat,rope"},      // "ar" is no long a
        {"singularpluralcolumns", numbers + ",sheep"},            // one sheep, many sheep
        {"singularpluralcolumns", "singular,cat,hats#plural,dogs,mice"},
        {"no such sorting", "a,b,c#d,e,f"},
    };
    // The list is printed on failure, since many cases share a type.
    for (const Case& c : refused)
        EXPECT_FALSE(columns::listProblems(c.type, c.list, rude).empty()) << c.list;
}

// The pieces of both scenes: a label clip whose last frame is an empty place, and plates.
build::SymbolId cardAndPlace(build::MovieBuilder& mb)
{
    // Frames 1 and 2 hold a card with its text, frame 3 only the empty place. One symbol can
    // therefore serve both as a label and as a target, depending on its frame.
    auto c = mb.clip({}, 3);
    c.place(test::box(mb, 160, 80), "card", {}, 1, 2);
    c.place(test::text(mb, 140), "txt", {}, 1, 2);
    // Smaller than the card, 100 by 48 against 160 by 80.
    c.place(test::box(mb, 100, 48), "hit", {}, 1, 2);
    c.place(test::box(mb, 170, 90), "place", {}, 3, 3);
    // Every frame stops, so a clip keeps the look it was given instead of running on from card to
    // place.
    for (int f = 1; f <= 3; ++f) c.stopAt(f);
    return c;
}

build::SymbolId plates(build::MovieBuilder& mb, int frames)
{
    // The frames of a plate look alike here; a test can tell which one was chosen only by the
    // frame number.
    auto c = mb.clip({}, frames);
    c.place(test::box(mb, 200, 90));
    c.place(test::text(mb, 180), "txt");
    for (int f = 1; f <= frames; ++f) c.stopAt(f);
    return c;
}

build::SymbolId backdrops(build::MovieBuilder& mb)
{
    auto c = mb.clip({}, 3);
    c.place(test::box(mb, 1024, 768));
    for (int f = 1; f <= 3; ++f) c.stopAt(f);
    return c;
}

std::string sightMovie()
{
    build::MovieBuilder mb;
    auto card = cardAndPlace(mb);
    auto bg = mb.clip();
    bg.place(backdrops(mb), "bg");
    auto plate = plates(mb, 2);
    for (int k = 1; k <= 3; ++k) {
        // The three columns stand at -300, 0 and 300.
        double x = -300 + 300.0 * (k - 1);
        bg.place(plate, "mc" + std::to_string(k), At(x, -250));
        // Target and label with the same number belong together and begin in the same column, so
        // labels left unmoved would give the answers away.
        bg.place(card, "target" + std::to_string(k), At(x, -100));
        bg.place(card, "object" + std::to_string(k), At(x, 200));
    }
    return test::labellingMovie(mb, bg);
}

// Two columns, or three: a plate over two places each, and two labels a column.
std::string columnMovie(int columns, int pictureFrames = 0)
{
    build::MovieBuilder mb;
    auto card = cardAndPlace(mb);
    auto bg = mb.clip();
    bg.place(backdrops(mb), "bg");
    build::SymbolId header = plates(mb, 2);
    // With picture frames the header shows its word by the frame it stands on; without them it is
    // a plain plate whose text can be set.
    if (pictureFrames > 0) {
        // A frame a header word, its text in the frame.
        const char* words[] = {"cat", "dog", "sun"};
        auto c = mb.clip({}, pictureFrames);
        c.place(test::box(mb, 200, 90));
        for (int f = 1; f <= pictureFrames; ++f) {
            c.place(mb.text({.text = words[f - 1],
                             .box = {-90, -20, 180, 40},
                             .size = 32,
                             .color = test::ink}),
                    "txt", {}, f, f);
            c.stopAt(f);
        }
        header = c;
    }
    for (int k = 1; k <= columns; ++k) {
        double x = -320 + 320.0 * (k - 1);
        bg.place(header, "mc" + std::to_string(k), At(x, -280));
        // Column k has places 2k - 1 and 2k, one above the other: the second column has target3
        // and target4.
        bg.place(card, "target" + std::to_string(2 * k - 1), At(x, -160));
        bg.place(card, "target" + std::to_string(2 * k), At(x, -60));
    }
    // Halving i gives neighbours the same name: for two columns the names are object1, object1,
    // object2, object2. The number stands for the column, not for the single label.
    for (int i = 0; i < 2 * columns; ++i)
        bg.place(card, "object" + std::to_string(i / 2 + 1), At(-400 + 160.0 * i, 250));
    return test::labellingMovie(mb, bg);
}

// Finds clips by stem and number, and adds a drag to a free point, which is needed to drop a label
// between two places.
struct Columns : test::DragGame
{
    Clip bg() const { return at("mainAct.BG"); }
    Clip named(std::string_view stem, int k) const
    {
        return bg().child(std::string(stem) + std::to_string(k));
    }
    static std::string text(const Clip& c) { return c.child("txt").text(); }
    // The labels of one column share a name, so asking for a single child by name could not reach
    // them all.
    std::vector<Clip> labels() const { return bg().childrenNamedLike("object"); }
    void begin(std::string_view type, const std::string& list, const std::string& movie)
    {
        std::vector<std::string> files = {"CommonSounds/Sfx/Sfx pick.mp3",
                                          "CommonSounds/y_activities/2_RightAnswerSound.mp3",
                                          "CommonSounds/y_activities/1_WrongAnswerSound.mp3"};
        // The list is cut at commas first, which leaves pieces such as "blue#cl", and then at "#",
        // giving "blue" and "cl". Headers therefore get a voice file as well as words.
        for (const std::string& w : columns::wordsOf(list))
            for (const std::string& part : games::splitAt(w, '#'))
                files.push_back("freesounds/" + part + "_Tovian.mp3");
        present(files);
        XmlElement g = test::element({{"name", "T"}, {"GameType", std::string(type)}}, {});
        XmlElement words;
        words.name = "words";
        // The list reaches the game as the `array` attribute of a `words` child, the same shape
        // the activity data has.
        words.attributes = {{"array", list}};
        g.children.push_back(words);
        start("Gen_Labelling", movie, g);
    }
    // Drags the label so that its middle comes to `to`.
    void dragTo(const Clip& piece, Point to)
    {
        // The middle is taken before the press, and every step is measured from it, so the path
        // does not depend on how the piece moves meanwhile.
        Point from = piece.bounds(Clip()).centre();
        press(piece);
        // Moves a quarter of the way at a time and lets one twenty-fourth of a second pass after
        // each step, so the game sees a drag and not a jump.
        for (int i = 1; i <= 4; ++i) {
            e->pointerMove({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
            run(1.0 / 24);
        }
        e->pointerUp(to);
    }
    size_t heardCount(std::string_view part) const
    {
        auto h = heard();
        return size_t(std::count_if(h.begin(), h.end(),
                                    [&](auto& f) { return f.find(part) != std::string::npos; }));
    }
};

// Two words give the same result exactly when they are made of the same letters.
std::string sortedLetters(std::string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

TEST_F(Columns, SightWordsShowNineWordsJumbledAndEachLabelFitsItsOwnJumble)
{
    // Twelve words, though three rounds use only nine, so the game has to choose.
    const std::string list = "the,and,you,look,come,here,went,play,jump,help,make,down";
    begin("sightWords01", list, sightMovie());
    std::set<std::string> shown;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        for (int k = 1; k <= 3; ++k) {
            std::string word = text(named("object", k)), jumbled = text(named("mc", k));
            // Gathered over all the rounds, so that the size at the end shows whether a word came
            // twice.
            shown.insert(word);
            EXPECT_NE(jumbled, word);
            EXPECT_EQ(sortedLetters(jumbled), sortedLetters(word));
            // Targets must show the empty place and labels the card, though both are the same
            // symbol.
            EXPECT_EQ(named("target", k).currentFrame(), 3);
            EXPECT_EQ(named("object", k).currentFrame(), 1);
        }
        // The word clips share one look; the labels never stand in their authored order.
        EXPECT_EQ(named("mc", 1).currentFrame(), named("mc", 3).currentFrame());
        EXPECT_FALSE(named("object", 1).x() < named("object", 2).x() &&
                     named("object", 2).x() < named("object", 3).x());
        // Another jumble's place takes no label.
        Point home = named("object", 1).position();
        drag(named("object", 1), named("target", 2));
        EXPECT_EQ(named("object", 1).position(), home);
        run(2);
        for (int k = 1; k <= 3; ++k) {
            drag(named("object", k), named("target", k));
            // A filled place disappears, which shows that the label was accepted.
            EXPECT_FALSE(named("target", k).visible());
            run(2);
        }
        run(4);
    }
    // Three words in each of three rounds make nine, so no word was used again.
    EXPECT_EQ(shown.size(), 9u);
    EXPECT_EQ(ends, 1);
}

TEST_F(Columns, BlendsOnTheWordClipsShowSixHeadersOverTwoRoundsAndAWordOfEach)
{
    // Six groups are just enough for two rounds of three headers.
    const std::string list =
        "bl,black,blue#cl,clap,clock#fl,flag,fly#st,star,stop#tr,tree,train#gr,grass,green";
    begin("Consonant Blends1", list, sightMovie());
    std::set<std::string> headers;
    for (int round = 1; round <= 2; ++round) {
        for (int k = 1; k <= 3; ++k) {
            std::string header = text(named("mc", k));
            headers.insert(header);
            // The label with number k must belong to the header with number k, because the drops
            // below pair them by number.
            EXPECT_TRUE(text(named("object", k)).starts_with(header)) << header;
        }
        for (int k = 1; k <= 3; ++k) {
            drag(named("object", k), named("target", k));
            run(2);
        }
        run(4);
    }
    // All six headers were seen, so the second round repeated none from the first.
    EXPECT_EQ(headers.size(), 6u);
    EXPECT_EQ(ends, 1);
}

const std::string blendColumns =
    "bl,black,blue,block#cl,clap,clock,cloud#fl,flag,fly,flip#st,star,stop,step#tr,tree,train,"
    "trip#gr,grass,green,grip";

TEST_F(Columns, AColumnTakesItsOwnLabelsOnEitherPlaceAndNoOthers)
{
    begin("consonantBlends", blendColumns, columnMovie(2));
    std::vector<Clip> ones, twos;
    // Parts the labels by column, since the name tells only that.
    for (const Clip& l : labels()) (l.name() == "object1" ? ones : twos).push_back(l);
    // The two are used by index below, so the test must stop here if the column did not get both.
    ASSERT_EQ(ones.size(), 2u);
    // Two labels of a column show two words of its header.
    std::string header = text(named("mc", 1));
    EXPECT_NE(text(ones[0]), text(ones[1]));
    for (const Clip& l : ones) EXPECT_TRUE(text(l).starts_with(header)) << text(l);
    EXPECT_NE(text(named("mc", 1)), text(named("mc", 2)));
    // Over the other column's place: back, with the wrong sound.
    Point home = ones[0].position();
    // target3 is the upper place of the second column, so for a label of the first it is wrong.
    drag(ones[0], named("target", 3));
    EXPECT_EQ(ones[0].position(), home);
    EXPECT_EQ(heardCount("1_WrongAnswerSound"), 1u);
    run(2);
    // Over both places of its column: the first; the next label of the column takes the second.
    Point between = {named("target", 1).bounds(Clip()).centre().x,
                     (named("target", 1).bounds(Clip()).centre().y +
                      named("target", 2).bounds(Clip()).centre().y) /
                         2};
    // The point lies halfway between the column's two places, so the game has to choose between
    // them.
    dragTo(ones[0], between);
    EXPECT_EQ(ones[0].position(), named("target", 1).position());
    // A second right drop at once starts the right sound again and cuts the first word short.
    run(0.2);
    dragTo(ones[1], between);
    EXPECT_EQ(ones[1].position(), named("target", 2).position());
    EXPECT_EQ(heardCount("2_RightAnswerSound"), 2u);
    // Counts the second label's own word: the interrupted first drop must not stop it from being
    // said.
    EXPECT_EQ(heardCount("freesounds/" + text(ones[1]) + "_Tovian.mp3"), 1u);
    for (int t = 3; t <= 4; ++t) {
        // Places 3 and 4 belong to the second column and take its labels with index 0 and 1.
        drag(twos[size_t(t - 3)], named("target", t));
        run(0.2);
    }
}

TEST_F(Columns, BlendColumnsNeverStartInColumnOrderAndShowNoHeaderTwice)
{
    begin("consonantBlends", blendColumns, columnMovie(2));
    std::set<std::string> headers;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<Clip> byPlace = labels();
        // Sorted by where they stand, so the names below read from left to right.
        std::sort(byPlace.begin(), byPlace.end(),
                  [](const Clip& a, const Clip& b) { return a.x() < b.x(); });
        std::string names;
        // Only the last digit of each name is taken, so the string gives the column of each label.
        // "1122" would mean that they already stand in column order.
        for (const Clip& l : byPlace) names += l.name().back();
        EXPECT_NE(names, "1122");
        for (int k = 1; k <= 2; ++k) headers.insert(text(named("mc", k)));
        // The next free place for each column: 1 then 2 for object1, 3 then 4 for object2. It is
        // made anew each round because the places are empty again.
        std::map<std::string, int> next = {{"object1", 1}, {"object2", 3}};
        for (const Clip& l : labels()) {
            drag(l, named("target", next[l.name()]++));
            run(2);
        }
        run(4);
    }
    // Two headers in each of three rounds make six, so every header was used and none came back.
    EXPECT_EQ(headers.size(), 6u);
    EXPECT_EQ(ends, 1);
}

TEST_F(Columns, PictureRhymesShowTwoDifferentPicturesARound)
{
    const std::string list = "cat,hat,bat#dog,log,fog#sun,bun,run";
    // The pictures are drawn by chance, so the game is started several times to make a repeated
    // picture likely to show up.
    for (int tries = 0; tries < 6; ++tries) {
        // On the first pass there is no game yet; later the old one has to be cleared before the
        // next begins.
        if (game) game->removeAllStuff();
        begin("rhymingwordimg", list, columnMovie(2, 3));
        EXPECT_NE(named("mc", 1).currentFrame(), named("mc", 2).currentFrame());
        // Each label shows a word rhyming with the header its frame holds.
        std::string header = text(named("mc", 1));
        for (const Clip& l : labels())
            if (l.name() == "object1") {
                // Leaves out the first letter and compares the rest: "hat" and "cat" both give
                // "at". This works because every word in the list has three letters and rhymes
                // from its second.
                EXPECT_EQ(text(l).substr(1), header.substr(1)) << text(l);
            }
    }
}

}  // namespace
}  // namespace rz
