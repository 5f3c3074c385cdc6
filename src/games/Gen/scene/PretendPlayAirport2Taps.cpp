// The airport's taps, the baggage belt, the change of floor and the character tray.

#include <algorithm>
#include <cmath>

#include "games/Gen/scene/PretendPlayAirport2.h"

namespace rz::games::scene {

namespace {

// Binds the floor's tappable clips, drives the baggage belt, swaps the two floors and slides the
// character tray. clickables reads handler names out of clip names and attachTap binds them;
// animations and boards drop their tap while running and get it back from a frame watch when they
// reach their stop frame. The watch ids are -1 when idle, which keeps a second watch from
// starting. Opening the tray moves the floor's other children up by trayHeight, so code that
// places things by a fixed position has to consider panelUp. finishShift must settle a running
// slide before another shift or a change of floor.
constexpr double trayShiftSeconds = 0.4;
constexpr double trayLaySeconds = 0.3;
// A share of the screen's width per frame: on a screen 1000 wide, a bag moves 2 units each frame.
constexpr double beltStepOfWidth = 0.002;
constexpr double carDriveSeconds = 2;
constexpr Millis carAwayMs = 2000;

}  // namespace

// Keeps one channel per kind, so a new sound cuts off the last one of its kind while sounds of
// other kinds play on.
void PretendPlayAirport2::playKind(std::string_view kind, std::string_view file)
{
    auto it = channels_.find(kind);
    if (it != channels_.end()) it->second.stop();
    channels_[std::string(kind)] = playSound(soundFolderFile(file));
}

// --- Taps ---

void PretendPlayAirport2::clickables()
{
    for (const Clip& c : airport.children()) {
        const std::string n = c.name();
        if (hasTag(n, "_clickInside_")) {
            if (std::find(f_.allObjectArray.begin(), f_.allObjectArray.end(), c) ==
                f_.allObjectArray.end())
                f_.allObjectArray.push_back(c);
            for (const Clip& k : c.children()) {
                const std::string kn = k.name();
                if (!hasTag(kn, "_click_")) continue;
                if (hasTag(kn, "_stopAt_")) stopAtValue(k);
                const std::string handler = tagValue(kn, "click");
                attachTap(k, handler, c);
                if (handler == "indicator") {
                    k.gotoAndStop(1);
                    // Boards are listed once because onindicator walks this list to find those
                    // still running.
                    if (std::find(indicators.begin(), indicators.end(), k) == indicators.end())
                        indicators.push_back(k);
                } else if (handler == "lightSwitch" && !hasTag(n, "_scanner_")) {
                    k.gotoAndStop("off");
                }
            }
        }
        if (hasTag(n, "_click_")) {
            if (hasTag(n, "_stopAt_")) stopAtValue(c);
            const std::string handler = tagValue(n, "click");
            // Direct children of the floor get three of the handlers; indicator and lightSwitch
            // need a container. multipleStops clips are not rewound, so a door keeps the state it
            // has.
            if (handler == "mapper" || handler == "playAnimation") {
                c.gotoAndStop(1);
                attachTap(c, handler, {});
            } else if (handler == "multipleStops") {
                attachTap(c, handler, {});
            }
        }
    }
}

// A handler name not known here, or one that lacks its container, leaves act empty and nothing is
// bound. The tap key lets the running handlers take off just this binding.
void PretendPlayAirport2::attachTap(const Clip& c, std::string_view handler, const Clip& container)
{
    std::function<void()> act;
    if (handler == "mapper") {
        act = [this, c] { mapper(c); };
    } else if (handler == "playAnimation") {
        act = [this, c] { playAnimation(c); };
    } else if (handler == "multipleStops") {
        act = [this, c] { multipleStops(c); };
    } else if (handler == "indicator" && container) {
        act = [this, c] { indicator(c); };
    } else if (handler == "lightSwitch" && container) {
        act = [this, c, container] { lightSwitch(c, container); };
    }
    if (act) c.onTap(sceneOwner_, std::move(act), "tap");
}

void PretendPlayAirport2::mapper(const Clip& c)
{
    playKind("map", "character_pick.mp3");
    const int frames = c.totalFrames();
    // With a single frame the loop below could not find a different one and would not end. With 3
    // frames and frame 2 showing, it draws until it gets 1 or 3.
    if (frames < 2) return;
    const int shown = c.currentFrame();
    int r = shown;
    while (r == shown) r = randomRange(1, frames);
    c.gotoAndStop(r);
}

void PretendPlayAirport2::playAnimation(const Clip& c)
{
    // Without its tap the clip cannot be restarted or listed twice while it plays; stopAnimationOf
    // binds it again.
    c.off(Pointer::Tap, sceneOwner_, "tap");
    c.gotoAndPlay(1);
    if (std::string sound = tagValue(c.name(), "soundIs"); !sound.empty())
        playKind("animation", sound + ".mp3");
    playingAnimationsOf.push_back(c);
    // One watch serves all playing clips, so it starts just when the list goes from empty to one.
    if (playingAnimationsOf.size() == 1)
        animationWatch_ = engine().onFrame(owner, [this] { stopAnimationOf(); });
}

void PretendPlayAirport2::stopAnimationOf()
{
    std::vector<Clip> resting;
    // Finished clips are gathered first, because erasing from playingAnimationsOf inside this loop
    // would invalidate it.
    for (const Clip& c : playingAnimationsOf)
        if (showsLabel(c, "stop")) resting.push_back(c);
    for (const Clip& c : resting) {
        c.gotoAndStop(1);
        attachTap(c, "playAnimation", {});
        std::erase(playingAnimationsOf, c);
    }
    if (playingAnimationsOf.empty() && animationWatch_ >= 0) {
        engine().removeFrameHandler(animationWatch_);
        animationWatch_ = -1;
    }
}

void PretendPlayAirport2::multipleStops(const Clip& c)
{
    const bool onCar = f_.policeCar && (c == f_.policeCar || c.parent() == f_.policeCar);
    // A tap on the car or one of its parts counts if the car stands where it was pressed, so
    // letting go after a drag does not work its doors. Other clips step on regardless.
    if (!onCar || initCarX == f_.policeCar.x()) {
        const int frames = c.totalFrames();
        // Goes round from the last frame to the first: with 6 frames, 6 % 6 + 1 is 1. If
        // showsLabel finds stop on 3 and 6, a tap on frame 1 runs through 2 and 3 and rests on 4,
        // and the next tap runs through 5 and 6 and rests on 1.
        auto forward = [&] { c.gotoAndStop(c.currentFrame() % frames + 1); };
        forward();
        // A clip without a stop frame goes round once and rests where it began.
        for (int i = 0; i < frames && !showsLabel(c, "stop"); ++i) forward();
        forward();
    }
    // Back to unset, so that the next press in lrDragDown records the car's place anew.
    initCarX = -1;
    jailCheck();
    if (hasTag(c.name(), "_carCanGo_") && f_.policeCar) {
        // The car can be sent off while its gate is open; shutting the gate takes the tap away
        // again.
        if (showsLabel(c, "open") && f_.policeCar.visible()) {
            f_.policeCar.onTap(
                sceneOwner_, [this] { policeCarToDriveAway(); }, "drive");
        } else {
            f_.policeCar.off(Pointer::Tap, sceneOwner_, "drive");
        }
    }
}

void PretendPlayAirport2::jailCheck()
{
    Clip stage = engine().stage();
    for (const Clip& door : f_.jailDoor) {
        Clip jail = door.find("jail");
        if (!jail) continue;
        Point j = jail.localToGlobal({0, 0});
        for (const Clip& ch : f_.charArray) {
            if (!jail.hitTestObject(ch)) continue;
            Point o = ch.localToGlobal({0, 0});
            // Merely touching the cell is not enough: a prisoner stands on the cell's own point,
            // where drop rule 2 put it. Characters passing in front keep their press handler.
            if (std::trunc(o.x) != std::trunc(j.x) || std::trunc(o.y) != std::trunc(j.y)) continue;
            // A jailed character leaves only through an open door.
            if (showsLabel(door, "open")) {
                ch.on(
                    Pointer::Press, sceneOwner_, [this](const PointerEvent& e) { onDownToDrag(e); },
                    "pick");
            } else {
                ch.off(Pointer::Press, sceneOwner_, "pick");
            }
        }
    }
}

void PretendPlayAirport2::policeCarToDriveAway()
{
    Clip car = f_.policeCar;
    car.off(Pointer::Tap, sceneOwner_, "drive");
    if (initCarX == car.x()) {
        // Three car widths beyond home: with home at 500 and a width of 200 the car drives to
        // 1100.
        engine().tweenTo(sceneOwner_, car, carDriveSeconds, {.x = f_.carHome.x + 3 * car.width()},
                         {.onComplete = [this] { placeCarBack(); }});
    } else {
        // The car was dragged, not tapped, so it stays and the tap taken off above is bound again.
        car.onTap(
            sceneOwner_, [this] { policeCarToDriveAway(); }, "drive");
    }
    initCarX = -1;
}

void PretendPlayAirport2::placeCarBack()
{
    Clip car = f_.policeCar;
    // The home place is that of a floor with the tray closed, so an open tray's height is taken
    // off.
    car.moveTo({f_.carHome.x, f_.carHome.y - (panelUp ? trayHeight() : 0)});
    car.hide();
    engine().delay(sceneOwner_, carAwayMs, [this] {
        Clip car = f_.policeCar;
        car.show();
        // Asked again after the wait, because the gate may have been shut while the car was away.
        if (f_.carCanGoDoor && showsLabel(f_.carCanGoDoor, "open"))
            car.onTap(
                sceneOwner_, [this] { policeCarToDriveAway(); }, "drive");
    });
}

void PretendPlayAirport2::indicator(const Clip& c)
{
    indicatorr = c;
    c.off(Pointer::Tap, sceneOwner_, "tap");
    c.play();
    playKind("board", "departure board.mp3");
    if (boardWatch_ < 0) boardWatch_ = engine().onFrame(sceneOwner_, [this] { onindicator(); });
}

void PretendPlayAirport2::onindicator()
{
    // The watch goes on until every board that was set going rests, not only the last tapped.
    bool moving = false;
    for (const Clip& b : indicators) {
        if (!b.isPlaying()) continue;
        if (showsLabel(b, "stop")) {
            b.stop();
            // The parent is passed along because attachTap binds an indicator only when it has a
            // container.
            attachTap(b, "indicator", b.parent());
        } else {
            moving = true;
        }
    }
    if (!moving) {
        engine().removeFrameHandler(boardWatch_);
        boardWatch_ = -1;
    }
}

void PretendPlayAirport2::lightSwitch(const Clip& c, const Clip& container)
{
    if (!hasTag(container.name(), "_checkpost_")) return;
    // The light can be switched while something is inside; in an empty post a tap leaves it off.
    if (hasChildTagged(container, "_char_") || hasChildTagged(container, "_canSit_")) {
        playKind("security", "security_check.mp3");
        c.gotoAndStop(showsLabel(c, "on") ? "off" : "on");
    } else {
        c.gotoAndStop("off");
    }
}

// --- The belt ---

void PretendPlayAirport2::setBaggageStrollListeners()
{
    // moveStroller uses scannerLight without a check, so the belt does not start without it. A
    // running watch is left as it is, so further bags just join the list.
    if (!f_.scannerLight || beltWatch_ >= 0) return;
    beltWatch_ = engine().onFrame(sceneOwner_, [this] { moveStroller(); });
}

void PretendPlayAirport2::moveStroller()
{
    if (!f_.baggageScroller.empty() && f_.lightUp) {
        bool lit = std::any_of(f_.baggageScroller.begin(), f_.baggageScroller.end(),
                               [this](const Clip& b) { return b.hitTestObject(f_.lightUp); });
        f_.scannerLight.gotoAndStop(lit ? "on" : "off");
    }
    std::vector<Clip> fallen;
    for (const Clip& bag : f_.baggageScroller) {
        if (f_.stroller && bag.hitTestObject(f_.stroller)) {
            bag.setX(bag.x() + beltStepOfWidth * _width);
        } else {
            fallen.push_back(bag);
        }
    }
    for (const Clip& bag : fallen) {
        // Off the list before the fall starts: fallingTween skips the depth sort for things still
        // listed on the belt. Bags are gathered in fallen first so the loop above is not
        // disturbed.
        std::erase(f_.baggageScroller, bag);
        fallingTween(bag, 0.5, bag.x(), f_.baggage.y() + f_.baggage.height());
    }
}

// The x is not used; a fall changes y alone, and the landing y is rounded to a whole number.
void PretendPlayAirport2::fallingTween(const Clip& c, double seconds, double /*x*/, double y)
{
    // A thing that falls takes its depth from where it lands, not from where it was let go.
    if (std::find(f_.baggageScroller.begin(), f_.baggageScroller.end(), c) ==
        f_.baggageScroller.end())
        sortAsIfAt(c, std::round(y));
    engine().tweenTo(sceneOwner_, c, seconds, {.y = std::round(y)}, {.ease = Easing::BounceOut});
}

// --- The change of floor ---

void PretendPlayAirport2::addChangeBtnListeners()
{
    if (!f_.changeBtn) return;
    f_.changeBtn.show();
    f_.changeBtn.onTap(
        sceneOwner_, [this] { changeTheScene(); }, "change");
}

void PretendPlayAirport2::removeChangeBtnListeners()
{
    if (!f_.changeBtn) return;
    f_.changeBtn.hide();
    f_.changeBtn.off(Pointer::Tap, sceneOwner_, "change");
}

// Shifts are relative, so one cut short would leave a lasting error: stopped at -60 of -120 and
// then shifted back by 120, a thing would end 60 too low. Things no longer tweening are left
// alone, since one may have been picked up and moved meanwhile.
void PretendPlayAirport2::finishShift()
{
    for (auto& [c, y] : shiftTargets_) {
        if (!engine().isTweening(c)) continue;
        engine().killTweensOf(c);
        c.setY(y);
    }
    shiftTargets_.clear();
}

void PretendPlayAirport2::changeTheScene()
{
    if (!scene2) return;
    removeChangeBtnListeners();
    // Running slides are brought to their end before the tray's height is added back below;
    // otherwise the full height would be added to a half-shifted floor.
    finishShift();
    finishFoodMoves();
    if (panelUp) {
        panelUp = false;
        const double th = trayHeight();
        for (const Clip& c : airport.children()) c.setY(c.y() + th);
    }
    if (f_.policeCar) {
        f_.policeCar.moveTo(f_.carHome);
        f_.policeCar.show();
    }
    Clip next = airport == scene1 ? scene2 : scene1;
    airport.hide();
    airport.setY(-airport.height());
    if (airport == scene1 && airoplane) airoplane.gotoAndStop(1);
    next.show();
    if (Clip tray = f_.panel) {
        // One tray serves both floors and moves along with the characters on it.
        next.addChild(tray);
        // Until the set-up places it, the tray waits out of sight under the new floor's left end:
        // where it stood on the old floor might reach past this one's ends and make it seem wider.
        Rect floor = Rect::empty();
        for (const Clip& c : next.children())
            if (c != tray) floor = floor.united(c.bounds(next));
        if (!floor.isEmpty()) tray.moveTo({floor.x, floor.bottom() + trayHeight() / 2});
    }
    // Takes x as the floor's middle, which sets its right end at the screen's right edge: on a
    // screen 1000 wide, a floor 3000 wide goes to x -500. Begin follows when the tray and the
    // floor are in place.
    next.moveTo({_width - next.width() / 2, _height / 2});
    Begin(next);
}

// --- The character tray ---

void PretendPlayAirport2::upDownBtn()
{
    upBtn = clip.child("upbtn");
    downBtn = clip.child("downbtn");
    // Scaled first, because the places below are worked out from the buttons' final sizes.
    scalingheight(upBtn, 0.15);
    scalingheight(downBtn, 0.15);
    upBtn.moveTo({upBtn.width(), _height - upBtn.height() / 2});
    upBtn.show();
    upBtn.setMouseEnabled(true);
    panelUp = false;
    Clip tray = f_.panel;
    if (!tray) return;
    Point corner = airport.globalToLocal({0, _height});
    // The screen's lower left corner in floor coordinates, one tray height further down, so
    // opening can slide the tray up by exactly that height.
    tray.moveTo({corner.x, corner.y + trayHeight()});
    Point above = airport.localToGlobal({corner.x, corner.y - trayHeight()});
    downBtn.moveTo({downBtn.width(), above.y - downBtn.height() / 2});
    downBtn.hide();
    downBtn.setMouseEnabled(false);
    upBtn.onTap(
        sceneOwner_, [this] { showHidePanel(); }, "tray");
    panelCharArray.clear();
    panelMulArray.clear();
    for (const Clip& c : tray.children()) {
        const std::string n = c.name();
        if (hasTag(n, "mul")) panelMulArray.push_back(c);
        if (hasTag(n, "_char_")) {
            c.gotoAndStop(1);
            c.on(
                Pointer::Press, sceneOwner_, [this](const PointerEvent& e) { onDownToDrag(e); },
                "pick");
            panelCharArray.push_back(c);
            if (std::find(f_.charArray.begin(), f_.charArray.end(), c) == f_.charArray.end())
                f_.charArray.push_back(c);
        }
    }
    // Slots are ordered from left to right so that setPanel can match them by index with the
    // characters, which it sorts the same way.
    std::stable_sort(panelMulArray.begin(), panelMulArray.end(),
                     [](const Clip& a, const Clip& b) { return a.x() < b.x(); });
    panelCharArrayXY.clear();
    for (const Clip& m : panelMulArray) panelCharArrayXY.push_back(m.position());
    setPanel();
}

// Each call deals the slots out anew by current x, which closes a gap after a pick-up and makes
// room after a drop. With characters at 40, 90 and 200, one dropped at 120 gets the third slot and
// the last moves to the fourth, if there is one.
void PretendPlayAirport2::setPanel()
{
    std::stable_sort(panelCharArray.begin(), panelCharArray.end(),
                     [](const Clip& a, const Clip& b) { return a.x() < b.x(); });
    // Characters past the last slot wait where they stand.
    const size_t n = std::min(panelCharArray.size(), panelCharArrayXY.size());
    for (size_t i = 0; i < n; ++i)
        engine().tweenTo(sceneOwner_, panelCharArray[i], trayLaySeconds,
                         TweenProps::at(panelCharArrayXY[i]));
}

double PretendPlayAirport2::trayHeight() const
{
    if (!f_.panel) return 0;
    // The strip is preferred to the whole clip, so the shift does not depend on what stands on the
    // tray. Without a tray the height is 0 and shifts come to nothing.
    if (Clip strip = f_.panel.find("hitarea")) return strip.bounds(f_.panel.parent()).h;
    return f_.panel.height();
}

void PretendPlayAirport2::showHidePanel()
{
    Clip tray = f_.panel;
    const double th = trayHeight();
    finishShift();
    const double shift = panelUp ? th : -th;
    if (!panelUp) {
        tray.raise();
        Point corner = airport.globalToLocal({0, _height});
        tray.moveTo({corner.x, corner.y + th});
        tray.show();
        upBtn.setMouseEnabled(false);
        upBtn.off(Pointer::Tap, sceneOwner_, "tray");
        downBtn.setMouseEnabled(true);
        downBtn.onTap(
            sceneOwner_, [this] { showHidePanel(); }, "tray");
        removeSceneDrag();
        // Flipped at the start of the slide, not at its end, so a carry or food move that ends
        // meanwhile already reckons with the new state.
        panelUp = true;
    } else {
        upBtn.setMouseEnabled(true);
        upBtn.onTap(
            sceneOwner_, [this] { showHidePanel(); }, "tray");
        downBtn.hide();
        downBtn.setMouseEnabled(false);
        downBtn.off(Pointer::Tap, sceneOwner_, "tray");
        panelUp = false;
        addSceneDrag();
    }
    for (const Clip& c : airport.children()) {
        if (c == tray) continue;
        // The end positions are noted so that finishShift can jump to them. The tray is shifted
        // apart from the rest because its tween carries the end handler.
        shiftTargets_.emplace_back(c, c.y() + shift);
        engine().tweenTo(sceneOwner_, c, trayShiftSeconds, {.y = c.y() + shift});
    }
    shiftTargets_.emplace_back(tray, tray.y() + shift);
    // Kept as a copy for the end handler, since panelUp may have changed by then.
    const bool opening = panelUp;
    engine().tweenTo(sceneOwner_, tray, trayShiftSeconds, {.y = tray.y() + shift},
                     {.onComplete = [this, opening] {
                         shiftTargets_.clear();
                         if (opening) {
                             whenPanelIsUp();
                         } else {
                             whenPanelIsDown();
                         }
                     }});
    const double upY = opening ? downBtn.y() : _height - upBtn.height() / 2;
    engine().tweenTo(sceneOwner_, upBtn, trayShiftSeconds, {.y = upY});
}

void PretendPlayAirport2::whenPanelIsUp()
{
    downBtn.show();
    f_.panel.on(
        Pointer::Press, sceneOwner_, [this](const PointerEvent& e) { dragPanelDown(e); }, "slide");
}

void PretendPlayAirport2::whenPanelIsDown()
{
    Rect b = airport.localBounds();
    // Parks the tray below the floor's lower left corner, out of sight but still a child of the
    // floor.
    f_.panel.moveTo({b.x, b.y + b.h + trayHeight() / 2});
    f_.panel.show();
    f_.panel.off(Pointer::Press, sceneOwner_, "slide");
    upBtn.show();
}

void PretendPlayAirport2::dragPanelDown(const PointerEvent& e)
{
    // A press on a tray character picks it up instead.
    if (e.target != f_.panel && e.target.parent() != f_.panel) {
        for (Clip k = e.target; k && k != f_.panel; k = k.parent())
            if (hasTag(k.name(), "_char_")) return;
    }
    panelOffset_ = f_.panel.x() - airport.globalToLocal(e.stage).x;
    Clip stage = engine().stage();
    stage.on(
        Pointer::Move, sceneOwner_,
        [this](const PointerEvent& m) {
            Clip tray = f_.panel;
            double x = airport.globalToLocal(m.stage).x + panelOffset_;
            const double left = airport.globalToLocal({0, 0}).x;
            const double right = airport.globalToLocal({_width, 0}).x;
            const double w = tray.width();
            // Keeps the tray covering the screen from edge to edge, with x as its left end. On a
            // screen from 0 to 1000, a tray 1500 wide may stand from -500 to 0: -700 is pulled
            // back to -500, and 50 to 0.
            if (x + w < right) {
                x = right - w;
            } else if (x >= left) {
                x = left;
            }
            tray.setX(x);
        },
        "slide");
    auto end = [this](const PointerEvent&) {
        Clip stage = engine().stage();
        for (auto kind : {Pointer::Move, Pointer::Release, Pointer::ReleaseOutside})
            stage.off(kind, sceneOwner_, "slide");
    };
    stage.on(Pointer::Release, sceneOwner_, end, "slide");
    stage.on(Pointer::ReleaseOutside, sceneOwner_, end, "slide");
}

}  // namespace rz::games::scene
