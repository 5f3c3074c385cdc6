/*
 * Lays out the home screen and leads from it to the category selection. enter() starts the music,
 * places the art, builds the promotion panel if it can and binds the handlers; gotoSelection()
 * cancels those handlers and takes the promotions down before it changes the scene.
 */
#include "shell/home_screen.h"

#include <spdlog/spdlog.h>

#include "shell/main_doc.h"
#include "shell/utilities.h"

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
    // A panel still held is kept. gotoSelection() drops it, so the next visit builds another.
    if (promo::MoreApps::isLoadingDone() && !doc_.sidePanel) {
        try {
            doc_.sidePanel = std::make_unique<promo::DynamicMoreAppsAmazon>(
                doc_.engine,
                promo::PanelHost{[](const Clip& content, const Clip& container, Rect viewport,
                                    const std::string& name) {
                                     // Only the size of the viewport is used; the scrolled area
                                     // starts at 0, 0. The name passed here is what removeScroll()
                                     // later goes by.
                                     Utilities::addScroll(content, content.engine().stage(), false,
                                                          true, name, container,
                                                          {0, 0, viewport.w, viewport.h});
                                 },
                                 [](const std::string& name) { Utilities::removeScroll(name); }});
        } catch (const std::exception& e) {
            // A panel that cannot be built does not stop the screen: the pointer is left null, and
            // the next visit tries again.
            spdlog::debug("the side panel: {}", e.what());
            doc_.sidePanel.reset();
        }
    }
    // Clears what an earlier visit bound, so that one tap does not run gotoSelection() twice.
    owner_.cancelAll();
    homeScreen.onTap(owner_, [this] { gotoSelection(); });
    // Handlers reach their clip through the event: a clip that held itself would never go.
    btnPlay.on(Pointer::Enter, owner_, [](const PointerEvent& ev) { ev.current.setScale(0.8); });
    btnPlay.on(Pointer::Leave, owner_, [](const PointerEvent& ev) { ev.current.setScale(1); });
    addSmallVideoMoreapp();
}

void HomeScreen::gotoSelection()
{
    // Cancelled first, so a further tap during the change of scene finds no handler.
    owner_.cancelAll();
    if (doc_.homeIcon) doc_.homeIcon->unloadMoreAppsVideo();
    if (doc_.sidePanel) doc_.sidePanel->destroy();
    doc_.sidePanel.reset();
    doc_.rozuvClicked = "g2";
    doc_.gotoScene(scene::LoadCategorySelection);
}

void HomeScreen::addSmallVideoMoreapp()
{
    if (doc_.homeIcon) doc_.homeIcon->addSmallVideoMoreapp();
}

}  // namespace rz::shell
