#pragma once

// The category screen's two promotion tiles. A tap plays a full-screen movie for one of our
// other apps, the next of the tile's three in turn; a tap on the playing movie opens the parental
// gate, and a passed gate opens the app's store page. The movies ship in "MoreAppFlas/".

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace rz::promo {

struct PromoMovie
{
    std::string_view movie;     // "MoreAppFlas/" + movie + ".movie"
    std::string_view app;       // its store link in the settings, by this name
    std::string_view referrer;  // the store page's "referrer", already encoded
};

// Position 0 of both tiles promotes the same app.
inline constexpr std::array<PromoMovie, 3> moreSwfArr1 = {{
    {"PromoCountingCastle", "counting-castle",
     "utm_source%3Drozuv2%26utm_medium%3Danimatedmoreapps%26utm_campaign%3Dselectionscreen-thumb1"},
    {"PromoLetterLagoon", "letter-lagoon",
     "utm_source%3Drozuv2%26utm_medium%3Danimatedmoreapps%26utm_campaign%3Dselectionscreen"},
    {"PromoMapExplorers", "map-explorers",
     "utm_source%3Drozuv2%26utm_medium%3Danimatedmoreapps%26utm_campaign%3Dselectionscreen"},
}};
inline constexpr std::array<PromoMovie, 3> moreSwfArr2 = {{
    {"PromoCountingCastle", "counting-castle",
     "utm_source%3Drozuv2%26utm_medium%3Danimatedmoreapps%26utm_campaign%3Dselectionscreen-thumb2"},
    {"PromoBugDetectives", "bug-detectives",
     "utm_source%3Drozuv2%26utm_medium%3Danimatedmoreapps%26utm_campaign%3Dselectionscreen"},
    {"PromoShapeBakery", "shape-bakery",
     "utm_source%3Drozuv2%26utm_medium%3Danimatedmoreapps%26utm_campaign%3Dselectionscreen"},
}};

// The store page of an app of these tables, with the movie's referrer; empty when the settings
// name no page for it.
std::string storeLink(const PromoMovie& m);

// What the movies need of the screen they play on.
struct PromoMoviesHost
{
    std::function<void(std::string_view)> setActivity;  // current_activity
    std::function<bool()> showAds;                      // the shell's ads flag
    std::function<void()> openGate;                     // the parental gate, for "clip"
    std::function<void()> shown;  // the movie is on screen, above the screen it covers
};

class PromoMovies
{
  public:
    PromoMovies(Engine& engine, PromoMoviesHost host);
    ~PromoMovies();
    PromoMovies(const PromoMovies&) = delete;
    PromoMovies& operator=(const PromoMovies&) = delete;

    // A tile named "moreapp1" or "moreapp2" was tapped. While a movie is loading or open a
    // second tap does nothing: the screen holds one at a time.
    void onClickMoreApps(std::string_view tileName);
    void LastFrameOfMoreAppVideo();
    // The gate was passed for "clip": open the store page, then close.
    void onClickMoreAppLink();
    // The close button, the back key, or a passed gate.
    void onClickMoreAppCloseBtn();

    bool open() const { return opened_; }
    Clip movie() const { return moreAppMc; }

    int ct = 0, xd = 0;
    std::string currMoreAppNum;

  private:
    void startMoreAppVideo(MovieResult r);
    const PromoMovie& current() const;

    Engine& engine_;
    PromoMoviesHost host_;
    Owner owner_;
    Movie moreAppvideoloader;
    Clip moreAppMc;
    bool opened_ = false;
};

}  // namespace rz::promo
