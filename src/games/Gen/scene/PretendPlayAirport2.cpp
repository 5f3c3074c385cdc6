/*
 * Sets up one floor of the airport at a time, lets it be panned and clears it away again.
 * startGame() scales and places the two floors and hands the first to Begin(), which makes it
 * current, scans the tags in its children's names into f_ and then hooks up presses from the lists
 * that scan filled. Listeners of one activation hang on sceneOwner_, so removeAllStuffFromScreen()
 * cancels them together before another floor is set up. f_ is emptied only in part between floors,
 * which is why the scans go through keep().
 */
#include "games/Gen/scene/PretendPlayAirport2.h"

#include <algorithm>
#include <charconv>

namespace rz::games::scene {

namespace {

// The airport's motions are drawn for this rate.
constexpr double airportFrameRate = 60;

// Adds a thing to a list it is not in yet.
void keep(std::vector<Clip>& list, const Clip& c)
{
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

}  // namespace

void stopAtValue(const Clip& c)
{
    std::string v = tagValue(c.name(), "stopAt");
    int frame = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), frame);
    // The number must use up the whole value: "12" is frame 12, while "12b" parses as 12 but
    // leaves a "b", so it goes on as a label.
    if (ec == std::errc() && end == v.data() + v.size()) {
        c.gotoAndStop(frame);
    } else {
        c.gotoAndStop(v);
    }
}

