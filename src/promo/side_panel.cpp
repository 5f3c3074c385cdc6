/*
 * Builds a column of app icons at the right edge of the stage and keeps pictures loaded only for
 * the icons near the view. The constructor adds the parts in a fixed order, because each takes its
 * measures from those before it: the strip from the background, the icons from both, the scroll
 * area from the icons. After that a frame handler loads and releases pictures, while taps open a
 * link or show the web view. The web view stays alive but hidden behind an empty viewport until it
 * is wanted. destroy undoes all this and may run ahead of the destructor.
 */
#include "promo/side_panel.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/files.h"
#include "platform/url.h"
#include "platform/web_view.h"
#include "promo/services.h"

namespace rz::promo {

namespace fs = std::filesystem;

namespace {

Movie& panelArt(Engine& engine)
{
    static Movie art;
    static Engine* loadedFor = nullptr;
    // The art is shared by all panels of one engine and loaded again when another engine asks.
    // Both statics change only after a successful load, so a failed one is tried again on the next
    // call.
    if (!art || loadedFor != &engine) {
        MovieResult r =
            engine.loadMovieNow(engine.appDir() / std::string(EmbeddedAssets::moviePath));
        if (!r.movie) throw MissingChild("the side panel's art: " + r.error);
        art = r.movie;
        loadedFor = &engine;
    }
    return art;
}

double scaleOf(const std::string& text)
{
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // Text with no leading number, zero, negative values and NaN all give 0, which addApps and
    // holdNearOnes take as "no picture". "0.15" gives 0.15 of the stage height.
    return end == text.c_str() || !(v > 0) ? 0 : v;
}

}  // namespace

Clip EmbeddedAssets::MoreAppsPanelBG(Engine& engine)
{
    return panelArt(engine).create("MoreAppsPanelBG");
}

Clip EmbeddedAssets::Ads(Engine& engine)
{
    return panelArt(engine).create("Ads");
}

std::optional<std::string> appStoreLinkFor(std::string_view target, std::string_view storeBase)
{
    auto to = platform::parseUrl(target);
    auto store = platform::parseUrl(storeBase);
    if (!to || !store) return std::nullopt;
    // Scheme, host and port must all agree; a page on the same host under another port does not
    // count as the store.
    if (to->scheme != store->scheme || to->host != store->host ||
        to->effectivePort() != store->effectivePort())
        return std::nullopt;
    auto asin = platform::queryValue(to->query, "asin");
    if (!asin || asin->empty()) return std::nullopt;
    // The id is encoded so that it stays one query value: "A&B" goes out as "A%26B".
    return "amzn://apps/android?asin=" + platform::percentEncode(*asin);
}

DynamicMoreAppsAmazon::DynamicMoreAppsAmazon(Engine& engine, PanelHost host)
    : engine_(engine), host_(std::move(host))
{
    for (const AppEntry& e : MoreApps::getLoadedImages()) m_appsData.push_back({e, Clip()});
    // Runs parallel to m_appsData, and the same index k is used for both. Neither changes size
    // afterwards, which lets a pending load keep k alone.
    held_.resize(m_appsData.size());
    if (services().makeWebView) m_webView = services().makeWebView();
    if (m_webView) {
        m_webView->setViewport({});
        // The handlers are set before addApps, which already starts loading a page.
        m_webView->onLocationChanging = [this](platform::WebView::Navigation& nav) {
            onLocationChanging(nav.url, nav.cancelled);
        };
        // A page that cannot be shown closes, so that nothing covers the home screen.
        m_webView->onError = [this](const std::string& why) {
            trace("side panel page: " + why);
            pageFailed_ = true;
            hideHtml();
        };
    }
    addBG();
    addAds();
    addApps();
    addScroll();
    // Called once directly, so that the first icons are asked for without waiting for a frame.
    holdNearOnes();
    engine_.onFrame(owner_, [this] { holdNearOnes(); });
}

DynamicMoreAppsAmazon::~DynamicMoreAppsAmazon()
{
    destroy();
}

void DynamicMoreAppsAmazon::addBG()
{
    const double W = engine_.width(), H = engine_.height();
    m_bg = EmbeddedAssets::MoreAppsPanelBG(engine_);
    m_bg.setName("MoreAppsPanelBG");
    fitHeight(m_bg, H);
    const double bw = m_bg.width();
    engine_.stage().addChild(m_bg);
    Rect onStage = m_bg.bounds(engine_.stage());
    // Moves by the distance between the present centre and the wanted one, so the clip's own
    // origin does not matter. With W = 1024 and bw = 200 the centre goes to x = 924, and the right
    // edge meets the stage's edge.
    m_bg.moveTo(
        {m_bg.x() + (W - bw / 2) - onStage.centre().x, m_bg.y() + int(H / 2) - onStage.centre().y});
}

void DynamicMoreAppsAmazon::addAds()
{
    const double W = engine_.width();
    const double bw = m_bg.width();
    m_ads = EmbeddedAssets::Ads(engine_);
    m_ads.setName("MoreAppsStrip");
    const double w = m_ads.width();
    // Brings the strip to the background's width: 400 wide at scale 1 beside a background of 200
    // becomes scale 0.5. A strip without width is left alone, since it would divide by zero.
    if (w > 0) m_ads.setScale(m_ads.scaleX() * bw / w);
    engine_.stage().addChild(m_ads);
    m_ads.moveTo({W - bw / 2, 0});
}

void DynamicMoreAppsAmazon::addApps()
{
    const double H = engine_.height();
    const double bw = m_bg.width();
    const double sh = m_ads.height();
    // At least 1, so that an empty list does not divide by zero below.
    const double n = double(std::max<std::size_t>(1, m_appsData.size()));
    m_container = engine_.createClip("moreAppsColumn");
    engine_.stage().addChild(m_container);
    double hLast = 0;
    for (std::size_t k = 0; k < m_appsData.size(); ++k) {
        LoadedIcon& app = m_appsData[k];
        const double hk = scaleOf(app.data.scale) * H;
        Clip icon = app.icon = engine_.createClip("icon");
        // The place keeps the icon's height while its picture is away, so that the column
        // scrolls the same; it takes no taps of its own.
        if (hk > 0) {
            Clip room = engine_.createClip("room");
            room.drawRect({-hk / 2, 0, hk, hk}, Color{0, 0, 0, 0});
            room.setMouseEnabled(false);
            icon.addChild(room);
        }
        held_[k].height = hk;
        // Rows are a fifth of the space under the strip apart, however many icons there are. With
        // H = 1000, sh = 100, n = 5 and hk = 150, the first icon lies at 100 + 100 + 0 - 105 = 95
        // and the second at 275.
        icon.moveTo({bw / 2, H / (2 * n) + sh + double(k) * (H - sh) / 5 - 0.7 * hk});
        hLast = hk;
        // The stored links stay as served: a relative one is read against the description's
        // address of this run, so a panel stored under another port still finds its page.
        const std::string link =
            platform::resolveUrl(services().promo.sidePanelListUrl(), app.data.clickLink);
        if (app.data.type == "appstore") {
            icon.onTap(owner_, [link] { openLink(link, "_blank"); });
        } else if (app.data.type == "html" && m_webView) {
            // The page is loaded while the view is still hidden, so a tap only has to show it.
            // isWebOrStoreLink also admits the app-store schemes, which are kept from the web view
            // here; its success also means that parseUrl gives a value to dereference.
            if (isWebOrStoreLink(link) && platform::parseUrl(link)->scheme.starts_with("http"))
                m_webView->load(link);
            icon.onTap(owner_, [this] { showHtml(); });
        }
        m_container.addChild(icon);
    }
    // Top of the scroll area, from the last icon's height: in the example above 100 - 15 + 100 =
    // 185. addScroll and holdNearOnes both rely on it.
    y0_ = H / (2 * n) - 0.1 * hLast + sh;
}

void DynamicMoreAppsAmazon::addScroll()
{
    const double W = engine_.width(), H = engine_.height();
    const double bw = m_bg.width();
    const Rect viewport{W - bw, y0_, bw, H - y0_};
    m_scrollContainer = engine_.createClip("moreAppsScroll");
    m_scrollContainer.drawRect({0, 0, viewport.w, viewport.h}, Color{0, 0, 0, 0});
    m_scrollContainer.moveTo({viewport.x, viewport.y});
    // Without a host to scroll it, the column is put into the area at its top and stays still.
    if (host_.addScroll) {
        host_.addScroll(m_container, m_scrollContainer, viewport, std::string(scrollName));
    } else {
        engine_.stage().addChild(m_scrollContainer);
        m_scrollContainer.addChild(m_container);
        m_container.moveTo({0, 0});
    }
}

// Icons within a row of the view are held; the others are let go.
void DynamicMoreAppsAmazon::holdNearOnes()
{
    const double H = engine_.height();
    // One row's spacing, used as a margin above and below. With H = 1000, a strip of 100 and y0_ =
    // 185, an icon is near while its bottom is below 5 and its top above 1180.
    const double reach = (H - m_ads.height()) / 5;
    for (std::size_t k = 0; k < m_appsData.size(); ++k) {
        const Held& h = held_[k];
        if (h.height <= 0) continue;
        const Clip& icon = m_appsData[k].icon;
        const bool near = icon.localToGlobal({0, h.height}).y > y0_ - reach &&
                          icon.localToGlobal({0, 0}).y < H + reach;
        if (near && !h.asked) load(k);
        if (!near && h.asked) let(k);
    }
}

void DynamicMoreAppsAmazon::load(std::size_t k)
{
    Held& h = held_[k];
    // Set before the outcome is known, so a missing or broken picture is not tried again on every
    // frame, only after the icon has left the view and come back.
    h.asked = true;
    const fs::path file = MoreApps::folder() / m_appsData[k].data.name;
    if (file.extension() == ".movie") {
        // The turn is copied into the handler. If let has run since, the numbers differ and the
        // late movie is unloaded, even when a newer load for the same icon is under way.
        engine_.loadMovie(owner_, file, [this, k, turn = h.turn](MovieResult r) {
            if (!r.movie) return trace("side panel icon: " + r.error);
            if (held_[k].turn != turn) return r.movie.unload();
            held_[k].movie = r.movie;
            place(k, r.movie.root());
        });
        return;
    }
    auto bytes = platform::readFile(file);
    if (!bytes || bytes->size() < 24) return trace("side panel icon missing: " + file.string());
    Clip picture = engine_.createPicture(*bytes);
    if (picture.width() * picture.height() > maxPanelIconPixels)
        return trace("side panel icon too large to show: " + file.string());
    place(k, picture);
}

void DynamicMoreAppsAmazon::place(std::size_t k, Clip content)
{
    fitHeight(content, held_[k].height);
    const double wk = content.width();
    const Rect local = content.bounds(content);
    // Centres the picture on the icon's x and puts its top at y = 0, wherever its own origin lies.
    // With local.x = -10, scale 2 and width 100, x becomes -50 + 20 = -30, and the left edge falls
    // at -50.
    content.moveTo({-wk / 2 - local.x * content.scaleX(), -local.y * content.scaleY()});
    m_appsData[k].icon.addChild(content);
    held_[k].content = content;
}

void DynamicMoreAppsAmazon::let(std::size_t k)
{
    Held& h = held_[k];
    h.asked = false;
    // Makes any load still on its way out of date; see the check in load.
    ++h.turn;
    if (h.content) h.content.removeFromParent();
    if (h.movie) h.movie.unload();
    h.content = Clip();
    h.movie = Movie();
}

bool DynamicMoreAppsAmazon::pageShown() const
{
    return m_webView && !m_webView->viewport().empty();
}

void DynamicMoreAppsAmazon::showHtml()
{
    if (!m_webView || destroyed_ || pageFailed_) return;
    m_webView->setViewport({0, 0, engine_.width(), engine_.height()});
}

void DynamicMoreAppsAmazon::hideHtml()
{
    if (m_webView) m_webView->setViewport({});
}

void DynamicMoreAppsAmazon::onLocationChanging(std::string url, bool& cancel)
{
    hideHtml();
    // Every navigation is cancelled, so the loaded page stays in the web view. The rest only
    // decides whether it is shown again.
    cancel = true;
    // Cleared before the branches below, because showHtml does nothing while it is set.
    pageFailed_ = false;
    if (appStoreLinkFor(url, services().promo.storeBase)) {
        openLink(*appStoreLinkFor(url, services().promo.storeBase), "_blank");
        showHtml();
        return;
    }
    auto to = platform::parseUrl(url);
    auto store = platform::parseUrl(services().promo.storeBase);
    // A link into the store that names no app opens nothing, and the page stays; but the page's
    // own back link closes it, also when the page lies in the store beside it.
    const bool intoStore = to && store && to->host == store->host && to->scheme == store->scheme &&
                           to->effectivePort() == store->effectivePort();
    // Reached only by links without an app id. In the store, "/list.html" brings the page back,
    // while "/back.html" leaves it hidden, as does a link to another host.
    if (intoStore && url.find("back") == std::string::npos) showHtml();
}

void DynamicMoreAppsAmazon::destroy()
{
    if (destroyed_) return;
    destroyed_ = true;
    // Comes first so that the frame handler cannot load pictures again while the parts are taken
    // down.
    owner_.cancelAll();
    if (m_bg) m_bg.removeFromParent();
    if (m_ads) m_ads.removeFromParent();
    if (m_webView) {
        // Both handlers hold this panel, so they are detached before the web view is disposed of.
        m_webView->onLocationChanging = nullptr;
        m_webView->onError = nullptr;
        m_webView->dispose();
        m_webView.reset();
    }
    // The host gives up its scroll area while the clips it was handed are still in place.
    if (host_.removeScroll) host_.removeScroll(std::string(scrollName));
    if (m_scrollContainer) m_scrollContainer.removeFromParent();
    if (m_container) {
        while (m_container.numChildren() > 0) m_container.removeChild(m_container.childAt(0));
        m_container.removeFromParent();
    }
    for (std::size_t k = 0; k < held_.size(); ++k) let(k);
}

}  // namespace rz::promo
