// A child at the pretend-play airport. It knows the things by their pictures (their names), pans
// the floor to bring a thing and its place into view, carries the thing there or taps it, and
// tells from what it sees and hears that it worked. The airport never ends: once every kind of
// play has worked, the child goes home.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "playtest/player.h"

namespace rz::play {
namespace {

// How the child sees that a play worked.
enum class Sign
{
    Sound,    // the named sound was heard
    AtPlace,  // the thing stands at the place
    Label,    // the tapped thing shows the named frame label
    Moved,    // the tapped thing went away from where it stood
    Floor,    // the other floor is shown
    Shows,    // the named control is seen
    Holds,    // the place now holds the thing
    Rides,    // the thing goes on sideways after it was let go
    Chops,    // a food on the place shows the named frame label
};

struct Play
{
    std::string name;   // what the child does, for a failure
    int floor;          // 1 the ground floor, 2 the upper
    std::string thing;  // a part of the name of what is carried or tapped
    std::string place;  // a part of the place's name; empty for a tap
    std::string spot;   // the place's own part the thing goes onto; empty for the place itself
    Sign sign;
    std::string seen;  // the sound or label of the sign
    int hold = 0;      // frames the finger stays at the place before it lets go
    double push = 0;   // for a thing pushed rather than carried: how far sideways, in screen units
    std::string unless;  // a part of the name of a place: the play is not needed while the
                         // thing touches it
};

constexpr const char* snap = "character picking sound reverse.mp3";

const std::vector<Play>& plays()
{
    static const std::vector<Play> all = {
        {"tapping the map", 1, "map_click_mapper_", "", "", Sign::Sound, "character_pick.mp3"},
        {"tapping a board", 1, "_click_indicator_", "", "", Sign::Sound, "departure board.mp3"},
        {"tapping the toy plane", 1, "toy_click_playAnimation_", "", "", Sign::Sound, "plane.mp3"},
        {"a cap on a head", 1, "capRed_", "_char_", "hat", Sign::Sound, snap},
        {"glasses on a face", 1, "specsA_", "_char_", "_glass_", Sign::Sound, snap},
        {"glasses on the rack", 1, "specsB_", "rackA_glassHit_", "", Sign::AtPlace, ""},
        {"a purse in a left hand", 1, "purse_", "_char_", "leftHand", Sign::Sound, snap},
        {"an umbrella in a right hand", 1, "umbrella_", "_char_", "rightHand", Sign::Sound, snap},
        {"the phone to an ear", 1, "phone_phone_", "_char_", "cell", Sign::Sound, snap},
        {"the phone on its cradle", 1, "phone_phone_", "cradle_hitPhone_", "", Sign::Sound,
         "phone hang.mp3"},
        {"paper in the bin", 1, "paper_", "bin_bin_", "lid", Sign::Sound, "trash.mp3"},
        {"the lid on the bin", 1, "lid_", "bin_bin_", "lid", Sign::Sound, snap},
        {"a teddy on the bench", 1, "teddy_", "bench_bench_", "hit1", Sign::Sound, snap},
        {"opening the glass door", 1, "glassDoor_itIsDoor_", "", "", Sign::Label, "open"},
        // The vase, or a bag when the vase has gone where no finger reaches it.
        {"a thing that sits on the shelf", 1, "_canSit_", "shelfSpot_op_2_onY_", "", Sign::Sound,
         snap},
        {"a passenger through the arch", 1, "_char_", "arch_cp_1_", "", Sign::Sound, snap},
        {"the arch's light", 1, "_click_lightSwitch_", "", "", Sign::Sound, "security_check.mp3"},
        {"opening the jail", 1, "cell_jailDoor_", "", "", Sign::Label, "open"},
        {"a passenger in the jail", 1, "_char_", "cell_jailDoor_", "jail", Sign::AtPlace, ""},
        {"opening the gate", 1, "gate_carCanGo_", "", "", Sign::Label, "open"},
        {"the police car drives off", 1, "car_policeCar_", "", "", Sign::Moved, ""},
        {"opening the tray", 1, "upbtn", "", "", Sign::Shows, "downbtn"},
        {"a passenger on the tray", 1, "_char_", "tray_charPanel_", "hitarea", Sign::Holds, ""},
        {"closing the tray", 1, "downbtn", "", "", Sign::Shows, "upbtn"},
        {"a bag on the belt", 1, "_bag_", "belt_baggage_", "", Sign::Rides, ""},
        {"pushing the cart", 1, "cart_draglr_", "", "", Sign::Sound, "trolley.mp3", 0, 160},
        {"a tower on the cart", 1, "tower_", "cart_draglr_", "mul1", Sign::Sound, snap},
        {"a passenger up the escalator", 1, "_char_", "steps_goUpHit_", "", Sign::Sound,
         "escalator.mp3"},
        {"a mug on a hook", 2, "mugB_", "hookB_hangCupHit_", "", Sign::AtPlace, ""},
        {"a pan on the stove", 2, "pan_", "stove_stove_", "op", Sign::Sound, snap},
        {"a cup under the spout", 2, "cupTea_", "spout_fillHere_", "", Sign::AtPlace, ""},
        {"filling the cup", 2, "machine_vendor_", "", "", Sign::Sound, "coffee_machine.mp3"},
        {"a drink at a mouth", 2, "cupTea_", "_char_", "mouth", Sign::Sound, "drinking.mp3", 90},
        // A melon carried off its board comes back to it only by its way home, once eaten.
        {"the melon back to its board", 2, "melon_", "_char_", "mouth", Sign::Sound, "eating.mp3",
         0, 0, "board_cuttingBoard_"},
        {"the knife on the melon", 2, "knife_", "board_cuttingBoard_", "", Sign::Chops, "chopped"},
        {"food on a plate", 2, "cake_", "plateB_plate_", "", Sign::Sound, snap},
        {"food in a mouth", 2, "apple_", "_char_", "mouth", Sign::Sound, "eating.mp3"},
        {"a passenger on a chair", 2, "_char_", "chairA_chair_", "mul", Sign::Sound, snap},
        {"back down by the sign", 2, "sign_changebtn_", "", "", Sign::Floor, ""},
    };
    return all;
}

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Every descendant whose name holds the part, depth first.
void collect(const Clip& c, const std::string& part, std::vector<Clip>& out)
{
    for (const Clip& k : c.children()) {
        if (k.name().find(part) != std::string::npos) out.push_back(k);
        collect(k, part, out);
    }
}

// A place wider than the screen, such as the tray, is aimed at where it shows, right of `from`.
Rect inSight(Rect r, double screenWidth, double from = 0)
{
    if (r.w <= screenWidth) return r;
    const double left = std::max(r.x, from), right = std::min(r.x + r.w, screenWidth);
    if (right <= left) return r;
    return {left, r.y, right - left, r.h};
}

class AirportPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        for (auto& h : s.newlyHeard()) heard_.push_back(h);
        if (waiting_ > 0) {
            if (checking_ && waiting_ == 24) halfway_ = moved_.localToGlobal({0, 0});
            --waiting_;
            return;
        }
        Clip floor = shownFloor(s);
        if (!floor) return;
        if (checking_) return judge(s, floor);
        if (done_.empty()) done_.assign(plays().size(), false);
        const int shown = floor.name() == "scene1" ? 1 : 2;
        size_t next = plays().size();
        bool otherFloorLeft = false;
        for (size_t i = 0; i < plays().size(); ++i) {
            if (done_[i]) continue;
            if (plays()[i].floor == shown && alreadyThere(floor, plays()[i])) {
                done_[i] = true;
                continue;
            }
            if (plays()[i].floor == shown) {
                next = std::min(next, i);
            } else {
                otherFloorLeft = true;
            }
        }
        // A play that can be neither done nor tried for a minute of turns is a fault.
        if (next < plays().size() && ++stuck_ > 24 * 60)
            return s.fail(plays()[next].name + " could not be tried");
        if (next == plays().size()) {
            if (otherFloorLeft) return changeFloor(s, floor);
            s.doneByLeaving();
            if (Clip home = s.findDeep("btnBack")) s.tap(home);
            return;
        }
        // What is missing from the floor may stand in the tray: opened, it is looked through.
        if (!lookingFor_.empty()) return fetchFromTray(s, floor);
        // The tray closed, so that the floor pans and nothing of it stands in the way.
        const bool trayPlay = plays()[next].name.find("tray") != std::string::npos;
        if (Clip down = s.findDeep("downbtn"); down && s.seen(down) && !trayPlay) {
            s.tap(down);
            waiting_ = 15;
            return;
        }
        attempt(s, floor, next);
    }

