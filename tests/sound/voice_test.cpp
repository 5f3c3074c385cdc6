// Listens to our voices with a speech recogniser. A recogniser is no child, but what blurs words
// for one blurs them for the other: each speaker must be caught about as well as the synthesiser's
// own voice, unprocessed, saying the same phrases.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

#include "process.h"
#include "soundgen.h"
#include "voice.h"

namespace rz::soundgen {
namespace {

namespace fs = std::filesystem;

constexpr int jobs = 3;
constexpr const char* model = "/usr/share/pocketsphinx/model/en-us";

// Runs work(0..count-1) on a few threads; the first failure is thrown once all have stopped.
void parallelFor(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex mutex;
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t)
        threads.emplace_back([&] {
            for (size_t i; (i = next++) < count;) {
                try {
                    work(i);
                } catch (...) {
                    std::lock_guard lock(mutex);
                    if (!failure) failure = std::current_exception();
                }
            }
        });
    for (auto& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

// A number as the synthesiser reads it: "117" is "one hundred seventeen".
std::string numberWords(unsigned long n)
{
    static const char* const ones[] = {"zero",    "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                                       "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 20) return ones[n];
    if (n < 100) return std::string(tens[n / 10]) + (n % 10 ? std::string(" ") + ones[n % 10] : "");
    if (n < 1000)
        return std::string(ones[n / 100]) + " hundred" +
               (n % 100 ? " " + numberWords(n % 100) : "");
    return numberWords(n / 1000) + " thousand" + (n % 1000 ? " " + numberWords(n % 1000) : "");
}

// Words to compare: lower case, numbers in words, no punctuation but the apostrophe.
std::vector<std::string> wordsOf(std::string_view text)
{
    std::string spaced;
    std::string s = speakable(text);
    for (size_t i = 0; i < s.size();) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            size_t end = s.find_first_not_of("0123456789", i);
            spaced += " " + numberWords(std::stoul(s.substr(i, end - i))) + " ";
            i = end == std::string::npos ? s.size() : end;
            continue;
        }
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++])));
        spaced += (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') ? c : ' ';
    }
    std::vector<std::string> words;
    for (size_t i = 0; (i = spaced.find_first_not_of(' ', i)) != std::string::npos;) {
        size_t end = std::min(spaced.find(' ', i), spaced.size());
        words.push_back(spaced.substr(i, end - i));
        i = end;
    }
    return words;
}

size_t editDistance(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

TEST(WordsOf, ReadsAsTheSynthesiserSpeaks)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Good job!", "good job"},
        {"It's 20\u00B0 today!", "it's twenty degrees today"},
        {"117", "one hundred seventeen"},
        {"-at", "at"},
        {"M.", "m"},
        {"2 3 4", "two three four"},
    };
    for (auto [text, words] : cases) {
        std::string joined;
        for (auto& w : wordsOf(text)) joined += (joined.empty() ? "" : " ") + w;
        EXPECT_EQ(joined, words) << text;
    }
    EXPECT_EQ(editDistance(wordsOf("tap on the home"), wordsOf("tap the whole home")), 2u);
}

// What the recogniser hears in each file of 16 kHz 16-bit samples, fed and cut at its pauses as
// `pocketsphinx_continuous -infile` does. Each thread loads the model once, which costs about as
// much as hearing a phrase, and begins every file from the model's own starting point.
std::vector<std::string> recognise(const std::vector<fs::path>& raws)
{
    std::vector<std::string> heard(raws.size());
    const std::string hmm = std::string(model) + "/en-us",
                      lm = std::string(model) + "/en-us.lm.bin",
                      dict = std::string(model) + "/cmudict-en-us.dict";
    // The recogniser's log is one file for the whole process, and a decoder given a log file of
    // its own closes the one before it: decoders made side by side would write to closed files.
    // So logging is switched off once, before any decoder is made.
    err_set_logfp(nullptr);
    parallelFor(jobs, [&](size_t part) {
        cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-lm",
                                       lm.c_str(), "-dict", dict.c_str(), nullptr);
        ps_decoder_t* ps = config ? ps_init(config) : nullptr;
        if (!ps) throw std::runtime_error("the recogniser's model would not load");
        cmn_t* cmn = ps_get_feat(ps)->cmn_struct;
        const std::vector<mfcc_t> prior(cmn->cmn_mean, cmn->cmn_mean + cmn->veclen);
        for (size_t i = part; i < raws.size(); i += jobs) {
            std::ifstream in(raws[i], std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            std::vector<int16> pcm(bytes.size() / 2);
            std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
            cmn_live_set(cmn, prior.data());
            auto take = [&] {
                ps_end_utt(ps);
                if (const char* hyp = ps_get_hyp(ps, nullptr); hyp && *hyp)
                    heard[i] += (heard[i].empty() ? "" : " ") + std::string(hyp);
            };
            ps_start_utt(ps);
            bool speaking = false;
            for (size_t at = 0; at < pcm.size(); at += 2048) {
                ps_process_raw(ps, pcm.data() + at, std::min<size_t>(2048, pcm.size() - at), FALSE,
                               FALSE);
                const bool inSpeech = ps_get_in_speech(ps);
                speaking = speaking || inSpeech;
                if (speaking && !inSpeech) {
                    take();
                    ps_start_utt(ps);
                    speaking = false;
                }
            }
            if (speaking) {
                take();
            } else {
                ps_end_utt(ps);
            }
        }
        ps_free(ps);
        cmd_ln_free_r(config);
    });
    return heard;
}

