#include <fmt/format.h>
#include <gtest/gtest.h>

#include "playtest/legibility.h"
#include "test_movies.h"

using namespace rz;
using namespace rz::build;

namespace {

struct Case
{
    const char* what;
    double size, scale;  // the text's size in the movie, and the scale of the clip holding it
    double boxWidth;     // a narrow box shrinks the text to fit
    bool hidden;
    bool refused;
};

// One text on the stage, looked at for two seconds of frames.
std::vector<std::string> faultsOf(const Case& c)
{
    Engine e{EngineConfig{}};
    MovieBuilder mb;
    auto text =
        mb.text({.text = "forty", .box = {0, 0, c.boxWidth, c.size * 1.4}, .size = float(c.size)});
    auto holder = mb.clip();
    holder.place(text, "txt");
    auto root = mb.clip();
    root.place(holder, "holder", At(100, 300).scale(c.scale));
    mb.setRoot(root);
    Movie m = test::load(e, mb);
    e.stage().addChild(m.root());
    if (c.hidden) m.root().child("holder").hide();
    play::Legibility l;
    for (int i = 0; i < 48; ++i) l.look(e);
    return l.faults();
}

}  // namespace

TEST(Legibility, RefusesTextsRestingBelowTheFloorAsShown)
{
    // 0.04 of 768 is 30.7.
    const Case cases[] = {
        {"large enough", 40, 1, 400, false, false},
        {"large in the movie, scaled down on the screen", 60, 0.4, 400, false, true},
        {"small in the movie, scaled up on the screen", 20, 2, 400, false, false},
        {"shrunk to fit a narrow box", 40, 1, 40, false, true},
        {"small but hidden", 12, 1, 400, true, false},
    };
    for (auto& c : cases) {
        auto faults = faultsOf(c);
        EXPECT_EQ(!faults.empty(), c.refused) << c.what;
        if (!faults.empty()) {
            EXPECT_NE(faults[0].find("\"forty\""), std::string::npos) << faults[0];
        }
    }
}

TEST(Legibility, PassesATextOnItsWayInAndReportsEachPlaceOnce)
{
    Engine e{EngineConfig{}};
    MovieBuilder mb;
    auto root = mb.clip();
    root.place(mb.text({.text = "in", .box = {0, 0, 200, 60}, .size = 40}), "grows");
    // The same words small in two places are two faults.
    root.place(mb.text({.text = "tiny", .box = {0, 0, 200, 60}, .size = 10}), "tiny", At(0, 200));
    root.place(mb.text({.text = "tiny", .box = {0, 0, 200, 60}, .size = 10}), "also", At(0, 300));
    mb.setRoot(root);
    Movie m = test::load(e, mb);
    e.stage().addChild(m.root());
    Clip grows = m.root().child("grows");
    play::Legibility l;
    // Growing for a second from a tenth of its size, then resting at full size.
    for (int i = 0; i <= 24; ++i) {
        grows.setScale(0.1 + 0.9 * i / 24);
        l.look(e);
    }
    for (int i = 0; i < 60; ++i) l.look(e);
    ASSERT_EQ(l.faults().size(), 2u);
    for (auto& f : l.faults()) EXPECT_NE(f.find("\"tiny\""), std::string::npos) << f;
}

TEST(Legibility, MeasuresTextDrawnInsidePicturesAtTheirScale)
{
    // A dial's numeral at 40 in a picture drawn at half its own size, and one in a group scaled
    // up threefold; a word at 20 in a picture drawn at twice its size.
    Engine e{EngineConfig{}};
    MovieBuilder mb;
    auto svg = [&](std::string_view body, double w, double h, Rect drawn) {
        return mb.svg(fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {} {}\" "
                                  "width=\"{}\" height=\"{}\">{}</svg>",
                                  w, h, w, h, body),
                      drawn);
    };
    auto root = mb.clip();
    root.place(svg("<text x=\"10\" y=\"50\" font-size=\"40\">12</text>"
                   "<g transform=\"scale(3)\"><text x=\"5\" y=\"20\" font-size=\"15\">6</text></g>",
                   200, 200, {0, 0, 100, 100}),
               "dial");
    root.place(svg("<text x=\"0\" y=\"30\" font-size=\"20\">hot</text>", 100, 40, {0, 0, 200, 80}),
               "thermometer", At(0, 300));
    mb.setRoot(root);
    Movie m = test::load(e, mb);
    e.stage().addChild(m.root());
    play::Legibility l;
    for (int i = 0; i < 48; ++i) l.look(e);
    // 40 at half size is 20 (refused), 15 tripled then halved is 22.5 (refused), 20 doubled 40.
    ASSERT_EQ(l.faults().size(), 2u);
    EXPECT_NE(l.faults()[0].find("\"12\""), std::string::npos) << l.faults()[0];
    EXPECT_NE(l.faults()[1].find("\"6\""), std::string::npos) << l.faults()[1];
}