  private:
    Clip shownFloor(Screen& s) const
    {
        for (const char* name : {"scene1", "scene2"}) {
            Clip f = s.findDeep(name);
            if (f && f.visible() && s.seen(f)) return f;
        }
        return {};
    }

    // Whether the thing of a play that is needed only to bring it to a place touches that place.
    static bool alreadyThere(const Clip& floor, const Play& p)
    {
        if (p.unless.empty()) return false;
        std::vector<Clip> things, places;
        collect(floor, p.thing, things);
        collect(floor, p.unless, places);
        for (const Clip& t : things)
            for (const Clip& at : places)
                if (t.visible() && t.bounds(Clip()).intersects(at.bounds(Clip()))) return true;
        return false;
    }

    // The thing of a play nearest a point, of those on the floor that are free to take and that
    // a pan can bring into view (not above or below the screen, as in the closed tray).
    Clip nearest(const Clip& floor, const std::string& part, Point to, const Clip& not_ = {}) const
    {
        std::vector<Clip> found;
        collect(floor, part, found);
        Clip best;
        double bestD = std::numeric_limits<double>::infinity();
        const double h = floor.engine().height();
        for (const Clip& c : found) {
            const Rect b = c.bounds(Clip());
            if (c == not_ || !c.visible() || b.y >= h || b.y + b.h <= 0 ||
                std::find(hidden_.begin(), hidden_.end(), c) != hidden_.end())
                continue;
            double d = distance(c.localToGlobal({0, 0}), to);
            if (d < bestD) {
                bestD = d;
                best = c;
            }
        }
        return best;
    }

