/*
 * Draws the paper bar, panels, cards and dashed places as pictures, and makes empty text fields
 * that are filled in later. card() goes through panel(), and field() wraps textField() in a clip,
 * so a change to the inner one reaches both. Words are turned into picture names here, for drawing
 * as well as for checking that the art exists. The checks collect readable problems instead of
 * throwing. At the end, music file names are mapped to tunes and packed as sound needs.
 */
#include "DragScene.h"

#include <fmt/format.h>
#include <algorithm>

#include "games/base/game_base.h"
#include "kit/svg.h"

namespace rz::content::drag {

namespace pal = kit::palette;

build::SymbolId textField(build::MovieBuilder& mb, double size, Rect box, movie::Align align,
                          Color colour, Color on)
{
    // The label starts with an empty string, so the field exists with its size, colour and box
    // before there is any text for it.
    return kit::label(mb, "", size, colour, align, box, on);
}

build::SymbolId field(build::MovieBuilder& mb, double size, Rect box, std::string_view name,
                      movie::Align align, Color colour, Color on)
{
    // The clip gives the field a parent of its own, so a field named "txt" in here does not clash
    // with another "txt" beside the clip.
    build::ClipBuilder c = mb.clip();
    c.place(textField(mb, size, box, align, colour, on), name);
    return c;
}

build::SymbolId barArt(build::MovieBuilder& mb, double width, Color face, Color lip)
{
    using namespace kit::svg;
    const double h = 104, r = 28, lipH = 8;
    // Traces a shape with square top corners and rounded bottom ones. With h 104 and lipH 8 the
    // face (dy 0) ends at 96 and the lip (dy 8) at 104.
    auto hanging = [&](double dy, double w) {
        double x = -w / 2, bottom = h - lipH + dy;
        return fmt::format("M{0} 0H{1}V{2}Q{1} {3} {4} {3}H{5}Q{0} {3} {0} {2}Z", num(x),
                           num(x + w), num(bottom - r), num(bottom), num(x + w - r), num(x + r));
    };
    // The lip comes first because SVG paints in order: the face then covers all of it but the
    // lowest 8 units.
    std::string art = path(hanging(lipH, width), fill(lip)) + path(hanging(0, width), fill(face));
    return picture(mb, {-width / 2, 0, width, h}, art);
}

build::SymbolId barText(build::MovieBuilder& mb, double width)
{
    // Insets the text 24 from either side. It runs from 14 down to 82, which keeps it on the face,
    // above the lip that starts to show at 96.
    return textField(mb, 50, {-width / 2 + 24, 14, width - 48, 68});
}

std::string pictureName(std::string_view word)
{
    // The listed word must match exactly, case included. Otherwise the name is made from the word:
    // "Polar Bear" becomes "polar-bear".
    for (auto* p : sharedData("words/pictures.xml").childrenNamed("picture")) {
        if (p->attr("word") == word) return p->attr("name");
    }
    std::string name = games::lowerCase(word);
    std::replace(name.begin(), name.end(), ' ', '-');
    return name;
}

bool hasPictureFor(std::string_view word)
{
    return kit::hasPicture(pictureName(word));
}

build::SymbolId panel(build::MovieBuilder& mb, kit::Size s, Color face, Color lip, double radius)
{
    using namespace kit::svg;
    // Cards are judged by where their bounds meet a target's, so the picture may not reach past
    // what the child sees: the shadow is drawn inset, fading out just below the lip.
    const double lipH = 8, below = 4;
    Rect f{-s.w / 2, -s.h / 2, s.w, s.h};
    // The height is cut by shadowReach so that the shadow's bottom edge plus its reach comes to
    // f.y + f.h + 12, exactly where the picture's bounds end.
    Rect shadow{f.x + shadowReach, f.y + lipH + below, f.w - 2 * shadowReach, f.h - shadowReach};
    std::string art = softShadow(shadow, radius) +
                      rect({f.x, f.y + lipH, f.w, f.h}, radius, fill(lip)) +
                      rect(f, radius, fill(face));
    return picture(mb, {f.x, f.y, f.w, f.h + lipH + below}, art);
}

build::SymbolId card(build::MovieBuilder& mb, kit::Size s)
{
    // The rounding follows the height up to a limit: 110 high gives 17.6, and from 150 upwards it
    // stays at 24.
    return panel(mb, s, pal::paper, pal::paperLip, std::min(24.0, s.h * 0.16));
}

build::SymbolId dashed(build::MovieBuilder& mb, kit::Size s)
{
    using namespace kit::svg;
    const double stroke = 5;
    Rect r{-s.w / 2, -s.h / 2, s.w, s.h};
    // A stroke straddles its edge, so the bounds grow by half of it on each side: 200 by 130
    // becomes 205 by 135. The stroke width in the string has to change together with `stroke`.
    return picture(mb, {r.x - stroke / 2, r.y - stroke / 2, r.w + stroke, r.h + stroke},
                   rect(r, 18, fill(pal::rgb(0xFFFFFF, 150)),
                        " stroke=\"#2b2a4c\" stroke-opacity=\"0.45\" stroke-width=\"5\" "
                        "stroke-dasharray=\"14 10\""));
}

std::string checkBackdrop(const Activity& a)
{
    auto& names = kit::backdropNames();
    // The fallback is the same "meadow" that the movies pass to kit::backdrop, so what is checked
    // is what gets drawn.
    std::string b = a.arg("backdrop", "meadow");
    if (std::find(names.begin(), names.end(), b) == names.end())
        return fmt::format("there is no backdrop {}", b);
    // An empty string means that nothing is wrong; checkLook relies on this.
    return {};
}

void checkLook(const Activity& a, std::vector<std::string>& problems)
{
    if (auto b = checkBackdrop(a); !b.empty()) problems.push_back(b);
    // A thumbnail is optional, so an empty name is passed over.
    if (!a.picture.empty() && !kit::hasPicture(a.picture))
        problems.push_back(fmt::format("the thumbnail picture {} does not exist", a.picture));
}

}  // namespace rz::content::drag

