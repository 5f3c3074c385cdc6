// Builds real sounds through the whole chain and listens to them the way the app will.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "check.h"
#include "process.h"
#include "soundgen.h"

namespace rz::soundgen {
namespace {

namespace fs = std::filesystem;

// What `sox FILE -n stats` and `stat` say: an opinion independent of our own measuring.
struct Stats
{
    double rmsDb, peakDb, roughHz;
};

Stats soxStats(const fs::path& mp3)
{
    auto field = [](const std::string& text, const std::string& name) {
        auto at = text.find(name);
        if (at == std::string::npos) throw std::runtime_error("sox printed no " + name);
        return std::stod(text.substr(text.find_first_not_of(" :", at + name.size())));
    };
    std::string stats = run({"sox", mp3.string(), "-n", "stats"}).err;
    std::string stat = run({"sox", mp3.string(), "-n", "stat"}).err;
    return {field(stats, "RMS lev dB"), field(stats, "Pk lev dB"),
            field(stat, "Rough   frequency")};
}

std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SoundBuild : public ::testing::Test
{
  protected:
    // CTest runs each test in a process of its own, perhaps side by side.
    static fs::path dir()
    {
        return fs::temp_directory_path() / ("rozuv-sound-build-" + std::to_string(getpid()));
    }
    static Options options(const std::string& out)
    {
        return {dir() / out, dir() / "cache", 4, {ROZUV_TEST_DATA}};
    }

    static inline const std::vector<Request> requests = {
        {Kind::Voice, "CommonSounds/zz_Games/Good Job!_Tovian.mp3", "Good job!",
         VoiceStyle::Tovian},
        {Kind::Voice, "CommonSounds/zz_Games/Good Job!_Pryl.mp3", "Good job!", VoiceStyle::Pryl},
        {Kind::Voice, "CommonSounds/Numbers/77.mp3", "seventy seven", VoiceStyle::Plain, true},
        {Kind::Voice, "CommonSounds/Numbers/77_Pryl.mp3", "seventy seven", VoiceStyle::Pryl, true},
        {Kind::Voice, "Games/Weather/It's 20\u00B0 ... today!_Tovian.mp3", "It's 20\u00B0 today!"},
        {Kind::Voice, "Games/Count/Let's count the apples together.mp3",
         "Let's count the apples together.", VoiceStyle::Plain},
        {Kind::Music, "Music/Sunny Meadow.mp3", "Sunny Meadow"},
        {Kind::Music, "Music/Starry Night Chimes.mp3", "Starry Night Chimes"},
        {Kind::Music, "Songs/Little Song.mp3", "Little Song"},
        {Kind::Effect, "Sfx/Sfx pick.mp3", "Sfx pick"},
        {Kind::Effect, "Sfx/2_RightAnswerSound.mp3", "2_RightAnswerSound"},
        {Kind::Effect, "Sfx/7_WrongAnswerSound.mp3", "7_WrongAnswerSound"},
        {Kind::Effect, "Sfx/Cheerkids1.mp3", "Cheerkids1"},
    };
    static inline double firstBuildSeconds = 0;

    static void SetUpTestSuite()
    {
        fs::remove_all(dir());
        auto began = std::chrono::steady_clock::now();
        build(requests, options("out"));
        firstBuildSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    static void TearDownTestSuite() { fs::remove_all(dir()); }

    static fs::path out(const Request& r) { return dir() / "out" / r.output; }
};

TEST_F(SoundBuild, EverySoundPlaysStartsAtOnceAndDoesNotClip)
{
    for (const auto& r : requests) {
        ASSERT_TRUE(fs::exists(out(r))) << r.output;
        Measure m = measure(out(r));
        Stats s = soxStats(out(r));
        EXPECT_GT(m.seconds, 0.05) << r.output;
        EXPECT_LE(m.leadingSilence, 0.02) << r.output;
        EXPECT_LT(s.peakDb, -0.1) << r.output;
        EXPECT_GT(s.peakDb, -30) << r.output;
        if (r.shortBeat) {
            EXPECT_LT(m.seconds, 0.9) << r.output;
        }
    }
}

TEST_F(SoundBuild, VoicesShareOneLoudnessAndMusicSitsWellUnder)
{
    double quietestVoice = 0, loudestVoice = -100, loudestMusic = -100;
    for (const auto& r : requests) {
        double rms = soxStats(out(r)).rmsDb;
        if (r.kind == Kind::Voice) {
            quietestVoice = std::min(quietestVoice, rms);
            loudestVoice = std::max(loudestVoice, rms);
        } else if (r.kind == Kind::Music) {
            loudestMusic = std::max(loudestMusic, rms);
        }
    }
    EXPECT_LE(loudestVoice - quietestVoice, 2.0);
    EXPECT_GE(quietestVoice - loudestMusic, 9.0);
}

// Pryl is lower, voice and formants, at Tovian's pace.
TEST_F(SoundBuild, TheTwoSpeakersAreEasyToTellApartAndSpeakAtOnePace)
{
    const auto tovian = out(requests[0]), pryl = out(requests[1]);
    EXPECT_LT(soxStats(pryl).roughHz, soxStats(tovian).roughHz * 0.92);
    EXPECT_NEAR(measure(pryl).seconds, measure(tovian).seconds, measure(tovian).seconds * 0.1);
}

TEST_F(SoundBuild, LyricTimingsMatchTheRenderedSong)
{
    SongTiming timing = songTiming(fs::path(ROZUV_TEST_DATA) / "little_song.score");
    Measure m = measure(dir() / "out" / "Songs/Little Song.mp3");
    EXPECT_NEAR(m.seconds, timing.length, 0.002);  // a loop is cut to its bars, to the sample
    EXPECT_NEAR(timing.lyrics.back().start + timing.lyrics.back().duration, m.seconds, 0.002);
}

TEST_F(SoundBuild, ASecondBuildTakesEverythingFromTheCache)
{
    std::set<fs::path> before;
    for (const auto& e : fs::directory_iterator(dir() / "cache")) before.insert(e.path());

    auto began = std::chrono::steady_clock::now();
    build(requests, options("again"));
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_LT(seconds, 0.5);
    EXPECT_LT(seconds, firstBuildSeconds / 10);

    std::set<fs::path> after;
    for (const auto& e : fs::directory_iterator(dir() / "cache")) after.insert(e.path());
    EXPECT_EQ(before, after);
    for (const auto& r : requests)
        EXPECT_EQ(contents(out(r)), contents(dir() / "again" / r.output)) << r.output;

    // A changed phrase is made anew; the rest still comes from the cache.
    auto changed = requests;
    changed[0].text = "Good job, well done!";
    build(changed, options("changed"));
    after.clear();
    for (const auto& e : fs::directory_iterator(dir() / "cache")) after.insert(e.path());
    EXPECT_EQ(after.size(), before.size() + 1);
}

TEST_F(SoundBuild, EveryEffectSoundsAndNoTwoAreAlike)
{
    std::vector<Request> all;
    for (const auto& name : effectNames())
        all.push_back({Kind::Effect, "fx/" + name + ".mp3", name});
    build(all, options("effects"));
    std::map<std::string, std::string> seen;  // decoded audio fingerprint -> effect
    for (const auto& r : all) {
        const auto file = dir() / "effects" / r.output;
        Measure m = measure(file);
        EXPECT_EQ(faultOf(m, Kind::Effect, false), "") << r.text;
        Stats s = soxStats(file);
        std::string print = std::to_string(std::lround(m.seconds * 100)) + "/" +
                            std::to_string(std::lround(s.rmsDb)) + "/" +
                            std::to_string(std::lround(s.roughHz / 50));
        EXPECT_TRUE(seen.emplace(print, r.text).second) << r.text << " sounds like " << seen[print];
    }
}

}  // namespace
}  // namespace rz::soundgen
