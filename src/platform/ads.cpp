/*
 * Stands in for an ad network by turning two local SVG pictures into a banner and an interstitial.
 * The service and the adverts it creates share one State, which holds the views, the audience
 * configuration, the log of requests and a queue of notices. Loading an advert logs the request
 * and queues the reading of its picture; showing one rasterises that picture and hands it to the
 * views. Listeners run from poll(), which empties the queue. A queued notice or tap handler holds
 * a weak pointer to its advert's life token, so one that outlives the advert does nothing.
 */
#include "platform/ads.h"

#include <spdlog/spdlog.h>

#include <deque>

#include "platform/files.h"
#include "platform/native_views.h"
#include "platform/raster.h"

namespace rz::platform {

namespace {

constexpr long paper = 0xFFFDF6;
constexpr int noFill = 3;  // the network had no advert for this request

}  // namespace

// Held by shared pointer, so an advert may outlive the service that made it. The views are only
// referenced: they must outlive the service and its adverts, whose destructors may still withdraw
// a view.
struct LocalAdService::State
{
    NativeViews& views;
    std::filesystem::path creatives;
    AdRequest configuration;
    std::vector<Sent> sent;
    std::deque<std::function<void()>> due;  // notices for the next poll
    std::function<void()> onQueued;

    // The notice is in the queue before onQueued runs, so a loop woken by it finds something to
    // poll. There is no lock: the service, its adverts and the view callbacks belong on one
    // thread.
    void post(std::function<void()> notice)
    {
        due.push_back(std::move(notice));
        if (onQueued) onQueued();
    }

    State(NativeViews& v, std::filesystem::path c) : views(v), creatives(std::move(c)) {}

    // The request as it goes out: never less child-directed than the configuration says.
    void send(const std::string& unit, AdRequest request)
    {
        // Either side can turn the tag on and neither can turn it off: a request with false under
        // a configuration with true goes out as true. A configured rating, unless empty, replaces
        // the request's own.
        request.childDirected = request.childDirected || configuration.childDirected;
        if (!configuration.maxContentRating.empty())
            request.maxContentRating = configuration.maxContentRating;
        // Logged before the outcome is known, so loads that fail are listed too.
        sent.push_back({unit, std::move(request)});
    }

    std::optional<std::string> creative(std::string_view file) const
    {
        return readFile(creatives / std::string(file));
    }
};

namespace {

using State = LocalAdService::State;

// Listeners are called through a copy: one may well destroy the advert that calls it.

class LocalBanner final : public BannerAd
{
  public:
    LocalBanner(std::shared_ptr<State> s, std::string unit)
        : state_(std::move(s)), unit_(std::move(unit)), life_(std::make_shared<bool>(true))
    {}
    ~LocalBanner() override
    {
        *life_ = false;
        if (shown_) state_->views.withdraw(view::banner);
    }

    void load(const AdRequest& request) override
    {
        state_->send(unit_, request);
        // The lambda keeps a bare `this`, so the life check has to come before any member is
        // touched.
        state_->post([this, life = std::weak_ptr<bool>(life_)] {
            if (life.expired()) return;
            finishLoad();
        });
    }

    void show() override
    {
        // The wish is remembered even without a picture: present() then returns early, and
        // finishLoad() calls it again. show() and load() may therefore come in either order.
        shown_ = true;
        present();
    }
    void hide() override
    {
        shown_ = false;
        // The picture and its raster stay, so a later show() needs no new load or drawing.
        state_->views.withdraw(view::banner);
    }
    bool shown() const override { return shown_; }

  private:
    ViewBox box() const
    {
        const double W = state_->views.width(), H = state_->views.height();
        // The banner is at most 1.6 screen heights wide, and centred. On a 2000 by 1000 screen it
        // is 1600 wide, starts at x = 200 and covers y from 910 to 1000.
        const double w = std::min(W, H * 1.6);
        return {(W - w) / 2, H - LocalAdService::bannerHeight, w, LocalAdService::bannerHeight};
    }

    void finishLoad()
    {
        std::optional<std::string> svg = state_->creative("banner.svg");
        // Parsing is tried here so that a broken picture is reported as a failed load, not
        // discovered at show time.
        if (!svg || svg->empty() || !raster::parses(*svg)) {
            if (auto f = onFailed) f(noFill);
            return;
        }
        svg_ = std::move(*svg);
        if (auto f = onLoaded) f();
        present();
    }

    void present()
    {
        if (!shown_ || svg_.empty()) return;
        // Drawn the first time it is shown: with adverts off it never is.
        if (png_.empty()) {
            const ViewBox b = box();
            png_ = raster::svgToPng(svg_, b.w, b.h, paper).value_or("");
            // A failed drawing leaves png_ empty, so the next present() tries again.
            if (png_.empty()) return;
        }
        state_->views.present(view::banner, png_, box(),
                              [this, life = std::weak_ptr<bool>(life_)](double, double) {
                                  if (life.expired()) return;
                                  // The tap is passed on by the next poll, not from inside the
                                  // view's callback. The advert may be destroyed in between, hence
                                  // the second life check.
                                  state_->post([this, life] {
                                      if (life.expired()) return;
                                      if (auto f = onOpened) f();
                                  });
                              });
    }

