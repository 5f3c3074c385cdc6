/*
 * Refreshes the side panel's icons through a chain of asynchronous requests, then checks what is
 * stored. init() asks for the version; a newer one leads through versionArrived() and
 * descriptionArrived() to downloadIcon(), which fetches one icon at a time until finished() writes
 * the record. One static State carries the refresh from callback to callback. Failures that stop
 * the refresh go to end(), which clears that State. ImagesLoader::init() runs after finished() has
 * stored a new list, or when the announced version is unreadable or not newer.
 */
#include "promo/more_apps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/xml.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/store.h"
#include "platform/url.h"
#include "promo/services.h"

namespace rz::promo {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr std::string_view storeName = "DynamicMoreApps";
constexpr std::string_view descriptionFile = "DynamicMoreApps.xml";

Json toJson(const AppEntry& e)
{
    return {{"downloadLink", e.downloadLink},
            {"name", e.name},
            {"type", e.type},
            {"scale", e.scale},
            {"autoplay", e.autoplay},
            {"clickLink", e.clickLink}};
}

// Reads leniently: a key that is missing or holds no string leaves its field empty, and only a
// value that is not an object gives none.
std::optional<AppEntry> entryFrom(const Json& j)
{
    if (!j.is_object()) return std::nullopt;
    AppEntry e;
    auto text = [&](const char* key, std::string& out) {
        auto it = j.find(key);
        if (it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    text("downloadLink", e.downloadLink);
    text("name", e.name);
    text("type", e.type);
    text("scale", e.scale);
    text("autoplay", e.autoplay);
    text("clickLink", e.clickLink);
    return e;
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece,
// not an empty list.
std::vector<std::string> splitCommas(const std::string& s)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto at = s.find(',', start);
        out.push_back(s.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// Once white space is cut from both ends, the whole text must be one finite number: " 12 " gives
// 12, while "12a", "inf" and a blank text give none.
std::optional<double> number(std::string text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t lead = 0;
    while (lead < text.size() && std::isspace(static_cast<unsigned char>(text[lead]))) ++lead;
    text.erase(0, lead);
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so an end short of the text's own means
    // something follows the number. A value too large for a double comes back infinite and is
    // refused as well.
    if (end != text.c_str() + text.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

platform::NamedStore openStore()
{
    return platform::NamedStore::open(storeDir(), storeName);
}

}  // namespace

bool storableIconName(std::string_view name)
{
    // The description lies in the same folder as the icons, so an icon stored under its name would
    // overwrite it.
    return platform::isPlainFileName(name) && name != descriptionFile;
}

std::optional<PanelDescription> readPanelDescription(std::string_view xml)
{
    XmlElement root;
    try {
        root = parseXml(xml);
    } catch (const XmlError& e) {
        trace(fmt::format("side panel description: {}", e.what()));
        return std::nullopt;
    }
    const XmlElement* download = root.child("download");
    const XmlElement* functions = root.child("functions");
    if (!download || !functions) return std::nullopt;
    auto lists = download->childrenNamed("list");
    auto imgs = functions->childrenNamed("Img");
    // Entry i is put together from list i and Img i. Surplus Img elements are ignored, but with
    // too few of them imgs[i] below would run past the end.
    if (lists.empty() || imgs.size() < lists.size()) return std::nullopt;
    PanelDescription d;
    // The cut comes before the names are checked, so a bad name past the cap does not refuse the
    // description: of 20 lists, 4 are dropped and only entries 0 to 15 are checked.
    if (lists.size() > maxPanelIcons) {
        trace(fmt::format("side panel: {} entries past the first {} dropped",
                          lists.size() - maxPanelIcons, maxPanelIcons));
        lists.resize(maxPanelIcons);
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const XmlElement& img = *imgs[i];
        AppEntry e{lists[i]->text,    img.attr("Image"),    img.attr("type"),
                   img.attr("scale"), img.attr("autoplay"), img.attr("ImageClicklink")};
        if (!storableIconName(e.name)) {
            trace(fmt::format("side panel icon name {:?} refused", e.name));
            return std::nullopt;
        }
        d.entries.push_back(std::move(e));
    }
    if (const XmlElement* section = root.child("section")) {
        for (const XmlElement* set : section->childrenNamed("set")) {
            const XmlElement* subset = set->child("subset");
            // A set without a subset still takes its place, as an empty list, so the positions of
            // the other sets hold.
            d.sets.push_back(subset ? splitCommas(subset->text) : std::vector<std::string>{});
        }
    }
    return d;
}

// None means that the record is missing or cannot be used; an empty vector means that a list
// without entries was stored. One element that is not an object makes the whole list unusable.
std::optional<std::vector<AppEntry>> storedEntries()
{
    try {
        auto text = openStore().getJson("Data");
        if (!text) return std::nullopt;
        // The last argument switches parse exceptions off: bad text gives a discarded value, which
        // is not an array and so fails the next check.
        Json data = Json::parse(*text, nullptr, false);
        if (!data.is_array()) return std::nullopt;
        std::vector<AppEntry> out;
        for (const Json& j : data) {
            auto e = entryFrom(j);
            if (!e) return std::nullopt;
            out.push_back(std::move(*e));
        }
        return out;
    } catch (const std::exception& e) {
        trace(e.what());
        return std::nullopt;
    }
}

// --- MoreApps ---

struct MoreApps::State
{
    // The stored version, 0 when none is recorded.
    double m_versionNo = 0;
    // The announced version, which finished() stores once the icons are in.
    double m_currentVersionNo = 0;
    std::optional<PanelDescription> description;
    // Index of the entry being fetched; the entries before it have been downloaded.
    std::size_t m_xmlEntryCounter = 0;
    std::uint64_t written = 0;  // by the icons of this refresh
    // Id of the request under way, 0 when there is none.
    int request = 0;
};

MoreApps::State& MoreApps::state()
{
    static State s;
    return s;
}

fs::path MoreApps::folder()
{
    return storageDir() / "DynamicMoreApps";
}

void MoreApps::reset()
{
    State& s = state();
    // The id is lost with the old State, so the request is cancelled first. The callbacks look the
    // state up anew, and a late answer would be taken for part of the next refresh.
    if (s.request && services().http) services().http->cancel(s.request);
    s = State{};
    ImagesLoader::reset();
}

bool MoreApps::working()
{
    return state().request != 0;
}

bool MoreApps::isLoadingDone()
{
    return ImagesLoader::isLoadingDone();
}

const std::vector<AppEntry>& MoreApps::getLoadedImages()
{
    return ImagesLoader::loaded();
}

namespace {

// Returns 0 when there is no network service, and done is then not called; init() checks for this
// and ends the refresh itself.
int get(const std::string& url, std::function<void(platform::HttpResult)> done)
{
    platform::Http* http = services().http;
    if (!http) return 0;
    platform::HttpRequest req;
    req.url = url;
    req.maxBytes = 4 << 20;
    req.timeoutSeconds = 60;
    req.allowRedirect = [](std::string_view to) { return platform::fetchableUrl(to); };
    return http->get(std::move(req), {.onDone = std::move(done)});
}

}  // namespace

void MoreApps::init()
{
    reset();
    State& s = state();
    try {
        // A missing number counts as 0, so any announced version above 0 is newer.
        s.m_versionNo = openStore().getNumber("versionNumber").value_or(0);
    } catch (const std::exception& e) {
        return end(e.what());
    }
    s.request = get(services().promo.sidePanelVersionUrl(), [](platform::HttpResult r) {
        // Cleared before anything else, so that end() does not cancel a request already answered
        // and the next step can put its own id here.
        state().request = 0;
        recordFirstVersion();
        if (!r.ok()) return end(fmt::format("version: {} {}", r.status, r.error));
        versionArrived(std::move(r.body));
    });
    if (!s.request) {
        recordFirstVersion();
        end("no network");
    }
}

// The first run records version 0 once the version's answer is in, after the first picture:
// writing the record safely to the disk can take tens of milliseconds.
void MoreApps::recordFirstVersion()
{
    try {
        auto store = openStore();
        // A number already there must stay: going back to 0 would make the announced version look
        // newer and fetch every icon again.
        if (store.getNumber("versionNumber")) return;
        store.setNumber("versionNumber", 0);
        store.flush();
    } catch (const std::exception& e) {
        trace(e.what());
    }
}

void MoreApps::versionArrived(std::string text)
{
    State& s = state();
    auto announced = number(std::move(text));
    // With 3 stored, an announced 3 or 2 or an unreadable text keeps the stored icons, while 3.5
    // starts a refresh.
    if (!announced || !(s.m_versionNo < *announced)) {
        ImagesLoader::init();
        return;
    }
    s.m_currentVersionNo = *announced;
    s.request = get(services().promo.sidePanelListUrl(), [](platform::HttpResult r) {
        state().request = 0;
        if (!r.ok()) return end(fmt::format("description: {} {}", r.status, r.error));
        descriptionArrived(std::move(r.body));
    });
}

void MoreApps::descriptionArrived(std::string bytes)
{
    State& s = state();
    std::error_code ec;
    fs::create_directories(folder(), ec);
    const fs::path local = storageDir() / std::string(m_localXmlPath);
    if (!platform::writeFileAtomic(local, bytes)) return end("cannot write the description");
    auto text = platform::readFile(local);
    if (!text) return end("cannot read the description back");
    s.description = readPanelDescription(*text);
    // Without a description end() leaves the icon folder alone, which is right here, as no icon of
    // this refresh has been requested yet.
    if (!s.description) return end("the description cannot be used");
    s.m_xmlEntryCounter = 0;
    downloadIcon();
}

// Fetches the entry at m_xmlEntryCounter and is called again from its own callback, so the icons
// come one after another. The description must be set and the counter below its number of entries.
void MoreApps::downloadIcon()
{
    State& s = state();
    const AppEntry& e = s.description->entries[s.m_xmlEntryCounter];
    // A relative address lies beside the description, whatever host serves it; icons come over
    // https, or plain http from this machine, and redirects keep to that.
    const std::string link =
        platform::resolveUrl(services().promo.sidePanelListUrl(), e.downloadLink);
    if (!platform::fetchableUrl(link)) return end("icon address refused: " + e.downloadLink);
    auto& entries = s.description->entries;
    // The inner min keeps the unsigned subtraction from wrapping below 0. With 3.5 MiB written,
    // 0.5 MiB is left, and that limits the next icon instead of the usual 1 MiB.
    const std::uint64_t left = maxPanelBytes - std::min(s.written, maxPanelBytes);
    if (left == 0) {
        trace(fmt::format("side panel: {} icons dropped, the description brought enough",
                          entries.size() - s.m_xmlEntryCounter));
        // The entries from the counter on have not been fetched, so they must go before finished()
        // records the list.
        entries.resize(s.m_xmlEntryCounter);
        return finished();
    }
    platform::Http* http = services().http;
    platform::HttpRequest req;
    req.url = link;
    req.toFile = folder() / e.name;
    req.maxBytes = std::min(maxPanelIconBytes, left);
    req.timeoutSeconds = 60;
    req.allowRedirect = [](std::string_view to) { return platform::fetchableUrl(to); };
    s.request =
        http->get(std::move(req), {.onDone = [](platform::HttpResult r) {
                      State& st = state();
                      st.request = 0;
                      auto& list = st.description->entries;
                      const fs::path file = folder() / list[st.m_xmlEntryCounter].name;
                      std::error_code ec;
                      if (r.ok()) {
                          st.written += fs::file_size(file, ec);
                          ++st.m_xmlEntryCounter;
                      } else if (r.outcome == platform::HttpResult::Outcome::TooLarge) {
                          // Dropped, not a failed refresh: the others still show.
                          trace(fmt::format("side panel: icon {} dropped: {}", r.url, r.error));
                          fs::remove(file, ec);
                          // Erasing moves the next entry into this position, so the counter stays
                          // as it is: if B of A, B, C is too large, counter 1 then stands for C.
                          list.erase(list.begin() + std::ptrdiff_t(st.m_xmlEntryCounter));
                      } else {
                          return end(fmt::format("icon: {} {}", r.url, r.error));
                      }
                      if (st.m_xmlEntryCounter < list.size()) return downloadIcon();
                      finished();
                  }});
}

namespace {

// Icons of earlier versions that the new one does not name.
void removeUnlisted(const std::vector<AppEntry>& entries)
{
    std::error_code ec;
    for (auto it = fs::directory_iterator(MoreApps::folder(), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool listed = name == descriptionFile ||
                            std::any_of(entries.begin(), entries.end(),
                                        [&](const AppEntry& e) { return e.name == name; });
        // Errors of a single file go into their own code; in ec they would end the walk, whose
        // condition tests it.
        std::error_code gone;
        if (!listed && it->is_regular_file(gone)) fs::remove(it->path(), gone);
    }
}

}  // namespace

// The stored version moves on only once every icon of the new one is written.
void MoreApps::finished()
{
    State& s = state();
    try {
        auto store = openStore();
        Json data = Json::array();
        for (const AppEntry& e : s.description->entries) data.push_back(toJson(e));
        Json sets = s.description->sets;
        store.setJson("Data", data.dump());
        store.setJson("sets", sets.dump());
        store.setNumber("versionNumber", s.m_currentVersionNo);
        store.flush();
    } catch (const std::exception& e) {
        return end(e.what());
    }
    // Must follow the flush: until the new record is written, the old one still names the earlier
    // icons. A store error therefore leaves through end(), which keeps the files that the stored
    // record lists.
    removeUnlisted(s.description->entries);
    s = State{};
    ImagesLoader::init();
}

void MoreApps::end(std::string_view why)
{
    trace(fmt::format("side panel: {}", why));
    State& s = state();
    if (s.request && services().http) services().http->cancel(s.request);
    // A refresh that broke off takes its icons with it: one that never completes would otherwise
    // add its icons to storage at every run.
    if (s.description) removeUnlisted(storedEntries().value_or(std::vector<AppEntry>{}));
    s = State{};
}

// --- ImagesLoader ---

struct ImagesLoader::State
{
    std::vector<AppEntry> icons;
    bool done = false;
};

ImagesLoader::State& ImagesLoader::state()
{
    static State s;
    return s;
}

void ImagesLoader::reset()
{
    state() = State{};
}

bool ImagesLoader::isLoadingDone()
{
    return state().done;
}

const std::vector<AppEntry>& ImagesLoader::loaded()
{
    return state().icons;
}

// Stored entries may come from before the caps were kept: what is over them is dropped here.
void ImagesLoader::init()
{
    State& s = state();
    // Cleared first, so that the early returns below leave the panel not done and without icons.
    s = State{};
    auto entries = storedEntries();
    if (!entries) {
        trace("side panel: no stored entries");
        return;
    }
    std::uint64_t total = 0;
    std::vector<AppEntry> icons;
    for (AppEntry& entry : *entries) {
        // Counts the icons accepted, not the entries looked at, so one dropped for its size leaves
        // room for a later one.
        if (icons.size() == maxPanelIcons) break;
        if (!storableIconName(entry.name)) {
            trace(fmt::format("side panel: stored icon name {:?} refused", entry.name));
            return;
        }
        std::error_code ec;
        const std::uint64_t size = fs::file_size(MoreApps::folder() / entry.name, ec);
        if (ec) return trace("side panel icon missing: " + entry.name);
        // Only this icon is passed over, and the total stays as it was: with 3.8 MiB taken, an
        // icon of 0.5 MiB is dropped, but a later one of 0.1 MiB still fits.
        if (size > maxPanelIconBytes || total + size > maxPanelBytes) {
            trace("side panel: stored icon dropped: " + entry.name);
            continue;
        }
        total += size;
        icons.push_back(std::move(entry));
    }
    // Handed over only after the loop, so a return inside it never shows a partial list.
    s.icons = std::move(icons);
    s.done = !s.icons.empty();
}

}  // namespace rz::promo
