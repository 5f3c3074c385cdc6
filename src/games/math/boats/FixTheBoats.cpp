// The fix-the-boats game: its rounds' numbers, its one-row table, and the play of one game.

#include "games/math/boats/FixTheBoats.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace rz::games::math {

namespace {

constexpr std::string_view music = "Bg18.mp3", instructionFile = "add to make_______Tovian.mp3",
                           windChime = "CommonSounds/Sfx/SfxWindChime4.mp3",
                           arrivalWhistle = "CommonSounds/whistle/Whistle2.mp3",
                           departureWhistle = "CommonSounds/whistle/Whistle17.mp3";
constexpr Millis instructionEvery = 10000, arrivalWhistleAfter = 500, departureWhistleAfter = 1000;
const Color targetColour = Color::rgb(0xFC3E3E);
constexpr std::string_view sailNames[] = {"lft", "rght"};

constexpr FixTheBoatsVariant variants[] = {
    {"FixTheBoats_add_20NX", HomePlace::Corner},
};

// Only the first `count` entries are compared, so places not yet filled play no part; with a count
// of 0 the answer is no.
bool among(const std::array<int, 3>& numbers, int count, int n)
{
    return std::find(numbers.begin(), numbers.begin() + count, n) != numbers.begin() + count;
}

}  // namespace

std::span<const FixTheBoatsVariant> fixTheBoatsVariants()
{
    return variants;
}

// --- A round's numbers ---

BoatsRound drawBoatsRound(Random& r, int previousTarget)
{
    // The three left numbers differ, and so do the three right ones, but a left and a right may be
    // equal: for target 10, 4 + 6 without its left and 6 + 4 without its right both lack a 4. The
    // side a piece is shaped for then tells the two apart.
    BoatsRound p;
    int n = randomRange(r, 9, 20);
    while (n == previousTarget) n = randomRange(r, 9, 20);
    p.target = n;
    for (int k = 0; k < 3; ++k) {
        // The upper bound is drawn too, so that small left numbers come up more often.
        auto draw = [&] { return randomRange(r, 1, n - randomRange(r, 1, n - 1)); };
        // The inner draw lowers the upper bound to somewhere from 1 to n - 1, so neither sail gets
        // 0. For n = 9 and an inner draw of 4, the left is 1 to 5 and the right 4 to 8. A target
        // of at least 9 leaves eight or more left numbers, enough for three different ones.
        int a = draw();
        while (among(p.left, k, a)) a = draw();
        p.left[size_t(k)] = a;
        p.right[size_t(k)] = n - a;
    }
    for (SailSide& s : p.sides) s = randomRange(r, 0, 1) == 0 ? SailSide::Left : SailSide::Right;
    std::array<int, 3> missing{};
    for (size_t k = 0; k < 3; ++k) {
        missing[k] = p.sides[k] == SailSide::Left ? p.left[k] : p.right[k];
        // Number k belongs to boat k, and check_hit relies on that; only the pieces are shuffled
        // later, not this array.
        p.numbers[k] = missing[k];
    }
    // The fourth number differs from the three missing ones, so its piece fits no boat whichever
    // side it is shaped for.
    int extra = randomRange(r, 8, 19);
    while (among(missing, 3, extra)) extra = randomRange(r, 8, 19);
    p.numbers[3] = extra;
    return p;
}

// --- The game ---

FixTheBoats::FixTheBoats(Engine& e, const FixTheBoatsVariant& v)
    : ArithmeticGame(e),
      v_(v),
      dragging_(
          e, owner, [this](const Clip& o) { option_drag(o); },
          [this](const Clip& o) { option_drop(o); })
{
    // The timers are made once and used again in each round by resetting and starting them.
    timer_ins_sound = engine().timer(owner, instructionEvery, 0, [this] { ins_sound(); });
    timer_boatin_sound = engine().timer(owner, arrivalWhistleAfter, 0, [this] { boatin_sound(); });
    timer_boatout_sound =
        engine().timer(owner, departureWhistleAfter, 0, [this] { boatout_sound(); });
}

