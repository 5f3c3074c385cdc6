/*
 * Measures a finished MP3 and says in words what is wrong with it, then compares the sounds of a
 * set to find copies. measure() reads the coder's delay from the file's first bytes, lets sox
 * decode it to mono floats, cuts them to the declared span and takes levels, silences and spectrum
 * from what is left. faultOf() turns those numbers into at most one complaint. The band levels
 * spectrumOf() notes frame by frame are what nearSame() compares for copyFaults(). seamStep()
 * works on raw samples, and measure() leaves the field of that name at 0.
 */
#include "check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "audio.h"
#include "levels.h"
#include "process.h"

namespace rz::soundgen {
namespace {

struct Gapless
{
    long skip = 0, length = -1;  // samples; length -1 when the file does not say
};

// LAME's tag sits in the first frame, after the side information: "Info" or "Xing", its flags
// and fields, then the encoder's delay and padding, twelve bits each.
Gapless readGapless(const std::string& bytes)
{
    Gapless g;
    // The 200 bytes cover all the reads below: the tag starts at byte 36 at the latest, and with
    // all four optional fields present p ends at 36 + 8 + 4 + 4 + 100 + 4 = 156, so the 24 bytes
    // needed from there end at 180.
    if (bytes.size() < 200 || static_cast<uint8_t>(bytes[0]) != 0xFF) return g;
    const uint8_t h1 = static_cast<uint8_t>(bytes[1]), h3 = static_cast<uint8_t>(bytes[3]);
    const bool mpeg1 = (h1 & 0x18) == 0x18;
    const bool mono = (h3 & 0xC0) == 0xC0;
    const size_t sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const size_t at = 4 + sideInfo;
    if (bytes.compare(at, 4, "Info") != 0 && bytes.compare(at, 4, "Xing") != 0) return g;
    auto be32 = [&](size_t p) {
        return static_cast<uint32_t>(
            static_cast<uint8_t>(bytes[p]) << 24 | static_cast<uint8_t>(bytes[p + 1]) << 16 |
            static_cast<uint8_t>(bytes[p + 2]) << 8 | static_cast<uint8_t>(bytes[p + 3]));
    };
    const uint32_t flags = be32(at + 4);
    size_t p = at + 8;
    long frames = -1;
    if (flags & 1) frames = be32(p), p += 4;
    if (flags & 2) p += 4;
    if (flags & 4) p += 100;
    if (flags & 8) p += 4;
    if (p + 24 > bytes.size() || bytes.compare(p, 4, "LAME") != 0) return g;
    // With the bytes 0x24 0x04 0x38 the delay is 0x240 = 576 and the padding 0x438 = 1080. On an
    // MPEG-1 file of 100 frames that gives a skip of 1152 + 576 + 529 = 2257 samples and a length
    // of 115200 - 576 - 1080 = 113544.
    const auto* d = reinterpret_cast<const uint8_t*>(&bytes[p + 21]);
    const long delay = (d[0] << 4) | (d[1] >> 4);
    const long padding = ((d[1] & 0x0F) << 8) | d[2];
    const long frameSamples = mpeg1 ? 1152 : 576;
    // sox hands the tag frame over as a frame of silence, then the decoder's 529 samples.
    g.skip = frameSamples + delay + 529;
    if (frames >= 0) g.length = frames * frameSamples - delay - padding;
    return g;
}

// A high-pass of the second order (RBJ's biquad); two in a row make a steep fourth-order cut.
class HighPass
{
  public:
    HighPass(double hertz, double q, double rate)
    {
        const double w = 2 * std::numbers::pi * hertz / rate, alpha = std::sin(w) / (2 * q),
                     c = std::cos(w);
        const double a0 = 1 + alpha;
        // b0_ has to be set before b2_ copies it. The three add up to zero, so the answer to a
        // constant input dies away, which keeps an offset out of the upper bands.
        b0_ = (1 + c) / 2 / a0, b1_ = -(1 + c) / a0, b2_ = b0_;
        a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

  private:
    double b0_, b1_, b2_, a1_, a2_, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The two Q values are those of a fourth-order Butterworth filter; their product, 0.707, puts the
// level 3 dB down right at the edge. Each object remembers the samples it has seen, so a sound
// needs its own, fed in order from the start.
struct Steep
{
    HighPass first, second;
    Steep(double hertz, double rate) : first(hertz, 0.5412, rate), second(hertz, 1.3066, rate) {}
    double operator()(double x) { return second(first(x)); }
};

// The print's frames and bands: the whole sound, then what lies above each edge.
constexpr size_t printFrame = 2048;
// The first edge has to stay at 300: spectrumOf() takes the energy above it as the speaker's
// share, and faultOf() names 300 Hz in its message. One more edge widens each frame of a print, so
// older prints no longer compare.
constexpr double printEdges[] = {300, 1200, 4000};
constexpr size_t printBands = 1 + std::size(printEdges);
constexpr float printFloor = -80;

struct Spectrum
{
    double dcShare = 0, speakerShare = 0;
    std::vector<float> print;
};

Spectrum spectrumOf(const std::vector<float>& s, double rate)
{
    Spectrum out;
    if (s.empty()) return out;
    double sum = 0, power = 0, above = 0;
    for (float v : s) sum += v, power += double(v) * v;
    const double mean = sum / static_cast<double>(s.size());
    // The offset's power over the whole power: a sine of amplitude 0.2 riding on an offset of 0.1
    // gives 0.01 / (0.02 + 0.01), a third.
    if (power > 0) out.dcShare = mean * mean * static_cast<double>(s.size()) / power;

    std::vector<Steep> bands;
    for (double edge : printEdges) bands.emplace_back(edge, rate);
    double frame[printBands] = {};
    for (size_t i = 0; i < s.size(); ++i) {
        const double x = s[i];
        frame[0] += x * x;
        for (size_t b = 0; b < bands.size(); ++b) {
            const double y = bands[b](x);
            frame[b + 1] += y * y;
        }
        // The last frame may be short and is averaged over its own count: 5000 samples make frames
        // of 2048, 2048 and 904, and so a print of 12 values.
        if ((i + 1) % printFrame == 0 || i + 1 == s.size()) {
            above += frame[1];
            const double n = static_cast<double>(i % printFrame + 1);
            for (double& e : frame) {
                out.print.push_back(
                    std::max(printFloor, static_cast<float>(10 * std::log10(e / n + 1e-12))));
                e = 0;
            }
        }
    }
    if (power > 0) out.speakerShare = above / power;
    return out;
}

std::string stemOf(const std::string& output)
{
    return std::filesystem::path(output).stem().string();
}

}  // namespace

bool nearSame(const std::vector<float>& a, const std::vector<float>& b)
{
    const size_t na = a.size() / printBands, nb = b.size() / printBands;
    if (na == 0 || nb == 0 || std::max(na, nb) > std::min(na, nb) * 105 / 100 + 1) return false;
    // Level aside: a copy turned up or down is still a copy.
    double shift = 0, spread = 0;
    size_t cells = 0;
    const size_t n = std::min(na, nb) * printBands;
    // Cells where both prints lie at or under -60 dB are left out, so that shared silence does not
    // pull the average difference down. With no cell left, the prints do not count as the same.
    auto heard = [&](size_t i) { return std::max(a[i], b[i]) > -60; };
    for (size_t i = 0; i < n; ++i)
        if (heard(i)) shift += a[i] - b[i], ++cells;
    if (cells == 0) return false;
    // A copy 6 dB quieter differs by 6 in each cell clear of the floor: shift becomes 6 and spread
    // stays at 0. Only differences that vary from cell to cell count.
    shift /= static_cast<double>(cells);
    for (size_t i = 0; i < n; ++i)
        if (heard(i)) spread += std::fabs(a[i] - b[i] - shift);
    return spread / static_cast<double>(cells) < 1.5;
}

std::vector<std::string> copyFaults(
    const std::vector<Placed>& placed,
    const std::function<bool(std::string_view name, std::string_view stem)>& declared)
{
    std::vector<std::string> faults;
    // One sound of each name stands for the rest of its outputs.
    std::map<std::pair<Kind, std::string>, std::vector<const Placed*>> byName;
    for (const auto& p : placed)
        if (p.kind != Kind::Voice) byName[{p.kind, p.name}].push_back(&p);

    for (const auto& [id, outputs] : byName) {
        if (id.first != Kind::Effect) continue;
        std::set<std::string> stems;
        for (const auto* p : outputs) stems.insert(stemOf(p->output));
        // An effect that goes out under a single stem is left alone, even when that stem is not
        // its name. With click.mp3 and tap.mp3 both made from click, tap.mp3 is reported unless
        // declared.
        if (stems.size() < 2) continue;
        for (const auto* p : outputs) {
            const std::string stem = stemOf(p->output);
            if (stem != id.second && !declared(id.second, stem))
                faults.push_back(fmt::format("{} is the effect {} under another name, undeclared",
                                             p->output, id.second));
        }
    }
    for (auto a = byName.begin(); a != byName.end(); ++a) {
        for (auto b = std::next(a); b != byName.end(); ++b) {
            const Placed &x = *a->second.front(), &y = *b->second.front();
            if (x.kind != y.kind) continue;
            if (x.bytes == y.bytes || nearSame(x.print, y.print))
                faults.push_back(fmt::format("{} and {} ({} and {}) sound the same", x.name, y.name,
                                             x.output, y.output));
        }
    }
    return faults;
}

double seamStep(const std::vector<float>& s)
{
    if (s.size() < 2) return 0;
    std::vector<float> steps(s.size() - 1);
    for (size_t i = 1; i < s.size(); ++i) steps[i - 1] = std::fabs(s[i] - s[i - 1]);
    // The index stays inside the list: 44099 steps give 44054, which sets the 44 largest aside,
    // and up to 1000 steps give the last index, the largest step.
    auto rare = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
    std::nth_element(steps.begin(), rare, steps.end());
    return *rare > 0 ? std::fabs(s.front() - s.back()) / *rare : 0;
}

Measure measure(const std::filesystem::path& mp3)
{
    std::ifstream in(mp3, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const Gapless gapless = readGapless(head);

    // The tag counts samples at the file's own rate while sox delivers levels::rate, so skip and
    // length fit only a file already at that rate.
    const std::string pcm = run({"sox", "-V1", mp3.string(), "-t", "f32", "-c", "1", "-r",
                                 std::to_string(levels::rate), "-"})
                                .out;
    Wave wave = parseRawFloat(pcm, levels::rate);
    auto& s = wave.samples;
    // sox stops about a frame short of the end, so the length is the one the tag declares and
    // the levels come from what sox decoded of it.
    const size_t skip = std::min(s.size(), static_cast<size_t>(gapless.skip));
    const size_t declared =
        gapless.length >= 0 ? static_cast<size_t>(gapless.length) : s.size() - skip;
    const size_t end = std::min(s.size(), skip + declared);
    // s refers to wave.samples, so the cut also holds for the peak and RMS taken from wave below.
    s = std::vector<float>(s.begin() + static_cast<std::ptrdiff_t>(skip),
                           s.begin() + static_cast<std::ptrdiff_t>(end));
    // Up to 2400 missing samples are put down to sox's early stop. The allowance is added on the
    // left because an unsigned subtraction on the right could wrap around.
    if (s.size() + 2400 < declared)
        throw std::runtime_error(
            fmt::format("{} decodes to {} samples of {}", mp3.string(), s.size(), declared));

    const float threshold = static_cast<float>(fromDb(-50));
    auto first =
        std::find_if(s.begin(), s.end(), [&](float v) { return std::fabs(v) > threshold; });
    // Searched from the back, so the distance from last to rend() counts the samples up to and
    // including the last loud one: at index 47000 of 48000 declared samples, 48000 - 47001 = 999
    // trail. With no loud sample the distance is 0 and the whole length trails.
    auto last =
        std::find_if(s.rbegin(), s.rend(), [&](float v) { return std::fabs(v) > threshold; });
    const double rate = wave.rate;
    Spectrum spectrum = spectrumOf(s, rate);
    return {static_cast<double>(declared) / rate,
            peakDb(wave),
            rmsDb(wave),
            static_cast<double>(std::distance(s.begin(), first)) / rate,
            static_cast<double>(
                declared - std::min(declared, static_cast<size_t>(std::distance(last, s.rend())))) /
                rate,
            spectrum.dcShare,
            spectrum.speakerShare,
            std::move(spectrum.print)};
}

std::string faultOf(const Measure& m, Kind kind, bool shortBeat)
{
    // The first fault found is the one told, so the checks by kind further down see only sounds
    // that are long enough, start promptly and do not clip.
    if (m.seconds < 0.05) return fmt::format("lasts only {:.3f} s", m.seconds);
    if (m.leadingSilence > 0.02)
        return fmt::format("starts with {:.3f} s of silence", m.leadingSilence);
    if (m.peakDb >= -0.1) return fmt::format("clips (peak {:.2f} dBFS)", m.peakDb);
    // An offset wastes the speaker's travel and thumps where the sound starts and stops.
    if (m.dcShare > 0.1) return fmt::format("is {:.0f} % DC offset", 100 * m.dcShare);
    if (kind != Kind::Voice && m.speakerShare < 0.15)
        return fmt::format(
            "has {:.1f} % of its energy above 300 Hz, too little for a small speaker",
            100 * m.speakerShare);
    switch (kind) {
        case Kind::Voice:
            if (std::fabs(m.rmsDb - levels::voiceRms) > 1.5)
                return fmt::format("RMS {:.1f} dBFS, voices keep {:.1f}", m.rmsDb,
                                   levels::voiceRms);
            if (shortBeat && m.seconds >= 0.9)
                return fmt::format("lasts {:.2f} s on a short beat", m.seconds);
            break;
        case Kind::Music:
            // A loop that fades out before its bar line would gap every time it wraps around.
            if (m.trailingSilence > 0.1)
                return fmt::format("ends with {:.2f} s of silence", m.trailingSilence);
            // Held notes jump at the wrap when the second pass falls on the synthesiser's blocks
            // otherwise than the first (a pass that is no whole number of blocks).
            if (m.seamStep > 1.5)
                return fmt::format("clicks where it wraps around (a step {:.1f} times its largest)",
                                   m.seamStep);
            if (m.rmsDb > levels::voiceRms - 9 || m.rmsDb < levels::musicRms - 4)
                return fmt::format("RMS {:.1f} dBFS, music keeps near {:.1f}", m.rmsDb,
                                   levels::musicRms);
            break;
        case Kind::Effect:
            if (m.rmsDb > levels::voiceRms + 1)
                return fmt::format("RMS {:.1f} dBFS is louder than voices", m.rmsDb);
            if (m.peakDb < -30) return fmt::format("is nearly silent (peak {:.1f} dBFS)", m.peakDb);
            break;
    }
    return {};
}

}  // namespace rz::soundgen
