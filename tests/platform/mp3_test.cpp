#include <gtest/gtest.h>

#include <random>

#include "mp3_maker.h"
#include "platform/audio.h"

namespace {

using rz::platform::mp3DurationMs;
using namespace rz::test;
using namespace std::string_literals;

const Mp3Spec cd{};  // MPEG-1, 44.1 kHz, 128 kbit/s, stereo

struct DurationCase
{
    const char* what;
    std::string bytes;
    double ms;
};

TEST(Mp3Duration, CountsFramesOfEveryVersion)
{
    const Mp3Spec mpeg2{.version = 2, .sampleRate = 22050, .kbps = 64, .mono = true};
    const Mp3Spec mpeg25{.version = 25, .sampleRate = 8000, .kbps = 8};
    const Mp3Spec loud{.sampleRate = 48000, .kbps = 320, .crc = true};
    std::string id3ToV1 = mp3Frames(cd, 12) + "TAG" + mp3Header(cd) + std::string(121, 'x');
    std::string cut = mp3Frames(cd, 10);
    cut.resize(cut.size() - 100);

    const DurationCase cases[] = {
        {"MPEG-1", mp3Frames(cd, 100), 100 * cd.frameMs()},
        {"MPEG-2 mono", mp3Frames(mpeg2, 50), 50 * mpeg2.frameMs()},
        {"MPEG-2.5 at 8 kbit/s", mp3Frames(mpeg25, 20), 20 * mpeg25.frameMs()},
        {"with CRC", mp3Frames(loud, 10), 10 * loud.frameMs()},
        {"after an ID3v2 tag that holds a frame header", id3v2(300) + mp3Frames(cd, 30),
         30 * cd.frameMs()},
        {"after an ID3v2 tag with a footer", id3v2(64, true) + mp3Frames(cd, 7), 7 * cd.frameMs()},
        {"after two ID3v2 tags", id3v2(20) + id3v2(40) + mp3Frames(cd, 5), 5 * cd.frameMs()},
        {"after noise with a false sync", "\xFF\xFB\x90\x00junk"s + mp3Frames(cd, 9),
         9 * cd.frameMs()},
        {"before an ID3v1 tag that holds a frame header", id3ToV1, 12 * cd.frameMs()},
        {"with a cut last frame", cut, 9 * cd.frameMs()},
        // The decoder plays every frame there is, whatever the Xing header counts.
        {"more frames than the Xing count", xingFrame(cd, 38) + mp3Frames(cd, 40),
         40 * cd.frameMs()},
        {"Info frame with encoder delay and padding",
         xingFrame(cd, 40, std::pair{576, 1152}, "Info") + mp3Frames(cd, 40),
         (40 * 1152 - 1728) * 1000.0 / 44100},
        {"forged Xing count is ignored", xingFrame(cd, 4000000000u) + mp3Frames(cd, 20),
         20 * cd.frameMs()},
    };
    for (const auto& c : cases) EXPECT_NEAR(mp3DurationMs(c.bytes), c.ms, 1e-6) << c.what;
}

TEST(Mp3Duration, RefusesWhatIsNotMp3)
{
    const Mp3Spec layer2{.layer = 2};
    std::string lone = mp3Header(cd) + std::string(50, '\0');  // a header whose frame is cut
    const std::pair<const char*, std::string> cases[] = {
        {"nothing", ""},
        {"text", "Tamsel Rozuv, the song of the seven dwarfs"},
        {"PNG", "\x89PNG\r\n\x1a\n" + std::string(200, '\0')},
        {"WAV", "RIFF\x24\x08\0\0WAVEfmt "s + std::string(400, '\x01')},
        {"only an ID3v2 tag", id3v2(500)},
        {"an ID3v2 tag longer than the data", id3v2(10).substr(0, 12)},
        {"Layer II", mp3Frames(layer2, 10)},
        {"a lone cut frame", lone},
        // With no second frame to confirm it the decoder does not believe the first: nothing plays.
        {"a lone whole frame", mp3Frame(cd)},
    };
    for (const auto& [what, bytes] : cases) EXPECT_LT(mp3DurationMs(bytes), 0) << what;
}

// A damaged or forged file may come from a download: the reader must stay inside the bytes
// (the sanitizer build checks that) and never report more than the bytes can hold, which at the
// lowest bit rate is about one millisecond a byte.
TEST(Mp3Duration, HostileBytesStayBounded)
{
    std::string good = id3v2(40) + xingFrame(cd, 30, std::pair{576, 576}) + mp3Frames(cd, 30);
    std::mt19937 rng(20240611);
    for (int round = 0; round < 3000; ++round) {
        std::string s = good;
        int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            size_t at = rng() % s.size();
            switch (rng() % 3) {
                case 0:
                    s[at] = char(rng());
                    break;
                case 1:
                    s.resize(at);
                    break;
                default:
                    s.insert(at, std::string(rng() % 5, char(0xFF)));
                    break;
            }
            if (s.empty()) s = "\xFF";
        }
        double ms = mp3DurationMs(s);
        ASSERT_LE(ms, 1.01 * double(s.size()) + 1) << "round " << round;
    }
}

}  // namespace
