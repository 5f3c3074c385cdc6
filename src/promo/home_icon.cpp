/*
 * Downloads the movies of a new icon list one after another and shows one of them on the home
 * screen. addSmallVideoMoreapp decides at each visit between a download chain and showing an icon
 * at once. In a chain, downloadbtn fetches one movie and com moves on to the next, first through
 * the icon names, then through the video names. Both ends of a chain, com and onIOError, clear
 * chainVersion_ and call placeSwf, which loads the next movie present for startVideo to put on the
 * stage. Leaving the screen unloads the icon but does not cancel the request under way.
 */
#include "promo/home_icon.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/url.h"
#include "promo/services.h"

namespace rz::promo {

namespace fs = std::filesystem;

HomePromoIcon::HomePromoIcon(Engine& engine, moreAppIconData& list, HomeIconHost host)
    : engine_(engine), list_(list), host_(std::move(host))
{}

HomePromoIcon::~HomePromoIcon()
{
    // The request's callback holds this object's address, so it must not outlive the object.
    if (request_ && services().http) services().http->cancel(request_);
    unloadMoreAppsVideo();
}

fs::path HomePromoIcon::folder()
{
    return storageDir() / "downloads";
}

void HomePromoIcon::addSmallVideoMoreapp()
{
    std::vector<fs::path> listed;
    bool jsonFound = false;
    std::error_code ec;
    // A folder that does not exist yet sets ec and the loop is skipped. Paths are collected first
    // and files removed later, so nothing is deleted during the walk.
    for (auto it = fs::directory_iterator(folder(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(".json") != std::string::npos) jsonFound = true;
        listed.push_back(it->path());
    }

    const auto version = list_.getLatestVersion();
    // Any difference starts a download, a lower version too. Without a recorded version the two
    // also differ, which covers the first run.
    if (version && recordedIconVersion() != version) {
        // One chain at a time: the one under way places the icon when it ends.
        if (chainRunning()) return;
        for (const fs::path& file : listed) {
            if (file.filename().string().find(movieExtension) == std::string::npos) continue;
            // symlink_status looks at a link itself rather than its target, so a link to a folder
            // is removed like a file while a real folder stays.
            if (fs::is_directory(fs::symlink_status(file, ec))) continue;
            fs::remove(file, ec);
        }
        isVideoAdded = true;
        // isVideoAdded is already set here because the chain can end within this call, and it
        // keeps a further call in the same visit from placing another icon.
        startChain(*version);
    } else if (jsonFound && !isVideoAdded) {
        isVideoAdded = true;
        placeSwf();
    }
}

// The version is recorded only when every movie of it has arrived, so a broken chain is tried
// again at the next visit, from its first movie.
void HomePromoIcon::startChain(double version)
{
    // Holding a value is also what chainRunning reports, and com reads it at the end, so it is set
    // before either path below.
    chainVersion_ = version;
    chainBytes_ = 0;
    moreAppArrindex = 0;
    isSwfPresent = true;
    if (list_.getSwfArr().empty()) {
        com();
        return;
    }
    downloadbtn();
}

const std::vector<std::string>& HomePromoIcon::chainList() const
{
    return isSwfPresent ? list_.getSwfArr() : list_.getVideoArr();
}

void HomePromoIcon::downloadbtn()
{
    const auto& names = chainList();
    // The list can be replaced while a chain runs, so the index is checked against the names as
    // they are now.
    if (moreAppArrindex < 0 || size_t(moreAppArrindex) >= names.size()) {
        onIOError("the list changed under the download");
        return;
    }
    const std::string file = movieFile(names[size_t(moreAppArrindex)]);
    platform::Http* http = services().http;
    std::error_code ec;
    fs::create_directories(folder(), ec);
    if (!http || !platform::isPlainFileName(file)) {
        engine_.later(iconOwner_, [this] { onIOError("no network"); });
        return;
    }
    // The inner min keeps the unsigned subtraction from wrapping: with a cap of 100 and 120 bytes
    // written, 100 - 100 leaves 0.
    const std::uint64_t left = maxIconListBytes - std::min(chainBytes_, maxIconListBytes);
    if (left == 0) {
        trace(fmt::format("promotion movie {} dropped: the list brought enough", file));
        com();
        return;
    }
    platform::HttpRequest req;
    req.url = services().promo.iconFolderUrl() + platform::percentEncode(file);
    req.toFile = folder() / file;
    req.maxBytes = std::min(maxIconMovieBytes, left);
    req.timeoutSeconds = 120;
    req.allowRedirect = [](std::string_view to) { return platform::fetchableUrl(to); };
    request_ =
        http->get(std::move(req), {.onDone = [this, file](platform::HttpResult r) {
                      request_ = 0;
                      if (r.ok()) {
                          std::error_code size;
                          chainBytes_ += fs::file_size(folder() / file, size);
                          com();
                      } else if (r.outcome == platform::HttpResult::Outcome::TooLarge) {
                          // Dropped, not a broken chain: the rest of the list still shows.
                          trace(fmt::format("promotion movie {} dropped: {}", file, r.error));
                          com();
                      } else {
                          onIOError(fmt::format("{}: {} {}", r.url, r.status, r.error));
                      }
                  }});
}

void HomePromoIcon::com()
{
    // With two icons and one video the index goes 0, 1, then 2, which ends the icons; it restarts
    // at 0 for the video, and at 1 the chain is complete and its version is recorded.
    ++moreAppArrindex;
    if (isSwfPresent && size_t(moreAppArrindex) < list_.getSwfArr().size()) {
        downloadbtn();
        return;
    }
    if (isSwfPresent && !list_.getVideoArr().empty()) {
        isSwfPresent = false;
        moreAppArrindex = 0;
        downloadbtn();
        return;
    }
    if (!isSwfPresent && size_t(moreAppArrindex) < list_.getVideoArr().size()) {
        downloadbtn();
        return;
    }
    recordIconVersion(*chainVersion_);
    chainVersion_.reset();
    placeSwf();
}

void HomePromoIcon::onIOError(std::string_view why)
{
    trace(fmt::format("promotion movie download: {}", why));
    // The version stays unrecorded, and movies that did arrive can still be shown.
    chainVersion_.reset();
    placeSwf();
}

void HomePromoIcon::placeSwf()
{
    // A chain may end after the home screen was left, so the scene is asked about at the moment of
    // placing.
    if (!host_.onHomeScreen || !host_.onHomeScreen()) return;
    if (videoloader_ || loading_) return;
    const auto& names = list_.getSwfArr();
    // A chain that broke early, or movies dropped as too large, leave some of the list missing:
    // the turn passes on to the next one present.
    for (std::size_t tried = 0; tried < names.size(); ++tried) {
        // The turn wraps round, and a gap uses up its place. With three names, moreAppindex 2 and
        // the last movie missing, the loop tries 2, wraps to 0 and shows that one, leaving 1 for
        // the next visit.
        if (moreAppindex < 0 || size_t(moreAppindex) >= names.size()) moreAppindex = 0;
        const int at = moreAppindex++;
        const std::string file = movieFile(names[size_t(at)]);
        std::error_code ec;
        // A movie stored before the cap was kept is not read either.
        if (!platform::isPlainFileName(file) || !fs::is_regular_file(folder() / file, ec) ||
            fs::file_size(folder() / file, ec) > maxIconMovieBytes)
            continue;
        shownIndex_ = at;
        loading_ = true;
        engine_.loadMovie(iconOwner_, folder() / file,
                          [this](MovieResult r) { startVideo(std::move(r)); });
        return;
    }
}

void HomePromoIcon::startVideo(MovieResult r)
{
    loading_ = false;
    if (!r.movie) {
        trace(fmt::format("promotion icon: {}", r.error));
        return;
    }
    videoloader_ = r.movie;
    Clip root = videoloader_.root();
    root.setName("smallVideoMoreApp");
    engine_.stage().addChild(root);
    const double H = engine_.height();
    fitHeight(root, 0.3 * H);
    root.moveTo({0.001 * H, 0.001 * H});
    // A movie without this clip is still shown but does not react to taps.
    if (Clip area = root.find("smallvideo")) area.onTap(iconOwner_, [this] { callSetParent(); });
    trace("promotion icon shown");
}

void HomePromoIcon::callSetParent()
{
    if (host_.openGate) host_.openGate();
}

void HomePromoIcon::redirectLink()
{
    const auto& links = list_.getIconDataArr();
    // There can be fewer links than icons. An icon past the last link opens nothing.
    if (shownIndex_ < 0 || size_t(shownIndex_) >= links.size()) return;
    openLink(links[size_t(shownIndex_)], "_blank");
}

void HomePromoIcon::unloadMoreAppsVideo()
{
    // Lets the next visit place an icon again.
    isVideoAdded = false;
    iconOwner_.cancelAll();
    // A load dropped with its owner will not reach startVideo to clear this, and placeSwf would
    // refuse to work while it is set.
    loading_ = false;
    if (videoloader_) {
        videoloader_.root().removeFromParent();
        videoloader_.unload();
        videoloader_ = Movie();
    }
}

}  // namespace rz::promo
