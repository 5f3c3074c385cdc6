#include "voice.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "levels.h"
#include "pipeline.h"
#include "process.h"

namespace rz::soundgen {
namespace {

// Both speak at one unhurried pace: the synthesiser at its own rate, then stretched slower keeping
// the pitch, which children follow better, and the recogniser too, than a voice synthesised slow.
// Pryl is the same voice played lower, formants and all, and synthesised that much quicker so
// that its pace stays Tovian's: a deeper, warmer speaker, plainly someone else. Raised instead,
// for a younger sound, its words blur (the recogniser test heard most of them wrong).
struct StyleSetting
{
    double rate;      // synthesiser speaking rate, 1 = its own
    double speed;     // then played this much faster (under 1: slower), the pitch moving with it
    double tempo;     // then stretched to this much faster (under 1: slower), keeping the pitch
    double trebleDb;  // shelf above 3 kHz
};

constexpr double synthRate = 1.0;   // of the synthesiser's own
constexpr double stretch = 0.85;    // of that: slower still, and the recogniser test still passes
constexpr double prylSpeed = 0.88;  // two semitones down

StyleSetting setting(const Phrase& phrase)
{
    if (phrase.ownRate > 0) return {phrase.ownRate, 1.0, 1.0, 0.0};
    switch (phrase.style) {
        case VoiceStyle::Pryl:
            return {synthRate / prylSpeed, prylSpeed, stretch, 0.0};
        case VoiceStyle::Tovian:
        case VoiceStyle::Plain:
            break;
    }
    return {synthRate, 1.0, stretch, 0.0};
}

constexpr double shortBeatLimit = 0.9;
constexpr double onsetDbfs = -44;  // 6 dB over what the check hears as silence
// The synthesiser clips a take now and then; coded, its flat tops overshoot more than others.
constexpr double voiceCeiling = levels::ceiling - 1.5;
constexpr double shortBeatAim = 0.84;  // under the limit with room for coding

std::string schemeString(std::string_view s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

void trimTake(Wave& wave)
{
    trimSilence(wave, -42.0, 0.003, 0.03);
}

}  // namespace

std::string speakable(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += (c < 0x20) ? ' ' : static_cast<char>(c);
        } else if (text.substr(i, 2) == "\u00B0") {
            out += " degrees ";
            ++i;
        } else if (text.substr(i, 3) == "\u2019" || text.substr(i, 3) == "\u2018") {
            out += '\'';
            i += 2;
        } else if (text.substr(i, 3) == "\u2013" || text.substr(i, 3) == "\u2014") {
            out += " - ";
            i += 2;
        } else {
            out += ' ';  // the synthesiser knows no other letters; a blank keeps words apart
        }
    }
    return out;
}

std::string styleRecipe(VoiceStyle style)
{
    auto s = setting({{}, style});
    return fmt::format("rate {} speed {} tempo {} treble {}", s.rate, s.speed, s.tempo, s.trebleDb);
}

std::vector<Wave> speak(const std::vector<Phrase>& phrases, const std::filesystem::path& workDir)
{
    std::string script =
        "(voice_cmu_us_slt_arctic_hts)\n"
        "(define (rz-save u file) (utt.synth u) (utt.save.wave u file 'riff))\n";
    std::vector<std::filesystem::path> files;
    double rate = -1;
    for (size_t i = 0; i < phrases.size(); ++i) {
        auto s = setting(phrases[i]);
        if (s.rate != rate) {
            script += fmt::format(
                "(set! hts_engine_params (append cmu_us_slt_arctic_hts::hts_engine_params "
                "(list (list \"-r\" {}))))\n",
                s.rate);
            rate = s.rate;
        }
        files.push_back(scratch(workDir, ".wav"));
        script += fmt::format(
            "(unwind-protect (rz-save (Utterance Text {}) {}) (format t \"FAILED {}\\n\"))\n",
            schemeString(speakable(phrases[i].text)), schemeString(files.back().string()), i);
    }
    auto scriptFile = scratch(workDir, ".scm");
    std::ofstream(scriptFile) << script;
    run({"festival", "-b", scriptFile.string()});
    std::filesystem::remove(scriptFile);

    std::vector<Wave> takes;
    for (size_t i = 0; i < phrases.size(); ++i) {
        if (!std::filesystem::exists(files[i]))
            throw std::runtime_error(
                fmt::format("the voice could not say \"{}\"", phrases[i].text));
        takes.push_back(readWav(files[i]));
        std::filesystem::remove(files[i]);
    }
    return takes;
}

Wave finishVoice(const Wave& take, const Phrase& phrase, const std::filesystem::path& workDir)
{
    const auto s = setting(phrase);
    Wave trimmed = take;
    trimTake(trimmed);
    if (trimmed.samples.empty() || peakDb(trimmed) < -50)
        throw std::runtime_error(fmt::format("nothing was spoken for \"{}\"", phrase.text));

    std::vector<std::string> effects;
    if (s.speed != 1.0) effects.insert(effects.end(), {"speed", fmt::format("{}", s.speed)});
    if (s.trebleDb != 0.0)
        effects.insert(effects.end(), {"treble", fmt::format("{}", s.trebleDb), "3k"});
    effects.insert(effects.end(), {"rate", "-v", std::to_string(levels::rate)});
    // What must fit a short beat is stretched less, or sped up, to fit it.
    const double played = trimmed.seconds() / s.speed;
    double tempo = s.tempo;
    if (phrase.shortBeat && played / tempo > shortBeatAim) tempo = played / shortBeatAim;
    if (tempo != 1.0) effects.insert(effects.end(), {"tempo", "-s", fmt::format("{:.4f}", tempo)});

    Wave voice = soxEffects(trimmed, effects, workDir);
    trimTake(voice);
    // The time stretch is close but not exact; a second small pass catches the long ones.
    if (phrase.shortBeat && voice.seconds() > shortBeatAim + 0.02) {
        voice = soxEffects(
            voice, {"tempo", "-s", fmt::format("{:.4f}", voice.seconds() / (shortBeatAim - 0.02))},
            workDir);
        trimTake(voice);
    }
    if (phrase.shortBeat && voice.seconds() >= shortBeatLimit)
        throw std::runtime_error(
            fmt::format("\"{}\" stays {:.2f} s long", phrase.text, voice.seconds()));
    levelTo(voice, levels::voiceRms, voiceCeiling);
    // A soft onset (the murmur before a "b") can sit just over the trim and fall under the
    // check's silence once coded: its start is cut at a level that coding leaves above that.
    // The end keeps its quiet release, the "t" of "Egypt".
    trimSilence(voice, onsetDbfs - peakDb(voice), 0.003, voice.seconds());
    levelTo(voice, levels::voiceRms, voiceCeiling);
    return voice;
}

}  // namespace rz::soundgen
