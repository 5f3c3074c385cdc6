#pragma once

// An embedded web view: loads a page while hidden, shows it in a box over the app, and asks
// before it follows a link, so that the app can cancel the navigation.

#include <functional>
#include <memory>
#include <string>

#include "platform/native_views.h"

namespace rz::platform {

class Http;

class WebView
{
  public:
    struct Navigation
    {
        std::string url;  // absolute
        bool cancelled = false;
        void cancel() { cancelled = true; }
    };

    virtual ~WebView() = default;
    // Replaces the page. Only web addresses load; anything else is an error.
    virtual void load(const std::string& url) = 0;
    // Where the page shows; an empty box hides it.
    virtual void setViewport(ViewBox box) = 0;
    virtual ViewBox viewport() const = 0;
    virtual std::string location() const = 0;  // the page loaded last, or empty
    // The view shows nothing more and calls nothing back.
    virtual void dispose() = 0;

    std::function<void(Navigation&)> onLocationChanging;
    std::function<void(const std::string& error)> onError;
    std::function<void()> onLoaded;
};

// Fetches pages over Http (https, or http on this machine, redirects included) and draws their
// HTML and CSS with litehtml through Cairo and Pango. It runs no script, loads no image, style
// sheet or frame from elsewhere, and hands taps on links to onLocationChanging.
class PageView final : public WebView
{
  public:
    PageView(Http& http, NativeViews& views, int viewId);
    ~PageView() override;

    void load(const std::string& url) override;
    void setViewport(ViewBox box) override;
    ViewBox viewport() const override;
    std::string location() const override;
    void dispose() override;

    // A tap at a point of the view (its own units), as the device would pass it on.
    void tap(double x, double y);

    struct Impl;

  private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace rz::platform
