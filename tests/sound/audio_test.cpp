/*
 * Tests the sound generator from raw samples to finished files: levelling, trimming, text for the
 * synthesiser, MP3 measurement, the fault checks and the search for copies. Waves are made from
 * pure tones and silence, so length and loudness can be worked out by hand. The fault and copy
 * checks get hand-written figures and prints instead of audio, so their limits are tested without
 * encoding anything. Only the measuring test writes files, to a temporary folder named after the
 * process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "audio.h"
#include "check.h"
#include "pipeline.h"
#include "voice.h"

namespace rz::soundgen {
namespace {

// The amplitude is the peak, so the RMS lies about 3 dB below it: 0.3 gives 0.3 / sqrt(2), or
// about -13.5 dB.
Wave tone(double seconds, double amplitude, double hz = 440, int rate = 44100)
{
    Wave w;
    w.rate = rate;
    w.samples.resize(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < w.samples.size(); ++i)
        w.samples[i] =
            static_cast<float>(amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
    return w;
}

TEST(Level, ReachesTheTargetWithoutPassingTheCeiling)
{
    struct Case
    {
        const char* what;
        Wave wave;
    };
    // The tone is about 10 dB too quiet, but raising everything by that much would take the 0.9
    // clicks to well over 2, past the ceiling of about 0.84. One gain for the whole wave cannot
    // meet both limits.
    Wave spiky = tone(0.5, 0.05);
    for (size_t i = 1000; i < spiky.samples.size(); i += 5000) spiky.samples[i] = 0.9f;  // clicks
    Wave loud = tone(0.5, 0.9);
    Case cases[] = {
        {"quiet tone", tone(0.5, 0.01)}, {"loud tone", loud}, {"quiet with spikes", spiky}};
    // By reference, because levelTo changes the wave in place and the checks read the result.
    for (auto& c : cases) {
        levelTo(c.wave, -19.0, -1.5);
        EXPECT_NEAR(rmsDb(c.wave), -19.0, 0.5) << c.what;
        EXPECT_LE(peakDb(c.wave), -1.5 + 1e-3) << c.what;
    }
}

TEST(Trim, CutsSilenceAtBothEndsAndKeepsTheSound)
{
    Wave w;
    // The sample counts here rely on a new Wave having a rate of 44100.
    w.samples.assign(4410, 0.0f);  // 0.1 s silence
    Wave t = tone(0.3, 0.5);
    w.samples.insert(w.samples.end(), t.samples.begin(), t.samples.end());
    w.samples.resize(w.samples.size() + 22050, 0.0f);  // 0.5 s silence
    trimSilence(w, -40, 0.003, 0.03);
    // Of 0.9 s in all, the 0.3 s tone stays with 3 ms before it and 30 ms after it.
    EXPECT_NEAR(w.seconds(), 0.3 + 0.003 + 0.03, 0.002);
    EXPECT_EQ(w.samples.front(), 0.0f);  // faded in, so the cut does not click

    // With no sound to keep, not even the margins remain: the wave comes back empty.
    Wave silent;
    silent.samples.assign(1000, 0.0f);
    trimSilence(silent, -40, 0.003, 0.03);
    EXPECT_TRUE(silent.samples.empty());
}

TEST(Speakable, SpellsOutWhatTheSynthesiserCannotRead)
{
    // The accented letter takes two bytes in UTF-8 and each becomes a space, hence the two spaces
    // after "caf".
    const std::pair<const char*, const char*> cases[] = {
        {"It's 20\u00B0", "It's 20 degrees "},
        {"Tom\u2019s hat", "Tom's hat"},
        {"caf\u00E9", "caf  "},
        {"line\nbreak", "line break"},
    };
    for (const auto& [text, spoken] : cases) EXPECT_EQ(speakable(text), spoken) << text;
}

// The checks must hear an MP3 as the app's gapless decoder does: same length, same start.
TEST(Measure, SeesThroughTheCodersDelayAndPadding)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("rozuv-sound-measure-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const struct
    {
        double silence, sound;
    } cases[] = {{0.0, 0.3}, {0.1, 0.5}, {0.05, 1.234}};
    for (const auto& c : cases) {
        Wave w;
        w.samples.assign(static_cast<size_t>(c.silence * 44100), 0.0f);
        Wave t = tone(c.sound, 0.3);
        w.samples.insert(w.samples.end(), t.samples.begin(), t.samples.end());
        encodeMp3(w, dir / "m.mp3", 64, dir);
        Measure m = measure(dir / "m.mp3");
        // An MP3 frame holds 1152 samples, about 26 ms at this rate, and none of the three lengths
        // fills whole frames. Padding left in the count would break the 1 ms limit. The silence
        // also lowers the expected RMS: 0.1 s before 0.5 s of tone costs about 0.8 dB.
        EXPECT_NEAR(m.seconds, c.silence + c.sound, 0.001);
        EXPECT_NEAR(m.leadingSilence, c.silence, 0.002);
        EXPECT_LT(m.trailingSilence, 0.03);  // what sox leaves undecoded of the last frame
        // MP3 coding costs a pure tone a little under a dB.
        EXPECT_NEAR(m.rmsDb,
                    toDb(0.3 / std::sqrt(2.0)) + toDb(std::sqrt(c.sound / (c.sound + c.silence))),
                    1.0);
    }
    std::filesystem::remove_all(dir);
}

TEST(Checks, NameWhatIsWrong)
{
    const struct
    {
        // The rows fill this by position: seconds, peak dB, RMS dB, leading silence, trailing
        // silence, DC offset, the small speaker figure, a member left empty and, in two music
        // rows, the click at the wrap. A new member in the middle would shift them.
        Measure m;
        // The limits depend on the kind: an RMS of -19 passes for a voice and is a fault for
        // music, which passes at -30.
        Kind kind;
        bool shortBeat;
        const char* fault;  // empty: passes
    } cases[] = {
        {{0.5, -3, -19, 0, 0, 0, 0.5, {}}, Kind::Voice, false, ""},
        {{0.03, -3, -19, 0, 0, 0, 0.5, {}}, Kind::Voice, false, "lasts only"},
        {{0.5, -3, -19, 0.05, 0, 0, 0.5, {}}, Kind::Voice, false, "starts with"},
        {{0.5, 0, -19, 0, 0, 0, 0.5, {}}, Kind::Voice, false, "clips"},
        {{0.5, -3, -25, 0, 0, 0, 0.5, {}}, Kind::Voice, false, "RMS"},
        {{0.95, -3, -19, 0, 0, 0, 0.5, {}}, Kind::Voice, true, "short beat"},
        {{30, -10, -30, 0, 0, 0, 0.5, {}}, Kind::Music, false, ""},
        {{30, -5, -19, 0, 0, 0, 0.5, {}}, Kind::Music, false, "RMS"},
        {{30, -10, -30, 0, 0.5, 0, 0.5, {}}, Kind::Music, false, "ends with"},
        {{30, -10, -30, 0, 0, 0, 0.1, {}}, Kind::Music, false, "small speaker"},
        {{30, -10, -30, 0, 0, 0, 0.5, {}, 1.2}, Kind::Music, false, ""},
        {{30, -10, -30, 0, 0, 0, 0.5, {}, 2.8}, Kind::Music, false, "clicks where it wraps"},
        {{0.3, -40, -50, 0, 0, 0, 0.5, {}}, Kind::Effect, false, "silent"},
        {{0.3, -3, -22, 0, 0, 0.05, 0.2, {}}, Kind::Effect, false, ""},
        {{0.3, -3, -22, 0, 0, 0.6, 0.2, {}}, Kind::Effect, false, "DC offset"},
        {{0.3, -3, -22, 0, 0, 0, 0.1, {}}, Kind::Effect, false, "small speaker"},
    };
    for (const auto& c : cases) {
        std::string fault = faultOf(c.m, c.kind, c.shortBeat);
        // A passing row needs its own exact comparison, since find("") succeeds in any string and
        // would let every fault through.
        if (*c.fault == '\0') {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        }
    }
}

// Prints of four bands a frame: a rising whoop, and others to hold against it.
std::vector<float> printOf(int frames, float start, float step)
{
    // Values run frame by frame, each band 6 below the one before: printOf(40, -40, 0.5) begins
    // -40, -46, -52, -58 and its second frame begins at -39.5.
    std::vector<float> print;
    for (int f = 0; f < frames; ++f)
        for (int band = 0; band < 4; ++band) print.push_back(start + step * f - 6.0f * band);
    return print;
}

TEST(Copies, AreTheSameSoundUnderAnotherNameOrAnotherRecipe)
{
    const auto whoop = printOf(40, -40, 0.5);
    auto louder = whoop, noisy = whoop;
    // The same step on every value changes the level but not the shape, which is what the
    // comparison must go by.
    for (auto& v : louder) v += 3;
    // With four bands a frame, bands 0 and 2 always go down by 0.4 and bands 1 and 3 up, so the
    // mean stays the same.
    for (size_t i = 0; i < noisy.size(); ++i) noisy[i] += (i % 2 ? 0.4f : -0.4f);
    EXPECT_TRUE(nearSame(whoop, louder));
    EXPECT_TRUE(nearSame(whoop, noisy));
    EXPECT_FALSE(nearSame(whoop, printOf(40, -20, -0.5)));  // falls where the other rises
    EXPECT_FALSE(nearSame(whoop, printOf(60, -40, 0.5)));   // half as long again
    EXPECT_FALSE(nearSame(whoop, {}));

    // Flat and half as long as the whoop, so where the two are paired under the same "1", it is
    // that value and not the print that gives them away.
    const auto other = printOf(20, -30, 0);
    const struct
    {
        const char* what;
        std::vector<Placed> placed;
        const char* fault;  // empty: none
    } cases[] = {
        {"an effect in two folders under its own name",
         {{"a/Pop.mp3", Kind::Effect, "Pop", "1", whoop},
          {"b/Pop.mp3", Kind::Effect, "Pop", "1", whoop}},
         ""},
        {"an effect under another name",
         {{"a/Pop.mp3", Kind::Effect, "Pop", "1", whoop},
          {"b/click.mp3", Kind::Effect, "Pop", "1", whoop}},
         "b/click.mp3 is the effect Pop"},
        {"a copy declared",
         {{"a/Pop.mp3", Kind::Effect, "Pop", "1", whoop},
          {"b/Bang.mp3", Kind::Effect, "Pop", "1", whoop}},
         ""},
        {"two recipes that make the same bytes",
         {{"a/Pop.mp3", Kind::Effect, "Pop", "1", whoop},
          {"a/Snap.mp3", Kind::Effect, "Snap", "1", other}},
         "Pop and Snap"},
        {"two recipes that sound the same",
         {{"a/Pop.mp3", Kind::Effect, "Pop", "1", whoop},
          {"a/Snap.mp3", Kind::Effect, "Snap", "2", louder}},
         "Pop and Snap"},
        {"a tune under several track names, and two tunes",
         {{"Bg1.mp3", Kind::Music, "Tune", "1", whoop},
          {"Bg2.mp3", Kind::Music, "Tune", "1", whoop},
          {"Other.mp3", Kind::Music, "Other", "2", other}},
         ""},
        {"one phrase in two files",
         {{"one.mp3", Kind::Voice, "one", "1", {}}, {"won.mp3", Kind::Voice, "one", "1", {}}},
         ""},
    };
    for (const auto& c : cases) {
        // Stands in for the list of declared copies: Pop may also be called Bang, so b/Bang.mp3
        // passes where b/click.mp3 is a fault.
        auto faults = copyFaults(c.placed, [](std::string_view name, std::string_view stem) {
            return name == "Pop" && stem == "Bang";
        });
        if (*c.fault == '\0') {
            // The message is built only when the check fails, so front() is not called on an empty
            // list.
            EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.front();
        } else {
            // ASSERT, because the next line reads faults[0]. The count also makes sure that one
            // pair is reported once.
            ASSERT_EQ(faults.size(), 1u) << c.what;
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
        }
    }
}

}  // namespace
}  // namespace rz::soundgen
