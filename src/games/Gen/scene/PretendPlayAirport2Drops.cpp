// Carrying things about the airport, the drop rules, food and drink, and the escalator.

#include <algorithm>
#include <cmath>
#include <utility>

#include "games/Gen/scene/PretendPlayAirport2.h"

namespace rz::games::scene {

namespace {

// Carries a pressed thing from pick-up to rest. onDownToDrag lifts it out of its holder onto the
// floor clip and makes it currObj, stage handlers under carryOwner_ move it, and onUpFromDrag
// hands it to multiple. That tries the numbered drop rules in order; a rule that settles the thing
// clears letFall, and otherwise it may fall to a ground. Rules that attach a thing go through
// addKid, while those that just place it leave it on the floor. allObjectArray holds what setIndex
// sorts by depth, so things leave it when held and rejoin it when picked up. Eaten food, carts,
// cups and escalator riders have their own paths beside this one.
constexpr double pickUpLift = 100;
constexpr double attachSeconds = 0.3;
constexpr double fallSeconds = 0.8;
constexpr Millis landingSoundMs = 300;
constexpr double shrinkSeconds = 0.4;
constexpr double homeSeconds = 1;
constexpr double rideSeconds = 2;
// The cup must still touch the mouth this long after first contact to count as drunk; see
// drinkItUp.
constexpr Millis drinkMs = 1000;
// Must equal the highest case number in dropRule. A case numbered above it is not reached, and
// fired_ is indexed with the same numbers, 1 to 24.
constexpr int ruleCount = 24;

// Cuts off fractions so that two points can be compared for the same whole position: (10.2, 7.9)
// and (10.9, 7.1) both become (10, 7). Points a hair apart across a whole number, such as 10.9 and
// 11.0, still count as different.
Point whole(Point p)
{
    return {std::trunc(p.x), std::trunc(p.y)};
}

// Gives the clip's own origin in stage coordinates, which lets clips with different parents be
// compared.
Point onScreen(const Clip& c)
{
    return c.localToGlobal({0, 0});
}

// Whether a thing held by a character stands at one of its hands.
bool handIsFull(const Clip& ch, std::string_view hand)
{
    Clip h = ch.find(hand);
    if (!h) return false;
    for (const Clip& k : ch.children()) {
        if (!hasTag(k.name(), "_hold_") || !k.hitTestObject(h)) continue;
        // Undoes the placing done by addKid, which sets a held thing half its height below the
        // hand. At scale 1, a thing 30 high in a hand at y 50 stands at y 65, and 65 - 15 gives 50
        // again. One unit of slack absorbs the truncation.
        if (std::abs(std::trunc(k.x()) - std::trunc(h.x())) <= 1 &&
            std::abs(std::trunc(k.y()) - std::trunc(k.height() / 2) - std::trunc(h.y())) <= 1)
            return true;
    }
    return false;
}

// Both the hat rule and the glasses rule ask this, so a character with glasses on takes neither a
// hat nor a second pair.
bool wearsGlasses(const Clip& ch)
{
    Clip g = ch.find("_glass_");
    if (!g) return false;
    for (const Clip& k : ch.children())
        if (hasTag(k.name(), "_glasses_") && k.hitTestObject(g)) return true;
    return false;
}

}  // namespace

// Walks up from the parent, so things held at any depth count as on the floor, while the floor
// clip itself gives false.
bool PretendPlayAirport2::onShownFloor(const Clip& c) const
{
    for (Clip p = c.parent(); p; p = p.parent())
        if (p == airport) return true;
    return false;
}

// Includes characters held by chairs, carts and the like, in the order of charArray. That order
// matters to the callers: rules 3, 16 and 22 keep the last character that matches, while rules 12,
// 19 and 20 stop at the first one touched.
std::vector<Clip> PretendPlayAirport2::shownCharacters() const
{
    std::vector<Clip> shown;
    for (const Clip& ch : f_.charArray)
        if (onShownFloor(ch) && ch.visible()) shown.push_back(ch);
    return shown;
}

// --- The pick-up ---

void PretendPlayAirport2::onDownToDrag(const PointerEvent& e)
{
    // The innermost thing under the finger is the one picked up; its holders let the press by.
    if (currObj) return;
    Clip thing = e.current;
    removeSceneDrag();
    letFall = true;
    currObj = thing;
    // The lift comes before carryOffset_ is taken, so it lasts for the whole carry. On an unscaled
    // floor, a thing at y 310 pressed at y 300 jumps to 210 and gets an offset of -90; with the
    // finger at 400 it stands at 310.
    thing.setY(thing.y() - pickUpLift);
    const std::string n = thing.name();
    if (showsLabel(thing, "filled")) {
        // Registered under carryOwner_, so letting go of the cup ends the watch along with the
        // carry.
        drinkWatch_ = engine().onFrame(carryOwner_, [this] { drinkItUp(); });
    }
    if (hasTag(n, "_reverse_") && (showsLabel(thing, "reverse") || showsLabel(thing, "hang")))
        thing.gotoAndStop("straight");
    if (thing == f_.phone) {
        playKind("pick", "phone pick.mp3");
        thing.gotoAndStop(1);
    } else if (hasTag(n, "_glasses_") || hasTag(n, "_char_")) {
        playKind("pick", "character_pick.mp3");
    }
    // A character from the tray, a seat or the escalator was dropped from this list by take or
    // rideEscalator. It must be back before the next setIndex to be sorted, and the search keeps
    // it from being entered twice.
    if (hasTag(n, "_char_") && std::find(f_.allObjectArray.begin(), f_.allObjectArray.end(),
                                         thing) == f_.allObjectArray.end())
        f_.allObjectArray.push_back(thing);
    dropSoundd = hasTag(n, "_chair_")     ? "wooden object impact.mp3"
                 : hasTag(n, "_ceramic_") ? "ceramic_impact.mp3"
                                          : "drop.mp3";
    // std::erase returns how many entries it removed, so an ordinary pick-up leaves the change
    // button alone. A rider taken off mid-way has its tween stopped below and will not reach
    // addCharInOtherScene, which is why the button is brought back here once no rider is left.
    if (std::erase(upGoingChar, thing) > 0 && upGoingChar.empty()) addChangeBtnListeners();
    Clip holder = thing.parent();
    if (holder != airport) {
        parentObj = holder;
        if (holder == f_.panel) {
            // Off the list before setPanel runs, so the remaining characters close up and no slot
            // is kept for the one in hand.
            std::erase(panelCharArray, thing);
            setPanel();
        }
        auto cart = std::find(f_.draglrArray.begin(), f_.draglrArray.end(), holder);
        // Gives back the place that rule 15 counted off when the thing was loaded. Without this
        // the cart would count as full after enough loadings, even when empty.
        if (cart != f_.draglrArray.end()) ++f_.draglrArrayCount[cart - f_.draglrArray.begin()];
        if (hasTag(n, "_char_")) thing.gotoAndStop(1);
        // The position is in the holder's coordinates, so it must be converted while the thing
        // still belongs to the holder. Setting the converted point after the change of parent
        // keeps the thing at the same spot on screen.
        Point p = holder.convert(thing.position(), airport);
        airport.addChild(thing);
        thing.moveTo(p);
        if (hasTag(n, "_all_") && std::find(f_.allObjectArray.begin(), f_.allObjectArray.end(),
                                            thing) == f_.allObjectArray.end())
            f_.allObjectArray.push_back(thing);
    }
    // A fall, a snap or a ride still running would pull against the finger.
    engine().killTweensOf(thing);
    // A bag left in this list would go on being pushed by moveStroller while it is carried.
    std::erase(f_.baggageScroller, thing);
    if (!hasTag(n, "_draglr_")) airport.addChild(thing);
    carryOffset_ = thing.position() - airport.globalToLocal(e.stage);
    Clip stage = engine().stage();
    // Bound to the stage and not to the thing, so a finger that outruns the thing still carries
    // it. Both kinds of release below share one handler, which cancels everything under
    // carryOwner_.
    stage.on(
        Pointer::Move, carryOwner_,
        [this](const PointerEvent& m) {
            if (currObj) currObj.moveTo(airport.globalToLocal(m.stage) + carryOffset_);
        },
        "carry");
    auto up = [this](const PointerEvent& u) { onUpFromDrag(u); };
    stage.on(Pointer::Release, carryOwner_, up, "carry");
    stage.on(Pointer::ReleaseOutside, carryOwner_, up, "carry");
}

void PretendPlayAirport2::onUpFromDrag(const PointerEvent& e)
{
    // Cleared first, so that a drop that fails on broken art leaves the next carry free.
    Clip thing = std::exchange(currObj, Clip());
    // Ends the move and release handlers, the drink watch and a sip still waiting on its delay,
    // all of which were registered under carryOwner_. The id is reset next because its handler is
    // gone.
    carryOwner_.cancelAll();
    drinkWatch_ = -1;
    // The last passenger out of a check post puts its light out.
    if (Clip post = parentObj;
        post && hasTag(post.name(), "_clickInside_") && hasTag(post.name(), "_checkpost_") &&
        !hasChildTagged(post, "_char_") && !hasChildTagged(post, "_canSit_")) {
        // Judged before the drop, while the thing is a child of the floor. A passenger put
        // straight back into the post therefore has the light go off here and on again after
        // multiple.
        if (Clip light = post.find("_click_lightSwitch_")) light.gotoAndStop("off");
    }
    parentObj = Clip();
    if (thing) {
        multiple(thing, e.stage);
        // One put into a check post lights it.
        if (Clip post = thing.parent(); post && hasTag(post.name(), "_clickInside_")) {
            if (Clip light = post.find("_click_lightSwitch_")) {
                playKind("security", "security_check.mp3");
                light.gotoAndStop("on");
            }
        }
    }
    // While the tray is open the floor must not scroll; showHidePanel restores the scene drag when
    // the tray closes.
    if (!panelUp) addSceneDrag();
}

// --- The drop ---

void PretendPlayAirport2::multiple(const Clip& thing, Point pointer)
{
    // Kept in stage coordinates for addKid, which needs the finger's place for the opY kind.
    dropPoint_ = pointer;
    // The floor can be scrolled, so the screen's edges are turned into floor coordinates before
    // the thing is held between them. With the left edge at 500, a thing 80 wide let go at x 520
    // would reach 480 and is moved to 540. This happens before the rules, which test the corrected
    // place.
    const double left = airport.globalToLocal({0, 0}).x;
    const double right = airport.globalToLocal({_width, 0}).x;
    const double half = thing.width() / 2;
    if (thing.x() - half <= left) thing.setX(left + half);
    if (thing.x() + half >= right) thing.setX(right - half);
    multipleFunctions(thing);
    if (!letFall) return;
    const bool canSit = hasTag(thing.name(), "_canSit_");
    Clip ground;
    if (canSit) {
        // Takes the first ground in list order that lies at or below the thing and spans its x, so
        // the order of f_.grounds decides where several lie below. Things without the _canSit_ tag
        // skip this search and use actualGround.
        for (const Clip& g : f_.grounds) {
            if (g.y() >= thing.y() && thing.x() > g.x() - g.width() / 2 &&
                thing.x() < g.x() + g.width() / 2) {
                ground = g;
                break;
            }
        }
    } else {
        ground = f_.actualGround;
    }
    if (ground) {
        // Copied because dropSoundd belongs to the latest pick-up and may change before the
        // delayed sound plays.
        const std::string sound = dropSoundd;
        engine().delay(sceneOwner_, landingSoundMs, [this, sound] { playKind("drop", sound); });
        fallingTween(thing, fallSeconds, std::trunc(thing.x()), std::trunc(ground.y() + 2));
    } else if (f_.panel && thing.y() > f_.panel.y() - trayHeight()) {
        // With no ground to land on, a thing let go too low is raised to one tray height above the
        // tray's y. For a tray at y 700 and 120 high that line is 580: a drop at 650 goes to 580,
        // and one at 400 stays where it is.
        thing.setY(f_.panel.y() - trayHeight());
    }
}

// The rule numbers are priorities: the loop ends at the first rule that clears letFall. Rules 1
// and 13 can fire without clearing it, so later rules are still tried after them. homeComing marks
// food returning by itself, with no finger involved. The caller reads letFall afterwards to decide
// on a fall.
void PretendPlayAirport2::multipleFunctions(const Clip& thing, bool homeComing)
{
    letFall = true;
    movedObj = thing;
    bool sorted = true;
    for (int rule = 1; rule <= ruleCount && letFall; ++rule) {
        // Food on its way home is neither eaten nor thrown away again.
        if (homeComing && (rule == 11 || rule == 12)) continue;
        if (!dropRule(rule, thing, homeComing)) continue;
        ++fired_[rule];
        // These rules leave the depths as they set them. rideEscalator has already sorted by
        // itself, and after eat a new sort would raise the listed things again over the particle
        // clip just brought to the front.
        if (rule == 12 || rule == 13 || rule == 24) sorted = false;
    }
    if (sorted) setIndex();
}

// The return value says whether the rule applied, which is a separate matter from letFall, which
// says whether the thing has found its place. A rule that returns false must leave the thing as it
// was, since the next rule tests it again.
bool PretendPlayAirport2::dropRule(int rule, const Clip& thing, bool homeComing)
{
    const std::string n = thing.name();
    // Taken off allObjectArray before addKid, because setIndex raises everything in that list
    // within its own parent and would disturb the order inside the holder.
    auto take = [&](const Clip& holder, std::string_view kind) {
        std::erase(f_.allObjectArray, thing);
        addKid(thing, holder, kind, homeComing);
        letFall = false;
    };
    // The thing stays a child of the floor here and is just moved onto the place. Rules that use
    // this must find out by position, not by parent, whether the place is taken.
    auto setAt = [&](const Clip& place) {
        thing.moveTo(place.parent().convert(place.position(), airport));
        letFall = false;
    };
    switch (rule) {
        case 1: {
            if (!hasTag(n, "_knife_") || !f_.choppingBoard) return false;
            bool chopped = false;
            for (const Clip& food : f_.isFood) {
                if (hasTag(food.name(), "_chopable_") && food.hitTestObject(f_.choppingBoard) &&
                    thing.hitTestObject(food) && food.hasLabel("chopped")) {
                    food.gotoAndStop("chopped");
                    chopped = true;
                }
            }
            // letFall is untouched, so a knife that has chopped something still goes on to land.
            return chopped;
        }
        case 2: {
            if (!hasTag(n, "_char_")) return false;
            for (const Clip& door : f_.jailDoor) {
                Clip jail = door.find("jail");
                if (!jail || !showsLabel(door, "open") || !onShownFloor(door)) continue;
                if (!jail.hitTestObject(thing)) continue;
                // setAt puts a prisoner exactly on this point, so another character at the same
                // whole screen position means the cell is occupied. The search then moves on to
                // the next open door. jailCheck recognises prisoners in the same way.
                Point j = whole(onScreen(jail));
                bool taken = false;
                for (const Clip& ch : f_.charArray)
                    if (ch != thing && whole(onScreen(ch)) == j) taken = true;
                if (taken) continue;
                setAt(jail);
                return true;
            }
            return false;
        }
        case 3: {
            if (!hasTag(n, "_isHat_")) return false;
            Clip wearer;
            for (const Clip& ch : shownCharacters()) {
                Clip hat = ch.find("hat");
                // The loop runs on after a match, so where several heads are touched the last
                // character in charArray gets the hat.
                if (hat && thing.hitTestObject(hat) && !wearsGlasses(ch)) wearer = ch;
            }
            if (wearer) take(wearer, "hat");
            return bool(wearer);
        }
        case 4: {
            if (!hasTag(n, "_onStove_")) return false;
            for (const Clip& st : f_.stove) {
                if (onShownFloor(st) && st.find("op") && st.hitTestObject(thing) &&
                    !hasChildTagged(st, "_onStove_")) {
                    take(st, "gas");
                    return true;
                }
            }
            return false;
        }
        case 5:
        // One body serves two pairs: rule 5 puts characters on _cp_ platforms, rule 10 puts
        // _canSit_ things on _op_ platforms.
        case 10: {
            const bool cp = rule == 5;
            if (!hasTag(n, cp ? "_char_" : "_canSit_")) return false;
            for (const Clip& place : f_.platforms) {
                if (!hasTag(place.name(), cp ? "_cp_" : "_op_") || !perfectHit(thing, place))
                    continue;
                if (!cp) {
                    // A touched door that is not open rejects the whole rule, not just this
                    // platform.
                    for (const Clip& door : f_.itIsDoor)
                        if (onShownFloor(door) && thing.hitTestObject(door) &&
                            !showsLabel(door, "open"))
                            return false;
                }
                const std::string id = tagValue(place.name(), cp ? "cp" : "op");
                Clip holder;
                for (const Clip& c : airport.children()) {
                    // The platform is just the touch area; the thing goes into a separate clip
                    // matched by number. If the platform's tag value is 3, the holder is the child
                    // tagged _cpcp3_ for a character, or _opop3_ for a thing.
                    if (hasTag(c.name(), std::string(cp ? "_cpcp" : "_opop") + id + "_")) {
                        holder = c;
                        break;
                    }
                }
                if (!holder || !holder.find(cp ? "cp" : "op")) return false;
                if (cp && hasChildTagged(holder, "_char_")) return false;
                take(holder, cp ? "cp" : (hasTag(place.name(), "_onY_") ? "opY" : "op"));
                if (cp) {
                    std::vector<Clip> tops;
                    for (const Clip& k : holder.children())
                        if (hasTag(k.name(), "_top_cp_")) tops.push_back(k);
                    // Runs after take, which has just added the character to the holder, so that
                    // these parts end up in front of it. Raising them in order of growing y leaves
                    // the lowest one on screen frontmost. They are gathered into a separate list
                    // because raising reorders the children being looped over.
                    std::stable_sort(tops.begin(), tops.end(),
                                     [](const Clip& a, const Clip& b) { return a.y() < b.y(); });
                    for (const Clip& k : tops) k.raise();
                }
                return true;
            }
            return false;
        }
        case 6: {
            if (!hasTag(n, "_fillable_") || !f_.fillhere || !thing.hitTestObject(f_.fillhere))
                return false;
            Point at = whole(f_.fillhere.position());
            for (const Clip& cup : f_.fillables)
                if (cup != thing && cup.parent() == airport && whole(cup.position()) == at)
                    return false;
            setAt(f_.fillhere);
            // Remembered for fillCup, which runs later, when the machine is tapped. A cup that is
            // already full takes the spot but gives the machine no tap.
            cupToBeFilled = thing;
            drinkToBeFilled = tagValue(n, "fillable");
            if (!showsLabel(thing, "filled") && f_.vendingMachine)
                f_.vendingMachine.onTap(
                    sceneOwner_, [this] { fillCup(); }, "fill");
            return true;
        }
        case 7: {
            if (!hasTag(n, "_isfood_")) return false;
            for (const Clip& plate : f_.plates) {
                if (plate != thing && onShownFloor(plate) && plate.hitTestObject(thing) &&
                    !hasChildTagged(plate, "_isfood_")) {
                    take(plate, "food");
                    return true;
                }
            }
            return false;
        }
        case 8: {
            if (!hasTag(n, "_hang_")) return false;
            for (const Clip& hook : f_.hangCupHitArray) {
                if (!onShownFloor(hook) || !thing.hitTestObject(hook)) continue;
                // Cups on hooks remain children of the floor, so a taken hook is found by testing
                // the other hanging things against it.
                for (const Clip& other : f_.hang)
                    if (other != thing && other.hitTestObject(hook)) return false;
                thing.gotoAndStop("hang");
                setAt(hook);
                return true;
            }
            return false;
        }
        case 9: {
            if (!hasTag(n, "_binlid_") || !f_.bin) return false;
            Clip lid = f_.bin.find("lid");
            if (!lid || !thing.hitTestObject(lid)) return false;
            take(f_.bin, "binlid");
            return true;
        }
        case 11: {
            if (!hasTag(n, "_waste_") || !f_.bin || !onShownFloor(f_.bin)) return false;
            Clip lid = f_.bin.find("lid");
            // The loose cover put on by rule 9 is a child of the bin and blocks rubbish until it
            // is lifted off. The child named lid just marks the opening.
            if (!lid || !thing.hitTestObject(lid) || hasChildTagged(f_.bin, "_binlid_"))
                return false;
            setAt(lid);
            throwAway(thing);
            return true;
        }
        case 12: {
            if (!hasTag(n, "_isfood_")) return false;
            for (const Clip& ch : shownCharacters()) {
                Clip mouth = ch.find("mouth");
                if (mouth && thing.hitTestObject(mouth)) {
                    eat(thing, mouth);
                    letFall = false;
                    return true;
                }
            }
            return false;
        }
        case 13: {
            if (!hasTag(n, "_bag_") || !f_.baggage || !perfectHit(thing, f_.baggage)) return false;
            engine().tweenTo(sceneOwner_, thing, attachSeconds, {.y = f_.baggage.y()});
            // A bag must be listed once: moveStroller advances the bag per entry, so a second
            // entry would double its speed.
            if (std::find(f_.baggageScroller.begin(), f_.baggageScroller.end(), thing) ==
                f_.baggageScroller.end())
                f_.baggageScroller.push_back(thing);
            setBaggageStrollListeners();
            return true;  // the testing goes on
        }
        case 14: {
            Clip hit = f_.panel ? f_.panel.find("hitarea") : Clip();
            if (!hasTag(n, "_char_") || !hit || !thing.hitTestObject(hit)) return false;
            take(f_.panel, "panel");
            return true;
        }
        case 15: {
            if (!hasTag(n, "_bag_") && !hasTag(n, "_char_") && !hasTag(n, "_monument_"))
                return false;
            for (size_t i = 0; i < f_.draglrArray.size(); ++i) {
                const Clip& cart = f_.draglrArray[i];
                if (f_.draglrArrayCount[i] <= 0) continue;
                for (const Clip& place : cart.children()) {
                    // Touching one mul place is enough to board; addKid then picks the first free
                    // place, which need not be the one touched. The count goes down here and up
                    // again in onDownToDrag.
                    if (!hasTag(place.name(), "mul") || !thing.hitTestObject(place)) continue;
                    --f_.draglrArrayCount[i];
                    take(cart, "draglr");
                    return true;
                }
            }
            return false;
        }
        case 16: {
            if (!hasTag(n, "_glasses_")) return false;
            Clip wearer;
            for (const Clip& ch : shownCharacters()) {
                Clip g = ch.find("_glass_");
                if (g && thing.hitTestObject(g) && !wearsGlasses(ch)) wearer = ch;
            }
            if (wearer) take(wearer, "glass");
            return bool(wearer);
        }
        case 17: {
            if (!hasTag(n, "_glasses_")) return false;
            for (const Clip& rack : f_.glassHitArray) {
                if (!thing.hitTestObject(rack)) continue;
                for (const Clip& g : f_.glassArray)
                    if (g != thing && g.hitTestObject(rack)) return false;
                setAt(rack);
                return true;
            }
            return false;
        }
        case 18: {
            if (!hasTag(n, "_char_") && !hasTag(n, "_canSit_")) return false;
            for (const Clip& chair : f_.chairArray) {
                Clip mul = chair.find("mul");
                if (!mul || !thing.hitTestObject(mul)) continue;
                // addKid anchors on this child, cp for a character and other for a thing, so a
                // chair without the fitting one must be refused here.
                if (!chair.find(hasTag(n, "_char_") ? "cp" : "other")) return false;
                if (hasChildTagged(chair, "_char_") || hasChildTagged(chair, "_canSit_"))
                    return false;
                take(chair, "chair");
                return true;
            }
            return false;
        }
        case 19:
        case 20: {
            if (!hasTag(n, "_hold_")) return false;
            const std::string_view hand = rule == 19 ? "leftHand" : "rightHand";
            for (const Clip& ch : shownCharacters()) {
                Clip h = ch.find(hand);
                if (!h || !thing.hitTestObject(h)) continue;
                // A full hand ends this rule, but the loop in multipleFunctions goes on, so after
                // a full left hand rule 20 can still try a right hand.
                if (handIsFull(ch, hand)) return false;
                take(ch, hand);
                return true;
            }
            return false;
        }
        case 21: {
            if (!hasTag(n, "_onBench_")) return false;
            for (const Clip& bench : f_.benchArray) {
                for (const Clip& hit : bench.children()) {
                    const std::string hn = hit.name();
                    if (!hasTag(hn, "hit") || hn.empty() || !thing.hitTestObject(hit)) continue;
                    // Hit areas and seats are paired by the last character of their names: hit2
                    // belongs to mul2. A taken or missing seat lets the search go on to the next
                    // hit area.
                    Clip seat = bench.find("mul" + hn.substr(hn.size() - 1));
                    if (!seat) continue;
                    bool free = true;
                    for (const Clip& k : bench.children())
                        if (k != seat && whole(k.position()) == whole(seat.position()))
                            free = false;
                    if (!free) continue;
                    // The seat's name travels inside the kind: bench_mul2 makes addKid cut the six
                    // characters of the prefix and anchor on mul2.
                    take(bench, "bench_" + seat.name());
                    return true;
                }
            }
            return false;
        }
        case 22: {
            if (thing != f_.phone) return false;
            Clip holder;
            for (const Clip& ch : shownCharacters()) {
                Clip cell = ch.find("cell");
                if (cell && thing.hitTestObject(cell)) holder = ch;
            }
            if (!holder) return false;
            // The phone's frame follows its state: 1 while carried, 2 with a character, 3 on its
            // own place.
            thing.gotoAndStop(2);
            take(holder, "phone");
            return true;
        }
        case 23: {
            if (thing != f_.phone || !f_.phonePlace || !f_.phonePlace.hitTestObject(thing))
                return false;
            setAt(f_.phonePlace);
            playKind("phone", "phone hang.mp3");
            thing.gotoAndStop(3);
            return true;
        }
        case 24: {
            if (!hasTag(n, "_char_") || !f_.changeScene || !f_.changeScene.hitTestObject(thing))
                return false;
            rideEscalator(thing);
            letFall = false;
            return true;
        }
        default:
            return false;
    }
}

// Works out a target on screen from the kind, moves the thing under the holder without a visible
// jump, then slides it to the target. With no target it stays where it was dropped. Anchors are
// looked up by name in the holder, and the rules check for them beforehand.
void PretendPlayAirport2::addKid(const Clip& thing, const Clip& holder, std::string_view kind,
                                 bool homeComing)
{
    Clip stage = engine().stage();
    // Read before the change of parent, after which the thing's coordinates mean something else.
    const Point screen = onScreen(thing);
    std::optional<Point> target;  // on screen
    auto anchor = [&](std::string_view name) { return onScreen(holder.child(name)); };
    if (kind == "gas") {
        target = anchor("op");
    } else if (kind == "cp") {
        target = anchor("cp");
    } else if (kind == "op" || kind == "opY") {
        // op keeps the x of the drop and takes the holder's y, while opY uses the finger's point.
        // Food coming home gets no target, since no finger let it go and it is already at its home
        // place.
        if (!homeComing) target = kind == "op" ? Point{screen.x, anchor("op").y} : dropPoint_;
    } else if (kind == "food") {
        // A quarter of the plate's height above its y, so a plate at y 200 and 40 high takes food
        // at 190.
        target = holder.parent().localToGlobal({holder.x(), holder.y() - holder.height() / 4});
    } else if (kind == "hat") {
        target = whole(anchor("hat"));
    } else if (kind == "glass") {
        target = anchor("_glass_");
    } else if (kind == "binlid") {
        target = anchor("lid");
    } else if (kind == "draglr") {
        for (const Clip& place : holder.children()) {
            if (!hasTag(place.name(), "mul")) continue;
            bool taken = false;
            for (const Clip& k : holder.children()) {
                const std::string kn = k.name();
                if (k == thing ||
                    !(hasTag(kn, "_char_") || hasTag(kn, "_bag_") || hasTag(kn, "_monument_")))
                    continue;
                // A rider still sliding has not reached its place and would not match it by
                // position. Its running tween therefore marks every place as taken, and the
                // newcomer stays where it was let go.
                if (whole(k.position()) == whole(place.position()) || engine().isTweening(k))
                    taken = true;
            }
            if (!taken) {
                target = onScreen(place);
                break;
            }
        }
    } else if (kind == "chair") {
        target = anchor(hasTag(thing.name(), "_char_") ? "cp" : "other");
    } else if (kind == "leftHand" || kind == "rightHand" || kind == "phone") {
        Point a = kind == "phone" ? anchor("cell") : anchor(kind);
        if (kind == "rightHand") a = whole(a);
        const double h = thing.bounds(stage).h;
        // The height is measured in stage units because the target is a stage point. For a hand at
        // y 300, a thing 40 high goes to 320; a phone 40 high at a cell at 300 goes to 340.
        // handIsFull relies on the half height.
        target = Point{a.x, a.y + (kind == "phone" ? h : h / 2)};
    } else if (kind.starts_with("bench_")) {
        target = anchor(kind.substr(6));
    }
    Point here = holder.globalToLocal(screen);
    holder.addChild(thing);
    thing.moveTo(here);
    if (kind != "airport" && kind != "panel")
        playKind("snap", "character picking sound reverse.mp3");
    if (target) {
        Point to = holder.globalToLocal(*target);
        thing.moveTo(to);
        setIndex();
        thing.moveTo(here);
        // Both ends of the slide are in the holder's coordinates, so a holder that moves meanwhile
        // takes the sliding thing along.
        engine().tweenTo(sceneOwner_, thing, attachSeconds, TweenProps::at(to));
    }
    if (hasTag(thing.name(), "_char_") &&
        (hasTag(holder.name(), "_sit_") || kind.starts_with("bench_")) && thing.hasLabel("_sit_"))
        thing.gotoAndStop("_sit_");
    // The tray needs no target: setPanel sorts by x, so the newcomer goes between the neighbours
    // it was dropped among.
    if (kind == "panel") {
        panelCharArray.push_back(thing);
        setPanel();
    }
}

// Sorts by y and then raises in that order, so the thing lowest on screen ends up in front: y
// values 30, 10, 20 become 10, 20, 30. The strict comparison keeps things of equal y in their
// former order. Writing the bounds as i + 1 < size avoids an unsigned underflow on an empty list.
void PretendPlayAirport2::setIndex()
{
    auto& list = f_.allObjectArray;
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = 0; j + 1 < list.size() - i; ++j)
            if (list[j].y() > list[j + 1].y()) std::swap(list[j], list[j + 1]);
    for (const Clip& c : list)
        if (c.parent()) c.raise();
}