struct Sample
{
    std::string text;
    bool shortBeat;
};

// Phrases drawn at random from the content build's voice requests: praise, instructions,
// questions, words, letters, sounds and numbers. A line starts "1 " for one read on a beat.
std::vector<Sample> sample()
{
    std::ifstream in(fs::path(ROZUV_TEST_DATA) / "voice_sample.txt");
    std::vector<Sample> phrases;
    for (std::string line; std::getline(in, line);)
        if (line.size() > 2) phrases.push_back({line.substr(2), line[0] == '1'});
    return phrases;
}

TEST(Voices, ARecogniserCatchesTheirWordsAsWellAsTheRawVoices)
{
    ASSERT_TRUE(fs::exists(model)) << "pocketsphinx-en-us is needed (scripts/packages.txt)";
    const auto phrases = sample();
    ASSERT_GE(phrases.size(), 80u);
    const fs::path dir =
        fs::temp_directory_path() / ("rozuv-voice-test-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "heard");

    // Our voices through the whole chain, MP3 and all; the raw ones straight from the synthesiser.
    const char* const voices[] = {"raw", "Tovian", "Pryl"};
    std::vector<Request> requests;
    for (size_t i = 0; i < phrases.size(); ++i) {
        for (auto style : {VoiceStyle::Tovian, VoiceStyle::Pryl})
            requests.push_back({Kind::Voice, fmt::format("{}/{:03}.mp3", voices[1 + int(style)], i),
                                phrases[i].text, style, phrases[i].shortBeat});
    }
    build(requests, {dir / "made", dir / "cache", jobs});
    fs::create_directories(dir / "made" / "raw");
    parallelFor(jobs, [&](size_t part) {
        std::vector<Phrase> mine;
        for (size_t i = part; i < phrases.size(); i += jobs)
            mine.push_back({phrases[i].text, VoiceStyle::Tovian, false, 1.0});
        auto takes = speak(mine, dir);
        for (size_t k = 0; k < takes.size(); ++k) {
            writeWav(dir / "made" / "raw" / fmt::format("{:03}.wav", part + k * jobs), takes[k]);
        }
    });

    // As the recogniser wants them: 16 kHz mono with a little silence around.
    std::vector<fs::path> sources, raws;
    for (const char* voice : voices) {
        for (size_t i = 0; i < phrases.size(); ++i) {
            auto name = fmt::format("{:03}", i);
            sources.push_back(dir / "made" / voice /
                              (name + (voice == voices[0] ? ".wav" : ".mp3")));
            raws.push_back(dir / "heard" / fmt::format("{}-{}.raw", voice, name));
        }
    }
    parallelFor(raws.size(), [&](size_t i) {
        run({"sox", "-V1", sources[i].string(), "-D", "-r", "16000", "-c", "1", "-b", "16", "-e",
             "signed-integer", "-t", "raw", raws[i].string(), "pad", "0.3", "0.3"});
    });
    const auto heard = recognise(raws);

    struct Result
    {
        double rate;
        size_t file;
    };
    std::vector<Result> worst;
    double wer[3];
    for (size_t v = 0; v < 3; ++v) {
        size_t errors = 0, words = 0;
        for (size_t i = 0; i < phrases.size(); ++i) {
            const size_t file = v * phrases.size() + i;
            auto said = wordsOf(phrases[i].text);
            size_t e = editDistance(said, wordsOf(heard[file]));
            errors += e;
            words += said.size();
            if (v > 0) worst.push_back({double(e) / double(said.size()), file});
        }
        wer[v] = 100.0 * double(errors) / double(words);
        fmt::print("{:6}: {:5.1f} % of {} words missed\n", voices[v], wer[v], words);
    }
    std::stable_sort(worst.begin(), worst.end(),
                     [](const Result& a, const Result& b) { return a.rate > b.rate; });
    fmt::print(
        "the ten worst files: voice, phrase, what was said and heard, what raw was heard as\n");
    for (size_t k = 0; k < std::min<size_t>(10, worst.size()); ++k) {
        const size_t file = worst[k].file, i = file % phrases.size();
        fmt::print("  {:4.0f} % {:6} {:3}  \"{}\" -> \"{}\" (raw: \"{}\")\n", 100 * worst[k].rate,
                   voices[file / phrases.size()], i, phrases[i].text, heard[file], heard[i]);
    }
    EXPECT_LE(wer[1], wer[0] + 5) << "Tovian";
    EXPECT_LE(wer[2], wer[0] + 5) << "Pryl";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rz::soundgen
