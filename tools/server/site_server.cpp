#include "site_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netdb.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

namespace rz::site {
namespace fs = std::filesystem;

namespace {

// The packs' folder on the content host; the lookup inside it names that same folder.
constexpr std::string_view webFolder = "/TamselZoradAvarod/";

struct MimeType
{
    std::string_view extension;
    std::string_view type;
};

constexpr MimeType mimeTypes[] = {
    {".zip", "application/zip"},
    {".json", "application/json"},
    {".xml", "application/xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".svg", "image/svg+xml"},
    {".html", "text/html; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    // The maker's pages keep their addresses on this stand-in for the maker's host.
    {".php", "text/html; charset=utf-8"},
    {".mp3", "audio/mpeg"},
    {".movie", "application/octet-stream"},
};

// Whether bind() failed because someone else listens there, as opposed to a bad address.
bool portTaken(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool taken = false;
    for (addrinfo* a = found; a && !taken; a = a->ai_next) {
        const int s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s < 0) continue;
        const int yes = 1;
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        taken = ::bind(s, a->ai_addr, a->ai_addrlen) != 0 && errno == EADDRINUSE;
        close(s);
    }
    freeaddrinfo(found);
    return taken;
}

void serveFile(const fs::path& file, httplib::Response& res)
{
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    if (ec || !*in) {
        res.status = 404;
        return;
    }
    const std::string type(mimeType(file));
    if (size == 0) {
        res.set_content("", type);
        return;
    }
    // Streamed, so that a large pack is not held in memory; httplib cuts byte ranges from it.
    res.set_content_provider(
        size, type, [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::vector<char> buffer(std::min(length, std::size_t{64} * 1024));
            in->clear();
            in->seekg(static_cast<std::streamoff>(offset));
            in->read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            const auto got = in->gcount();
            return got > 0 && sink.write(buffer.data(), static_cast<std::size_t>(got));
        });
}

}  // namespace

std::optional<fs::path> resolveInside(const fs::path& root, std::string_view urlPath)
{
    if (!urlPath.starts_with('/')) return std::nullopt;
    fs::path candidate = root;
    std::size_t begin = 1;
    while (begin <= urlPath.size()) {
        const std::size_t end = std::min(urlPath.find('/', begin), urlPath.size());
        const std::string_view step = urlPath.substr(begin, end - begin);
        begin = end + 1;
        if (step.empty()) continue;
        if (step == "." || step == ".." || step.find('\0') != std::string_view::npos) {
            return std::nullopt;
        }
        candidate /= step;
    }

    // Links are followed before the check, so one that points out of the root is refused.
    std::error_code ec;
    const fs::path real = fs::canonical(candidate, ec);
    if (ec) return std::nullopt;
    const auto [r, c] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (r != root.end()) return std::nullopt;
    if (!fs::is_regular_file(real, ec)) return std::nullopt;
    return real;
}

std::string_view mimeType(const fs::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& m : mimeTypes) {
        if (m.extension == extension) return m.type;
    }
    return "application/octet-stream";
}

bool isLoopback(std::string_view host)
{
    if (host == "localhost") return true;
    const std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

SiteServer::SiteServer(const fs::path& root, std::string host)
    : host_(std::move(host)), http_(std::make_unique<httplib::Server>())
{
    if (!isLoopback(host_)) {
        throw std::invalid_argument("refusing to serve on " + host_ +
                                    ": only loopback addresses (127.0.0.1, ::1, localhost)");
    }
    std::error_code ec;
    root_ = fs::canonical(root, ec);
    if (ec || !fs::is_directory(root_)) {
        throw std::invalid_argument("site folder " + root.string() + " does not exist");
    }
    addRoutes();
}

SiteServer::~SiteServer()
{
    if (bound_ && !served_) serveBriefly();
}

// httplib closes its listening socket only from inside a running loop, so a server that stops
// before it ever served runs its loop for a moment; otherwise the port stays taken.
void SiteServer::serveBriefly()
{
    std::atomic<bool> done = false;
    std::thread closer([&] {
        while (!done && !http_->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http_->stop();
    });
    http_->listen_after_bind();
    done = true;
    closer.join();
}

void SiteServer::addRoutes()
{
    // The lookup answers where packs lie: the web folder of this same host.
    http_->Get(std::string(webFolder) + "download\\.php",
               [this](const httplib::Request&, httplib::Response& res) {
                   res.set_content(origin_ + std::string(webFolder), "text/plain; charset=utf-8");
               });
    http_->Get("/probe/[1-3]", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain; charset=utf-8");
    });
    // httplib hands over the path already percent-decoded, so the step check sees "%2e%2e" as "..".
    http_->Get("/.*", [this](const httplib::Request& req, httplib::Response& res) {
        if (const auto file = resolveInside(root_, req.path)) {
            serveFile(*file, res);
        } else {
            res.status = 404;
        }
    });
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        res.set_content(res.status == 404 ? "not found\n" : "refused\n",
                        "text/plain; charset=utf-8");
    });
    http_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        spdlog::info("{} {} {}", req.method, req.path, res.status);
    });
    http_->set_keep_alive_timeout(1);
    // httplib's default also sets SO_REUSEPORT, which would let a second server share our port
    // silently; a taken port must be an error.
    http_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

int SiteServer::bind(int port)
{
    int bound = port;
    if (port == 0) {
        bound = http_->bind_to_any_port(host_);
    } else if (!http_->bind_to_port(host_, port)) {
        bound = -1;
    }
    if (bound <= 0) {
        if (port != 0 && portTaken(host_, port)) {
            throw PortInUse("port " + std::to_string(port) +
                            " is already in use; choose another with --port");
        }
        throw std::runtime_error("cannot listen on " + host_ + " port " + std::to_string(port));
    }
    bound_ = true;
    const bool v6 = host_.find(':') != std::string::npos;
    origin_ = "http://" + (v6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(bound);
    return bound;
}

bool SiteServer::serve()
{
    serving_ = true;
    served_ = true;
    bool ok = true;
    if (stopping_)
        serveBriefly();
    else
        ok = http_->listen_after_bind();
    serving_ = false;
    return ok;
}

void SiteServer::stop()
{
    stopping_ = true;
    // httplib ignores a stop that comes before its loop runs, so wait for the loop to start.
    while (serving_ && !http_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http_->stop();
}

}  // namespace rz::site