    void attempt(Screen& s, const Clip& floor, size_t i)
    {
        const Play& p = plays()[i];
        const Point middle{s.width() / 2, s.height() / 2};
        Clip thing, spot, place;
        if (p.place.empty()) {
            // Things of the floor, or the controls over it.
            thing = nearest(floor, p.thing, middle);
            if (!thing) thing = nearest(s.stage(), p.thing, middle);
        } else if (p.thing == "_char_") {
            place = nearest(floor, p.place, middle);
            spot = place && !p.spot.empty() ? place.find(p.spot) : place;
            if (spot)
                thing = nearest(floor, p.thing, inSight(spot.bounds(Clip()), s.width()).centre());
        } else {
            thing = nearest(floor, p.thing, middle);
            if (thing) {
                place = nearest(floor, p.place, thing.localToGlobal({0, 0}), thing);
                spot = place && !p.spot.empty() ? place.find(p.spot) : place;
            }
        }
        if ((!thing || (!p.place.empty() && !spot)) && !hidden_.empty()) {
            hidden_.clear();  // all were passed over: the next turn looks again
            return;
        }
        if (!thing || (!p.place.empty() && !spot)) {
            // A child looks in the closed tray, then gives what is on its way back (food going
            // home) a moment to come, before it decides there is none.
            const std::string& missing = thing ? p.place : p.thing;
            if (!lookedInTray_) {
                lookedInTray_ = true;
                if (Clip up = s.findDeep("upbtn"); up && s.seen(up) && s.tap(up)) {
                    lookingFor_ = missing;
                    waiting_ = 20;
                    return;
                }
            }
            if (liftFromBelow(s, floor, missing)) return;
            if (++missing_ < 24 * 3) {
                waiting_ = 1;
                return;
            }
            return s.fail("nothing to be seen for " + p.name);
        }
        missing_ = 0;
        lookedInTray_ = false;
        // Both in view, or else the floor panned toward what is not.
        const double w = s.width();
        // The buttons in the left corners stand over the floor: what lies beside them is not
        // clear to the finger, unless no pan can bring it out from there.
        auto leftEdge = [&](const Rect& r) {
            double l = 0;
            for (const char* name : {"upbtn", "downbtn", "btnBack"}) {
                Clip c = s.findDeep(name);
                if (!c || c == thing || !s.seen(c) || pans_ > 20) continue;
                Rect b = c.bounds(Clip());
                if (r.y < b.y + b.h && r.y + r.h > b.y) l = std::max(l, b.x + b.w);
            }
            return l;
        };
        // Wholly in view; or, when no pan brings it wholly in (it lies past the floor's end),
        // its middle.
        auto inView = [&](const Rect& r) {
            if (pans_ > 20) return r.x + r.w / 2 >= 0 && r.x + r.w / 2 <= w;
            return r.x >= leftEdge(r) && r.x + r.w <= w;
        };
        Rect from = thing.bounds(Clip());
        Rect where = from;
        if (spot) {
            const Rect b = spot.bounds(Clip());
            where = inSight(b, w, leftEdge(b));
        }
        // A thing too far from its place to be seen with it is carried part of the way first,
        // sideways toward the place, once it is in view itself.
        const double span =
            std::max(from.x + from.w, where.x + where.w) - std::min(from.x, where.x);
        if (!p.place.empty() && where.w < w / 2 && span > 0.8 * w && inView(from)) {
            const double way = where.centre().x > from.centre().x ? 1 : -1;
            // First the floor pans to show the thing at the screen's far side from the place.
            const double margin = 0.04 * w;
            const double by =
                way > 0 ? leftEdge(from) + margin - from.x : w - margin - (from.x + from.w);
            if (std::abs(by) > 0.1 * w && ++pans_ <= 6)
                return pan(s, floor, std::clamp(by, -w / 3, w / 3));
            pans_ = 0;
            const double room = way > 0 ? w - (from.x + from.w) : from.x - leftEdge(from);
            std::vector<Point> path;
            for (int k = 1; k <= 8; ++k) path.push_back({way * room * 0.8 * k / 8, 0});
            if (!carry(s, thing, path)) hidden_.push_back(thing);
            waiting_ = 40;
            return;
        }
        if (!inView(from) || !inView(where)) {
            const Rect& off = !inView(from) ? from : where;
            // A cart pushed past the floor's end is pushed back by the part of it still seen.
            const Clip offClip = !inView(from) ? thing : spot;
            if (pans_ > 20 && offClip.name().find("_draglr_") != std::string::npos && off.x < w &&
                off.x + off.w > 0) {
                const double by = off.centre().x < w / 2 ? w / 4 : -w / 4;
                std::vector<Point> path;
                for (int k = 1; k <= 12; ++k) path.push_back({by * k / 12, 0});
                if (carry(s, offClip, path)) {
                    pans_ = 0;
                    waiting_ = 30;
                    return;
                }
            }
            if (++pans_ > 40) return s.fail("cannot bring into view what " + p.name + " needs");
            // Far enough to bring it in with a margin, and no farther, so that the other one
            // stays in view when both fit.
            const double margin = 0.04 * w, l = leftEdge(off);
            const double by = off.x < l ? l + margin - off.x : w - margin - (off.x + off.w);
            return pan(s, floor, std::clamp(by, -w / 3, w / 3));
        }
        pans_ = 0;
        // Rubbish goes in only while the bin is open: a lid lying on it is taken off first.
        if (p.sign == Sign::Sound && p.seen == "trash.mp3") {
            for (const Clip& k : place.children()) {
                if (k.name().find("_binlid_") == std::string::npos || !k.visible()) continue;
                std::vector<Point> off;
                for (int j = 1; j <= 8; ++j) off.push_back({w * j / 40, -w * j / 60});
                if (carry(s, k, off)) {
                    waiting_ = 40;
                    return;
                }
            }
        }
        heard_.clear();
        playing_ = i;
        moved_ = thing;
        target_ = spot;
        place_ = place;
        before_ = thing.localToGlobal({0, 0});
        if (p.push != 0) {
            // What the cart holds is lifted off first, so that the finger finds the cart itself.
            for (const Clip& k : thing.children()) {
                if (k.name().find("_drag_") == std::string::npos || !k.visible()) continue;
                std::vector<Point> off;
                for (int j = 1; j <= 8; ++j)
                    off.push_back({(from.centre().x < w / 2 ? w : -w) * j / 32, -w * j / 64});
                if (carry(s, k, off)) {
                    waiting_ = 30;
                    return;
                }
            }
            // Pushed toward the middle of the screen, a little at a time.
            const double by = from.centre().x < w / 2 ? p.push : -p.push;
            std::vector<Point> path;
            for (int k = 1; k <= 12; ++k) path.push_back({by * k / 12, 0});
            if (carry(s, thing, path)) {
                checking_ = true;
                waiting_ = 48;
            } else {
                setAside(s, thing);
            }
            return;
        }
        if (p.place.empty()) {
            if (s.tap(thing)) {
                checking_ = true;
                waiting_ = 48;
            } else if (!s.busy() && !setAside(s, thing) &&
                       thing.name().find("_draglr_") != std::string::npos) {
                // A car pushed in under the buttons in the corner is pushed out from there.
                const double by = from.centre().x < w / 2 ? w / 4 : -w / 4;
                std::vector<Point> path;
                for (int k = 1; k <= 12; ++k) path.push_back({by * k / 12, 0});
                if (carry(s, thing, path)) waiting_ = 30;
            }
            return;
        }
        // The pick-up lifts the thing; the finger carries it so much lower.
        const double lift =
            thing.parent().localToGlobal({0, 100}).y - thing.parent().localToGlobal({0, 0}).y;
        const Point grab = thing.localToGlobal({0, 0});
        // A thing set at a place goes by its own point; one that rides is stood on the place,
        // its bottom at the place's middle; any other is laid with its middle on the place's.
        Point to{where.centre().x + grab.x - from.centre().x,
                 where.centre().y + grab.y - from.centre().y};
        if (p.sign == Sign::AtPlace) to = spot.localToGlobal({0, 0});
        if (p.sign == Sign::Rides) to.y = where.centre().y + grab.y - (from.y + from.h);
        std::vector<Point> path;
        for (int k = 1; k <= 10; ++k)
            path.push_back({(to.x - grab.x) * k / 10, (to.y - grab.y + lift) * k / 10});
        for (int k = 0; k < p.hold; ++k) path.push_back(path.back());
        if (carry(s, thing, path)) {
            checking_ = true;
            waiting_ = 48;
        } else {
            // Covered: what lies on it is set aside, or else another of its kind is taken.
            if (!setAside(s, thing)) hidden_.push_back(thing);
        }
    }