void FixTheBoats::startGame()
{
    placeHome(v_.home);
    btnHome.show();
    const double W = _width, H = _height;
    bg_ = _mainMc.child("bg");
    scalingheight(bg_, 1.01);
    placing(bg_, W / 2, 0.5 * H);
    // Measured after the scaling, since the boats' and the tray's travel is worked out from this
    // size.
    Rect shown = bg_.bounds(_mainMc);
    bgWidth_ = shown.w;
    bgHeight_ = shown.h;
    bg_.child("star").hide();
    tapHand_ = bg_.child("tapHand");
    tapHand_.gotoAndStop(1);
    tapHand_.setMouseEnabled(false);
    tapHand_.setMouseChildren(false);
    tapHand_.hide();
    confity_ = bg_.child("confity");
    confity_.gotoAndStop(1);
    confity_.hide();
    panel_ = bg_.child("panel");
    head_ = bg_.child("head");
    set_ob();
}

// Runs once, before the first round: gathers the boats and notes where they and the tray rest,
// because each round moves them away and has to bring them back to the same place.
void FixTheBoats::set_ob()
{
    for (const Clip& c : bg_.children()) {
        if (c.kind() != ClipKind::Clip || c.name().find("boat") == std::string::npos) continue;
        // A random starting frame keeps the boats from moving in step.
        c.gotoAndPlay(randomRange(1, c.totalFrames() - 1));
        Clip ins = c.child("boat_ins");
        ins.gotoAndStop(1);
        Clip star = ins.child("star");
        star.gotoAndStop(1);
        star.hide();
        boat.push_back(c);
        // Pushed together with the boat, so both lists share one index.
        boatRest_.push_back(c.position());
    }
    panelRest_ = panel_.position();
    for (std::string_view s : {sounds::pick, sounds::tryAgain, windChime, arrivalWhistle,
                               departureWhistle, sounds::cheer})
        engine().preload(appFile(s));
    engine().preload(soundFolderFile(instructionFile));
    // The music loops through the owner, so that the teardown ends it with everything else.
    loopMusic(music);
    setgame();
}

// The pieces and the sails sit in parents of their own while the hand moves in the background's
// space, so their positions have to be brought there before the hand can travel between them.
Point FixTheBoats::inBg(const Clip& c) const
{
    return c.parent().convert(c.position(), bg_);
}

