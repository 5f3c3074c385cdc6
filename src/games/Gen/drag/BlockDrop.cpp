/*
 * Runs a puzzle in which pieces are dragged onto slots, in a dino or a train skin.
 * visibleBlockTrue builds a round and arms its pieces; onUp judges each drop, and the last right
 * one hands over to roundComplete. From there the character's animation leads: noAddFrameNeeded
 * looks at it on frames, and dinoDriver or trainDriver moves it from state to state, starts the
 * celebration and brings the next round. The clips of slots and pieces are collected once at the
 * start and used again in each round, while round_, fillOrNot and countMainWordGame hold what
 * belongs to the current one.
 */
#include "games/Gen/drag/BlockDrop.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>

#include "games/base/text_parts.h"

namespace rz::games {

using block::Skin;

// What the two skins do differently.
struct BlockSkin
{
    Skin skin;
    std::string_view slotWord, pieceWord;
    double growth;        // of the slots when a word is complete
    bool refusedIsWrong;  // a hit on a slot that refuses: a wrong drop, or ignored
    bool restoreOrder;    // the dragged piece goes back to its place among its siblings
    std::string_view idle, wrong, right, after;  // the character's states
};

namespace {

constexpr BlockSkin dinoSkin{Skin::Dino, "Targetobj", "obj",   1.3,     true,
                             false,      "idle",      "no_no", "right", "victory"};
constexpr BlockSkin trainSkin{Skin::Train, "block", "cube",  1.2,     false,
                              true,        "idle",  "no_no", "happy", "screen_OUT"};

// The first round's hint hand shows the move three times, then rests at the piece and shows it
// again after a while: a child who is thinking is not hurried, and the screen can sleep.
constexpr int handPasses = 3;
constexpr double handPause = 15;

// What fillOrNot holds at a slot that a right piece has filled.
const std::string filled = "1";

constexpr std::string_view burst = "CommonSounds/other sounds/BalloonBurst2.mp3",
                           cheer = "CommonSounds/emotions/WooHooCartoon4.mp3";

// The sounds the dino's intro names (INTRO, INTROTHEN).
std::string_view introSoundOf(std::string_view name)
{
    static const std::map<std::string_view, std::string_view, std::less<>> files = {
        {"wind", "CommonSounds/Sfx/windsound.mp3"},
        {"walk", "CommonSounds/actions/Walking4.mp3"},
        {"boing", "CommonSounds/boing/boing hit2.mp3"},
        {"whistle", "CommonSounds/whistle/Whistle18.mp3"}};
    auto it = files.find(name);
    return it == files.end() ? std::string_view() : it->second;
}

// The number in a clip's name after its word: "Targetobj12" is 12.
int numberIn(const std::string& name, std::string_view word)
{
    size_t at = name.find(word);
    // 0 also comes back when no digit follows the word. Slots and pieces are looked up from 1, so
    // such a clip is never found by number.
    if (at == std::string::npos) return 0;
    return std::atoi(name.c_str() + at + word.size());
}

int asNumber(const std::string& text)
{
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "12" gives 12, while "12a", a letter, a sign or an empty
    // text gives 0.
    return end && *end == '\0' && !text.empty() ? int(v) : 0;
}

}  // namespace

ROZUV_GAME(Gen, Gen_ClumsyDino, RootHomeElementAndFolder)
ROZUV_GAME(Gen, Gen_SpellingTrain, RootHomeElementAndFolder)

Gen_ClumsyDino::Gen_ClumsyDino(Engine& e) : BlockDrop(e, dinoSkin) {}
Gen_SpellingTrain::Gen_SpellingTrain(Engine& e) : BlockDrop(e, trainSkin) {}

BlockDrop::BlockDrop(Engine& e, const BlockSkin& s)
    : GameBase(e),
      skin_(s),
      dragging_(
          e, owner, [this](const Clip& p) { onDown(p); }, [this](const Clip& p) { onUp(p); },
          DragOptions{.restoreOrder = s.restoreOrder})
{}

std::filesystem::path BlockDrop::music() const
{
    std::string tune = myXML.attr("BGMP3");
    return tune.empty() ? std::filesystem::path() : soundFolderFile(tune + ".mp3");
}

Clip BlockDrop::slot(int k) const
{
    // k is the number in the clip's name, not a place in aboveBlockArr, whose order is that of the
    // scene's children.
    for (auto& c : aboveBlockArr) {
        if (numberIn(c.name(), skin_.slotWord) == k) return c;
    }
    return {};
}

Clip BlockDrop::piece(int k) const
{
    for (auto& c : belowBlockArr) {
        if (numberIn(c.name(), skin_.pieceWord) == k) return c;
    }
    return {};
}

// --- Set-up ---

void BlockDrop::startGame()
{
    isFirstTime = true;
    tapHand = mainAct.find("tapHand");
    if (skin_.skin == Skin::Train && tapHand) tapHand.hide();
    miniconfity = _mainMc.child("miniconfity");
    finalconfity = _mainMc.child("finalconfity");
    for (auto [c, f] : {std::pair{miniconfity, 1.01}, std::pair{finalconfity, 1.0}}) {
        scalingheight(c, f);
        c.moveTo({_width / 2, _height / 2});
        c.hide();
        c.gotoAndStop(1);
    }
    question = _mainMc.child("question");
    scalingheight(question, 0.1);
    placing(question, _width / 2, 0);
    question.child("txt").setText("");
    // Read before any round moves the text, because each round's slide ends at this height.
    questionY_ = question.child("txt").y();
    character = mainAct.child("character");
    if (skin_.skin == Skin::Dino) introClip = mainAct.child("mainMovieClipAnim");
    introUntil_ = myXML.intAttr("INTROEND");
    // Stands in when no puzzle matches typeOfGame, so that the rest of the code can read kind_
    // without testing it. It is static because kind_ keeps pointing at it after this method
    // returns.
    static const block::Kind none{};
    kind_ = findActivity(block::puzzles(skin_.skin), typeOfGame);
    if (!kind_) kind_ = &none;
    for (auto s : {sounds::pick, sounds::wrong, sounds::right}) engine().preload(appFile(s));
    engine().onFrame(
        owner, [this] { noAddFrameNeeded(); }, [this] { return drives(); });
    if (skin_.skin == Skin::Train) bgloop(music());
    collect();
    // The dino's first round is already built by now, inside collect, and waits behind the intro.
    // The train has only its clips so far; its round is built when trainDriver sees screen_IN end.
    if (skin_.skin == Skin::Dino) {
        introClip.show();
        introClip.child("character").gotoAndPlay(1);
        introFrame_ = 0;
    } else {
        setState("screen_IN");
    }
}

void BlockDrop::collect()
{
    for (auto& c : mainAct.children()) {
        std::string n = c.name();
        bool isSlot = n.find(skin_.slotWord) != std::string::npos;
        // The dino's slot word contains its piece word, so slots are ruled out first. The length
        // limit lets "obj" with up to two digits through, such as "obj12"; a longer name with
        // "obj" in it is only hidden below.
        bool isPiece = !isSlot && n.find(skin_.pieceWord) != std::string::npos &&
                       (skin_.skin == Skin::Train || n.size() <= 5);
        if (isSlot) aboveBlockArr.push_back(c);
        if (isPiece) belowBlockArr.push_back(c);
        if (isSlot || isPiece || (skin_.skin == Skin::Dino && n.find("obj") != std::string::npos))
            c.hide();
    }
    if (skin_.skin == Skin::Train && myXML.has("HALFCELL")) {
        for (auto& p : belowBlockArr) forjusOneThgPosX.push_back(p.x());
        for (auto& s : aboveBlockArr) forjusOneThgPosX1.push_back(s.x());
    }
    if (!belowBlockArr.empty()) {
        // The first piece's scale serves for all of them. It must be read before notRemoving
        // shrinks the pieces to 0, as growPieces brings them back to this size.
        cubeWidth = belowBlockArr.front().scaleX();
        cubeHeight = belowBlockArr.front().scaleY();
    }
    std::string a = myXML.attr("ALPHATXT");
    // Only the exact texts "0.5" and "0" dim or hide the letters; anything else, a missing
    // attribute included, gives 1.
    modTxtAlpha = a == "0.5" ? 0.5 : a == "0" ? 0 : 1;
    if (!myXML.children.empty()) {
        std::string list = myXML.children.front().attr("WORDLIST");
        if (!list.empty()) wordListArr = splitAt(list, ',');
    }
    ShuffleArray(wordListArr);
    allWords = wordListArr;
    if (skin_.skin == Skin::Dino) visibleBlockTrue();
}

// --- Rounds ---

void BlockDrop::visibleBlockTrue()
{
    Clip txt = question.child("txt");
    txt.show();
    if (skin_.skin == Skin::Dino) {
        setState("idle");
        whenIdleCome = true;
    }
    block::Input in = block::inputOf(skin_.skin, myXML, int(aboveBlockArr.size()), modTxtAlpha);
    round_ = block::build(in, engine().random(), wordListArr, allWords);
    // The report does not end the round: what build returned is laid out all the same.
    if (!round_.trouble.empty())
        engine().report(Problem::Kind::Other,
                        fmt::format("{}: {}", myXML.attr("name"), round_.trouble));

    txt.setText(round_.question);
    if (round_.blueFrom >= 0) txt.setTextColor(keyWordBlue, round_.blueFrom, round_.blueTo);
    engine().tweenFromTo(owner, txt, 0.5, {.y = -question.height()}, {.y = questionY_},
                         {.ease = Easing::Linear});
    std::vector<std::filesystem::path> voices;
    for (auto& v : round_.voices)
        voices.push_back(v.folder == Folder::Shared ? sharedVoiceOf(v.name)
                                                    : voiceInFolder(v.name));
    actSndChan.stop();
    actSndChan = sayInOrder(std::move(voices));

    size_t N = aboveBlockArr.size();
    fillOrNot.assign(N, "");  // no slot starts filled
    fillOrNot1.assign(N, false);
    bool cave = !forjusOneThgPosX.empty();
    bool cycling = myXML.attr("LIGHTUP") == "true";
    // k counts names from 1 and the lists of round_ from 0, so both lists need an entry for every
    // slot. A piece numbered above the count of slots is neither shown nor armed here.
    for (int k = 1; k <= int(N); ++k) {
        Clip s = slot(k), p = piece(k);
        const block::Slot& sl = round_.slots[size_t(k - 1)];
        if (s && sl.shown) {
            s.show();
            s.gotoAndStop(sl.frame);
            Clip t = s.child("txt");
            t.setText(sl.text);
            t.setAlpha(sl.alpha);
            t.show();
        }
        const block::Piece& pc = round_.pieces[size_t(k - 1)];
        if (p && pc.shown) {
            p.show();
            p.child("txt").setText(pc.text);
            dragging_.arm(p);
            if (cycling) {
                if (Clip m = p.find("morethg")) m.gotoAndStop(1);
            }
        }
    }
    if (cave) {
        // A word of HALFCELL letters sits half a cell further right, so that it stands in the
        // middle.
        for (size_t i = 0; i < belowBlockArr.size() && i < forjusOneThgPosX.size(); ++i)
            belowBlockArr[i].setX(forjusOneThgPosX[i]);
        // Both rows return to the places kept by collect before any shift is added; otherwise each
        // centred word would push them another half cell to the right.
        for (size_t i = 0; i < aboveBlockArr.size() && i < forjusOneThgPosX1.size(); ++i)
            aboveBlockArr[i].setX(forjusOneThgPosX1[i]);
        if (int(round_.tempWord.size()) == myXML.intAttr("HALFCELL") && !belowBlockArr.empty()) {
            // From its own bounds: after the first round the pieces still stand at scale 0 here.
            const Clip& first = belowBlockArr.front();
            double w = first.localBounds().w * std::abs(cubeWidth) / 2;
            double sw = aboveBlockArr.front().width() / 2;
            for (auto& p : belowBlockArr) p.setX(p.x() + w);
            for (auto& s : aboveBlockArr) s.setX(s.x() + sw);
        }
    }
    // The hint comes last because setTaphand picks its piece and slot by the texts and visibility
    // set above.
    if (isFirstTime) {
        isFirstTime = false;
        setTaphand();
    }
}

void BlockDrop::visibleBlockFalse()
{
    question.child("txt").hide();
    for (int k = 1; k <= int(aboveBlockArr.size()); ++k) {
        if (Clip s = slot(k)) s.hide();
        if (Clip p = piece(k)) p.hide();
    }
}

void BlockDrop::zoomingBlockTrue()
{
    std::vector<Clip> all = belowBlockArr;
    all.insert(all.end(), aboveBlockArr.begin(), aboveBlockArr.end());
    for (auto& c : all) popIn(c, 0.5);
}

void BlockDrop::notRemoving()
{
    // Scaled to nothing rather than hidden, so growPieces can bring them back: at the end of the
    // intro for the dino, at the end of screen_IN for the train.
    for (auto& p : belowBlockArr) engine().tweenTo(owner, p, 0.5, TweenProps::scale(0));
}

void BlockDrop::growPieces()
{
    for (auto& p : belowBlockArr)
        engine().tweenTo(owner, p, 0.5, {.scaleX = cubeWidth, .scaleY = cubeHeight});
}

void BlockDrop::clearRound()
{
    // With these lists empty, the size checks in refused and rightDrop keep an index from reading
    // past their end.
    fillOrNot.clear();
    fillOrNot1.clear();
    round_.answers.clear();
    round_.refused.clear();
}

// The hand shows, in the first round, one piece going to a slot that takes it.
void BlockDrop::setTaphand()
{
    if (!tapHand) return;
    // The hand passes over the pieces, so it must let a press through to the piece beneath it.
    tapHand.setMouseEnabled(false);
    tapHand.setMouseChildren(false);
    Clip from;
    for (auto& p : belowBlockArr) {
        if (p.visible() && sameValue(p.child("txt").text(), round_.ansP)) {
            from = p;
            break;
        }
    }
    if (!from) return;
    Clip to;
    for (size_t i = 0; i < aboveBlockArr.size() && !to; ++i) {
        const Clip& s = aboveBlockArr[i];
        Clip t = s.child("txt");
        if (!s.visible() || !sameValue(t.text(), round_.ansP)) continue;
        if (refused(i, from)) continue;  // never show a drop that would not be taken
        to = s;
    }
    if (!to) return;
    tapHand.gotoAndStop(1);
    hand_.start(engine(), owner, tapHand,
                {.from = [from] { return from.position(); },
                 .to = [to] { return to.position(); },
                 .seconds = 1,
                 .delay = 0.5,
                 .movingFrame = 14,
                 .passes = handPasses,
                 .again = handPause});
}

// --- Pieces ---

void BlockDrop::onDown(const Clip& p)
{
    // The first grab ends the hint and cuts off the spoken question, so that neither competes with
    // the child's own move.
    hand_.stop();
    actSndChan.stop();
    playEffect(sounds::pick);
    if (myXML.attr("LIGHTUP") == "true") {
        if (Clip m = p.find("morethg")) m.gotoAndStop(2);
    }
}

bool BlockDrop::refused(size_t s, const Clip& p) const
{
    // A filled slot takes no second piece in any puzzle.
    if (s < fillOrNot.size() && fillOrNot[s] == filled) return true;
    // Each puzzle kind has its own rule for an unfilled slot. Answers looks only at the piece: its
    // text must be among the round's answers. Once looks only at the slot, which must be neither
    // given from the start nor taken before. Blank opens a single slot, onlySlot. Whether a
    // refusal counts as a mistake is left to onUp, which asks the skin.
    switch (kind_->takes) {
        case block::Takes::Any:
            return false;
        case block::Takes::Answers: {
            std::string text = p.child("txt").text();
            return std::find(round_.answers.begin(), round_.answers.end(), text) ==
                   round_.answers.end();
        }
        case block::Takes::Once: {
            bool given = std::find(round_.refused.begin(), round_.refused.end(), int(s)) !=
                         round_.refused.end();
            return given || (s < fillOrNot1.size() && fillOrNot1[s]);
        }
        case block::Takes::Blank:
            return int(s) != round_.onlySlot;
    }
    return false;
}

void BlockDrop::onUp(const Clip& p)
{
    if (myXML.attr("LIGHTUP") == "true") {
        if (Clip m = p.find("morethg")) m.gotoAndStop(1);
    }
    std::optional<size_t> hit;
    // The first visible slot touched wins, in the order of aboveBlockArr, even when the piece
    // overlaps two.
    for (size_t i = 0; i < aboveBlockArr.size(); ++i) {
        const Clip& s = aboveBlockArr[i];
        if (s.visible() && p.hitTestObject(s.child("hitArea"))) {
            hit = i;
            break;
        }
    }
    // Every piece is sent home, whatever the judgement; a right one is then hidden by rightDrop
    // while the slot shows its text.
    dragging_.sendHome(p);
    if (!hit) return;
    if (refused(*hit, p)) {
        if (skin_.refusedIsWrong) wrongDrop();
        return;
    }
    const Clip& s = aboveBlockArr[*hit];
    // For Answers, refused has already checked the text, so any slot not yet at full alpha will
    // do: with the answers "a" and "e", either piece may fill either open slot. In the other kinds
    // the slot carries its own text from the start, and the piece must match it.
    bool right = kind_->takes == block::Takes::Answers
                     ? s.child("txt").alpha() != 1
                     : s.child("txt").text() == p.child("txt").text();
    if (!right) {
        wrongDrop();
        return;
    }
    rightDrop(*hit, p);
    // The count rises only in rightDrop, so wrong and refused drops never bring the round nearer
    // its end.
    if (countMainWordGame == round_.count) roundComplete();
}

void BlockDrop::rightDrop(size_t i, const Clip& p)
{
    const Clip& s = aboveBlockArr[i];
    std::string text = p.child("txt").text();
    s.gotoAndStop(1);
    Clip t = s.child("txt");
    // Only here does the slot learn its text from the piece; elsewhere the right text is already
    // there and just needs full alpha.
    if (kind_->takes == block::Takes::Answers) t.setText(text);
    t.setAlpha(1);
    t.show();
    p.hide();
    // Hiding and disarming the piece is what keeps an answer from being used twice, as its text
    // stays in round_.answers.
    dragging_.disarm(p);
    if (i < fillOrNot.size()) fillOrNot[i] = filled;
    ++countMainWordGame;
    if (skin_.skin == Skin::Dino) {
        // Whole words have their own voice files, the rest use the shared ones. A text that is no
        // number counts as 0 and is spoken too, so "b" and "100" are heard while "101" stays
        // silent.
        if (kind_->wholeWords)
            playSound(voiceInFolder(text));
        else if (asNumber(text) <= 100)
            playSound(sharedVoiceOf(text));
    } else {
        playEffect(sounds::right);
        // The train says numbers and letters, not signs.
        if (text.empty() || kind_->signs.find(text) == std::string_view::npos)
            playSound(sharedVoiceOf(text));
        if (i < fillOrNot1.size()) fillOrNot1[i] = true;
    }
}

void BlockDrop::wrongDrop()
{
    // Nothing here leads back to idle; the skin's driver does that once the no_no animation has
    // played out.
    setState(skin_.wrong);
    playEffect(sounds::wrong);
}

void BlockDrop::roundComplete()
{
    // Pieces left over could otherwise still be dragged while the word grows and the character
    // celebrates.
    for (auto& p : belowBlockArr) dragging_.disarm(p);
    if (!kind_->saysWord) {
        setState(skin_.right);
        if (skin_.skin == Skin::Train) playEffect(cheer);
        notRemoving();
        return;
    }
    bool first = true;
    for (auto& s : aboveBlockArr) {
        if (!s.visible()) continue;
        double sx = s.scaleX(), sy = s.scaleY();
        TweenOptions o;
        // Only the first visible slot carries the callback, so wordComplete runs once however many
        // letters the word has. If no slot is visible, it is called directly below, or the round
        // would never end.
        if (first) o.onComplete = [this] { wordComplete(); };
        first = false;
        engine().tweenTo(owner, s, 1, {.scaleX = sx * skin_.growth, .scaleY = sy * skin_.growth},
                         std::move(o));
    }
    if (first) wordComplete();
}

void BlockDrop::wordComplete()
{
    for (auto& s : aboveBlockArr) {
        if (!s.visible()) continue;
        // Divides by the same growth that roundComplete multiplied by: in the dino skin a slot at
        // scale 0.8 grows to 1.04 and comes back to 0.8.
        engine().tweenTo(
            owner, s, 1,
            {.scaleX = s.scaleX() / skin_.growth, .scaleY = s.scaleY() / skin_.growth});
    }
    playSound(voiceInFolder(round_.tempWord));
    setState(skin_.right);
    if (skin_.skin == Skin::Dino) playEffect(sounds::right);
    notRemoving();
}

// --- The character ---

void BlockDrop::setState(std::string_view state)
{
    character.gotoAndStop(state);
    // The outer clip stands still on the state's label while the inner one plays. The drivers take
    // the inner clip's last frame as the end of the state, so it has to start from 1 each time.
    if (Clip c = character.find("char")) c.gotoAndPlay(1);
}

void BlockDrop::noAddFrameNeeded()
{
    if (skin_.skin == Skin::Dino) {
        intro();
        // whenIdleCome is true only while a round is up; it keeps the driver from acting on the
        // character after the last round has been cleared.
        if (whenIdleCome) dinoDriver();
    } else if (polling_) {
        trainDriver();
    }
}

// The character waiting for a drop ("idle") leads nowhere, however it plays, so a child who
// does nothing lets the game rest.
bool BlockDrop::drives() const
{
    bool acting = character.currentLabel().value_or("") != "idle";
    if (skin_.skin == Skin::Dino)
        return (introClip && introClip.visible()) || (whenIdleCome && acting);
    return polling_ && acting;
}

void BlockDrop::intro()
{
    if (!introClip || !introClip.visible()) return;
    Clip c = introClip.child("character");
    int f = c.currentFrame();
    // Each frame number is acted on once, even if the handler runs again while the clip still
    // stands on it; otherwise the sounds would start twice.
    if (f != introFrame_) {
        introFrame_ = f;
        // The sound runs from frame 2 to the INTROEND frame, where the INTROTHEN sounds take over.
        // Without INTROEND it is not played at all.
        if (f == 2 && introUntil_ > 0) introSound_ = playEffect(introSoundOf(myXML.attr("INTRO")));
        if (f == introUntil_) {
            introSound_.stop();
            for (auto& then : splitAt(myXML.attr("INTROTHEN"), ','))
                if (!then.empty()) playEffect(introSoundOf(then));
        }
    }
    if (f < c.totalFrames()) return;
    c.gotoAndStop(1);
    introFrame_ = 0;
    if (auto m = music(); !m.empty()) bgloop(m);
    growPieces();
    // Hiding the clip is also what makes later calls return at the top, until dinoDriver shows it
    // again.
    introClip.hide();
}

void BlockDrop::dinoDriver()
{
    Clip c = character.find("char");
    // A state is left only after its animation has finished. Idle has no branch below, so the
    // character stays there until a drop changes its state.
    if (!c || c.currentFrame() < c.totalFrames()) return;
    std::string state = character.currentLabel().value_or("");
    if (state == "no_no") {
        setState("idle");
    } else if (state == "right") {
        setState("victory");
        playConfity();
    } else if (state == "victory") {
        visibleBlockFalse();
        clearRound();
        whenIdleCome = false;
        // gameEndCelebration sets dontCome. With whenIdleCome already false, returning here means
        // that no further round is built and the driver is not called again.
        if (dontCome) {
            c.stop();
            return;
        }
        introClip.show();
        introClip.child("character").gotoAndPlay(1);
        introFrame_ = 0;
        // The music stops for the intro, which starts it again at its own end. The new round is
        // built right away and sets whenIdleCome back to true.
        musicChannel.stop();
        visibleBlockTrue();
    }
}

void BlockDrop::trainDriver()
{
    Clip c = character.find("char");
    if (!c) return;
    std::string state = character.currentLabel().value_or("");
    int f = c.currentFrame(), total = c.totalFrames();
    if (state == "screen_IN" && !zoomed_) {
        int div = kind_->zoomShare;
        // The blocks pop in at one exact frame, and only if the length divides evenly: 60 frames
        // with a share of 3 give frame 20, while 61 frames give no pop-in. zoomed_ keeps it to one
        // time per entry.
        if (total % div == 0 && f == total / div) {
            zoomed_ = true;
            zoomingBlockTrue();
        }
    }
    if (f < total) return;
    if (state == "screen_IN") {
        zoomed_ = false;
        growPieces();
        // idle is set before the round is built, so the train is already waiting when the pieces
        // are armed.
        setState("idle");
        visibleBlockTrue();
    } else if (state == "no_no") {
        setState("idle");
    } else if (state == "happy") {
        // The train's way out and the celebration start together, so the board is cleared at once
        // and not when screen_OUT ends.
        setState("screen_OUT");
        visibleBlockFalse();
        playConfity();
    } else if (state == "screen_OUT") {
        visibleBlockFalse();
        clearRound();
        if (dontCome) {
            c.stop();
            // Ends the polling for good after the last round; otherwise screen_OUT would lead to
            // screen_IN and a new round.
            polling_ = false;
            return;
        }
        setState("screen_IN");
    }
}

// --- Celebrations ---

// Both play on top of everything, at the size and place the start gave them.
GameBase::Celebration BlockDrop::roundEndCelebration()
{
    // Back to 0 for the next round, since onUp compares this count with the new round_.count.
    countMainWordGame = 0;
    playEffect(sounds::star);
    return {.shown = miniconfity, .home = Celebration::Home::HiddenThenBack};
}

GameBase::Celebration BlockDrop::gameEndCelebration()
{
    playEffect(sounds::cheer);
    playEffect(burst);
    dontCome = true;
    // No question is coming: the banner goes with the last one rather than stand empty.
    question.hide();
    return {.shown = finalconfity, .home = Celebration::Home::Hidden};
}

void BlockDrop::teardown()
{
    // The hint works with clips of the scene, so it is stopped before they are let go.
    hand_.stop();
    actSndChan.stop();
    // collect appends to these lists, so another start would hold each clip twice if they were not
    // emptied.
    aboveBlockArr.clear();
    belowBlockArr.clear();
    wordListArr.clear();
    question = character = introClip = tapHand = miniconfity = finalconfity = Clip();
}

}  // namespace rz::games
