#pragma once

// The shared art of every movie: backdrops, monsters, cards, boards, buttons, celebrations,
// measuring and counting art, shapes, planets, monuments, pictures and flags.
//
// Each function adds symbols to a movie and returns the one to place; nothing gets an export name
// unless the builder gives it one. Names of things are strings, so that data files can name them;
// an unknown name throws std::invalid_argument naming it, which fails the content build.
//
//     auto scene = mb.clip("scene");
//     scene.place(kit::backdrop(mb, "meadow"));
//     scene.place(kit::monster(mb, "egg", "purple"), "buddy", At(-300, 180));
//     scene.place(kit::pictureCard(mb, "carrot", "plants", kit::cardSize(kit::CardSize::Medium)),
//                 "o1", At(0, 240));

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/palette.h"
#include "movie/builder.h"

namespace rz::kit {

using build::At;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;
using movie::Align;

struct Size
{
    double w = 0, h = 0;
};

// Text

// The smallest text a child is shown: 0.04 of the screen's height.
inline constexpr double minTextSize = 31;
// WCAG contrast ratio, 1 to 21.
double contrast(Color a, Color b);
// A bold Andika text field in `box`. Throws when the size is below minTextSize or the colour has
// less than 4.5:1 contrast against `background`. Kit items name their fields "label".
SymbolId label(MovieBuilder& mb, std::string_view text, double size, Color colour, Align align,
               Rect box, Color background = palette::paper);

// Backdrops
// 1843 x 768 (2.4:1), origin at the centre. Everything that matters lies within the central
// 1024 (4:3); the rest is sky and ground for wide screens. Idle motion (clouds, grass, bubbles,
// stars, snow) loops seamlessly over backdropFrames and never leaves the bounds.

inline constexpr Size backdropSize{1843, 768};
inline constexpr int backdropFrames = 240;
const std::vector<std::string>& backdropNames();
SymbolId backdrop(MovieBuilder& mb, std::string_view name);

// Climbing worlds
// A tall world for games that climb, 1000 x 2800 with its origin at the bottom left, drawn upwards.
// Part 0 is the bottom, with hills and trees along its lower edge; part 1 is the sky above it;
// part 2 is sky that may stand above part 0 or above itself, for worlds that recycle their parts.
// Birds ("bird1" to "bird4") and, in part 0, an owl ("owl1") have loops of their own.
inline constexpr Size climbingWorldSize{1000, 2800};
SymbolId climbingWorld(MovieBuilder& mb, int part);

// Monsters
// Our own family of round, friendly monsters, about 300 high, origin at the middle of their feet.
// Body, belly, eyes, arms, feet, mouth and horns are separate children. Timeline:
//   "idle"  frame 1, a stop: breathes and blinks for ever (a looping child inside).
//   "cheer" arms up, big smile, two hops; ends with a stop.
//   "droop" gentle sigh: shoulders and eyes sink, a small smile stays; ends with a stop.
//   "eat"   mouth opens wide and chomps three times; ends with a stop.
// So `gotoAndPlay("cheer")` plays the cheer once; `gotoAndStop("idle")` goes back to idling.

// Shapes: egg, blob, tall, square, pear. Colours: purple, orange, green, blue, pink, yellow, teal.
const std::vector<std::string>& monsterShapes();
const std::vector<std::string>& monsterColours();
SymbolId monster(MovieBuilder& mb, std::string_view shape, std::string_view colour);
// One act as a clip of its own that starts on its frame 1: "idle" loops; "cheer", "droop" and
// "eat" stop on their last frame; "jump" crouches, springs up by `rise` on frames 8 to 11 and
// lands on its last frame, 14, standing `rise` above its start.
SymbolId monsterAct(MovieBuilder& mb, std::string_view shape, std::string_view colour,
                    std::string_view act, double rise = 0);

// Cards, boards and bars

enum class CardSize
{
    Small,   // 150 x 150
    Medium,  // 200 x 200
    Large,   // 260 x 260
    Wide,    // 340 x 150
};
Size cardSize(CardSize s);
// Cards are centred on the origin; `size` is the face, the lip and shadow lie below. Each card has
// four frames, each a stop, labelled "paper", "picked", "right" (green, with a tick badge) and
// "wrong" (rose, with a cross badge); its picture and text stay across them.
SymbolId card(MovieBuilder& mb, Size size);
// A picture (child "picture") on a soft panel with a caption under it (text field "label"; none
// when empty). The panel colour follows the caption, so neighbouring cards differ.
SymbolId pictureCard(MovieBuilder& mb, std::string_view picture, std::string_view caption,
                     Size size);
// Text ("label") that shrinks to fit.
SymbolId textCard(MovieBuilder& mb, std::string_view text, Size size);
// A wooden sign on a post; `content` (any symbol centred on the origin) is fitted onto its paper,
// named "picture". The origin is the middle of the paper.
SymbolId signBoard(MovieBuilder& mb, Size paper, std::optional<SymbolId> content = std::nullopt);
// The question bar hanging from the top edge: origin at its top middle, text field "label".
SymbolId headerBar(MovieBuilder& mb, std::string_view question, double width = 720);

// Buttons and hands

// home, back, pause, resume, music on, music off, settings, close, next, retry, download.
// Centred on the origin; `diameter` is the face (download is a small badge, not for tapping).
const std::vector<std::string>& buttonNames();
SymbolId button(MovieBuilder& mb, std::string_view icon, double diameter = 96);
// A pointing hand that taps; the fingertip is at the origin. Refuses input.
SymbolId hintHand(MovieBuilder& mb);

// Cannons
// A round cannon on a little carriage, its barrel pointing `barrelDegrees` clockwise from straight
// up; the origin is the middle of its dome, about which it turns. The dome is 170 across, the
// barrel reaches 150 above it. `muzzle` is where the barrel ends, at 0 degrees.
inline constexpr Point cannonMuzzle{0, -150};
SymbolId cannon(MovieBuilder& mb, Color body, double barrelDegrees = 0);
// The same in two parts, for a cannon whose colour and aim change apart: the steel barrel alone,
// and the coloured dome with its carriage, drawn in front of it.
SymbolId cannonBarrel(MovieBuilder& mb, double barrelDegrees);
SymbolId cannonBody(MovieBuilder& mb, Color body);
// A flash at the muzzle that bursts and fades over 8 frames and stops on its last frame.
SymbolId muzzleFlash(MovieBuilder& mb);
// A puff of smoke that grows and fades over `frames`, and stops on its last frame.
SymbolId smokePuff(MovieBuilder& mb, int frames = 16);

// Celebrations

// A star that pops, turns and sparkles once, then fades; stops on its last frame.
SymbolId star(MovieBuilder& mb, double size = 90);
// A short confetti burst around the origin in a `size` square. Frame 1 has its full bounds and
// shows nothing; small bursts grow from a seed. Lets touches through; stops on its last frame.
SymbolId roundCelebration(MovieBuilder& mb, double size = 500);
// Confetti rain and stars over `size`, longer. Frame 1 as above. A `prize` (a kit picture,
// `prizeSize` across) pops up at `at` and stands to the end, so that the game ends on it. A
// `company` (drawn about the celebration's middle, named "company") joins it once the prize
// stands, so that friends whose play has taken them off the screen come back to cheer.
SymbolId finalCelebration(MovieBuilder& mb, Size size = {1024, 768}, std::string_view prize = {},
                          Point at = {}, double prizeSize = 300,
                          std::optional<SymbolId> company = {});

// Measuring

struct ClockTime
{
    int hours = 12;
    int minutes = 0;
};
struct HandAngles
{
    double hour = 0, minute = 0;  // degrees clockwise from 12
};
// The hour hand moves half a degree a minute, the minute hand six.
HandAngles handAngles(ClockTime t);
// A clock face with numbers; children "hourHand" and "minuteHand" turn about the origin and point
// at 12 at rotation 0, so code can set them. Set here to `time`. A clock shown small numbers only
// 12, 3, 6 and 9, large, where twelve numerals would be too small to read.
SymbolId analogClock(MovieBuilder& mb, ClockTime time = {}, double diameter = 360,
                     bool quarters = false);
SymbolId digitalClock(MovieBuilder& mb, ClockTime time, double width = 360);
// A ruler `centimetres` long, centimetres above, inches below, true to each other; or one scale
// alone, where a length is to be read in that unit only. Origin at the top left of the scale's 0.
enum class RulerScales
{
    Both,
    Centimetres,
    Inches
};
SymbolId ruler(MovieBuilder& mb, double centimetres, double unitsPerCm = 40,
               RulerScales scales = RulerScales::Both);
// Everyday things drawn lying flat, exactly `length` long from x = 0 to x = length and centred on
// y = 0, so that a ruler under them reads true: pencil, crayon, paintbrush, spoon, key, paperclip,
// carrot, straw.
const std::vector<std::string>& measuredObjectNames();
SymbolId measuredObject(MovieBuilder& mb, std::string_view name, double length,
                        double thickness = 44);
// A thermometer in °C, origin at the middle of the bulb.
SymbolId thermometer(MovieBuilder& mb, double degrees, double low = -10, double high = 40,
                     double height = 480);

// Counting and charts

struct Datum
{
    std::string label;
    double value = 0;
};
struct BarLayout
{
    Rect plot;               // the area above the axis
    double axisMax = 0;      // the value at the top of the plot
    double step = 0;         // between gridlines
    std::vector<Rect> bars;  // one per datum, standing on the axis
};
BarLayout layoutBars(const std::vector<Datum>& data, Size size);
// Bars from data with a value axis, gridlines, labels and values; centred on the origin.
SymbolId barChart(MovieBuilder& mb, const std::vector<Datum>& data, Size size = {720, 480});
// Rows of pictures, one per unit, with the row's label; centred on the origin.
SymbolId pictograph(MovieBuilder& mb, const std::vector<Datum>& data, std::string_view picture,
                    Size size = {720, 400});
// `shaded` of `parts` equal parts: "pie", "pizza" or "bar". Centred on the origin.
SymbolId fraction(MovieBuilder& mb, int shaded, int parts, std::string_view style = "pie",
                  double size = 240);

// Shapes, space and places

// circle, square, rectangle, triangle, pentagon, hexagon, octagon, oval, rhombus, star, heart,
// semicircle, trapezium, kite.
const std::vector<std::string>& planeShapeNames();
// Whether a word of the activities' lists is drawn as a plane shape or a solid. "kite" is not:
// the lists name it among toys and things, so it shows the kite that flies; what asks for the
// four-sided shape draws it with planeShape.
bool drawnAsShape(std::string_view word);
SymbolId planeShape(MovieBuilder& mb, std::string_view name, Color colour = palette::blue,
                    double size = 200);
// cube, cuboid, sphere, cylinder, cone, pyramid, prism — flat faces in three tones.
const std::vector<std::string>& solidNames();
SymbolId solid(MovieBuilder& mb, std::string_view name, Color colour = palette::orange,
               double size = 220);
// sun, mercury, venus, earth, moon, mars, jupiter, saturn, uranus, neptune.
const std::vector<std::string>& planetNames();
// The whole planet, rings included, stands in a box `size` across.
SymbolId planet(MovieBuilder& mb, std::string_view name, double size = 240);
// The radius of a planet's disc in a box 1 across.
double planetRadius(std::string_view name);
// eiffel tower, leaning tower of pisa, pyramids of giza, great wall of china, big ben,
// statue of liberty, sydney opera house, taj mahal. Origin at the middle of the ground line.
const std::vector<std::string>& monumentNames();
SymbolId monument(MovieBuilder& mb, std::string_view name, double height = 360);

// Pictures, flags, maps (from the pinned npm packages, read at build time)

// The packages' folder: $ROZUV_NODE_MODULES, else the repository's node_modules.
std::string nodeModules();
bool hasPicture(std::string_view name);
// A flat picture by its name ("rabbit", "carrot"), fitted into `rect` keeping its shape.
SymbolId picture(MovieBuilder& mb, std::string_view name, Rect rect);
bool hasFlag(std::string_view code);
// A flag by its ISO code ("fr", "gb-sct"), 4:3, fitted into `rect`, with rounded corners.
SymbolId flag(MovieBuilder& mb, std::string_view code, Rect rect);
// The world's countries, those named in `highlight` picked out; fitted into `rect`.
SymbolId worldMap(MovieBuilder& mb, Rect rect, const std::vector<std::string>& highlight = {});
// "Asia", "Africa", "North America", "South America", "Europe": the continents drawn as maps.
const std::vector<std::string>& mappedContinents();
// Whether `continent`'s map draws the country (as the atlas or the country list names it: "USA" or
// "United States of America") as its own.
bool onContinentMap(std::string_view continent, std::string_view country);
// A continent's countries in its own colour among the pale land around it; its width over its
// height, and the map fitted into `rect`.
double continentMapAspect(std::string_view continent);
SymbolId continentMap(MovieBuilder& mb, std::string_view continent, Rect rect);

// The whole kit, for contact sheets and tests

struct CatalogueItem
{
    std::string name;  // also the symbol's export name
    SymbolId symbol = 0;
    std::vector<int> frames;  // frames worth looking at
};
std::vector<CatalogueItem> catalogue(MovieBuilder& mb);
// A question scene on a backdrop, centred on the origin: the header, a sign with a picture, two
// monsters and three picture cards, as a game would lay them out.
SymbolId sampleScene(MovieBuilder& mb, std::string_view backdropName);

}  // namespace rz::kit