// --- Food ---

void PretendPlayAirport2::eat(const Clip& food, const Clip& mouth)
{
    // The food is still a child of the floor, so the mouth's place is converted to floor
    // coordinates.
    food.moveTo(mouth.parent().convert(mouth.position(), airport));
    if (Clip bits = f_.foodParticle) {
        bits.moveTo(food.position());
        bits.raise();
        bits.playOnce(sceneOwner_, [](const Clip& c) { c.gotoAndStop(1); });
    }
    playKind("eat", "eating.mp3");
    shrinkAway(food);
}

void PretendPlayAirport2::throwAway(const Clip& thing)
{
    playKind("trash", "trash.mp3");
    shrinkAway(thing);
}

// shrinking_ lets finishFoodMoves complete the job if the floor changes midway. Food goes on to
// bringFoodBack, while other waste stays hidden and deaf to the pointer.
void PretendPlayAirport2::shrinkAway(const Clip& thing)
{
    shrinking_.push_back(thing);
    engine().tweenTo(
        owner, thing, shrinkSeconds, TweenProps::scale(0), {.onComplete = [this, thing] {
            std::erase(shrinking_, thing);
            thing.hide();
            thing.setMouseEnabled(false);
            if (std::find(f_.isFood.begin(), f_.isFood.end(), thing) != f_.isFood.end()) {
                bringingFoodBack.push_back(thing);
                bringFoodBack();
            }
        }});
}

