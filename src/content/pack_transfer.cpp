/*
 * Turns a pack name into a download that keeps going until it succeeds, runs out of room or is
 * stopped. start() looks up a base address, the answer (or the bucket root if the lookup fails)
 * lands in zip_url, and DownloadStart() builds the request from it. A failed transfer passes
 * through onIOError(), which picks the next base and calls DownloadStart() again. tick() must be
 * called regularly, since a refused address moves on only there.
 */
#include "content/pack_transfer.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cctype>

#include "platform/url.h"

namespace rz::content {

// Only the name is escaped, byte by byte; the base goes in as given. A "/" in the name becomes
// "%2F", so it adds no path step, and "a b" gives "a%20b.zip".
std::string packUrl(std::string_view base, std::string_view name)
{
    std::string url(base);
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '$' ||
            c == ',' || c == '^') {
            url += char(c);
        } else {
            url += fmt::format("%{:02X}", c);
        }
    }
    return url + ".zip";
}

PackTransfer::PackTransfer(platform::Http& http, PackPlaces places, double stallSeconds)
    : http_(http), places_(std::move(places)), stall_(stallSeconds)
{}

PackTransfer::~PackTransfer()
{
    // The request callbacks hold this, so both requests are cancelled before the object goes.
    stop();
}

void PackTransfer::start(std::string name, bool story, std::filesystem::path archive,
                         std::function<std::optional<std::uint64_t>()> room, Handlers handlers)
{
    stop();
    name_ = std::move(name);
    story_ = story;
    archive_ = std::move(archive);
    room_ = std::move(room);
    handlers_ = std::move(handlers);
    attempts = 0;
    zip_url.clear();

    platform::HttpRequest req;
    req.url = places_.lookupUrl;
    req.maxBytes = 4096;
    req.stallSeconds = stall_;
    req.allowRedirect = platform::fetchableUrl;
    serverloader_ = http_.get(std::move(req), {.onDone = [this](platform::HttpResult r) {
                                  serverloader_ = 0;
                                  if (r.ok())
                                      varsLoaded(r);
                                  else
                                      serv_Error();
                              }});
}

void PackTransfer::stop()
{
    if (serverloader_) http_.cancel(serverloader_);
    if (urlStream_) http_.cancel(urlStream_);
    serverloader_ = urlStream_ = 0;
    refused_ = false;
    handlers_ = {};
}

// The answer is the base as it stands, untrimmed: an answer that is no acceptable address fails
// as a transfer would, and the other place is tried.
void PackTransfer::varsLoaded(const platform::HttpResult& r)
{
    zip_url = r.body;
    DownloadStart();
}

void PackTransfer::serv_Error()
{
    zip_url = places_.bucketRoot;
    DownloadStart();
}

void PackTransfer::DownloadStart()
{
    ++attempts;
    std::string url = packUrl(zip_url, name_);
    if (!platform::fetchableUrl(url)) {
        spdlog::warn("refusing the pack address {:?}", url);
        // The failure waits for tick(): calling onIOError() here would recurse without end if the
        // fallback addresses were refused too.
        refused_ = true;
        return;
    }
    platform::HttpRequest req;
    req.url = std::move(url);
    req.toFile = archive_;
    req.stallSeconds = stall_;
    req.allowRedirect = platform::fetchableUrl;
    // Asked anew for each attempt, as free space may have changed; with no figure the cap is 2^40
    // bytes.
    if (auto room = room_ ? room_() : std::nullopt)
        req.maxBytes = *room;
    else
        req.maxBytes = std::uint64_t(1) << 40;
    urlStream_ = http_.get(
        std::move(req), {.onProgress = [this](const platform::HttpProgress& p) { onProgress(p); },
                         .onDone = [this](platform::HttpResult r) { loaded(std::move(r)); }});
}

void PackTransfer::tick()
{
    if (refused_) {
        refused_ = false;
        onIOError();
    }
}

void PackTransfer::onProgress(const platform::HttpProgress& p)
{
    // Without a known total, no progress is reported.
    if (handlers_.onProgress && p.total) handlers_.onProgress(p.received, *p.total);
}

void PackTransfer::loaded(platform::HttpResult r)
{
    // Cleared before any handler runs, so stop() called from one does not cancel a finished
    // request.
    urlStream_ = 0;
    if (r.ok()) {
        if (handlers_.onLoaded) handlers_.onLoaded();
        return;
    }
    if (r.outcome == platform::HttpResult::Outcome::TooLarge) {
        spdlog::warn("{} does not fit in storage", name_);
        if (handlers_.onNoRoom) handlers_.onNoRoom();
        return;
    }
    spdlog::info("transfer of {} from {} failed: {} {}", name_, zip_url, r.status, r.error);
    onIOError();
}

void PackTransfer::onIOError()
{
    // A story game goes to bucketRoot after every failure. Other packs go to webFolder first, then
    // alternate: lookup base, webFolder, bucketRoot, webFolder.
    if (story_ || zip_url != places_.webFolder)
        zip_url = story_ ? places_.bucketRoot : places_.webFolder;
    else
        zip_url = places_.bucketRoot;
    if (handlers_.onRestart) handlers_.onRestart();
    DownloadStart();
}

}  // namespace rz::content
