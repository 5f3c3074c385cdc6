/*
 * Gives coded players their means of looking at and acting on a running game. Screen reads the
 * engine's display tree and sound log, and turns taps and drags into a queue of small pointer
 * steps, of which step() runs one per call. Gestures therefore return before anything has reached
 * the engine, and busy() stays true until the queue is empty. Random input goes through the same
 * queue, and playersTurn() holds the player back until it has ended and the screen has settled.
 * Verdict links a move to the sound that answers it, and PlayerRegistry finds the player for a
 * game class.
 */
#include "playtest/player.h"

#include <algorithm>
#include <fstream>
#include <functional>

namespace rz::play {

PlayerRegistry& PlayerRegistry::instance()
{
    // Built on the first call, so players that register from static initialisers in other files
    // find it ready whatever order those run in.
    static PlayerRegistry r;
    return r;
}

// The pointer leads into the vector, so a later add() may leave it dangling. With two entries for
// one class the first added wins.
const PlayerClass* PlayerRegistry::find(std::string_view gameClass) const
{
    for (auto& p : players_) {
        if (p.gameClass == gameClass) return &p;
    }
    return nullptr;
}

std::string fileName(std::string_view path)
{
    size_t slash = path.find_last_of('/');
    // A path without a slash comes back whole, and one that ends in a slash gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string textOf(const Clip& c)
{
    if (!c) return {};
    if (c.isText()) return c.text();
    for (auto& k : c.children()) {
        // An empty text field does not end the search: the walk goes on to the next sibling until
        // some text is found.
        if (std::string t = textOf(k); !t.empty()) return t;
    }
    return {};
}

std::vector<XmlElement> gameElements(const Screen& s)
{
    std::ifstream in(s.stage().engine().appDir() / "generalgamesData.xml");
    // If the file cannot be opened the iterators yield nothing, and parseXml gets an empty text.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseXml(text).children;
}

std::vector<std::vector<std::string>> listsOf(const XmlElement& game, std::string_view attribute)
{
    std::vector<std::vector<std::string>> out;
    for (auto& c : game.children) {
        // Children without the attribute are skipped, so a list's index need not be the child's
        // index.
        if (c.has(attribute)) out.push_back(splitAt(c.attr(attribute)));
    }
    return out;
}

// Counts the move at once and replaces any expectation still unanswered, so only the latest move
// is judged.
void Verdict::expect(Screen& s, bool right, std::string what)
{
    (right ? s.right() : s.wrong());
    expect_ = right ? Expect::Right : Expect::Wrong;
    what_ = std::move(what);
}

void Verdict::heard(Screen& s, bool rightSound, bool wrongSound)
{
    // A sound that is neither answer, such as speech, leaves the expectation standing for the next
    // one.
    if (!rightSound && !wrongSound) return;
    if (expect_ == Expect::Right && wrongSound) s.fail("a right move was refused: " + what_);
    if (expect_ == Expect::Wrong && rightSound) s.fail("a wrong move was taken: " + what_);
    // The first answer settles the move; later sounds are not held against it.
    expect_ = Expect::Nothing;
}

Screen::Screen(Engine& e, LeavingControls leaving, bool mistakes, uint64_t seed)
    : engine_(e), leaving_(std::move(leaving)), mistakes_(mistakes), random_(seed)
{
    // The engine is the session's own and the screen is made after setHome, which may already
    // have spoken: everything in the log was heard in this game.
    heardStart_ = heardMark_ = 0;
}

std::vector<std::string> Screen::heard() const
{
    std::vector<std::string> out;
    auto& log = engine_.soundLog();
    for (size_t i = heardStart_; i < log.size(); ++i) out.push_back(fileName(log[i].file));
    return out;
}

std::vector<std::string> Screen::newlyHeard()
{
    std::vector<std::string> out;
    auto& log = engine_.soundLog();
    for (size_t i = heardMark_; i < log.size(); ++i) out.push_back(fileName(log[i].file));
    // The mark moves to the end of the log, so each entry is handed out once per Screen, however
    // many callers share it.
    heardMark_ = log.size();
    return out;
}

bool Screen::hearing(std::string_view part) const
{
    for (auto& f : engine_.playingSounds()) {
        if (fileName(f).find(part) != std::string::npos) return true;
    }
    return false;
}

bool Screen::seen(const Clip& c) const
{
    if (!c || !c.onStage()) return false;
    for (Clip p = c; p; p = p.parent()) {
        // Each level is judged by its own alpha, not by the product: a clip at 0.1 in a parent at
        // 0.1 still counts as seen.
        if (!p.visible() || p.alpha() <= 0.01) return false;
    }
    Rect b = c.bounds(Clip());
    return b.intersects({0, 0, width(), height()});
}

Clip Screen::findDeep(std::string_view name) const
{
    // A std::function rather than auto, because the lambda has to call itself by name.
    std::function<Clip(const Clip&)> walk = [&](const Clip& c) -> Clip {
        for (auto& k : c.children()) {
            if (k.name() == name) return k;
            if (Clip f = walk(k)) return f;
        }
        return {};
    };
    return walk(stage());
}

std::vector<Clip> Screen::findAllNamedLike(std::string_view part) const
{
    std::vector<Clip> out;
    std::function<void(const Clip&)> walk = [&](const Clip& c) {
        for (auto& k : c.children()) {
            // A match does not stop the descent, so a matching clip inside another matching clip
            // is listed too, after its parent.
            if (k.name().find(part) != std::string::npos) out.push_back(k);
            walk(k);
        }
    };
    walk(stage());
    return out;
}

namespace {
// Climbs from target to the root. A clip counts as inside itself, and an empty target is inside
// nothing.
bool inside(const Clip& target, const Clip& c)
{
    for (Clip p = target; p; p = p.parent()) {
        if (p == c) return true;
    }
    return false;
}
}  // namespace

std::optional<Point> Screen::reachablePoint(const Clip& c) const
{
    if (!seen(c)) return std::nullopt;
    Rect b = c.bounds(Clip());
    Rect screen{0, 0, width(), height()};
    // Sample a grid over the clip, centre first, and keep the first point the pointer reaches.
    std::vector<Point> tries{b.centre()};
    for (int i = 1; i <= 5; ++i) {
        // Sixths keep the samples off the edges: a clip 60 wide is tried at 10, 20, 30, 40 and 50
        // from its left.
        for (int j = 1; j <= 5; ++j) tries.push_back({b.x + b.w * i / 6, b.y + b.h * j / 6});
    }
    // Then the same grid over the part on screen, for a clip so much larger than the screen that
    // the whole one's points all miss it.
    const double left = std::max(b.x, 0.0), top = std::max(b.y, 0.0);
    // For a clip from x -1000 to 2000 on a screen 800 wide, left is 0 and the width shown 800, so
    // the samples start at about 133.
    const Rect shown{left, top, std::min(b.x + b.w, width()) - left,
                     std::min(b.y + b.h, height()) - top};
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j)
            tries.push_back({shown.x + shown.w * i / 6, shown.y + shown.h * j / 6});
    }
    for (auto& p : tries) {
        if (!screen.contains(p)) continue;
        Clip target = engine_.hitTest(p);
        // Either may hold the other: the hit can be a part of the clip, or a parent that takes the
        // pointer for it.
        if (inside(target, c) || inside(c, target)) {
            // The stage holds every clip on it, so without this a hit on the bare stage would pass
            // for a hit on the clip.
            if (target == stage() && c != stage()) continue;
            return p;
        }
    }
    return std::nullopt;
}

