// The splat activities without a screen: their questions, tap tests, right taps and the content
// of recycled objects, over many seeds and on small lists.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fstream>
#include <set>

#include "games/Gen/falling/SplatQuiz.h"
#include "games/base/text_parts.h"

namespace rz::games::splat {
namespace {

const Activity& row(std::string_view type)
{
    const Activity* a = findActivity(activities(), type);
    EXPECT_NE(a, nullptr) << type;
    return *a;
}

// A Game element whose children carry the attributes in order; the first names the sounds.
XmlElement element(const std::vector<std::pair<std::string, std::string>>& children)
{
    XmlElement g;
    g.name = "Game";
    for (size_t i = 0; i < children.size(); ++i) {
        XmlElement c;
        c.name = "OBJECT";
        c.attributes.push_back(children[i]);
        if (i == 0) c.attributes.push_back({"rightwrongfinal", "pop.mp3,no.mp3,tune.mp3"});
        g.children.push_back(c);
    }
    return g;
}

// An Item is built from text, label and art name, in that order. This one fills just the text, as
// for an object that carries a word, number or sum.
Item text(std::string t)
{
    return {std::move(t), "", ""};
}
// Fills just the label, so a picture is judged by its name and has no text.
Item picture(std::string label)
{
    return {"", std::move(label), ""};
}

// A quiz that is ready to play. The members are initialized in the order they are declared, so r
// has to stand before q, which is built from it.
struct Played
{
    Random r;
    Quiz q;
    Setup s;
    Played(std::string_view type, const XmlElement& g, int n, uint64_t seed)
        : r(seed), q(row(type), r)
    {
        // read() has to come before setUp(), which deals the n objects from the lists just read. s
        // keeps that first deal, while q moves on with the taps.
        q.read(g);
        s = q.setUp(n);
    }
};

TEST(SplatQuiz, ClockTimesAreSpokenHourFirstOnTheHourAndTheNextHourAtAQuarterTo)
{
    auto g = element({{"OPTIONS", "12:45,3:00,4:15,5:30"}});
    // At a quarter to, the voice names the coming hour, and after 12 that is 1, so 12:45 gives
    // "quarter to", "1". On the hour the number comes first; the other times put the hour last.
    const std::vector<std::pair<std::string, std::vector<Voice>>> cases = {
        {"12:45", {{"quarter to", Folder::Shared}, {"1", Folder::Shared}}},
        {"3:00", {{"3", Folder::Shared}, {"o'clock", Folder::Shared}}},
        {"4:15", {{"quarter past", Folder::Shared}, {"4", Folder::Shared}}},
        {"5:30", {{"half past", Folder::Shared}, {"5", Folder::Shared}}},
    };
    for (auto& [time, voice] : cases) {
        // The draw decides the order of the four times, so the quiz is stepped with next() until
        // wordNo points at the time under test.
        Played p("AnalogDigital", g, 4, 11);
        while (p.q.AnswerArr[size_t(p.q.wordNo)] != time) p.q.next();
        EXPECT_EQ(p.q.question(), "Tap on the clock which shows: " + time);
        EXPECT_FALSE(p.q.isRight(text("9:99")));
        ASSERT_TRUE(p.q.isRight(text(time)));
        RightTap r = p.q.right(text(time), text(""));
        EXPECT_EQ(r.voice, voice) << time;
        EXPECT_EQ(r.clockTime, time);
        // wordNo counts from 0, so with four times the question at index 3 is the last and no
        // further one is announced.
        EXPECT_EQ(r.nextQuestion, p.q.wordNo < 3);
    }
    EXPECT_EQ(Played("AnalogDigital", g, 4, 1).q.goal(4), 4);
}

TEST(SplatQuiz, SumsAreJudgedByWhatTheyAddUpTo)
{
    for (uint64_t seed = 1; seed < 40; ++seed) {
        Played p("fallingNumber", element({{"OPTIONS", "6,9"}}), 6, seed);
        int target = std::stoi(p.q.ans);
        EXPECT_EQ(p.s.question, "splat which " + p.q.ans);
        EXPECT_TRUE(p.s.instruction.empty());
        int right = 0;
        // The sums are kept as text, so 2+5 and 5+2 count as two different ones here, while the
        // same text dealt twice counts once.
        std::set<std::string> firsts;
        for (auto& t : p.s.items) {
            // Each item must split at its plus sign: "2+5" has it at index 1, which gives a = 2
            // and b = 5, right when the target is 7.
            auto plus = t.find('+');
            ASSERT_NE(plus, std::string::npos) << t;
            int a = std::stoi(t.substr(0, plus)), b = std::stoi(t.substr(plus + 1));
            EXPECT_EQ(p.q.isRight(text(t)), a + b == target) << t;
            if (a + b == target) {
                ++right;
                firsts.insert(t);
            }
        }
        EXPECT_GE(right, 3);
        EXPECT_GE(firsts.size(), 3u) << "three different right sums";
        // No replacement comes back for a sum. Swapping sums in mid-game could take away one of
        // the right ones counted above.
        EXPECT_FALSE(p.q.recycle(text(p.s.items[0])));
    }
}

TEST(SplatQuiz, EquationsAreDrawnButNeitherShownNorJudgedAndUnknownTypesAskNothing)
{
    for (uint64_t seed = 1; seed < 40; ++seed) {
        Played p("fallingEquation", element({{"OPTIONS", "5,8"}}), 5, seed);
        EXPECT_FALSE(p.s.asks);
        EXPECT_TRUE(p.s.items.empty());
        EXPECT_TRUE(p.s.instruction.empty());
        // Holds the totals and not the texts, so 1+4 and 2+3 would count once, as 5. Three entries
        // out of the four totals from 5 to 8 prove that the draw avoids repeats.
        std::set<int> sums;
        ASSERT_EQ(p.q.ansArray.size(), 3u);
        for (auto& t : p.q.ansArray) {
            auto plus = t.find('+');
            ASSERT_NE(plus, std::string::npos) << t;
            int sum = std::stoi(t.substr(0, plus)) + std::stoi(t.substr(plus + 1));
            EXPECT_TRUE(sum >= 5 && sum <= 8) << t;
            sums.insert(sum);
        }
        EXPECT_EQ(sums.size(), 3u) << "three different sums";
        EXPECT_FALSE(p.q.judges());
        EXPECT_FALSE(p.q.recycle(text("1+1")));
    }
    // Unlike row(), which expects the type to exist, activityOf() answers an unlisted type with an
    // activity of kind Unknown. The quiz must still take read() and setUp() with it and simply ask
    // nothing.
    const Activity& unknown = activityOf("Splatting");
    EXPECT_EQ(unknown.kind, Kind::Unknown);
    EXPECT_EQ(activityOf("fallingequation").kind, Kind::Unknown) << "compared with its case";
    Random r(1);
    Quiz q(unknown, r);
    q.read(element({{"OPTIONS", "1,9"}}));
    auto s = q.setUp(3);
    EXPECT_FALSE(s.asks);
    EXPECT_TRUE(s.items.empty());
    EXPECT_TRUE(s.instruction.empty());
    EXPECT_FALSE(q.judges());
    EXPECT_FALSE(q.recycle(text("cat")));
}

TEST(SplatQuiz, RecycledNumbersAlternateBetweenARandomOneAndTwoFromAnyTap)
{
    Played p("OddNumberSplat", element({{"OPTIONS", "1,20"}}), 5, 3);
    std::vector<std::string> seen;
    // Calls 0 and 2 bring the random numbers, calls 1 and 3 the 2.
    for (int i = 0; i < 4; ++i) seen.push_back(*p.q.recycle(text("7")));
    EXPECT_NE(seen[0], "") << "a random number first";
    EXPECT_EQ(seen[1], "2");
    EXPECT_EQ(seen[3], "2");
    // This fifth call uses up a random turn, so a 2 would be due next. Because tapped() starts
    // over, the sixth call is random again and the seventh gives the 2; without the restart those
    // two would change places.
    p.q.recycle(text("7"));
    p.q.tapped();  // a wrong tap, too, starts the alternation again
    EXPECT_NE(*p.q.recycle(text("7")), "");
    EXPECT_EQ(*p.q.recycle(text("7")), "2");
    EXPECT_FALSE(p.q.isRight(text("2"))) << "the 2 is a wrong number when odd ones are asked";
    EXPECT_TRUE(p.q.isRight(text("13")));
}

TEST(SplatQuiz, OneRightWordOfTheAskedBlendOrEndingAndItsNewWordsOnTop)
{
    // Four blends (st, fr, cl, sn) with three words each, enough for a column of four different
    // beginnings. By their last two letters the same words fall into eleven endings, as clock and
    // snack share "ck".
    auto g =
        element({{"word", "stop,star,step,frog,frame,fruit,clap,clock,club,snail,snow,snack"}});
    for (auto type : {"Start", "Families"}) {
        for (uint64_t seed = 1; seed < 30; ++seed) {
            Played p(type, g, 4, seed);
            bool first = std::string_view(type) == "Start";
            // The two letters that decide: "stop" counts as "st" for Start and as "op" for
            // Families.
            auto sound = [&](const std::string& w) {
                return first ? w.substr(0, 2) : w.substr(w.size() - 2);
            };
            int right = 0;
            std::set<std::string> sounds;
            for (auto& w : p.s.items) {
                // isRight() gives a bool, so adding it up counts the right words.
                right += p.q.isRight(text(w));
                sounds.insert(sound(w));
            }
            EXPECT_EQ(right, 1) << type;
            EXPECT_EQ(sounds.size(), 4u);
            std::string tapped;
            for (auto& w : p.s.items) {
                if (p.q.isRight(text(w))) tapped = w;
            }
            // The second argument is the item of the top-most object. The question stays the same
            // after the tap, so the word returned in onTop must have the asked sound again, or the
            // column would be left without a right word.
            RightTap r = p.q.right(text(tapped), text(p.s.items.back()));
            ASSERT_TRUE(r.onTop);
            EXPECT_EQ(sound(*r.onTop), p.q.ans);
            ASSERT_EQ(r.voice.size(), 1u);
            EXPECT_EQ(r.voice[0].name, tapped);
            // A recycled wrong word gives way to a new one; a right one stays.
            EXPECT_FALSE(p.q.recycle(text(tapped)));
        }
    }
}

TEST(SplatQuiz, ThePictureQuestionsKeepExactlyOneRightPictureNeverShownBefore)
{
    const std::vector<std::pair<std::string_view, XmlElement>> cases = {
        {"HealthyUnhealthy",
         element({{"unhealthy", "u1,u2,u3,u4,u5,u6"}, {"healthy", "h1,h2,h3,h4,h5,h6,h7"}})},
        {"HotCold", element({{"hot", "h1,h2,h3,h4,h5,h6"}, {"cold", "c1,c2,c3,c4,c5,c6"}})},
        {"StatesOfMatter", element({{"solid", "s1,s2,s3,s4,s5"},
                                    {"liquid", "l1,l2,l3,l4,l5"},
                                    {"gas", "g1,g2,g3,g4,g5"}})},
    };
    for (auto& [type, g] : cases) {
        for (uint64_t seed = 1; seed < 20; ++seed) {
            Played p(type, g, 4, seed);
            std::vector<std::string> column = p.s.items;
            std::set<std::string> rights;
            // Counts the whole column afresh against the quiz's present question, so a change to
            // one object that spoils the balance shows at once.
            auto oneRight = [&] {
                int n = 0;
                for (auto& l : column) n += p.q.isRight(picture(l));
                return n;
            };
            EXPECT_EQ(oneRight(), 1) << type;
            // frameName is the right picture setUp() dealt. Starting the set with it means that
            // the first replacement may not repeat it either.
            rights.insert(p.q.frameName);
            for (int step = 0; step < 30; ++step) {
                size_t i = size_t(step) % column.size();
                // The right picture is tapped on every third step and otherwise recycled like the
                // rest, so both paths are mixed. With four objects, one in slot 1 is recycled at
                // steps 1 and 5 but tapped at step 9, since 9 % 4 is 1 and 9 % 3 is 0.
                if (p.q.isRight(picture(column[i])) && step % 3 == 0) {
                    RightTap r = p.q.right(picture(column[i]), picture(column.back()));
                    EXPECT_EQ(r.inner, column[i]) << "the splat shows the picture eaten";
                    ASSERT_TRUE(r.onTapped);
                    // insert() reports false for a picture already in the set, which is how a
                    // repeat is noticed.
                    EXPECT_TRUE(rights.insert(*r.onTapped).second) << "a right picture came again";
                    column[i] = *r.onTapped;
                } else if (auto next = p.q.recycle(picture(column[i]))) {
                    // Only this activity is held to bringing a different picture; for the other
                    // two the same one may come back.
                    if (type == "StatesOfMatter") {
                        EXPECT_NE(*next, column[i]);
                    }
                    column[i] = *next;
                }
                EXPECT_EQ(oneRight(), 1) << type << " seed " << seed << " step " << step;
            }
        }
    }
    // Which state is asked depends on the seed, so seeds are tried until gas comes up. Its plural
    // is checked because it takes "es", which adding a plain s would get wrong.
    for (uint64_t seed = 1;; ++seed) {
        Played gas("StatesOfMatter", cases[2].second, 4, seed);
        if (gas.q.ans != "gas") continue;
        EXPECT_EQ(gas.s.question, "Tap on all the gases");
        break;
    }
}

TEST(SplatQuiz, RecycledRhymesAndVowelWordsAreNeverOnesInPlay)
{
    std::vector<std::pair<std::string, std::string>> rhymes;
    // Nineteen groups with two-digit names, OPTIONS01 to OPTIONS19. Words such as r3w0 carry their
    // group number, so no word belongs to two groups.
    for (int k = 1; k <= 19; ++k) {
        std::string list;
        for (int w = 0; w < 5; ++w) list += (w ? "," : "") + fmt::format("r{}w{}", k, w);
        rhymes.push_back({fmt::format("OPTIONS{:02}", k), list});
    }
    // Ten lists, from ShortA to LongU, each with six words named after their list, such as
    // ShortA1.
    std::vector<std::pair<std::string, std::string>> vowels;
    for (auto* length : {"Short", "Long"}) {
        for (auto* v : {"A", "E", "I", "O", "U"})
            vowels.push_back(
                {std::string(length) + v,
                 fmt::format("{0}{1}1,{0}{1}2,{0}{1}3,{0}{1}4,{0}{1}5,{0}{1}6", length, v)});
    }
    for (auto& [type, g] :
         {std::pair{"Rhyming", element(rhymes)}, std::pair{"LongShort", element(vowels)}}) {
        for (uint64_t seed = 1; seed < 20; ++seed) {
            Played p(type, g, 4, seed);
            int right = 0;
            for (auto& w : p.s.items) right += p.q.isRight(text(w));
            EXPECT_EQ(right, 1) << type;
            for (int i = 0; i < 12; ++i) {
                // A copy taken before recycle(), which may change optionsArr; the new word has to
                // be compared with what was in play until then.
                auto inPlay = p.q.optionsArr;
                // The word the last recycle brought is the one that gives way.
                std::erase(inPlay, p.q.newWord1);
                std::string wrong;
                // Recycled words are not written back to p.s.items, so this picks from the first
                // deal in each round. What is tested is the word recycle() returns.
                for (auto& w : p.s.items) {
                    if (!p.q.isRight(text(w))) wrong = w;
                }
                auto next = p.q.recycle(text(wrong));
                ASSERT_TRUE(next);
                EXPECT_FALSE(p.q.isRight(text(*next)));
                EXPECT_FALSE(falling::holds(inPlay, *next)) << *next << " was in play";
            }
            std::string asked;
            for (auto& w : p.s.items) {
                if (p.q.isRight(text(w))) asked = w;
            }
            // The asked object is passed as the tapped and the top-most one at once, the case
            // where the tapped object itself gets the new word.
            RightTap r = p.q.right(text(asked), text(asked));
            ASSERT_TRUE(r.onTop);
            EXPECT_TRUE(p.q.isRight(text(*r.onTop)));
        }
    }
}

TEST(SplatQuiz, TheMissingLetterIsTheOnlyRightOneAndFillersFollowTheAlphabet)
{
    Played p("Spelling", element({{"words", "book,book,book"}}), 8, 5);
    // Only three different words would be drawn; with one word the draw gives way and says so.
    EXPECT_FALSE(p.q.trouble().empty());

    for (uint64_t seed = 1; seed < 20; ++seed) {
        Played s("Spelling", element({{"words", "book,fish,cake,milk"}}), 8, seed);
        // A multiset, since a missing letter may equal one of the fillers and both objects count.
        std::multiset<std::string> letters(s.s.items.begin(), s.s.items.end());
        for (auto* f : {"d", "e", "f", "g", "h"}) EXPECT_TRUE(letters.contains(f)) << f;
        for (int q = 0; q < 3; ++q) {
            // Both words are copied before the tap, because right() turns the question from the
            // masked word into the whole one.
            const std::string masked = s.q.ansArray[size_t(s.q.wordNo)];
            const std::string word = s.q.words[size_t(s.q.wordNo)];
            EXPECT_EQ(s.q.question(), "Find the missing letter: " + masked);
            // The gap stands where the letter was, so its index finds the letter in the whole
            // word: "f_sh" has it at 1, and "fish"[1] is "i".
            std::string missing(1, word[masked.find('_')]);
            EXPECT_TRUE(s.q.isRight(text(missing)));
            // None of the four words contains a z, so it is wrong for every question.
            EXPECT_FALSE(s.q.isRight(text("z")));
            RightTap r = s.q.right(text(missing), text(""));
            EXPECT_EQ(s.q.question(), "Find the missing letter: " + word);
            EXPECT_EQ(r.question, s.q.question()) << "the header shows the word spelt";
            EXPECT_EQ(r.voice, (std::vector<Voice>{{word, Folder::Game}}));
            EXPECT_EQ(r.nextQuestion, q < 2);
            // The third question is the last, so next() is called after the first two only, just
            // as nextQuestion says.
            if (q < 2) s.q.next();
        }
    }
}

TEST(SplatQuiz, CountriesAreAskedByContinentAndReplacedWithinTheirOwn)
{
    // The first letter of each country marks its continent, which the check on replacements below
    // relies on.
    auto g = element({{"Asia", "a1,a2,a3,a4,a5"},
                      {"Africa", "f1,f2,f3,f4,f5"},
                      {"NorthAmerica", "n1,n2,n3,n4,n5"},
                      {"SouthAmerica", "s1,s2,s3,s4,s5"},
                      {"Europe", "e1,e2,e3,e4,e5"}});
    bool sawNorth = false;
    for (uint64_t seed = 1; seed < 60; ++seed) {
        Played p("Geography", g, 4, seed);
        // The attribute name is one word, but the question writes it as two and the voice file is
        // in lower case. The key marks the continent's name within the question: "North America"
        // is 13 characters with its space.
        if (p.q.ans == "NorthAmerica") {
            sawNorth = true;
            EXPECT_EQ(p.s.question, "Tap on the countries in North America");
            EXPECT_EQ(p.s.key.end - p.s.key.begin, 13);
            EXPECT_EQ(p.s.instruction[1].name, "north america");
        }
        for (auto& c : p.s.items) {
            if (p.q.isRight(text(c))) continue;
            auto next = p.q.recycle(text(c));
            ASSERT_TRUE(next);
            EXPECT_EQ((*next)[0], c[0]) << "a wrong country gives way to one of its own continent";
        }
    }
    // Makes sure that some seed did ask for North America; otherwise the checks inside the if
    // would pass without having run.
    EXPECT_TRUE(sawNorth);
}

TEST(SplatQuiz, NounsAreReadBackFromTheQuestion)
{
    auto g = element({{"COMMON", "dog,cat,hat,cup,pen"}, {"PROPER", "Max,Leo,Emma,Paris,Rome"}});
    for (uint64_t seed = 1; seed < 20; ++seed) {
        Played p("CommonProper", g, 4, seed);
        // The draw picks the kind of noun, and the test learns it from the question's wording. Max
        // and dog then have to be judged in opposite ways.
        bool proper = p.s.question == "Tap on all the proper nouns";
        EXPECT_TRUE(proper || p.s.question == "Tap on all the common nouns");
        EXPECT_EQ(p.q.isRight(text("Max")), proper);
        EXPECT_EQ(p.q.isRight(text("dog")), !proper);
        auto wrong = p.q.recycle(text(proper ? "dog" : "Max"));
        ASSERT_TRUE(wrong);
        EXPECT_FALSE(p.q.isRight(text(*wrong)));
    }
}

TEST(SplatQuiz, ShapesAndFractionsAreJudgedByTheirArt)
{
    // The splat's name is the object's with "object" changed to "target"; what follows, a shape or
    // a number, is kept.
    EXPECT_EQ(Quiz::splatOf(row("2Dobject"), "objectcircle_2D"), "targetcircle_2D");
    EXPECT_EQ(Quiz::splatOf(row("3Dobject"), "objectcube_3D"), "targetcube_3D");
    EXPECT_EQ(Quiz::splatOf(row("Sight"), "object4"), "target4");
    Played flat("2Dobject", element({{"x", ""}}), 8, 1);
    // The third part, the art name, tells flat from solid: the _2D art is right here and the _3D
    // art is wrong.
    EXPECT_TRUE(flat.q.isRight({"", "circle", "objectcircle_2D"}));
    EXPECT_FALSE(flat.q.isRight({"", "cube", "objectcube_3D"}));
    EXPECT_TRUE(flat.s.shuffleColumn);

    EXPECT_EQ(fractionName("1/2"), "one half");
    EXPECT_EQ(fractionName("3/4"), "three quarters");
    EXPECT_EQ(fractionName("2/3"), "two thirds");
    EXPECT_EQ(fractionName("half"), "");
    Played pizza("MathsPizza", element({{"words", "1/2,1/3,1/4"}}), 6, 2);
    // The box shows the fraction being asked, so it starts with the first of ansArray and next()
    // moves it to the second.
    EXPECT_EQ(pizza.s.box, pizza.q.ansArray[0]);
    // The label is a made-up "x", so the fraction has to be recognized by its text.
    EXPECT_TRUE(pizza.q.isRight({pizza.q.ansArray[0], "x", ""}));
    NextQuestion n = pizza.q.next();
    EXPECT_EQ(n.box, pizza.q.ansArray[1]);
}

TEST(SplatQuiz, TheDataChecksCatchWhatWouldHangADraw)
{
    auto messages = [](std::string_view type, const XmlElement& g, int n) {
        // checkData() returns its complaints as a list, and an empty one means that the data can
        // be played with n objects.
        return checkData(row(type), g, n);
    };
    EXPECT_TRUE(messages("Sight", element({{"word", "a,b,c,d,e"}}), 5).empty());
    // Five objects need five different words, so one word fewer is refused.
    EXPECT_FALSE(messages("Sight", element({{"word", "a,b,c,d"}}), 5).empty());
    // 6:40 is neither on the hour nor at a quarter or half, so there are no words to speak it.
    EXPECT_FALSE(
        messages("AnalogDigital", element({{"OPTIONS", "3:00,4:15,5:30,6:40"}}), 4).empty());
    EXPECT_FALSE(messages("MathsPizza", element({{"words", "1/2,half,1/4"}}), 3).empty());
    std::vector<std::pair<std::string, std::string>> rhymes;
    for (int k = 1; k <= 19; ++k)
        rhymes.push_back(
            {fmt::format("OPTIONS{:02}", k), fmt::format("a{0},b{0},c{0},d{0},e{0}", k)});
    EXPECT_TRUE(messages("Rhyming", element(rhymes), 4).empty());
    // Index 3 is the fourth group, and a1 already belongs to the first. Such a word would rhyme
    // with two groups at once.
    rhymes[3].second = "a1,b4,c4,d4,e4";
    EXPECT_FALSE(messages("Rhyming", element(rhymes), 4).empty()) << "a word in two groups";
}

}  // namespace
}  // namespace rz::games::splat

