// Tap-on-all, the rozuv-2 one-answer quiz and the card matching played on the headless engine with
// small movies of the shape the games expect: the rules a child meets between taps.

#include <map>

#include "games/base/game_base.h"
#include "movie/builder.h"
#include "tests/games/base/headless_game.h"

namespace rz {
namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
using test::box;
using test::text;

struct Headless : test::HeadlessGame
{
    // A tap, and the frames that take it in.
    void tap(const Clip& c)
    {
        HeadlessGame::tap(c);
        run(0.05);
    }
    int asked(std::string_view part) const
    {
        int n = 0;
        for (auto& s : e->soundLog()) n += s.file.find(part) != std::string::npos;
        return n;
    }
};

SymbolId animation(MovieBuilder& mb, int frames)
{
    ClipBuilder c = mb.clip({}, frames);
    c.place(box(mb, 20, 20));
    c.stopAt(frames);
    return c;
}

// --- Tap on all ---

std::string tapAllMovie(int objects)
{
    MovieBuilder mb;
    ClipBuilder object = mb.clip({}, 3);
    object.place(box(mb, 150, 100));
    object.place(text(mb, 140), "txt");
    object.place(animation(mb, 6), "tap", {}, 2, 2);
    object.place(animation(mb, 6), "wrong", {}, 3, 3);
    object.stopAt(1).stopAt(2).stopAt(3);
    ClipBuilder bg = mb.clip();
    bg.place(mb.shape(build::roundRect({-512, -384, 1024, 768}, 0, {120, 200, 250, 255})));
    for (int i = 0; i < objects; ++i)
        bg.place(object, "obj" + std::to_string(i + 1), At(-360 + 180 * i, 100));
    ClipBuilder question = mb.clip();
    question.place(text(mb, 800), "txt");
    ClipBuilder header = mb.clip();
    header.place(box(mb, 840, 90));
    header.place(question, "question");
    ClipBuilder root = mb.clip();
    root.place(bg, "bg");
    root.place(header, "topheader");
    root.place(animation(mb, 24), "finalconfity");
    root.place(animation(mb, 24), "miniconfity");
    mb.setRoot(root);
    return mb.bytes();
}

XmlElement tapAllGame(int loop, const std::string& type = "EvenOdd")
{
    XmlElement g{"Game",
                 {{"name", "Test"},
                  {"TYPE", type},
                  {"LOOP", std::to_string(loop)},
                  {"Question", "Tap on all the "},
                  {"bg", "Tune.mp3"}}};
    g.children.push_back({"OBJECT", {{"OPTIONS", "1,20"}}});
    return g;
}

struct TapAll : Headless
{
    void SetUp() override
    {
        Headless::SetUp();
        namespace s = games::sounds;
        std::vector<std::string> files{std::string(s::right), std::string(s::wrong),
                                       std::string(s::chime)};
        for (int n = 1; n <= 20; ++n)
            files.push_back("CommonSounds/zz_Games/" + std::to_string(n) + "_Tovian.mp3");
        present(files);
    }
    Clip object(int i) const { return movie.root().at("bg.obj" + std::to_string(i)); }
    // The round's objects, the right ones and the wrong ones, once the question is in.
    std::pair<std::vector<Clip>, std::vector<Clip>> sorted() const
    {
        bool even = movie.root().at("topheader.question.txt").text().ends_with("even numbers");
        std::vector<Clip> rights, wrongs;
        for (int i = 1; i <= 5; ++i) {
            int v = std::stoi(object(i).child("txt").text());
            ((v % 2 == 0) == even ? rights : wrongs).push_back(object(i));
        }
        return {rights, wrongs};
    }
    // Runs until the clip shows or hides, for at most `seconds`.
    bool runUntil(const Clip& c, bool shown, double seconds = 4)
    {
        for (double t = 0; t < seconds && c.visible() != shown; t += 0.05) run(0.05);
        return c.visible() == shown;
    }
};

TEST_F(TapAll, TapOnAllTakesEachRightObjectOnceAndEndsWhenItsLastVoiceIsHeard)
{
    start("Gen_TOMCA", tapAllMovie(5), tapAllGame(1));
    tap(object(1));  // the question is still sliding in
    EXPECT_EQ(asked("AnswerSound"), 0);
    run(0.6);

    auto [rights, wrongs] = sorted();
    ASSERT_EQ(rights.size(), 3u);  // five objects: always three right

    tap(wrongs[0]);
    tap(wrongs[0]);  // marked again, but the wrong sound is not started twice
    EXPECT_EQ(wrongs[0].currentFrame(), 3);
    EXPECT_EQ(asked("7_WrongAnswerSound"), 1);

    tap(rights[0]);
    tap(rights[0]);  // taken once
    EXPECT_EQ(asked("2_RightAnswerSound"), 1);
    tap(rights[1]);
    tap(rights[2]);
    tap(wrongs[1]);  // during the last voice: marked, and the round still ends when it ends
    EXPECT_EQ(wrongs[1].currentFrame(), 3);
    run(1.0);
    EXPECT_EQ(ends, 0);
    run(2.0);
    // With one round the final celebration follows at once; no round-end burst plays.
    EXPECT_EQ(asked("SfxWindChime1"), 1);
    EXPECT_EQ(ends, 1);
}

// The home button rests through a round's burst, but stays and takes taps through the final one.
TEST_F(TapAll, TapOnAllsHomeRestsBetweenRoundsButNotAtTheEnd)
{
    start("Gen_TOMCA", tapAllMovie(5), tapAllGame(2));
    Clip burst = movie.root().child("miniconfity"), last = movie.root().child("finalconfity");
    for (int round = 1; round <= 2; ++round) {
        run(0.6);
        auto [rights, wrongs] = sorted();
        ASSERT_EQ(rights.size(), 3u);
        for (auto& r : rights) tap(r);
        ASSERT_TRUE(runUntil(round == 1 ? burst : last, true)) << round;
        EXPECT_EQ(home.mouseEnabled(), round == 2) << round;
        EXPECT_TRUE(home.visible()) << round;
        if (round == 1) {
            ASSERT_TRUE(runUntil(burst, false));
            EXPECT_TRUE(home.mouseEnabled());
        }
    }
    EXPECT_EQ(ends, 0);
    run(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(Headless, TapOnAllWithAnUnknownTypeLogsItAndEndsTheItem)
{
    start("Gen_TOMCA", tapAllMovie(5), tapAllGame(2, "NoSuchKind"));
    EXPECT_EQ(ends, 0);  // not inside setHome: the shell is still starting us
    run(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(std::any_of(e->problems().begin(), e->problems().end(), [](auto& p) {
        return p.message.find("NoSuchKind") != std::string::npos;
    }));
}

// --- Card matching ---

std::string cardsMovie(int cards, const std::vector<std::string>& keys,
                       const std::string& cheer = "DS_Hooray_",
                       const std::string& whistle = "CS_Tada_")
{
    MovieBuilder mb;
    ClipBuilder image = mb.clip({}, int(keys.size()));
    image.place(box(mb, 100, 100));
    for (size_t i = 0; i < keys.size(); ++i) image.label(int(i) + 1, keys[i]).stopAt(int(i) + 1);
    ClipBuilder inner = mb.clip();
    inner.place(text(mb, 120), "txt");
    ClipBuilder shade = mb.clip({}, 3);
    shade.place(box(mb, 130, 130));
    shade.stopAt(1).stopAt(2).stopAt(3);
    ClipBuilder card = mb.clip();
    card.place(box(mb, 140, 140));
    card.place(image, "image");
    card.place(inner, "_inner");
    card.place(shade, "shade");
    ClipBuilder question = mb.clip();
    question.place(text(mb, 800), "txt");
    ClipBuilder bg = mb.clip();
    bg.place(mb.shape(build::roundRect({-512, -384, 1024, 768}, 0, {120, 200, 250, 255})));
    bg.place(question, "question", At(0, -300));
    for (int i = 0; i < cards; ++i)
        bg.place(card, "optn" + std::to_string(i + 1), At(-360 + 180 * i, 100));
    bg.place(animation(mb, 10), "matchAnim1");
    bg.place(animation(mb, 10), "matchAnim2");
    ClipBuilder dancer = mb.clip({}, 30);
    dancer.place(box(mb, 50, 50));
    dancer.label(5, "PS").label(10, cheer).label(20, whistle).stopAt(30);
    bg.place(dancer, "mainChar1");
    ClipBuilder root = mb.clip();
    root.place(bg, "bg");
    mb.setRoot(root);
    return mb.bytes();
}

// One round of "NoRepeat" pairs.
XmlElement cardsGame(const std::string& items, const std::string& subtype = "")
{
    XmlElement g{"Game",
                 {{"name", "Test"},
                  {"TYPE", "NoRepeat"},
                  {"SUBTYPE", subtype},
                  {"LOOP", "0"},
                  {"QUESTION", "Match"},
                  {"bgSnd", "Tune"},
                  {"transitionSnd", "Whoosh"}}};
    g.children.push_back({"OPTION", {{"ARR", items}}});
    return g;
}

TEST_F(Headless, CardsMatchOnlyAPictureWithItsWordAndTheDancerEndsTheGame)
{
    XmlElement g = cardsGame("cat#cat,dog#dog");
    namespace s = games::sounds;
    present({std::string(s::wrong), std::string(s::rightGR2), std::string(s::pick),
             "freesounds/cat_Pryl.mp3", "freesounds/dog_Pryl.mp3", "freesounds/Whoosh.mp3",
             "freesounds/Hooray.mp3", "CommonSounds/whistle/Tada.mp3"});
    start("Gen_GR2MatchTheCards", cardsMovie(4, {"cat", "dog"}), g);
    run(0.6);
    Clip bg = movie.root().child("bg");
    std::vector<Clip> words, pictures;
    for (int i = 1; i <= 4; ++i) {
        Clip c = bg.child("optn" + std::to_string(i));
        (c.child("image").visible() ? pictures : words).push_back(c);
    }
    ASSERT_EQ(words.size(), 2u);
    auto wordOf = [](const Clip& c) { return c.at("_inner.txt").text(); };
    auto pictureFor = [&](const std::string& w) {
        return pictures[0].child("image").currentLabel() == w ? pictures[0] : pictures[1];
    };

    tap(words[0]);
    tap(words[0]);  // the first card is no partner of its own
    EXPECT_EQ(asked("7_WrongAnswerSound"), 0);
    EXPECT_EQ(words[0].child("shade").currentFrame(), 1);
    tap(words[1]);  // two words never match, even though neither is a picture
    EXPECT_EQ(asked("7_WrongAnswerSound"), 1);
    EXPECT_EQ(words[0].child("shade").currentFrame(), 3);
    Clip partner = pictureFor(wordOf(words[0]));
    tap(partner);  // while the pair rocks, nothing is taken
    EXPECT_FALSE(partner.child("shade").visible());
    run(1.2);

    for (auto& w : words) {
        tap(w);
        tap(pictureFor(wordOf(w)));
        EXPECT_EQ(asked(wordOf(w) + "_Pryl"), 1);
        run(1.0);
        EXPECT_FALSE(w.visible());
    }
    run(3);
    // LOOP 0 plays one round; the dancer's labels cue their sounds, then the game ends.
    EXPECT_EQ(asked("Whoosh.mp3"), 1);
    EXPECT_EQ(asked("Hooray.mp3"), 1);
    EXPECT_EQ(asked("whistle/Tada.mp3"), 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(Headless, NamesAMovieShowsNeverLeadASoundOutOfItsFolder)
{
    // A downloaded movie chooses its labels: cues and picture names that climb out of the sound
    // folder are not played, and the game goes on to its end.
    XmlElement g = cardsGame("../../cat#cat", "GEO");
    start("Gen_GR2MatchTheCards", cardsMovie(2, {"../../cat"}, "DS_../../Hooray_", "CS_../x_"), g);
    run(0.6);
    Clip bg = movie.root().child("bg");
    tap(bg.child("optn1"));
    tap(bg.child("optn2"));
    run(4);
    EXPECT_EQ(ends, 1);
    for (auto& s : e->soundLog()) EXPECT_EQ(s.file.find(".."), std::string::npos) << s.file;
}

// --- One answer ---

std::string oneAnswerMovie()
{
    MovieBuilder mb;
    ClipBuilder inner = mb.clip();
    inner.place(text(mb, 140), "txt");
    ClipBuilder slot = mb.clip();
    slot.place(box(mb, 150, 100));
    slot.place(inner, "_inner");
    ClipBuilder monster = mb.clip({}, 3);
    for (int f = 1; f <= 3; ++f) monster.place(animation(mb, 10), "pirate", {}, f, f);
    monster.label(1, "idle").label(2, "victory").label(3, "wrong").stopAt(1).stopAt(2).stopAt(3);
    ClipBuilder questxt = mb.clip();
    questxt.place(text(mb, 800), "txt");
    ClipBuilder question = mb.clip();
    question.place(questxt, "questxt");
    ClipBuilder board = mb.clip();
    board.place(box(mb, 300, 200));
    board.place(text(mb, 280), "txt");
    ClipBuilder bg = mb.clip();
    bg.place(mb.shape(build::roundRect({-512, -384, 1024, 768}, 0, {120, 200, 250, 255})));
    bg.place(question, "question", At(0, -300));
    bg.place(board, "board", At(0, -80));
    for (int i = 0; i < 3; ++i)
        bg.place(slot, "ans" + std::to_string(i + 1), At(-300 + 300 * i, 200));
    bg.place(monster, "monster1", At(-400, 0));
    bg.place(animation(mb, 8), "starAnim");
    ClipBuilder root = mb.clip();
    root.place(bg, "bg");
    mb.setRoot(root);
    return mb.bytes();
}

TEST_F(Headless, OneAnswerClosesOnlyWhenItsVoicesAndMonstersAreDone)
{
    XmlElement g{"Game",
                 {{"name", "Test"},
                  {"TYPE", "Pairs"},
                  {"GAMERUN", "1"},
                  {"BGSOUND", "Tune"},
                  {"QUESTION", "Tap on the opposite."},
                  {"INSTRUCTION", "Tap on the opposite of"}}};
    g.children.push_back({"OPTION", {{"ARR", "Opposites,big#small,hot#cold,up#down"}}});
    namespace s = games::sounds;
    std::vector<std::string> files{std::string(s::wrong), std::string(s::star)};
    for (auto& v : {"small", "cold", "down", "tap on the opposite of"})
        files.push_back(std::string("freesounds/") + v + "_Pryl.mp3");
    for (auto& p : games::rightArrayPhrases) files.push_back("freesounds/" + p + "_Pryl.mp3");
    for (auto& p : games::oopsArrayPhrases) files.push_back("freesounds/" + p + "_Pryl.mp3");
    present(files);
    start("Gen_GR2TOCA", oneAnswerMovie(), g);
    run(0.6);
    Clip bg = movie.root().child("bg");
    std::map<std::string, std::string> opposite{{"big", "small"}, {"hot", "cold"}, {"up", "down"}};
    std::string want = opposite[bg.at("board.txt").text()];
    Clip right, wrong;
    for (int i = 1; i <= 3; ++i) {
        Clip slot = bg.child("ans" + std::to_string(i));
        (slot.at("_inner.txt").text() == want ? right : wrong) = slot;
    }
    ASSERT_TRUE(right && wrong);

    tap(wrong);
    tap(wrong);  // once tapped, a wrong slot stays silent for the question
    int oops = 0;
    for (auto& p : games::oopsArrayPhrases) oops += asked(p + "_Pryl");
    EXPECT_EQ(oops, 1);
    EXPECT_EQ(bg.child("monster1").currentLabel(), "wrong");

    tap(right);
    EXPECT_EQ(bg.child("monster1").currentLabel(), "victory");
    EXPECT_EQ(asked(want + "_Pryl"), 1);
    run(2.0);  // the monster is done, the answer voice is not yet followed by its praise
    EXPECT_EQ(ends, 0);
    run(2.0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(e->playingSounds().empty());
}

}  // namespace
}  // namespace rz
