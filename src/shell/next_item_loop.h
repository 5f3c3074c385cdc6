#pragma once

// When an item ends by itself: unload it, play its transition, cover the screen for a second,
// show an interstitial when ads are on (then a second cover), and start the next playable item
// of the topic, wrapping from the last to the first.

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace rz::shell {

class MainDoc;

class NextItemLoop
{
  public:
    explicit NextItemLoop(MainDoc& doc) : doc_(doc) {}

    void gotoNextGameFrame();  // "individualContentOver"
    void gotoRhymeComplete();  // the song scene has closed at the song's end
    void transition();         // frame 2 of "LoadGames"
    void relay();              // "ReloadMainBtns"
    // The back key during a transition: it stops, and the item is left.
    void stopTransition();

    void AdsLoadingScreen();
    void BetweenLoadingScreen();
    void showAd(std::string_view type);
    void adShowEventFunction(std::string_view event);
    void backFromAd();
    void changeShowAds();

    bool isTransitionOn = false;
    bool ShowInterstetial = false;
    std::string tempplayonsc;
    Clip changeOverClip;

  private:
    void loadChangeOver();
    void changeOverLoaded(MovieResult r);
    void transitionEnded();
    void advance();

    MainDoc& doc_;
    Owner owner_;       // the transition
    Owner coverOwner_;  // the one-second covers
    Movie changeLoader;
};

}  // namespace rz::shell
