#pragma once

// What the games' play tests share: a headless engine on a virtual clock whose sounds take a
// second and a half, a game of a class started on a small movie under the real contract with a
// home button beside it, taps, and the plainest pieces of such movies.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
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
