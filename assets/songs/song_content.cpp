// The songs to the content build: each song's movie from its builder, its music from its score
// into its pack, the sounds its clips' cue labels name, and "RhymeData.xml" with every song's
// lines timed by its score.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "content/content_class.h"
#include "songs/rhyme_data.h"
#include "songs/song_plan.h"
#include "songs/tap_sound.h"
#include "sound/soundgen.h"

namespace rz::songs::art {

namespace {

using rz::content::Activity;
using rz::content::SoundNeed;

struct Song
{
    std::string_view id;
    SongMovie movie;
};

constexpr Song songs[] = {
    {"Rozuv2_CountToTen", countToTen},
    {"Rozuv2_VowelSong", vowelSong},
    {"Rozuv2_AroundTheWorld", aroundTheWorld},
    {"Rozuv2_PlanetsInARow", planetsInARow},
};

std::filesystem::path scoreOf(const Activity& a)
{
    return std::filesystem::path(ROZUV_SONG_SCORES_DIR) / (a.arg("score") + ".score");
}

SongPlan planOf(const Activity& a)
{
    return {lines::readSongSheet(scoreOf(a))};
}

SongMovie movieOf(const Activity& a)
{
    for (auto& s : songs) {
        if (s.id == a.id) return s.movie;
    }
    throw std::runtime_error("no movie builder for the song " + a.id);
}

// Every cue label of every clip in the movie, which is what the song player can ask to play.
std::set<std::string> cueLabels(const build::MovieBuilder& mb)
{
    std::set<std::string> out;
    for (auto& sym : mb.movie().symbols) {
        auto* clip = std::get_if<movie::Clip>(&sym.body);
        if (!clip) continue;
        for (auto& l : clip->labels) {
            if (l.name.find("PS_") != std::string::npos) out.insert(l.name);
        }
    }
    return out;
}

build::MovieBuilder buildMovie(const Activity& a)
{
    build::MovieBuilder mb(1152, 768);
    movieOf(a)(planOf(a), mb);
    return mb;
}

std::vector<SoundNeed> soundsOf(const Activity& a)
{
    std::vector<SoundNeed> out;
    SoundNeed music;
    music.kind = SoundNeed::Kind::Music;
    music.file = "Music/" + a.id + ".mp3";
    music.text = planOf(a).sheet.title;
    music.inPack = true;
    out.push_back(music);
    for (auto& label : cueLabels(buildMovie(a))) {
        auto file = cueFile(label);
        if (!file) continue;
        SoundNeed cue;
        cue.kind = SoundNeed::Kind::Effect;
        cue.file = *file;
        cue.text = std::filesystem::path(*file).stem().string();
        cue.shared = true;
        out.push_back(cue);
    }
    return out;
}

std::vector<std::string> check(const Activity& a)
{
    std::vector<std::string> problems;
    if (a.ship != rz::content::Shipping::Pack) problems.push_back("a song ships as a pack");
    int times = std::atoi(a.arg("times").c_str());
    std::string type = a.arg("type");
    if (times < 1) problems.push_back("a song plays at least once (times)");
    if (type != "CONTINUE" && type != "ONE") problems.push_back("type is CONTINUE or ONE");
    try {
        SongPlan plan = planOf(a);
        double seconds = plan.sheet.seconds * std::max(1, times);
        if (seconds < 45 || seconds > 90)
            problems.push_back(fmt::format("it lasts {:.1f} s, not 45 to 90", seconds));
        lines::lyricsText(plan.sheet);
        auto mb = buildMovie(a);
        auto effects = soundgen::effectNames();
        for (auto& label : cueLabels(mb)) {
            if (label.find("DS_") != std::string::npos) continue;
            auto file = cueFile(label);
            if (!file) {
                problems.push_back("the cue " + label + " names no sound");
            } else if (std::find(effects.begin(), effects.end(),
                                 std::filesystem::path(*file).stem().string()) == effects.end()) {
                problems.push_back("the cue " + label + " names a sound we do not make");
            }
        }
        // A clip that stands still on a cue would play it on every frame.
        for (auto& sym : mb.movie().symbols) {
            auto* clip = std::get_if<movie::Clip>(&sym.body);
            if (!clip) continue;
            std::set<uint32_t> rests(clip->stops.begin(), clip->stops.end());
            for (auto& l : clip->labels) {
                if (l.name == "stop") rests.insert(l.frame);
            }
            for (auto& l : clip->labels) {
                bool cue = l.name.find("PS_") != std::string::npos;
                if (cue && (clip->frames == 1 || rests.count(l.frame)))
                    problems.push_back("the cue " + l.name +
                                       " stands on a frame where a clip rests");
            }
        }
        // A song that plays again starts over on its last tick, which lasts as long as the music
        // runs past its last half second: a quarter second at least, so a frame is sure to see it.
        double past = std::fmod(plan.sheet.seconds, 0.5);
        if (times > 1 && past > 0.2)
            problems.push_back(fmt::format("its music ends {:.2f} s past a half second", past));
        auto* root = std::get_if<movie::Clip>(&mb.movie().symbols.at(mb.movie().root).body);
        if (root && type == "ONE" && root->frames != 1)
            problems.push_back("a song that is not CONTINUE has one frame");
    } catch (const std::exception& e) {
        problems.push_back(e.what());
    }
    return problems;
}

struct SongContent : rz::content::ContentClass
{
    SongContent()
    {
        className = "song";
        movie = [](const Activity& a, build::MovieBuilder& mb) { mb = buildMovie(a); };
        sounds = soundsOf;
        inputs = [](const Activity& a) {
            std::ifstream in(scoreOf(a));
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        this->check = ::rz::songs::art::check;
    }
};

// "RhymeData.xml": a record per song, in catalogue order.
rz::content::AppArt rhymeData()
{
    return {"RhymeData.xml", [](const rz::content::Catalogue& cat, rz::content::ArtOutput& out) {
                std::vector<SongRecord> records;
                for (auto& a : cat.activities) {
                    if (a.className != "song") continue;
                    records.push_back({a.id, lines::lyricsText(planOf(a).sheet),
                                       std::atoi(a.arg("times").c_str()), a.arg("type")});
                }
                out.file("RhymeData.xml", writeRhymeData(records));
            }};
}

const bool registered = [] {
    rz::content::ContentRegistry::instance().add(SongContent());
    rz::content::ContentRegistry::instance().add(rhymeData());
    return true;
}();

}  // namespace

}  // namespace rz::songs::art
