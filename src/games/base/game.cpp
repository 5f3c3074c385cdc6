/*
 * Supplies the fallback forms of setHome, which report a call the game's class does not override,
 * and the registry that maps names to game factories.
 */
#include "games/base/game.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace rz::games {

namespace {
void wrongForm(Engine& e, int args)
{
    e.report(Problem::Kind::Other,
             fmt::format("this game does not take setHome with {} arguments", args));
}
}  // namespace

void Game::setHome(Clip, Clip)
{
    wrongForm(engine_, 2);
}
void Game::setHome(Clip, Clip, const XmlElement&)
{
    wrongForm(engine_, 3);
}
void Game::setHome(Clip, Clip, const XmlElement&, bool)
{
    wrongForm(engine_, 4);
}

// Built on first use, so classes registering during static initialisation find it ready whatever
// order the source files start in.
Registry& Registry::instance()
{
    static Registry r;
    return r;
}

void Registry::add(GameClass c)
{
    classes_.push_back(std::move(c));
}

// The first match wins. The pointer goes into the vector, so a later add may invalidate it.
const GameClass* Registry::find(std::string_view package, std::string_view name) const
{
    for (auto& c : classes_) {
        if (c.package == package && c.name == name) return &c;
    }
    return nullptr;
}

const GameClass* Registry::findAnywhere(std::string_view name) const
{
    for (auto& c : classes_) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

}  // namespace rz::games
