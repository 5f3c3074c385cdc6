// The advert handler over the local advert service, and the remote switch across two runs.
#include <gtest/gtest.h>

#include "harness.h"
#include "platform/ads.h"
#include "promo/ads.h"
#include "promo/remote_config.h"
#include "promo/services.h"

namespace {

using namespace rz;
using namespace rz::test;

// Writes both creatives before a run starts and collects the interstitial events in `events`, in
// the order they arrive. Tests clear that list between steps, so each expectation covers one
// request.
class AdsTest : public PromoTest
{
  protected:
    AdsTest()
    {
        put(app / "ads/banner.svg", svg);
        put(app / "ads/interstitial.svg", svg);
    }
    // The handler's state is static and would carry over into the next test. By now the test's own
    // AppRun is gone, while `owner` and `events` still exist.
    ~AdsTest() override { promo::AdsHandler::reset(); }

    // Listens before init(), so that no event is missed. The service is not ready on return: a
    // test has to run the clock first, as with run(200).
    std::unique_ptr<AppRun> started()
    {
        auto r = start();
        for (auto ev :
             {promo::interstitialError, promo::interstitialOpened, promo::interstitialClosed})
            r->engine.on(ev, owner, [this, ev] { events.emplace_back(ev); });
        promo::AdsHandler::init(r->engine);
        return r;
    }

    // Taps 20 in from the top right corner, then runs five frames of 20 ms so that the closing
    // notice is delivered. A failed ASSERT here leaves only this helper, not the calling test.
    void dismiss(AppRun& r)
    {
        Clip ad = r.services->views.clipOf(platform::view::interstitial);
        ASSERT_TRUE(ad);
        const Point close{r.engine.width() - 20, 20};
        r.engine.pointerDown(close);
        r.engine.pointerUp(close);
        r.run(100);
    }

