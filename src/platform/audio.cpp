/*
 * Plays sounds through SDL_mixer, decoding files on background threads so that asking for a sound
 * does not wait for its file. A start makes a voice: it plays at once if its sound is cached,
 * otherwise its key is queued, a worker decodes the file, and ready() starts the voices waiting
 * for it. A voice that starts late skips the time it waited. Short sounds play on mixer channels
 * over shared samples, long MP3s through the mixer's single music stream. AsyncAudio opens the
 * mixer on a thread of its own and replays what was asked for meanwhile.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/files.h"

namespace rz::platform {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int firstChannels = 32;
constexpr int mostChannels = 1024;
constexpr int decodeThreads = 2;

// SDL_mixer's state is global to the process, so one SdlAudio may exist at a time. open() claims
// this flag; a failed open or the destructor gives it back.
std::atomic<bool> mixerInUse{false};

// A sound ready to play: samples decoded whole, or, for a long one, its file and a stream that
// decodes it while it plays (the mixer plays one stream at a time).
struct Decoded
{
    Mix_Chunk* chunk = nullptr;
    std::string file;  // what `music` reads from
    Mix_Music* music = nullptr;
    double ms = 0;  // the stream's length
    explicit Decoded(Mix_Chunk* c) : chunk(c) {}
    Decoded(std::string f, double length) : file(std::move(f)), ms(length)
    {
        // SDL reads straight from `file` without copying it, so those bytes must neither move nor
        // go while `music` exists. This is why the type cannot be copied.
        SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    }
    ~Decoded()
    {
        // This runs before the members are destroyed, so the stream is freed while its bytes are
        // still there. The mixer must still be open.
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
    }
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;
    // A stream counts with its compressed size, a chunk with its decoded samples.
    std::size_t bytes() const { return chunk ? chunk->alen : file.size(); }
};
using DecodedPtr = std::shared_ptr<const Decoded>;

// One request to play. It waits while `sound` is empty, then plays either on a channel through
// `view` or on the stream. `sound` must be kept as long as `view`, which points into its samples.
struct Voice
{
    std::string file;
    double startMs = 0;
    double volume = 1;
    Clock::time_point asked;
    DecodedPtr sound;           // empty while the file decodes
    Mix_Chunk* view = nullptr;  // our own chunk header over `sound`, from the start position on
    int channel = -1;
    bool streams = false;  // plays `sound`'s stream
    bool whole = false;    // waits for its long file decoded whole: the stream was in use
};

std::string key(const fs::path& file)
{
    // Purely textual: "a/../b.mp3" and "b.mp3" share a key, but links are not resolved.
    return file.lexically_normal().string();
}

// Files of long sounds wait for a whole decoding under this name when the stream is in use.
constexpr char wholeMark = '\x01';

// Runs on a worker without the lock, so it works only on its arguments. Null means failure,
// already logged.
DecodedPtr decode(std::string file, double streamAfterMs)
{
    bool whole = !file.empty() && file.back() == wholeMark;
    if (whole) file.pop_back();
    auto bytes = readFile(file);
    if (!bytes) {
        spdlog::warn("sound {} cannot be read", file);
        return nullptr;
    }
    // A file of exactly the threshold length is still decoded whole, and the mark forces that for
    // a longer one. A stream that fails to open is not retried as a whole decoding.
    if (double ms = mp3DurationMs(*bytes); !whole && ms > streamAfterMs) {
        auto stream = std::make_shared<const Decoded>(std::move(*bytes), ms);
        if (stream->music) return stream;
        spdlog::warn("sound {} cannot be streamed: {}", file, Mix_GetError());
        return nullptr;
    }
    // The loader decodes into a buffer of its own, so the file's bytes may go when this returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        spdlog::warn("sound {} cannot be decoded: {}", file, Mix_GetError());
        return nullptr;
    }
    return std::make_shared<const Decoded>(chunk);
}

}  // namespace

// The mutex guards the queues, cache and voices, which workers and callers share. `options`,
// `rate` and `frameBytes` are set before the workers start and must not change afterwards, since
// decoding reads the options without the lock.
struct SdlAudio::Impl
{
    AudioOptions options;
    int rate = 44100;
    int frameBytes = 4;

    mutable std::mutex m;
    std::condition_variable wake;
    bool stopping = false;
    std::deque<std::string> wanted;  // voices wait for these: decoded first
    std::deque<std::string> ahead;   // preloads
    // Keys that are queued or being decoded, so that no file is decoded twice at once.
    std::unordered_set<std::string> inFlight;
    std::vector<std::thread> workers;

    struct Cached
    {
        DecodedPtr sound;
        // The key's place in `byAge`. A list keeps this iterator valid while entries move or
        // others are removed.
        std::list<std::string>::iterator age;
    };
    std::unordered_map<std::string, Cached> cache;
    std::list<std::string> byAge;  // most recently used first
    // Must equal the sum of bytes() over `cache`; it changes wherever an entry comes or goes.
    std::size_t cachedBytes = 0;

    std::unordered_map<int, Voice> voices;
    int streamVoice = 0;  // the voice playing the stream, if any
    int nextVoice = 1;
    double master = 1;

    DecodedPtr cached(const std::string& k)
    {
        auto it = cache.find(k);
        if (it == cache.end()) return nullptr;
        // A hit moves the key to the front, which protects it longest from eviction.
        byAge.splice(byAge.begin(), byAge, it->second.age);
        return it->second.sound;
    }

    void remember(const std::string& k, DecodedPtr sound)
    {
        // One sound larger than the whole budget plays from its voices' references only.
        if (sound->bytes() > options.cacheBytes || cache.contains(k)) return;
        byAge.push_front(k);
        cachedBytes += sound->bytes();
        cache.emplace(k, Cached{std::move(sound), byAge.begin()});
        // Evicts the least recently used first. With a budget of 100, an old 60 and a newer 30,
        // adding 40 makes 130; dropping the 60 leaves 70. The new entry is at the front and fits
        // by itself, so the loop ends before reaching it. Voices keep an evicted sound alive.
        while (cachedBytes > options.cacheBytes) {
            auto old = cache.find(byAge.back());
            cachedBytes -= old->second.sound->bytes();
            cache.erase(old);
            byAge.pop_back();
        }
    }

    void request(const std::string& k, bool urgent)
    {
        if (cache.contains(k)) return;
        if (inFlight.insert(k).second) {
            (urgent ? wanted : ahead).push_back(k);
            wake.notify_one();
        } else if (urgent) {
            // Already queued as a preload: let the voice jump the queue.
            if (auto it = std::find(ahead.begin(), ahead.end(), k); it != ahead.end()) {
                // Only the queue changes: the key stays in `inFlight`, and a worker was already
                // notified for it. A key not found here is in `wanted` or being decoded.
                ahead.erase(it);
                wanted.push_back(k);
            }
        }
    }

    int volumeOf(const Voice& v) const
    {
        // The master volume is already clamped by its setter. With MIX_MAX_VOLUME at 128, a voice
        // at 0.5 under a master of 0.5 gives 32.
        return static_cast<int>(
            std::lround(std::clamp(v.volume, 0.0, 1.0) * master * MIX_MAX_VOLUME));
    }

    int freeChannel()
    {
        // Passing -1 asks for any free channel, and passing -1 to Mix_AllocateChannels only reads
        // the count. When all are busy the count doubles, from 32 to 64 and so on up to 1024; at
        // that limit the result is -1.
        int ch = Mix_GroupAvailable(-1);
        if (ch >= 0) return ch;
        int have = Mix_AllocateChannels(-1);
        if (have >= mostChannels) return -1;
        Mix_AllocateChannels(std::min(have * 2, mostChannels));
        return Mix_GroupAvailable(-1);
    }

    // Starts a voice whose sound is ready. False when there is nothing left to play.
    bool begin(int id, Voice& v)
    {
        // The waiting time is added to the start position: a voice asked to start at 200 ms whose
        // file took 150 ms to decode begins at 350 ms. After a false result the caller must
        // release() the voice, which may already hold a view.
        double late = std::chrono::duration<double, std::milli>(Clock::now() - v.asked).count();
        double ms = std::max(0.0, v.startMs) + late;
        if (v.sound->music) {
            if (ms >= v.sound->ms) return false;
            Mix_VolumeMusic(volumeOf(v));
            // This call is used because it takes a start position, in seconds; the fade itself
            // lasts 0 ms.
            if (Mix_FadeInMusicPos(v.sound->music, 0, 0, ms / 1000.0) != 0) {
                spdlog::warn("sound {} cannot be played: {}", v.file, Mix_GetError());
                return false;
            }
            v.streams = true;
            streamVoice = id;
            return true;
        }
        // Counting whole frames first keeps the offset on a frame boundary, so left and right
        // samples stay in step. At 44100 Hz and 4 bytes a frame, 350 ms is frame 15435, byte
        // 61740.
        auto frame = static_cast<std::size_t>(ms * rate / 1000.0);
        std::size_t total = v.sound->bytes();
        if (frame >= total / frameBytes) return false;
        std::size_t offset = frame * frameBytes;
        v.view =
            Mix_QuickLoad_RAW(v.sound->chunk->abuf + offset, static_cast<Uint32>(total - offset));
        if (!v.view) return false;
        int ch = freeChannel();
        if (ch < 0) {
            spdlog::warn("all {} mixer channels busy; {} is dropped", mostChannels, v.file);
            return false;
        }
        // Set before playing, because a channel keeps the volume of its previous sound.
        Mix_Volume(ch, volumeOf(v));
        v.channel = Mix_PlayChannel(ch, v.view, 0);
        return v.channel >= 0;
    }

    static bool sounding(const Voice& v)
    {
        if (v.streams) return Mix_PlayingMusic() != 0;
        // A channel may have passed to another voice since this one ended, so its chunk must also
        // be ours. The view is freed only in release(), so until then no other chunk can have its
        // address.
        return v.channel >= 0 && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.view;
    }

    void release(Voice& v)
    {
        // Freeing our chunk header halts a channel still playing it; the samples stay with `sound`.
        if (v.view) Mix_FreeChunk(v.view);
        v.view = nullptr;
        v.channel = -1;
        // Only the voice that has the stream may halt it. The fields are reset, so releasing twice
        // does no harm.
        if (v.streams) {
            Mix_HaltMusic();
            v.streams = false;
            streamVoice = 0;
        }
    }

    // A voice of a long sound plays its stream, or, while another voice has the stream, waits for
    // the file decoded whole. False when the voice has ended.
    bool play(int id, Voice& v)
    {
        if (v.sound->music && streamVoice != 0) {
            auto other = voices.find(streamVoice);
            if (other != voices.end() && sounding(other->second)) {
                // The voice gives up the stream version and waits again, now under the marked key.
                // `asked` is unchanged, so this second wait is skipped over as well.
                v.sound = nullptr;
                v.whole = true;
                request(v.file + wholeMark, true);
                return true;
            }
            // Its stream has ended: the voice goes at the next sweep.
            if (other != voices.end()) release(other->second);
            streamVoice = 0;
        }
        return begin(id, v);
    }

    void sweep()
    {
        for (auto it = voices.begin(); it != voices.end();) {
            Voice& v = it->second;
            // Voices still waiting for a file are kept. start() calls this, so an ended voice
            // holds its sound until the next start, unless it is stopped first.
            if (!v.sound || sounding(v)) {
                ++it;
                continue;
            }
            release(v);
            it = voices.erase(it);
        }
    }

    void ready(const std::string& k, const DecodedPtr& sound)
    {
        // Cleared on failure too, so a later request can try the file again.
        inFlight.erase(k);
        bool whole = !k.empty() && k.back() == wholeMark;
        // A long sound decoded whole plays once and is let go.
        if (sound && !whole) remember(k, sound);
        std::string_view file(k.data(), k.size() - (whole ? 1 : 0));
        for (auto it = voices.begin(); it != voices.end();) {
            Voice& v = it->second;
            // One decoding serves every voice waiting for that file in that form. If two wait for
            // the same long file, the first takes the stream and play() sends the second back to
            // wait for the whole decoding.
            if (v.sound || v.file != file || v.whole != whole) {
                ++it;
                continue;
            }
            if (sound) {
                v.sound = sound;
                if (play(it->first, v)) {
                    ++it;
                    continue;
                }
                release(v);
            }
            // Reached when the file failed or nothing was left to play: the voice ends without a
            // sound.
            it = voices.erase(it);
        }
    }

    void work()
    {
        std::unique_lock lock(m);
        for (;;) {
            wake.wait(lock, [&] { return stopping || !wanted.empty() || !ahead.empty(); });
            if (stopping) return;
            // Preloads are taken only when no voice is waiting for a file.
            auto& queue = wanted.empty() ? ahead : wanted;
            std::string k = std::move(queue.front());
            queue.pop_front();
            // Decoding runs unlocked, so starts and stops are not held up by it.
            lock.unlock();
            DecodedPtr sound = decode(k, options.streamAfterMs);
            lock.lock();
            ready(k, sound);
            if (sound) {
                spdlog::debug("sound {} ready: {} KiB {}; {} KiB kept", k, sound->bytes() >> 10,
                              sound->music ? "streamed" : "decoded", cachedBytes >> 10);
            }
        }
    }
};

std::unique_ptr<SdlAudio> SdlAudio::open(const AudioOptions& options)
{
    if (mixerInUse.exchange(true)) {
        spdlog::warn("no sound: the mixer is already open");
        return nullptr;
    }
    auto give_up = [](const char* what) -> std::unique_ptr<SdlAudio> {
        spdlog::warn("no sound: {}: {}", what, SDL_GetError());
        mixerInUse = false;
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return give_up("no audio system");
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        // Only a warning: other formats can still play.
        spdlog::warn("the mixer cannot decode MP3: {}", Mix_GetError());
    }
    if (Mix_OpenAudio(options.sampleRate, AUDIO_S16SYS, 2, options.bufferFrames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return give_up("no audio device");
    }
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    Uint16 format = 0;
    int channels = 0;
    // The device may have been opened with other settings than asked for, and begin() turns
    // milliseconds into bytes with the real ones. 16-bit stereo gives 16 / 8 * 2 = 4 bytes a
    // frame; the minimum of 1 keeps the division there valid.
    Mix_QuerySpec(&impl->rate, &format, &channels);
    impl->frameBytes = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels);
    Mix_AllocateChannels(firstChannels);
    // Started last, once the fields they use are set. The raw pointer stays good because moving
    // the unique_ptr does not move the Impl.
    for (int i = 0; i < decodeThreads; ++i) {
        impl->workers.emplace_back([p = impl.get()] {
            p->work();
            // SDL keeps its error text per thread and frees it only for its own threads.
            SDL_TLSCleanup();
        });
    }
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(impl)));
}

SdlAudio::SdlAudio(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The order matters. The workers are joined first, so none touches the mixer any more; then the
// voices and cached sounds are freed while the mixer is still open. The claim on the mixer is
// given back last, so a new open() cannot overlap the closing.
SdlAudio::~SdlAudio()
{
    {
        std::lock_guard lock(impl_->m);
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    for (auto& t : impl_->workers) t.join();
    Mix_HaltChannel(-1);
    for (auto& [id, v] : impl_->voices) impl_->release(v);
    impl_->voices.clear();
    impl_->cache.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Other SDL subsystems may still be in use, so SDL goes only with the last one.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    mixerInUse = false;
}

void SdlAudio::preload(const fs::path& file)
{
    std::lock_guard lock(impl_->m);
    impl_->request(key(file), false);
}

// Returns a number at once, whatever comes of the file. If it cannot be decoded, or the start lies
// past its end, the number refers to no voice and stop() ignores it.
int SdlAudio::start(const fs::path& file, double startMs, double volume)
{
    std::lock_guard lock(impl_->m);
    impl_->sweep();
    int id = impl_->nextVoice++;
    Voice v{key(file), startMs, volume, Clock::now()};
    v.sound = impl_->cached(v.file);
    if (!v.sound) {
        impl_->request(v.file, true);
        impl_->voices.emplace(id, std::move(v));
    } else if (impl_->play(id, v)) {
        impl_->voices.emplace(id, std::move(v));
    } else {
        impl_->release(v);
    }
    return id;
}

void SdlAudio::stop(int voice)
{
    std::lock_guard lock(impl_->m);
    auto it = impl_->voices.find(voice);
    if (it == impl_->voices.end()) return;
    impl_->release(it->second);
    // Stopping a waiting voice does not cancel the decoding, whose result can still enter the
    // cache.
    impl_->voices.erase(it);
}

void SdlAudio::stopAll()
{
    std::lock_guard lock(impl_->m);
    Mix_HaltChannel(-1);
    for (auto& [id, v] : impl_->voices) impl_->release(v);
    impl_->voices.clear();
}

void SdlAudio::setMasterVolume(double v)
{
    std::lock_guard lock(impl_->m);
    impl_->master = std::clamp(v, 0.0, 1.0);
    for (auto& [id, voice] : impl_->voices) {
        // An ended voice's channel may now belong to another voice, whose volume must not be
        // touched. Waiting voices take the new master when they begin.
        if (!Impl::sounding(voice)) continue;
        if (voice.streams) {
            Mix_VolumeMusic(impl_->volumeOf(voice));
        } else {
            Mix_Volume(voice.channel, impl_->volumeOf(voice));
        }
    }
}

void SdlAudio::dropDecoded()
{
    std::lock_guard lock(impl_->m);
    // A voice holds its own sound: only the spare ones go.
    impl_->cache.clear();
    impl_->byAge.clear();
    impl_->cachedBytes = 0;
}

bool SdlAudio::playing(int voice) const
{
    std::lock_guard lock(impl_->m);
    auto it = impl_->voices.find(voice);
    // Also false while the voice waits for its file, so false does not mean it has ended.
    return it != impl_->voices.end() && Impl::sounding(it->second);
}

bool SdlAudio::decoded(const fs::path& file) const
{
    std::lock_guard lock(impl_->m);
    // Looks only at the cache, without renewing the entry's age. A long file counts once its
    // stream is ready.
    return impl_->cache.contains(key(file));
}

std::size_t SdlAudio::cacheBytes() const
{
    std::lock_guard lock(impl_->m);
    return impl_->cachedBytes;
}

int SdlAudio::mixerChannels() const
{
    return Mix_AllocateChannels(-1);
}

struct AsyncAudio::Impl
{
    struct Waiting
    {
        fs::path file;
        double startMs;
        double volume;
        Clock::time_point asked;
    };

    std::mutex m;
    std::condition_variable openEnded;
    bool opened = false;
    std::unique_ptr<SdlAudio> audio;
    // What was asked for while the mixer opened.
    std::vector<fs::path> preloads;
    std::map<int, Waiting> waiting;
    std::optional<double> master;
    // Voices that waited are numbered 1 to `waited`, and the mixer's own numbers follow on: this
    // maps the first kind to the mixer's.
    int waited = 0;
    std::unordered_map<int, int> started;
    std::thread opener;

    void open(const AudioOptions& options)
    {
        // Opened without the lock, so calls made meanwhile are recorded and return at once.
        std::unique_ptr<SdlAudio> a = SdlAudio::open(options);
        std::lock_guard lock(m);
        if (a) {
            // Set before the voices start, so that they begin at this volume.
            if (master) a->setMasterVolume(*master);
            for (const fs::path& f : preloads) a->preload(f);
            for (const auto& [id, w] : waiting) {
                // The mixer times a voice from its own start(), so the wait until now goes into
                // the start position. After 300 ms of opening, a sound asked for at 0 starts at
                // 300 ms, plus its decoding time.
                double late =
                    std::chrono::duration<double, std::milli>(Clock::now() - w.asked).count();
                started[id] = a->start(w.file, w.startMs + late, w.volume);
            }
        }
        preloads.clear();
        waiting.clear();
        audio = std::move(a);
        // Set on failure too, with `audio` left null, so that mixer() stops waiting.
        opened = true;
        openEnded.notify_all();
    }
};

AsyncAudio::AsyncAudio(const AudioOptions& options) : impl_(std::make_unique<Impl>())
{
    impl_->opener = std::thread([p = impl_.get(), options] {
        p->open(options);
        SDL_TLSCleanup();
    });
}

AsyncAudio::~AsyncAudio()
{
    // Waits for an opening still under way; the opener uses the Impl, which must not go before it
    // ends.
    impl_->opener.join();
}

// Blocks until the opening has ended; null if it failed. The object stays owned here, and voice
// numbers taken from it directly do not fit this class's stop().
SdlAudio* AsyncAudio::mixer()
{
    std::unique_lock lock(impl_->m);
    impl_->openEnded.wait(lock, [&] { return impl_->opened; });
    return impl_->audio.get();
}

void AsyncAudio::preload(const fs::path& file)
{
    std::lock_guard lock(impl_->m);
    if (!impl_->opened) {
        impl_->preloads.push_back(file);
    } else if (impl_->audio) {
        impl_->audio->preload(file);
    }
}

int AsyncAudio::start(const fs::path& file, double startMs, double volume)
{
    std::lock_guard lock(impl_->m);
    if (!impl_->opened) {
        int id = ++impl_->waited;
        impl_->waiting.emplace(id, Impl::Waiting{file, startMs, volume, Clock::now()});
        return id;
    }
    if (!impl_->audio) return 0;
    // `waited` no longer changes once opened, so the offset is fixed. After three waiting voices,
    // which took the mixer's numbers 1 to 3, the next is the mixer's 4 and is returned as 7;
    // stop(7) turns it back into 4.
    return impl_->waited + impl_->audio->start(file, startMs, volume);
}

void AsyncAudio::stop(int voice)
{
    std::lock_guard lock(impl_->m);
    if (voice > impl_->waited) {
        if (impl_->audio) impl_->audio->stop(voice - impl_->waited);
        return;
    }
    // Before the mixer opens, this cancels the replay; afterwards the voice is found in `started`,
    // which is filled only when there is a mixer.
    impl_->waiting.erase(voice);
    if (auto it = impl_->started.find(voice); it != impl_->started.end()) {
        impl_->audio->stop(it->second);
        impl_->started.erase(it);
    }
}

void AsyncAudio::stopAll()
{
    std::lock_guard lock(impl_->m);
    // Recorded preloads are kept; only voices are dropped.
    impl_->waiting.clear();
    impl_->started.clear();
    if (impl_->audio) impl_->audio->stopAll();
}

void AsyncAudio::setMasterVolume(double v)
{
    std::lock_guard lock(impl_->m);
    if (!impl_->opened) {
        // Only the last value set during the opening counts; the mixer clamps it when it is
        // applied.
        impl_->master = v;
    } else if (impl_->audio) {
        impl_->audio->setMasterVolume(v);
    }
}

void AsyncAudio::dropDecoded()
{
    std::lock_guard lock(impl_->m);
    if (impl_->audio) impl_->audio->dropDecoded();
}

}  // namespace rz::platform
