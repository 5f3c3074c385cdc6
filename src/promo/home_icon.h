#pragma once

// The small animated promotion icon in the home screen's top-left corner. Its movies come from
// the promotion store into "downloads/" whenever the icon list's version changes; each visit of
// the home screen shows the next icon in turn. A tap opens the parental gate, and a passed gate
// opens the icon's link.

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "promo/icon_list.h"

namespace rz::promo {

// What the icon needs of the screen it sits on.
struct HomeIconHost
{
    std::function<bool()> onHomeScreen;  // the home screen is the current scene
    std::function<void()> openGate;      // the parental gate, for "smallVideo"
};

class HomePromoIcon
{
  public:
    HomePromoIcon(Engine& engine, moreAppIconData& list, HomeIconHost host);
    ~HomePromoIcon();
    HomePromoIcon(const HomePromoIcon&) = delete;
    HomePromoIcon& operator=(const HomePromoIcon&) = delete;

    // The home screen is shown: fetch the movies of a new version, else show the next icon.
    void addSmallVideoMoreapp();
    void downloadbtn();
    void placeSwf();
    void callSetParent();
    // The gate was passed for "smallVideo": the link of the icon on screen.
    void redirectLink();
    // The home screen is left.
    void unloadMoreAppsVideo();

    bool chainRunning() const { return chainVersion_.has_value(); }
    Clip icon() const { return videoloader_ ? videoloader_.root() : Clip(); }

    int moreAppArrindex = 0;
    bool isSwfPresent = true;
    int moreAppindex = 0;
    bool isVideoAdded = false;

    static std::filesystem::path folder();

  private:
    void startChain(double version);
    void com();
    void onIOError(std::string_view why);
    void startVideo(MovieResult r);
    const std::vector<std::string>& chainList() const;

    Engine& engine_;
    moreAppIconData& list_;
    HomeIconHost host_;
    Owner iconOwner_;  // the icon's load and tap, for one visit
    Movie videoloader_;
    bool loading_ = false;
    int shownIndex_ = -1;
    std::optional<double> chainVersion_;
    std::uint64_t chainBytes_ = 0;  // what the chain under way has written
    int request_ = 0;
};

}  // namespace rz::promo