namespace rz::content::drag {

std::string tuneFor(std::string_view file)
{
    // The feeding, labelling and fishing games name their tracks themselves, whatever the topic.
    // Activities of the other games name their topic's tune.
    static const std::pair<std::string_view, std::string_view> tunes[] = {
        {"Gr1Bg3", "Monster Munch"},
        {"Gr1Bg11", "Toy Parade"},
        {"Gr1Bg20", "Starry Night"},
        {"Gr1Bg24", "Busy Bees Quick"},
        {"Gr1Bg25", "Bubble Bounce"},
        {"Gr1Bg26", "Monster Munch"},
        // The labelling game's cycle of tracks.
        {"Gr1Bg4", "Build a Chart"},
        {"Gr1Bg6", "Shape Shuffle"},
        {"Gr1Bg7", "Pizza Party"},
        // The falling games play this file too, as the spelling tune: one file, one tune.
        {"Gr1Bg9", "Spelling Bee"},
        {"Gr1Bg10", "Inch by Inch"},
        {"Gr1Bg12", "Letter Lane"},
        {"Gr1Bg13", "Story Steps"},
        {"Gr1Bg16", "Sound Garden"},
        {"Gr1Bg18", "Far Away Places"},
        {"Gr1Bg23", "Build a Chart"},
        // The jumping quiz's other tracks.
        {"Gr1Bg2", "Jungle Hop"},
        {"Gr1Bg8", "Word Wagon"},
        {"Gr1Bg17", "Far Away Places"},
    };
    // Without ".mp3" rfind gives npos and substr keeps the whole name, so "Gr1Bg3" and
    // "Gr1Bg3.mp3" find the same row.
    std::string_view stem = file.substr(0, file.rfind(".mp3"));
    for (auto& [name, tune] : tunes) {
        if (name == stem) return std::string(tune);
    }
    return std::string(stem);
}

SoundNeed effect(std::string_view appPath, std::string_view effectName)
{
    return {SoundNeed::Kind::Effect,
            std::string(appPath),
            std::string(effectName),
            VoiceStyle::Tovian,
            false,
            true};
}

SoundNeed music(std::string_view file)
{
    std::string f(file);
    // The extension is added when it is left out, so both spellings in an activity lead to one
    // file.
    if (!f.ends_with(".mp3")) f += ".mp3";
    return {SoundNeed::Kind::Music, f, tuneFor(f)};
}

}  // namespace rz::content::drag