    static constexpr const char* svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50"><rect width="100" height="50" rx="8" fill="#FFD45C"/></svg>)";
    Owner owner;
    std::vector<std::string> events;
};

TEST_F(AdsTest, InterstitialsKeepTheGapAndEveryRequestIsChildDirected)
{
    auto r = started();
    // Request names count as spelled: this one asks for an interstitial, while an unknown word
    // raises no event, as RequestTypes shows. The clock has not moved yet, so the error has to
    // come within the call itself.
    promo::AdsHandler::showAdFn("INTERSTETIAL");
    EXPECT_EQ(events, std::vector<std::string>{"INTERSTITIAL_ERROR"})
        << "before the service is ready";
    r->run(200);
    events.clear();

    promo::AdsHandler::showAdFn("INTERSTETIAL");
    r->run(100);
    EXPECT_EQ(events, std::vector<std::string>{"INTERSTITIAL_OPENED"});
    dismiss(*r);
    EXPECT_EQ(events.back(), "INTERSTITIAL_CLOSED");
    EXPECT_FALSE(r->services->views.clipOf(platform::view::interstitial));

    // Asks for the next advert before the wait, so that the refusal below is due to the gap and
    // not to having nothing loaded. The clock stands at 400 ms here, at 89,400 for the refused
    // request and at 90,600 for the one that opens; the first advert opened just after 200 and
    // closed just after 300.
    promo::AdsHandler::loadInterstitialAd();
    r->run(89'000);
    events.clear();
    promo::AdsHandler::showAdFn("INTERSTETIAL");
    EXPECT_EQ(events, std::vector<std::string>{"INTERSTITIAL_ERROR"}) << "within 90 s";
    r->run(1'200);
    events.clear();
    promo::AdsHandler::showAdFn("INTERSTETIAL");
    r->run(100);
    EXPECT_EQ(events, std::vector<std::string>{"INTERSTITIAL_OPENED"}) << "after 90 s";

    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(r->services->ads.requests().empty());
    for (const auto& sent : r->services->ads.requests()) {
        EXPECT_TRUE(sent.request.childDirected);
        EXPECT_EQ(sent.request.maxContentRating, "G");
    }
}

TEST_F(AdsTest, RequestTypes)
{
    auto r = started();
    r->run(200);
    promo::AdsHandler::showAdFn("BACK");
    EXPECT_EQ(events, std::vector<std::string>{"INTERSTITIAL_ERROR"});
    events.clear();
    // `events` holds interstitial events only, so this shows that a banner request raises none of
    // them, not that a banner appeared.
    promo::AdsHandler::showAdFn("BANNER");
    promo::AdsHandler::showAdFn("SOMETHING");
    r->run(100);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdsTest, BannerShowsOnceAndGoes)
{
    auto r = started();
    r->run(200);
    promo::AdsHandler::showBannerAd();
    promo::AdsHandler::showBannerAd();
    r->run(100);
    Clip banner = r->services->views.clipOf(platform::view::banner);
    ASSERT_TRUE(banner);
    // The banner's lower edge rests on the bottom of the screen, with 1 allowed for rounding.
    EXPECT_NEAR(banner.y() + banner.height(), r->engine.height(), 1);
    promo::AdsHandler::hideBannerAd();
    EXPECT_FALSE(r->services->views.clipOf(platform::view::banner));
    promo::AdsHandler::showBannerAd();
    promo::AdsHandler::destroyBannerAd();
    EXPECT_FALSE(r->services->views.clipOf(platform::view::banner));
    // Hiding a banner that is already destroyed has to be harmless; getting past this call is the
    // check.
    promo::AdsHandler::hideBannerAd();
}

TEST_F(AdsTest, AMissingOrBrokenCreativeFailsAndTheRequestErrs)
{
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken" : "missing");
        events.clear();
        if (broken)
            put(app / "ads/interstitial.svg", "<svg not closed");
        else
            fs::remove(app / "ads/interstitial.svg");
        // The file is changed before the run starts, because the advert is loaded during the run.
        // Each pass has a new engine, and the old one is gone before the next file is written.
        auto r = started();
        r->run(200);
        promo::AdsHandler::showAdFn("INTERSTETIAL");
        EXPECT_EQ(events, std::vector<std::string>{"INTERSTITIAL_ERROR"});
        EXPECT_FALSE(r->services->views.clipOf(platform::view::interstitial));
    }
}

// A device without the service: no banner is ever made, nothing loads, and every interstitial
// request is answered with an error at once, so that the shell's roads go on without adverts.
TEST_F(AdsTest, AnUnsupportedServiceShowsNothingAndRefusesEveryRequest)
{
    struct Unsupported final : platform::AdService
    {
        bool supported() const override { return false; }
        void initialise(std::function<void()> f) override
        {
            // Holds the callback until poll(), so the handler hears that the service is ready in a
            // later turn and not inside init().
            ready = std::move(f);
            if (queued) queued();
        }
        void setRequestConfiguration(const platform::AdRequest&) override {}
        std::unique_ptr<platform::BannerAd> createBanner(const std::string&) override
        {
            ++made;
            return nullptr;
        }
        // Says yes, so that a refusal can only come from supported(). `made` counts attempts to
        // create an advert and has to stay 0.
        bool supportsInterstitials() const override { return true; }
        std::unique_ptr<platform::InterstitialAd> createInterstitial(const std::string&) override
        {
            ++made;
            return nullptr;
        }
        void poll() override
        {
            // Empties the slot before calling, so the callback runs once however often poll() is
            // called.
            if (auto f = std::exchange(ready, nullptr)) f();
        }
        void onNoticeQueued(std::function<void()> f) override { queued = std::move(f); }
        std::function<void()> ready, queued;
        int made = 0;
    } unsupported;
    auto r = start();
    // A copy of the connected services with only the adverts replaced. It is connected before
    // init(), which is why this test uses start() and not started().
    promo::Services s = promo::services();
    s.ads = &unsupported;
    promo::connect(r->engine, s);
    r->engine.on(promo::interstitialError, owner, [this] { events.emplace_back("error"); });
    promo::AdsHandler::init(r->engine);
    r->run(200);
    promo::AdsHandler::showBannerAd();
    promo::AdsHandler::loadInterstitialAd();
    promo::AdsHandler::showAdFn("INTERSTETIAL");
    EXPECT_EQ(events, std::vector<std::string>{"error"});
    EXPECT_FALSE(promo::AdsHandler::bannerExists());
    EXPECT_FALSE(promo::AdsHandler::requestsOpen());
    EXPECT_EQ(unsupported.made, 0);
    // Disconnects while `unsupported` and `s` still exist.
    promo::disconnect();
}

// The switch fetched in one run is the one the next run starts with, also offline.
TEST_F(PromoTest, TheStoredSwitchOutlivesTheRun)
{
    Owner owner;
    int fetched = 0;
    auto runOnce = [&] {
        auto r = start();
        r->engine.on(promo::valueFetched, owner, [&] { ++fetched; });
        // Read before setup(), so it is the value left by earlier runs; the second reading, after
        // 300 ms, is the fetched one. A change on the server thus shows in the second place of its
        // own run and in the first place of the next.
        const bool atStart = promo::FBRemoteConfig::canShowAds();
        promo::FBRemoteConfig::setup(r->engine, stores);
        r->run(300);
        return std::pair{atStart, promo::FBRemoteConfig::canShowAds()};
    };
    EXPECT_EQ(runOnce(), std::pair(false, false)) << "no server yet";
    server.serve("/config.json", R"({"show_ads": true})");
    EXPECT_EQ(runOnce(), std::pair(false, true));
    server.drop("/config.json");
    EXPECT_EQ(runOnce(), std::pair(true, true)) << "a failed fetch keeps the last value";
    server.serve("/config.json", R"({"other": 1})");
    EXPECT_EQ(runOnce(), std::pair(true, false)) << "a missing parameter is the default";
    // The event comes once a run, also for the two runs in which the server answers 404.
    EXPECT_EQ(fetched, 4);
}

}  // namespace

TEST_F(AdsTest, TheServicesKeepTheLoopAwakeOnlyWhileTheyHaveWork)
{
    auto r = started();
    r->run(200);
    // Asleep means that the next wake-up is more than 1000 ms away, so any pending notice has to
    // bring it nearer than that.
    Engine& e = r->engine;
    // Nothing waits, so nothing wakes the loop before the advert gap ends.
    auto asleep = [&] { return e.sleepUntil() > e.now() + 1000; };
    EXPECT_TRUE(asleep());

    // An advert's notice, a tap's notice and a transfer each bring the polling back until they
    // are delivered.
    promo::AdsHandler::loadInterstitialAd();
    EXPECT_FALSE(asleep());
    r->run(100);
    EXPECT_TRUE(asleep());
    promo::AdsHandler::showAdFn("INTERSTETIAL");
    r->run(100);
    EXPECT_EQ(events, std::vector<std::string>{"INTERSTITIAL_OPENED"});
    dismiss(*r);
    EXPECT_EQ(events.back(), "INTERSTITIAL_CLOSED");

    bool answered = false;
    server.serve("/ping", "pong");
    r->services->http.get({.url = server.origin() + "/ping"},
                          {.onDone = [&](platform::HttpResult res) { answered = res.ok(); }});
    EXPECT_FALSE(asleep());
    // run() waits for a transfer in flight before moving the clock, so 100 ms is enough however
    // slowly the server answers.
    r->run(100);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(asleep());
}
