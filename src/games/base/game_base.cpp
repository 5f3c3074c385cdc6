/*
 * Carries a game from setHome through its rounds to the end event. The setHome forms pick a sound
 * folder and meet in setUp, which prepares the scene and calls startGame last. playConfity closes
 * a round: it plays a celebration whose follow-up either builds the next round or dispatches the
 * end. Sounds, tweens and timers are registered with one owner, so cancelling it in removeAllStuff
 * or the destructor silences pending callbacks that hold this object.
 */
#include "games/base/game_base.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/sizing.h"

namespace rz::games {

// --- Voice chains ---

struct ChainState
{
    std::vector<std::filesystem::path> files;
    // Index of the file to start next; those before it have been started.
    size_t next = 0;
    Channel current;
    // Set by stop and also at the natural end, so playing is false by the time done runs.
    bool stopped = false;
    std::function<void()> done;
};

void GameBase::VoiceChain::stop()
{
    if (!s_) return;
    // Set before the sound is stopped, so a step that still arrives returns without speaking on or
    // calling done.
    s_->stopped = true;
    s_->current.stop();
}

bool GameBase::VoiceChain::playing() const
{
    return s_ && !s_->stopped && s_->current.playing();
}

// Each step plays one file and hands itself to that sound's end. With two files, the steps play
// index 0, play index 1, then find next at 2 and call done. An empty list calls done inside this
// call, before the caller has the chain. The step refers to itself weakly, since a strong
// reference would keep it alive for good.
GameBase::VoiceChain GameBase::sayInOrder(std::vector<std::filesystem::path> files,
                                          std::function<void()> done)
{
    auto s = std::make_shared<ChainState>();
    s->files = std::move(files);
    s->done = std::move(done);
    auto step = std::make_shared<std::function<void()>>();
    *step = [this, s, weak = std::weak_ptr<std::function<void()>>(step)] {
        if (s->stopped) return;
        if (s->next >= s->files.size()) {
            s->stopped = true;
            if (s->done) s->done();
            return;
        }
        s->current = playSound(s->files[s->next++]);
        auto again = weak.lock();
        if (again) s->current.onComplete(owner, [again] { (*again)(); });
    };
    // A pending sound end holds the step; the chain lives while it plays.
    (*step)();
    VoiceChain c;
    c.s_ = s;
    return c;
}

// --- GameBase ---

GameBase::GameBase(Engine& engine, Scene scene) : Game(engine), scene_(scene)
{
    displaySettings();
}

GameBase::~GameBase()
{
    // Callbacks registered with the owner capture this object, so they must go before it does.
    owner.cancelAll();
}

void GameBase::displaySettings()
{
    // The longer side counts as the width whichever way the device is held: 768 x 1024 gives 1024
    // x 768.
    _width = std::max(engine().width(), engine().height());
    _height = std::min(engine().width(), engine().height());
}

std::filesystem::path GameBase::appFile(std::string_view relative) const
{
    return engine().appDir() / std::string(relative);
}

std::filesystem::path GameBase::soundFolderFile(std::string_view name) const
{
    return musicFile / std::string(name);
}

std::filesystem::path GameBase::sharedVoice(std::string_view name) const
{
    return appFile(sounds::sharedVoices) / std::string(name);
}

Channel GameBase::playSound(const std::filesystem::path& file)
{
    return engine().play(owner, file);
}

// The list must not be empty, and the result is a reference into it, valid only as long as the
// list is.
const std::string& GameBase::pickOne(const std::vector<std::string>& list)
{
    return list[size_t(engine().random().below(int(list.size())))];
}

void GameBase::scalingheight(const Clip& c, double f) const
{
    rz::scalingheight(c, f, _height);
}

void GameBase::scalingwidth(const Clip& c, double f) const
{
    rz::scalingwidth(c, f, _width);
}

void GameBase::applyHomeButtonRule()
{
    if (!btnHome) return;
    // The game whose every sound is shared keeps a larger button, always in the corner.
    if (form == Contract::RootHomeAndElement) {
        scalingheight(btnHome, 0.12);
        placing(btnHome, 0.01 * _height, 0.01 * _height);
        return;
    }
    scalingheight(btnHome, 0.08);
    // A screen of 2400 x 1080 has a ratio of 2.22 and gets the inset place; 1024 x 768 has 1.33
    // and gets the corner.
    if (_width / _height >= 1.8) {
        placing(btnHome, 0.03 * _height, 0.02 * _height);
    } else {
        placing(btnHome, 0.01 * _height, 0.01 * _height);
    }
}

void GameBase::setHomeTakesTaps(bool v)
{
    if (!btnHome) return;
    // A tap on a part of the button would still reach the button's listener.
    btnHome.setMouseEnabled(v);
    btnHome.setMouseChildren(v);
}

void GameBase::setHome(Clip root, Clip home, const XmlElement& game, bool free)
{
    // Set before setUp, because applyHomeButtonRule chooses the button's size by it.
    form = Contract::RootHomeElementAndFolder;
    isFree = free;
    std::filesystem::path folder;
    // A folder that cannot be resolved leaves the game silent rather than stopping it.
    try {
        folder =
            isFree ? appFile("freesounds") : engine().storageDir() / std::string(downloadSounds);
    } catch (const std::exception&) {
    }
    setUp(root, home, &game, folder);
}

void GameBase::setHome(Clip root, Clip home, const XmlElement& game)
{
    form = Contract::RootHomeAndElement;
    setUp(root, home, &game, appFile("CommonSounds"));
}

void GameBase::setHome(Clip root, Clip home)
{
    form = Contract::RootAndHome;
    setUp(root, home, nullptr, engine().storageDir() / std::string(downloadSounds));
}

// The order matters: the data element and the sound folder are stored before backgroundMusic,
// which reads both, and the celebrations are found and hidden before startGame, which may begin
// play at once.
void GameBase::setUp(Clip root, Clip home, const XmlElement* game,
                     std::filesystem::path soundFolder)
{
    _mainMc = root;
    btnHome = home;
    if (scene_ == Scene::Found) {
        mainAct = root.child(playAreaName());
        mainAct.moveTo({_width / 2, _height / 2});
        scalingheight(mainAct, playAreaScale());
        // Pieces that reach past the backdrop (a character's feet, a row's shadow) must not shrink
        // it away from the screen's edges: the backdrop is what fills the screen.
        if (Clip backdrop = mainAct.find("backdrop")) {
            double shown = backdrop.height() * mainAct.scaleY();
            // Enlarges the whole area until the backdrop takes its share of the screen: 720 shown
            // on a height of 800 with a share of 1 scales by 800 / 720, about 1.11. The test above
            // zero also keeps the division valid.
            if (shown > 0 && shown < _height)
                mainAct.setScale(mainAct.scaleY() * playAreaScale() * _height / shown);
        }
    }
    applyHomeButtonRule();
    myXML = game ? *game : XmlElement{};
    typeOfGame = myXML.attr("TYPE");
    musicFile = std::move(soundFolder);
    if (auto m = backgroundMusic(); !m.empty()) bgloop(m);
    optionFromXml.clear();
    // One entry per child in document order, so an index here is also the child's index.
    for (auto& c : myXML.children) optionFromXml.push_back(c.attr("OPTIONS"));
    if (scene_ == Scene::Found) findCelebrations(root);
    startGame();
}

std::filesystem::path GameBase::backgroundMusic() const
{
    // An empty path means no music. A name without an extension gets one: "tune" becomes
    // "tune.mp3", while "tune.wav" stays as it is.
    auto attr = musicAttribute();
    if (attr.empty() || !myXML.has(attr)) return {};
    std::string name = myXML.attr(attr);
    if (std::filesystem::path(name).extension().empty()) name += ".mp3";
    return soundFolderFile(name);
}

void GameBase::findCelebrations(const Clip& root)
{
    miniconfity = root.find("miniconfity");
    victoryAnimation = root.find("victoryAnimation");
    // A scene may name its final clip either way. If neither is there the clip stays empty, and
    // gameEndCelebration then shows nothing.
    if (!victoryAnimation) victoryAnimation = root.find("finalconfity");
    for (auto& c : {miniconfity, victoryAnimation}) {
        if (c) {
            c.hide();
            c.gotoAndStop(1);
        }
    }
}

void GameBase::bgloop(const std::filesystem::path& music)
{
    musicChannel = playSound(music);
    // A music file that cannot be played stops the loop instead of spinning.
    if (!musicChannel || musicChannel.length() <= 0) return;
    musicChannel.onComplete(owner, [this, music] { bgloop(music); });
}

// --- The rounds ---

void GameBase::playConfity()
{
    roundTimer.stop();
    // Counted before the comparison: with five rounds a game, the first four calls lead to the
    // small celebration and the fifth, reaching 5, to the end.
    ++CurrentActivity;
    if (homeRestsBetweenRounds()) setHomeTakesTaps(false);
    if (CurrentActivity >= roundsPerGame()) {
        endAnimationPlay();
    } else {
        MiniConfettiAni();
    }
}

void GameBase::MiniConfettiAni()
{
    playCelebration(roundEndCelebration(), [this] { nextLevel(); });
}

void GameBase::nextLevel()
{
    if (homeRestsBetweenRounds()) setHomeTakesTaps(true);
    buildRound();
}

void GameBase::endAnimationPlay()
{
    playCelebration(gameEndCelebration(), [this] { dispatchEnd(); });
}

GameBase::Celebration GameBase::roundEndCelebration()
{
    // Cuts off a chime still sounding from the round before, so that two do not overlap.
    chimeChannel.stop();
    chimeChannel = playEffect(sounds::chime);
    return {.shown = miniconfity, .height = 1.01};
}

GameBase::Celebration GameBase::gameEndCelebration()
{
    playEffect(sounds::cheer);
    // Without a final clip the cheer still plays, but the empty celebration finishes at once and
    // the end event follows directly.
    if (!victoryAnimation) return {};
    return {.shown = victoryAnimation,
            .sounds = {appFile(sounds::chime), sharedVoice(pickOne(praiseSet) + ".mp3")},
            .height = 1.01,
            .home = Celebration::Home::HiddenThenBack};
}

// Starting a celebration replaces one that is waiting or playing. The replaced one is put away if
// its clip was already running, but neither its atEnd nor its follow-up is called.
void GameBase::playCelebration(Celebration c, std::function<void()> then)
{
    celebrationPause_.stop();
    // The clip of one still playing would otherwise end this one at its own end.
    if (Clip old = std::exchange(watching_, {})) {
        old.clearFrameScript(old.totalFrames());
        putAway(celebration_);
    }
    celebration_ = std::move(c);
    afterCelebration_ = std::move(then);
    if (celebration_.pause > 0) {
        celebrationPause_ =
            engine().delay(owner, celebration_.pause, [this] { startCelebration(); });
    } else {
        startCelebration();
    }
}

void GameBase::startCelebration()
{
    const Celebration& c = celebration_;
    if (c.shown && c.home != Celebration::Home::Stays && btnHome) btnHome.hide();
    for (auto& s : c.sounds) playSound(s);
    // With nothing to watch there is no last frame to wait for, so the end comes at once, while
    // the sounds just started may still be playing. The return is needed because endCelebration
    // has emptied the celebration that c refers to.
    if (!c.shown) {
        endCelebration();
        return;
    }
    if (c.onTop) _mainMc.addChild(c.shown);
    c.shown.show();
    // A height of 0 keeps the clip's own size, and its place too unless centred is set.
    if (c.height > 0) scalingheight(c.shown, c.height);
    if (c.height > 0 || c.centred) c.shown.moveTo({_width / 2, _height / 2});
    watching_ = c.watched ? c.watched : c.shown;
    watching_.gotoAndPlay(1);
    watching_.onceAtEnd(owner, [this](const Clip&) { endCelebration(); });
}

void GameBase::putAway(const Celebration& c)
{
    if (!c.shown) return;
    Clip watched = c.watched ? c.watched : c.shown;
    if (c.rewind) watched.gotoAndStop(1);
    if (c.hide) c.shown.hide();
    // Only HiddenThenBack brings the button back; a celebration that hides it under another
    // setting leaves it hidden.
    if (c.home == Celebration::Home::HiddenThenBack && btnHome) btnHome.show();
}

void GameBase::endCelebration()
{
    // The members are moved into locals before any callback runs, so atEnd or the follow-up can
    // start another celebration, or tear the game down, without disturbing this one.
    watching_ = {};
    Celebration c = std::exchange(celebration_, {});
    auto then = std::exchange(afterCelebration_, {});
    putAway(c);
    if (c.atEnd) c.atEnd();
    // The end event tears the game down inside this call, so nothing may follow it.
    if (then) then();
}

void GameBase::dispatchEnd()
{
    if (ended_) return;
    // Set before dispatching, so a second call from within the event does nothing. removeAllStuff
    // sets it too, which stops a late end.
    ended_ = true;
    // The shell tears us down inside this call, so nothing may follow it.
    engine().dispatch(contentOver);
}

void GameBase::endForUnknownType(std::string_view className)
{
    engine().report(Problem::Kind::Other,
                    fmt::format("{} has no activity '{}'", className, typeOfGame));
    // Handed to a zero delay rather than dispatched here, as the end event tears the game down
    // while the caller may still be in startGame.
    engine().delay(owner, 0, [this] { dispatchEnd(); });
}

void GameBase::shakeTween(const Clip& c, int n, double offset, std::function<void()> done)
{
    double x = c.x();
    double r = engine().random().real();
    engine().tweenFromTo(owner, c, 0.1, {.x = x}, {.x = x + offset + r * 5},
                         {.delay = 0.1, .repeat = n - 1});
    // Starts when the shakes are over: the first begins at 0.1 s and each takes 0.1 s, so for n =
    // 3 they end at 0.4 s and the clip is back at its old x at 0.5 s.
    engine().tweenTo(owner, c, 0.1, {.x = x},
                     {.delay = (n + 1) * 0.1, .onComplete = std::move(done)});
}

void GameBase::popIn(const Clip& c, double seconds, std::function<void()> done)
{
    // The clip's scale at the call is the size it grows to, so it must already have its final
    // scale; a call during an earlier pop would stop at the smaller size reached by then.
    engine().tweenFromTo(owner, c, seconds, TweenProps::scale(0),
                         {.scaleX = c.scaleX(), .scaleY = c.scaleY()},
                         {.onComplete = std::move(done)});
}

void GameBase::buddiesAct(std::string_view label, const Clip& holder)
{
    // A game that lays out its own scene keeps its characters in its root.
    Clip scene = holder ? holder : mainAct ? mainAct : _mainMc;
    if (!scene) return;
    buddiesAct(label, std::initializer_list<Clip>{scene});
}

void GameBase::buddiesAct(std::string_view label, std::initializer_list<Clip> holders)
{
    std::vector<Clip> buddies;
    for (const Clip& h : holders) {
        if (!h) continue;
        for (auto& buddy : h.childrenNamedLike("buddy")) buddies.push_back(buddy);
    }
    // An earlier call's timer would otherwise send the buddies to idle in the middle of the new
    // action.
    buddiesIdle_.stop();
    for (auto& buddy : buddies) {
        if (buddy.hasLabel(label)) buddy.gotoAndPlay(label);
    }
    buddiesIdle_ = engine().delay(owner, 2000, [buddies] {
        for (auto& buddy : buddies) {
            if (buddy.hasLabel("idle")) buddy.gotoAndStop("idle");
        }
    });
}

Clip GameBase::standBuddy(double share, bool left) const
{
    Clip buddy = _mainMc.child("buddy");
    // Scaled first, because the place below depends on the resulting width.
    scalingheight(buddy, share);
    // Keeps the buddy by the central 4:3 area on wide screens. At 1600 x 900 that area is 1200
    // wide, so edge is 200, and a buddy 100 wide stands at x = 260 or, on the right, 1340.
    // Narrower screens use 0.
    double edge = std::max(0.0, (_width - _height * 4 / 3) / 2);
    double x = edge + 0.6 * buddy.width();
    placing(buddy, left ? x : _width - x, 0.985 * _height);
    return buddy;
}

void GameBase::pointHintAt(const Clip& hand, const Clip& target) const
{
    Clip space = hand.parent();
    // Positions are in the parent's units, so the target's is converted to the hand's parent. If
    // either has no parent, the position is used unconverted.
    Point p = target.parent() && space ? target.parent().convert(target.position(), space)
                                       : target.position();
    hand.moveTo(p);
}

void GameBase::removeAllStuff()
{
    // Also safe before setHome and from inside our own end step: after it nothing of ours runs,
    // and no end event follows.
    ended_ = true;
    // The game's own hook runs while its clips, timers and sounds are still there; teardown comes
    // after they are cancelled, but before the root and play area are let go.
    onLeaving();
    if (stopsEverySoundAtTeardown()) engine().stopAllSounds();
    owner.cancelAll();
    celebration_ = {};
    watching_ = {};
    afterCelebration_ = {};
    teardown();
    optionFromXml.clear();
    _mainMc = Clip();
    mainAct = Clip();
}

}  // namespace rz::games
