#include "content/unpacker.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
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

bool wantedEntryByEntry(const std::string& name)
{
    for (std::string_view kind :
         {movieExtension, std::string_view(".mp3"), std::string_view(".xml")}) {
        if (name.find(kind) != std::string::npos) return true;
    }
    return false;
}

// Whether the entry is written to storage at all: links, unsafe names and, entry by entry, kinds
// we do not use are skipped.
bool written(const ZipEntry& e, UnpackWay way)
{
    if (e.isLink || e.isDirectory || !safeEntryName(entryPath(e))) return false;
    return way == UnpackWay::WholeArchive || wantedEntryByEntry(e.name);
}

// What an archive asks of storage, judged from its directory before anything is written. Every
// entry is held to its declared size when it is inflated, so their sum bounds what is written.
std::string checkBounds(const std::vector<ZipEntry>& entries, const UnpackJob& job,
                        std::optional<std::uint64_t> room)
{
    if (entries.size() > maxEntries(job.declaredSize))
        return std::to_string(entries.size()) + " entries are more than the pack may hold";
    std::uint64_t total = 0;
    for (const ZipEntry& e : entries) {
        if (!written(e, job.way)) continue;
        total = e.size > UINT64_MAX - total ? UINT64_MAX : total + e.size;
    }
    if (total > maxInflated(job.declaredSize))
        return "it inflates to " + std::to_string(total) + " bytes, more than its size allows";
    if (room && (*room < storageReserve || total > *room - storageReserve))
        return "no room for " + std::to_string(total) + " bytes";
    return {};
}

// One entry into the working folder. Empty on success, else why the pack fails. Entries that are
// not ours to write give success.
std::string unpackEntry(platform::ZipReader& zip, const ZipEntry& e, const fs::path& work,
                        UnpackWay way)
{
    bool folder = e.isDirectory && !e.isLink && safeEntryName(entryPath(e));
    if (!folder && !written(e, way)) {
        if (e.isLink || !safeEntryName(entryPath(e)))
            spdlog::warn("skipping the archive entry {:?}", e.name);
        return {};
    }
    fs::path relative = fs::path(std::string(entryPath(e))).lexically_normal();
    if (folder) {
        if (way == UnpackWay::WholeArchive && !makeFolders(work, relative))
            return "a folder entry clashes with a file: " + e.name;
        return {};
    }
    if (!makeFolders(work, relative.parent_path()))
        return "a file stands where a folder goes: " + e.name;
    ExtractResult r = zip.extract(e, work / relative, e.size);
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

// The move into place writes down, before its first sound moves, where the mark that it ended will
// lie, the pack folders it puts in place and the sounds it adds to the shared folder: a run
// killed before that mark stood in place has its pack folders taken back and its sounds taken out
// at its next start. Every pack folder carries a mark until the move ends, so that the next start
// knows which of them this move had put in place.
constexpr std::string_view journalName = ".sounds";
constexpr std::string_view landedMark = ".landed";

// Each step of the move runs the job's hook first; none runs once the thread is told to stop,
// which leaves the rest to the next start.
struct Mover
{
    const UnpackJob& job;
    const std::atomic<bool>& stop;
    std::size_t steps = 0;
    bool step()
    {
        if (stop) return false;
        if (job.beforeMove) job.beforeMove(steps);
        ++steps;
        return true;
    }
};

// The files under `from` (relative to `base`) that have no counterpart under `to`.
void newFiles(const fs::path& from, const fs::path& to, const fs::path& base,
              std::vector<fs::path>& out)
{
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        fs::path dst = to / it->path().filename();
        switch (kindOf(it->path())) {
            case Kind::Folder:
                newFiles(it->path(), dst, base, out);
                break;
            case Kind::File:
                if (kindOf(dst) == Kind::None) out.push_back(dst.lexically_relative(base));
                break;
            default:
                break;
        }
    }
}

