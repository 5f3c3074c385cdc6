/*
 * Puts shared overlays on the stage and takes them off, and gives buttons their pressed look. For
 * the dim cover, the loading cover and the hand, the clip handle is also the state: an empty
 * handle means the piece is absent, so a removal may be called at any time. The alert sound and
 * the hand have an owner each, so that cancelling one leaves the other running, while button
 * feedback lives under the owner its caller passes in.
 */
#include "shell/covers.h"

#include "shell/main_doc.h"

namespace rz::shell {

void Covers::addCover()
{
    if (dialogCover) return;
    dialogCover = doc_.library("cover");
    doc_.engine.stage().addChild(dialogCover);
    dialogCover.setWidth(doc_._width);
    dialogCover.setHeight(doc_._height);
    // Measured after sizing and in the parent's space, so the shift centres the cover wherever its
    // registration point lies. On a stage 1000 wide, a cover whose centre is at 0 moves right by
    // 500.
    Rect b = dialogCover.bounds(dialogCover.parent());
    dialogCover.moveTo({dialogCover.x() + doc_._width / 2 - b.centre().x,
                        dialogCover.y() + doc_._height / 2 - b.centre().y});
}

void Covers::removeCover()
{
    if (!dialogCover) return;
    dialogCover.removeFromParent();
    dialogCover = Clip();
}

void Covers::addLoadingScreen()
{
    // An earlier loading cover is replaced, not kept as addCover() keeps its own, so the new one
    // is added on top of what is there now.
    removeLoadingScreen();
    loadingScreen = doc_.library("loadingCover");
    doc_.scalingheight(loadingScreen, 1);
    doc_.placing(loadingScreen, doc_._width / 2, doc_._height / 2);
    loadingScreen.setName("loading");
    doc_.engine.stage().addChild(loadingScreen);
}

void Covers::removeLoadingScreen()
{
    if (!loadingScreen) return;
    loadingScreen.removeFromParent();
    loadingScreen = Clip();
}

bool Covers::loadingShown() const
{
    // The handle alone does not settle it: the clip may have left the stage without
    // removeLoadingScreen().
    return loadingScreen && loadingScreen.onStage();
}

void Covers::playAlertsounds(std::string_view name)
{
    alertOwner_.cancelAll();
    mainSndchan =
        doc_.engine.play(alertOwner_, doc_.appFile("AlertSounds/" + std::string(name) + ".mp3"));
}

void Covers::addEffect(const Clip& button, const Owner& owner)
{
    // The handler captures this, so the owner's bindings must not outlive Covers.
    button.on(Pointer::Press, owner, [this](const PointerEvent& ev) {
        playAlertsounds("click");
        ev.current.gotoAndStop(2);
    });
    // A pressed button hears its release wherever it happens.
    auto up = [](const PointerEvent& ev) { ev.current.gotoAndStop(1); };
    button.on(Pointer::Release, owner, up);
    button.on(Pointer::ReleaseOutside, owner, up);
}

void Covers::addFeel(const Clip& button, const Owner& owner)
{
    button.on(Pointer::Press, owner, [](const PointerEvent& ev) {
        ev.current.setTint(Color{0, 0, 0, 128});
    });
    // Clearing removes whatever tint is set; one the button had before the press does not come
    // back.
    auto clear = [](const PointerEvent& ev) { ev.current.setTint(std::nullopt); };
    button.on(Pointer::Release, owner, clear);
    button.on(Pointer::ReleaseOutside, owner, clear);
}

namespace {

// All that the hand covers over its loop, relative to where it stands: it sweeps sideways and
// taps, and its children keep step with it frame by frame.
Rect sweptBox(const Clip& hand)
{
    Rect box = Rect::empty();
    const Point at = hand.position();
    for (int f = 1; f <= hand.totalFrames(); ++f) {
        hand.gotoAndStop(f);
        for (auto& c : hand.children()) c.gotoAndStop(f);
        Rect b = hand.bounds(hand.parent());
        // Taking off the hand's own position makes the box relative, so it can be tried at other
        // places: a hand at x = 100 with bounds from 80 to 130 gives -20 to 30.
        box = box.united({b.x - at.x, b.y - at.y, b.w, b.h});
    }
    // Measuring leaves the hand and its children stopped on a late frame, so the loop is started
    // again.
    hand.gotoAndPlay(1);
    for (auto& c : hand.children()) c.gotoAndPlay(1);
    return box;
}

}  // namespace

void Covers::addHandIndicator(const std::vector<Rect>& keepClear, double top)
{
    if (main_indi) return;
    main_indi = doc_.library("main_indicator");
    // The hand takes no pointer events itself, so a tap on it reaches what lies beneath.
    main_indi.setMouseEnabled(false);
    main_indi.setMouseChildren(false);
    doc_.engine.stage().addChild(main_indi);
    doc_.scalingheight(main_indi, 0.12);
    const double W = doc_._width, H = doc_._height;
    Point at{0.9 * W, H / 2 + main_indi.height() / 2};
    if (!keepClear.empty()) {
        // The hand has to be scaled by now, or the box would have the wrong size. When no clear
        // place exists, the default one is used.
        at = clearPlace(sweptBox(main_indi), at, {0, top, W, H - top}, keepClear).value_or(at);
    }
    doc_.placing(main_indi, at.x, at.y);
    // The next press anywhere: the stage hears every press on its way out.
    doc_.engine.stage().on(
        Pointer::Press, handOwner_, [this](const PointerEvent&) { removeMainIndicator(); }, "hand");
}

void Covers::removeMainIndicator()
{
    // Comes before the test, so the stage listener goes even when no hand is up.
    handOwner_.cancelAll();
    if (!main_indi) return;
    main_indi.hide();
    main_indi.removeFromParent();
    main_indi = Clip();
}

std::string Covers::getAppVersion() const
{
    return doc_.host.device.appVersion();
}

}  // namespace rz::shell
