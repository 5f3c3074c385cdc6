#include "platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <map>
#include <mutex>
#include <system_error>
#include <type_traits>
#include <vector>

namespace rz::platform {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Outcome = HttpResult::Outcome;

namespace {

bool success(long status)
{
    return status >= 200 && status < 300;
}
bool redirect(long status)
{
    return status >= 300 && status < 400;
}

// libcurl brings TLS, Kerberos, LDAP and SSH with it, a quarter of the libraries the app loads:
// it is opened on a thread of its own when the first Http is made (or when the hold on it ends),
// and transfers asked for meanwhile wait for it, so that neither the start nor a frame waits.
struct Curl
{
    bool loaded = false;
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    CURLcode (*easy_pause)(CURL*, int);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
};

Curl openCurl()
{
    Curl c;
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        spdlog::warn("no network: {}", dlerror());
        return c;
    }
    bool all = true;
    auto find = [&](auto& f, const char* name) {
        f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(lib, name));
        all = all && f;
    };
    find(c.global_init, "curl_global_init");
    find(c.easy_init, "curl_easy_init");
    find(c.easy_cleanup, "curl_easy_cleanup");
    find(c.easy_setopt, "curl_easy_setopt");
    find(c.easy_getinfo, "curl_easy_getinfo");
    find(c.easy_pause, "curl_easy_pause");
    find(c.easy_strerror, "curl_easy_strerror");
    find(c.multi_init, "curl_multi_init");
    find(c.multi_cleanup, "curl_multi_cleanup");
    find(c.multi_add_handle, "curl_multi_add_handle");
    find(c.multi_remove_handle, "curl_multi_remove_handle");
    find(c.multi_perform, "curl_multi_perform");
    find(c.multi_info_read, "curl_multi_info_read");
    if (!all) {
        spdlog::warn("no network: libcurl lacks a function the app uses");
        return c;
    }
    c.loaded = c.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!c.loaded) spdlog::warn("no network: libcurl cannot start");
    return c;
}

std::shared_future<Curl>& curlLoad()
{
    static std::shared_future<Curl> load = std::async(std::launch::async, openCurl).share();
    return load;
}

std::atomic<bool> curlHeld{false};

bool curlLoading()
{
    return curlLoad().wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

// Waits for the library while it loads.
const Curl& curl()
{
    return curlLoad().get();
}

// What one poll takes from the network across an Http's transfers: curl hands over all it has
// ready in one go, which for a fast server is a whole archive in one turn of the loop.
constexpr std::size_t bytesPerPoll = 512u << 10;

}  // namespace

struct Transfer
{
    int id = 0;
    HttpRequest req;
    HttpHandlers handlers;
    CURL* easy = nullptr;
    std::string url;
    int hops = 0;

    std::string body;
    fs::path part;
    std::FILE* out = nullptr;
    std::uint64_t received = 0;
    bool progressed = false;
    Clock::time_point lastBytes;
    bool tooLarge = false;
    bool writeFailed = false;
    char errors[CURL_ERROR_SIZE] = {};
    std::size_t* budget = nullptr;  // the poll's bytes left, shared by the Http's transfers
    bool paused = false;

    bool finished = false;
    HttpResult result;
    // The file's sync to disk, which takes a loop's turn or more: the result is handed over
    // once it is done.
    std::future<bool> synced;

    ~Transfer()
    {
        if (synced.valid()) synced.wait();
        if (easy) curl().easy_cleanup(easy);
        dropPart();
    }

    void dropPart()
    {
        if (out) std::fclose(out);
        out = nullptr;
        if (!part.empty()) ::unlink(part.c_str());
    }