std::string tagValue(std::string_view name, std::string_view word)
{
    bool next = false;
    size_t start = 0;
    // "a_stopAt_3" is cut into "a", "stopAt" and "3"; the second piece sets next and the third is
    // returned. The word must match a whole piece. With "<=" a name ending in "_" still yields its
    // last, empty piece, and start = end + 1 then passes the size and ends the loop.
    while (start <= name.size()) {
        size_t end = name.find('_', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view piece = name.substr(start, end - start);
        if (next) return std::string(piece);
        next = piece == word;
        start = end + 1;
    }
    return {};
}

bool perfectHit(const Clip& a, const Clip& b)
{
    Clip stage = a.engine().stage();
    Rect ra = a.bounds(stage), rb = b.bounds(stage);
    double left = std::max(ra.x, rb.x), top = std::max(ra.y, rb.y);
    double right = std::min(ra.x + ra.w, rb.x + rb.w), bottom = std::min(ra.y + ra.h, rb.y + rb.h);
    // Bounds that don't meet give right <= left or bottom <= top, so no point is tried and the
    // result is false. The cost grows with the overlap: 200 by 100 units can take 20,000 points,
    // each with up to two shape tests.
    for (double x = left; x < right; x += 1)
        for (double y = top; y < bottom; y += 1)
            if (b.hitTestPoint({x, y}, true) && a.hitTestPoint({x, y}, true)) return true;
    return false;
}

bool hasChildTagged(const Clip& c, std::string_view tag)
{
    const auto kids = c.children();
    return std::any_of(kids.begin(), kids.end(),
                       [&](const Clip& k) { return hasTag(k.name(), tag); });
}

double panLimit(double x, double sceneWidth, double screenWidth)
{
    // x is the middle of the scene. A scene of 2000 on a screen of 1000 may go from 0 to 1000; one
    // of 600 gives 700 and 300, the other way round, so min and max put them in the order
    // std::clamp requires.
    double lo = std::min(screenWidth - sceneWidth / 2, sceneWidth / 2);
    double hi = std::max(screenWidth - sceneWidth / 2, sceneWidth / 2);
    return std::clamp(x, lo, hi);
}

void PretendPlayAirport2::setHome(Clip root, Clip home, const XmlElement& game, bool /*isFree*/)
{
    // The airport takes neither its data element nor the flag: its sounds always come from the
    // download folder.
    rateBefore_ = engine().frameRate();
    // The rate is read before this call so that it is still the one from before startGame() sets
    // the airport's own; teardown() puts it back.
    GameBase::setHome(std::move(root), std::move(home), game, false);
}

void PretendPlayAirport2::applyHomeButtonRule()
{
    if (!btnHome) return;
    // The shell's size, by the usual corner rule.
    scalingheight(btnHome, 0.12);
    if (_width / _height >= 1.8) {
        placing(btnHome, 0.03 * _height, 0.02 * _height);
    } else {
        placing(btnHome, 0.01 * _height, 0.01 * _height);
    }
}

void PretendPlayAirport2::startGame()
{
    clip = _mainMc;
    engine().setFrameRate(airportFrameRate);
    scene1 = clip.child("scene1");
    scalingheight(scene1, 1.05);
    scene2 = clip.find("scene2");
    if (scene2) {
        scalingheight(scene2, 1.05);
        // The width is read after scaling, so x at half of it puts the floor's left edge on the
        // screen's left edge. The second floor stays hidden until setScene() shows it.
        scene2.moveTo({scene2.width() / 2, _height / 2});
        scene2.hide();
    }
    scene1.moveTo({scene1.width() / 2, _height / 2});
    airoplane = scene1.find("airoplane");
    Begin(scene1);
}

void PretendPlayAirport2::Begin(const Clip& scene)
{
    // On the first call airport is still empty and there is nothing to clear. Later the old floor
    // must go before setScene() replaces airport, since the clearing walks that clip's children.
    if (airport) removeAllStuffFromScreen();
    setScene(scene);
    initialSettings();
    setDraggableObjects();
    upDownBtn();
    addChangeBtnListeners();
    setBaggageStrollListeners();
    clickables();
}

void PretendPlayAirport2::setScene(const Clip& scene)
{
    airport = scene;
    if (airoplane && scene == scene1) airoplane.gotoAndStop(1);
    // Measured once per activation; each pan step limits the floor by this stored width.
    airportWidth = airport.width();
    airport.show();
    airport.setMouseEnabled(true);
    airport.setMouseChildren(true);
    airport.on(Pointer::Press, sceneOwner_,
               [this](const PointerEvent& e) { onDownToDragScene(e); });
    addSceneDrag();
}

void PretendPlayAirport2::addSceneDrag()
{
    panning_ = true;
    if (airoplane && airport == scene1) airoplane.gotoAndPlay(1);
}

void PretendPlayAirport2::removeSceneDrag()
{
    // The press listener stays installed and merely returns early while the flag is down. A pan
    // already under way doesn't look at the flag and runs on to its release.
    panning_ = false;
}

void PretendPlayAirport2::onDownToDragScene(const PointerEvent& e)
{
    if (!panning_) return;
    // Keeps the grabbed point under the pointer: with the floor at 900 and a press at 400 the
    // offset is 500, so a move to 300 puts the floor at 800, within panLimit().
    panOffset_ = airport.x() - e.stage.x;
    Clip stage = engine().stage();
    // Listening on the stage keeps the pan going when the pointer leaves the floor. The shared
    // "pan" label lets onUpFromDragScene() take off just these three listeners.
    stage.on(
        Pointer::Move, sceneOwner_,
        [this](const PointerEvent& m) {
            if (!panOffset_) return;
            airport.setX(panLimit(m.stage.x + *panOffset_, airportWidth, _width));
        },
        "pan");
    auto end = [this](const PointerEvent&) { onUpFromDragScene(); };
    stage.on(Pointer::Release, sceneOwner_, end, "pan");
    stage.on(Pointer::ReleaseOutside, sceneOwner_, end, "pan");
}

void PretendPlayAirport2::onUpFromDragScene()
{
    panOffset_.reset();
    Clip stage = engine().stage();
    for (auto kind : {Pointer::Move, Pointer::Release, Pointer::ReleaseOutside})
        stage.off(kind, sceneOwner_, "pan");
}

void PretendPlayAirport2::initialSettings()
{
    // The tests are independent, not a chain, because one name may carry several tags. Where a tag
    // fills a single field, the last child carrying it wins.
    for (const Clip& c : airport.children()) {
        const std::string n = c.name();
        if (hasTag(n, "_af_")) c.setAlpha(0);
        if (hasTag(n, "_mf_")) c.setMouseEnabled(false);
        if (hasTag(n, "_all_")) keep(f_.allObjectArray, c);
        if (hasTag(n, "_baggage_")) f_.baggage = c;
        if (hasTag(n, "_bench_")) {
            keep(f_.benchArray, c);
            for (const Clip& k : c.children())
                if (!hasTag(k.name(), "_char_")) k.setMouseEnabled(false);
        }
        if (hasTag(n, "_bin_")) f_.bin = c;
        if (hasTag(n, "_carCanGo_")) f_.carCanGoDoor = c;
        if (hasTag(n, "_chair_")) {
            keep(f_.chairArray, c);
            for (const Clip& k : c.children())
                if (!hasTag(k.name(), "_char_")) k.setMouseEnabled(false);
        }
        if (hasTag(n, "_char_")) {
            keep(f_.charArray, c);
            c.gotoAndStop(1);
        }
        if (hasTag(n, "_charPanel_")) {
            f_.panel = c;
            if (Clip hit = c.find("hitarea")) hit.setMouseEnabled(false);
        }
        if (hasTag(n, "_changebtn_")) f_.changeBtn = c;
        if (hasTag(n, "_choppingBoardInside_")) {
            for (const Clip& k : c.children()) {
                if (k.kind() == ClipKind::Clip && hasTag(k.name(), "_cuttingBoard_")) {
                    f_.choppingBoard = k;
                    break;
                }
            }
        }
        if (hasTag(n, "_cp_") || hasTag(n, "_op_")) keep(f_.platforms, c);
        if (hasTag(n, "_drag_")) keep(f_.dragable, c);
        if (hasTag(n, "_draglr_")) {
            // draglrArray and draglrArrayCount run in parallel, so both grow under this one test.
            // "cart_draglr_3" stores 3; a value that isn't a number stores 0.
            if (std::find(f_.draglrArray.begin(), f_.draglrArray.end(), c) ==
                f_.draglrArray.end()) {
                f_.draglrArray.push_back(c);
                f_.draglrArrayCount.push_back(std::atoi(tagValue(n, "draglr").c_str()));
            }
            for (const Clip& k : c.children()) {
                const std::string kn = k.name();
                if (!hasTag(kn, "_char_") && !hasTag(kn, "_click_")) k.setMouseEnabled(false);
            }
        }
        if (hasTag(n, "endd")) f_.end2 = c;
        if (hasTag(n, "startt")) f_.start2 = c;
        if (hasTag(n, "_fillable_")) {
            keep(f_.fillables, c);
            c.gotoAndStop(1);
        }
        if (hasTag(n, "_fillHere_")) f_.fillhere = c;
        if (hasTag(n, "_foodParticle_")) {
            f_.foodParticle = c;
            c.gotoAndStop(1);
        }
        if (hasTag(n, "_glasses_")) keep(f_.glassArray, c);
        if (hasTag(n, "_glassHit_")) keep(f_.glassHitArray, c);
        if (hasTag(n, "_goUpHit_")) f_.changeScene = c;
        if (hasTag(n, "_ground_")) keep(f_.grounds, c);
        // "_ground_actual_" also contains "_ground_", so this clip is in grounds as well.
        if (hasTag(n, "_ground_actual_")) f_.actualGround = c;
        if (hasTag(n, "_hang_")) keep(f_.hang, c);
        if (hasTag(n, "_hangCupHit_")) keep(f_.hangCupHitArray, c);
        if (hasTag(n, "_hitPhone_")) f_.phonePlace = c;
        if (hasTag(n, "_isfood_")) keepFood(c);
        if (hasTag(n, "_itIsDoor_")) keep(f_.itIsDoor, c);
        if (hasTag(n, "_jailDoor_")) keep(f_.jailDoor, c);
        if (hasTag(n, "_lightUp_")) f_.lightUp = c;
        if (hasTag(n, "_phone_")) {
            f_.phone = c;
            c.gotoAndStop(3);
        }
        if (hasTag(n, "_plate_")) keep(f_.plates, c);
        if (hasTag(n, "_policeCar_")) {
            f_.policeCar = c;
            f_.carHome = c.position();
        }
        if (hasTag(n, "_reverse_")) c.gotoAndStop(1);
        if (hasTag(n, "_scanner_")) {
            f_.scannerLight = c;
            c.gotoAndStop("off");
        }
        if (hasTag(n, "_stopAt_")) stopAtValue(c);
        if (hasTag(n, "_stove_")) keep(f_.stove, c);
        if (hasTag(n, "_stroller_")) f_.stroller = c;
        if (hasTag(n, "_vendor_")) {
            f_.vendingMachine = c;
            c.gotoAndStop("nothing");
        }
    }
    // From the highest on the screen to the lowest; grounds at equal height keep their child
    // order.
    std::stable_sort(f_.grounds.begin(), f_.grounds.end(),
                     [](const Clip& a, const Clip& b) { return a.y() < b.y(); });
    // A second pass, because a bag may come before the belt among the children. Bags whose drawn
    // shapes touch the belt are set to its height and listed as its load.
    if (f_.baggage) {
        for (const Clip& c : airport.children()) {
            if (!hasTag(c.name(), "_bag_") || hasTag(c.name(), "_baggage_")) continue;
            if (perfectHit(c, f_.baggage)) {
                c.setY(f_.baggage.y());
                keep(f_.baggageScroller, c);
            }
        }
    }
    // What stands lower on the floor is drawn in front, from the first look on.
    setIndex();
}

void PretendPlayAirport2::keepFood(const Clip& c)
{
    // A food's home is where it was first found, in the floor's own units.
    if (std::find(f_.isFood.begin(), f_.isFood.end(), c) != f_.isFood.end()) return;
    // Entry i of isFoodHome belongs to entry i of isFood, so the two are pushed together. The
    // early return keeps a later scan from replacing the home of a food that has since moved.
    f_.isFood.push_back(c);
    f_.isFoodHome.push_back(c.parent().convert(c.position(), airport));
}

void PretendPlayAirport2::readInside(const Clip& container, int depth)
{
    for (const Clip& c : container.children()) {
        const std::string n = c.name();
        if (hasTag(n, "_drag_")) keep(f_.dragable, c);
        if (depth < 3 && hasTag(n, "_stopAt_")) stopAtValue(c);
        if (hasTag(n, "_plate_")) keep(f_.plates, c);
        if (hasTag(n, "_all_")) keep(f_.allObjectArray, c);
        if (hasTag(n, "_fillable_")) {
            keep(f_.fillables, c);
            c.gotoAndStop(1);
        }
        if (hasTag(n, "_isfood_")) keepFood(c);
        // The caller starts at depth 1, so containers are read down to level 3, where start frames
        // and further containers are left alone.
        if (depth < 3 && hasTag(n, "_draginside_")) readInside(c, depth + 1);
    }
}

void PretendPlayAirport2::setDraggableObjects()
{
    for (const Clip& c : airport.children()) {
        const std::string n = c.name();
        if (hasTag(n, "_drag_")) keep(f_.dragable, c);
        if (hasTag(n, "_draginside_")) readInside(c, 1);
    }
    // dragable outlives a change of floor, so this loop also reaches things found on floors shown
    // earlier. Their listeners went with the last activation and have to be installed again.
    for (const Clip& c : f_.dragable) {
        c.setMouseEnabled(true);
        c.on(
            Pointer::Press, sceneOwner_, [this](const PointerEvent& e) { onDownToDrag(e); },
            "pick");
    }
    for (const Clip& cart : f_.draglrArray)
        cart.on(
            Pointer::Press, sceneOwner_, [this](const PointerEvent& e) { lrDragDown(e); }, "lr");
}

void PretendPlayAirport2::removeAllStuffFromScreen()
{
    if (!airport) return;
    for (const Clip& c : airport.children()) engine().killTweensOf(c);
    if (airoplane) airoplane.gotoAndStop(1);
    carryOwner_.cancelAll();
    currObj = parentObj = curObj = Clip();
    drinkWatch_ = -1;
    sceneOwner_.cancelAll();
    // These ids belonged to watches that have just been cancelled; -1 marks them as not running.
    boardWatch_ = beltWatch_ = -1;
    indicators.clear();
    panelCharArray.clear();
    panelMulArray.clear();
    panelCharArrayXY.clear();
    shiftTargets_.clear();
    panOffset_.reset();
    removeSceneDrag();
    // These lists describe the floor being left and are filled afresh by the next scan. Others,
    // such as dragable, charArray and isFood, keep their entries, and keep() stops a second visit
    // from doubling them.
    for (auto* list :
         {&f_.allObjectArray, &f_.baggageScroller, &f_.platforms, &f_.draglrArray, &f_.chairArray,
          &f_.glassArray, &f_.glassHitArray, &f_.benchArray, &f_.grounds})
        list->clear();
    // Must be emptied together with draglrArray, or the counts would no longer line up with the
    // carts.
    f_.draglrArrayCount.clear();
}

void PretendPlayAirport2::teardown()
{
    // Has to run while airport is still set, as it returns at once on an empty one.
    removeAllStuffFromScreen();
    playingAnimationsOf.clear();
    animationWatch_ = -1;
    channels_.clear();
    airport = Clip();
    // The rest of the app counts its motions at the rate it had before the airport.
    if (rateBefore_ > 0) engine().setFrameRate(rateBefore_);
}

ROZUV_GAME(Gen, PretendPlayAirport2, RootHomeElementAndFolder)

}  // namespace rz::games::scene