    // What is missing may be held by a traveller standing so low that it is below the screen:
    // the traveller, seen in part, is lifted up onto the floor.
    bool liftFromBelow(Screen& s, const Clip& floor, const std::string& part)
    {
        std::vector<Clip> found;
        collect(floor, part, found);
        for (const Clip& c : found) {
            if (!c.visible() || c.bounds(Clip()).y < s.height()) continue;
            Clip top = c;
            while (top.parent() && top.parent() != floor) top = top.parent();
            const std::string n = top.name();
            const Rect b = top.bounds(Clip());
            if (top == c || b.y >= s.height() ||
                (n.find("_char_") == std::string::npos && n.find("_drag_") == std::string::npos))
                continue;
            const Point at = top.localToGlobal({0, 0});
            std::vector<Point> path;
            for (int j = 1; j <= 10; ++j) path.push_back({0, (s.height() * 0.45 - at.y) * j / 10});
            if (carry(s, top, path)) {
                waiting_ = 40;
                return true;
            }
        }
        return false;
    }

    // With the tray open, what was missing is taken out of it onto the floor above: the thing
    // itself, or else the traveller that holds it; or, when the tray holds none, what its lift
    // brought into view. Then the tray is closed by the next turn.
    void fetchFromTray(Screen& s, const Clip& floor)
    {
        // The tray is open once its button to close it shows.
        Clip down = s.findDeep("downbtn");
        if (!down || !s.seen(down)) {
            if (++missing_ > 24 * 3) lookingFor_.clear();
            return;
        }
        const std::string part = std::exchange(lookingFor_, {});
        std::vector<Clip> found;
        for (const Clip& c : floor.children())
            if (c.name().find("_charPanel_") != std::string::npos) collect(c, part, found);
        collect(floor, part, found);
        const Point above{s.width() / 2, s.height() * 0.45};
        for (const Clip& c : found) {
            for (Clip k = c; k && k.parent() != floor; k = k.parent()) {
                const bool mover = k.name().find("_drag_") != std::string::npos ||
                                   k.name().find("_char_") != std::string::npos;
                if (!mover || !k.visible()) continue;
                const Point at = k.localToGlobal({0, 0});
                std::vector<Point> path;
                for (int j = 1; j <= 10; ++j)
                    path.push_back({(above.x - at.x) * j / 10, (above.y - at.y) * j / 10});
                if (carry(s, k, path)) {
                    waiting_ = 40;
                    return;
                }
            }
        }
    }

