// The content build: from the declared catalogue to the app folder and the site.
//
//     rozuv-content --source DIR --out BUILD_DIR [--jobs N] [--cache DIR]
//     rozuv-content --source DIR --list
//
// Movies are made on all cores and cached by their inputs; sounds are cached by the sound
// generator. Unchanged outputs are not rewritten, so a second run only touches what changed.

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>
#include <zip.h>
#include <CLI/CLI.hpp>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "content/catalogue.h"
#include "movie/builder.h"
#include "sound/soundgen.h"

namespace fs = std::filesystem;
using namespace rz;
using namespace rz::content;

namespace {

uint64_t fnv1a(std::string_view s, uint64_t h = 1469598103934665603ull)
{
    for (char c : s) {
        h ^= uint8_t(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes only when the bytes differ, so that later steps see unchanged files as unchanged.
void writeIfChanged(const fs::path& p, const std::string& bytes)
{
    std::error_code ec;
    if (fs::exists(p, ec) && fs::file_size(p, ec) == bytes.size() && readFile(p) == bytes) return;
    fs::create_directories(p.parent_path());
    // Builds in other checkouts share the cache, so the part file carries this process's name.
    static std::atomic<unsigned> serial{0};
    fs::path tmp = p;
    tmp += fmt::format(".{}-{}.part", ::getpid(), serial++);
    {
        std::ofstream out(tmp, std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error(fmt::format("cannot write {}", p.string()));
    }
    fs::rename(tmp, p);
}

template <typename F>
void parallel(size_t count, int jobs, F work)
{
    std::atomic<size_t> next{0};
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, jobs); ++t) {
        pool.emplace_back([&] {
            for (size_t i = next++; i < count; i = next++) {
                try {
                    work(i);
                } catch (const std::exception& e) {
                    std::lock_guard lock(errorsMutex);
                    errors.push_back(e.what());
                }
            }
        });
    }
    for (auto& t : pool) t.join();
    if (!errors.empty()) {
        std::sort(errors.begin(), errors.end());
        std::string all;
        for (auto& e : errors) all += "\n  " + e;
        throw std::runtime_error("the content build failed:" + all);
    }
}

soundgen::VoiceStyle styleOf(VoiceStyle s)
{
    switch (s) {
        case VoiceStyle::Tovian:
            return soundgen::VoiceStyle::Tovian;
        case VoiceStyle::Pryl:
            return soundgen::VoiceStyle::Pryl;
        case VoiceStyle::Plain:
            return soundgen::VoiceStyle::Plain;
    }
    return soundgen::VoiceStyle::Tovian;
}

soundgen::Request requestOf(const SoundNeed& n, std::string output)
{
    soundgen::Request r;
    r.kind = n.kind == SoundNeed::Kind::Voice   ? soundgen::Kind::Voice
             : n.kind == SoundNeed::Kind::Music ? soundgen::Kind::Music
                                                : soundgen::Kind::Effect;
    r.output = std::move(output);
    r.text = n.text;
    r.style = styleOf(n.style);
    r.shortBeat = n.shortBeat;
    return r;
}

class Build : public ArtOutput
{
  public:
    Build(fs::path source, fs::path out, fs::path cache, int jobs)
        : source_(std::move(source)), out_(std::move(out)), cache_(std::move(cache)), jobs_(jobs)
    {
        fingerprint_ = fnv1a(readFile("/proc/self/exe"));
    }

    void run()
    {
        Catalogue cat = readCatalogue(source_ / "data");
        // Builders read the shared word lists and facts, so a movie is made again when they change.
        std::vector<fs::path> shared;
        for (auto& e : fs::recursive_directory_iterator(source_ / "data")) {
            auto rel = fs::relative(e.path(), source_ / "data").generic_string();
            if (e.is_regular_file() && rel.rfind("activities/", 0) != 0) shared.push_back(e.path());
        }
        std::sort(shared.begin(), shared.end());
        for (auto& f : shared) fingerprint_ = fnv1a(readFile(f), fingerprint_);
        auto problems = checkCatalogue(cat);
        if (!problems.empty()) {
            std::string all;
            for (auto& p : problems) all += "\n  " + p;
            throw std::runtime_error("the catalogue breaks its rules:" + all);
        }
        buildMovies(cat);
        for (auto& art : ContentRegistry::instance().art()) {
            try {
                art.make(cat, *this);
            } catch (const std::exception& e) {
                throw std::runtime_error(fmt::format("{}: {}", art.name, e.what()));
            }
        }
        collectSounds(cat);
        buildSounds();
        auto sizes = buildPacks(cat);
        writeIfChanged(app() / "mainbuttons.xml", mainButtonsXml(cat, transitions_));
        writeIfChanged(app() / "generalgamesData.xml", generalGamesXml(cat));
        writeIfChanged(app() / "filemanager.xml", fileManagerXml(cat, sizes));
        spdlog::info("content: {} activities, {} movies made, {} from the cache, {} packs",
                     cat.activities.size(), made_.load(), cached_.load(), sizes.size());
    }

    // ArtOutput
    void movie(const std::string& appPath, const build::MovieBuilder& mb) override
    {
        if (appPath.rfind("allswfs/transitions/", 0) == 0) {
            std::string name = fs::path(appPath).stem().string();
            if (std::find(transitions_.begin(), transitions_.end(), name) == transitions_.end())
                transitions_.push_back(name);
        }
        writeIfChanged(app() / appPath, mb.bytes());
    }
    void sound(const std::string& appPath, SoundNeed need) override
    {
        requests_.push_back(requestOf(need, "app/" + appPath));
    }
    void file(const std::string& appPath, std::string bytes) override
    {
        writeIfChanged(app() / appPath, bytes);
    }
    void siteFile(const std::string& sitePath, std::string bytes) override
    {
        writeIfChanged(out_ / "site" / sitePath, bytes);
    }

  private:
    fs::path app() const { return out_ / "app"; }
    fs::path stage(const Activity& a) const { return out_ / "content-stage" / a.packName(); }

    fs::path movieTarget(const Activity& a) const
    {
        std::string file = a.id + ".movie";
        if (a.ship == Shipping::App) return app() / "freegames" / file;
        return stage(a) / a.packName() / "SWF" / file;
    }

    void buildMovies(const Catalogue& cat)
    {
        fs::create_directories(cache_);
        parallel(cat.activities.size(), jobs_, [&](size_t i) {
            const Activity& a = cat.activities[i];
            const ContentClass* cls = ContentRegistry::instance().find(a.className);
            if (!cls || !cls->movie) return;
            std::string decl = a.id + '\n' + a.className + '\n' + (a.game ? toXml(*a.game) : "");
            for (auto& [k, v] : a.args) decl += k + '=' + v + '\n';
            if (cls->inputs) decl += cls->inputs(a);
            uint64_t key = fnv1a(decl, fingerprint_);
            fs::path cached = cache_ / fmt::format("{:016x}.movie", key);
            std::string bytes;
            std::error_code ec;
            if (fs::exists(cached, ec)) {
                bytes = readFile(cached);
                ++cached_;
            } else {
                build::MovieBuilder mb;
                try {
                    cls->movie(a, mb);
                    bytes = mb.bytes();
                } catch (const std::exception& e) {
                    throw std::runtime_error(fmt::format("{}: {}: {}", a.source, a.id, e.what()));
                }
                writeIfChanged(cached, bytes);
                ++made_;
            }
            writeIfChanged(movieTarget(a), bytes);
        });
    }

    void collectSounds(const Catalogue& cat)
    {
        for (auto& a : cat.activities) {
            const ContentClass* cls = ContentRegistry::instance().find(a.className);
            if (!cls || !cls->sounds) continue;
            for (auto& need : cls->sounds(a)) {
                std::string out;
                if (need.shared) {
                    out = "app/" + need.file;
                } else if (need.inPack) {
                    out = fs::relative(stage(a) / a.packName() / need.file, out_).string();
                } else if (a.ship == Shipping::App) {
                    out = "app/freesounds/" + need.file;
                } else {
                    out = fs::relative(stage(a) / "DownloadSounds" / need.file, out_).string();
                }
                requests_.push_back(requestOf(need, out));
            }
        }
    }

    void buildSounds()
    {
        // One request per output; the same output asked twice must agree.
        std::map<std::string, soundgen::Request> unique;
        for (auto& r : requests_) {
            auto [it, fresh] = unique.emplace(r.output, r);
            if (!fresh && (it->second.text != r.text || it->second.kind != r.kind))
                throw std::runtime_error(fmt::format("{} is asked for as both '{}' and '{}'",
                                                     r.output, it->second.text, r.text));
        }
        std::vector<soundgen::Request> all;
        for (auto& [k, r] : unique) all.push_back(r);
        soundgen::Options o;
        o.outDir = out_;
        o.cacheDir = cache_.parent_path() / "sounds";
        o.jobs = jobs_;
        o.scoreDirs = {source_ / "assets" / "songs" / "scores"};
        soundgen::build(all, o);
    }

    // Zips each staged pack twice: once for the web folder, once for the bucket that stands in
    // for the cloud store.
    std::vector<std::pair<std::string, uint64_t>> buildPacks(const Catalogue& cat)
    {
        std::vector<const Activity*> packs;
        for (auto& a : cat.activities) {
            if (a.ship == Shipping::Pack) packs.push_back(&a);
        }
        std::set<fs::path> made;
        for (auto& r : requests_) made.insert(out_ / r.output);
        for (const Activity* a : packs) made.insert(movieTarget(*a));
        std::vector<std::pair<std::string, uint64_t>> sizes(packs.size());
        parallel(packs.size(), jobs_, [&](size_t i) {
            const Activity& a = *packs[i];
            dropLeftovers(stage(a), made);
            std::string bytes = zipFolder(stage(a));
            writeIfChanged(out_ / "site" / "TamselZoradAvarod" / (a.packName() + ".zip"), bytes);
            writeIfChanged(out_ / "site" / "bucket" / (a.packName() + ".zip"), bytes);
            sizes[i] = {a.packName(), bytes.size()};
        });
        return sizes;
    }

    // A file an earlier build staged and this one no longer makes (a sound an activity stopped
    // asking for) would otherwise ride along in the pack.
    static void dropLeftovers(const fs::path& dir, const std::set<fs::path>& made)
    {
        std::vector<fs::path> stale;
        for (auto& e : fs::recursive_directory_iterator(dir)) {
            if (e.is_regular_file() && !made.count(e.path())) stale.push_back(e.path());
        }
        for (auto& f : stale) fs::remove(f);
    }

    static std::string zipFolder(const fs::path& dir)
    {
        std::vector<fs::path> files;
        for (auto& e : fs::recursive_directory_iterator(dir)) {
            if (e.is_regular_file()) files.push_back(e.path());
        }
        std::sort(files.begin(), files.end());
        zip_error_t err;
        zip_error_init(&err);
        zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
        zip_t* z = zip_open_from_source(src, ZIP_TRUNCATE, &err);
        if (!z)
            throw std::runtime_error(
                fmt::format("cannot make a zip archive: {}", zip_error_strerror(&err)));
        zip_source_keep(src);
        std::vector<std::string> keep;
        keep.reserve(files.size());
        for (auto& f : files) {
            keep.push_back(readFile(f));
            zip_source_t* fs = zip_source_buffer(z, keep.back().data(), keep.back().size(), 0);
            std::string name = fs::relative(f, dir).generic_string();
            zip_int64_t idx = zip_file_add(z, name.c_str(), fs, ZIP_FL_ENC_UTF_8);
            if (idx < 0) throw std::runtime_error("cannot add " + name + " to a zip archive");
            // Fixed times keep the same sources giving the same archives.
            zip_file_set_mtime(z, zip_uint64_t(idx), 315532800, 0);
            bool stored = f.extension() == ".mp3";
            zip_set_file_compression(z, zip_uint64_t(idx), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     9);
        }
        if (zip_close(z) != 0) throw std::runtime_error("cannot write a zip archive");
        zip_source_open(src);
        zip_source_seek(src, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(src);
        zip_source_seek(src, 0, SEEK_SET);
        std::string out(size_t(size), '\0');
        zip_source_read(src, out.data(), zip_uint64_t(size));
        zip_source_close(src);
        zip_source_free(src);
        return out;
    }

    fs::path source_, out_, cache_;
    int jobs_;
    uint64_t fingerprint_ = 0;
    std::atomic<int> made_{0}, cached_{0};
    std::vector<soundgen::Request> requests_;
    std::vector<std::string> transitions_;
};

fs::path defaultCache()
{
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return fs::path(x) / "rozuv2";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".cache" / "rozuv2";
    return fs::temp_directory_path() / "rozuv2-cache";
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"Builds the app folder and the site from the declared content"};
    fs::path source = ".", out = "build";
    fs::path cache;
    int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    cli.add_option("--source", source, "the project folder (with data/)");
    cli.add_option("--out", out, "the build folder; app/ and site/ are made in it");
    cli.add_option("--cache", cache, "where made movies and sounds are kept");
    cli.add_option("--jobs", jobs, "how many at once");
    bool list = false;
    cli.add_flag("--list", list,
                 "build nothing; a line per declared activity, topic by topic in the catalogue's "
                 "order: its folder below data/activities, id and class");
    CLI11_PARSE(cli, argc, argv);
    if (cache.empty()) cache = defaultCache();
    try {
        if (list) {
            Catalogue cat = readCatalogue(source / "data");
            for (const Topic& t : cat.topics) {
                for (const Activity* a : t.items)
                    fmt::print("{}\t{}\t{}\n", a->folder, a->id, a->className);
            }
            return 0;
        }
        Build(source, out, cache / "movies", jobs).run();
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
        return 1;
    }
    return 0;
}
