/*
 * Writes a score as a format 1 MIDI file: one track of tempo and metre, then one for each track of
 * the score. Events are first gathered with absolute ticks in no particular order; sorting and the
 * change to delta times happen when a track is packed into its chunk. All tracks get the same end
 * tick, so the tail lasts equally long in each.
 */
#include "midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace rz::soundgen {
namespace {

constexpr int ticksPerQuarter = 480;

struct Event
{
    uint32_t tick;
    int order;  // at one tick: setup, then note-offs, then note-ons
    std::vector<uint8_t> bytes;
};

// Seven bits go in each byte, highest group first, with the top bit set on all but the last. The
// groups come out lowest first, hence the buffer and the reversal: 480 becomes 0x83 0x60. Five
// bytes are enough for 32 bits.
void putVarLen(std::string& out, uint32_t value)
{
    uint8_t buffer[5];
    int n = 0;
    buffer[n++] = value & 0x7F;
    while (value >>= 7) buffer[n++] = static_cast<uint8_t>(0x80 | (value & 0x7F));
    while (n--) out += static_cast<char>(buffer[n]);
}

void putBe(std::string& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string chunk(std::vector<Event> events, uint32_t endTick)
{
    // Note-offs must precede note-ons at one tick, or a repeated key would be silenced as it
    // starts. Stability keeps setup messages as pushed.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    std::string body;
    uint32_t now = 0;
    for (const auto& e : events) {
        putVarLen(body, e.tick - now);
        now = e.tick;
        body.append(e.bytes.begin(), e.bytes.end());
    }
    // endTick must not lie before the last event, since the unsigned difference would wrap.
    putVarLen(body, endTick - now);
    body += "\xFF\x2F";
    // Added separately because appending a C string stops at its zero.
    body += '\0';
    std::string out = "MTrk";
    putBe(out, static_cast<uint32_t>(body.size()), 4);
    return out + body;
}

}  // namespace

std::string toMidi(const Score& score, int passes, double tailSeconds)
{
    const double beatTicks = ticksPerQuarter * 4.0 / score.beatUnit;
    // Rounds absolute positions, so rounding errors do not build up from note to note.
    auto tickOf = [&](double beats) {
        return static_cast<uint32_t>(std::lround(beats * beatTicks));
    };
    // MIDI tempo counts quarters, whatever the beat: eighth-note beats of 0.25 s give 0.5 s,
    // stored as 500000 microseconds.
    const double quarterSeconds = score.beatSeconds() * score.beatUnit / 4.0;
    const uint32_t endTick =
        tickOf(score.lengthBeats() * passes) +
        static_cast<uint32_t>(std::lround(tailSeconds / quarterSeconds * ticksPerQuarter));

    std::vector<std::string> tracks;
    {
        std::vector<Event> meta;
        uint32_t tempo = static_cast<uint32_t>(std::lround(quarterSeconds * 1e6));
        meta.push_back(
            {0, 0, {0xFF, 0x51, 3, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)}});
        int unitLog = score.beatUnit == 8 ? 3 : score.beatUnit == 2 ? 1 : 2;
        meta.push_back(
            {0, 0, {0xFF, 0x58, 4, uint8_t(score.beatsPerBar), uint8_t(unitLog), 24, 8}});
        tracks.push_back(chunk(meta, endTick));
    }

    int nextChannel = 0;
    for (const auto& track : score.tracks) {
        // Channel 9 is General MIDI's percussion channel. Drum tracks share it and the others skip
        // it, so a sixteenth melodic track throws.
        int channel = 9;
        if (!track.drums) {
            if (nextChannel == 9) ++nextChannel;
            if (nextChannel > 15)
                throw std::runtime_error(score.title + ": more tracks than MIDI has channels");
            channel = nextChannel++;
        }
        const uint8_t ch = static_cast<uint8_t>(channel);
        std::vector<Event> events = {
            {0, 0, {uint8_t(0xB0 | ch), 7, uint8_t(track.volume)}},
            {0, 0, {uint8_t(0xB0 | ch), 10, uint8_t(track.pan)}},
            {0, 0, {uint8_t(0xB0 | ch), 91, uint8_t(track.reverb)}},
            {0, 0, {uint8_t(0xB0 | ch), 93, 0}},
        };
        if (!track.drums) events.push_back({0, 0, {uint8_t(0xC0 | ch), uint8_t(track.program)}});
        for (int pass = 0; pass < passes; ++pass) {
            const double offset = score.lengthBeats() * pass;
            for (const auto& note : track.notes) {
                uint32_t on = tickOf(offset + note.start);
                // Even the shortest note lasts one tick; otherwise its off would sort before its
                // on.
                uint32_t off =
                    std::max(on + 1, tickOf(offset + note.start + note.length * track.gate));
                uint8_t key = static_cast<uint8_t>(note.pitch),
                        velocity = static_cast<uint8_t>(note.velocity);
                events.push_back({on, 2, {uint8_t(0x90 | ch), key, velocity}});
                events.push_back({off, 1, {uint8_t(0x80 | ch), key, 0}});
            }
        }
        tracks.push_back(chunk(std::move(events), endTick));
    }

    std::string file = "MThd";
    putBe(file, 6, 4);
    putBe(file, 1, 2);
    putBe(file, static_cast<uint32_t>(tracks.size()), 2);
    putBe(file, ticksPerQuarter, 2);
    for (const auto& t : tracks) file += t;
    return file;
}

}  // namespace rz::soundgen
