/*
 * Turns a list of sound requests into mp3 files under an output folder, remaking only what the
 * cache lacks. Each request becomes a recipe text whose hash names its cache file, so equal sounds
 * share one file and a changed input leads to a new name. Missing sounds are made by a pool of
 * threads, music and effects one to a task and voices in batches, and each is encoded, measured
 * and judged before it is renamed into the cache. A check for copies then covers the whole list,
 * and only after it are files copied to their places. The end of the file answers name queries and
 * works out lyric times from a score.
 */
#include "soundgen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "check.h"
#include "effects.h"
#include "levels.h"
#include "music.h"
#include "pipeline.h"
#include "process.h"
#include "score.h"
#include "voice.h"

namespace rz::soundgen {
namespace {

// Raise when our own processing changes what comes out, so that every cached sound is remade.
constexpr std::string_view pipelineVersion = "soundgen 5";

// No recipe holds these rates, so a change here reaches sounds already cached only once
// pipelineVersion is raised.
constexpr int voiceKbps = 64, effectKbps = 80, musicKbps = 96;

// These words appear in messages but also go into each recipe in plan(), so rewording one changes
// the cache keys of that kind.
std::string_view kindName(Kind kind)
{
    switch (kind) {
        case Kind::Voice:
            return "voice";
        case Kind::Music:
            return "music";
        case Kind::Effect:
            break;
    }
    return "effect";
}

std::string describe(const Request& r)
{
    return fmt::format("{} \"{}\" for {}", kindName(r.kind), r.text, r.output);
}

// Two FNV-1a hashes with different seeds: 128 bits, ample for a cache of a few thousand sounds.
std::string hashOf(std::string_view data)
{
    // Both hashes read the same bytes; b also folds its high bits down after each step, so it is a
    // different function and not just the same one from another seed.
    uint64_t a = 0xcbf29ce484222325ULL, b = 0x84222325cbf29ce4ULL;
    for (unsigned char c : data) {
        a = (a ^ c) * 0x100000001b3ULL;
        b = (b ^ c) * 0x100000001b3ULL;
        b ^= b >> 29;
    }
    // Zero padding makes the result 32 characters whatever the values, which hashSize relies on
    // when a print file is taken apart.
    return fmt::format("{:016x}{:016x}", a, b);
}

// Which programs and data we run with. A stat is enough to notice an upgrade and costs no process.
std::string toolsIdentity()
{
    std::string id;
    auto note = [&](const std::filesystem::path& p) {
        struct stat st
        {
        };
        if (!p.empty() && ::stat(p.c_str(), &st) == 0)
            id += fmt::format("{} {} {};", p.string(), st.st_size, st.st_mtime);
        else
            id += p.string() + " missing;";
    };
    // The result is part of every recipe whatever the kind, so a new sound font, say, gives voices
    // new keys too. A program that is absent also leaves its mark, so installing it later changes
    // the keys.
    for (const char* program : {"festival", "sox", "lame", "fluidsynth"})
        note(findProgram(program));
    note(soundFont);
    note("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice");
    return id;
}

// One distinct sound to make. Requests with equal keys share a job; tune is set for music, effect
// for effects, and neither for a voice.
struct Job
{
    Request request;  // the first request that wants this sound
    std::string key;
    std::optional<TuneSource> tune;
    const Effect* effect = nullptr;
};

// Runs a fixed list of tasks over some threads and passes on the first failure. Every add() must
// come before run(), because the workers read the list without a lock. The counter is not reset,
// so a pool serves for one run.
class Pool
{
  public:
    explicit Pool(int threads) : threads_(std::max(1, threads)) {}

    void add(std::function<void()> task) { tasks_.push_back(std::move(task)); }

    void run()
    {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads_; ++t) {
            workers.emplace_back([this] {
                // The atomic increment hands each index to one worker. A failure stops workers
                // from taking further tasks, while tasks already under way run to their end.
                for (size_t i; !failed_ && (i = next_++) < tasks_.size();) {
                    try {
                        tasks_[i]();
                    } catch (...) {
                        // An exception leaving a thread's function would end the program, so it is
                        // kept here. Several tasks may fail at about the same time; the lock lets
                        // the first one win.
                        std::lock_guard lock(mutex_);
                        if (!error_) error_ = std::current_exception();
                        failed_ = true;
                    }
                }
            });
        }
        // All workers are joined before the rethrow, so nothing still uses the tasks or what they
        // refer to when the caller unwinds.
        for (auto& w : workers) w.join();
        if (error_) std::rethrow_exception(error_);
    }

