#pragma once

// What the drag games' tests share besides the headless game: a finger that drags, and the
// pieces of their small movies.

#include "games/base/game_base.h"
#include "movie/builder.h"
#include "tests/games/base/headless_game.h"

namespace rz::test {

// A clip holding the named text field.
inline build::SymbolId withText(build::MovieBuilder& mb, std::string_view name, double w = 120)
{
    auto c = mb.clip();
    c.place(text(mb, w), name);
    return c;
}

XmlElement element(std::vector<std::pair<std::string, std::string>> attrs,
                   const std::vector<std::pair<std::string, std::string>>& children);

struct DragGame : HeadlessGame
{
    Clip at(std::string_view path) const { return movie.root().at(path); }
    // Presses on the clip's middle, moves onto the target's middle over a few frames, lets go.
    void drag(const Clip& piece, const Clip& onto);
    void press(const Clip& piece);
    // The live registrations beyond the test's own end listener.
    bool quiet() const;
};

}  // namespace rz::test
