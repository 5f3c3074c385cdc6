#pragma once

// What the games' play tests share: a headless engine on a virtual clock whose sounds take a
// second and a half, a game of a class started on a small movie under the real contract with a
// home button beside it, taps, and the plainest pieces of such movies.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/window_loop.h"
#include "games/base/game.h"
#include "movie/builder.h"

namespace rz::test {

inline constexpr Color ink{43, 42, 76, 255}, paper{255, 253, 246, 255};

// A plain card, and an empty text field in the ink, for the small movies.
inline build::SymbolId box(build::MovieBuilder& mb, double w, double h)
{
    return mb.shape(build::roundRect({-w / 2, -h / 2, w, h}, 8, paper));
}
inline build::SymbolId text(build::MovieBuilder& mb, double w)
{
    return mb.text({.text = "", .box = {-w / 2, -20, w, 40}, .size = 32, .color = ink});
}

// Runs `e` as a window's loop does, on a virtual clock, once a screen may rest after `restAfterMs`:
// it wakes only when the engine asks. Gives the frames turned rather than slept through.
inline int runResting(Engine& e, double seconds, Millis restAfterMs)
{
    setRestAfter(e, restAfterMs);
    const Millis until = e.now() + seconds * 1000;
    int turned = 0;
    while (e.now() < until) {
        Millis t = std::min(e.sleepUntil(), until);
        e.wokeAt(t);
        uint64_t before = e.frameCount();
        e.turn(t);
        turned += e.frameCount() > before;
    }
    return turned;
}

struct HeadlessGame : ::testing::Test
{
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("rozuv-game-test-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> e;
    std::unique_ptr<games::Game> game;
    Movie movie;
    Clip home;
    Owner owner;
    int ends = 0;  // the game's end events, after each of which it is torn down as the shell does

    void SetUp() override;
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The files, below the app folder, exist.
    void present(const std::vector<std::string>& files);
    void start(std::string_view cls, const std::string& movieBytes, const XmlElement& g);
    void run(double seconds);
    // Presses and lets go at the clip's origin.
    void tap(const Clip& c);
    std::vector<std::string> heard() const;
};

}  // namespace rz::test