void PretendPlayAirport2::bringFoodBack()
{
    for (const Clip& food : bringingFoodBack) {
        auto at = std::find(f_.isFood.begin(), f_.isFood.end(), food) - f_.isFood.begin();
        // isFoodHome runs parallel to isFood, so the food must be in isFood for this index to be
        // valid. Both places that fill bringingFoodBack check that first.
        Point home = f_.isFoodHome[size_t(at)];
        // An open tray has pushed the floor's contents up, and the home place moves with them: a
        // home at y 500 with a tray 120 high becomes 380.
        if (panelUp) home.y -= trayHeight();
        Point local = airport.convert(home, food.parent());
        engine().tweenTo(owner, food, homeSeconds,
                         {.x = local.x, .y = local.y, .scaleX = 1, .scaleY = 1},
                         {.onComplete = [this, food] { checkAndRemove(food); }});
    }
}

void PretendPlayAirport2::checkAndRemove(const Clip& food)
{
    food.show();
    food.setMouseEnabled(true);
    food.gotoAndStop(1);
    std::erase(bringingFoodBack, food);
    // Lets food whose home is on a plate or stove be attached to it again. Whatever letFall says
    // afterwards is not acted on, so food that fits no rule rests at its home place.
    if (onShownFloor(food)) multipleFunctions(food, true);
}

