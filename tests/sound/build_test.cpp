// Builds real sounds through the whole chain and listens to them the way the app will.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "check.h"
#include "effects.h"
#include "music.h"
#include "pipeline.h"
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
    // Reads the number that follows a label, skipping the spaces and colons between them.
    // std::stod stops at the first character that can't belong to a number, so where sox prints
    // several columns the first one is taken. A label that isn't there throws with its name, so a
    // change in sox's wording shows up as that and not as a wrong level.
    auto field = [](const std::string& text, const std::string& name) {
        auto at = text.find(name);
        if (at == std::string::npos) throw std::runtime_error("sox printed no " + name);
        return std::stod(text.substr(text.find_first_not_of(" :", at + name.size())));
    };
    // sox writes both reports to standard error, hence .err. It takes two runs because `stats`
    // gives the levels in dB and `stat` gives the rough frequency.
    std::string stats = run({"sox", mp3.string(), "-n", "stats"}).err;
    std::string stat = run({"sox", mp3.string(), "-n", "stat"}).err;
    // The labels must match sox's text to the letter, including the run of three spaces inside
    // "Rough   frequency".
    return {field(stats, "RMS lev dB"), field(stats, "Pk lev dB"),
            field(stat, "Rough   frequency")};
}

std::string contents(const fs::path& file)
{
    // Binary mode keeps the bytes as they are on disk, which the byte for byte comparison of two
    // builds needs. A file that can't be opened reads as an empty string and doesn't throw.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SoundBuild : public ::testing::Test
{
  protected:
    // CTest runs each test in a process of its own, perhaps side by side.
    static fs::path dir()
    {
        // The process id keeps tests that run at the same moment out of each other's folders.
        // Within one process every call gives the same path, so the helpers can work it out afresh
        // each time.
        return fs::temp_directory_path() / ("rozuv-sound-build-" + std::to_string(getpid()));
    }
    static Options options(const std::string& out)
    {
        // Each name gets an output tree of its own, but the cache folder is the same for all of
        // them. That sharing is what lets a build into "again" find what the build into "out" left
        // behind.
        return {dir() / out, dir() / "cache", 4, {ROZUV_TEST_DATA}};
    }

    // The order matters for the first two: they say the same words in two voices, and the speaker
    // test compares them by index. The cache test also changes the text of the first. The trailing
    // true marks a short beat, which has its own limit on length.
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
    // Set once in SetUpTestSuite and read by the cache test as the time a build takes with nothing
    // cached.
    static inline double firstBuildSeconds = 0;

    // Runs once per process, before the first test of the suite. When each test has a process of
    // its own, each one pays for this full build.
    static void SetUpTestSuite()
    {
        // Must come before the clock starts and before the build: a folder left by an earlier
        // process with the same id would hold a filled cache, and the first build would then look
        // far too quick.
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
        // An ASSERT, since measuring needs the file to be there. The checks after it are EXPECTs,
        // so one run reports each sound that is off and not just the first.
        ASSERT_TRUE(fs::exists(out(r))) << r.output;
        Measure m = measure(out(r));
        Stats s = soxStats(out(r));
        EXPECT_GT(m.seconds, 0.05) << r.output;
        EXPECT_LE(m.leadingSilence, 0.02) << r.output;
        // Together with the next line this holds the peak between -30 dB and just under full
        // scale: a peak at -0.05 dB fails as too close to clipping, one at -35 dB as next to
        // silent.
        EXPECT_LT(s.peakDb, -0.1) << r.output;
        EXPECT_GT(s.peakDb, -30) << r.output;
        if (r.shortBeat) {
            EXPECT_LT(m.seconds, 0.9) << r.output;
        }
    }
}

TEST_F(SoundBuild, VoicesShareOneLoudnessAndMusicSitsWellUnder)
{
    // The starting values lie outside what real sounds give, so the first reading replaces them: 0
    // dB is full scale, the top for an RMS level, and -100 dB is far below any audible take.
    // Effects are left out of both comparisons.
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
    // Taking the quietest voice against the loudest music makes the gap hold for every pair. With
    // voices at -20 and -21 dB and the loudest music at -31 dB, the spread is 1 and the gap 10, so
    // both checks pass.
    EXPECT_GE(quietestVoice - loudestMusic, 9.0);
}

// Pryl is lower, voice and formants, at Tovian's pace.
TEST_F(SoundBuild, TheTwoSpeakersAreEasyToTellApartAndSpeakAtOnePace)
{
    // Both files say "Good job!", so a difference comes from the speaker and not from the words.
    // If Tovian's rough frequency is 500 Hz, Pryl's must be under 460 Hz; if Tovian takes 1.0 s,
    // Pryl must take between 0.9 and 1.1 s.
    const auto tovian = out(requests[0]), pryl = out(requests[1]);
    EXPECT_LT(soxStats(pryl).roughHz, soxStats(tovian).roughHz * 0.92);
    EXPECT_NEAR(measure(pryl).seconds, measure(tovian).seconds, measure(tovian).seconds * 0.1);
}

TEST_F(SoundBuild, LyricTimingsMatchTheRenderedSong)
{
    // The timings come from the score and the length from the finished mp3, so this catches the
    // two drifting apart, which would put the highlighted words out of step with the song.
    SongTiming timing = songTiming(fs::path(ROZUV_TEST_DATA) / "little_song.score");
    Measure m = measure(dir() / "out" / "Songs/Little Song.mp3");
    EXPECT_NEAR(m.seconds, timing.length, 0.002);  // a loop is cut to its bars, to the sample
    // The last syllable is held to the very end of the tune. In this score it starts on beat 12
    // and lasts 4, so at half a second a beat it ends at 8 s, which is also the length of the
    // file.
    EXPECT_NEAR(timing.lyrics.back().start + timing.lyrics.back().duration, m.seconds, 0.002);
}

TEST_F(SoundBuild, ASecondBuildTakesEverythingFromTheCache)
{
    // Only the names of the cache entries are kept. An entry added or dropped by the second build
    // shows up as a difference; work done over again under the same name would show in the time
    // limits instead.
    std::set<fs::path> before;
    for (const auto& e : fs::directory_iterator(dir() / "cache")) before.insert(e.path());

    auto began = std::chrono::steady_clock::now();
    build(requests, options("again"));
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_LT(seconds, 0.5);
    // The tighter of the two limits decides. After a first build of 3 s the second must finish
    // within 0.3 s; once the first takes 5 s or more, the fixed half second is the stricter one.
    EXPECT_LT(seconds, firstBuildSeconds / 10);

    std::set<fs::path> after;
    for (const auto& e : fs::directory_iterator(dir() / "cache")) after.insert(e.path());
    EXPECT_EQ(before, after);
    for (const auto& r : requests)
        EXPECT_EQ(contents(out(r)), contents(dir() / "again" / r.output)) << r.output;

    // A changed phrase is made anew; the rest still comes from the cache.
    auto changed = requests;
    // One new phrase must add exactly one entry. This also pins that the entry for the old phrase
    // stays in the cache, since replacing it would leave the count unchanged.
    changed[0].text = "Good job, well done!";
    build(changed, options("changed"));
    after.clear();
    for (const auto& e : fs::directory_iterator(dir() / "cache")) after.insert(e.path());
    EXPECT_EQ(after.size(), before.size() + 1);
}

TEST_F(SoundBuild, EveryEffectSoundsAndNoTwoAreAlike)
{
    // Covers the whole effect table and not just the few in the shared requests, so a newly added
    // effect is checked without touching this test.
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
        // The fingerprint rounds length to 10 ms, RMS level to a whole dB and rough frequency to
        // steps of 50 Hz. An effect of 0.42 s at -18.3 dB and 1230 Hz gives "42/-18/25". Two
        // effects count as alike only when all three parts agree.
        std::string print = std::to_string(std::lround(m.seconds * 100)) + "/" +
                            std::to_string(std::lround(s.rmsDb)) + "/" +
                            std::to_string(std::lround(s.roughHz / 50));
        // emplace leaves an existing entry alone, so on a clash seen[print] still names the effect
        // that had this fingerprint first.
        EXPECT_TRUE(seen.emplace(print, r.text).second) << r.text << " sounds like " << seen[print];
    }
}

