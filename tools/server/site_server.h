#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace httplib {
class Server;
}

namespace rz::site {

// Stands in, on this machine, for every server the app talks to: the content host with its pack
// lookup, the cloud bucket, the reachability probes, the promotion files and the remote config.
// All of them are files under one root except the lookup and the probes, which are answered here.
class SiteServer
{
  public:
    // Throws std::invalid_argument when the root is not a folder or the host is not a loopback
    // address: this server is for the developer's own machine and its tests only.
    SiteServer(const std::filesystem::path& root, std::string host);
    ~SiteServer();
    SiteServer(const SiteServer&) = delete;
    SiteServer& operator=(const SiteServer&) = delete;

    struct PortInUse : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    // Binds and starts listening; port 0 takes a free one. Returns the port. Throws PortInUse when
    // another program holds the port, std::runtime_error on other failures.
    int bind(int port);

    // "http://127.0.0.1:PORT", valid after bind().
    const std::string& origin() const { return origin_; }

    // Answers requests until stop(). Returns false when serving failed.
    bool serve();

    // May be called from any thread, also before serve() has started.
    void stop();

  private:
    void addRoutes();
    void serveBriefly();

    std::filesystem::path root_;
    std::string host_;
    std::string origin_;
    std::unique_ptr<httplib::Server> http_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> serving_ = false;
    std::atomic<bool> served_ = false;
    bool bound_ = false;
};

// The file under root that a decoded URL path names, or nothing when the path leaves the root
// (by "..", or by a link pointing outside), names no regular file, or is malformed.
// `root` must be canonical.
std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& root,
                                                   std::string_view urlPath);

std::string_view mimeType(const std::filesystem::path& file);

bool isLoopback(std::string_view host);

}  // namespace rz::site
