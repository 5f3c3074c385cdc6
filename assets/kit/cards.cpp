/*
 * Builds the cards, the sign board and the question bar. Cards share one clip with a stopped,
 * labelled frame per tone; the card builders add their picture or text on top of it afterwards, so
 * changing tone leaves that content alone. Backgrounds are flattened into pictures, while content
 * is placed under the instance names "picture" and "label", which must stay the same for code that
 * looks them up.
 */
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/fit.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::kit {

namespace {

using namespace svg;
namespace pal = palette;
using build::At;

struct ToneLook
{
    std::string_view label;
    Color face, lip;
};

// The frames every card has, in this order; code goes to them by label.
constexpr std::array<ToneLook, 4> tones = {{
    {"paper", pal::paper, pal::paperLip},
    {"picked", pal::rgb(0xFFF3B5), pal::rgb(0xE9CF6B)},
    {"right", pal::rightFace, pal::rightLip},
    {"wrong", pal::wrongFace, pal::wrongLip},
}};

std::string badge(Point c, bool right)
{
    std::string mark = right ? path("M-9 1L-3 7L9 -6", stroke(pal::white, 6))
                             : path("M-7 -7L7 7M7 -7L-7 7", stroke(pal::white, 6));
    return circle({c.x, c.y + 3}, 24, fill(palette::shadow)) + circle(c, 24, fill(pal::white)) +
           circle(c, 19, fill(right ? pal::right : pal::wrong)) +
           group(mark, fmt::format("translate({} {})", num(c.x), num(c.y)));
}

double radiusFor(Size s)
{
    // The radius reaches its cap of 24 at a height of 150; a card 100 high gets 16.
    return std::min(24.0, s.h * 0.16);
}

// One picture per tone: the lipped face, whatever sits on it, and the tick or cross.
SymbolId face(MovieBuilder& mb, Size s, const ToneLook& t, std::string_view onFace)
{
    Rect f{-s.w / 2, -s.h / 2, s.w, s.h};
    Rect room = lippedBounds(f);
    // The badge corner is added for every tone, even those without a badge, so all four frames
    // have the same bounds and the card's size does not change with its tone.
    room = room.united({f.right() - 34, f.y - 30, 64, 64});
    std::string body = lipped(f, radiusFor(s), t.face, t.lip) + std::string(onFace);
    // The badge is chosen by the tone's label, so renaming a label in the table also drops its
    // tick or cross.
    if (t.label == "right") body += badge({f.right() - 8, f.y + 8}, true);
    if (t.label == "wrong") body += badge({f.right() - 8, f.y + 8}, false);
    return picture(mb, room, body);
}

// A card clip: four tone frames, each a stop, with the content spanning them all.
build::ClipBuilder cardClip(MovieBuilder& mb, Size s, std::string_view onFace = {})
{
    build::ClipBuilder c = mb.clip({}, int(tones.size()));
    for (size_t i = 0; i < tones.size(); ++i) {
        // Frames count from 1 and the table from 0, so "paper" is frame 1, the one a new card
        // shows, and "wrong" is frame 4.
        int frame = int(i) + 1;
        c.place(face(mb, s, tones[i], onFace), {}, {}, frame, frame);
        c.label(frame, tones[i].label).stopAt(frame);
    }
    return c;
}

constexpr Color panels[] = {pal::peachPanel, pal::skyPanel,   pal::lilacPanel,
                            pal::mintPanel,  pal::lemonPanel, pal::rosePanel};

Color panelFor(std::string_view key)
{
    // The same key gives the same colour in every build with the same size_t width. "ab" gives 97
    // * 31 + 98 = 3105, and 3105 % 6 = 3 picks mintPanel; an empty key picks the first. The cast
    // keeps bytes above 127 from depending on whether char is signed, and overflow simply wraps.
    // Adding or reordering panels recolours existing cards.
    size_t h = 0;
    for (char ch : key) h = h * 31 + uint8_t(ch);
    return panels[h % std::size(panels)];
}

}  // namespace

Size cardSize(CardSize s)
{
    switch (s) {
        case CardSize::Small:
            return {150, 150};
        case CardSize::Medium:
            return {200, 200};
        case CardSize::Large:
            return {260, 260};
        case CardSize::Wide:
            return {340, 150};
    }
    // Reached only by a value that no case names; it gets the medium size.
    return {200, 200};
}

SymbolId card(MovieBuilder& mb, Size size)
{
    return cardClip(mb, size);
}

SymbolId pictureCard(MovieBuilder& mb, std::string_view name, std::string_view caption, Size s)
{
    const double inset = 12, captionH = caption.empty() ? 0 : 52;
    // A 200 by 200 card with a caption has a panel 200 - 24 - 52 = 124 high, ending at y = 36, and
    // the caption box fills 40 to 84. A captioned card must be more than 92 high, or no height is
    // left for the art.
    Rect panel{-s.w / 2 + inset, -s.h / 2 + inset, s.w - 2 * inset, s.h - 2 * inset - captionH};
    build::ClipBuilder c = cardClip(
        mb, s, rect(panel, radiusFor(s) * 0.7, fill(panelFor(caption.empty() ? name : caption))));
    Rect art{panel.x + 10, panel.y + 8, panel.w - 20, panel.h - 16};
    c.place(picture(mb, name, art), "picture");
    if (!caption.empty())
        c.place(label(mb, caption, 36, pal::ink, Align::Centre,
                      {-s.w / 2 + 8, panel.bottom() + 4, s.w - 16, 44}),
                "label");
    return c;
}

SymbolId textCard(MovieBuilder& mb, std::string_view text, Size s)
{
    build::ClipBuilder c = cardClip(mb, s);
    // A height of 150 gives 45, and 200 gives 60, cut to 56. std::clamp needs minTextSize to be no
    // more than 56.
    double size = std::clamp(s.h * 0.3, minTextSize, 56.0);
    c.place(label(mb, text, size, pal::ink, Align::Centre,
                  {-s.w / 2 + 12, -size * 0.65, s.w - 24, size * 1.3}),
            "label");
    return c;
}

SymbolId signBoard(MovieBuilder& mb, Size paper, std::optional<SymbolId> content)
{
    const double frame = 22, postH = 130;
    Rect p{-paper.w / 2, -paper.h / 2, paper.w, paper.h};
    Rect outer{p.x - frame, p.y - frame, p.w + 2 * frame, p.h + 2 * frame};
    // The post starts 10 above the board's lower edge and is drawn first, so the board hides the
    // joint.
    std::string post = rect({-18, outer.bottom() - 10, 36, postH + 10}, 6, fill(pal::woodLip)) +
                       rect({-18, outer.bottom() - 10, 22, postH + 10}, 6, fill(pal::wood));
    std::string board = post + lipped(outer, 22, pal::wood, pal::woodLip, 10) +
                        rect({outer.x + 6, outer.y + 5, outer.w - 12, 8}, 4, fill(pal::woodLight)) +
                        rect(p, 12, fill(pal::paper));
    Rect room = lippedBounds(outer, 10).united({-20, outer.bottom(), 40, postH + 4});
    build::ClipBuilder c = mb.clip();
    c.place(picture(mb, room, board));
    if (content) {
        // The content keeps 16 clear of the paper's edge. Its bounds are read from the movie, so
        // it must be defined there before this call.
        Rect box{p.x + 16, p.y + 16, p.w - 32, p.h - 32};
        c.place(*content, "picture", fitInto(boundsOf(mb.movie(), *content), box));
    }
    return c;
}

SymbolId headerBar(MovieBuilder& mb, std::string_view question, double width)
{
    // It hangs from the screen's top edge: square above, round below, and nothing above y = 0,
    // so that it never enlarges what it is placed in.
    const double h = 96, r = 26, lip = 8;
    auto hanging = [&](double dx, double dy, double w) {
        // For width 600 and no offset the sides run from y = 0 down to 96 - 26 = 70, then curve to
        // the bottom at 96. An offset dy moves only the bottom, so the lip also starts at y = 0.
        double x = -w / 2 + dx, bottom = h + dy;
        return fmt::format("M{0} 0H{1}V{2}Q{1} {3} {4} {3}H{5}Q{0} {3} {0} {2}Z", num(x),
                           num(x + w), num(bottom - r), num(bottom), num(x + w - r), num(x + r));
    };
    // The shadow's top corners and fade lie above the picture, which cuts them off.
    const double above = r + shadowReach;
    // The extra height cancels the raised start, so the shadow still ends at h + lip + 4 = 108.
    std::string art = softShadow({-(width - 4) / 2, -above, width - 4, h + lip + 4 + above}, r) +
                      path(hanging(0, lip, width), fill(pal::paperLip)) +
                      path(hanging(0, 0, width), fill(pal::paper));
    build::ClipBuilder c = mb.clip();
    c.place(picture(mb, {-width / 2 - 16, 0, width + 32, h + lip + 24}, art));
    c.place(label(mb, question, 42, pal::ink, Align::Centre, {-width / 2 + 28, 18, width - 56, 58}),
            "label");
    return c;
}

}  // namespace rz::kit
