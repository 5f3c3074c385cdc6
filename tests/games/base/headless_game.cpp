/*
 * Sets up an engine in a temporary folder, starts a registered game on a given movie, and drives
 * it by time and taps. `start` puts the movie and then the button on the stage before it hands
 * both to the game. The end event counts and tears down the game but does not free it, so a test
 * can still look at it.
 */
#include "headless_game.h"

#include <fstream>

#include "engine/movie_io.h"

namespace rz::test {

void HeadlessGame::SetUp()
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

void HeadlessGame::present(const std::vector<std::string>& files)
{
    for (auto& f : files) {
        std::filesystem::create_directories((dir / f).parent_path());
        // The content is a placeholder: lengths come from the `soundLength` callback, which gives
        // 1.5 s for any path.
        std::ofstream(dir / f) << "mp3";
    }
}

void HeadlessGame::start(std::string_view cls, const std::string& movieBytes, const XmlElement& g)
{
    game = games::Registry::instance().find("Gen", cls)->make(*e);
    movie = e->adopt(movie::read(movieBytes));
    home = e->createClip("btnBack");
    home.drawCircle({50, 50}, 50, ink);
    e->stage().addChild(movie.root());
    e->stage().addChild(home);
    game->setHome(movie.root(), home, g, true);
}

void HeadlessGame::run(double seconds)
{
    Millis until = e->now() + seconds * 1000;
    while (e->now() < until) e->turn(std::min(e->nextWake(), until));
}

void HeadlessGame::tap(const Clip& c)
{
    Point p = c.localToGlobal({0, 0});
    e->pointerDown(p);
    e->pointerUp(p);
}

std::vector<std::string> HeadlessGame::heard() const
{
    std::vector<std::string> out;
    for (auto& s : e->soundLog()) out.push_back(s.file);
    return out;
}

}  // namespace rz::test
