#include "shell/home_screen.h"

#include "shell/main_doc.h"

namespace rz::shell {

void HomeScreen::enter()
{
    MainDoc::current_activity = "HomeScreen";
    doc_.music.playInstrumental();
    Clip homeScreen = doc_.sceneArt("homeScreen");
    doc_.scalingheight(homeScreen, 1.01);
    doc_.placing(homeScreen, doc_._width / 2, doc_._height / 2);
    Clip btnPlay = homeScreen.child("btnPlay");
    btnPlay.gotoAndPlay(1);
    promo::AdsHandler::hideBannerAd();
    owner_.cancelAll();
    homeScreen.onTap(owner_, [this] { gotoSelection(); });
    btnPlay.on(Pointer::Enter, owner_, [btnPlay](const PointerEvent&) { btnPlay.setScale(0.8); });
    btnPlay.on(Pointer::Leave, owner_, [btnPlay](const PointerEvent&) { btnPlay.setScale(1); });
    addSmallVideoMoreapp();
}

void HomeScreen::gotoSelection()
{
    owner_.cancelAll();
    isVideoAdded = false;
    doc_.rozuvClicked = "g2";
    doc_.gotoScene(scene::LoadCategorySelection);
}

// The promotion list's movies are stored under "downloads/"; until the list is known (version
// -1) the home screen shows no promo video.
void HomeScreen::addSmallVideoMoreapp()
{
    if (!doc_.moreAppIconDataObj || doc_.moreAppIconDataObj->getLatestVersion() == -1) return;
}

}  // namespace rz::shell
