// Tamsel Rozuv 2 on the desktop: a window with mouse, touch and sound.
//
//     rozuv [--window WxH] [--fullscreen] [--storage DIR] [--settings FILE] [--verbose]

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

#include "app/app.h"
#include "platform/device.h"
#include "platform/memory.h"

// Returns 0 after a normal end, 1 for a bad window size or an exception from the app, and CLI11's
// own code when parsing stops the program.
int main(int argc, char** argv)
{
    rz::platform::returnLargeBlocksToTheSystem();
    CLI::App cli{"Tamsel Rozuv 2: learning games for children of six to eight"};
    rz::app::Options o;
    std::string windowSize = "1280x720";
    bool verbose = false, version = false;
    cli.add_option("--window", windowSize, "window size in pixels, WxH")->default_str("1280x720");
    cli.add_flag("--fullscreen", o.fullscreen, "fill the screen");
    cli.add_option("--storage", o.storage, "where downloads and records are kept")
        ->default_str("the user's data folder");
    cli.add_option("--settings", o.settings, "the settings file (JSON)");
    cli.add_flag("--verbose", verbose, "log what the app does");
    cli.add_flag("--version", version, "print the version and stop");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives here as a ParseError; exit() prints the fitting text and
        // gives the code to return.
        return cli.exit(e);
    }
    // Answered before the app is built, so it needs neither a display nor the app folder.
    if (version) {
        std::printf("rozuv %s\n", rz::platform::DesktopDevice().appVersion().c_str());
        return 0;
    }
    spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
    std::smatch m;
    // The whole string must match, so "1280x720 " with a trailing space is refused. Five digits at
    // most keep std::stoi within int.
    if (!std::regex_match(windowSize, m, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
        std::fprintf(stderr, "rozuv: --window wants WIDTHxHEIGHT, such as 1280x720, not '%s'\n",
                     windowSize.c_str());
        return 1;
    }
    o.width = std::stoi(m[1]);
    o.height = std::stoi(m[2]);
    try {
        rz::app::App app(o);
        // The body is empty because step() does the work and sleeps between turns, until it
        // returns false.
        while (app.step()) {
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rozuv: %s\n", e.what());
        return 1;
    }
    return 0;
}
