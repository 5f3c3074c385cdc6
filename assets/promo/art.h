#pragma once

// The promotion art, for the builders that place it: the category screen's two promotion tiles
// ("moreapp1", "moreapp2") belong in the main movie, whose builder places them by these.

#include <string>

#include "movie/builder.h"

namespace rz::promoart {

// One of the five made-up apps we promote: its name, its colours and its emblem.
struct App
{
    const char* movie;  // the promotion movie's name in "MoreAppFlas/"
    const char* title;
    unsigned sky, ground, accent;
    const char* emblem;    // SVG elements on a 200 x 200 field
    const char* backdrop;  // the kit's setting its movie plays in
    const char* monster;   // the app's own character: shape and colour
    const char* colour;
};

const App& app(int index);  // 0 to 4
int appCount();

// A tile laid out as the subject tiles are (a card over a plate with the app's name), so that
// it takes the same size among them.
build::SymbolId promoTile(build::MovieBuilder& mb, int tile);

}  // namespace rz::promoart