// Makes one synthesised layer from the arguments that follow sox's "synth", with its start and its
// gain. The arguments are taken by value, so putting "synth" in front doesn't change the caller's
// list.
Layer sox(std::vector<std::string> args, double at = 0, double gainDb = 0)
{
    args.insert(args.begin(), "synth");
    return {Layer::Source::Synth, std::move(args), at, gainDb};
}

// The recipes these effects had before the check listened for offsets and small speakers.
TEST(EffectCheck, RefusesTheOldRecipesAndPassesTheirMends)
{
    const auto work =
        fs::temp_directory_path() / ("rozuv-effect-check-" + std::to_string(getpid()));
    fs::create_directories(work);
    // One footstep, used four times in Walking4 at 0, 0.28, 0.56 and 0.84, with every second one a
    // little quieter.
    const std::vector<std::string> thud = {"0.09", "sine",  "110/60", "fade",
                                           "q",    "0.003", "0.09",   "0.07"};
    const struct
    {
        // Must also be the name of an effect in the real table, because the loop below looks up
        // today's recipe under it.
        std::string_view name;
        std::vector<Layer> old;
        const char* fault;  // or several, split at '|'; an old take made of noise wanders from
                            // one make to the next, so it may be refused for either fault
    } cases[] = {
        {"Wrong",
         {sox({"0.2", "sawtooth", "311", "gain", "-8", "lowpass", "1800", "fade", "q", "0.01",
               "0.2", "0.04"}),
          sox({"0.38", "sawtooth", "233/196", "gain", "-8", "lowpass", "1500", "fade", "q", "0.01",
               "0.38", "0.2"},
              0.22)},
         "DC offset"},
        {"SfxBurp",
         {sox({"0.5", "sawtooth", "96/70", "gain", "-8", "lowpass", "650", "tremolo", "26", "65",
               "fade", "q", "0.03", "0.5", "0.22"})},
         "DC offset"},
        {"DogSingleBark1",
         {sox({"0.16", "sawtooth", "420/240", "gain", "-6", "lowpass", "1600", "fade", "q", "0.005",
               "0.16", "0.1"}),
          sox({"0.12", "brownnoise", "gain", "-4", "bandpass", "900", "600", "fade", "q", "0.003",
               "0.12", "0.09"},
              0, -6)},
         "small speaker|DC offset"},
        {"CatMeow4",
         {sox({"0.7", "sawtooth", "520/780", "gain", "-8", "lowpass", "2400", "tremolo", "5", "20",
               "fade", "q", "0.08", "0.7", "0.35"}),
          sox({"0.4", "sawtooth", "780/560", "gain", "-8", "lowpass", "2000", "fade", "q", "0.02",
               "0.4", "0.3"},
              0.6)},
         "DC offset"},
        {"Walking4",
         {sox(thud), sox(thud, 0.28, -1), sox(thud, 0.56), sox(thud, 0.84, -1),
          sox({"0.05", "brownnoise", "lowpass", "900", "fade", "q", "0.002", "0.05", "0.04"}, 0,
              -10),
          sox({"0.05", "brownnoise", "lowpass", "900", "fade", "q", "0.002", "0.05", "0.04"}, 0.56,
              -10)},
         "small speaker|DC offset"},
        {"cannonshot",
         {sox({"0.45", "brownnoise", "gain", "-1", "lowpass", "700", "fade", "q", "0.001", "0.45",
               "0.4"}),
          sox({"0.3", "sine", "110/38", "fade", "q", "0.001", "0.3", "0.28"}, 0, -2),
          sox({"0.08", "whitenoise", "gain", "-4", "highpass", "2000", "fade", "q", "0.001", "0.08",
               "0.07"},
              0, -6)},
         // Its brown noise wanders, so the old take is refused for one fault or the other.
         "small speaker|DC offset"},
        {"SfxEat",
         {sox({"0.09", "brownnoise", "gain", "-3", "lowpass", "2600", "tremolo", "45", "80", "fade",
               "q", "0.005", "0.09", "0.05"}),
          sox({"0.09", "brownnoise", "gain", "-3", "lowpass", "2200", "tremolo", "38", "80", "fade",
               "q", "0.005", "0.09", "0.05"},
              0.2, -2),
          sox({"0.1", "brownnoise", "gain", "-3", "lowpass", "2400", "tremolo", "50", "80", "fade",
               "q", "0.005", "0.1", "0.06"},
              0.4, -1),
          sox({"0.12", "sine", "150/110", "fade", "q", "0.02", "0.12", "0.08"}, 0.55, -10)},
         "small speaker|DC offset"},
        {"monstersnoring1",
         {sox({"1.3", "brownnoise", "gain", "-3", "lowpass", "420", "tremolo", "28", "60", "fade",
               "q", "0.45", "1.3", "0.5"}),
          sox({"0.9", "pinknoise", "gain", "-6", "bandpass", "1400", "900", "fade", "h", "0.35",
               "0.9", "0.5"},
              1.5, -8)},
         "small speaker|DC offset"},
        {"ShipHorn1",
         {sox({"1.6", "sawtooth", "73", "sawtooth", "110", "gain", "-10", "lowpass", "700", "fade",
               "q", "0.15", "1.6", "0.4"})},
         "small speaker"},
        {"Drum4",
         {{Layer::Source::Notes,
           {"title: effect\nloop: no\ntempo: 140\nmeter: 4/4\ntrack kit: drums volume=115\n"
            "  tom-hi:  |x.x.............|\n  tom-mid: |....x.x.........|\n"
            "  tom-low: |........x.x.....|\n  kick:    |............x...|\n"
            "  crash:   |............x...|\n"}}},
         "small speaker"},
    };
    // Renders a recipe, encodes it and judges the mp3, so old and present recipes are measured in
    // the form they are delivered in. It calls the steps directly and not build(), so no cached
    // result can stand in for a fresh take.
    auto faultOfMade = [&](const Effect& effect) {
        const auto mp3 = scratch(work, ".mp3");
        encodeMp3(renderEffect(effect, work), mp3, 80, work);
        return faultOf(measure(mp3), Kind::Effect, false);
    };
    for (const auto& c : cases) {
        const std::string old = faultOfMade({c.name, c.old});
        bool named = false;
        // Walks the alternatives until one is found in the reported fault. For "small speaker|DC
        // offset" the bar is at 13, so the first piece is tried and 14 characters are dropped. "DC
        // offset" then has no bar, and the two std::min calls keep the cut at its end: removing
        // more than a string_view holds is undefined.
        for (std::string_view faults = c.fault; !faults.empty() && !named;) {
            const auto bar = std::min(faults.find('|'), faults.size());
            named = old.find(faults.substr(0, bar)) != std::string::npos;
            faults.remove_prefix(std::min(bar + 1, faults.size()));
        }
        EXPECT_TRUE(named) << c.name << ": " << old;
        // Must be an ASSERT, as the next line dereferences the pointer.
        ASSERT_NE(findEffect(c.name), nullptr) << c.name;
        EXPECT_EQ(faultOfMade(*findEffect(c.name)), "") << c.name;
    }
    fs::remove_all(work);
}

