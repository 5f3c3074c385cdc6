#pragma once

// Text fields laid out with Pango in the Andika face. Layout is done in the field's own units
// without hinting, so a field measures the same at every scale and its bitmap at any resolution
// matches its measured size. Internal to render/.
//
// A single-line field centres its line vertically in the box; a multiline field wraps at the box
// width and starts at the top. A fixed field whose text does not fit is scaled down to fit.

#include <cairo.h>
#include <pango/pango.h>

#include <string>

#include "engine/node.h"
#include "engine/render/cairo_util.h"

namespace rz::render {

struct TextLayout
{
    GPtr<PangoLayout> layout;
    Rect frame;    // the field's box as drawn (autoSize boxes follow the text)
    Point origin;  // where the layout's top-left lands
    double scale = 1;
    Rect ink;  // everything drawn, in the field's units
};

TextLayout layOut(const TextState& t);
void drawText(cairo_t* cr, const TextState& t, const TextLayout& l);

// A cheap upper bound of what the field draws, from its measured size.
Rect textBounds(const TextState& t);

// Fitted and tweened texts come in endless sizes, and Cairo keeps the glyphs of the last few
// hundred sizes that nothing draws with any more, megabytes over a long visit. Lets go of them
// all; a size drawn again makes its glyphs afresh. For when much art has just been dropped, such
// as a game's.
void dropUnusedFonts();

// Everything that changes the field's picture, as bytes: equal keys draw equal pixels.
std::string textKey(const TextState& t);

}  // namespace rz::render
