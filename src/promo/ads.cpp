/*
 * Keeps one banner and one interstitial in a single static State and turns requests for adverts
 * into calls on the platform's ad service. init must come first: it stores the engine, and the
 * service's callback then opens requests, starts the timer and creates both adverts. showAdFn is
 * the gate before showInterstitialAd and lets requests through only while loadNewAd is true. A
 * successful show closes that gate until the timer opens it again. Failures end in a trace, and an
 * interstitial request that is refused or fails also sends interstitialError.
 */
#include "promo/ads.h"

#include <fmt/format.h>

#include "platform/ads.h"
#include "promo/services.h"

namespace rz::promo {

// An interstitial needs both flags: loadNewAd says that enough time has passed, interstitialReady
// that the advert held here has loaded. A null engine means that init has not run since the start
// or the last reset.
struct AdsHandler::State
{
    Engine* engine = nullptr;
    std::unique_ptr<Owner> owner;
    std::unique_ptr<platform::BannerAd> m_bannerAd;
    std::unique_ptr<platform::InterstitialAd> m_interstitialAd;
    bool interstitialReady = false;
    bool loadNewAd = false;
    Timer myTimer;
    int asked = 0;
    int shown = 0;
};

AdsHandler::State& AdsHandler::state()
{
    static State s;
    return s;
}

void AdsHandler::reset()
{
    State& s = state();
    s.m_bannerAd.reset();
    s.m_interstitialAd.reset();
    s.owner.reset();
    // Puts the rest back to its defaults: with no engine dispatch drops events, with loadNewAd
    // false requests are closed, and both counters restart at 0.
    s = State{};
}

void AdsHandler::dispatch(std::string_view event)
{
    if (Engine* e = state().engine) e->dispatch(event);
}

void AdsHandler::init(Engine& engine)
{
    // A repeated init starts from nothing. The engine is kept as a plain pointer, so it must
    // outlive its use here, up to reset or the next init.
    reset();
    State& s = state();
    s.engine = &engine;
    s.owner = std::make_unique<Owner>();
    platform::AdService* service = services().ads;
    // Leaving here keeps the engine set and loadNewAd false, so showAdFn can still answer, with
    // interstitialError.
    if (!service || !service->supported()) {
        trace("adverts are not supported here");
        return;
    }
    service->initialise([] {
        State& st = state();
        platform::AdService* svc = services().ads;
        // State and service are looked up afresh because the answer may come after a reset, which
        // leaves no engine to work with.
        if (!st.engine || !svc) return;
        // The first interstitial need not wait for the timer.
        st.loadNewAd = true;
        st.myTimer = st.engine->timer(*st.owner, timerTime, 1, [] { state().loadNewAd = true; });
        st.myTimer.start();
        svc->setRequestConfiguration({.childDirected = true, .maxContentRating = "G"});
        createBanner();
        loadInterstitialAd();
    });
}

void AdsHandler::createBanner()
{
    State& s = state();
    destroyBannerAd();
    // A device without the service has no banner at all.
    platform::AdService* service = services().ads;
    if (!service || !service->supported()) return;
    try {
        s.m_bannerAd = service->createBanner(services().adUnits.bannerUnit);
        platform::BannerAd& b = *s.m_bannerAd;
        b.onLoaded = [&b] {
            b.onLoaded = nullptr;
            b.onFailed = nullptr;
            trace("banner loaded");
        };
        b.onFailed = [&b](int code) {
            b.onLoaded = nullptr;
            b.onFailed = nullptr;
            trace(fmt::format("banner failed to load: error {}", code));
        };
        b.load({});
    } catch (const std::exception& e) {
        trace(fmt::format("banner: {}", e.what()));
        s.m_bannerAd.reset();
    }
}

void AdsHandler::showBannerAd()
{
    State& s = state();
    if (!services().ads || !s.engine) return;
    if (!s.m_bannerAd) createBanner();
    try {
        // createBanner swallows its own exceptions, so an empty m_bannerAd is the only sign that
        // it failed.
        if (!s.m_bannerAd) throw std::runtime_error("no banner");
        s.m_bannerAd->onOpened = [] { trace("banner tapped"); };
        s.m_bannerAd->show();
    } catch (const std::exception& e) {
        trace(fmt::format("cannot show the banner: {}", e.what()));
    }
}

void AdsHandler::hideBannerAd()
{
    State& s = state();
    if (!s.m_bannerAd) return;
    // The banner is kept, so the next showBannerAd reuses it and sets onOpened again.
    s.m_bannerAd->onOpened = nullptr;
    s.m_bannerAd->hide();
}

void AdsHandler::destroyBannerAd()
{
    state().m_bannerAd.reset();
}

bool AdsHandler::bannerShown()
{
    const State& s = state();
    return s.m_bannerAd && s.m_bannerAd->shown();
}

bool AdsHandler::bannerExists()
{
    return bool(state().m_bannerAd);
}

void AdsHandler::loadInterstitialAd()
{
    State& s = state();
    s.m_interstitialAd.reset();
    // Cleared before any early return, so the flag cannot speak for an advert that was just
    // discarded.
    s.interstitialReady = false;
    platform::AdService* service = services().ads;
    if (!service || !service->supported() || !service->supportsInterstitials()) return;
    try {
        s.m_interstitialAd = service->createInterstitial(services().adUnits.interstitialUnit);
        platform::InterstitialAd& ad = *s.m_interstitialAd;
        ad.onLoaded = [&ad] {
            ad.onLoaded = nullptr;
            ad.onFailed = nullptr;
            state().interstitialReady = true;
        };
        ad.onFailed = [](int code) {
            trace(fmt::format("interstitial failed to load: error {}", code));
            state().m_interstitialAd.reset();
            state().interstitialReady = false;
        };
        ad.load({});
    } catch (const std::exception& e) {
        trace(fmt::format("interstitial: {}", e.what()));
        s.m_interstitialAd.reset();
    }
}

void AdsHandler::showInterstitialAd()
{
    State& s = state();
    // The request is not queued: the load started here serves a later one, and this one is
    // answered with an error now.
    if (!s.m_interstitialAd || !s.interstitialReady) {
        loadInterstitialAd();
        dispatch(interstitialError);
        return;
    }
    try {
        platform::InterstitialAd& ad = *s.m_interstitialAd;
        ad.onShown = [] { dispatch(interstitialOpened); };
        ad.onDismissed = [] { dispatch(interstitialClosed); };
        // Only a show that worked is counted and closes the gate. After a refusal loadNewAd stays
        // as it was, so the next request need not wait.
        if (!ad.show()) throw std::runtime_error("the interstitial would not show");
        ++s.shown;
        s.loadNewAd = false;
        resetADTimer();
    } catch (const std::exception& e) {
        trace(fmt::format("interstitial: {}", e.what()));
        dispatch(interstitialError);
    }
}

void AdsHandler::showAdFn(std::string_view typ, std::string_view screenName)
{
    State& s = state();
    trace(fmt::format("advert {} asked for on {}", typ, screenName.empty() ? "-" : screenName));
    if (typ == "INTERSTETIAL" || typ == "REWARDED") ++s.asked;
    if (!s.loadNewAd) {
        dispatch(interstitialError);
        return;
    }
    if (typ == "INTERSTETIAL" || typ == "REWARDED") {
        showInterstitialAd();
    } else if (typ == "BACK") {
        dispatch(interstitialError);
    }
}

void AdsHandler::resetADTimer()
{
    // The restart makes the wait count from the show. With an advert shown 30 s after init, the
    // timer already running would reopen requests at 90 s, only 60 s later; restarted, it does so
    // at 120 s.
    State& s = state();
    s.myTimer.reset();
    s.myTimer.start();
}

bool AdsHandler::requestsOpen()
{
    return state().loadNewAd;
}

int AdsHandler::interstitialsAsked()
{
    return state().asked;
}

int AdsHandler::interstitialsShown()
{
    return state().shown;
}

}  // namespace rz::promo