// Both tunes once had a pass that was no whole number of the synthesiser's blocks, and their held
// chords clicked at every wrap.
TEST(MusicCheck, RefusesALoopThatClicksWhereItWrapsAround)
{
    const auto dir = fs::temp_directory_path() / ("rozuv-seam-check-" + std::to_string(getpid()));
    fs::create_directories(dir / "old");
    // The last entry is the folder where the altered scores are put, so that build() can find
    // them.
    const Options options{dir / "out", dir / "cache", 2, {dir / "old"}};
    const struct
    {
        const char* tune;
        const char *tempo, *oldTempo;
    } cases[] = {{"Planet Drift", "tempo: 75\n", "tempo: 76\n"},
                 {"Story Steps", "tempo: 90\n", "tempo: 88\n"}};
    for (const auto& c : cases) {
        const auto tune = findTune(c.tune, {});
        ASSERT_TRUE(tune) << c.tune;
        std::string old = tune->text;
        const auto at = old.find(c.tempo);
        ASSERT_NE(at, std::string::npos) << c.tune;
        // The text searched for ends in the newline, so only a line with exactly this tempo
        // matches. The rest of the tune stays as it is, and a refusal can then be put down to the
        // tempo alone.
        old.replace(at, std::string_view(c.tempo).size(), c.oldTempo);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before build() reads it.
        std::ofstream(dir / "old" / "old.score") << old;
        // The failure line is reached only if build() returns. The message is checked too, because
        // a runtime_error for some other reason must not pass for the click.
        try {
            build({{Kind::Music, "old.mp3", c.tune}}, options);
            ADD_FAILURE() << c.tune << " built at its old tempo";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("clicks where it wraps"), std::string::npos)
                << e.what();
        }
        // The altered score keeps its title, so it has to go before the next build asks for the
        // same name; that build should get the tune as it stands today.
        fs::remove(dir / "old" / "old.score");
        EXPECT_NO_THROW(build({{Kind::Music, "new.mp3", c.tune}}, options)) << c.tune;
    }
    fs::remove_all(dir);
}

