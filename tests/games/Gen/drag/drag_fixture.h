#pragma once

// What the drag games' tests share: a headless engine with sounds that take a second and a half,
// a game started from a small movie under the real contract, and a finger that drags.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/movie_io.h"
#include "games/base/game_base.h"
#include "movie/builder.h"

namespace rz::test {

inline constexpr Color ink{43, 42, 76, 255}, paper{255, 253, 246, 255};

inline build::SymbolId box(build::MovieBuilder& mb, double w, double h)
{
    return mb.shape(build::roundRect({-w / 2, -h / 2, w, h}, 8, paper));
}
inline build::SymbolId text(build::MovieBuilder& mb, double w)
{
    return mb.text({.text = "", .box = {-w / 2, -20, w, 40}, .size = 32, .color = ink});
}
// A clip of `frames` frames holding the named text field.
inline build::SymbolId withText(build::MovieBuilder& mb, std::string_view name, double w = 120)
{
    auto c = mb.clip();
    c.place(text(mb, w), name);
    return c;
}

XmlElement element(std::vector<std::pair<std::string, std::string>> attrs,
                   const std::vector<std::pair<std::string, std::string>>& children);

struct DragGame : ::testing::Test
{
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("rozuv-drag-test-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> e;
    std::unique_ptr<games::Game> game;
    Movie movie;
    Clip home;
    Owner owner;
    int ends = 0;

    void SetUp() override;
    void TearDown() override { std::filesystem::remove_all(dir); }
    void start(std::string_view cls, const std::string& movieBytes, const XmlElement& g);
    void run(double seconds);
    Clip at(std::string_view path) const { return movie.root().at(path); }
    // Presses on the clip's middle, moves onto the target's middle over a few frames, lets go.
    void drag(const Clip& piece, const Clip& onto);
    void press(const Clip& piece);
    std::vector<std::string> heard() const;
    // The live registrations beyond the test's own end listener.
    bool quiet() const;
};

}  // namespace rz::test
