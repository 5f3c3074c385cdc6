#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include "site_server.h"

namespace fs = std::filesystem;

namespace {

// build/bin/rozuv-server serves build/site unless told otherwise.
fs::path defaultRoot()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("site") : exe.parent_path().parent_path() / "site";
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App cli{
        "Serves the content site on this machine: packs, the pack lookup, probes, "
        "promotion files and the remote config."};
    int port = 8642;
    fs::path root = defaultRoot();
    std::string host = "127.0.0.1";
    cli.add_option("--port", port, "Port to listen on; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    cli.add_option("--root", root, "Folder to serve")->capture_default_str();
    cli.add_option("--bind", host, "Loopback address to listen on")->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    // Logs go to stderr: the first line on stdout is the address, for scripts to read.
    spdlog::set_default_logger(spdlog::stderr_color_mt("rozuv-server"));
    spdlog::set_pattern("%H:%M:%S.%e %^%l%$ %v");

    // Signals are taken by one thread, which stops the server cleanly; the server's own threads
    // inherit the blocked mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        rz::site::SiteServer server(root, host);
        server.bind(port);
        std::cout << "listening on " << server.origin() << std::endl;
        spdlog::info("serving {}", fs::canonical(root).string());

        std::thread waiter([&server, signals] {
            int signal = 0;
            sigwait(&signals, &signal);
            server.stop();
        });
        const bool served = server.serve();
        kill(getpid(), SIGTERM);  // wakes the waiter when serving ended by itself
        waiter.join();
        return served ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "rozuv-server: " << e.what() << '\n';
        return 1;
    }
}