// Starts a round. The round count goes up first, as the hint, the sailing away and the finale all
// depend on it. `list` holds the pieces back until the instruction has been heard once; ins_comp
// then arms them.
void FixTheBoats::setgame()
{
    ++act_count;
    list = true;
    sail_hit.clear();
    option.clear();
    corr_ans_count = 0;
    // The code below indexes three boats, so with another number no round is set up.
    if (boat.size() != 3) return;

    // Four looks are shuffled and the first three handed out, so no two boats of a round look
    // alike.
    std::vector<int> looks{1, 2, 3, 4};
    ShuffleArray(looks);
    std::copy(looks.begin(), looks.end(), boat_col.begin());
    for (size_t k = 0; k < 3; ++k) {
        Clip ins = boat[k].child("boat_ins");
        ins.gotoAndStop(boat_col[k]);
        for (std::string_view s : sailNames) ins.child(s).gotoAndStop(1);
        boat[k].moveTo(boatRest_[k]);
        // Each boat starts 0.8 of the background's width to the right of its rest and sails in
        // within two seconds.
        boat[k].setX(boatRest_[k].x + 0.8 * bgWidth_);
        engine().tweenTo(owner, boat[k], 2, {.x = boatRest_[k].x});
    }
    timer_boatin_sound.reset();
    timer_boatin_sound.start();

    ins_sound();

    panel_.moveTo({panelRest_.x, 0.6 * bgHeight_});
    engine().tweenTo(owner, panel_, 1, {.y = panelRest_.y}, {.delay = 1});
    head_.setAlpha(0);
    engine().tweenTo(owner, head_, 1, {.alpha = 1});

    for (const Clip& c : panel_.children()) {
        if (c.kind() != ClipKind::Clip || c.name().find("opt") == std::string::npos) continue;
        c.gotoAndStop(1);
        // A piece used in the round before was hidden by rightDrop and has to be shown again.
        c.show();
        option.push_back(c);
    }
    if (option.size() != 4) return;
    // The pieces' own size is noted here because option_drag changes it and option_drop puts it
    // back.
    opScaleX_ = option[0].scaleX();
    opScaleY_ = option[0].scaleY();

    // The last target is passed in so that two rounds in a row don't ask for the same sum.
    round_ = drawBoatsRound(engine().random(), previusAnswer);
    previusAnswer = round_.target;
    Clip header = head_.child("txt");
    header.setText(addToMakeHeading(round_.target));
    header.setTextColor(targetColour, addToMakeFrom, addToMakeTo);

    for (size_t k = 0; k < 3; ++k) {
        Clip ins = boat[k].child("boat_ins");
        Clip lft = ins.child("lft"), rght = ins.child("rght");
        // Both sails get their number, also the missing one, whose text is only hidden; rightDrop
        // can then simply show it.
        lft.child("txt").setText(std::to_string(round_.left[k]));
        rght.child("txt").setText(std::to_string(round_.right[k]));
        lft.child("txt").show();
        rght.child("txt").show();
        Clip gone = round_.sides[k] == SailSide::Left ? lft : rght;
        gone.gotoAndStop(2);
        gone.child("txt").hide();
        // One sail for each boat, in boat order, so that index k means the same boat here, in the
        // round's sides and in its numbers.
        sail_hit.push_back(gone);
    }

    // The clips are shuffled before the numbers are given out, so piece k still carries number k,
    // which is what optionNumber looks up.
    ShuffleArray(option);
    for (size_t k = 0; k < 4; ++k) {
        // The piece's frame is its side plus one; handTween and check_hit compare frames by the
        // same rule.
        option[k].gotoAndStop(int(round_.sides[k]) + 1);
        option[k].child("txt").setText(std::to_string(round_.numbers[k]));
    }
}

// --- The instruction ---

void FixTheBoats::ins_sound()
{
    // The instruction, the target's number and ins_comp follow one another, each started by the
    // end of the one before. The repeat timer enters the same chain.
    instruction_.stop();
    instruction_ = playSound(soundFolderFile(instructionFile));
    instruction_.onComplete(owner, [this] { tapnumber3_fn(); });
}

void FixTheBoats::tapnumber3_fn()
{
    numberVoice_.stop();
    numberVoice_ = playSound(numberVoice(round_.target));
    numberVoice_.onComplete(owner, [this] { ins_comp(); });
}

void FixTheBoats::ins_comp()
{
    // Counted from the end of the speech, so the pause before the next repeat doesn't include the
    // speech itself.
    restartInstructionTimer();
    if (act_count == 1) handTween();
    // The chain ends again after each repeat, but the pieces are armed only the first time in a
    // round.
    if (list) {
        list = false;
        for (const Clip& o : option) dragging_.arm(o);
    }
}

void FixTheBoats::boatin_sound()
{
    // Stops its own timer, so the whistle sounds once for each start.
    timer_boatin_sound.stop();
    playEffect(arrivalWhistle);
}

void FixTheBoats::boatout_sound()
{
    timer_boatout_sound.stop();
    playEffect(departureWhistle);
}

void FixTheBoats::restartInstructionTimer()
{
    timer_ins_sound.reset();
    timer_ins_sound.start();
}

void FixTheBoats::stopInstructionVoices()
{
    instruction_.stop();
    numberVoice_.stop();
}

