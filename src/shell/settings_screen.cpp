#include "shell/settings_screen.h"

#include <fmt/format.h>

#include "platform/url.h"
#include "shell/main_doc.h"

namespace rz::shell {

std::string supportMailLink(std::string_view mailbox, std::string_view appVersion)
{
    std::string subject = "Tamsel Rozuv 2 games";
    std::string body = "Hello,\n\nYour feedback for us : \n\n\n\n\b----- DO NOT EDIT BELOW -----\n";
    body += "Tamsel Rozuv 2 games Version : " + std::string(appVersion);
    return fmt::format("mailto:{}?subject={}&body={}", mailbox, platform::percentEncode(subject),
                       platform::percentEncode(body));
}

void SettingsScreen::opensettings()
{
    doc_.category.leaveForSettings();
    doc_.gotoScene(scene::SettingPanel);
}

void SettingsScreen::showSwitch(const Clip& sw) const
{
    sw.gotoAndStop(doc_.music.bgSoundOnOff ? "ON" : "OFF");
}

void SettingsScreen::enter()
{
    MainDoc::current_activity = "SettingScreen";
    owner_.cancelAll();
    if (Clip& home = doc_.category.tempHomeBtn) {
        home.removeFromParent();
        home = Clip();
    }
    const double W = doc_._width, H = doc_._height;
    Clip art = doc_.sceneArt("settingScreenTamselZoradAvarod");
    doc_.scalingheight(art, 1.0);
    Rect b = art.bounds(art.parent());
    art.moveTo({art.x() + W / 2 - b.centre().x, art.y() + H / 2 - b.centre().y});

    Clip sw = art.child("soundControlButton");
    showSwitch(sw);
    sw.setX(art.globalToLocal({W / 2, 0}).x);
    for (auto name : {"mathtos", "mathpp", "supportemail"}) {
        std::string opener = name;
        art.child(name).onTap(owner_, [this, opener] { doc_.gate.setParentalLock(opener); });
    }
    sw.onTap(owner_, [this] { playBackgroundMusic(); });

    backfromsett = doc_.library("btnHome");
    backfromsett.setName("backfromsett");
    doc_.scalingheight(backfromsett, 0.12);
    doc_.placing(backfromsett, doc_.iphonex ? 0.03 * H : 0.02 * H,
                 doc_.iphonex ? 0.02 * H : 0.01 * H);
    doc_.engine.stage().addChild(backfromsett);
    backfromsett.onTap(owner_, [this] { backtocatfromsettings(); });
}

void SettingsScreen::playBackgroundMusic()
{
    Clip sw = doc_.sceneArt("settingScreenTamselZoradAvarod").child("soundControlButton");
    doc_.music.bgSoundOnOff = sw.currentLabel() != "ON";
    showSwitch(sw);
    doc_.music.removeInstrumental();
    doc_.music.playInstrumental();
}

void SettingsScreen::backtocatfromsettings()
{
    owner_.cancelAll();
    if (backfromsett) backfromsett.removeFromParent();
    backfromsett = Clip();
    doc_.gotoScene(doc_.cameFromScene2.empty() ? std::string(scene::LoadCategorySelection)
                                               : doc_.cameFromScene2);
}

void SettingsScreen::gotoTermsofService()
{
    doc_.host.device.openUrl(doc_.host.links.termsUrl(), "_self");
}

void SettingsScreen::gotoPrivacyPolicy()
{
    doc_.host.device.openUrl(doc_.host.links.privacyUrl(), "_self");
}

void SettingsScreen::supportapp()
{
    doc_.host.device.openUrl(supportMailLink(doc_.host.links.supportMail, doc_.covers.appVersion),
                             "_self");
}

}  // namespace rz::shell