bool writeDurably(const fs::path& file, const std::string& text)
{
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Files of `from` go into `to` one by one, so sounds that other packs brought stay.
bool mergeInto(const fs::path& from, const fs::path& to, Mover& mover)
{
    if (!ensureRealFolder(to)) return false;
    std::error_code ec;
    bool ok = true;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        fs::path src = it->path(), dst = to / it->path().filename();
        switch (kindOf(src)) {
            case Kind::Folder:
                ok = mergeInto(src, dst, mover) && ok;
                break;
            case Kind::File:
                if (!mover.step()) return false;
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

fs::path journalOf(const fs::path& root)
{
    return root / std::string(workFolder) / std::string(journalName);
}

// The head of the journal: the last pack folder's mark, then each pack folder, ending in "/".
struct MoveHead
{
    fs::path mark;
    std::vector<fs::path> packs;
    bool landed = false;  // the mark stands in place: every pack folder got there
};

std::optional<MoveHead> readHead(const fs::path& root)
{
    std::ifstream in(journalOf(root), std::ios::binary);
    if (!in) return std::nullopt;
    MoveHead head;
    std::string line;
    std::getline(in, line);
    if (platform::safeRelativePath(line)) {
        head.mark = root / line;
        head.landed = kindOf(head.mark) == Kind::File;
    }
    while (std::getline(in, line) && line.ends_with('/')) {
        line.pop_back();
        if (platform::safeRelativePath(line)) head.packs.push_back(root / line);
    }
    return head;
}

// The pack folders of a move that ended lose their marks but the last; those of one that never
// ended go back to the working folder, where the older pack each replaced takes its place again.
// A few renames, so that no pack looks present for a moment when it is not.
void settlePackFolders(const fs::path& root, const MoveHead& head)
{
    fs::path work = root / std::string(workFolder);
    for (const fs::path& pack : head.packs) {
        fs::path mark = pack / std::string(landedMark);
        if (mark == head.mark || kindOf(mark) != Kind::File) continue;
        if (head.landed) {
            ::unlink(mark.c_str());
            continue;
        }
        fs::path aside = work / pack.filename();
        bool back = kindOf(aside) == Kind::Folder ? ::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD,
                                                                pack.c_str(), RENAME_EXCHANGE) == 0
                                                  : ::rename(pack.c_str(), aside.c_str()) == 0;
        if (!back) platform::removeTree(pack);
    }
}

// Takes out the sounds of a move into place that never ended; a move that ended only has its
// last mark taken away. May have thousands of files to remove.
void settleSounds(const fs::path& root, const MoveHead& head, const std::atomic<bool>& stop)
{
    std::optional<std::string> journal = platform::readFile(journalOf(root));
    if (!journal) return;
    if (head.landed) {
        ::unlink(head.mark.c_str());
        return;
    }
    std::string_view text = *journal;
    for (bool first = true; !text.empty() && !stop; first = false) {
        size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (first || line.ends_with('/')) continue;
        if (platform::safeRelativePath(line) && kindOf(root / line) == Kind::File)
            ::unlink((root / line).c_str());
    }
}

void undoUnfinishedMove(const fs::path& root, const std::atomic<bool>& stop)
{
    if (std::optional<MoveHead> head = readHead(root)) {
        settlePackFolders(root, *head);
        settleSounds(root, *head, stop);
    }
}

// Only the sound folder and the pack's own folders are ours to place: anything else in an archive
// could make another pack look present when it is not.
std::string moveIntoPlace(const fs::path& work, const UnpackJob& job, const std::atomic<bool>& stop)
{
    const fs::path& destination = job.destination;
    if (!ensureRealFolder(destination)) return "cannot make " + destination.string();
    std::vector<std::string> packs;
    for (const std::string& pack : packFoldersOf(job.name)) {
        if (pack != soundFolder) packs.push_back(pack);
    }
    // The last pack folder's mark is the one that counts: once it stands in place, so does the
    // whole pack. A mark left in place by an earlier move would mislead the next start.
    std::string head;
    for (const std::string& pack : packs) {
        fs::path placed = destination / pack / std::string(landedMark);
        ::unlink(placed.c_str());
        if (!writeDurably(work / pack / std::string(landedMark), {})) return "cannot mark " + pack;
        head += "\n" + (destination / pack).lexically_relative(job.root).string() + "/";
    }
    fs::path mark =
        packs.empty() ? fs::path() : destination / packs.back() / std::string(landedMark);
    fs::path sounds = work / std::string(soundFolder);
    fs::path placedSounds = destination / std::string(soundFolder);
    std::vector<fs::path> added;
    if (kindOf(sounds) == Kind::Folder) newFiles(sounds, placedSounds, job.root, added);
    std::string journal = (mark.empty() ? "" : mark.lexically_relative(job.root).string()) + head;
    for (const fs::path& f : added) journal += "\n" + f.string();
    if (!writeDurably(work / std::string(journalName), journal))
        return "cannot write down the sounds";

    Mover mover{job, stop};
    if (kindOf(sounds) == Kind::Folder && !mergeInto(sounds, placedSounds, mover))
        return "cannot put the sounds in place";
    for (const std::string& pack : packs) {
        if (!mover.step()) return "stopped";
        if (!replaceFolder(work / pack, destination / pack, work))
            return "cannot put " + pack + " in place";
    }
    if (!mover.step()) return "stopped";
    // The other marks go while the journal still says the move ended, the last one after it.
    for (const std::string& pack : packs) {
        fs::path placed = destination / pack / std::string(landedMark);
        if (placed != mark) ::unlink(placed.c_str());
    }
    ::unlink((work / std::string(journalName)).c_str());
    if (!mark.empty()) ::unlink(mark.c_str());
    return {};
}

}  // namespace

std::uint64_t maxEntries(std::optional<std::uint64_t> declaredSize)
{
    constexpr std::uint64_t most = 1 << 17;  // what the directory of one may cost in memory
    return declaredSize ? std::min(*declaredSize / 32 + 256, most) : most;
}

std::uint64_t maxArchive(std::uint64_t declaredSize)
{
    constexpr std::uint64_t slack = 64 << 10;
    return declaredSize > (UINT64_MAX - slack) / 2 ? UINT64_MAX : declaredSize * 2 + slack;
}

std::uint64_t maxInflated(std::optional<std::uint64_t> declaredSize)
{
    if (!declaredSize) return UINT64_MAX;
    return *declaredSize > (UINT64_MAX - 1048576) / 16 ? UINT64_MAX : *declaredSize * 16 + 1048576;
}

Unpacker::Unpacker(Engine& engine, FreeSpace freeSpace)
    : engine_(engine), freeSpace_(std::move(freeSpace))
{}

void Unpacker::clearLeftovers(const fs::path& root)
{
    // Archives go at once: a transfer that starts soon writes one where a stray one lies.
    for (const fs::path& folder : {root, root / std::string(storyFolder)}) {
        if (kindOf(folder) != Kind::Folder) continue;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::string file = it->path().filename().string();
            bool archive = file.ends_with(".zip") || file.ends_with(".zip.part");
            if (archive && kindOf(it->path()) != Kind::Folder) platform::removeTree(it->path());
        }
    }
    // The pack folders of a move that never ended go back before anything looks at them.
    std::optional<MoveHead> head = readHead(root);
    if (head) settlePackFolders(root, *head);
    if (worker_.joinable()) worker_.join();
    workerDone_ = false;
    worker_ = std::thread([this, root, head] {
        if (head) settleSounds(root, *head, stopWorker_);
        if (!stopWorker_) platform::removeTree(root / std::string(workFolder));
        workerDone_ = true;
    });
}