    long status() const
    {
        long code = 0;
        curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    std::size_t take(const char* data, std::size_t n)
    {
        lastBytes = Clock::now();
        // curl keeps what it offered and offers it again once the next poll resumes it.
        if (budget && *budget == 0) {
            paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        if (budget) *budget -= std::min(*budget, n);
        long code = status();
        if (redirect(code)) return n;  // the body of a redirect is never the payload
        if (received + n > req.maxBytes) {
            tooLarge = true;
            return 0;
        }
        received += n;
        if (!req.toFile) {
            progressed = true;
            body.append(data, n);
            return n;
        }
        if (!success(code)) return n;  // an error page does not become the file
        progressed = true;
        if (!out && !(out = std::fopen(part.c_str(), "wb"))) {
            writeFailed = true;
            return 0;
        }
        if (std::fwrite(data, 1, n, out) != n) {
            writeFailed = true;
            return 0;
        }
        return n;
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self)
    {
        return static_cast<Transfer*>(self)->take(data, size * count);
    }

    static std::size_t onHeader(char*, std::size_t size, std::size_t count, void* self)
    {
        static_cast<Transfer*>(self)->lastBytes = Clock::now();
        return size * count;
    }

    bool setUp()
    {
        errors[0] = 0;
        bool ok = curl().easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
        ok = ok && curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        curl().easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // each hop is checked by us
        curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, errors);
        curl().easy_setopt(easy, CURLOPT_USERAGENT, "TamselRozuv2/" ROZUV_VERSION);
        curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl().easy_setopt(easy, CURLOPT_HEADERDATA, this);
        // A declared length over the cap stops the transfer before any body arrives.
        curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(req.maxBytes));
        if (req.timeoutSeconds > 0) {
            curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                               static_cast<long>(req.timeoutSeconds * 1000));
        }
        return ok;
    }

    // Back to an empty body for the next hop of a redirect.
    void restart(std::string next)
    {
        url = std::move(next);
        ++hops;
        body.clear();
        received = 0;
        progressed = false;
        if (out) std::fclose(out);
        out = nullptr;
        lastBytes = Clock::now();
        setUp();
    }

    void finish(Outcome outcome, std::string error = {})
    {
        finished = true;
        result.outcome = outcome;
        result.status = easy ? static_cast<int>(status()) : 0;
        result.url = url;
        result.error = std::move(error);
        if (!req.toFile) {
            result.body = std::move(body);
            return;
        }
        if (!result.ok()) return dropPart();
        if (!out && !(out = std::fopen(part.c_str(), "wb"))) return keepFile(false);
        synced = std::async(std::launch::async, [file = std::exchange(out, nullptr)] {
            bool ok = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
            return std::fclose(file) == 0 && ok;
        });
    }

    // Whether the result is ready to hand over: the file synced and in place, or dropped.
    bool settled()
    {
        if (!synced.valid()) return true;
        if (synced.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        keepFile(synced.get());
        return true;
    }

    void keepFile(bool whole)
    {
        std::error_code ec;
        if (whole) fs::rename(part, *req.toFile, ec);
        if (whole && !ec) {
            part.clear();
            return;
        }
        result.outcome = Outcome::Failed;
        result.error = "cannot write " + req.toFile->string();
        dropPart();
    }
};

struct Http::Impl
{
    CURLM* multi = nullptr;
    bool failed = false;  // no library
    std::map<int, std::unique_ptr<Transfer>> transfers;
    int nextId = 1;
    std::function<void()> onAdded;
    std::size_t budget = 0;

    // False while the library loads. Once it has, the transfers that waited for it start, or
    // fail when there is no library.
    bool started()
    {
        if (multi || failed) return multi;
        if (curlHeld || curlLoading()) return false;
        if (curl().loaded) multi = curl().multi_init();
        failed = !multi;
        for (auto& [id, t] : transfers) {
            if (!t->finished) start(*t);
        }
        return multi;
    }

    void start(Transfer& t)
    {
        t.budget = &budget;
        if (multi) t.easy = curl().easy_init();
        if (!t.easy) {
            t.finish(Outcome::Failed, "cannot start a transfer");
        } else if (!t.setUp()) {
            t.finish(Outcome::Failed, "bad URL: " + t.url);
        } else {
            curl().multi_add_handle(multi, t.easy);
        }
    }

    void detach(Transfer& t)
    {
        if (t.easy) curl().multi_remove_handle(multi, t.easy);
    }

    // A finished hop: follow its redirect, or settle the transfer's outcome.
    void settle(Transfer& t, CURLcode code)
    {
        long status = t.status();
        if (code == CURLE_OK && redirect(status)) {
            char* location = nullptr;
            curl().easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
            if (location) {
                std::string next = location;
                if (t.hops >= t.req.maxRedirects) {
                    return t.finish(Outcome::RedirectRefused, "too many redirects");
                }
                if (!t.req.allowRedirect || !t.req.allowRedirect(next)) {
                    return t.finish(Outcome::RedirectRefused, "redirect to " + next + " refused");
                }
                curl().multi_remove_handle(multi, t.easy);
                t.restart(std::move(next));
                curl().multi_add_handle(multi, t.easy);
                return;
            }
        }
        detach(t);
        if (code == CURLE_OK) return t.finish(Outcome::Done);
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            return t.finish(Outcome::TooLarge,
                            "body larger than " + std::to_string(t.req.maxBytes) + " bytes");
        }
        if (t.writeFailed) return t.finish(Outcome::Failed, "cannot write " + t.part.string());
        std::string why = t.errors[0] ? t.errors : curl().easy_strerror(code);
        if (code == CURLE_OPERATION_TIMEDOUT) return t.finish(Outcome::TimedOut, why);
        t.finish(Outcome::Failed, why);
    }
};

