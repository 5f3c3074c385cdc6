#pragma once

// The labelling game's diagrams: a picture whose parts the child labels, a diagram a frame of BG.
// Each part has a label, a card named by two letters of which one is an "o" ("o1", "o2", ...),
// that shows the part's word and carries it as its frame label; the label's place is the child
// of BG named as the label with "target" after it, a dashed outline from which a leader line runs
// to a dot on the part. The labels wait in the frame's side panel, or in a row beneath the
// diagram; every frame holds the panel, empty where the labels stand on BG.
//
// What a child sees of a part is in the display tree as the clip "diagram", whose children are
// named after the parts' words and hold their outlines: a child who follows a leader line from a
// place to its dot reads the part under the dot.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_class.h"
#include "kit/kit.h"

namespace rz::content::label::diagram {

// A part of a diagram.
struct Part
{
    std::string word;     // on its label, and spoken when it lands
    std::string outline;  // SVG path data in BG's units: where the part is; its leader ends inside
    Point end;            // where the leader line ends, on the part
    Point place;          // the middle of the label's place
};

// A flat picture of the kit's set in a diagram ("baby-chick"), fitted into `rect` (BG's units).
struct FlatPicture
{
    std::string name;
    Rect rect;
};

// One diagram, a frame of BG.
struct Sheet
{
    std::string art;                    // SVG elements in BG's units, the picture under the parts
    std::string defs;                   // gradients the art uses
    std::vector<FlatPicture> pictures;  // drawn over the art, under the parts' outlines
    std::vector<Part> parts;
    bool labelsOnPanel = true;  // in the side panel, else in a row beneath the diagram
};

// Where a diagram is drawn, in BG's units: the 4:3 middle below the question, less a strip on
// the right for the panel, which comes to the right edge of the screen (a panel of wide labels
// takes more of it).
inline constexpr Rect drawing{-475, -285, 700, 640};
// The labels' height; their width is that of the activity's longest word.
inline constexpr double labelHeight = 62;

// The name of the label of the part at `index` (0 up): "o1" .. "o9", then "oa" .. "oz".
std::string labelName(size_t index);

// The label size every label of the sheets shares.
kit::Size labelSize(const std::vector<Sheet>& sheets);

// Draws the sheets into BG, frame 1 on: backdrop, picture, parts, leaders, places, labels, the
// panel, and the friend.
void draw(const Activity& a, build::MovieBuilder& mb, build::ClipBuilder& bg,
          const std::vector<Sheet>& sheets);
// The voice of every word.
void sounds(const std::vector<Sheet>& sheets, std::vector<SoundNeed>& out);
// What stops the sheets from playing as their rounds need: a word twice in a diagram, a leader
// that ends in its own place or off its part, places that overlap, too many parts.
void check(const std::vector<Sheet>& sheets, std::vector<std::string>& out);

// The diagrams of a GameType. Every diagram activity plays the same rounds, so one scene draws
// them all: a unit registers its GameTypes' sheets, ROZUV_LABEL_DIAGRAMS(unit, {"OldCode2d",
// shapes}, ...), and the scene finds them by the activity's GameType.
struct Diagrams
{
    std::string_view type;
    std::function<std::vector<Sheet>()> sheets;
};
void addDiagrams(Diagrams d);
// The sheets of a GameType; empty when none are registered.
std::vector<Sheet> sheetsOf(std::string_view type);

#define ROZUV_LABEL_DIAGRAMS(UNIT, ...)                                                   \
    namespace {                                                                           \
    const bool registeredLabelDiagrams_##UNIT = [] {                                      \
        for (auto& d :                                                                    \
             std::initializer_list<::rz::content::label::diagram::Diagrams>{__VA_ARGS__}) \
            ::rz::content::label::diagram::addDiagrams(d);                                \
        return true;                                                                      \
    }();                                                                                  \
    }

// Path data of a circle and of an axis-aligned ellipse.
std::string circlePath(Point c, double r);
std::string ellipsePath(Point c, double rx, double ry);

}  // namespace rz::content::label::diagram
