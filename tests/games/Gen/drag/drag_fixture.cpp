/*
 * Plays a finger on the movie and builds the small game declarations its tests feed in; a drag is
 * a press, stepped moves with the game running between them, and a release on the target.
 */
#include "drag_fixture.h"

namespace rz::test {

XmlElement element(std::vector<std::pair<std::string, std::string>> attrs,
                   const std::vector<std::pair<std::string, std::string>>& children)
{
    XmlElement g;
    g.name = "Game";
    g.attributes = std::move(attrs);
    for (auto& [name, value] : children) {
        XmlElement c;
        c.name = name;
        c.attributes = {{name == "OPTION" ? "ARR" : "OPTIONS", value}};
        g.children.push_back(c);
    }
    return g;
}

void DragGame::press(const Clip& piece)
{
    Point from = piece.bounds(Clip()).centre();
    e->pointerMove(from);
    e->pointerDown(from);
}

void DragGame::drag(const Clip& piece, const Clip& onto)
{
    // Both centres are read before the press, so a piece that then follows the finger does not
    // bend the path.
    Point from = piece.bounds(Clip()).centre(), to = onto.bounds(Clip()).centre();
    press(piece);
    for (int i = 1; i <= 4; ++i) {
        e->pointerMove({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
        run(1.0 / 24);
    }
    e->pointerUp(to);
}

bool DragGame::quiet() const
{
    return e->live() == Engine::Live{.events = 1};
}

}  // namespace rz::test
