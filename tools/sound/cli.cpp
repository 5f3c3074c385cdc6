// rozuv-sounds: builds the sounds that a manifest asks for.
//
//     rozuv-sounds --manifest sounds.json --out build/app/sounds [--cache DIR] [--jobs N]
//
// The manifest is a JSON array of {"kind": "voice"|"music"|"effect", "output": "...", "text":
// "...", "style": "Tovian"|"Pryl"|"Plain", "shortBeat": false}.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "soundgen.h"

namespace {

using rz::soundgen::Kind;
using rz::soundgen::Request;
using rz::soundgen::VoiceStyle;

std::filesystem::path defaultCache()
{
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // An XDG_CACHE_HOME set to nothing counts as unset. With only HOME=/home/kid the cache is
    // /home/kid/.cache/rozuv2/sounds; with neither it lies under the current folder.
    std::filesystem::path base =
        xdg && *xdg ? xdg : std::filesystem::path(home ? home : ".") / ".cache";
    return base / "rozuv2" / "sounds";
}

template <typename E>
E pick(const nlohmann::json& entry, const char* field,
       std::initializer_list<std::pair<const char*, E>> names, E fallback)
{
    // Only an absent field takes the fallback. A value that matches no name, letter case included,
    // is an error that quotes the entry, so a typing slip does not quietly become a default.
    if (!entry.contains(field)) return fallback;
    const std::string value = entry.at(field).get<std::string>();
    for (const auto& [name, e] : names)
        if (value == name) return e;
    throw std::runtime_error("unknown " + std::string(field) + " '" + value + "' in " +
                             entry.dump());
}

std::vector<Request> readManifest(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const auto manifest = nlohmann::json::parse(in);
    if (!manifest.is_array())
        throw std::runtime_error(file.string() + ": the manifest is a JSON array");
    std::vector<Request> requests;
    for (const auto& entry : manifest) {
        // As kind is required here, the Voice fallback below never applies. output and text are
        // required too, since at() throws without them.
        if (!entry.is_object() || !entry.contains("kind"))
            throw std::runtime_error("no kind in " + entry.dump());
        Request r;
        r.kind =
            pick<Kind>(entry, "kind",
                       {{"voice", Kind::Voice}, {"music", Kind::Music}, {"effect", Kind::Effect}},
                       Kind::Voice);
        r.output = entry.at("output").get<std::string>();
        r.text = entry.at("text").get<std::string>();
        r.style = pick<VoiceStyle>(entry, "style",
                                   {{"Tovian", VoiceStyle::Tovian},
                                    {"Pryl", VoiceStyle::Pryl},
                                    {"Plain", VoiceStyle::Plain}},
                                   VoiceStyle::Tovian);
        r.shortBeat = entry.value("shortBeat", false);
        requests.push_back(std::move(r));
    }
    return requests;
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Builds the voices, music and effects that a manifest asks for."};
    std::filesystem::path manifest, out, cache = defaultCache();
    // hardware_concurrency() may return 0 when it cannot tell, and at least one job is needed.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    app.add_option("--manifest", manifest, "JSON array of sounds")->required();
    app.add_option("--out", out, "folder the sounds go to")->required();
    app.add_option("--cache", cache, "folder of sounds already made");
    app.add_option("--jobs", jobs, "sounds made at once")->check(CLI::PositiveNumber);
    // Returns from main after --help or a bad command line, with CLI11's exit code, so nothing
    // below runs.
    CLI11_PARSE(app, argc, argv);

    // A manifest that cannot be read or parsed and a failed build both end in one logged message
    // and exit code 1. The manifest is read in full before build() starts, so a bad entry at its
    // end stops the run before a sound is made.
    try {
        rz::soundgen::build(readManifest(manifest), {out, cache, jobs});
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
        return 1;
    }
    return 0;
}