// A thread stopped here leaves what it did for the next start's clean-up.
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
    unpacking_ = false;
    if (started_) started_();
    engine_.timer(owner_, 10, 0, [this] { onEnterUnzipFrame(); }).start();
    // The clearing of leftovers, long done as a rule, is waited for by the loop's look.
    if (!working()) setupZip();
}

void Unpacker::setupZip()
{
    if (worker_.joinable()) worker_.join();
    unpacking_ = true;
    workerDone_ = false;
    stopWorker_ = false;
    opened_ = false;
    handled_ = 0;
    workerError_.clear();
    // The free space is measured here, so that the thread calls nothing of the app's.
    std::optional<std::uint64_t> room = freeSpace_ ? freeSpace_(job_->root) : std::nullopt;
    worker_ = std::thread([this, job = *job_, work = work_, room] {
        workerError_ = unpackAll(job, work, room);
        workerDone_ = true;
    });
}

void Unpacker::onEnterUnzipFrame()
{
    if (!unpacking_) {
        if (!working()) setupZip();
        return;
    }
    numFiles = handled_;
    unzipDone = opened_;
    if (workerDone_) onComplete2();
}

// Everything but the report runs here, off the loop: the clean-up of a failure too, which may
// have thousands of files to remove.
std::string Unpacker::unpackAll(const UnpackJob& job, const fs::path& work,
                                std::optional<std::uint64_t> room)
{
    platform::removeTree(work);
    std::error_code ec;
    fs::create_directories(job.root, ec);
    std::string why;
    if (!ensureRealFolder(work)) why = "cannot make the working folder";
    std::unique_ptr<platform::ZipReader> zip;
    if (why.empty()) {
        std::string error;
        zip = platform::ZipReader::open(job.archive, &error, maxEntries(job.declaredSize));
        if (!zip) why = "unreadable archive: " + error;
    }
    if (zip) {
        opened_ = true;
        why = checkBounds(zip->entries(), job, room);
        const auto& entries = zip->entries();
        for (size_t i = 0; why.empty() && i < entries.size(); ++i) {
            if (stopWorker_) return "stopped";
            why = unpackEntry(*zip, entries[i], work, job.way);
            handled_ = int(i + 1);
        }
        zip.reset();
    }
    if (why.empty()) why = verify(work, job.name);
    if (why.empty()) {
        why = moveIntoPlace(work, job, stopWorker_);
        if (stopWorker_) return "stopped";
        if (!why.empty()) undoUnfinishedMove(job.root, stopWorker_);
    }
    platform::removeTree(work);
    platform::removeTree(job.archive);
    return why;
}

void Unpacker::onComplete2()
{
    worker_.join();
    std::string why = workerError_;
    finish(why.empty(), why);
}

void Unpacker::finish(bool ok, std::string why)
{
    owner_.cancelAll();
    if (!ok) spdlog::warn("unpacking {} failed: {}", job_->name, why);
    job_.reset();
    started_ = nullptr;
    auto done = std::exchange(done_, nullptr);
    if (done) done(ok, std::move(why));
}

}  // namespace rz::content
