/*
 * Carries the shell from an item that has ended to the next one. transition() plays the ended
 * item's changeover movie or goes past it, and transitionEnded() then picks the next item and
 * raises the first loading cover. When the cover's delay ends, BetweenLoadingScreen() either hands
 * over to an ad, whose end brings a second cover, or opens the next scene. ShowInterstetial tells
 * the two covers apart, and tempplayonsc carries the chosen scene across them.
 */
#include "shell/next_item_loop.h"

#include <fmt/format.h>

#include "shell/main_doc.h"

namespace rz::shell {

void NextItemLoop::gotoNextGameFrame()
{
    doc_.launcher.unloadCurrentSWF();
    doc_.gotoScene(scene::LoadGames, 2);
}

void NextItemLoop::gotoRhymeComplete()
{
    doc_.gotoScene(scene::LoadGames, 2);
}

void NextItemLoop::transition()
{
    doc_.mainTimeline().stop();
    loadChangeOver();
    doc_.engine.stopAllSounds();
}

void NextItemLoop::loadChangeOver()
{
    doc_.launcher.playdirectly = false;
    owner_.cancelAll();
    int item = doc_.launcher.currentItem();
    const auto& items = doc_.catalogue.items;
    if (item < 0 || size_t(item) >= items.size() || items[size_t(item)].transition.empty()) {
        // An item out of range or without a transition still reaches transitionEnded(), so the
        // loop goes on to the next item.
        doc_.engine.later(owner_, [this] { transitionEnded(); });
        return;
    }
    doc_.engine.loadMovie(owner_, doc_.appFile("allswfs/" + items[size_t(item)].transition),
                          [this](MovieResult r) { changeOverLoaded(std::move(r)); });
}

void NextItemLoop::changeOverLoaded(MovieResult r)
{
    Clip bg = r.movie ? r.movie.root().find("bg") : Clip();
    if (!bg) {
        // A transition that cannot be shown is skipped.
        if (r.movie) r.movie.unload();
        doc_.engine.report(Problem::Kind::BadFile, "a transition without its bg is skipped");
        transitionEnded();
        return;
    }
    changeLoader = r.movie;
    changeOverClip = changeLoader.root();
    changeOverClip.setName("changeOverClip");
    doc_.engine.stage().addChild(changeOverClip);
    isTransitionOn = true;
    doc_.scalingheight(bg, 1.1);
    Rect b = bg.bounds(changeOverClip);
    // The bounds are taken after the scaling, which moves the centre. With a width of 1000, bg at
    // x 0 and its centre at 400, bg goes to 0 + 500 - 400 = 100.
    bg.moveTo({bg.x() + doc_._width / 2 - b.centre().x, bg.y() + doc_._height / 2 - b.centre().y});
    bg.onLastFrame(owner_, [this] {
        Clip bg = changeOverClip.child("bg");
        bg.clearFrameScript(bg.totalFrames());
        changeOverClip.removeFromParent();
        changeLoader.unload();
        changeLoader = Movie();
        changeOverClip = Clip();
        isTransitionOn = false;
        transitionEnded();
    });
}

void NextItemLoop::transitionEnded()
{
    advance();
    AdsLoadingScreen();
}

void NextItemLoop::stopTransition()
{
    owner_.cancelAll();
    if (changeOverClip) changeOverClip.removeFromParent();
    changeLoader.unload();
    changeLoader = Movie();
    changeOverClip = Clip();
    isTransitionOn = false;
    doc_.engine.stopAllSounds();
}

void NextItemLoop::advance()
{
    auto& list = doc_.catalogue.alldownloadedsongs;
    auto& launcher = doc_.launcher;
    if (list.empty()) return;
    // Wraps at the end: with three songs, position 2 becomes (2 + 1) % 3 = 0. The list holds
    // indexes into the catalogue's items, hence the double lookup below.
    launcher._songPos = (launcher._songPos + 1) % int(list.size());
    const CatalogueItem& next = doc_.catalogue.items[size_t(list[size_t(launcher._songPos)])];
    tempplayonsc = next.gotoscene;
    launcher.cmintrostr = next.inappunlockswf;
}

void NextItemLoop::AdsLoadingScreen()
{
    // Flips to true for the first cover and back to false for the second, so the second cover
    // leads to the next item and not to another ad.
    ShowInterstetial = !ShowInterstetial;
    doc_.covers.addLoadingScreen();
    doc_.engine.delay(coverOwner_, 1000, [this] { BetweenLoadingScreen(); });
}

void NextItemLoop::BetweenLoadingScreen()
{
    doc_.covers.removeLoadingScreen();
    if (MainDoc::ShowAds && ShowInterstetial) {
        showAd("INTERSTETIAL");
        return;
    }
    // With ads off the flag is still true here; left so, the next item's first cover would flip it
    // to false and pass over its ad.
    ShowInterstetial = false;
    if (doc_.catalogue.alldownloadedsongs.empty() || tempplayonsc.empty()) {
        doc_.backToTopicScreen("no playable item to go on with");
        return;
    }
    SceneTarget to = splitScene(tempplayonsc);
    doc_.gotoScene(to.scene, to.frame);
}

void NextItemLoop::showAd(std::string_view type)
{
    // An unknown type goes straight to backFromAd(), so the loop does not wait for the events of
    // an ad that was not asked for.
    if (type == "BANNER" || type == "INTERSTETIAL" || type == "REWARDED")
        promo::AdsHandler::showAdFn(type);
    else
        backFromAd();
}

void NextItemLoop::adShowEventFunction(std::string_view event)
{
    if (event == promo::interstitialOpened) return;
    backFromAd();
}

void NextItemLoop::backFromAd()
{
    promo::AdsHandler::loadInterstitialAd();
    if (ShowInterstetial)
        AdsLoadingScreen();
    else
        doc_.gotoScene(scene::LoadScrollBtn);
}

void NextItemLoop::changeShowAds()
{
    MainDoc::ShowAds = promo::FBRemoteConfig::canShowAds();
}

void NextItemLoop::relay()
{
    doc_.mainTimeline().stop();
    doc_.gotoScene(scene::LoadScrollBtn);
}

}  // namespace rz::shell
