#include "content/download_panel_art.h"

#include <string>

#include "movie/builder.h"

namespace rz::content {

using build::At;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;

namespace {

constexpr Color ink = Color::rgb(0x2B2A4C);
constexpr Color paper = Color::rgb(0xFFFDF6);
constexpr Color lip = Color::rgb(0xE7D9B8);
constexpr Color shadow = Color::rgb(0x2B2A4C, 46);
constexpr Color white = Color::rgb(0xFFFFFF);

// The area the panel stands for: 1.05 H high, and as wide as a screen of 15:8. The download
// panel is sized by its height and widened only on screens wider than that, so its card keeps
// its size up to 15:8 and grows by at most a quarter at 21:9; the space alert, sized by the
// screen's width alone, stays between 0.7 and 1.25 of it.
constexpr double areaW = 1440, areaTop = -768, areaBottom = 38.4;
// The card inside it, in the lower middle so that it stays on screen when the panel is widened.
constexpr Rect card{-420, -450, 840, 370};

SymbolId layered(MovieBuilder& mb, Rect r, double radius, Color face, Color under, double depth)
{
    auto c = mb.clip();
    c.place(mb.shape(build::roundRect({r.x + 4, r.y + depth + 6, r.w - 8, r.h}, radius, shadow)));
    c.place(mb.shape(build::roundRect({r.x, r.y + depth, r.w, r.h}, radius, under)));
    c.place(mb.shape(build::roundRect(r, radius, face)));
    return c;
}

movie::Text label(std::string text, Rect box, double size, Color color, movie::Align align,
                  bool bold = true, bool multiline = false)
{
    movie::Text t;
    t.text = std::move(text);
    t.box = box;
    t.size = float(size);
    t.color = color;
    t.align = align;
    t.bold = bold;
    t.multiline = multiline;
    return t;
}

// A big friendly button: a pill 300 x 96 (an eighth of the screen's height) with an icon and
// its word, on a darker lip.
SymbolId button(MovieBuilder& mb, std::string word, Color face, Color under, std::string icon)
{
    constexpr Rect r{-150, -48, 300, 96};
    auto b = mb.clip();
    b.place(layered(mb, r, 48, face, under, 8));
    // Ink on the bright faces reads at 4.5:1 or better, where white would not.
    b.place(mb.shape(build::fill(icon, ink)));
    b.place(mb.text(label(std::move(word), {-70, -28, 200, 56}, 44, ink, movie::Align::Centre)));
    return b;
}

// Icons drawn around (-100, 0), about 44 across.
const std::string crossIcon =
    "M -118 -14 L -114 -18 L -100 -4 L -86 -18 L -82 -14 L -96 0 L -82 14 L -86 18 L -100 4 "
    "L -114 18 L -118 14 L -104 0 Z";
const std::string tickIcon = "M -124 0 L -118 -6 L -106 6 L -82 -18 L -76 -12 L -106 18 Z";
const std::string retryIcon =
    "M -100 -20 A 20 20 0 1 1 -120 0 L -112 0 A 12 12 0 1 0 -100 -12 L -100 -4 L -88 -16 "
    "L -100 -28 Z";

// The round badge on the card's top edge: a download arrow, or "!" on the alert.
SymbolId badge(MovieBuilder& mb, Color face, const std::string& sign)
{
    auto b = mb.clip();
    b.place(mb.shape(build::ellipse({0, 6}, 50, 50, shadow)));
    b.place(mb.shape(build::ellipse({0, 0}, 54, 54, white)));
    b.place(mb.shape(build::ellipse({0, 0}, 46, 46, face)));
    b.place(mb.shape(build::fill(sign, white)));
    return b;
}

const std::string arrowSign = "M -8 -26 H 8 V 2 H 20 L 0 24 L -20 2 H -8 Z";
const std::string alertSign = "M -7 -28 H 7 L 5 8 H -5 Z M -8 16 H 8 V 28 H -8 Z";

// The bar art the mask reveals: green with soft stripes that drift until frame 50, where the
// panel holds it.
SymbolId barArt(MovieBuilder& mb)
{
    movie::Shape face = build::roundRect({0, 0, 600, 40}, 20, Color::rgb(0x4CC26A));
    face.parts[0].fill->gradient =
        movie::Gradient{movie::Gradient::Kind::Linear,
                        0,
                        0,
                        0,
                        40,
                        0,
                        {{0.f, Color::rgb(0x7FDB8F)}, {1.f, Color::rgb(0x3BAA57)}}};
    std::string d;
    for (int x = -40; x < 640; x += 40)
        d += "M " + std::to_string(x) + " 40 L " + std::to_string(x + 16) + " 0 L " +
             std::to_string(x + 34) + " 0 L " + std::to_string(x + 18) + " 40 Z ";
    auto bar = mb.clip({}, 50);
    bar.place(mb.shape(face));
    bar.place(mb.shape(build::fill(d, Color::rgb(0xFFFFFF, 60))))
        .key(1, At(-40, 0))
        .key(50, At(0, 0));
    return bar;
}

}  // namespace

void addDownloadPanelArt(MovieBuilder& mb)
{
    auto panel = mb.clip("MainProcBar", 2);
    panel.stopAt(1).stopAt(2);

    // The area itself is clear: the cover under it does the dimming.
    panel.place(mb.shape(build::roundRect({-areaW / 2, areaTop, areaW, areaBottom - areaTop}, 0,
                                          Color::rgb(0xFFFFFF, 0))));
    panel.place(layered(mb, card, 36, paper, lip, 10));
    panel.place(badge(mb, Color::rgb(0x3D8BFD), arrowSign), {}, At(0, card.y), 1, 1);
    panel.place(badge(mb, Color::rgb(0xFF9F1C), alertSign), {}, At(0, card.y), 2, 2);

    // The space alert shows this line at 0.7 of its size on a 4:3 screen: 44 keeps it readable
    // there, on two lines below the badge.
    panel.place(mb.text(label("Downloading", {-390, -396, 780, 112}, 44, ink, movie::Align::Centre,
                              true, true)),
                "downloadingText1");
    panel.place(mb.text(label("", {-390, -300, 780, 36}, 32, ink, movie::Align::Centre)),
                "downloadingText2");

    panel.place(mb.shape(build::roundRect({-300, -296, 600, 40}, 20, Color::rgb(0xECE6F7))),
                "procBg");
    panel.place(barArt(mb), "mainProcBar", At(-300, -296));
    panel.place(mb.shape(build::roundRect({0, 0, 100, 40}, 0, Color::rgb(0x000000))), "procBar",
                At(-300, -296));
    movie::Shape border = build::roundRect({-302, -298, 604, 44}, 22, Color::rgb(0, 0));
    border.parts[0].fill.reset();
    border.parts[0].stroke = movie::Paint{ink, {}};
    border.parts[0].strokeWidth = 4;
    panel.place(mb.shape(border), "proBorder");

    panel.place(mb.text(label("0%", {-300, -250, 280, 40}, 32, ink, movie::Align::Left)),
                "pertext");
    panel.place(mb.text(label("", {20, -250, 280, 40}, 32, ink, movie::Align::Right)), "sizetext");

    constexpr double buttonsY = -156;
    panel.place(button(mb, "Cancel", Color::rgb(0xFF6B5B), Color::rgb(0xC9473A), crossIcon),
                "cancelBtn", At(0, buttonsY));
    // OK stands alone on the progress look (the space alert uses it there) and beside Retry on
    // the alert; Retry is folded away to nothing on the progress look.
    panel
        .place(button(mb, "OK", Color::rgb(0x4CC26A), Color::rgb(0x2F8F48), tickIcon), "OkBtn",
               At(0, buttonsY))
        .key(2, At(-170, buttonsY), Ease::Hold);
    panel
        .place(button(mb, "Retry", Color::rgb(0x5A9BFF), Color::rgb(0x2563C9), retryIcon),
               "RetryBtn", At(170, buttonsY).scale(0))
        .key(2, At(170, buttonsY), Ease::Hold);
}

}  // namespace rz::content
