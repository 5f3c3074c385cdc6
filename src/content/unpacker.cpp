#include "content/unpacker.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "content/pack_names.h"
#include "platform/files.h"
#include "platform/zip.h"

namespace rz::content {

namespace fs = std::filesystem;
using platform::ExtractResult;
using platform::ZipEntry;

UnpackWay unpackWayFor(std::string_view platformName)
{
    return platformName == "IOS" ? UnpackWay::WholeArchive : UnpackWay::EntryByEntry;
}

namespace {

enum class Kind
{
    None,
    Folder,
    File,
    Other,  // a link, a device: never entered, never written through
};

Kind kindOf(const fs::path& p)
{
    struct stat st
    {
    };
    if (::lstat(p.c_str(), &st) != 0) return Kind::None;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    if (S_ISREG(st.st_mode)) return Kind::File;
    return Kind::Other;
}

// A real folder at `p`: what stands there otherwise (a link, a file) is removed, never followed.
bool ensureRealFolder(const fs::path& p)
{
    Kind k = kindOf(p);
    if (k == Kind::Folder) return true;
    if (k != Kind::None && !platform::removeTree(p)) return false;
    return ::mkdir(p.c_str(), 0755) == 0 || (errno == EEXIST && kindOf(p) == Kind::Folder);
}

// The folders of `relative` under `base`, made one step at a time; false when an archive entry
// already stands in the way as a file.
bool makeFolders(const fs::path& base, const fs::path& relative)
{
    fs::path at = base;
    for (const fs::path& step : relative) {
        at /= step;
        Kind k = kindOf(at);
        if (k == Kind::Folder) continue;
        if (k != Kind::None || ::mkdir(at.c_str(), 0755) != 0) return false;
    }
    return true;
}

// Names are judged step by step, never by substring: "what equals to...._Tovian.mp3" is a fine
// file name, "SWF/../x" is not. The first step may not name our own working folders either.
bool safeEntryName(std::string_view name)
{
    if (!platform::safeRelativePath(name)) return false;
    return plainStep(name.substr(0, name.find('/')));
}

// A folder entry's name ends in "/"; its path is the name without it.
std::string_view entryPath(const ZipEntry& e)
{
    std::string_view name = e.name;
    if (e.isDirectory && name.size() > 1 && name.back() == '/') name.remove_suffix(1);
    return name;
}

bool wantedOnLoop(const std::string& name)
{
    for (std::string_view kind :
         {movieExtension, std::string_view(".mp3"), std::string_view(".xml")}) {
        if (name.find(kind) != std::string::npos) return true;
    }
    return false;
}

// One entry into the working folder. Empty on success, else why the pack fails. Entries that are
// not ours to write (links, unsafe names, other kinds) are skipped and give success.
std::string unpackEntry(platform::ZipReader& zip, const ZipEntry& e, const fs::path& work,
                        UnpackWay way, const FreeSpace& freeSpace, const fs::path& root)
{
    if (e.isLink || !safeEntryName(entryPath(e))) {
        spdlog::warn("skipping the archive entry {:?}", e.name);
        return {};
    }
    fs::path relative = fs::path(std::string(entryPath(e))).lexically_normal();
    if (e.isDirectory) {
        if (way == UnpackWay::WholeArchive && !makeFolders(work, relative))
            return "a folder entry clashes with a file: " + e.name;
        return {};
    }
    if (way == UnpackWay::EntryByEntry && !wantedOnLoop(e.name)) return {};

    std::optional<std::uint64_t> room = freeSpace ? freeSpace(root) : std::nullopt;
    if (room && e.size > *room) return "no room for " + e.name;
    if (!makeFolders(work, relative.parent_path()))
        return "a file stands where a folder goes: " + e.name;
    ExtractResult r = zip.extract(e, work / relative, room ? *room : e.size);
    if (r != ExtractResult::Ok) return e.name + ": " + std::string(platform::toString(r));
    return {};
}

std::vector<std::string> packFoldersOf(std::string_view name)
{
    std::vector<std::string> folders;
    for (const PackElement& e : packElements(name)) folders.emplace_back(e.pack);
    return folders;
}

// What a good archive of `name` must hold: each pack folder with its movies whole, and the movie
// a "^" names.
std::string verify(const fs::path& work, std::string_view name)
{
    for (const std::string& folder : packFoldersOf(name)) {
        if (!plainStep(folder) || kindOf(work / folder) != Kind::Folder)
            return "the archive does not hold " + folder;
        // A pack that lands without a movie the engine can read would fail on every tap.
        if (folder.find(soundFolder) != std::string::npos) continue;
        std::optional<int> movies = wholeMovies(work / folder / "SWF");
        if (!movies) return "a movie of " + folder + " is damaged";
        if (*movies == 0) return "the archive holds no movie of " + folder;
    }
    if (name.find(',') == std::string_view::npos) {
        if (size_t caret = name.find('^'); caret != std::string_view::npos) {
            std::string movie = std::string(name.substr(caret + 1)) + std::string(movieExtension);
            if (kindOf(work / packFoldersOf(name)[0] / "SWF" / movie) != Kind::File)
                return "the archive does not hold the movie " + movie;
        }
    }
    return {};
}

// Files of `from` go into `to` one by one, so sounds that other packs brought stay.
bool mergeInto(const fs::path& from, const fs::path& to)
{
    if (!ensureRealFolder(to)) return false;
    std::error_code ec;
    bool ok = true;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        fs::path src = it->path(), dst = to / it->path().filename();
        switch (kindOf(src)) {
            case Kind::Folder:
                ok = mergeInto(src, dst) && ok;
                break;
            case Kind::File:
                if (kindOf(dst) == Kind::Folder) platform::removeTree(dst);
                ok = ::rename(src.c_str(), dst.c_str()) == 0 && ok;
                break;
            default:
                break;
        }
    }
    return ok && !ec;
}

// `from` takes the place of `to` in one step; what stood there ends up in the working folder.
bool replaceFolder(const fs::path& from, const fs::path& to, const fs::path& work)
{
    if (kindOf(to) == Kind::None) return ::rename(from.c_str(), to.c_str()) == 0;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0)
        return true;
    fs::path aside = work / ".replaced";
    platform::removeTree(aside);
    if (::rename(to.c_str(), aside.c_str()) != 0) return false;
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    ::rename(aside.c_str(), to.c_str());
    return false;
}