void PretendPlayAirport2::finishFoodMoves()
{
    // Loops over a copy, here and below, because entries are erased from the real list on the way.
    // Killing a tween leaves its end handler unrun, so that work is repeated by hand.
    for (const Clip& thing : std::vector<Clip>(shrinking_)) {
        engine().killTweensOf(thing);
        thing.setScale(0);
        std::erase(shrinking_, thing);
        thing.hide();
        thing.setMouseEnabled(false);
        if (std::find(f_.isFood.begin(), f_.isFood.end(), thing) != f_.isFood.end())
            bringingFoodBack.push_back(thing);
    }
    for (const Clip& food : std::vector<Clip>(bringingFoodBack)) {
        engine().killTweensOf(food);
        auto at = std::find(f_.isFood.begin(), f_.isFood.end(), food) - f_.isFood.begin();
        Point home = f_.isFoodHome[size_t(at)];
        food.moveTo(airport.convert(home, food.parent()));
        food.setScale(1);
        checkAndRemove(food);
    }
}

// --- Carts ---

void PretendPlayAirport2::lrDragDown(const PointerEvent& e)
{
    if (currObj || curObj) return;
    Clip cart = e.current;
    removeSceneDrag();
    // -1 means no press recorded. The car's x at the press is kept so that a later tap can tell
    // whether the car was dragged in between.
    if (f_.policeCar && initCarX == -1) initCarX = f_.policeCar.x();
    curObj = cart;
    currY = cart.y();
    // Keeps the grabbed point under the finger: a cart at x 300 pressed at 320 gives -20, so with
    // the finger at 400 it stands at 380. The y is fixed at currY, so carts move sideways only.
    distance2 = cart.x() - cart.parent().globalToLocal(e.stage).x;
    Clip stage = engine().stage();
    stage.on(
        Pointer::Move, carryOwner_,
        [this](const PointerEvent& m) {
            if (!curObj) return;
            double x = curObj.parent().globalToLocal(m.stage).x + distance2;
            // A car behind a shut gate is pushed no more than a car's width.
            if (curObj == f_.policeCar && curObj.visible() &&
                !(f_.carCanGoDoor && showsLabel(f_.carCanGoDoor, "open")))
                x = std::min(x, f_.carHome.x + curObj.width());
            curObj.moveTo({x, currY});
            if (!trolley_.playing()) trolley_ = playSound(soundFolderFile("trolley.mp3"));
        },
        "lr");
    auto up = [this](const PointerEvent&) {
        trolley_.stop();
        // If the car stayed put, initCarX still equals its x, and multipleStops and
        // policeCarToDriveAway take that as a real tap.
        if (f_.policeCar && f_.policeCar.x() != initCarX) initCarX = -1;
        curObj = Clip();
        carryOwner_.cancelAll();
        setIndex();
        if (!panelUp) addSceneDrag();
    };
    stage.on(Pointer::Release, carryOwner_, up, "lr");
    stage.on(Pointer::ReleaseOutside, carryOwner_, up, "lr");
}

