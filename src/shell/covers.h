#pragma once

// Pieces of the interface that several screens share: the one dim cover, the loading cover, the
// alert sounds, press feedback, the hand hint and the app's version.

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace rz::shell {

class MainDoc;

class Covers
{
  public:
    explicit Covers(MainDoc& doc) : doc_(doc) {}

    // The dim cover: one slot for the whole app, shared with the parental gate.
    void addCover();
    void removeCover();
    Clip dialogCover;

    // The loading cover ("loading"): while it is up the back key does nothing.
    void addLoadingScreen();
    void removeLoadingScreen();
    bool loadingShown() const;
    Clip loadingScreen;

    // "AlertSounds/<name>.mp3" on the one alert channel; a new one cuts the last.
    void playAlertsounds(std::string_view name);

    // Frame 2 while pressed, with a click; frame 1 again at the next release anywhere.
    void addEffect(const Clip& button, const Owner& owner);
    // A half-strength black tint while pressed.
    void addFeel(const Clip& button, const Owner& owner);

    // The hand that says the strip can be scrolled; gone at the first touch anywhere. It stands
    // at the right of the screen's middle or, where its sweep would cover one of `keepClear`,
    // at the nearest place below `top` that covers none.
    void addHandIndicator(const std::vector<Rect>& keepClear = {}, double top = 0);
    void removeMainIndicator();
    Clip main_indi;

    std::string getAppVersion() const;
    std::string appVersion;

  private:
    MainDoc& doc_;
    Owner alertOwner_;
    Channel mainSndchan;
    Owner handOwner_;
};

}  // namespace rz::shell
