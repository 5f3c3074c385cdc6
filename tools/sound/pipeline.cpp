/*
 * Runs sox, fluidsynth and lame on sound by way of scratch files: the input, where there is one,
 * goes to a numbered file in workDir, run() starts the program, and the result is read back before
 * the files are removed. run() waits for the program to end and throws if it fails, so the steps
 * after it work on finished files.
 */
#include "pipeline.h"

#include <atomic>
#include <fstream>

#include <fmt/format.h>

#include "levels.h"
#include "process.h"

namespace rz::soundgen {

std::filesystem::path scratch(const std::filesystem::path& workDir, std::string_view extension)
{
    // Shared by all threads but starting at 0 in each process, so a workDir must belong to one
    // running process.
    static std::atomic<unsigned long> counter{0};
    // The first call with ".wav" gives s000000.wav; past 999999 the number just grows longer.
    return workDir / fmt::format("s{:06}{}", counter++, extension);
}

Wave soxEffects(const Wave& in, const std::vector<std::string>& effects,
                const std::filesystem::path& workDir)
{
    auto from = scratch(workDir, ".wav"), to = scratch(workDir, ".wav");
    writeWav(from, in, SampleFormat::Float);
    std::vector<std::string> argv = {"sox", "-V1", from.string(),    "-b",
                                     "32",  "-e",  "floating-point", to.string()};
    // sox takes what follows the output name as effects, so these go last, one word to an element.
    argv.insert(argv.end(), effects.begin(), effects.end());
    run(argv);
    Wave out = readWav(to);
    std::filesystem::remove(from);
    std::filesystem::remove(to);
    return out;
}

Wave soxSynth(const std::vector<std::string>& synthArgs, const std::filesystem::path& workDir)
{
    auto to = scratch(workDir, ".wav");
    // With -n sox reads no input and the synth arguments make the sound; the format options after
    // it describe the mono output.
    std::vector<std::string> argv = {"sox",
                                     "-V1",
                                     "-n",
                                     "-r",
                                     std::to_string(levels::rate),
                                     "-c",
                                     "1",
                                     "-b",
                                     "32",
                                     "-e",
                                     "floating-point",
                                     to.string()};
    argv.insert(argv.end(), synthArgs.begin(), synthArgs.end());
    run(argv);
    Wave out = readWav(to);
    std::filesystem::remove(to);
    return out;
}

Wave renderMidi(const std::string& midiFile, const std::filesystem::path& workDir)
{
    auto mid = scratch(workDir, ".mid"), wav = scratch(workDir, ".wav");
    std::ofstream(mid, std::ios::binary)
        .write(midiFile.data(), static_cast<std::streamsize>(midiFile.size()));
    // -C 0 turns chorus off, -R 1 turns reverb on, and -F renders to a file instead of a sound
    // card.
    run({"fluidsynth", "-n",        "-i", "-q",  "-C", "0",
         "-R",         "1",         "-g", "0.5", "-r", std::to_string(levels::rate),
         "-O",         "float",     "-T", "wav", "-F", wav.string(),
         soundFont,    mid.string()});
    Wave out = readWav(wav);
    std::filesystem::remove(mid);
    std::filesystem::remove(wav);
    return out;
}

void encodeMp3(const Wave& wave, const std::filesystem::path& mp3, int kbps,
               const std::filesystem::path& workDir)
{
    auto wav = scratch(workDir, ".wav");
    writeWav(wav, wave, SampleFormat::Pcm16);
    run({"lame", "--quiet", "--noreplaygain", "-m", "m", "-b", std::to_string(kbps), wav.string(),
         mp3.string()});
    std::filesystem::remove(wav);
}

}  // namespace rz::soundgen
