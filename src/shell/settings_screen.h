#pragma once

// The settings screen, reached only through the parental gate: the background-music switch and
// three outbound links, each behind the gate again.

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace rz::shell {

class MainDoc;

// The support mail as one link: subject and body percent-encoded, so that the blanks, line breaks
// and backspace of the body cannot break it.
std::string supportMailLink(std::string_view mailbox, std::string_view appVersion);

class SettingsScreen
{
  public:
    explicit SettingsScreen(MainDoc& doc) : doc_(doc) {}

    void opensettings();
    void enter();  // the script of "SettingPanel"
    void gotoTermsofService();
    void gotoPrivacyPolicy();
    void supportapp();
    void playBackgroundMusic();
    void backtocatfromsettings();

    Clip backfromsett;

  private:
    void showSwitch(const Clip& sw) const;

    MainDoc& doc_;
    Owner owner_;
};

}  // namespace rz::shell