// Only the sound folder and the pack's own folders are ours to place: anything else in an archive
// could make another pack look present when it is not.
std::string moveIntoPlace(const fs::path& work, const fs::path& destination, std::string_view name)
{
    if (!ensureRealFolder(destination)) return "cannot make " + destination.string();
    fs::path sounds = work / std::string(soundFolder);
    if (kindOf(sounds) == Kind::Folder &&
        !mergeInto(sounds, destination / std::string(soundFolder)))
        return "cannot put the sounds in place";
    for (const std::string& pack : packFoldersOf(name)) {
        if (pack == soundFolder) continue;
        if (!replaceFolder(work / pack, destination / pack, work))
            return "cannot put " + pack + " in place";
    }
    return {};
}

}  // namespace

void removeLeftovers(const fs::path& root)
{
    platform::removeTree(root / std::string(workFolder));
    for (const fs::path& folder : {root, root / std::string(storyFolder)}) {
        if (kindOf(folder) != Kind::Folder) continue;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::string file = it->path().filename().string();
            bool archive = file.ends_with(".zip") || file.ends_with(".zip.part");
            if (archive && kindOf(it->path()) != Kind::Folder) platform::removeTree(it->path());
        }
    }
}

Unpacker::Unpacker(Engine& engine, FreeSpace freeSpace)
    : engine_(engine), freeSpace_(std::move(freeSpace))
{}

Unpacker::~Unpacker()
{
    stopWorker_ = true;
    if (worker_.joinable()) worker_.join();
}

void Unpacker::start(UnpackJob job, std::function<void()> started,
                     std::function<void(bool, std::string)> done)
{
    job_ = std::move(job);
    started_ = std::move(started);
    done_ = std::move(done);
    numFiles = 0;
    unzipDone = false;
    work_ = job_->root / std::string(workFolder);
    platform::removeTree(work_);
    std::error_code ec;
    fs::create_directories(job_->root, ec);
    if (!ensureRealFolder(work_)) {
        // Reported on a later turn, like every other end.
        engine_.delay(owner_, 0, [this] { finish(false, "cannot make the working folder"); });
        return;
    }
    if (job_->way == UnpackWay::WholeArchive)
        setupZip();
    else
        setupZipPC();
}

void Unpacker::setupZipPC()
{
    std::string error;
    zip_ = platform::ZipReader::open(job_->archive, &error);
    if (!zip_) {
        engine_.delay(owner_, 0, [this, error] { finish(false, "unreadable archive: " + error); });
        return;
    }
    unzipDone = true;  // the reader takes in the whole directory when it opens
    if (started_) started_();
    engine_.onFrame(owner_, [this] { onEnterUnzipFrame(); });
}

void Unpacker::onEnterUnzipFrame()
{
    const auto& entries = zip_->entries();
    for (int handled = 0; handled < entriesPerFrame; ++handled) {
        if (size_t(numFiles) >= entries.size()) {
            if (!unzipDone) return;
            std::string why = verify(work_, job_->name);
            if (why.empty()) why = moveIntoPlace(work_, job_->destination, job_->name);
            return finish(why.empty(), why);
        }
        std::string why =
            unpackEntry(*zip_, entries[size_t(numFiles)], work_, job_->way, freeSpace_, job_->root);
        ++numFiles;
        if (!why.empty()) return finish(false, why);
    }
}

void Unpacker::setupZip()
{
    workerDone_ = false;
    stopWorker_ = false;
    workerError_.clear();
    if (started_) started_();
    worker_ = std::thread([this, job = *job_, work = work_, freeSpace = freeSpace_] {
        std::string error;
        auto zip = platform::ZipReader::open(job.archive, &error);
        if (!zip) {
            error = "unreadable archive: " + error;
        } else {
            for (const ZipEntry& e : zip->entries()) {
                if (stopWorker_) break;
                error = unpackEntry(*zip, e, work, job.way, freeSpace, job.root);
                if (!error.empty()) break;
            }
        }
        workerError_ = std::move(error);
        workerDone_ = true;
    });
    engine_
        .timer(owner_, 10, 0,
               [this] {
                   if (workerDone_) onComplete2();
               })
        .start();
}

void Unpacker::onComplete2()
{
    worker_.join();
    std::string why = workerError_;
    if (why.empty()) why = verify(work_, job_->name);
    if (why.empty()) why = moveIntoPlace(work_, job_->destination, job_->name);
    finish(why.empty(), why);
}

void Unpacker::finish(bool ok, std::string why)
{
    owner_.cancelAll();
    zip_.reset();
    platform::removeTree(work_);
    platform::removeTree(job_->archive);
    if (!ok) spdlog::warn("unpacking {} failed: {}", job_->name, why);
    job_.reset();
    started_ = nullptr;
    auto done = std::exchange(done_, nullptr);
    if (done) done(ok, std::move(why));
}

}  // namespace rz::content
