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
    const char* emblem;  // SVG elements on a 200 x 200 field
};

const App& app(int index);  // 0 to 4
int appCount();

// A card with the app's emblem and title, 400 x 300, registration point at its centre.
build::SymbolId promoTile(build::MovieBuilder& mb, int tile);

}  // namespace rz::promoart