    // Takes a thing by a part of its own, not by what it holds (a traveller by its body, not by
    // the umbrella in its hand), and moves it by the offsets; false when no such part is clear.
    bool carry(Screen& s, const Clip& thing, const std::vector<Point>& offsets)
    {
        const Rect r = thing.bounds(Clip());
        const Rect screen{0, 0, s.width(), s.height()};
        for (int i = 0; i < 49; ++i) {
            const Point p{r.x + r.w * (i % 7 + 0.5) / 7, r.y + r.h * (i / 7 + 0.5) / 7};
            if (!screen.contains(p)) continue;
            // The innermost thing that a press there picks up.
            Clip taken;
            for (Clip c = s.stage().engine().hitTest(p); c && !taken; c = c.parent()) {
                const std::string n = c.name();
                if (c == thing || n.find("_drag_") != std::string::npos ||
                    n.find("_draglr_") != std::string::npos ||
                    n.find("_char_") != std::string::npos)
                    taken = c;
            }
            if (taken == thing) return s.dragFromBy(p, offsets);
        }
        return s.dragBy(thing, offsets);
    }

    // A thing the child can carry that lies over this one is carried a little toward the middle
    // of the screen.
    bool setAside(Screen& s, const Clip& thing)
    {
        const Rect r = thing.bounds(Clip());
        const Point at = r.centre();
        Clip over;
        for (int i = 0; i < 25 && !over; ++i) {
            const Point p{r.x + r.w * (0.1 + 0.2 * (i % 5)), r.y + r.h * (0.1 + 0.2 * (i / 5))};
            Clip top;
            for (Clip c = s.stage().engine().hitTest(p); c; c = c.parent())
                if (c.name().find("_drag_") != std::string::npos ||
                    c.name().find("_draglr_") != std::string::npos)
                    top = c;
            if (top && top != thing) over = top;
        }
        if (!over) return false;
        const double by = at.x < s.width() / 2 ? s.width() / 4 : -s.width() / 4;
        std::vector<Point> path;
        for (int k = 1; k <= 8; ++k) path.push_back({by * k / 8, 0});
        if (!carry(s, over, path)) return false;
        waiting_ = 30;
        return true;
    }

