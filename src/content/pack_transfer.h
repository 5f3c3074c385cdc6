#pragma once

// A pack archive's way from the content server to a file in storage: ask the web host for the
// packs' base address, fetch base + name + ".zip", and when a transfer fails, try again at once
// from the other place, without pause or limit, until one completes or we are stopped. The
// lookup's answer and every redirect must be an address the app may fetch: https anywhere, plain
// http only on this machine.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace rz::content {

// base + name + ".zip", the name's bytes escaped where a URL cannot carry them as they are.
std::string packUrl(std::string_view base, std::string_view name);

struct PackPlaces
{
    std::string lookupUrl;   // answers the base address as text
    std::string webFolder;   // one place to fall back on
    std::string bucketRoot;  // the other; also the base when the lookup fails
};

class PackTransfer
{
  public:
    struct Handlers
    {
        std::function<void(std::uint64_t received, std::uint64_t total)> onProgress;
        std::function<void()> onRestart;  // a failed transfer starts again from the other place
        std::function<void()> onLoaded;   // the archive is in place
        std::function<void()> onNoRoom;   // it will not fit in storage
    };

    PackTransfer(platform::Http& http, PackPlaces places, double stallSeconds);
    ~PackTransfer();
    PackTransfer(const PackTransfer&) = delete;
    PackTransfer& operator=(const PackTransfer&) = delete;

    // `room` bounds the archive's size. Nothing is called back inside this call.
    void start(std::string name, bool story, std::filesystem::path archive,
               std::function<std::optional<std::uint64_t>()> room, Handlers handlers);
    // Drops the lookup and the transfer; no handler runs afterwards, a partial file is removed.
    void stop();
    // Moves a refused address on to its failure, a turn after it was tried.
    void tick();
    bool running() const { return serverloader_ || urlStream_ || refused_; }

    std::string zip_url;  // the base of the current transfer
    int attempts = 0;     // transfers started for this pack

  private:
    void varsLoaded(const platform::HttpResult& r);
    void serv_Error();
    void DownloadStart();
    void onProgress(const platform::HttpProgress& p);
    void loaded(platform::HttpResult r);
    void onIOError();

    platform::Http& http_;
    PackPlaces places_;
    double stall_;
    std::string name_;
    bool story_ = false;
    std::filesystem::path archive_;
    std::function<std::optional<std::uint64_t>()> room_;
    Handlers handlers_;
    int serverloader_ = 0;
    int urlStream_ = 0;
    bool refused_ = false;
};

}  // namespace rz::content
