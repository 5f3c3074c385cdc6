#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "mp3_maker.h"
#include "platform/audio.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using rz::platform::AsyncAudio;
using rz::platform::SdlAudio;
using rz::test::TempDir;
using rz::test::writeFile;

// 16-bit stereo at 44.1 kHz, the mixer's own format, holding `left` and `right` throughout.
std::string wav(double ms, int16_t left = 8000, int16_t right = -8000)
{
    auto frames = static_cast<uint32_t>(ms * 44.1);
    uint32_t data = frames * 4;
    std::string w = "RIFF";
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) w += char(v >> (8 * i));
    };
    auto u16 = [&](uint16_t v) {
        w += char(v);
        w += char(v >> 8);
    };
    u32(36 + data);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    w += "data";
    u32(data);
    for (uint32_t i = 0; i < frames; ++i) {
        u16(uint16_t(left));
        u16(uint16_t(right));
    }
    return w;
}

bool waitFor(const std::function<bool()>& done, milliseconds limit = milliseconds(5000))
{
    auto end = steady_clock::now() + limit;
    while (!done()) {
        if (steady_clock::now() > end) return false;
        std::this_thread::sleep_for(milliseconds(2));
    }
    return true;
}

class AudioTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        audio = SdlAudio::open({.cacheBytes = 1 << 20});
        if (!audio) GTEST_SKIP() << "no audio device";
    }
    fs::path put(const std::string& name, const std::string& bytes)
    {
        writeFile(dir / name, bytes);
        return dir / name;
    }
    TempDir dir;
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(AudioTest, PlaysMp3AndWavWithAwkwardNames)
{
    auto mp3 = put("what equals to...._Tovian!'°.mp3", rz::test::mp3Frames({}, 80));
    auto wave = put("Tamsel's °drum!.wav", wav(2000));
    auto junk = put("not a sound.mp3", "plain text, not audio");
    int a = audio->start(mp3, 0, 1);
    int b = audio->start(wave, 0, 1);
    int c = audio->start(junk, 0, 1);
    int d = audio->start(dir / "missing.mp3", 0, 1);
    int e = audio->start("", 0, 1);
    EXPECT_TRUE(waitFor([&] { return audio->playing(a) && audio->playing(b); }));
    EXPECT_TRUE(audio->decoded(mp3));
    EXPECT_FALSE(audio->playing(c) || audio->playing(d) || audio->playing(e));
    EXPECT_FALSE(audio->decoded(junk));

    audio->stop(a);
    EXPECT_FALSE(audio->playing(a));
    EXPECT_TRUE(audio->playing(b));
    audio->stopAll();
    EXPECT_FALSE(audio->playing(b));
}

TEST_F(AudioTest, StartPositionShortensTheVoice)
{
    auto wave = put("long.wav", wav(2000));
    audio->preload(wave);
    ASSERT_TRUE(waitFor([&] { return audio->decoded(wave); }));
    int whole = audio->start(wave, 0, 1);
    int tail = audio->start(wave, 1700, 1);
    int past = audio->start(wave, 5000, 1);
    EXPECT_TRUE(audio->playing(whole));
    EXPECT_TRUE(audio->playing(tail));
    EXPECT_FALSE(audio->playing(past));
    ASSERT_TRUE(waitFor([&] { return !audio->playing(tail); }));
    EXPECT_TRUE(audio->playing(whole));
}

// What the mixer sends to the device, seen after mixing.
std::atomic<int> loudestLeft{0}, loudestRight{0};
std::atomic<bool> swapped{false};

void listen(void*, Uint8* stream, int len)  // NOLINT(readability-non-const-parameter): SDL's type
{
    auto* s = reinterpret_cast<const int16_t*>(stream);
    for (int i = 0; i + 1 < len / 2; i += 2) {
        if (s[i] < 0 || s[i + 1] > 0) swapped = true;
        loudestLeft = std::max<int>(loudestLeft, s[i]);
        loudestRight = std::max<int>(loudestRight, -s[i + 1]);
    }
}

TEST_F(AudioTest, OddStartKeepsChannelsAndVolumesMultiply)
{
    auto wave = put("stereo.wav", wav(1000, 8000, -8000));
    audio->preload(wave);
    ASSERT_TRUE(waitFor([&] { return audio->decoded(wave); }));
    loudestLeft = loudestRight = 0;
    swapped = false;
    Mix_SetPostMix(listen, nullptr);
    audio->setMasterVolume(0.5);
    // 10.01 ms is no whole number of sample frames: the start must still fall on one.
    int v = audio->start(wave, 10.01, 0.5);
    ASSERT_TRUE(waitFor([&] { return loudestLeft > 0; }));
    std::this_thread::sleep_for(milliseconds(100));
    audio->stop(v);
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_FALSE(swapped);
    EXPECT_NEAR(loudestLeft, 2000, 20);
    EXPECT_NEAR(loudestRight, 2000, 20);
}

TEST_F(AudioTest, VoicesOverlapBeyondTheFirstChannels)
{
    auto wave = put("pop.wav", wav(2000));
    std::vector<int> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(audio->start(wave, 0, 0.1));
    EXPECT_TRUE(waitFor([&] {
        return std::all_of(voices.begin(), voices.end(), [&](int v) { return audio->playing(v); });
    }));
    EXPECT_GE(audio->mixerChannels(), 40);
}

