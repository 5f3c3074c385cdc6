/*
 * Builds examples of the kit's artwork into a movie, either as separate exported symbols or as one
 * composed screen. catalogue() draws each example, exports it under a readable name and returns it
 * with a list of frame numbers. Where the kit supplies a list of names, that list drives the loop,
 * while the remaining examples are spelled out by hand. sampleScene() works on its own: it looks a
 * backdrop up in a fixed table and places header, sign, monsters and picture cards over it.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "kit/kit.h"

namespace rz::kit {

std::vector<CatalogueItem> catalogue(MovieBuilder& mb)
{
    std::vector<CatalogueItem> items;
    // The symbol is already built when this body runs, as it is an argument. The name must be
    // exported before the push_back, because the move leaves the string unspecified. Without a
    // list of frames an item gets frame 1 alone.
    auto add = [&](std::string name, SymbolId id, std::vector<int> frames = {1}) {
        mb.setExportName(id, name);
        items.push_back({std::move(name), id, std::move(frames)});
    };
    for (const std::string& n : backdropNames()) add("backdrop " + n, backdrop(mb, n), {1, 120});
    const auto& colours = monsterColours();
    size_t c = 0;
    for (const std::string& s : monsterShapes()) {
        // Each shape appears once, with the colours dealt out in turn: given five colours, the
        // sixth shape takes the first again. The list must not be empty, since its size is the
        // divisor.
        const std::string& colour = colours[c++ % colours.size()];
        // Idle, the top of the cheer's hop and its end, the droop's end, a chomp.
        add(fmt::format("monster {} {}", s, colour), monster(mb, s, colour), {1, 11, 37, 73, 80});
    }
    for (auto size : {CardSize::Small, CardSize::Medium, CardSize::Large, CardSize::Wide}) {
        Size s = cardSize(size);
        add(fmt::format("card {}x{}", s.w, s.h), card(mb, s), {1, 2, 3, 4});
    }
    add("picture card", pictureCard(mb, "carrot", "plants", cardSize(CardSize::Medium)), {1, 3, 4});
    add("text card", textCard(mb, "cat", cardSize(CardSize::Wide)), {1, 3});
    add("sign board", signBoard(mb, {240, 180}, picture(mb, "rabbit", {-100, -80, 200, 160})));
    add("header bar", headerBar(mb, "What does this animal eat?"));
    for (const std::string& b : buttonNames())
        add("button " + b, button(mb, b, b == "download" ? 56 : 96));
    add("hint hand", hintHand(mb), {1, 12, 20});
    // Frame 8 is the overshoot of the star's pop, 16 the end of its sparks and 26 its last frame;
    // the numbers follow the keys in star() and have to move with them.
    add("star", star(mb), {1, 8, 16, 26});
    add("round celebration", roundCelebration(mb), {1, 8, 20, 36});
    add("small celebration", roundCelebration(mb, 70), {1, 12, 30});
    add("final celebration", finalCelebration(mb), {1, 30, 60, 90});
    add("clock 3:40", analogClock(mb, {3, 40}));
    add("clock 10:10", analogClock(mb, {10, 10}));
    add("digital clock", digitalClock(mb, {7, 45}));
    add("ruler 10 cm", ruler(mb, 10));
    for (const std::string& n : measuredObjectNames())
        add("measured " + n, measuredObject(mb, n, 300, 60));
    add("thermometer 23", thermometer(mb, 23));
    add("bar chart", barChart(mb, {{"cats", 4}, {"dogs", 7}, {"fish", 2}, {"birds", 5}}));
    add("pictograph", pictograph(mb, {{"Mon", 3}, {"Tue", 5}, {"Wed", 2}}, "red-apple"));
    add("fraction pie 3/8", fraction(mb, 3, 8, "pie"));
    add("fraction pizza 2/6", fraction(mb, 2, 6, "pizza"));
    add("fraction bar 1/4", fraction(mb, 1, 4, "bar"));
    const Color shapeColours[] = {palette::blue,   palette::coral,  palette::right,
                                  palette::purple, palette::orange, palette::teal};
    // The count restarts here but runs on from the plane shapes into the solids, so with eight
    // plane shapes the first solid would take index 8 % 6 = 2.
    c = 0;
    for (const std::string& s : planeShapeNames())
        add("shape " + s, planeShape(mb, s, shapeColours[c++ % std::size(shapeColours)]));
    for (const std::string& s : solidNames())
        add("solid " + s, solid(mb, s, shapeColours[c++ % std::size(shapeColours)]));
    for (const std::string& p : planetNames()) add("planet " + p, planet(mb, p));
    for (const std::string& m : monumentNames()) add("monument " + m, monument(mb, m));
    add("flag fr", flag(mb, "fr", {-120, -90, 240, 180}));
    add("flag jp", flag(mb, "jp", {-120, -90, 240, 180}));
    add("picture rabbit", picture(mb, "rabbit", {-100, -100, 200, 200}));
    add("world map", worldMap(mb, {-400, -160, 800, 320}, {"France", "Brazil"}));
    for (const std::string& c : mappedContinents())
        add("map " + c, continentMap(mb, c, {-300, -220, 600, 440}));
    return items;
}

namespace {

struct SceneText
{
    std::string_view backdrop, question, sign, monsterA, monsterB;
    // The two arrays pair up by index: the first holds an artwork name, the second the word for
    // its card, as in "cut-of-meat" and "meat".
    std::string_view pictures[3], captions[3];
};

constexpr SceneText sceneTexts[] = {
    {"meadow",
     "What does this animal eat?",
     "rabbit",
     "egg purple",
     "blob orange",
     {"cut-of-meat", "carrot", "fish"},
     {"meat", "plants", "fish"}},
    {"under water",
     "Who lives in the sea?",
     "water-wave",
     "tall teal",
     "pear pink",
     {"octopus", "cow", "tiger"},
     {"octopus", "cow", "tiger"}},
    {"classroom",
     "Which one is a fruit?",
     "open-book",
     "square blue",
     "egg yellow",
     {"pencil", "banana", "scissors"},
     {"pencil", "banana", "scissors"}},
    {"space",
     "What do we see at night?",
     "telescope",
     "blob green",
     "tall purple",
     {"crescent-moon", "sun", "rainbow"},
     {"moon", "sun", "rainbow"}},
    {"snow",
     "What keeps us warm?",
     "snowman",
     "pear orange",
     "square teal",
     {"scarf", "ice", "sunglasses"},
     {"scarf", "ice", "glasses"}},
    {"town",
     "Which one has wheels?",
     "house",
     "egg green",
     "blob blue",
     {"bus", "deciduous-tree", "cloud"},
     {"bus", "tree", "cloud"}},
};

}  // namespace

SymbolId sampleScene(MovieBuilder& mb, std::string_view backdropName)
{
    const SceneText* t = nullptr;
    // The match is exact, and the last matching row would win because the loop runs on. An unknown
    // name throws before anything is drawn.
    for (const SceneText& s : sceneTexts)
        if (s.backdrop == backdropName) t = &s;
    if (!t) throw std::invalid_argument(fmt::format("no sample scene on \"{}\"", backdropName));
    auto monsterOf = [&](std::string_view look) {
        // "egg purple" splits into "egg" and "purple". A look without a space would pass whole as
        // both shape and colour, because npos + 1 wraps to 0.
        size_t space = look.find(' ');
        return monster(mb, look.substr(0, space), look.substr(space + 1));
    };
    build::ClipBuilder scene = mb.clip();
    scene.place(backdrop(mb, backdropName));
    scene.place(headerBar(mb, t->question), {}, At(0, -384));
    scene.place(button(mb, "home"), {}, At(-452, -326));
    scene.place(signBoard(mb, {220, 170}, picture(mb, t->sign, {-90, -75, 180, 150})), {},
                At(0, -116));
    scene.place(monsterOf(t->monsterA), {}, At(-350, 150).scale(0.82));
    scene.place(monsterOf(t->monsterB), {}, At(350, 150).scale(0.82));
    // The cards stand at x = -220, 0 and 220 under the instance names o1, o2 and o3.
    for (int i = 0; i < 3; ++i)
        scene.place(pictureCard(mb, t->pictures[i], t->captions[i], {190, 180}),
                    fmt::format("o{}", i + 1), At(-220 + 220 * i, 238));
    return scene;
}

}  // namespace rz::kit
