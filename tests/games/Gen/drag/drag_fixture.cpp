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

void DragGame::SetUp()
{
    std::filesystem::create_directories(dir / "freesounds");
    EngineConfig cfg;
    cfg.appDir = dir;
    cfg.storageDir = dir;
    cfg.soundLength = [](const std::filesystem::path&) { return 1500.0; };
    e = std::make_unique<Engine>(cfg);
    e->on(games::contentOver, owner, [this] {
        ++ends;
        game->removeAllStuff();  // as the shell does, inside the event
    });
}

void DragGame::start(std::string_view cls, const std::string& movieBytes, const XmlElement& g)
{
    game = games::Registry::instance().find("Gen", cls)->make(*e);
    movie = e->adopt(movie::read(movieBytes));
    home = e->createClip("btnBack");
    home.drawCircle({50, 50}, 50, ink);
    e->stage().addChild(movie.root());
    e->stage().addChild(home);
    game->setHome(movie.root(), home, g, true);
}

void DragGame::run(double seconds)
{
    Millis until = e->now() + seconds * 1000;
    while (e->now() < until) e->turn(std::min(e->nextWake(), until));
}

void DragGame::press(const Clip& piece)
{
    Point from = piece.bounds(Clip()).centre();
    e->pointerMove(from);
    e->pointerDown(from);
}

void DragGame::drag(const Clip& piece, const Clip& onto)
{
    Point from = piece.bounds(Clip()).centre(), to = onto.bounds(Clip()).centre();
    press(piece);
    for (int i = 1; i <= 4; ++i) {
        e->pointerMove({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
        run(1.0 / 24);
    }
    e->pointerUp(to);
}

std::vector<std::string> DragGame::heard() const
{
    std::vector<std::string> out;
    for (auto& s : e->soundLog()) out.push_back(s.file);
    return out;
}

bool DragGame::quiet() const
{
    return e->live() == Engine::Live{.events = 1};
}

}  // namespace rz::test
