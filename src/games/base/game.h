#pragma once

// The contract between the shell and a game, and the registry through which the shell finds game
// classes by name. A game knows neither the shell nor another game.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "engine/xml.h"

namespace rz {
class Engine;
}

namespace rz::games {

// The forms of setHome; a class takes one of them.
enum class Contract
{
    RootAndHome,               // the clock and arithmetic games: content in code
    RootHomeAndElement,        // a game with its data element and shared sounds only
    RootHomeElementAndFolder,  // the generic games: data element and the sound-folder flag
};

// The event every game dispatches on the display root at its end.
inline constexpr std::string_view contentOver = "individualContentOver";
// The end event of a game that leaves its celebration to the shell, which then goes on as at
// contentOver.
inline constexpr std::string_view finalConfetti = "finalConfetti";

class Game
{
  public:
    explicit Game(Engine& engine) : engine_(engine) {}
    virtual ~Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Play starts within the call. The shell calls the form its class takes; the others log.
    virtual void setHome(Clip root, Clip home);
    virtual void setHome(Clip root, Clip home, const XmlElement& game);
    virtual void setHome(Clip root, Clip home, const XmlElement& game, bool isFree);

    // Ends everything the game installed. Safe at any moment, before setHome too, and inside the
    // game's own end step.
    virtual void removeAllStuff() = 0;

    Engine& engine() const { return engine_; }

  private:
    Engine& engine_;
};

struct GameClass
{
    std::string package;  // "Gen" for the generic games the launcher may start
    std::string name;
    Contract contract;
    std::function<std::unique_ptr<Game>(Engine&)> make;
};

class Registry
{
  public:
    static Registry& instance();
    void add(GameClass c);
    const GameClass* find(std::string_view package, std::string_view name) const;
    const GameClass* findAnywhere(std::string_view name) const;  // for developer tools
    const std::vector<GameClass>& all() const { return classes_; }

  private:
    std::vector<GameClass> classes_;
};

// Registers a game class from its own source file:
//     ROZUV_GAME(Gen, Gen_TapOnCorrectAnswer, RootHomeElementAndFolder)
#define ROZUV_GAME(PACKAGE, CLASS, CONTRACT)                             \
    namespace {                                                          \
    const bool registered_##CLASS = [] {                                 \
        ::rz::games::Registry::instance().add(                           \
            {#PACKAGE, #CLASS, ::rz::games::Contract::CONTRACT,          \
             [](::rz::Engine& e) -> std::unique_ptr<::rz::games::Game> { \
                 return std::make_unique<CLASS>(e);                      \
             }});                                                        \
        return true;                                                     \
    }();                                                                 \
    }

// Registers each row of a family's variant table as a class of its own, named as the row:
//     ROZUV_GAME_VARIANTS(math, variants, BrickJump, RootAndHome)
// where every row has a `name` and the family is made from the engine and its row.
#define ROZUV_GAME_VARIANTS(PACKAGE, TABLE, FAMILY, CONTRACT)                      \
    namespace {                                                                    \
    const bool registered_##FAMILY = [] {                                          \
        for (const auto& row : TABLE) {                                            \
            ::rz::games::Registry::instance().add(                                 \
                {#PACKAGE, std::string(row.name), ::rz::games::Contract::CONTRACT, \
                 [&row](::rz::Engine& e) -> std::unique_ptr<::rz::games::Game> {   \
                     return std::make_unique<FAMILY>(e, row);                      \
                 }});                                                              \
        }                                                                          \
        return true;                                                               \
    }();                                                                           \
    }

}  // namespace rz::games