namespace rz::games::splat {
namespace {

// The activities the app ships, as the build reads them.
std::vector<std::pair<XmlElement, XmlElement>> declared()
{
    // The data is read from the source tree, whose path the build supplies as a macro, so the test
    // does not depend on the folder it is run from.
    std::ifstream in(std::string(ROZUV_SOURCE_DIR) + "/data/activities/Gen/falling/Splat.xml");
    // The braces matter: with parentheses this line could be read as the declaration of a
    // function.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    XmlElement doc = parseXml(text);
    std::vector<std::pair<XmlElement, XmlElement>> out;
    // The elements are copied because doc is destroyed on return, and pointers into it would not
    // outlive it.
    for (auto* a : doc.childrenNamed("activity")) out.push_back({*a, *a->child("Game")});
    return out;
}

// What the objects of an activity show at the start, the fixed art included.
std::vector<Item> columnOf(const Activity& a, const XmlElement& activity, const Quiz& q,
                           const Setup& s)
{
    std::vector<Item> out;
    if (a.show == Show::Fraction) {
        // Fractions come from the quiz's own word list and not from the deal, with the spoken name
        // as the label.
        for (auto& f : q.lists()["WordArr"]) out.push_back({f, fractionName(f), ""});
    } else if (a.show == Show::Shape) {
        // The shapes are listed on the activity element and not in its Game child, which is why
        // both are passed in. A circle under "flat" becomes "objectcircle_2D".
        for (auto [attr, kind] : {std::pair{"flat", "_2D"}, std::pair{"solid", "_3D"}}) {
            for (auto& shape : splitAt(activity.attr(attr), ','))
                out.push_back({"", shape, "object" + shape + kind});
        }
    } else {
        for (auto& i : s.items) out.push_back(a.show == Show::Picture ? picture(i) : text(i));
    }
    return out;
}

TEST(SplatQuiz, EveryShippedActivityPlaysToItsGoalWithoutRunningShortOfItems)
{
    auto all = declared();
    ASSERT_EQ(all.size(), 20u);
    std::set<std::string_view> types;
    for (auto& [activity, g] : all) {
        const Activity& a = row(g.attr("TYPE"));
        types.insert(a.type);
        SCOPED_TRACE(g.attr("name"));
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            Played p(a.type, g, a.objects, seed);
            std::vector<Item> column = columnOf(a, activity, p.q, p.s);
            // Counted from the column, since fixed art may give another number of objects than the
            // deal in s.
            int n = int(column.size());
            EXPECT_EQ(checkData(a, g, n), std::vector<std::string>{});
            int splats = 0, step = 0;
            // The limit on steps turns a game that can't reach its goal into a failed check on
            // splats instead of an endless loop.
            for (; step < 2000 && splats < p.q.goal(n); ++step) {
                size_t i = size_t(step) % column.size();
                Item& it = column[i];
                if (p.q.isRight(it)) {
                    RightTap r = p.q.right(it, column.back());
                    ++splats;
                    if (r.onTop) {
                        // The tapped object takes over the top-most one's word before that is
                        // overwritten. With a, b, c, d, a tap on b that brings e leaves a, d, c,
                        // e. When the top-most itself is tapped there is nothing to hand over.
                        if (i + 1 != column.size()) it.text = column.back().text;
                        column.back().text = *r.onTop;
                    }
                    // Picture activities replace the label of the tapped object in place, and the
                    // top-most one keeps its own.
                    if (r.onTapped) it.label = *r.onTapped;
                    if (r.nextQuestion) p.q.next();
                } else if (auto next = p.q.recycle(it)) {
                    (a.show == Show::Picture ? it.label : it.text) = *next;
                }
            }
            EXPECT_EQ(splats, p.q.goal(n)) << "seed " << seed;
            // A draw that runs short gives way and reports it here, so reaching the goal is not
            // enough: the list has to stay empty too.
            EXPECT_EQ(p.q.trouble(), std::vector<std::string>{}) << "seed " << seed;
        }
    }
    // As many types as activities, so no two of them share a type.
    EXPECT_EQ(types.size(), 20u);
}

}  // namespace
}  // namespace rz::games::splat