// --- The hint hand, in round 1 ---

void FixTheBoats::handTween()
{
    if (sail_hit.size() != 3 || option.size() != 4) return;
    // The boat and both ends of the stroke are chosen once; later calls only run the stroke again
    // between the same points.
    if (once) {
        once = false;
        size_t k = size_t(randomRange(0, 2));
        const Clip& sail = sail_hit[k];
        int side = int(round_.sides[k]) + 1, number = round_.numbers[k];
        for (const Clip& o : option) {
            // Number and shape are both compared, since two pieces may carry the same number.
            if (optionNumber(o) == number && o.currentFrame() == side) {
                handFrom_ = inBg(o);
                break;
            }
        }
        handTo_ = inBg(sail);
        tapHand_.show();
        tapHand_.raise();
        tapHand_.moveTo(handFrom_);
    }
    // The first press hides the hand for good.
    if (!tapHand_.visible()) return;
    // A spoken repeat also calls this in round 1, perhaps in the middle of a stroke, so the
    // running one is ended before a new one starts.
    handStroke_.kill();
    handStroke_ =
        engine().tweenTo(owner, tapHand_, 1.8, TweenProps::at(handTo_), {.onComplete = [this] {
                             // The stroke repeats itself by calling back into handTween until the
                             // round is over or a press has hidden the hand.
                             if (act_count != 1 || corr_ans_count >= 3) return;
                             tapHand_.moveTo(handFrom_);
                             handTween();
                         }});
}

// --- Dragging a piece ---

int FixTheBoats::optionNumber(const Clip& piece) const
{
    for (size_t k = 0; k < option.size(); ++k) {
        if (option[k] == piece) return round_.numbers[k];
    }
    // The numbers of a round are all positive, so -1 matches no boat.
    return -1;
}

void FixTheBoats::option_drag(const Clip& piece)
{
    handStroke_.kill();
    engine().killTweensOf(tapHand_);
    tapHand_.hide();
    restartInstructionTimer();
    playEffect(sounds::pick);
    // Held, a piece is as large as the sails it is meant for.
    if (!sail_hit.empty()) {
        piece.setScaleX(sail_hit[0].scaleX());
        piece.setScaleY(sail_hit[0].scaleY());
    }
}

void FixTheBoats::option_drop(const Clip& piece)
{
    // Comes before check_hit on purpose: when the drop wins the round, roundWon resets this timer,
    // and a restart after that would set the repeat going again.
    restartInstructionTimer();
    // The overlap is tested where the piece was let go and at its held size, so it has to come
    // before the piece is sent home and scaled back.
    check_hit(piece);
    dragging_.sendHome(piece);
    piece.setScaleX(opScaleX_);
    piece.setScaleY(opScaleY_);
}

void FixTheBoats::check_hit(const Clip& piece)
{
    if (corr_ans_count >= 3) return;
    int number = optionNumber(piece);
    for (size_t k = 0; k < sail_hit.size(); ++k) {
        const Clip& sail = sail_hit[k];
        if (!piece.hitTestObject(sail)) continue;
        // The right number on the wrong shape is no fix.
        int sailSide = int(round_.sides[k]);
        // A piece that has just filled a sail is hidden, and the visibility test keeps it from
        // filling a second one. Number and side together single out one piece for each sail, so a
        // filled sail can't be counted again either.
        bool fits =
            piece.visible() && number == round_.numbers[k] && piece.currentFrame() == sailSide + 1;
        if (fits) {
            rightDrop(piece, sail);
        } else {
            wrongDrop();
        }
    }
    // Checked after the loop, so the round is won once however many sails the piece touched.
    if (corr_ans_count == 3) roundWon();
}

