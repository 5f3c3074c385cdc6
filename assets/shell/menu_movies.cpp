// The catalogue's art: a thumbnail card per activity, a tab per topic and a backdrop per topic.

#include <fmt/format.h>

#include "kit/svg.h"
#include "shell/shell_art.h"

namespace rz::shellart {

namespace pal = kit::palette;
namespace svg = kit::svg;
using movie::Align;

namespace {

constexpr Color panels[] = {pal::peachPanel, pal::skyPanel,   pal::lilacPanel,
                            pal::mintPanel,  pal::lemonPanel, pal::rosePanel};

Color panelFor(std::string_view key)
{
    uint32_t h = 2166136261u;
    for (char c : key) h = (h ^ uint8_t(c)) * 16777619u;
    return panels[h % std::size(panels)];
}

// The picture of an activity: a kit picture, a flag ("flag:fr"), or a monster when it names none.
SymbolId activityPicture(MovieBuilder& mb, const content::Activity& a, Rect box)
{
    if (a.picture.rfind("flag:", 0) == 0) return kit::flag(mb, a.picture.substr(5), box);
    if (!a.picture.empty()) return kit::picture(mb, a.picture, box);
    const auto& shapes = kit::monsterShapes();
    const auto& colours = kit::monsterColours();
    size_t h = std::hash<std::string>()(a.id);
    auto m = mb.clip();
    m.place(kit::monster(mb, shapes[h % shapes.size()], colours[(h / 7) % colours.size()]),
            "monster", At(box.centre().x, box.bottom() - 6).scale(box.h / 320));
    return m;
}

}  // namespace

// The card stands below its registration point, which the topic screen places at 0.15 H: the
// first 115 units are air, so the cards clear the tab bar on every screen shape.
std::string thumbnail(const content::Activity& a)
{
    MovieBuilder mb;
    const Rect face{-170, 115, 340, 330};
    // Two whole lines of caption, so that a longer title wraps at the size of a short one.
    const double captionH = 132, inset = 14;
    Color panel = panelFor(a.title);
    Rect art{face.x + inset, face.y + inset, face.w - 2 * inset, face.h - 2 * inset - captionH};
    std::string body =
        svg::lipped(face, 26, pal::paper, pal::paperLip, 10) + svg::rect(art, 18, svg::fill(panel));
    auto btn = mb.clip({}, 2);
    btn.place(svg::picture(mb, svg::lippedBounds(face, 10), body), "card");
    btn.place(activityPicture(mb, a, {art.x + 14, art.y + 10, art.w - 28, art.h - 20}), "picture");
    btn.place(kit::label(mb, a.title, 46, pal::ink, Align::Centre,
                         {face.x + 10, art.bottom() + 6, face.w - 20, captionH - 8}),
              "label");
    // The download look: a badge in the top corner.
    btn.place(kit::button(mb, "download", 64), "badge", At(face.right() - 26, face.y + 26), 2, 2);
    btn.stopAt(1).stopAt(2);
    setRootTo(mb, btn, "btn");
    return mb.bytes();
}

// A tab: air on its left, so that neighbouring tabs keep apart where they touch, then the face.
// A tab is 0.17 W wide, so at 4:3 its units are half a pixel: text of 60 stays 0.04 H, and a
// longer name takes two lines of it.
std::string tab(const content::Topic& t)
{
    MovieBuilder mb;
    const double air = 70, size = 60;
    const Rect face{air, 12, 260, 148};
    auto look = [&](Color faceColour, Color lip) {
        std::string body =
            svg::rect({0, 0, air + face.w, face.bottom() + 14}, 0, svg::fill(Color{0, 0, 0, 0})) +
            svg::lipped(face, 22, faceColour, lip, 8);
        return svg::picture(mb, {0, 0, air + face.w, face.bottom() + 14}, body);
    };
    auto button = mb.clip({}, 2);
    button.place(look(pal::paper, pal::paperLip), "normal", At(0, 0), 1, 1);
    button.place(look(pal::sun, pal::orangeLip), "current", At(0, 0), 2, 2);
    bool oneLine = t.name.size() <= 10;
    double boxH = oneLine ? size * 1.2 : face.h - 8;
    Rect box{face.x + 8, face.y + (face.h - boxH) / 2, face.w - 16, boxH};
    button.place(kit::label(mb, t.name, size, pal::ink, Align::Centre, box, pal::sun), "label");
    button.stopAt(1).stopAt(2);
    setRootTo(mb, button, "button");
    return mb.bytes();
}

// The topic's setting; the topic screen hangs it from the top middle of the screen.
std::string topicBackground(const content::Topic& t)
{
    MovieBuilder mb(maxW, H);
    auto bg = mb.clip();
    bg.place(kit::backdrop(mb, t.backdrop.empty() ? "meadow" : t.backdrop), "scenery",
             At(0, H / 2));
    setRootTo(mb, bg, "bg");
    return mb.bytes();
}

}  // namespace rz::shellart
