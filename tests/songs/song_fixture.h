#pragma once

// A song on the virtual clock: an app folder and a storage folder of its own, music files whose
// lengths the test chooses, and helpers to run time and tap.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/engine.h"
#include "engine/movie_io.h"
#include "movie/builder.h"

namespace rz::test {

namespace fs = std::filesystem;

inline fs::path freshFolder()
{
    static int n = 0;
    fs::path p = fs::temp_directory_path() /
                 ("rozuv-songs-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    fs::remove_all(p);
    fs::create_directories(p / "app");
    fs::create_directories(p / "storage" / "com.TamselZoradAvarod.download");
    return p;
}

struct SongFixture : ::testing::Test
{
    fs::path dir = freshFolder();
    std::map<std::string, double> lengths;  // by file name; 1000 ms otherwise
    Engine e{config()};

    ~SongFixture() override { fs::remove_all(dir); }

    EngineConfig config()
    {
        EngineConfig c;
        c.appDir = dir / "app";
        c.storageDir = dir / "storage";
        c.soundLength = [this](const fs::path& p) {
            auto it = lengths.find(p.filename().string());
            return it == lengths.end() ? 1000.0 : it->second;
        };
        return c;
    }

    void touch(const fs::path& p)
    {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "mp3";
    }
    // The music of a song in its pack, `ms` long.
    void music(const std::string& id, double ms)
    {
        touch(e.storageDir() / "com.TamselZoradAvarod.download" / (id + "_Purchase") / "Music" /
              (id + ".mp3"));
        lengths[id + ".mp3"] = ms;
    }
    void cue(const std::string& folder, const std::string& name, double ms = 300)
    {
        touch(e.appDir() / "CommonSounds" / folder / (name + ".mp3"));
        lengths[name + ".mp3"] = ms;
    }

    // Runs the loop until the virtual clock reads `until`.
    void runTo(Millis until)
    {
        while (e.now() < until) {
            Millis t = e.nextWake();
            if (!std::isfinite(t) || t > until) t = until;
            e.turn(t);
        }
    }
    void runFor(Millis ms) { runTo(e.now() + ms); }
    void frames(int n)
    {
        uint64_t target = e.frameCount() + uint64_t(n);
        while (e.frameCount() < target) runFor(1000.0 / 24 / 4);
    }
    // Runs until `done` holds, for at most `ms`; false when it never did.
    template <typename F>
    bool runUntil(F done, Millis ms)
    {
        Millis until = e.now() + ms;
        while (!done()) {
            if (e.now() >= until) return false;
            runFor(5);
        }
        return true;
    }

    void tap(Point p)
    {
        e.pointerDown(p);
        e.pointerUp(p);
    }
    void tap(const Clip& c)
    {
        Rect r = c.bounds(Clip());
        tap(Point{r.x + r.w / 2, r.y + r.h / 2});
    }

    int played(std::string_view fileName) const
    {
        int n = 0;
        for (auto& s : e.soundLog()) n += fs::path(s.file).filename() == fileName;
        return n;
    }
    int events(std::string_view name)
    {
        int* n = &counts[std::string(name)];
        if (!listening.count(std::string(name))) {
            listening.insert(std::string(name));
            e.on(name, owner, [n] { ++*n; });
        }
        return *n;
    }

    Movie load(const build::MovieBuilder& mb) { return e.adopt(movie::read(mb.bytes())); }

    Owner owner;
    std::map<std::string, int> counts;
    std::set<std::string> listening;
};

inline build::SymbolId square(build::MovieBuilder& mb, double size, Color c = Color::rgb(0xFF8A3D))
{
    return mb.shape(build::roundRect({-size / 2, -size / 2, size, size}, 0, c));
}

}  // namespace rz::test