bool Screen::tapAt(Point p)
{
    if (busy()) return false;
    // Press and release are separate steps, so the game gets a frame between them when step() runs
    // once a frame.
    queue([this, p] { engine_.pointerDown(p); });
    queue([this, p] { engine_.pointerUp(p); });
    return true;
}

bool Screen::tap(const Clip& c)
{
    if (busy()) return false;
    // The point is fixed now, while the press comes with a later step; a clip that moves in
    // between is not followed.
    auto p = reachablePoint(c);
    if (!p) return false;
    return tapAt(*p);
}

bool Screen::drag(const Clip& piece, Point to)
{
    if (busy()) return false;
    auto from = reachablePoint(piece);
    if (!from || !Rect{0, 0, width(), height()}.contains(to)) return false;
    Point a = *from;
    queue([this, a] {
        engine_.pointerMove(a);
        engine_.pointerDown(a);
    });
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // From x 100 to 180 the moves go to 110, 120 and so on up to 180, so the last one lies on
        // the target before the release.
        Point p{a.x + (to.x - a.x) * i / steps, a.y + (to.y - a.y) * i / steps};
        queue([this, p] { engine_.pointerMove(p); });
    }
    queue([this, to] { engine_.pointerUp(to); });
    return true;
}

bool Screen::dragThrough(const Clip& piece, const std::vector<Point>& path)
{
    if (busy() || path.empty()) return false;
    auto from = reachablePoint(piece);
    if (!from) return false;
    Point a = *from;
    queue([this, a] {
        engine_.pointerMove(a);
        engine_.pointerDown(a);
    });
    for (Point p : path) queue([this, p] { engine_.pointerMove(p); });
    Point last = path.back();
    queue([this, last] { engine_.pointerUp(last); });
    return true;
}

