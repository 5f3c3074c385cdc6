#pragma once

// HTTP(S) downloads driven from the app's loop: poll() does what can be done without waiting, so a
// frame never waits for the network. Callbacks run only inside poll(), never inside get().

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rz::platform {

struct HttpRequest
{
    std::string url;
    // Stream the body into this file (through "<file>.part", renamed when complete and 2xx)
    // instead of into HttpResult::body.
    std::optional<std::filesystem::path> toFile;
    std::uint64_t maxBytes = 16u << 20;  // a longer body stops the transfer: TooLarge
    double stallSeconds = 30;            // no bytes for this long: TimedOut
    double timeoutSeconds = 0;           // the whole transfer; 0 for no limit (probes set one)
    // Each redirect hop is followed only when this accepts its absolute URL; unset, none is.
    // A plain check: it must not call back into Http.
    std::function<bool(std::string_view url)> allowRedirect;
    int maxRedirects = 5;
};

struct HttpProgress
{
    std::uint64_t received = 0;          // body bytes so far
    std::optional<std::uint64_t> total;  // when the server said
};

struct HttpResult
{
    enum class Outcome
    {
        Done,    // a response arrived in full; see status
        Failed,  // no connection, a bad certificate, a broken transfer, a full disk
        TimedOut,
        TooLarge,
        RedirectRefused,  // a redirect the check refused, or too many of them
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;     // the last HTTP status, 0 when none arrived
    std::string url;    // after the redirects followed
    std::string body;   // for requests without toFile
    std::string error;  // why, when not Done
    bool ok() const { return outcome == Outcome::Done && status >= 200 && status < 300; }
};

struct HttpHandlers
{
    std::function<void(const HttpProgress&)> onProgress;
    std::function<void(HttpResult)> onDone;
};

class Http
{
  public:
    Http();
    ~Http();  // cancels what is left, without callbacks
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    int get(HttpRequest request, HttpHandlers handlers);
    // No callback follows, and a partial file is removed.
    void cancel(int id);
    void cancelAll();
    // Moves every transfer on without blocking and runs their callbacks.
    void poll();
    // Runs whenever get() adds a transfer, so that a loop can poll only while there are some.
    // It must not call back into Http.
    void onTransferAdded(std::function<void()> f);
    std::size_t active() const;

    // Every Http of this thread at once: a headless run lets the network settle between two
    // turns of its virtual clock, so that a run does not depend on how fast the machine is.
    static std::size_t activeEverywhere();
    static void pollEverywhere();

    // The network library is loaded on a thread of its own, and an Http's transfers wait for
    // it. While held, it is not loaded, and an Http that has not started any transfer yet keeps
    // them waiting: the app holds it until its first picture is shown, so that loading it never
    // competes with the start. Ending the hold starts the loading.
    static void holdLoading(bool held);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rz::platform