namespace {

std::vector<Http*>& everyHttp()
{
    thread_local std::vector<Http*> all;
    return all;
}

}  // namespace

void Http::holdLoading(bool held)
{
    curlHeld = held;
    if (!held) curlLoad();
}

Http::Http() : impl_(std::make_unique<Impl>())
{
    if (!curlHeld) curlLoad();
    everyHttp().push_back(this);
}

Http::~Http()
{
    std::erase(everyHttp(), this);
    cancelAll();
    if (impl_->multi) curl().multi_cleanup(impl_->multi);
}

std::size_t Http::activeEverywhere()
{
    std::size_t n = 0;
    for (Http* h : everyHttp()) n += h->active();
    return n;
}

void Http::pollEverywhere()
{
    // A callback may make or end an Http, so the list is copied and each checked before use.
    std::vector<Http*> all = everyHttp();
    for (Http* h : all) {
        if (std::find(everyHttp().begin(), everyHttp().end(), h) != everyHttp().end()) h->poll();
    }
}

int Http::get(HttpRequest request, HttpHandlers handlers)
{
    auto t = std::make_unique<Transfer>();
    t->id = impl_->nextId++;
    t->url = request.url;
    t->req = std::move(request);
    t->handlers = std::move(handlers);
    t->lastBytes = Clock::now();
    if (t->req.toFile) t->part = t->req.toFile->string() + ".part";
    // Without a library the transfer fails at once, like those that waited for it.
    if (impl_->started() || impl_->failed) impl_->start(*t);
    int id = t->id;
    impl_->transfers.emplace(id, std::move(t));
    if (impl_->onAdded) impl_->onAdded();
    return id;
}

void Http::onTransferAdded(std::function<void()> f)
{
    impl_->onAdded = std::move(f);
}

void Http::cancel(int id)
{
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) return;
    impl_->detach(*it->second);
    impl_->transfers.erase(it);
}

void Http::cancelAll()
{
    for (auto& [id, t] : impl_->transfers) impl_->detach(*t);
    impl_->transfers.clear();
}

void Http::poll()
{
    if (impl_->started()) {
        impl_->budget = bytesPerPoll;
        for (auto& [id, t] : impl_->transfers) {
            if (t->paused && !t->finished) {
                t->paused = false;
                curl().easy_pause(t->easy, CURLPAUSE_CONT);
            }
        }
        int running = 0;
        curl().multi_perform(impl_->multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl().multi_info_read(impl_->multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (t) impl_->settle(*t, msg->data.result);
        }
    }

    auto now = Clock::now();
    std::vector<int> moved, done;
    for (auto& [id, t] : impl_->transfers) {
        if (!t->finished &&
            now - t->lastBytes > std::chrono::duration<double>(t->req.stallSeconds)) {
            impl_->detach(*t);
            t->finish(Outcome::TimedOut,
                      "no data for " + std::to_string(t->req.stallSeconds) + " s");
        }
        if (t->progressed) moved.push_back(id);
        if (t->finished && t->settled()) done.push_back(id);
    }

    // Callbacks may cancel or start transfers, so each one looks its transfer up afresh.
    for (int id : moved) {
        auto it = impl_->transfers.find(id);
        if (it == impl_->transfers.end()) continue;
        Transfer& t = *it->second;
        t.progressed = false;
        HttpProgress p{t.received, std::nullopt};
        curl_off_t total = -1;
        if (t.easy) curl().easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total >= 0) p.total = static_cast<std::uint64_t>(total);
        if (t.handlers.onProgress) t.handlers.onProgress(p);
    }
    for (int id : done) {
        auto it = impl_->transfers.find(id);
        if (it == impl_->transfers.end()) continue;
        std::unique_ptr<Transfer> t = std::move(it->second);
        impl_->transfers.erase(it);
        if (!t->result.error.empty()) {
            spdlog::info("{}: {}", t->url, t->result.error);
        }
        if (t->handlers.onDone) t->handlers.onDone(std::move(t->result));
    }
}

std::size_t Http::active() const
{
    return impl_->transfers.size();
}

}  // namespace rz::platform
