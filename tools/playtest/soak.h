#pragma once

// The soak run: the whole app, headless, against the local site server on loopback, under a
// child's random input for as many frames as asked. Every choice is drawn from the seed, and the
// network settles between turns, so a seed replays its run. What it finds is a crash, a hang, a
// logged missing child, label or sound, or a screen from which the child's own controls no longer
// lead home.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace rz::play {

struct SoakOptions
{
    std::filesystem::path appDir, siteDir;
    uint64_t seed = 1;
    uint64_t frames = 100000;  // over every start of the app
};

struct SoakResult
{
    bool ok = true;
    uint64_t frames = 0;  // frames run, over every start
    std::string failure;  // what went wrong, at `frames`
    int starts = 0, homeChecks = 0, games = 0, songs = 0, serverCuts = 0, adSwitches = 0;
    int activities = 0;                  // different games started
    int packs = 0;                       // packs in storage at the end
    std::map<std::string, int> screens;  // how often each screen came up
    std::set<std::string> logged;        // other problems the engine logged, the first few
    uint64_t digest = 0;                 // of the input and the screens it met, to compare two runs
};

SoakResult soak(const SoakOptions& o);

// Runs the soak and prints its result as one JSON line; 0 when nothing was found.
int soakCommand(const SoakOptions& o);

}  // namespace rz::play
