// A clock game left while it speaks a time: the voice stops, no later voice follows, and the
// score report goes out once. Played on the headless engine with a small balloon movie.

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

#include "engine/engine.h"
#include "engine/movie_io.h"
#include "games/base/game.h"
#include "movie/builder.h"

namespace rz {
namespace {

using build::At;

// Builds the movie from the inside out, since a symbol must exist before a clip can place it. One
// symbol may be placed many times: the same counter serves the panel, the life clip and the
// balloon.
std::string balloonMovie()
{
    build::MovieBuilder mb;
    auto dot = mb.shape(build::roundRect({-40, -40, 80, 80}, 10, {200, 80, 60, 255}));
    auto hand = mb.shape(build::roundRect({-3, -50, 6, 50}, 3, {43, 42, 76, 255}));
    auto hourhand = mb.clip({}, 12);
    hourhand.place(hand);
    auto face = mb.clip();
    face.place(dot);
    face.place(hand, "minutehand");
    face.place(hourhand, "hourhand");
    auto clock = mb.clip({}, 12);
    clock.place(face, "clock2");
    auto field = mb.text({.text = "", .box = {-50, -20, 100, 40}, .size = 32});
    auto inner = mb.clip();
    inner.place(field, "scoreTxt");
    auto counter = mb.clip({}, 4);
    counter.place(inner, "scoreText2");
    auto panel = mb.clip();
    panel.place(dot);
    panel.place(counter, "scoreText1");
    auto life = mb.clip({}, 3);
    life.place(dot);
    life.place(counter, "wrongAnim");
    auto bub1 = mb.clip();
    bub1.place(field, "n");
    auto bub = mb.clip();
    bub.place(bub1, "bub1");
    auto balloon = mb.clip({}, 3);
    balloon.place(dot);
    balloon.place(bub, "bub");
    // Each of these two children exists for a single frame, the one that carries the label of the
    // same name below.
    balloon.place(counter, "rightClick", {}, 2, 2);
    balloon.place(counter, "wrongClick", {}, 3, 3);
    balloon.label(2, "rightClick").label(3, "wrongClick");
    auto party = mb.clip({}, 20);
    party.place(dot);
    auto root = mb.clip();
    root.place(dot, "bg");
    root.place(dot, "buddy");
    root.place(clock, "Cl");
    root.place(clock, "Cl1");
    root.place(party, "victAnim");
    root.place(panel, "levelpanel");
    root.place(life, "Life");
    root.place(panel, "gameOverPanel");
    // Seven balloons, o1 to o7, stand in a row at x 100 to 700.
    for (int i = 1; i <= 7; ++i) root.place(balloon, "o" + std::to_string(i), At(100 * i, 900));
    mb.setRoot(root);
    return mb.bytes();
}

TEST(ClockGameLeaving, StopsTheSpokenTimeAndReportsOnce)
{
    // Every voice lasts 800 ms; the files need only be there.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("rozuv-clock-test-" + std::to_string(::getpid()));
    std::filesystem::path voices = dir / "com.TamselZoradAvarod.download" / "DownloadSounds";
    std::filesystem::create_directories(voices);
    for (int h = 1; h <= 12; ++h) std::ofstream(voices / (std::to_string(h) + ".mp3"));
    std::ofstream(voices / "oclock.mp3");
    EngineConfig cfg;
    cfg.appDir = cfg.storageDir = dir;
    // The length is fixed here whatever the path, so the empty files above still count as 800 ms
    // voices.
    cfg.soundLength = [](const std::filesystem::path&) { return 800.0; };
    Engine e(cfg);
    Movie movie = e.adopt(movie::read(balloonMovie()));
    e.stage().addChild(movie.root());
    // Declared after the engine, so it is destroyed before it.
    Owner shell;
    int reports = 0;
    e.on("ZodudEvent", shell, [&] { ++reports; });

    auto cls = games::Registry::instance().find("Gen", "BalloonPopping");
    // Must stop the test here on failure, since the pointer is dereferenced next.
    ASSERT_NE(cls, nullptr);
    auto game = cls->make(e);
    Clip home = e.createClip("btnBack");
    home.drawCircle({50, 50}, 50, {255, 140, 40, 255});
    e.stage().addChild(home);
    game->setHome(movie.root(), home);

    // Looks through the engine's sound log by file ending, so callers need not spell out the
    // temporary directory.
    auto said = [&](std::string_view ending) {
        for (auto& s : e.soundLog())
            if (s.file.ends_with(ending)) return true;
        return false;
    };
    // Steps from one wake time to the next without passing the limit: with a limit of 300 and a
    // next wake at 340, the turn is given 300.
    auto runUntil = [&](Millis until) {
        while (e.now() < until) e.turn(std::min(e.nextWake(), until));
    };
    // The first voice of the time, an hour at round one, then leave before "o'clock".
    runUntil(300);
    // Guards the premise: 300 ms is well inside the first 800 ms voice, so the second must not
    // have started yet. Otherwise the later check would prove nothing about leaving.
    ASSERT_FALSE(said("oclock.mp3"));
    game->removeAllStuff();
    movie.unload();
    EXPECT_EQ(reports, 1);
    // Far longer than the voices of one spoken time need, so anything still scheduled would show
    // up in the checks below.
    runUntil(10000);
    EXPECT_FALSE(said("oclock.mp3"));
    EXPECT_TRUE(e.playingSounds().empty());
    // Counted again after the wait, to catch a second report that comes late.
    EXPECT_EQ(reports, 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rz
