// The dino-teeth game: three dinosaurs, each arriving, crashing and losing its teeth; the tiles
// dropped onto the teeth; the brushing; the star, the exit and the finale.

#include <algorithm>
#include <cmath>

#include "games/math/dino_teeth/DinoTeeth.h"

namespace rz::games::math {

namespace {

// Runs each problem as a chain of callbacks in which a finished animation, sound or tween starts
// the next step. A problem is drawn before the approach animation, and setGame writes it on the
// teeth and tiles once that animation has ended. Dropped tiles pass through onUp and rightDrop,
// and the last right one brings in the brush, whose moves clean the teeth until brushingDone
// starts the star. The star leads to playConfity, by way of dinoLeaves except on the last
// dinosaur, and buildRound resets the shared lists and flags for the next problem. The order
// matters because the clip handles are looked up again for each dinosaur and setGame appends to
// lists it expects to find empty.
constexpr DinoLook looks[] = {
    {66, 96, "CommonSounds/vehicle/skateboard.mp3"},
    {66, 96, "CommonSounds/vehicle/toycar.mp3"},
    {111, 139, "CommonSounds/actions/Walking4.mp3"},
    {66, 96, "CommonSounds/vehicle/toycar.mp3"},
    {111, 139, "CommonSounds/actions/Walking4.mp3"},
    {111, 139, "CommonSounds/actions/Walking4.mp3"},
};

// The praise after a brushing: the first eleven of the arithmetic games' list.
const std::vector<std::string> dinoPraise(arithmeticPraise.begin(), arithmeticPraise.begin() + 11);

// Two tags let the press on the waiting brush be removed without touching the drag handlers, which
// all share the other tag.
constexpr std::string_view brushTag = "brush", brush3Tag = "brush3";

// Animated children of `holder` in child order, shapes, pictures and texts left out.
std::vector<Clip> animatedChildren(const Clip& holder)
{
    std::vector<Clip> out;
    for (auto& c : holder.children()) {
        if (c.kind() == ClipKind::Clip) out.push_back(c);
    }
    return out;
}

// By instance name, compared as text: a name ending in 10 comes before one ending in 2.
void sortByName(std::vector<Clip>& clips)
{
    // The sort is stable, so clips with equal names keep their child order.
    std::stable_sort(clips.begin(), clips.end(),
                     [](const Clip& a, const Clip& b) { return a.name() < b.name(); });
}

}  // namespace

// The span views a constant table of static lifetime, so callers may keep it.
std::span<const DinoLook> dinoLooks()
{
    return looks;
}

DinoTeeth::DinoTeeth(Engine& e, const DinoTeethVariant& v)
    : ArithmeticGame(e),
      v_(v),
      tiles_(
          e, owner, [this](const Clip& t) { onDown(t); }, [this](const Clip& t) { onUp(t); })
{}

void DinoTeeth::startGame()
{
    placeHome(v_.home);
    loopMusic("Bg21.mp3");
    problem_ = drawDinoProblem(engine().random(), v_);
    playDinoFallingAnimation();
}

// --- The approach ---

void DinoTeeth::playDinoFallingAnimation()
{
    // brushingDone leaves this flag set to keep the brushing sound silent, so it must be cleared
    // before the next dinosaur can be brushed.
    isSndPlaying_ = false;
    _mainMc.gotoAndStop(2);
    Clip scene = _mainMc.child("mainMovieClip");
    Clip dino = scene.child("dino");
    dino.gotoAndStop(1);
    // Art with more frames than the family has looks shows only the family's looks.
    int frames = std::clamp(dino.totalFrames(), 1, v_.looks);
    // Frames count from 1 and the table from 0: frame 3 takes looks[2], the walking dinosaur with
    // its crash at frame 111 and teeth falling at 139. With v_.looks at 6, art of 8 frames draws
    // from 1 to 6 and art of 4 frames from 1 to 4. v_.looks must not exceed the table's length.
    int n = randomRange(1, frames);
    look_ = &looks[size_t(n - 1)];
    dino.gotoAndStop(n);
    innerDino_ = dino.child("innerDino");
    innerDino_.gotoAndStop(1);
    scalingheight(scene, 1.01);
    placing(scene, _width / 2, _height / 2);
    dino.moveTo(scene.child("dinoHitArea").position());
    innerDino_.gotoAndPlay(1);
    loopApproachSound();
    innerDino_.onceAt(look_->hitFrame, owner, [this](const Clip&) { atFrameHit(); });
    innerDino_.onceAt(look_->teethFallFrame, owner,
                      [this](const Clip&) { playSound(soundFolderFile("teethfall.mp3")); });
    innerDino_.onceAtEnd(owner, [this](const Clip& inner) {
        inner.stop();
        // Stopped here as well as at the crash, so the loop cannot outlast the animation if the
        // hit frame is never reached.
        vehicleSndChan_.stop();
        getReadyForSetGame();
    });
}

// Each pass plays the sound anew and stores its channel in the member, so a stop from atFrameHit
// or the animation's end always reaches the sound now playing.
void DinoTeeth::loopApproachSound()
{
    vehicleSndChan_ = playEffect(look_->approachSound);
    // A sound that cannot be played ends the loop rather than spin it.
    if (!vehicleSndChan_ || vehicleSndChan_.length() <= 0) return;
    vehicleSndChan_.onComplete(owner, [this] { loopApproachSound(); });
}

void DinoTeeth::atFrameHit()
{
    playSound(soundFolderFile("dinotreeimpact.mp3"));
    vehicleSndChan_.stop();  // a stopped sound never ends, so the loop is over
}

// Looks up the clips of the main clip's third frame, lays them out and hands over to setGame. The
// handles are valid for this dinosaur's visit to the frame, so the lookups must follow the frame
// change and are repeated for every problem.
void DinoTeeth::getReadyForSetGame()
{
    _mainMc.gotoAndStop(3);
    scene_ = _mainMc.child("mainMovieClip");
    scene_.gotoAndStop(1);
    dino_ = _mainMc.child("dino");
    tempTarget_ = dino_.child("panelTarget");
    tempPanel_ = _mainMc.child("panel");
    brush_ = _mainMc.child("brush");
    brush_.gotoAndStop(1);
    // The foam's first frame is its empty rest: while it works it loops over the frames after it.
    Clip fogg = brush_.child("fogg");
    fogg.setFrameScript(fogg.totalFrames(), owner, [fogg] { fogg.gotoAndPlay(2); });
    brush3_ = _mainMc.child("brush3");
    tapHandBrush_ = _mainMc.child("tapHandBrush");
    victory_ = _mainMc.child("victory");
    tapHand1_ = tempPanel_.child("tapHand1");
    tapHand1_.gotoAndStop(1);
    tapHand1_.hide();
    // The hint hands lie over the tile or brush they point at; if they took the pointer, they
    // would catch the press meant for what is beneath.
    for (const Clip& hand : {tapHand1_, tapHandBrush_}) {
        hand.setMouseEnabled(false);
        hand.setMouseChildren(false);
    }
    const double W = _width, H = _height;
    scalingheight(tempPanel_, 0.175);
    placing(tempPanel_, W / 2, H);
    scalingheight(scene_, 1.01);
    placing(scene_, W / 2, H / 2);
    scalingheight(dino_, 1);
    placing(dino_, W / 2, H / 2);
    scalingheight(victory_, 1.01);
    placing(victory_, W / 2, H / 2);
    for (const Clip& c : {brush_, brush3_, tapHandBrush_}) scalingheight(c, 0.15);
    // The friend stands at the left, above the tray: beside the dinosaur where the screen is
    // wide enough, else at the edge.
    if (Clip buddy = _mainMc.find("buddy")) {
        scalingheight(buddy, 0.3);
        double w = buddy.width();
        // The friend's width is read after scaling. With a width of 200 and a dinosaur 800 wide, a
        // screen of 1600 gives max(120, 800 - 400 - 120) = 280, while one of 1000 gives max(120,
        // -20) = 120, the edge position.
        placing(buddy, std::max(0.6 * w, W / 2 - dino_.width() / 2 - 0.6 * w), 0.8 * H);
    }
    if (index_ == 0) {
        instructionSndChan_ = playSound(soundFolderFile("fix dinos teeth.mp3"));
        // A voice that cannot be played ends on a later turn, so the tiles come alive then.
        if (instructionSndChan_) {
            instructionSndChan_.onComplete(owner, [this] { addTheListeners(); });
        } else {
            // The zero delay matters: a direct call would run before setGame has filled
            // TargetMcArr_, arm nothing and set armed_, and the later call would then return at
            // once.
            instructionFallback_ = engine().delay(owner, 0, [this] { addTheListeners(); });
        }
    }
    setGame();
}

// --- The answer ---

void DinoTeeth::setGame()
{
    // Puts the tray, hints and celebration clips in their starting state, then spreads problem_
    // over the teeth and tiles. The clip lists are only appended to here, so they must be empty on
    // entry; buildRound and teardown see to that.
    const double H = _height;
    // The tray starts its own height below its resting place and slides up within a second.
    tempPanel_.setY(H + tempPanel_.height());
    engine().tweenTo(owner, tempPanel_, 1, {.y = H});
    brush_.child("fogg").gotoAndStop(1);
    brush_.hide();
    tempTarget_.gotoAndStop(1);
    star_ = tempTarget_.child("star");
    star_.gotoAndStop(1);
    star_.hide();
    tapHand1_.gotoAndStop(1);
    tapHand1_.hide();
    tapHandBrush_.gotoAndStop(1);
    tapHandBrush_.hide();
    for (auto& v : _mainMc.childrenNamedLike("victory")) {
        v.gotoAndStop(1);
        if (v_.finale == DinoFinale::ConfettiOnAFrame) {
            if (Clip confity = v.find("confity")) confity.gotoAndStop(1);
        }
        v.hide();
    }
    // The teeth, and the tray's clips.
    for (auto& c : animatedChildren(tempTarget_)) {
        // The star is a child of the same clip as the teeth; without this it would be sorted among
        // them and could be given a piece of the problem.
        if (c.name() == "star") continue;
        c.gotoAndStop(1);
        letterTarget_.push_back(c);
    }
    std::vector<Clip> letterObj;
    for (auto& c : animatedChildren(tempPanel_)) {
        if (c.name() == "ln" || c.name() == "tap") continue;
        c.gotoAndStop(1);
        // Every candidate is hidden first and those paired with a tooth are shown again below, so
        // a clip that matches no tooth stays out of sight.
        c.hide();
        letterObj.push_back(c);
    }
    sortByName(letterObj);
    // The problem on the teeth.
    sortByName(letterTarget_);
    teethValues_.clear();
    // The first five teeth by name carry the problem. Further teeth stay in letterTarget_ on frame
    // 1, where brushing does not count them.
    for (size_t k = 0; k < 5 && k < letterTarget_.size(); ++k) {
        Clip tooth = letterTarget_[k];
        tooth.gotoAndStop(1);
        ObjMcArr_.push_back(tooth);
        tooth.child("letter").setText(problem_.teeth[k]);
        // A tooth reading 7+5 gets the value 12. In a one-blank problem such as 8 + 5 = 13 the
        // teeth get 8, 0, 5, 0 and 13, since a lone sign yields 0; the last value is the one a
        // drop is checked against.
        teethValues_.push_back(toothValue(problem_.teeth[k], v_.op));
    }
    // Hides only the text: the answer stays in teethValues_, and rightDrop writes it out on the
    // tooth's second frame.
    if (ObjMcArr_.size() == 5 && v_.mode == DinoMode::OneBlank)
        ObjMcArr_[4].child("letter").setAlpha(0);
    // Each tile pairs with the one tooth whose name holds its own.
    for (auto& c : letterObj) {
        for (auto& tooth : ObjMcArr_) {
            if (tooth.name().find(c.name()) != std::string::npos) TargetMcArr_.push_back(c);
        }
    }
    tileNumbers_.clear();
    firstMc_ = {};
    // The number of the tile the hint hand picks up. It matches the tooth tileHintAtEnd glides to,
    // the last one for one blank and the first otherwise, so the hint shows a correct move.
    int firstValue = v_.mode == DinoMode::OneBlank ? problem_.answer
                                                   : (teethValues_.empty() ? 0 : teethValues_[0]);
    for (size_t k = 0; k < TargetMcArr_.size() && k < 5; ++k) {
        Clip tile = TargetMcArr_[k];
        tile.show();
        tile.child("letter").setText(std::to_string(problem_.tiles[k]));
        // Kept in step with TargetMcArr_: tileNumber finds a tile's number by its position in that
        // list.
        tileNumbers_.push_back(problem_.tiles[k]);
        if (!firstMc_ && problem_.tiles[k] == firstValue) firstMc_ = tile;
    }
    // The tiles stand edge to edge, centred on the tray's origin.
    if (!TargetMcArr_.empty()) {
        Clip ln = tempPanel_.child("ln");
        double w = TargetMcArr_[0].width(), L = ln.width(), lnH = ln.height();
        double x = -L / 2 + (L - 5 * w) / 2 + w / 2;
        for (auto& tile : TargetMcArr_) {
            placing(tile, x, -lnH / 2);
            x += tile.width();
        }
    }
    // Later problems have no instruction to wait for; on the first, the end of the voice arms the
    // tiles instead.
    if (index_ != 0) addTheListeners();
}

// Arms the tiles once per problem; buildRound clears armed_ for the next one. The hint starts by
// itself just once, on the first problem, though onUp may bring it back.
void DinoTeeth::addTheListeners()
{
    if (armed_) return;
    armed_ = true;
    for (auto& tile : TargetMcArr_) tiles_.arm(tile);
    if (firstMc_) tapHand1_.moveTo(firstMc_.position());
    if (!isTapHandUsed_ && index_ == 0) {
        isTapHandUsed_ = true;
        startTileHint();
    }
}

// One half of a loop with tileHintAtEnd: the tap plays to its end, the hand glides to the tooth,
// and the glide's end calls this again. Stopping it takes both killing the glide and clearing the
// last frame's script, as onDown does.
void DinoTeeth::startTileHint()
{
    if (!firstMc_) return;
    tapHand1_.moveTo(firstMc_.position());
    tapHand1_.show();
    tapHand1_.gotoAndPlay(1);
    tapHand1_.onceAtEnd(owner, [this](const Clip&) { tileHintAtEnd(); });
}

// The hand has tapped the tile: it glides to the tooth, then starts over at the tile.
void DinoTeeth::tileHintAtEnd()
{
    tapHand1_.gotoAndStop(1);
    if (ObjMcArr_.empty()) return;
    Clip tooth = v_.mode == DinoMode::OneBlank ? ObjMcArr_.back() : ObjMcArr_.front();
    // The hand lives in the tray and the tooth in the dinosaur, so the tooth's origin goes through
    // global coordinates into the tray's.
    Point to = tempPanel_.globalToLocal(tooth.localToGlobal({0, 0}));
    engine().tweenTo(owner, tapHand1_, 1, {.x = to.x, .y = to.y},
                     {.onComplete = [this] { startTileHint(); }});
}

int DinoTeeth::tileNumber(const Clip& tile) const
{
    for (size_t k = 0; k < TargetMcArr_.size() && k < tileNumbers_.size(); ++k) {
        if (TargetMcArr_[k] == tile) return tileNumbers_[k];
    }
    return -1;
}

// The number is written after the frame change, so it lands on the letter of the frame now
// showing. The hint's glide is killed before the hand is hidden, else its completion would show
// the hand again.
void DinoTeeth::onDown(const Clip& tile)
{
    playEffect(sounds::pick);
    tile.gotoAndStop(2);
    tile.child("letter").setText(std::to_string(tileNumber(tile)));
    engine().killTweensOf(tapHand1_);
    if (tapHand1_.visible()) {
        tapHand1_.gotoAndStop(1);
        tapHand1_.clearFrameScript(tapHand1_.totalFrames());
        tapHand1_.hide();
    }
}

// Compares bounding boxes, both measured on the stage because the clips have different parents.
bool DinoTeeth::overlaps(const Clip& a, const Clip& b) const
{
    Clip stage = engine().stage();
    return a.bounds(stage).intersects(b.bounds(stage));
}

// A drop counts when the tile's hit area overlaps a tooth's and the numbers agree. It changes the
// teeth, count and sound itself; a false return leaves everything as it was, and onUp deals with
// the tile either way.
bool DinoTeeth::rightDrop(const Clip& tile)
{
    int number = tileNumber(tile);
    Clip hitObj = tile.child("hitObj");
    if (v_.mode == DinoMode::OneBlank) {
        if (ObjMcArr_.size() < 5 || !overlaps(hitObj, ObjMcArr_[4].child("hit")) ||
            number != teethValues_[4])
            return false;
        ++count_;
        playSound(numberVoice(number));
        // The single right tile turns all the teeth to frame 2, the frame onBrushMove cleans, so
        // the whole equation has to be brushed and not just the answer.
        for (size_t k = 0; k < ObjMcArr_.size(); ++k) {
            ObjMcArr_[k].gotoAndStop(2);
            ObjMcArr_[k].at("target1.letter2").setText(problem_.teeth[k]);
        }
        return true;
    }
    for (size_t k = 0; k < ObjMcArr_.size(); ++k) {
        // A tooth with another number is skipped rather than ending the search, so a tile touching
        // two teeth still counts for the one that matches.
        if (!overlaps(hitObj, ObjMcArr_[k].child("hit")) || teethValues_[k] != number) continue;
        ObjMcArr_[k].gotoAndStop(2);
        ObjMcArr_[k].at("target1.letter2").setText(std::to_string(number));
        ++count_;
        playSound(numberVoice(number));
        return true;
    }
    return false;
}

void DinoTeeth::onUp(const Clip& tile)
{
    if (rightDrop(tile)) {
        tiles_.disarm(tile);
        tile.hide();
        buddiesAct("cheer");
        // One blank needs one right tile; otherwise each tooth with a text needs its own, five
        // when the art has them all.
        size_t needed = v_.mode == DinoMode::OneBlank ? 1 : ObjMcArr_.size();
        if (size_t(count_) == needed) answered();
    } else {
        tiles_.sendHome(tile);
        tile.gotoAndStop(1);
        tile.child("letter").setText(std::to_string(tileNumber(tile)));
        tapHand1_.raise();
        buddiesAct("droop");
        // The flag keeps "Try again" from overlapping itself: a wrong drop while it still sounds
        // sends the tile home without a second voice.
        if (playWrongSnd_) {
            playWrongSnd_ = false;
            wrongSndChan_ = playEffect(sounds::tryAgain);
            wrongSndChan_.onComplete(owner, [this] { playWrongSnd_ = true; });
        }
    }
    // An accepted tile is hidden, so this holds until the first right drop. On the first dinosaur
    // a wrong drop therefore brings the hint back, and a right one ends it.
    bool allShown = std::all_of(TargetMcArr_.begin(), TargetMcArr_.end(),
                                [](const Clip& t) { return t.visible(); });
    if (allShown && index_ == 0) {
        startTileHint();
    } else {
        tapHand1_.gotoAndStop(1);
        tapHand1_.clearFrameScript(tapHand1_.totalFrames());
        tapHand1_.hide();
    }
}

void DinoTeeth::answered()
{
    engine().tweenTo(owner, tempPanel_, 1, {.y = _height + tempPanel_.height()});
    onObjectSndComplete();
}

// --- The brushing ---

void DinoTeeth::onObjectSndComplete()
{
    brush3_.moveTo(dino_.position());
    brush_.child("fogg").gotoAndStop(1);
    brush_.hide();
    brush3_.show();
    // The resting x must be read before the brush is moved off the left edge, as it is where the
    // slide ends.
    double restX = brush3_.x();
    brush3_.setX(-brush3_.width());
    engine().tweenTo(owner, brush3_, 0.8, {.x = restX},
                     {.onStart = [this] { playSound(soundFolderFile("Brushing Time!.mp3")); },
                      .onComplete = [this] { onBrushTweenComp(); }});
    // Cleared here for the next problem, since buildRound does not reset it.
    count_ = 0;
}

// The waiting brush can be pressed only once it has arrived. The hand appears on the first
// dinosaur alone, and not after the brush has been picked up.
void DinoTeeth::onBrushTweenComp()
{
    if (!isBrushTapHandUsed_ && index_ == 0) {
        tapHandBrush_.moveTo(brush3_.position());
        tapHandBrush_.show();
        tapHandBrush_.gotoAndPlay(1);
        brushHintCycle();
    }
    brush3_.on(
        Pointer::Press, owner, [this](const PointerEvent& e) { brush3Down(e); }, brush3Tag);
}

// The hand taps the brush, glides to the teeth, taps there and glides back, until the brush is
// picked up. It rests on its frame during each glide.
void DinoTeeth::brushHintCycle()
{
    Clip hand = tapHandBrush_;
    hand.setFrameScript(6, owner, [this, hand] {
        hand.stop();
        Point to = hand.parent().globalToLocal(tempTarget_.localToGlobal({0, 0}));
        engine().tweenTo(owner, hand, 0.5, {.x = to.x, .y = to.y},
                         {.onComplete = [hand] { hand.play(); }});
    });
    hand.setFrameScript(hand.totalFrames(), owner, [this, hand] {
        hand.stop();
        Point back = brush3_.position();
        engine().tweenTo(owner, hand, 1, {.x = back.x, .y = back.y},
                         {.onComplete = [hand] { hand.gotoAndPlay(1); }});
    });
}

// Ends the hint wherever it stands: a glide under way would set the hand playing again when done,
// and the scripts on frame 6 and the last frame would start new glides. Both frames must match
// those set in brushHintCycle.
void DinoTeeth::stopBrushHint()
{
    if (!tapHandBrush_.visible()) return;
    engine().killTweensOf(tapHandBrush_);
    tapHandBrush_.clearFrameScript(6);
    tapHandBrush_.clearFrameScript(tapHandBrush_.totalFrames());
    tapHandBrush_.gotoAndStop(1);
    tapHandBrush_.hide();
}

// Swaps the waiting brush for the working one, which is placed before holdBrush starts the drag.
// This happens once per dinosaur; later pickups go through onBrushDown.
void DinoTeeth::brush3Down(const PointerEvent&)
{
    isBrushTapHandUsed_ = true;
    stopBrushSound();
    stopBrushHint();
    brush_.show();
    brush3_.hide();
    brush3_.off(Pointer::Press, owner, brush3Tag);
    brush_.moveTo(dino_.position());
    holdBrush();
}

void DinoTeeth::onBrushDown(const PointerEvent&)
{
    // A second press while the brush is held is ignored, so the drag and its stage handlers are
    // not set up twice.
    if (brushHeld_) return;
    stopBrushSound();
    brush3_.hide();
    brush_.show();
    holdBrush();
}

void DinoTeeth::holdBrush()
{
    brushHeld_ = true;
    brush_.startDrag();
    Clip b = brush_;
    // Ends the drag if the owner is cancelled while the brush is still held.
    OwnerRef(owner).onCancel([b] { b.stopDrag(); });
    Clip stage = engine().stage();
    stage.on(
        Pointer::Move, owner, [this](const PointerEvent&) { onBrushMove(); }, brushTag);
    auto up = [this](const PointerEvent&) { onStageUp(); };
    // Listening on the stage catches a release anywhere, even when the pointer is no longer over
    // the brush.
    stage.on(Pointer::Release, owner, up, brushTag);
    stage.on(Pointer::ReleaseOutside, owner, up, brushTag);
    // Removed before being added again, so repeated pickups do not pile up handlers.
    brush_.off(Pointer::Press, owner, brushTag);
    brush_.on(
        Pointer::Press, owner, [this](const PointerEvent& ev) { onBrushDown(ev); }, brushTag);
}

// Each pointer move takes alphaRate off the dirt of every tooth under the brush tip, whatever the
// distance or time between moves, so a brush held still cleans nothing.
void DinoTeeth::onBrushMove()
{
    if (!brushHeld_) return;
    Clip tip = brush_.child("brushTip"), fogg = brush_.child("fogg");
    for (auto& tooth : letterTarget_) {
        if (!overlaps(tooth.child("hit"), tip)) continue;
        if (!fogg.isPlaying()) fogg.play();
        if (tooth.currentFrame() == 2) {
            Clip dirt = tooth.child("target1");
            double left = dirt.alpha() - alphaRate;
            dirt.setAlpha(std::max(0.0, left));
            // The small margin absorbs rounding from repeated subtraction, which could otherwise
            // demand one more move. Going to frame 3 takes the tooth out of the frame 2 test, so
            // it is counted once.
            if (left <= cleanAt + 1e-9) {
                tooth.gotoAndStop(3);
                ++teethCount_;
            }
        }
        if (!isSndPlaying_) {
            brushSndChan_ = playSound(soundFolderFile("brushingsfx.mp3"));
            isSndPlaying_ = true;
            brushSndChan_.onComplete(owner, [this] { isSndPlaying_ = false; });
        }
    }
    // The test is against the whole set of teeth, so foam and sound carry on across the gaps
    // between them and stop once the tip leaves the set.
    if (!overlaps(tip, tempTarget_)) {
        fogg.gotoAndStop(1);
        stopBrushSound();
    }
    // Teeth reach frame 2 through ObjMcArr_ alone, so its size is the number to clean.
    if (teethCount_ >= int(ObjMcArr_.size())) brushingDone();
}

// The flag is cleared by hand because a stopped sound does not report completion; left set, it
// would keep the brushing sound from starting again.
void DinoTeeth::stopBrushSound()
{
    brushSndChan_.stop();
    isSndPlaying_ = false;
}

// Lets go of the brush and returns it to the dinosaur. Its press handler stays, and so do the
// dirt's alpha and the count of clean teeth, so brushing resumes where it left off.
void DinoTeeth::onStageUp()
{
    Clip stage = engine().stage();
    for (Pointer p : {Pointer::Move, Pointer::Release, Pointer::ReleaseOutside})
        stage.off(p, owner, brushTag);
    brushHeld_ = false;
    brush_.stopDrag();
    brush_.child("fogg").gotoAndStop(1);
    brush_.moveTo(dino_.position());
    stopBrushSound();
}

// Takes away every way to pick up or move the brush before the star starts, so it runs once per
// dinosaur. The star plays while the brush slides off, and the praise waits until the brush is
// gone.
void DinoTeeth::brushingDone()
{
    brushSndChan_.stop();
    isSndPlaying_ = true;  // nothing starts the brushing sound again
    brush_.off(Pointer::Press, owner, brushTag);
    brushHeld_ = false;
    brush_.stopDrag();
    brush_.child("fogg").gotoAndStop(1);
    Clip stage = engine().stage();
    for (Pointer p : {Pointer::Move, Pointer::Release, Pointer::ReleaseOutside})
        stage.off(p, owner, brushTag);
    engine().tweenTo(owner, brush_, 0.8, {.x = -brush_.width()}, {.onComplete = [this] {
                         brush_.child("fogg").gotoAndStop(1);
                         brush_.hide();
                         praise(dinoPraise);
                     }});
    star_.show();
    star_.raise();
    star_.gotoAndPlay(1);
    playEffect(sounds::star);
    buddiesAct("cheer");
    star_.setFrameScript(star_.totalFrames(), owner, [this] { starLastFrame(); });
}

// --- The end of a problem ---

void DinoTeeth::starLastFrame()
{
    ++starPlayCount_;
    // The star plays twice: its first end brings the count to 1 and replays it, the second to 2
    // and moves on.
    if (starPlayCount_ < 2) {
        star_.gotoAndPlay(1);
        return;
    }
    star_.gotoAndStop(1);
    star_.clearFrameScript(star_.totalFrames());
    starPlayCount_ = 0;
    // index_ counts from 0, so in a game of three the dinosaurs 0 and 1 walk off and dinosaur 2
    // stays for the ending.
    if (index_ + 1 == roundsPerGame()) {
        playConfity();
    } else {
        dinoLeaves();
    }
}

void DinoTeeth::dinoLeaves()
{
    double w = dino_.width();
    // On a screen 1600 wide a dinosaur 800 wide slides to x = -(400 + 200) = -600.
    engine().tweenTo(owner, dino_, 0.5, {.x = -(_width / 4 + w / 4)},
                     {.onStart = [this] { playSound(soundFolderFile("clumsydinoexit.mp3")); },
                      .onComplete =
                          [this] {
                              scene_.gotoAndPlay(2);
                              scene_.onceAtEnd(owner, [this](const Clip& s) {
                                  s.gotoAndStop(1);
                                  playConfity();
                              });
                          }});
}

// Clears what setGame appends to and what brushing and arming left behind, then draws a new
// problem. All of this must come before the approach, whose end leads to setGame.
void DinoTeeth::buildRound()
{
    letterTarget_.clear();
    ObjMcArr_.clear();
    TargetMcArr_.clear();
    tileNumbers_.clear();
    isSndPlaying_ = false;
    teethCount_ = 0;
    armed_ = false;
    ++index_;
    problem_ = drawDinoProblem(engine().random(), v_);
    playDinoFallingAnimation();
}

GameBase::Celebration DinoTeeth::gameEndCelebration()
{
    std::vector<std::filesystem::path> cheer{appFile(sounds::cheer)};
    victory_.show();
    // With its own timeline the victory clip is both the picture and the animation. Otherwise one
    // of its first two frames is picked as the picture and the confetti inside does the playing,
    // so the confetti is looked up after the frame is chosen.
    if (v_.finale == DinoFinale::OwnTimeline) return finale(victory_, victory_, std::move(cheer));
    victory_.gotoAndStop(randomRange(1, 2));
    Clip confity = victory_.child("confity");
    Celebration c = finale(victory_, confity, std::move(cheer));
    // The celebration's picture stays as the game ends; only the confetti goes.
    c.hide = false;
    c.atEnd = [confity] { confity.hide(); };
    return c;
}

void DinoTeeth::teardown()
{
    // The brush is first looked up after an approach has ended, so a game closed before that has
    // none to stop.
    if (brush_) brush_.stopDrag();
    letterTarget_.clear();
    ObjMcArr_.clear();
    TargetMcArr_.clear();
    tileNumbers_.clear();
}

}  // namespace rz::games::math