bool Screen::dragBy(const Clip& piece, const std::vector<Point>& offsets)
{
    if (offsets.empty()) return false;
    auto from = reachablePoint(piece);
    if (!from) return false;
    std::vector<Point> path;
    // Offsets count from the grip point and do not add up: 5 then 10 from x 100 gives 105 then
    // 110.
    for (Point d : offsets) path.push_back({from->x + d.x, from->y + d.y});
    return dragThrough(piece, path);
}

bool Screen::dragFromBy(Point at, const std::vector<Point>& offsets)
{
    if (busy() || offsets.empty() || !Rect{0, 0, width(), height()}.contains(at)) return false;
    queue([this, at] {
        engine_.pointerMove(at);
        engine_.pointerDown(at);
    });
    for (Point d : offsets) queue([this, p = at + d] { engine_.pointerMove(p); });
    queue([this, last = at + offsets.back()] { engine_.pointerUp(last); });
    return true;
}

void Screen::wait(int frames)
{
    // Empty steps go behind whatever is queued and keep busy() true while they run out.
    for (int i = 0; i < frames; ++i) queue([] {});
}

void Screen::step()
{
    if (gesture_.empty()) return;
    // Taken out of the queue before it runs, so a step may itself queue more.
    auto f = std::move(gesture_.front());
    gesture_.erase(gesture_.begin());
    f();
}

bool Screen::overLeaving(Point p) const
{
    // The list is asked for afresh on each call, because these controls may move or appear.
    // Without a function no point is spared.
    for (const Clip& c : leaving_ ? leaving_() : std::vector<Clip>{}) {
        if (c && c.onStage() && c.bounds(Clip()).contains(p)) return true;
    }
    return false;
}

void Screen::monkey()
{
    if (busy()) return;
    auto pick = [&] {
        for (int i = 0; i < 20; ++i) {
            Point p{random_.real() * width(), random_.real() * height()};
            if (!overLeaving(p)) return p;
        }
        // After twenty misses the centre is taken unchecked; the check at the press still covers
        // it.
        return Point{width() / 2, height() / 2};
    };
    double r = random_.real();
    Point p = pick();
    // A control that leaves may slide in under the point before the press: the press looks
    // again, and a gesture it leaves out sends nothing more.
    auto pressed = std::make_shared<bool>(false);
    // One draw picks the gesture: below 0.6 a tap, from 0.6 up to 0.85 a drag, the rest a long
    // press.
    bool drag = r >= 0.6 && r < 0.85;
    queue([this, p, pressed, drag] {
        if (overLeaving(p)) return;
        if (drag) engine_.pointerMove(p);
        engine_.pointerDown(p);
        *pressed = true;
    });
    // Wraps each later step so that it does nothing unless the press went out. The flag is shared
    // because the steps outlive this call.
    auto then = [pressed](std::function<void()> f) {
        return [pressed, f = std::move(f)] {
            if (*pressed) f();
        };
    };
    if (r < 0.6) {
        queue(then([this, p] { engine_.pointerUp(p); }));
    } else if (drag) {
        Point to = pick();
        for (int i = 1; i <= 6; ++i) {
            Point q{p.x + (to.x - p.x) * i / 6, p.y + (to.y - p.y) * i / 6};
            queue(then([this, q] { engine_.pointerMove(q); }));
        }
        queue(then([this, to] { engine_.pointerUp(to); }));
    } else {
        // A draw of 0.5 holds the press for 15 + 5 = 20 empty steps.
        wait(int(random_.real() * 30) + 5);
        queue(then([this, p] { engine_.pointerUp(p); }));
    }
}

// Meant to be asked once a frame: each call uses up one frame of random input or of settling.
bool Screen::playersTurn()
{
    if (randomLeft_ > 0) {
        // Frames are counted even while monkey() finds a gesture still under way, so the number is
        // of frames, not of gestures.
        --randomLeft_;
        afterRandom_ = hadRandom_ = true;
        monkey();
        return false;
    }
    // The last random gesture may outlast the countdown and has to finish first.
    if (busy()) return false;
    if (afterRandom_ && !settled()) return false;
    afterRandom_ = false;
    return true;
}

// Settled is half a second in which nothing new is heard and nothing glides, so that the game's
// answer to the last random move has come. Some screens never rest (a tween that floats a piece
// for ever): after ten seconds the player goes ahead all the same.
bool Screen::settled()
{
    constexpr int stillFrames = 12, longest = 24 * 10;
    Engine::Live live = engine_.live();
    // The sound count is tested first so that its run of still frames advances even while a tween
    // is live.
    bool still = stillness_.settled(engine_.soundLog().size(), stillFrames) && live.tweens == 0;
    if (still || ++settling_ >= longest) {
        // Both counts start again, ready for the next spell of random input.
        settling_ = 0;
        stillness_.restart();
        return true;
    }
    return false;
}

}  // namespace rz::play