// --- Drink ---

void PretendPlayAirport2::fillCup()
{
    Clip m = f_.vendingMachine;
    // One tap fills one cup; rule 6 binds the tap again when an unfilled cup is set down.
    m.off(Pointer::Tap, sceneOwner_, "fill");
    if (m.hasLabel(drinkToBeFilled)) m.gotoAndStop(drinkToBeFilled);
    playKind("machine", "coffee_machine.mp3");
    if (Clip inside = m.find("insideVendor")) {
        inside.playOnce(sceneOwner_, [this, m](const Clip& in) {
            in.gotoAndStop(1);
            m.gotoAndStop("nothing");
            // cupToBeFilled is read when the machine's animation ends, so the cup set down last is
            // the one filled.
            if (cupToBeFilled) cupToBeFilled.gotoAndStop("filled");
        });
    } else if (cupToBeFilled) {
        m.gotoAndStop("nothing");
        cupToBeFilled.gotoAndStop("filled");
    }
}

void PretendPlayAirport2::drinkItUp()
{
    Clip cup = currObj;
    if (!cup) return;
    for (const Clip& ch : shownCharacters()) {
        Clip mouth = ch.find("mouth");
        if (!mouth || !cup.hitTestObject(mouth)) continue;
        // The watch pauses while the sip is timed, or each further frame of contact would start
        // another delay. If the cup has left the mouth when the time is up, the watch starts
        // again.
        engine().removeFrameHandler(drinkWatch_);
        drinkWatch_ = -1;
        toHitOn = mouth;
        engine().delay(carryOwner_, drinkMs, [this, cup] {
            if (currObj != cup) return;
            if (toHitOn && cup.hitTestObject(toHitOn)) {
                playKind("drink", "drinking.mp3");
                cup.gotoAndStop("straight");
                toHitOn = Clip();
            } else {
                drinkWatch_ = engine().onFrame(carryOwner_, [this] { drinkItUp(); });
            }
        });
        return;
    }
}

