/*
 * Builds the category screen out of art already on the main timeline and takes it down again on
 * each way out. enter() gathers the tiles into homebgbtn, and addScroll() then moves that clip
 * into a container on the stage under a new ScrollController. That controller doubles as the sign
 * that the screen is up: shown() and two of the exits test it. An exit that wants to remember the
 * strip's position must read it before the strip goes, since stripPosition() gives the origin once
 * the controller is gone.
 */
#include "shell/category_screen.h"

#include <spdlog/spdlog.h>

#include "shell/main_doc.h"

namespace rz::shell {

// The match is exact and on the catalogue name: "Math" is found, "Math_g2" is not. The pointer
// leads into the constant table, so it stays valid for the whole run; an unknown name gives
// nullptr.
const Subject* subjectNamed(std::string_view name)
{
    for (auto& s : subjects) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

CategoryScreen::CategoryScreen(MainDoc& doc) : doc_(doc) {}
CategoryScreen::~CategoryScreen() = default;

namespace {

// Places are fractions, so one table serves every screen size. With W = 1000, Geography_g2 stands
// at x = 1280, past the screen's width, and is reached by scrolling.
struct StripPlace
{
    std::string_view tile;
    double x;  // fractions of W
    double y;  // fractions of H
};

// Each x is the one before plus W / 5 x 1.8.
constexpr StripPlace strip[] = {
    {"Math_g2", 0.2, 0.4},       {"moreapp1", 0.56, 0.3}, {"English_g2", 0.92, 0.4},
    {"Geography_g2", 1.28, 0.3}, {"moreapp2", 1.64, 0.4}, {"Science_g2", 2.0, 0.3},
};

}  // namespace

void CategoryScreen::enter()
{
    doc_.cameFromScene = doc_.cameFromScene2 = "LoadCategorySelection";
    MainDoc::current_activity = "LoadCategorySelection";
    playVO = true;
    // Handlers of an earlier visit go before the new ones are bound to the same owner; cancelling
    // further down would drop the new ones as well.
    owner_.cancelAll();
    doc_.topic.letArtGo();
    const double W = doc_._width, H = doc_._height;

    tempHomeBtn = doc_.library("btnHome");
    doc_.scalingheight(tempHomeBtn, 0.1);
    if (doc_.iphonex)
        doc_.placing(tempHomeBtn, 0.03 * H, 0.02 * H);
    else
        doc_.placing(tempHomeBtn, 0.02 * H, 0.01 * H);
    tempHomeBtn.onTap(owner_, [this] { goBackToRozuvSelection(); });

    Clip homebg = doc_.sceneArt("homebg");
    doc_.scalingheight(homebg, 1.01);
    doc_.placing(homebg, W / 2, H / 2);
    homebg.gotoAndStop(2);
    if (Clip name = homebg.find("selectedRozuvName")) {
        if (Clip txt = name.find("txt")) txt.setText("Rozuv 2 Learning");
    }
    doc_.catalogue.loadRozuvXml = "Rozuv2";

    homebgbtn = doc_.engine.createClip("homebgbtn");
    Clip scene = doc_.mainTimeline();
    for (const StripPlace& p : strip) {
        // A missing tile is reported and skipped. The others keep their places, because each x
        // comes from the table and not from the tile before it.
        Clip tile = scene.find(p.tile);
        if (!tile) {
            doc_.engine.report(Problem::Kind::MissingChild,
                               fmt::format("the category screen has no tile {}", p.tile));
            continue;
        }
        homebgbtn.addChild(tile);
        doc_.scalingheight(tile, 0.4);
        doc_.placing(tile, p.x * W, p.y * H);
        // The name alone decides where a tap leads: a tile with "moreapp" in its name goes to the
        // promotions, any other is opened as a subject.
        if (tile.name().find("moreapp") != std::string::npos) {
            tile.on(Pointer::Tap, owner_, [this](const PointerEvent& ev) {
                if (doc_.promoMovies) doc_.promoMovies->onClickMoreApps(ev.current.name());
            });
        } else {
            tile.on(Pointer::Tap, owner_, [this](const PointerEvent& ev) { opencat(ev.current); });
        }
    }
    // The spacer stretches the strip beyond its last tile: with W = 900 it stands at x = 2100, the
    // Science tile at 1800.
    Clip spacer = doc_.library("extraspace");
    homebgbtn.addChild(spacer);
    doc_.placing(spacer, 2.0 * W + W / 3, 0);
    homebg.addChild(homebgbtn);
    homebgbtn.moveTo({0, 0});

    addScroll();
    if (MainDoc::ShowAds) promo::AdsHandler::showBannerAd();
    addSettingsButton();
    // Bound here because addSettingsButton() returns early when the button already exists; an
    // earlier binding went with owner_.cancelAll() above.
    settingsBtn.onTap(owner_, [this] { doc_.gate.setParentalLock("SettingsBtn"); });
    // Added after addScroll() has put the container on the stage, so that the strip does not cover
    // the button.
    doc_.engine.stage().addChild(tempHomeBtn);
}

void CategoryScreen::addScroll()
{
    if (homebgbtncontainer) {
        homebgbtncontainer->clip().removeFromParent();
        homebgbtncontainer.reset();
    }
    const double W = doc_._width, H = doc_._height;
    homebgbtncontainer =
        std::make_unique<RectangleSprite>(doc_.engine, 0xFFFFFF, 0, 0, int(W), int(H), 0);
    homebgbtncontainer->clip().setName("homebgbtncontainer");
    _homebgbtnscroll = std::make_unique<ScrollController>(doc_.engine);
    homebgbtn.moveTo({0, 0.1 * H});
    doc_.engine.stage().addChild(*homebgbtncontainer);
    homebgbtncontainer->clip().addChild(homebgbtn);
    _homebgbtnscroll->horizontalScrollingEnabled = true;
    _homebgbtnscroll->displayHorizontalScrollbar = true;
    _homebgbtnscroll->verticalScrollingEnabled = false;
    _homebgbtnscroll->addScrollControll(homebgbtn, *homebgbtncontainer, {0, 0, W, H}, std::nullopt,
                                        1, 0.95);
    // On a first visit no position has been saved, and the strip stays where addScrollControll()
    // put it.
    if (scrollPosition) _homebgbtnscroll->scrollTo(*scrollPosition);
    if (rozuv2ScrollPosition) _homebgbtnscroll->scrollTo(*rozuv2ScrollPosition);
}

Point CategoryScreen::stripPosition() const
{
    return _homebgbtnscroll ? _homebgbtnscroll->givescrollPosition() : Point{};
}

void CategoryScreen::tearDownStrip()
{
    if (homebgbtn) {
        while (homebgbtn.numChildren() > 0) homebgbtn.removeChild(homebgbtn.childAt(0));
        homebgbtn.removeFromParent();
    }
    if (homebgbtncontainer) homebgbtncontainer->clip().removeFromParent();
    if (_homebgbtnscroll) _homebgbtnscroll->removeScrollControll();
    // With the fields emptied shown() turns false, and a second call finds nothing to do.
    _homebgbtnscroll.reset();
    homebgbtncontainer.reset();
    homebgbtn = Clip();
}

void CategoryScreen::removeHomeButton()
{
    if (!tempHomeBtn) return;
    tempHomeBtn.offAll(owner_);
    tempHomeBtn.removeFromParent();
    tempHomeBtn = Clip();
}

void CategoryScreen::opencat(const Clip& tile)
{
    // Read first: after tearDownStrip() this would be the origin.
    scrollPosition = stripPosition();
    removeHomeButton();
    std::string name = tile.name();
    // "Math_g2" gives "Math"; a name without an underscore is kept whole, as find() then returns
    // npos.
    doc_.catalogue.categoryclicked = name.substr(0, name.find('_'));
    doc_.catalogue.topicnumber = 0;
    tearDownStrip();
    owner_.cancelAll();
    promo::AdsHandler::hideBannerAd();
    removeSettingsButton();
    doc_.gotoScene(scene::LoadMainXml);
}

void CategoryScreen::goBackToRozuvSelection()
{
    // With the strip already down this does nothing, so a repeated call cannot change the scene
    // twice.
    if (!_homebgbtnscroll) return;
    // A promotion movie open over the screen goes first, as its close button would take it.
    if (doc_.promoMovies && doc_.promoMovies->open()) doc_.promoMovies->onClickMoreAppCloseBtn();
    rozuv2ScrollPosition = stripPosition();
    tearDownStrip();
    removeHomeButton();
    removeSettingsButton();
    owner_.cancelAll();
    doc_.gotoScene(scene::HomeScreen);
}

void CategoryScreen::raiseHomeButton()
{
    if (tempHomeBtn && tempHomeBtn.parent()) tempHomeBtn.raise();
}

void CategoryScreen::leaveForSettings()
{
    // Unlike tearDownStrip(), this detaches homebgbtn with its children still inside. The home
    // button and the handlers of owner_ are left alone.
    if (_homebgbtnscroll) {
        homebgbtn.removeFromParent();
        if (homebgbtncontainer) homebgbtncontainer->clip().removeFromParent();
        _homebgbtnscroll->removeScrollControll();
        _homebgbtnscroll.reset();
        homebgbtncontainer.reset();
        homebgbtn = Clip();
    }
    removeSettingsButton();
}

void CategoryScreen::addSettingsButton()
{
    // A button that is already up keeps its place; it is laid out afresh only after
    // removeSettingsButton() has emptied the handle.
    if (settingsBtn) return;
    const double W = doc_._width, H = doc_._height;
    settingsBtn = doc_.library("SettingButton");
    settingsBtn.setName("SettingsBtn");
    doc_.engine.stage().addChild(settingsBtn);
    doc_.scalingheight(settingsBtn, 0.1);
    // Its registration point is its top-right corner.
    if (doc_.iphonex)
        doc_.placing(settingsBtn, W - 0.03 * H, 0.02 * H);
    else
        doc_.placing(settingsBtn, W - 0.01 * H, 0.01 * H);
}

void CategoryScreen::removeSettingsButton()
{
    if (!settingsBtn) return;
    settingsBtn.removeFromParent();
    settingsBtn = Clip();
}

}  // namespace rz::shell
