/*
 * Reads, replaces and removes files through POSIX calls, and works out the per-user data path. Fd
 * closes the descriptor it holds on early returns. writeFileAtomic fills a temporary file through
 * writeAll, renames it over the target and then calls syncFolder, while removeTree empties a
 * folder through the recursive clearFolder before removing the folder itself. Both log their
 * failures as well as returning false.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace rz::platform {

namespace fs = std::filesystem;

namespace {

class Fd
{
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    // Reports the result of closing, which the destructor cannot do. The descriptor is released
    // first, so the destructor does not close the same number again.
    bool close()
    {
        int fd = release();
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the data: if 4 of 10 bytes went out, the loop goes on with
        // the last 6.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void syncFolder(const fs::path& folder)
{
    // A bare file name has an empty parent path, which here means the current folder.
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

// Removes the entries of the open folder `dirFd`, then nothing else: the caller removes the
// folder itself. Every step goes through descriptors opened with O_NOFOLLOW, so a folder swapped
// for a link while we work is unlinked, not entered.
bool clearFolder(int dirFd)
{
    // closedir also closes the descriptor given to fdopendir, so it gets a duplicate and the
    // caller's dirFd stays open.
    int dupFd = ::dup(dirFd);
    if (dupFd < 0) return false;
    DIR* dir = ::fdopendir(dupFd);
    if (!dir) {
        ::close(dupFd);
        return false;
    }
    bool ok = true;
    while (dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        struct stat st
        {
        };
        if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = ok && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            Fd sub(::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (sub.get() >= 0) {
                // clearFolder stands left of && so that it runs even after an earlier entry has
                // failed.
                ok = clearFolder(sub.get()) && ok;
                if (::unlinkat(dirFd, name, AT_REMOVEDIR) != 0 && errno != ENOENT) ok = false;
                continue;
            }
            // Replaced by something else since fstatat: fall through and unlink it as a file.
        }
        if (::unlinkat(dirFd, name, 0) != 0 && errno != ENOENT) ok = false;
    }
    ::closedir(dir);
    return ok;
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file)
{
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    std::string bytes;
    // The size is only a hint for reserve. The loop reads until end of file, so a file that grows
    // meanwhile is not cut at this size.
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    return bytes;
}

bool writeFileAtomic(const fs::path& file, std::string_view bytes)
{
    static std::atomic<unsigned> counter{0};
    const fs::path folder = file.parent_path();
    // Being in the target's folder keeps the rename within one directory. The pid and counter keep
    // names apart between processes and calls.
    const fs::path temp =
        folder / fmt::format(".{}.{}-{}.tmp", file.filename().string(), ::getpid(), counter++);

    auto fail = [&](const char* what) {
        // Saved first, since unlink may overwrite errno.
        int err = errno;
        ::unlink(temp.c_str());
        spdlog::warn("cannot write {}: {} ({})", file.string(), what, std::strerror(err));
        return false;
    };

    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        // No unlink here: with O_EXCL, a file already under that name belongs to someone else.
        spdlog::warn("cannot write {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    if (!writeAll(fd.get(), bytes)) return fail("write");
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd.get()) != 0) return fail("sync");
    if (!fd.close()) return fail("close");
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail("rename");
    syncFolder(folder);
    return true;
}

std::optional<std::uint64_t> freeSpace(const fs::path& path)
{
    struct statvfs st
    {
    };
    if (::statvfs(path.c_str(), &st) != 0) return std::nullopt;
    // f_bavail counts the blocks open to ordinary users in units of f_frsize: 1000 blocks of 4096
    // give 4096000 bytes.
    return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

bool removeTree(const fs::path& path)
{
    struct stat st
    {
    };
    // lstat does not follow links, so a link is itself removed and its target stays. A path that
    // does not exist counts as removed.
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISDIR(st.st_mode)) {
        Fd dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (dir.get() >= 0) {
            bool cleared = clearFolder(dir.get());
            if (::rmdir(path.c_str()) == 0 || errno == ENOENT) return true;
            spdlog::warn("cannot remove {}: {}", path.string(),
                         cleared ? std::strerror(errno) : "some entries remain");
            return false;
        }
    }
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    spdlog::warn("cannot remove {}: {}", path.string(), std::strerror(errno));
    return false;
}

fs::path userDataDir()
{
    constexpr const char* app = "TamselRozuv2";
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return fs::path(xdg) / app;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        // An unset or relative HOME gives way to the password entry's folder, if there is one.
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    return fs::path(home ? home : ".") / ".local" / "share" / app;
}

bool isPlainFileName(std::string_view name)
{
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    // As unsigned values, the bytes of UTF-8 letters lie above 0x7f and pass. With a signed char
    // they would be negative and fail the 0x20 test.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    }
    return true;
}

}  // namespace rz::platform