TEST_F(AudioTest, CacheKeepsTheRecentlyUsedWithinItsBudget)
{
    // Each about 400 KiB decoded, against a budget of 1 MiB.
    auto a = put("a.wav", wav(2300)), b = put("b.wav", wav(2300)), c = put("c.wav", wav(2300));
    for (const auto& f : {a, b}) {
        audio->preload(f);
        ASSERT_TRUE(waitFor([&] { return audio->decoded(f); }));
    }
    audio->stop(audio->start(a, 0, 0));  // a is now the more recently used
    audio->preload(c);
    ASSERT_TRUE(waitFor([&] { return audio->decoded(c); }));
    EXPECT_TRUE(audio->decoded(a));
    EXPECT_FALSE(audio->decoded(b));
    EXPECT_LE(audio->cacheBytes(), 1u << 20);
}

// Leaving a game lets its spare sounds go; one still sounding plays to its end, and a sound
// asked for again is decoded anew.
TEST_F(AudioTest, DroppingDecodedSoundsSparesTheVoicesSounding)
{
    auto a = put("a.wav", wav(600)), b = put("b.wav", wav(300));
    audio->preload(b);
    ASSERT_TRUE(waitFor([&] { return audio->decoded(b); }));
    int v = audio->start(a, 0, 0.1);
    ASSERT_TRUE(waitFor([&] { return audio->playing(v); }));
    audio->dropDecoded();
    EXPECT_EQ(audio->cacheBytes(), 0u);
    EXPECT_FALSE(audio->decoded(a) || audio->decoded(b));
    EXPECT_TRUE(audio->playing(v));
    int w = audio->start(b, 0, 0.1);
    EXPECT_TRUE(waitFor([&] { return audio->playing(w) && audio->decoded(b); }));
    EXPECT_TRUE(waitFor([&] { return !audio->playing(v); }));
}

// A long sound is decoded while it plays: it keeps only its file, where decoded whole it would
// take 3.5 MiB, more than this cache holds. The one stream still starts where asked, follows the
// volumes and stops; a second long sound overlapping it is decoded whole and plays beside it.
TEST_F(AudioTest, LongSoundsStreamWhileTheyPlay)
{
    rz::test::Mp3Spec format;
    auto song = put("song.mp3", rz::test::mp3Frames(format, 766));  // 20 s
    auto loop = put("loop.mp3", rz::test::mp3Frames(format, 766));
    audio->setMasterVolume(0.5);
    int a = audio->start(song, 0, 0.5);
    ASSERT_TRUE(waitFor([&] { return audio->playing(a); }));
    EXPECT_TRUE(audio->decoded(song));
    EXPECT_LT(audio->cacheBytes(), 512u << 10);  // the file, 320 KiB
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    audio->setMasterVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    int b = audio->start(loop, 0, 1);
    int again = audio->start(song, 0, 1);
    ASSERT_TRUE(waitFor([&] { return audio->playing(b) && audio->playing(again); }));
    EXPECT_TRUE(audio->playing(a));
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio->stop(a);
    EXPECT_FALSE(audio->playing(a));
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(audio->playing(b));
    audio->stopAll();
    EXPECT_FALSE(audio->playing(b) || audio->playing(again));

    // Near its end the stream plays only what is left; past it, nothing.
    int tail = audio->start(song, 19700, 1);
    EXPECT_TRUE(audio->playing(tail));
    EXPECT_TRUE(waitFor([&] { return !audio->playing(tail); }, milliseconds(2000)));
    EXPECT_FALSE(audio->playing(audio->start(song, 20500, 1)));
    // The stream is free again once it has ended.
    int next = audio->start(loop, 0, 1);
    EXPECT_TRUE(waitFor([&] { return audio->playing(next); }));
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlAudio, OnlyOneMixerAtATime)
{
    auto first = SdlAudio::open();
    if (!first) GTEST_SKIP() << "no audio device";
    EXPECT_EQ(SdlAudio::open(), nullptr);
    first.reset();
    EXPECT_NE(SdlAudio::open(), nullptr);
}

// Voices asked for while the mixer opens on its own thread: they start once it is open, and
// every number stops its own voice, whether it was handed out before the opening ended or after.
TEST(AsyncAudio, VoicesAskedForWhileTheMixerOpensPlayOnceItIsOpen)
{
    TempDir dir;
    writeFile(dir / "long.wav", wav(2000));
    const fs::path wave = dir / "long.wav";
    AsyncAudio audio;
    audio.setMasterVolume(0.5);
    audio.preload(wave);
    int early = audio.start(wave, 0, 1);
    int dropped = audio.start(wave, 0, 1);
    audio.stop(dropped);
    if (!audio.mixer()) GTEST_SKIP() << "no audio device";
    int late = audio.start(wave, 0, 1);
    EXPECT_EQ(std::set<int>({early, dropped, late}).size(), 3u);
    EXPECT_TRUE(waitFor([] { return Mix_Playing(-1) == 2; }));
    EXPECT_TRUE(audio.mixer()->decoded(wave));

    audio.stop(early);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stop(late);
    EXPECT_EQ(Mix_Playing(-1), 0);
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(AsyncAudio, WithoutADeviceEveryVoiceIsSilent)
{
    const char* was = std::getenv("SDL_AUDIODRIVER");
    std::string before = was ? was : "";
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    {
        AsyncAudio audio;
        int v = audio.start("nothing.wav", 0, 1);
        audio.preload("nothing.wav");
        EXPECT_EQ(audio.mixer(), nullptr);
        audio.stop(v);
        audio.stop(audio.start("nothing.wav", 0, 1));
        audio.setMasterVolume(1);
        audio.stopAll();
    }
    if (was) {
        setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