void FixTheBoats::rightDrop(const Clip& piece, const Clip& sail)
{
    piece.hide();
    sail.gotoAndStop(1);
    sail.child("txt").show();
    ++corr_ans_count;
    std::filesystem::path voice = praiseVoice(arithmeticPraise);
    praise_.stop();
    tryAgain_.stop();
    // The try-again voice was just stopped instead of running to its end, so its gate is opened
    // here.
    pl = true;
    stopInstructionVoices();
    restartInstructionTimer();
    praise_ = playSound(voice);
    buddiesAct("cheer", bg_);
}

void FixTheBoats::wrongDrop()
{
    praise_.stop();
    stopInstructionVoices();
    restartInstructionTimer();
    buddiesAct("droop", bg_);
    // While a try-again voice is running, further wrong drops make the buddies droop but don't
    // start the voice again.
    if (!pl) return;
    pl = false;
    tryAgain_ = playEffect(sounds::tryAgain);
    tryAgain_.onComplete(owner, [this] { pl = true; });
}

// --- The round's end ---

void FixTheBoats::roundWon()
{
    stopInstructionVoices();
    timer_ins_sound.reset();
    playEffect(windChime);
    for (size_t k = 0; k < boat.size(); ++k) {
        Clip star = boat[k].child("boat_ins").child("star");
        star.show();
        star.playOnce(owner, [](const Clip& s) {
            s.hide();
            s.gotoAndStop(1);
        });
        std::function<void()> sailed;
        // The boats leave with the same delay and duration, so the last one alone starts the next
        // round, 3.5 seconds after the win. In the third round this stays empty and nothing
        // follows.
        if (k + 1 == boat.size() && act_count < 3) sailed = [this] { setgame(); };
        engine().tweenTo(owner, boat[k], 2, {.x = boat[k].x() - 0.77 * bgWidth_},
                         {.delay = 1.5, .onComplete = sailed});
    }
    std::function<void()> slid;
    // In the third round the finale hangs on the tray instead, which is gone after 0.7 seconds, so
    // the celebration starts while the boats are still there.
    if (act_count >= 3) slid = [this] { finalCelebration(); };
    engine().tweenTo(owner, panel_, 0.7, {.y = 0.5 * bgHeight_}, {.onComplete = slid});
    engine().tweenTo(owner, head_, 0.7, {.alpha = 0});
    timer_boatout_sound.reset();
    timer_boatout_sound.start();
    // Pieces stay disarmed until ins_comp arms them in the next round, so none can be moved while
    // the boats change.
    for (const Clip& o : option) dragging_.disarm(o);
    dragging_.letGo();
}

void FixTheBoats::finalCelebration()
{
    stopInstructionVoices();
    timer_ins_sound.reset();
    confity_.show();
    confity_.raise();
    playEffect(sounds::cheer);
    buddiesAct("cheer", bg_);
    btnHome.hide();
    confity_.playOnce(owner, [this](const Clip&) { confity_comp(); });
}

// The last step of the game: the end is reported only after the confetti has played through.
void FixTheBoats::confity_comp()
{
    confity_.hide();
    confity_.gotoAndStop(1);
    dispatchEnd();
}

void FixTheBoats::teardown()
{
    // Safe at any moment, also before the movie has come: only what exists is released.
    for (const Timer& t : {timer_ins_sound, timer_boatin_sound, timer_boatout_sound}) t.stop();
    dragging_.letGo();
    for (const Clip& o : option) dragging_.disarm(o);
    handStroke_.kill();
    // The boats, the tray, the hand and the header's fade stop where they are.
    for (const Clip& b : boat) engine().killTweensOf(b);
    for (const Clip& c : {panel_, tapHand_, head_}) {
        if (c) engine().killTweensOf(c);
    }
    boat.clear();
    option.clear();
    sail_hit.clear();
    bg_ = panel_ = head_ = tapHand_ = confity_ = Clip();
}

ROZUV_GAME_VARIANTS(math, variants, FixTheBoats, RootAndHome)

}  // namespace rz::games::math
