// The rozuv-2 labelling game on small movies: a fixed board, and rounds of drawn pictures.

#include <gtest/gtest.h>

#include "tests/games/Gen/drag/drag_fixture.h"

namespace rz {
namespace {

using build::At;

build::SymbolId label(build::MovieBuilder& mb, const std::string& text)
{
    auto c = mb.clip();
    c.place(test::box(mb, 140, 60));
    c.place(mb.text({.text = text, .box = {-70, -20, 140, 40}, .size = 28, .color = test::ink}),
            "txt");
    return c;
}

build::SymbolId place(build::MovieBuilder& mb)
{
    auto c = mb.clip();
    c.place(test::box(mb, 150, 70), "hit");
    return c;
}

// The helper: reacting (frames idle, happy and sad, each reaction a short inner clip) or
// celebrating each round's end on a timeline whose third frame is "PS".
build::SymbolId helper(build::MovieBuilder& mb, bool reacts)
{
    if (!reacts) {
        auto b = mb.clip({}, 6);
        b.place(test::box(mb, 80, 120));
        b.label(3, "PS").stopAt(6);
        return b;
    }
    auto inside = mb.clip({}, 4);
    inside.place(test::box(mb, 80, 120));
    inside.stopAt(4);
    auto b = mb.clip({}, 3);
    b.place(test::box(mb, 80, 120), "", {}, 1, 1);
    b.place(inside, "insideBudha", {}, 2, 3);
    b.label(1, "idle").label(2, "happy").label(3, "sad");
    for (int f = 1; f <= 3; ++f) b.stopAt(f);
    return b;
}

struct Board
{
    build::MovieBuilder mb;
    build::ClipBuilder bg = mb.clip();
    explicit Board(bool reacts)
    {
        bg.place(test::box(mb, 1024, 768), "backdrop");
        bg.place(test::withText(mb, "txt", 700), "question", At(0, -340));
        auto star = mb.clip({}, 4);
        star.place(test::box(mb, 30, 30));
        star.stopAt(4);
        bg.place(star, "starAnim");
        bg.place(test::box(mb, 40, 40), "victoryAnimation");
        bg.place(helper(mb, reacts), "budha", At(420, 250));
    }
    std::string bytes()
    {
        auto root = mb.clip();
        root.place(bg, "bg");
        mb.setRoot(root);
        return mb.bytes();
    }
};

// Two places with their labels, and a third label whose place the movie lacks.
std::string fixedBoard(bool reacts)
{
    Board b(reacts);
    b.bg.place(place(b.mb), "_target_heart_", At(-250, -150));
    b.bg.place(place(b.mb), "_target_lung_", At(250, -150));
    b.bg.place(label(b.mb, "Heart"), "_object_heart_", At(-300, 250));
    b.bg.place(label(b.mb, "Lungs"), "_object_lung_", At(0, 250));
    b.bg.place(label(b.mb, "Liver"), "_object_liver_", At(300, 250));
    return b.bytes();
}

// Two picture clips whose frames name an animal, a place beside each, and three labels.
std::string drawnBoard(bool reacts, const std::vector<std::string>& names)
{
    Board b(reacts);
    for (int i = 0; i < 2; ++i) {
        auto mc = b.mb.clip({}, int(names.size()));
        mc.place(test::box(b.mb, 100, 100));
        for (size_t f = 0; f < names.size(); ++f) mc.label(int(f) + 1, names[f]).stopAt(int(f) + 1);
        std::string key = std::to_string(i + 1);
        b.bg.place(mc, "_mc_" + key + "_", At(-250 + 500 * i, -220));
        b.bg.place(place(b.mb), "_target_" + key + "_", At(-250 + 500 * i, -60));
    }
    for (int i = 0; i < 3; ++i)
        b.bg.place(label(b.mb, ""), "_object_" + std::to_string(i + 1) + "_",
                   At(-300 + 300 * i, 250));
    return b.bytes();
}

// Two picture clips showing "amphibian" or "insect"; only the first one's inner clip names the
// animal it shows ("frog", "ant"), the second's has no labels.
std::string groupsBoard()
{
    Board b(true);
    for (int i = 0; i < 2; ++i) {
        auto mc = b.mb.clip({}, 2);
        const char* groups[] = {"amphibian", "insect"};
        const char* animals[] = {"frog", "ant"};
        for (int f = 1; f <= 2; ++f) {
            auto inner = b.mb.clip();
            inner.place(test::box(b.mb, 90, 90));
            if (i == 0) inner.label(1, animals[f - 1]);
            mc.place(inner, "insideMC", {}, f, f);
            mc.label(f, groups[f - 1]).stopAt(f);
        }
        std::string key = std::to_string(i + 1);
        b.bg.place(mc, "_mc_" + key + "_", At(-250 + 500 * i, -220));
        b.bg.place(place(b.mb), "_target_" + key + "_", At(-250 + 500 * i, -60));
    }
    for (int i = 0; i < 2; ++i)
        b.bg.place(label(b.mb, ""), "_object_" + std::to_string(i + 1) + "_",
                   At(-150 + 300 * i, 250));
    return b.bytes();
}

XmlElement element(std::vector<std::pair<std::string, std::string>> extra)
{
    std::vector<std::pair<std::string, std::string>> a = {{"name", "T"},
                                                          {"question", "Put the #labels# on"},
                                                          {"instructionsnd", "Put the labels on"},
                                                          {"bgSound", "Tune"}};
    a.insert(a.end(), extra.begin(), extra.end());
    return test::element(a, {});
}

struct GR2Board : test::DragGame
{
    Clip bg() const { return at("bg"); }
    std::vector<std::string> voices() const
    {
        std::vector<std::string> out;
        for (auto& f : heard()) out.push_back(f.substr(f.rfind('/') + 1));
        return out;
    }
    int count(std::string_view file) const
    {
        auto v = voices();
        return int(std::count(v.begin(), v.end(), file));
    }
    // Drags every label that some picture shows onto that picture's place.
    void placeDrawnLabels()
    {
        for (auto& o : bg().childrenNamedLike("_object_")) {
            for (auto& mc : bg().childrenNamedLike("_mc_")) {
                if (mc.frameLabel() != o.child("txt").text()) continue;
                std::string key = mc.name().substr(4, 1);
                drag(o, bg().child("_target_" + key + "_"));
                run(0.1);
                break;
            }
        }
    }
};

TEST_F(GR2Board, AQuestionShowsItsMarkedWordsInBlueWithoutTheMarks)
{
    start("Gen_GR2Labelling", fixedBoard(true), element({{"type", "FIXED"}, {"budha", "idle"}}));
    run(0.1);
    EXPECT_EQ(at("bg.question.txt").text(), "Put the labels on");
}

// With no voice to wait for, and a label that has no place, the board still comes to its end.
TEST_F(GR2Board, AFixedBoardWithoutVoicesEndsOnceEveryPlacedLabelIsIn)
{
    start("Gen_GR2Labelling", fixedBoard(true), element({{"type", "FIXED"}, {"budha", "idle"}}));
    run(0.6);
    drag(at("bg._object_heart_"), at("bg._target_heart_"));
    EXPECT_EQ(at("bg.budha").currentLabel(), "happy");
    EXPECT_FALSE(at("bg._target_heart_").visible());
    EXPECT_EQ(at("bg._object_heart_").position(), at("bg._target_heart_").position());
    run(1);
    EXPECT_EQ(ends, 0);
    drag(at("bg._object_lung_"), at("bg._target_lung_"));
    run(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(GR2Board, AWrongDropOntoAPlaceSaysTryAgainAndOneBesideThemIsSilent)
{
    start("Gen_GR2Labelling", fixedBoard(true),
          element({{"type", "FIXED"}, {"budha", "idle"}, {"sound", "single"}}));
    run(0.6);
    Clip heart = at("bg._object_heart_");
    Point home = heart.position();
    drag(heart, at("bg._target_lung_"));
    EXPECT_EQ(heart.position(), home);
    EXPECT_EQ(at("bg.budha").currentLabel(), "sad");
    int oops = 0;
    for (auto& v : voices()) {
        for (auto& p : games::oopsArrayPhrases) oops += v == games::lowerCase(p) + "_Pryl.mp3";
    }
    EXPECT_EQ(oops, 1);
    run(1);
    auto spoken = [this] {
        auto v = voices();
        return std::count_if(v.begin(), v.end(), [](auto& f) { return f.ends_with("_Pryl.mp3"); });
    };
    auto before = spoken();
    drag(heart, at("bg.backdrop"));
    run(0.2);
    EXPECT_EQ(spoken(), before);
    EXPECT_EQ(at("bg.budha").currentLabel(), "idle");
    drag(heart, at("bg._target_heart_"));
    EXPECT_EQ(count("heart_Pryl.mp3"), 1);
}

// Rounds of drawn pictures, the helper celebrating each round's end with its sound from "PS";
// a label that would lead a voice out of the sound folder plays nothing and the game goes on.
TEST_F(GR2Board, DrawnRoundsCelebrateEachEndAndKeepVoicesInTheirFolder)
{
    start("Gen_GR2Labelling", drawnBoard(false, {"cat", "../../up", "dog", "hen"}),
          element({{"type", "NOTFIXED"},
                   {"loop", "2"},
                   {"sound", "single"},
                   {"budha", "jump"},
                   {"budhaSound", "Hooray"}}));
    for (int round = 1; round <= 2; ++round) {
        run(0.6);
        placeDrawnLabels();
        run(2);
        EXPECT_EQ(count("Hooray.mp3"), round);
    }
    run(1);
    EXPECT_EQ(ends, 1);
    for (auto& f : heard()) EXPECT_EQ(f.find(".."), std::string::npos) << f;
    EXPECT_EQ(count("put the labels on_Pryl.mp3"), 2);
}

// The one label beyond the pictures belongs nowhere: the round ends without it.
TEST_F(GR2Board, TheDistractorIsAlwaysWrongAndTheRoundEndsWithoutIt)
{
    start("Gen_GR2Labelling", drawnBoard(true, {"cat", "dog", "hen", "owl"}),
          element({{"type", "NOTFIXED"}, {"loop", "1"}, {"sound", "single"}, {"budha", "idle"}}));
    run(0.6);
    std::vector<std::string> shown;
    for (auto& mc : bg().childrenNamedLike("_mc_")) shown.push_back(*mc.frameLabel());
    Clip distractor;
    for (auto& o : bg().childrenNamedLike("_object_")) {
        if (std::find(shown.begin(), shown.end(), o.child("txt").text()) == shown.end())
            distractor = o;
    }
    ASSERT_TRUE(distractor);
    drag(distractor, bg().child("_target_1_"));
    EXPECT_EQ(at("bg.budha").currentLabel(), "sad");
    run(1);
    placeDrawnLabels();
    run(3);
    EXPECT_EQ(ends, 1);
}

// The chain names the animal, then its group with "an" before a vowel; a picture whose inner
// clip names nothing keeps the animal of the drop before.
TEST_F(GR2Board, AGroupChainSaysTheAnimalAndItsGroupAndKeepsTheLastAnimalNamed)
{
    start("Gen_GR2Labelling", groupsBoard(),
          element({{"type", "NOTFIXED"},
                   {"loop", "1"},
                   {"budha", "idle"},
                   {"sound", "multiple classification"},
                   {"soundArray", "innerLabel,is a,group"}}));
    run(2);
    Clip first = at("bg._mc_1_"), second = at("bg._mc_2_");
    std::string animal = first.currentFrame() == 1 ? "frog" : "ant";
    for (const Clip& mc : {first, second}) {
        for (auto& o : bg().childrenNamedLike("_object_")) {
            if (o.child("txt").text() != *mc.frameLabel()) continue;
            drag(o, bg().child("_target_" + mc.name().substr(4, 1) + "_"));
            run(6);
        }
    }
    std::vector<std::string> chains;
    for (auto& v : voices()) {
        if (v.ends_with("_Pryl.mp3") && v != "put the labels on_Pryl.mp3") chains.push_back(v);
    }
    auto said = [](std::string n) { return n + "_Pryl.mp3"; };
    EXPECT_EQ(chains, (std::vector<std::string>{
                          said(animal), said("the _ is an_2"), said(*first.frameLabel()),
                          said(animal), said("the _ is an_2"), said(*second.frameLabel())}));
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace rz
