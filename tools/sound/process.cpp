/*
 * Starts a program, collects what it prints and waits for it to end. run() gives the child a pipe
 * each for stdout and stderr, reads both until they close, then reaps the child and turns any
 * result but exit 0 into an exception. findProgram() walks PATH by itself and starts nothing.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

namespace rz::soundgen {
namespace {

// Owns both ends; -1 marks one already closed, so the destructor closes just what is left, also
// when run() throws.
struct Pipe
{
    int fd[2] = {-1, -1};
    Pipe()
    {
        // Without close-on-exec, a child spawned by another thread could inherit a write end and
        // hold off end of file here.
        if (pipe2(fd, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe: " + std::string(strerror(errno)));
    }
    ~Pipe()
    {
        for (int f : fd)
            if (f >= 0) close(f);
    }
    void closeEnd(int i)
    {
        close(fd[i]);
        fd[i] = -1;
    }
};

std::string commandLine(const std::vector<std::string>& argv)
{
    std::string line;
    for (const auto& a : argv) line += (line.empty() ? "" : " ") + ("'" + a + "'");
    return line;
}

}  // namespace

ProcessOutput run(const std::vector<std::string>& argv)
{
    Pipe out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The copies dup2 makes do not carry close-on-exec, so the child keeps them while the original
    // descriptors close.
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);

    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    // Failure comes back as the return value, not in errno.
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw std::runtime_error(fmt::format("cannot start {}: {}", argv[0], strerror(rc)));
    // If the parent kept a write end, read would never return 0 and the loop below would not
    // finish.
    out.closeEnd(1);
    err.closeEnd(1);

    std::string stdoutText, stderrText;
    std::array<pollfd, 2> fds{{{out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&stdoutText, &stderrText};
    int open = 2;
    char buffer[65536];
    // Both pipes are drained together, since a child blocked on a full stderr would never close
    // its stdout.
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // poll skips entries whose descriptor is negative.
                fds[i].fd = -1;
                --open;
            }
        }
    }

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (stderrText.size() > 2000)
            stderrText = "..." + stderrText.substr(stderrText.size() - 2000);
        throw std::runtime_error(fmt::format(
            "{} failed ({}): {}", commandLine(argv),
            WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status)) : "killed",
            stderrText));
    }
    return {std::move(stdoutText), std::move(stderrText)};
}

std::filesystem::path findProgram(std::string_view name)
{
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        auto colon = dirs.find(':');
        // An empty PATH entry leaves the bare name, which is looked up in the current directory.
        std::filesystem::path candidate = std::filesystem::path(dirs.substr(0, colon)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        dirs = colon == std::string_view::npos ? "" : dirs.substr(colon + 1);
    }
    return {};
}

}  // namespace rz::soundgen
