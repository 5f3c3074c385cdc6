// The server as scripts start it: a separate program whose first output line is its address.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace {

namespace fs = std::filesystem;

// The server program, started with its output on pipes. It is killed when the test leaves early.
class Child
{
  public:
    explicit Child(std::vector<std::string> args)
    {
        args.insert(args.begin(), ROZUV_SERVER_BINARY);
        // The pointers lead into the strings of args, so args must stay untouched until the spawn.
        // The list ends with a null, as posix_spawn requires.
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent's copies of the write ends have to go: while one is open, reading never meets
        // the end of the output, and errors() would wait out its ten seconds.
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
        if (failed) throw std::runtime_error("cannot start " + args[0]);
    }

    ~Child()
    {
        // Asking running() first keeps the kill away from a process already collected, whose
        // number may have passed to another. The waitpid then collects the killed one.
        if (running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
        close(err_);
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    std::string firstLine() { return read(out_, true); }
    // Reads until the error output is closed, so it suits a program that is expected to end.
    std::string errors() { return read(err_, false); }
    void signal(int number) { kill(pid_, number); }

    // The exit code, or nothing when the program did not end by itself within ten seconds.
    std::optional<int> exitCode()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (running() && std::chrono::steady_clock::now() < deadline) usleep(10'000);
        // A program ended by a signal has no exit code and gives nothing too, so a 0 after SIGTERM
        // shows that the server shut itself down.
        if (running() || !WIFEXITED(status_)) return std::nullopt;
        return WEXITSTATUS(status_);
    }

  private:
    bool running()
    {
        // A process can be collected only once. ended_ remembers that, since a second waitpid
        // would fail and make the ended program look as if it were running. status_ holds the
        // result from then on.
        if (!ended_) ended_ = waitpid(pid_, &status_, WNOHANG) == pid_;
        return !ended_;
    }

    // Up to the first newline, or everything until the end; at most ten seconds.
    static std::string read(int fd, bool line)
    {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            // Waiting in steps of 100 ms lets the deadline be checked while nothing arrives.
            if (poll(&p, 1, 100) <= 0) continue;
            char c = 0;
            // One byte at a time, so that nothing after the newline is taken from the pipe. A
            // result of 0 marks the end of the output.
            if (::read(fd, &c, 1) != 1) break;
            if (line && c == '\n') break;
            text += c;
        }
        return text;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

TEST(ServerProgram, AnnouncesItsPortServesAndStopsOnSignal)
{
    const fs::path root = fs::temp_directory_path() / ("rozuv-cli-" + std::to_string(::getpid()));
    fs::create_directories(root);
    std::ofstream(root / "config.json") << R"({"show_ads": true})";

    // Port 0 lets the system pick a free one, so the number has to be learned from the first line.
    Child server({"--port", "0", "--root", root.string()});
    const std::string line = server.firstLine();
    const std::string prefix = "listening on http://127.0.0.1:";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const int port = std::stoi(line.substr(prefix.size()));
    ASSERT_GT(port, 0);

    httplib::Client http(line.substr(std::string("listening on ").size()));
    const auto probe = http.Get("/probe/2");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->body, "ok");
    const auto config = http.Get("/config.json");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->body, R"({"show_ads": true})");

    // A second server on the same port says so and gives up.
    Child second({"--port", std::to_string(port), "--root", root.string()});
    // Errors first, then the exit code: reading empties the pipe, and a program stuck writing to a
    // full one would not end.
    const std::string complaint = second.errors();
    const auto secondCode = second.exitCode();
    ASSERT_TRUE(secondCode);
    EXPECT_NE(*secondCode, 0);
    EXPECT_NE(complaint.find("port " + std::to_string(port) +
                             " is already in use; choose another with --port"),
              std::string::npos)
        << complaint;

    server.signal(SIGTERM);
    EXPECT_EQ(server.exitCode(), std::optional(0));
    fs::remove_all(root);
}

TEST(ServerProgram, RefusesBadArguments)
{
    const std::string root = fs::temp_directory_path().string();
    const struct
    {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--port", "0", "--root", root, "--bind", "0.0.0.0"}, "only loopback"},
        {{"--port", "0", "--root", root + "/rozuv-no-such-folder"}, "does not exist"},
        {{"--port", "70000", "--root", root}, "--port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Child child(c.args);
        // Were the arguments accepted, the server would go on running: this would wait ten
        // seconds, exitCode() ten more and give nothing, the check on it would fail, and the
        // destructor would kill the program.
        const std::string text = child.errors();
        const auto code = child.exitCode();
        ASSERT_TRUE(code);
        EXPECT_NE(*code, 0);
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
}

}  // namespace