    // A finger on the floor's own picture drags the floor sideways.
    void pan(Screen& s, const Clip& floor, double by)
    {
        const auto kids = floor.children();
        if (kids.empty()) return;
        std::vector<Point> path;
        for (int k = 1; k <= 6; ++k) path.push_back({by * k / 6, 0});
        s.dragBy(kids.front(), path);
        waiting_ = 4;
    }

    void changeFloor(Screen& s, const Clip& floor)
    {
        Clip sign = nearest(floor, "sign_changebtn_", {s.width() / 2, s.height() / 2});
        if (!sign || !sign.visible()) return;
        Rect r = sign.bounds(Clip());
        if (r.x < 0 || r.x + r.w > s.width())
            return pan(s, floor, r.centre().x < 0 ? s.width() / 3 : -s.width() / 3);
        s.tap(sign);
        waiting_ = 24;
    }

    void judge(Screen& s, const Clip& floor)
    {
        checking_ = false;
        const Play& p = plays()[playing_];
        bool worked = false;
        switch (p.sign) {
            case Sign::Sound:
                worked = std::find(heard_.begin(), heard_.end(), p.seen) != heard_.end();
                break;
            case Sign::AtPlace:
                worked = distance(moved_.localToGlobal({0, 0}), target_.localToGlobal({0, 0})) < 8;
                break;
            case Sign::Label: {
                auto l = moved_.frameLabel();
                worked = l && *l == p.seen;
                break;
            }
            case Sign::Moved:
                worked = !moved_.visible() || distance(moved_.localToGlobal({0, 0}), before_) > 20;
                break;
            case Sign::Shows: {
                Clip c = s.findDeep(p.seen);
                worked = c && s.seen(c);
                break;
            }
            case Sign::Holds:
                worked = moved_.parent() == place_;
                break;
            case Sign::Rides:
                worked = std::abs(moved_.localToGlobal({0, 0}).x - halfway_.x) > 10;
                break;
            case Sign::Chops: {
                std::vector<Clip> foods;
                collect(floor, "_chopable_", foods);
                worked = std::any_of(foods.begin(), foods.end(), [&](const Clip& f) {
                    auto l = f.frameLabel();
                    return l && *l == p.seen;
                });
                break;
            }
            case Sign::Floor:
                worked = floor.name() == (p.floor == 1 ? "scene2" : "scene1");
                break;
        }
        if (worked) {
            done_[playing_] = true;
            tries_ = 0;
            stuck_ = 0;
            hidden_.clear();
            s.right();
        } else {
            // Another of its kind, when there is one, is tried next: a board still turning from
            // an earlier tap takes none, and a traveller whose hands are full takes nothing more.
            if (p.place.empty() || p.thing == "_char_") hidden_.push_back(moved_);
            if (p.place == "_char_" && place_) hidden_.push_back(place_);
            if (++tries_ > 8) s.fail(p.name + " never worked");
        }
    }

    std::vector<bool> done_;
    size_t playing_ = 0;
    int tries_ = 0, pans_ = 0, waiting_ = 0, stuck_ = 0, missing_ = 0;
    bool lookedInTray_ = false;
    std::string lookingFor_;  // what the open tray is looked through for
    bool checking_ = false;
    Clip moved_, target_, place_;
    Point before_, halfway_;
    std::vector<std::string> heard_;
    std::vector<Clip> hidden_;  // things the finger could not reach in the play under way
};

}  // namespace

ROZUV_PLAYER(PretendPlayAirport2, AirportPlayer)

}  // namespace rz::play