// --- The escalator ---

void PretendPlayAirport2::rideEscalator(const Clip& ch)
{
    // The floor must not change during a ride. The button returns when the last rider arrives or
    // is picked up.
    removeChangeBtnListeners();
    if (f_.start2) ch.moveTo(f_.start2.position());
    setIndex();
    // After the sort at the starting point the rider leaves the list, so later sorts do not touch
    // its depth.
    std::erase(f_.allObjectArray, ch);
    upGoingChar.push_back(ch);
    playKind("escalator", "escalator.mp3");
    if (!f_.end2) return;
    // The ride ends a quarter of the rider's height above end2 on scene1 and the same amount below
    // it on the other floor. For a rider 80 high and end2 at y 100 that is 80 or 120.
    const double up = airport == scene1 ? -1 : 1;
    engine().tweenTo(
        sceneOwner_, ch, rideSeconds,
        {.x = f_.end2.x() + ch.width() / 2, .y = f_.end2.y() + up * ch.height() / 4},
        {.ease = Easing::Linear, .onComplete = [this, ch] { addCharInOtherScene(ch); }});
}

void PretendPlayAirport2::addCharInOtherScene(const Clip& ch)
{
    std::erase(upGoingChar, ch);
    f_.allObjectArray.push_back(ch);
    if (upGoingChar.empty()) addChangeBtnListeners();
    Clip other = airport == scene1 ? scene2 : scene1;
    if (!other) return;
    Clip area = other.child("_mf_af_apearhere_");
    other.addChild(ch);
    // A random spot in the area, taking its x and y as the middle: x 200 and width 100 give 150 to
    // 250. Riders arriving one after another are thus spread out.
    ch.moveTo({double(randomRange(area.x() - area.width() / 2, area.x() + area.width() / 2)),
               double(randomRange(area.y() - area.height() / 2, area.y() + area.height() / 2))});
}

}  // namespace rz::games::scene