  private:
    int threads_;
    std::vector<std::function<void()>> tasks_;
    std::atomic<size_t> next_{0};
    std::atomic<bool> failed_{false};
    std::mutex mutex_;
    std::exception_ptr error_;
};

// Holds the options by reference, so they must outlive it; build() below uses it as a temporary
// within one call.
class Builder
{
  public:
    explicit Builder(const Options& options) : options_(options) {}

    void build(const std::vector<Request>& requests)
    {
        const auto began = std::chrono::steady_clock::now();
        std::filesystem::create_directories(options_.cacheDir);
        const std::string tools = toolsIdentity();
        std::map<std::string, Job> wanted;
        std::vector<std::pair<const Request*, std::string>> placements;
        std::map<std::string, const Request*> byOutput;
        for (const auto& request : requests) {
            Job job = plan(request, tools);
            // Two requests may name the same output as long as their keys agree, as when a line is
            // listed twice. If they differ, the later copy would silently replace the earlier, so
            // that is an error.
            auto [other, fresh] = byOutput.emplace(request.output, &request);
            if (!fresh && plan(*other->second, tools).key != job.key)
                throw std::runtime_error(describe(request) + ": " + describe(*other->second) +
                                         " goes to the same file");
            placements.emplace_back(&request, job.key);
            // A file under the key's name is the whole test for a cache hit. For a key wanted
            // twice, emplace keeps the first job, so messages about that sound name its first
            // request.
            if (!std::filesystem::exists(cached(job.key))) wanted.emplace(job.key, std::move(job));
        }
        if (!wanted.empty()) make(wanted);
        checkCopies(placements);

        // Nothing is written to outDir before this loop, so a sound that fails or a copy that is
        // found leaves the folder as it was.
        for (const auto& [request, key] : placements) {
            auto target = options_.outDir / request->output;
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(cached(key), target,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        spdlog::info(
            "{} sounds, {} made, in {:.1f} s", requests.size(), wanted.size(),
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }

  private:
    const Options& options_;

    std::filesystem::path cached(const std::string& key) const
    {
        return options_.cacheDir / (key + ".mp3");
    }
    // Beside an effect or a tune: a hash of its file and its print, for the copy check.
    std::filesystem::path printFile(const std::string& key) const
    {
        return options_.cacheDir / (key + ".print");
    }

    static std::string readAll(const std::filesystem::path& file)
    {
        // A file that cannot be opened reads as empty, which readPrint() then treats as a missing
        // print.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The print file is the 32 characters of the mp3's hash followed by the raw floats. It is
    // written under a name with the process id and then renamed, so a reader never meets a
    // half-written one.
    void writePrint(const std::string& key, const std::filesystem::path& mp3,
                    const std::vector<float>& print) const
    {
        std::string bytes = hashOf(readAll(mp3));
        bytes.append(reinterpret_cast<const char*>(print.data()), print.size() * sizeof(float));
        const auto to = printFile(key);
        const auto part = to.string() + fmt::format(".{}", getpid());
        std::ofstream out(part, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail to reach the disk only at the close, so the stream is tested
        // after it.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + part);
        std::filesystem::rename(part, to);
    }

    static constexpr size_t hashSize = 32;

    // A print as written, or empty when the file is missing or cut short.
    std::string readPrint(const std::string& key) const
    {
        std::string bytes = readAll(printFile(key));
        // A print of 10 floats is 32 + 40 = 72 bytes and passes; cut to 70 it leaves 38, not a
        // multiple of 4, and is refused.
        if (bytes.size() < hashSize || (bytes.size() - hashSize) % sizeof(float) != 0) return {};
        return bytes;
    }

    // Compares all placed music and effects, those from earlier runs included, since a new sound
    // may copy an old one. Voices are left out. All faults are gathered into one message.
    void checkCopies(const std::vector<std::pair<const Request*, std::string>>& placements) const
    {
        std::vector<Placed> placed;
        for (const auto& [request, key] : placements) {
            if (request->kind == Kind::Voice) continue;
            std::string bytes = readPrint(key);
            // A cached mp3 without a usable print is measured again here, so print files can be
            // deleted at no cost but time.
            if (bytes.empty()) {
                writePrint(key, cached(key), measure(cached(key)).print);
                bytes = readPrint(key);
            }
            std::vector<float> print((bytes.size() - hashSize) / sizeof(float));
            // The floats start at an offset inside a string, so they are copied out as bytes and
            // not read through a cast pointer.
            std::memcpy(print.data(), bytes.data() + hashSize, print.size() * sizeof(float));
            placed.push_back({request->output, request->kind, request->text,
                              bytes.substr(0, hashSize), std::move(print)});
        }
        // An effect may list in its copies the stems it is allowed to match; this tells the check
        // about them.
        auto faults = copyFaults(placed, [](std::string_view name, std::string_view stem) {
            const Effect* e = findEffect(name);
            return e && std::find(e->copies.begin(), e->copies.end(), stem) != e->copies.end();
        });
        if (faults.empty()) return;
        std::string all;
        for (const auto& f : faults) all += "\n  " + f;
        throw std::runtime_error("sounds that are copies:" + all);
    }

    // Checks a request and works out its key without making any sound. The output path stays out
    // of the recipe, so one sound wanted in two places is made once.
    Job plan(const Request& request, const std::string& tools) const
    {
        const std::filesystem::path output(request.output);
        // Compares whole path parts: "a/../b.mp3" is refused, while "a..b.mp3" is fine.
        if (request.output.empty() || output.is_absolute() ||
            std::find(output.begin(), output.end(), "..") != output.end())
            throw std::runtime_error(describe(request) +
                                     ": the output must be a path inside the out folder");
        Job job{request, {}, std::nullopt, nullptr};
        std::string recipe =
            fmt::format("{}\n{}\n{}\n", pipelineVersion, tools, kindName(request.kind));
        switch (request.kind) {
            case Kind::Voice:
                if (speakable(request.text).find_first_not_of(" \t") == std::string::npos)
                    throw std::runtime_error(describe(request) + ": nothing to say");
                recipe += fmt::format("{}\n{}\n{}", styleRecipe(request.style), request.shortBeat,
                                      request.text);
                break;
            case Kind::Music:
                job.tune = findTune(request.text, options_.scoreDirs);
                if (!job.tune)
                    throw std::runtime_error(describe(request) + ": no score has that tune");
                // The score's text goes in as it stands, so even an edited comment in it gives its
                // tunes new keys.
                recipe += job.tune->name + "\n" + job.tune->text;
                break;
            case Kind::Effect:
                job.effect = findEffect(request.text);
                if (!job.effect) throw std::runtime_error(describe(request) + ": no such effect");
                recipe += effectRecipe(*job.effect);
                break;
        }
        job.key = hashOf(recipe);
        return job;
    }

    void make(std::map<std::string, Job>& wanted)
    {
        // The work folder lies inside the cache folder, so finished files can be renamed into the
        // cache without crossing file systems. The process id keeps two runs apart.
        const auto work = options_.cacheDir / fmt::format("work-{}", getpid());
        std::filesystem::create_directories(work);
        // Removes the work folder on failure as well. The error code overload is used because a
        // destructor must not throw.
        struct Cleanup
        {
            std::filesystem::path dir;
            ~Cleanup()
            {
                std::error_code ec;
                std::filesystem::remove_all(dir, ec);
            }
        } cleanup{work};

        Pool pool(options_.jobs);
        // These pointers, like the references the tasks capture, point into the map `wanted`,
        // whose elements stay in place; it must not lose any before run() returns.
        std::vector<const Job*> voices;
        // Longest first, so that no tune is left running alone at the end.
        // Bindings are named again for the captures: clang 14, which the tidy run uses, cannot
        // capture a binding itself.
        for (const auto& [key, job] : wanted) {
            if (job.request.kind == Kind::Music)
                pool.add([this, &job = job, work] { makeOne(job, work); });
        }
        for (const auto& [key, job] : wanted) {
            if (job.request.kind == Kind::Effect)
                pool.add([this, &job = job, work] { makeOne(job, work); });
            if (job.request.kind == Kind::Voice) voices.push_back(&job);
        }
        // Starting the synthesiser costs as much as several phrases, so each process takes a batch;
        // several batches a thread keep the threads evenly busy.
        const size_t batches = static_cast<size_t>(std::max(1, options_.jobs)) * 3;
        // Rounds up, then keeps a batch between 4 and 50. With 4 jobs there are 12 batches: 100
        // voices give 111 / 12 = 9 each, 10 voices give 1, raised to 4, and 1000 give 84, cut to
        // 50.
        const size_t size = std::clamp<size_t>((voices.size() + batches - 1) / batches, 4, 50);
        for (size_t from = 0; from < voices.size(); from += size) {
            std::vector<const Job*> batch(
                voices.begin() + static_cast<std::ptrdiff_t>(from),
                voices.begin() + static_cast<std::ptrdiff_t>(std::min(voices.size(), from + size)));
            pool.add([this, batch, work] { makeVoices(batch, work); });
        }
        pool.run();
    }

    void makeVoices(const std::vector<const Job*>& batch, const std::filesystem::path& work) const
    {
        std::vector<Phrase> phrases;
        for (const auto* job : batch)
            phrases.push_back({job->request.text, job->request.style, job->request.shortBeat});
        std::vector<Wave> takes;
        try {
            takes = speak(phrases, work);
        } catch (const std::exception& e) {
            // speak() takes the batch as a whole, so its error cannot be tied to one phrase; the
            // message names the first request and the batch size.
            throw std::runtime_error(fmt::format("{} (in a batch of {}): {}",
                                                 describe(batch.front()->request), batch.size(),
                                                 e.what()));
        }
        // Takes are matched to jobs by index. Each goes through keep() on its own, so voices
        // finished before a bad one stay cached.
        for (size_t i = 0; i < batch.size(); ++i)
            keep(*batch[i], work, [&] { return finishVoice(takes[i], phrases[i], work); });
    }

    void makeOne(const Job& job, const std::filesystem::path& work) const
    {
        // The sound is made inside the function handed to keep(), so that errors in parsing or
        // rendering also get the request's description.
        keep(job, work, [&] {
            if (job.effect) return renderEffect(*job.effect, work);
            Score score = parseScore(job.tune->text, job.tune->file.string(), job.tune->name);
            Wave music = renderScore(score, work);
            levelTo(music, levels::musicRms, levels::ceiling);
            return music;
        });
    }

    // Makes the sound, encodes and checks it, and only then lets it into the cache.
    void keep(const Job& job, const std::filesystem::path& work,
              const std::function<Wave()>& make) const
    {
        try {
            Wave wave = make();
            const Kind kind = job.request.kind;
            const auto mp3 = scratch(work, ".mp3");
            encodeMp3(wave, mp3,
                      kind == Kind::Voice   ? voiceKbps
                      : kind == Kind::Music ? musicKbps
                                            : effectKbps,
                      work);
            Measure m = measure(mp3);
            // The seam is taken from the samples before encoding, while the other measures come
            // from the mp3. It must be set before faultOf() judges them.
            if (kind == Kind::Music) m.seamStep = seamStep(wave.samples);
            auto fault = faultOf(m, kind, job.request.shortBeat);
            if (!fault.empty()) throw std::runtime_error("the sound " + fault);
            // The print goes in before the mp3, whose name is what marks the sound as cached. If
            // the run stops between the two, the sound is simply made again.
            if (kind != Kind::Voice) writePrint(job.key, mp3, m.print);
            std::filesystem::rename(mp3, cached(job.key));
        } catch (const std::exception& e) {
            throw std::runtime_error(describe(job.request) + ": " + e.what());
        }
    }
};

}  // namespace

void build(const std::vector<Request>& requests, const Options& options)
{
    Builder(options).build(requests);
}

std::vector<std::string> tuneNames()
{
    return tunesIn(ourScores());
}

std::vector<std::string> effectNames()
{
    std::vector<std::string> names;
    for (const auto& e : effects()) names.emplace_back(e.name);
    return names;
}

// Gives the score's length and the time of each syllable in seconds, using the first track with
// lyrics only. It relies on the notes being in order of their start.
SongTiming songTiming(const std::filesystem::path& scoreFile, std::string_view arrangement)
{
    std::ifstream in(scoreFile);
    if (!in) throw std::runtime_error("cannot read " + scoreFile.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Score score = parseScore(text, scoreFile.string(), arrangement);
    SongTiming timing{score.seconds(), {}};
    const double beat = score.beatSeconds();
    for (const auto& track : score.tracks) {
        if (!track.lyrics) continue;
        double lastEnd = -1;
        for (const auto& note : track.notes) {
            // Notes of a chord share a start: after one at beat 2 with length 1, lastEnd is 3 and
            // the next key at 2 is skipped. The small margin keeps a following note whose start
            // falls short of lastEnd by rounding.
            if (note.start < lastEnd - 1e-9) continue;  // the other keys of a chord
            lastEnd = note.start + note.length;
            if (!note.syllable.empty()) {
                timing.lyrics.push_back({note.start * beat, note.length * beat, note.syllable});
            } else if (note.holdsSyllable && !timing.lyrics.empty()) {
                auto& held = timing.lyrics.back();
                // Stretches the last syllable to this note's end. At tempo 120, a syllable at beat
                // 2 starts at 1.0 s; held by a note at beat 3 with length 2, it ends at 2.5 s and
                // lasts 1.5 s.
                held.duration = (note.start + note.length) * beat - held.start;
            }
        }
        break;
    }
    return timing;
}

}  // namespace rz::soundgen
