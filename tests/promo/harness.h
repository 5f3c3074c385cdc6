#pragma once

// The promotion code on a virtual clock against a real server on this machine: an engine with
// its own app and storage folders, the local services connected, and a server whose files and
// answers each test sets.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "movie/builder.h"
#include "platform/device.h"
#include "platform/http.h"
#include "promo/local_services.h"
#include "promo/services.h"

namespace rz::test {

namespace fs = std::filesystem;

struct Folder
{
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "rozuv-promo-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        path = pattern;
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

inline void put(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string slurp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file under `root` with its bytes, skipping the folders named in `except`.
inline std::map<std::string, std::string> tree(const fs::path& root,
                                               const std::vector<std::string>& except = {})
{
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string rel = fs::relative(it->path(), root).string();
        if (std::find(except.begin(), except.end(), rel) != except.end()) {
            it.disable_recursion_pending();
            continue;
        }
        out[rel] = it->is_regular_file() ? slurp(it->path()) : "<folder>";
    }
    return out;
}

// A static site whose answers can change between two requests of one address.
class Server
{
  public:
    Server()
    {
        http_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            requests_.push_back(req.target);
            auto it = answers_.find(req.path);
            if (it == answers_.end() || it->second.empty()) {
                res.status = 404;
                return;
            }
            Answer a = it->second.front();
            if (it->second.size() > 1) it->second.erase(it->second.begin());
            res.status = a.status;
            if (!a.location.empty()) res.set_header("Location", a.location);
            res.set_content(a.body, "application/octet-stream");
        });
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server()
    {
        http_.stop();
        thread_.join();
    }

    struct Answer
    {
        std::string body;
        int status = 200;
        std::string location;
    };

    // The answers to `path`, in turn; the last one stays.
    void serveInTurn(const std::string& path, std::vector<Answer> answers)
    {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answers);
    }
    void serve(const std::string& path, std::string body)
    {
        serveInTurn(path, {Answer{std::move(body)}});
    }
    void drop(const std::string& path)
    {
        std::lock_guard lock(mutex_);
        answers_.erase(path);
    }

    std::vector<std::string> requests()
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int count(const std::string& target)
    {
        auto r = requests();
        return int(std::count(r.begin(), r.end(), target));
    }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    httplib::Server http_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::vector<Answer>> answers_;
    std::vector<std::string> requests_;
};

// One run of the app's promotion code: a new engine on the same folders, like a new start.
struct AppRun
{
    AppRun(const fs::path& app, const fs::path& storage, const fs::path& stores, Settings settings)
        : engine(EngineConfig{.screenWidth = 1024, .appDir = app, .storageDir = storage}),
          services(std::make_unique<promo::LocalServices>(engine, device, settings, stores))
    {}
    ~AppRun() { services.reset(); }

    // Moves the clock on in frames; while a transfer is in flight the clock waits for it, so
    // that the run does not depend on how fast the server is.
    void run(Millis ms)
    {
        const Millis end = now + ms;
        while (now < end) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (promo::networkBusy() && std::chrono::steady_clock::now() < deadline) {
                services->http.poll();
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
            now += 20;
            const auto start = std::chrono::steady_clock::now();
            engine.turn(now);
            longestTurn = std::max(longestTurn, std::chrono::steady_clock::now() - start);
        }
    }

    // The longest a turn took, in real time, over the run.
    std::chrono::steady_clock::duration longestTurn{};

    Engine engine;
    platform::FakeDevice device;
    std::unique_ptr<promo::LocalServices> services;
    Millis now = 0;
};

// A fixture with the folders, the server and settings that point at it.
class PromoTest : public ::testing::Test
{
  protected:
    PromoTest()
    {
        app = root.path / "app";
        storage = root.path / "storage";
        stores = root.path / "stores";
        fs::create_directories(app);
        fs::create_directories(storage);
        settings.promo.storeBase = server.origin() + "/promo/";
        settings.remoteConfig.url = server.origin() + "/config.json";
    }

    std::unique_ptr<AppRun> start()
    {
        return std::make_unique<AppRun>(app, storage, stores, settings);
    }

    Folder root;
    fs::path app, storage, stores;
    Server server;
    Settings settings;
};

// The bytes in `folder` and below.
inline std::uintmax_t bytesIn(const fs::path& folder)
{
    std::uintmax_t sum = 0;
    for (auto& f : fs::recursive_directory_iterator(folder))
        if (f.is_regular_file()) sum += f.file_size();
    return sum;
}

// A small icon movie: a round badge whose child "smallvideo" takes the tap.
inline std::string iconMovie(Color c = {240, 120, 40, 255})
{
    build::MovieBuilder mb;
    auto root = mb.clip("", 12);
    root.place(mb.shape(build::roundRect({0, 0, 200, 200}, 40, c)), "smallvideo");
    mb.setRoot(root);
    return mb.bytes();
}

}  // namespace rz::test