    std::shared_ptr<State> state_;
    std::string unit_;
    std::shared_ptr<bool> life_;
    std::string svg_, png_;
    bool shown_ = false;
};

class LocalInterstitial final : public InterstitialAd
{
  public:
    LocalInterstitial(std::shared_ptr<State> s, std::string unit)
        : state_(std::move(s)), unit_(std::move(unit)), life_(std::make_shared<bool>(true))
    {}
    ~LocalInterstitial() override
    {
        *life_ = false;
        if (onScreen_) state_->views.withdraw(view::interstitial);
    }

    void load(const AdRequest& request) override
    {
        state_->send(unit_, request);
        state_->post([this, life = std::weak_ptr<bool>(life_)] {
            if (!life.expired()) finishLoad();
        });
    }

    // used_ is never cleared, so an advert has one showing; another needs a new object, even after
    // a further load().
    bool loaded() const override { return !svg_.empty() && !used_; }

    bool show() override
    {
        if (!loaded()) return false;
        const double W = state_->views.width(), H = state_->views.height();
        const double close = closeSize();
        // Drawn only now: a whole screen's picture is too dear to make for an advert that, with
        // adverts off, is never shown, and it would hold up the app's first picture.
        std::optional<std::string> png = raster::svgToPngWithClose(svg_, W, H, paper, close);
        // Nothing has changed yet, so the advert still counts as loaded and show() can be tried
        // again.
        if (!png) return false;
        used_ = true;
        onScreen_ = true;
        state_->views.present(
            view::interstitial, *png, {0, 0, W, H},
            [this, life = std::weak_ptr<bool>(life_), W, close](double x, double y) {
                // Once dismissed, further taps are ignored, so one showing queues a single
                // onDismissed.
                if (life.expired() || !onScreen_) return;
                // The close area is a square in the top-right corner with sides of 12% of the
                // height. On a 1600 by 1000 screen that is x from 1480 and y up to 120. Both
                // limits are captured at show time, to match the picture drawn then.
                if (x >= W - close && y <= close) dismiss();
            });
        state_->post([this, life = std::weak_ptr<bool>(life_)] {
            if (life.expired()) return;
            if (auto f = onShown) f();
        });
        return true;
    }

  private:
    double closeSize() const { return state_->views.height() * 0.12; }

    void finishLoad()
    {
        std::optional<std::string> svg = state_->creative("interstitial.svg");
        if (!svg || svg->empty() || !raster::parses(*svg)) {
            if (auto f = onFailed) f(noFill);
            return;
        }
        svg_ = std::move(*svg);
        if (auto f = onLoaded) f();
    }

    // The notice waits for the next poll: its listener may well destroy this advert.
    void dismiss()
    {
        onScreen_ = false;
        state_->views.withdraw(view::interstitial);
        state_->post([this, life = std::weak_ptr<bool>(life_)] {
            if (life.expired()) return;
            if (auto f = onDismissed) f();
        });
    }

    std::shared_ptr<State> state_;
    std::string unit_;
    std::shared_ptr<bool> life_;
    std::string svg_;
    bool used_ = false;
    bool onScreen_ = false;
};

}  // namespace

LocalAdService::LocalAdService(NativeViews& views, std::filesystem::path creatives)
    : state_(std::make_shared<State>(views, std::move(creatives)))
{}

LocalAdService::~LocalAdService() = default;

void LocalAdService::initialise(std::function<void()> onInitialised)
{
    state_->post(std::move(onInitialised));
}

void LocalAdService::setRequestConfiguration(const AdRequest& request)
{
    state_->configuration = request;
}

std::unique_ptr<BannerAd> LocalAdService::createBanner(const std::string& unitId)
{
    // The unit id only labels the logged requests; it does not choose the picture.
    return std::make_unique<LocalBanner>(state_, unitId);
}

std::unique_ptr<InterstitialAd> LocalAdService::createInterstitial(const std::string& unitId)
{
    return std::make_unique<LocalInterstitial>(state_, unitId);
}

void LocalAdService::poll()
{
    // Only what was due when the poll began: a notice that asks for more waits for the next one.
    std::deque<std::function<void()>> now;
    now.swap(state_->due);
    for (auto& f : now) {
        // Caught per notice, so that one failing listener does not cost the others their turn.
        try {
            if (f) f();
        } catch (const std::exception& e) {
            spdlog::warn("advert notice: {}", e.what());
        }
    }
}

void LocalAdService::onNoticeQueued(std::function<void()> f)
{
    // Replaces the earlier callback. Notices already waiting do not trigger the new one.
    state_->onQueued = std::move(f);
}

const std::vector<LocalAdService::Sent>& LocalAdService::requests() const
{
    // This refers to the live log: a later load() appends to it and may invalidate references to
    // its elements.
    return state_->sent;
}

}  // namespace rz::platform
