#pragma once

// The side panel of app icons at the home screen's right edge: a background, a strip across its
// top and the icons in a column that scrolls. An "appstore" icon opens its store link at once; an
// "html" icon shows a page in a web view, whose links into the promotion store open the app
// store's page of the app they name. None of this passes through the parental gate.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "promo/more_apps.h"

namespace rz::platform {
class WebView;
}

namespace rz::promo {

// Art built into the app: the panel's background and its strip.
class EmbeddedAssets
{
  public:
    EmbeddedAssets() = delete;
    static constexpr std::string_view moviePath = "allswfs/MoreAppsPanel.movie";
    static Clip MoreAppsPanelBG(Engine& engine);
    static Clip Ads(Engine& engine);
};

// A vertical scroll area, which the screen under the panel provides.
struct PanelHost
{
    // Puts `container` on the display root, moves `content` into it and lets it scroll
    // vertically inside `viewport` (stage units), from its top.
    std::function<void(const Clip& content, const Clip& container, Rect viewport,
                       const std::string& name)>
        addScroll;
    std::function<void(const std::string& name)> removeScroll;
};

// An entry of the panel and the clip at its place. The icon's picture is loaded into it only
// while it is near the view, so that a long list holds a few at a time.
struct LoadedIcon
{
    AppEntry data;
    Clip icon;
};

// "amzn://apps/android?asin=<id>" for a page link into the promotion store that names an app;
// nothing for any other link.
std::optional<std::string> appStoreLinkFor(std::string_view target, std::string_view storeBase);

class DynamicMoreAppsAmazon
{
  public:
    DynamicMoreAppsAmazon(Engine& engine, PanelHost host);
    ~DynamicMoreAppsAmazon();
    DynamicMoreAppsAmazon(const DynamicMoreAppsAmazon&) = delete;
    DynamicMoreAppsAmazon& operator=(const DynamicMoreAppsAmazon&) = delete;

    void destroy();

    const std::vector<LoadedIcon>& apps() const { return m_appsData; }
    bool pageShown() const;
    platform::WebView* webView() const { return m_webView.get(); }
    Clip column() const { return m_container; }
    Clip strip() const { return m_ads; }
    Clip background() const { return m_bg; }

    static constexpr std::string_view scrollName = "Scroll";

  private:
    void addBG();
    void addAds();
    void addApps();
    void addScroll();
    void showHtml();
    void hideHtml();
    void onLocationChanging(std::string url, bool& cancel);
    void holdNearOnes();
    void load(std::size_t k);
    void place(std::size_t k, Clip content);
    void let(std::size_t k);

    // What an entry's place holds: its height, and its picture while near the view.
    struct Held
    {
        double height = 0;
        bool asked = false;
        int turn = 0;  // a load that returns after its icon was let go is dropped
        Movie movie;
        Clip content;
    };

    Engine& engine_;
    PanelHost host_;
    Owner owner_;
    std::vector<LoadedIcon> m_appsData;
    std::vector<Held> held_;  // by entry
    Clip m_bg, m_ads, m_container, m_scrollContainer;
    std::unique_ptr<platform::WebView> m_webView;
    double y0_ = 0;
    bool destroyed_ = false;
    bool pageFailed_ = false;  // the page could not be loaded: nothing to show
};

}  // namespace rz::promo
