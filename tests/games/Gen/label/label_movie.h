#pragma once

// The frame of the labelling game's small movies: the play area whose second frame holds BG, the
// question panel and the two celebrations.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/games/Gen/drag/drag_fixture.h"

namespace rz::test {

// The movie's bytes, with `bg` as BG.
inline std::string labellingMovie(build::MovieBuilder& mb, build::SymbolId bg)
{
    auto area = mb.clip({}, 2);
    area.place(bg, "BG", {}, 2, 2);
    area.stopAt(1).stopAt(2);
    auto panel = mb.clip();
    panel.place(box(mb, 900, 100));
    panel.place(mb.text({.text = "", .box = {-440, -20, 880, 40}, .size = 32, .color = ink}),
                "question");
    auto celebration = mb.clip({}, 6);
    celebration.place(box(mb, 300, 300));
    celebration.stopAt(6);
    auto root = mb.clip();
    root.place(area, "mainAct");
    root.place(panel, "questionPanel", build::At(512, 0));
    root.place(celebration, "miniconfity");
    root.place(celebration, "finalconfity");
    mb.setRoot(root);
    return mb.bytes();
}

// How many of the sounds heard have `part` in their names.
inline size_t heardCount(const std::vector<std::string>& heard, std::string_view part)
{
    return size_t(std::count_if(heard.begin(), heard.end(),
                                [&](auto& f) { return f.find(part) != std::string::npos; }));
}

}  // namespace rz::test
