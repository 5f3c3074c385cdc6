/*
 * Builds the cards, drop places, boards and name plates that the labelling scenes place on their
 * backgrounds, and looks up country facts and voices in the shared word lists. Card text is laid
 * out in a box centred on the origin, eight units in from each side, and fitsCard measures against
 * that same width. The country voice builds on the facts lookup.
 */
#include "label_art.h"

#include <fmt/format.h>

#include "../drag/DragScene.h"
#include "games/base/game_base.h"
#include "games/base/text_parts.h"
#include "scene.h"

namespace rz::content::label {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;

SymbolId hitLabel(MovieBuilder& mb, kit::Size size, int frames)
{
    ClipBuilder c = mb.clip({}, frames);
    c.place(drag::card(mb, size), "card");
    // The same box as in cardText, so text filled in later sits where drawn text does.
    c.place(drag::textField(mb, labelText,
                            {-size.w / 2 + 8, -labelText * 0.7, size.w - 16, labelText * 1.4}),
            "txt");
    // Fully transparent, and smaller than the card: 182 by 43.2 on a 260 by 72 card.
    c.place(mb.shape(build::roundRect({-size.w * 0.35, -size.h * 0.3, size.w * 0.7, size.h * 0.6},
                                      8, pal::rgb(0xFFFFFF, 0))),
            "hit");
    for (int f = 1; f <= frames; ++f) c.stopAt(f);
    return c;
}

SymbolId dropPlace(MovieBuilder& mb, kit::Size size)
{
    return drag::dashed(mb, {size.w + 8, size.h + 8});
}

SymbolId cardText(MovieBuilder& mb, std::string_view text, kit::Size size)
{
    return kit::label(mb, text, labelText, pal::ink, movie::Align::Centre,
                      {-size.w / 2 + 8, -labelText * 0.7, size.w - 16, labelText * 1.4});
}

bool fitsCard(std::string_view text, kit::Size size)
{
    // Andika's bold letters are a little over half as wide as they are high, on average.
    return double(text.size()) * 0.56 * labelText <= size.w - 16;
}

SymbolId roundBoards(MovieBuilder& mb, kit::Size size, int frames)
{
    const Color faces[] = {pal::skyPanel,   pal::lemonPanel, pal::mintPanel,
                           pal::lilacPanel, pal::peachPanel, pal::rosePanel};
    ClipBuilder c = mb.clip({}, frames);
    for (int f = 1; f <= frames; ++f) {
        // Frames count from 1 and the six colours repeat, so frame 7 looks like frame 1.
        c.place(drag::panel(mb, size, faces[size_t(f - 1) % std::size(faces)]), {}, {}, f, f);
        c.stopAt(f);
    }
    return c;
}

SymbolId namePlate(MovieBuilder& mb, std::string_view name, kit::Size size)
{
    ClipBuilder c = mb.clip();
    c.place(drag::panel(mb, size));
    c.place(cardText(mb, name, size), "name");
    return c;
}

games::Meanings sharedMeanings()
{
    games::Meanings out;
    for (const XmlElement* w : sharedData("words/meanings.xml").childrenNamed("word"))
        for (const std::string& also : games::splitAt(w->attr("also"), ','))
            out.add(w->attr("name"), also);
    return out;
}

const XmlElement* countryFacts(std::string_view name)
{
    // The match is exact, case included, and the first of two equal names wins.
    for (const XmlElement* c : sharedData("words/countries.xml").childrenNamed("country"))
        if (c->attr("name") == name) return c;
    return nullptr;
}

SoundNeed countryVoice(std::string_view name)
{
    const XmlElement* fact = countryFacts(name);
    // Without a fact or a "spoken" attribute, the name itself is said.
    std::string spoken = fact && fact->has("spoken") ? fact->attr("spoken") : std::string(name);
    // The game speaks the dotted, the long and the short forms of a few countries by one file.
    const std::string lower = games::lowerCase(name);
    std::string file(name);
    if (lower == "usa" || lower == "united states" || lower == "united states of america") {
        file = "usa";
    } else if (lower == "uk" || lower == "united kingdom") {
        file = "uk";
    } else if (lower == "uae" || lower == "united arab emirates") {
        file = "uae";
    }
    return voice(file, spoken);
}

}  // namespace rz::content::label