// The shell's click was the buttons' click under another name; an effect may be heard under
// another name only where its table says so.
TEST(EffectCheck, RefusesAnEffectUnderAnotherNameUnlessDeclared)
{
    const auto dir = fs::temp_directory_path() / ("rozuv-effect-copy-" + std::to_string(getpid()));
    const Options options{dir / "out", dir / "cache", 2};
    try {
        // The second request is in order, its file and effect sharing a name. Only the first is at
        // fault, and the message has to name both its file and the effect it copies.
        build({{Kind::Effect, "AlertSounds/click.mp3", "SfxClick"},
               {Kind::Effect, "Sfx/SfxClick.mp3", "SfxClick"}},
              options);
        ADD_FAILURE() << "built a copy under another name";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("AlertSounds/click.mp3 is the effect SfxClick"),
                  std::string::npos)
            << e.what();
    }
    // "click" is now an effect of its own, and SfxBoing may also be heard as Boing1 because the
    // table says so. The folders are those of the refused build, so whatever it left there must
    // not get in the way.
    EXPECT_NO_THROW(build({{Kind::Effect, "AlertSounds/click.mp3", "click"},
                           {Kind::Effect, "Sfx/SfxClick.mp3", "SfxClick"},
                           {Kind::Effect, "boing/Boing1.mp3", "SfxBoing"},
                           {Kind::Effect, "Sfx/SfxBoing.mp3", "SfxBoing"}},
                          options));
    fs::remove_all(dir);
}

// A print cut short in the cache, by a full disk or a killed build, is made again.
TEST(EffectCheck, MakesAPrintCutShortAgain)
{
    const auto dir = fs::temp_directory_path() / ("rozuv-effect-print-" + std::to_string(getpid()));
    const Options options{dir / "out", dir / "cache", 2};
    const std::vector<Request> pop = {{Kind::Effect, "Sfx/SfxPop.mp3", "SfxPop"}};
    build(pop, options);
    // Cuts the prints down to 5 bytes but leaves the rest of the cache and the output in place, so
    // the next build meets a damaged print among good files.
    for (const auto& e : fs::directory_iterator(options.cacheDir))
        if (e.path().extension() == ".print") fs::resize_file(e.path(), 5);
    EXPECT_NO_THROW(build(pop, options));
    for (const auto& e : fs::directory_iterator(options.cacheDir)) {
        if (e.path().extension() == ".print") {
            // Not throwing isn't enough: a print passed over and left at 5 bytes would fail here.
            EXPECT_GT(fs::file_size(e.path()), 32u);
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rz::soundgen
