/*
 * Reads the promotion list into icon names, video names, links and a version, and keeps a copy on
 * disk. Constructing moreAppIconData starts the download. firstArrived takes the list into use
 * and, if its version is not the recorded one, downloads it again for secondArrived to store and
 * read back. The recorded version lives in a named store and is written through recordIconVersion,
 * separately from the list, so a new list alone does not change it.
 */
#include "promo/icon_list.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/store.h"
#include "platform/url.h"
#include "promo/services.h"

namespace rz::promo {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Takes a JSON number or a string that is a number from its start to its end: "1.5" gives 1.5,
// while "1.5b" is refused because strtod stops before the b. Infinite and NaN values are refused
// in both forms.
std::optional<double> numberIn(const Json& v)
{
    if (v.is_number()) {
        double d = v.get<double>();
        return std::isfinite(d) ? std::optional(d) : std::nullopt;
    }
    if (!v.is_string()) return std::nullopt;
    const std::string s = v.get<std::string>();
    // strtod would stop at once on an empty string, which is also its end, and the check below
    // would let it pass as 0.
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part.
std::vector<std::string> split(std::string_view text, char by)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(by, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

bool storableName(std::string_view name)
{
    // The extended name is the one used on disk, so it has to pass as well as the bare one.
    return platform::isPlainFileName(name) && platform::isPlainFileName(movieFile(name));
}

}  // namespace

std::string movieFile(std::string_view name)
{
    return std::string(name) + std::string(movieExtension);
}

std::optional<IconList> readIconList(std::string_view text)
{
    const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Without exceptions a text that does not parse gives a discarded value, which is no object,
    // so broken JSON also leaves here.
    if (!doc.is_object()) return std::nullopt;
    auto names = doc.find("swfsName");
    auto version = doc.find("version");
    if (names == doc.end() || !names->is_string() || version == doc.end()) return std::nullopt;
    auto number = numberIn(*version);
    if (!number) return std::nullopt;

    const std::vector<std::string> entries = split(names->get<std::string>(), ',');
    // Links are collected up to the first entry without one.
    std::size_t linked = 0;
    std::vector<std::string> links;
    // The key is the whole entry, underscores included. For "a_x,b,c" with links for "a_x" and "c"
    // only, the loop stops at "b" and linked is 1, so "c" gets no link either. Stopping there
    // keeps links matched to icons by position.
    for (; linked < entries.size(); ++linked) {
        auto link = doc.find(entries[linked]);
        if (link == doc.end() || !link->is_string() || link->get<std::string>().empty()) break;
        links.push_back(link->get<std::string>());
    }

    IconList list;
    list.version = *number;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        // Skipped entries do not count towards the limit, only stored ones do.
        if (list.swfArr.size() == maxListedIcons) {
            trace(fmt::format("promotion list: {} entries past the first {} dropped",
                              entries.size() - i, maxListedIcons));
            break;
        }
        // "cat_dance_2" gives the icon "cat" and the video "dance", and what follows the second
        // underscore is ignored. "cat" alone has no video.
        const auto first = entry.find('_');
        std::string icon = entry.substr(0, first);
        std::optional<std::string> video;
        if (first != std::string::npos) {
            const auto second = entry.find('_', first + 1);
            video =
                entry.substr(first + 1, second == std::string::npos ? second : second - first - 1);
        }
        // One unusable name drops the whole entry before anything is stored, so an icon and its
        // link keep the same index. Videos have no such match, since an entry may lack one.
        if (!storableName(icon) || (video && !storableName(*video))) {
            trace(fmt::format("promotion list entry {:?} skipped", entry));
            continue;
        }
        list.swfArr.push_back(std::move(icon));
        if (video) list.videoArr.push_back(std::move(*video));
        if (i < linked) list.iconDataArr.push_back(links[i]);
    }
    return list;
}

std::optional<double> recordedIconVersion()
{
    try {
        return platform::NamedStore::open(storeDir(), "moreAppVideo").getNumber("currVersion");
    } catch (const std::exception& e) {
        trace(e.what());
        // A store that cannot be read looks like one with no version, so the movies are downloaded
        // again.
        return std::nullopt;
    }
}

void recordIconVersion(double version)
{
    try {
        auto store = platform::NamedStore::open(storeDir(), "moreAppVideo");
        store.setNumber("currVersion", version);
        store.flush();
    } catch (const std::exception& e) {
        trace(e.what());
    }
}

fs::path moreAppIconData::cacheFile()
{
    return storageDir() / "downloads" / "MoreAppIconData.json";
}

moreAppIconData::moreAppIconData(Engine& stage) : stage_(stage)
{
    check();
}

moreAppIconData::~moreAppIconData()
{
    // Cancelled because the callback uses this object.
    if (request_ && services().http) services().http->cancel(request_);
}

bool moreAppIconData::read(std::string_view text)
{
    auto list = readIconList(text);
    // The list in use is replaced only after the new text was read in full, so a bad text changes
    // nothing.
    if (!list) return false;
    list_ = std::move(*list);
    return true;
}

void moreAppIconData::fetch(std::function<void(std::string, bool)> done)
{
    platform::Http* http = services().http;
    if (!http) {
        // Goes through the engine's delay, as the constructor is still running when check first
        // calls this.
        stage_.delay(owner_, 0, [done] { done({}, false); });
        return;
    }
    platform::HttpRequest req;
    req.url = services().promo.iconListUrl();
    req.maxBytes = 256 << 10;
    req.timeoutSeconds = 60;
    req.allowRedirect = [](std::string_view to) { return platform::fetchableUrl(to); };
    request_ = http->get(std::move(req), {.onDone = [this, done](platform::HttpResult r) {
                             request_ = 0;
                             if (!r.ok())
                                 trace(fmt::format("promotion list: {} {}", r.status, r.error));
                             done(std::move(r.body), r.ok());
                         }});
}

void moreAppIconData::check()
{
    fetch([this](std::string body, bool ok) { firstArrived(std::move(body), ok); });
}

// Only a failed download falls back on the cached copy: a list the store serves that cannot be
// read leaves the lists as they are.
void moreAppIconData::firstArrived(std::string body, bool ok)
{
    if (!ok) {
        loadCached();
        return;
    }
    if (!read(body)) {
        trace("the promotion list the store serves cannot be read");
        return;
    }
    // An absent recorded version equals no number, so the second download is repeated at each
    // start until a version has been recorded.
    if (recordedIconVersion() == list_.version) return;
    fetch([this](std::string again, bool good) { secondArrived(std::move(again), good); });
}

// Only a list that reads replaces the cached one, and it does so in one step.
void moreAppIconData::secondArrived(std::string body, bool ok)
{
    std::error_code ec;
    fs::create_directories(cacheFile().parent_path(), ec);
    // The order matters: the write comes last, so a failed or unreadable answer does not touch the
    // cached copy. A folder that could not be created shows up here as a failed write.
    if (!ok || !readIconList(body) || !platform::writeFileAtomic(cacheFile(), body)) {
        loadCached();
        return;
    }
    // The list is taken from the file just written, so what is in use is what a later start would
    // find in the cache.
    auto text = platform::readFile(cacheFile());
    if (!text || !read(*text)) loadCached();
}

void moreAppIconData::loadCached()
{
    auto text = platform::readFile(cacheFile());
    // No cached copy is a normal case and is not traced. The lists stay as they are.
    if (!text) return;
    if (!read(*text)) trace("the cached promotion list cannot be read");
}

}  // namespace rz::promo
