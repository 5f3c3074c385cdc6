/*
 * Runs one promotion movie from the tap on a tile to its close. onClickMoreApps() picks the entry
 * and starts the load, startMoreAppVideo() puts the movie on the stage and connects its taps, and
 * onClickMoreAppCloseBtn() takes it all down. ct, xd and currMoreAppNum hold the choice, so the
 * link opened after the gate belongs to the movie that was shown.
 */
#include "promo/promo_movies.h"

#include <fmt/format.h>

#include "promo/ads.h"
#include "promo/icon_list.h"
#include "promo/services.h"

namespace rz::promo {

std::string storeLink(const PromoMovie& m)
{
    const auto& links = services().promo.storeLinks;
    auto it = links.find(std::string(m.app));
    if (it == links.end()) return {};
    // A page address that already has a query is continued: "page?id=7" gets "&referrer=", a plain
    // "page" gets "?referrer=".
    const char join = it->second.find('?') == std::string::npos ? '?' : '&';
    return fmt::format("{}{}referrer={}", it->second, join, m.referrer);
}

PromoMovies::PromoMovies(Engine& engine, PromoMoviesHost host)
    : engine_(engine), host_(std::move(host))
{}

PromoMovies::~PromoMovies()
{
    // The callbacks registered under owner_ capture this, so they must be cancelled before the
    // object goes.
    owner_.cancelAll();
    if (moreAppvideoloader) moreAppvideoloader.unload();
}

const PromoMovie& PromoMovies::current() const
{
    return currMoreAppNum == "2" ? moreSwfArr2[size_t(xd)] : moreSwfArr1[size_t(ct)];
}

void PromoMovies::onClickMoreApps(std::string_view tileName)
{
    if (opened_) return;
    AdsHandler::hideBannerAd();
    if (host_.setActivity) host_.setActivity("AnimatedMoreApps");
    constexpr std::string_view word = "moreapp";
    const auto at = tileName.find(word);
    // "moreapp2" leaves "2"; any other rest, or a name without the word, counts as tile 1.
    const std::string_view number =
        at == std::string_view::npos ? std::string_view{} : tileName.substr(at + word.size());
    if (number == "2") {
        currMoreAppNum = "2";
        // The step comes before the movie is chosen, so starting from 0 the taps show positions 1,
        // 2 and then 0.
        xd = (xd + 1) % int(moreSwfArr2.size());
    } else {
        currMoreAppNum = "1";
        ct = (ct + 1) % int(moreSwfArr1.size());
    }
    // Set before the load starts, so a second tap is ignored while the movie is still on its way.
    opened_ = true;
    const auto file = engine_.appDir() / "MoreAppFlas" / movieFile(current().movie);
    engine_.loadMovie(owner_, file, [this](MovieResult r) { startMoreAppVideo(std::move(r)); });
}

void PromoMovies::startMoreAppVideo(MovieResult r)
{
    if (!r.movie) {
        trace(fmt::format("promotion movie: {}", r.error));
        return;
    }
    moreAppvideoloader = r.movie;
    moreAppMc = moreAppvideoloader.root();
    moreAppMc.setName("moreAppMc");
    engine_.stage().addChild(moreAppMc);
    Clip clip = moreAppMc.find("clip");
    Clip closeBtn = moreAppMc.find("closeBtn");
    const double W = engine_.width(), H = engine_.height();
    if (clip) {
        fitHeight(clip, 1.01 * H);
        clip.moveTo({W / 2, H / 2});
        clip.gotoAndPlay(1);
        clip.onTap(owner_, [this] {
            if (host_.openGate) host_.openGate();
        });
        clip.onLastFrame(owner_, [this] { LastFrameOfMoreAppVideo(); });
    }
    if (closeBtn) {
        fitHeight(closeBtn, 0.12 * H);
        closeBtn.moveTo({W, 0});
        closeBtn.onTap(owner_, [this] { onClickMoreAppCloseBtn(); });
    }
    if (host_.shown) host_.shown();
}

void PromoMovies::LastFrameOfMoreAppVideo()
{
    if (!moreAppMc) return;
    Clip clip = moreAppMc.find("clip");
    if (!clip) return;
    clip.clearFrameScript(clip.totalFrames());
    clip.gotoAndStop(clip.totalFrames());
}

void PromoMovies::onClickMoreAppLink()
{
    if (!opened_) return;
    const std::string link = storeLink(current());
    if (!link.empty()) openLink(link, "_self");
    onClickMoreAppCloseBtn();
}

void PromoMovies::onClickMoreAppCloseBtn()
{
    // This also covers a load still under way, when there is no clip or movie yet; hence the
    // checks below.
    owner_.cancelAll();
    if (moreAppMc) {
        if (Clip clip = moreAppMc.find("clip")) clip.clearFrameScript(clip.totalFrames());
        moreAppMc.removeFromParent();
    }
    if (moreAppvideoloader) moreAppvideoloader.unload();
    moreAppvideoloader = Movie();
    moreAppMc = Clip();
    opened_ = false;
    if (host_.showAds && host_.showAds()) AdsHandler::showBannerAd();
    if (host_.setActivity) host_.setActivity("LoadCategorySelection");
}

}  // namespace rz::promo
