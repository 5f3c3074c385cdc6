#pragma once

// A player is a child in code. It sees only the display tree and what was spoken, works the
// answer out itself, and acts only through the pointer at screen positions. It never touches the
// game object. Players share their means here, so each stays short.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/xml.h"
#include "games/base/text_parts.h"

namespace rz::play {

// Whether what a player watches has come to rest: the same figure of where things stand (a
// position, a sum of positions) frame after frame.
template <typename Figure>
class Stillness
{
  public:
    // True once `figure` has stayed the same for `frames` frames after the one it first showed.
    bool settled(const Figure& figure, int frames)
    {
        still_ = figure == last_ ? still_ + 1 : 0;
        last_ = figure;
        return still_ >= frames;
    }
    // Counts from naught again, as after a tap.
    void restart() { still_ = 0; }

  private:
    std::optional<Figure> last_;
    int still_ = 0;
};

// The controls that leave the activity when tapped, as they stand now.
using LeavingControls = std::function<std::vector<Clip>()>;

class Screen
{
  public:
    Screen(Engine& e, LeavingControls leaving, bool mistakes, uint64_t seed);

    // --- What the child sees and hears ---
    Clip stage() const { return engine_.stage(); }
    double width() const { return engine_.width(); }
    double height() const { return engine_.height(); }
    uint64_t frame() const { return engine_.frameCount(); }
    // Sound files asked for since the game started, oldest first (file names only).
    std::vector<std::string> heard() const;
    // Names heard since the last call of this function by the player.
    std::vector<std::string> newlyHeard();
    bool hearing(std::string_view fileNamePart) const;  // a sound with that name plays now
    // A clip is seen when it and its parents are visible and not fully transparent, and part of
    // it lies on screen.
    bool seen(const Clip& c) const;
    // The first descendant named exactly, searched depth first; empty when there is none.
    Clip findDeep(std::string_view name) const;
    std::vector<Clip> findAllNamedLike(std::string_view part) const;

    // --- What the child does ---
    // Taps a point of the clip that the pointer really reaches (the topmost target there is the
    // clip or lies inside it). False when no such point lies on screen.
    bool tap(const Clip& c);
    bool tapAt(Point p);
    // Presses on the piece, moves over several frames to the point (stage units), releases.
    bool drag(const Clip& piece, Point to);
    // Presses on the piece, moves through the points one a frame, releases on the last: for what
    // turns rather than travels, such as a clock hand.
    bool dragThrough(const Clip& piece, const std::vector<Point>& path);
    // Presses on the piece and moves the finger by each offset from where it pressed, one a
    // frame, then releases: for rubbing with a piece whose grip point the child cannot choose.
    bool dragBy(const Clip& piece, const std::vector<Point>& offsets);
    // The same from a point of the screen the child chose, such as a part of a piece that is not
    // covered by what the piece carries.
    bool dragFromBy(Point at, const std::vector<Point>& offsets);
    bool busy() const { return !gesture_.empty(); }  // a gesture is still under way
    void wait(int frames);

    // --- Play-test bookkeeping ---
    bool mistakes() const { return mistakes_; }  // answer wrongly first in each round
    Random& random() { return random_; }
    void right() { ++right_; }  // the player reports what it meant to do
    void wrong() { ++wrong_; }
    int rights() const { return right_; }
    int wrongs() const { return wrong_; }
    void fail(std::string why) { failures_.push_back(std::move(why)); }
    const std::vector<std::string>& failures() const { return failures_; }
    // For a game that never ends: the player has done all there is to do and leaves by the home
    // button, which then counts as the game's end.
    void doneByLeaving() { doneByLeaving_ = true; }
    bool leavesWhenDone() const { return doneByLeaving_; }
    // Asks for a picture of the screen as it is now, saved as "<id>-<name>.png" with --shots.
    void shot(std::string name) { shots_.push_back(std::move(name)); }
    std::vector<std::string> takeShots() { return std::exchange(shots_, {}); }
    // Runs the queued pointer steps of a gesture; called once per frame by the session.
    void step();
    // Random input for this many of the coming frames, sparing every control that leaves.
    void randomInput(int frames) { randomLeft_ = frames; }
    // Whether random input came first, whose effects the player did not watch.
    bool hadRandomInput() const { return hadRandom_; }
    // Whether the player looks and acts this frame: no gesture is under way, the random input is
    // over, and the screen has settled since, so that no answer to a random tap is taken for an
    // answer to the player's own.
    bool playersTurn();

  private:
    void monkey();
    bool overLeaving(Point p) const;  // over a control that leaves, as it stands now
    bool settled();
    std::optional<Point> reachablePoint(const Clip& c) const;
    void queue(std::function<void()> f) { gesture_.push_back(std::move(f)); }

    Engine& engine_;
    LeavingControls leaving_;
    bool mistakes_;
    Random random_;
    int right_ = 0, wrong_ = 0;
    size_t heardMark_ = 0, heardStart_ = 0;
    int randomLeft_ = 0;
    bool afterRandom_ = false;
    bool doneByLeaving_ = false;
    bool hadRandom_ = false;
    int settling_ = 0;             // frames waited for the screen to settle
    Stillness<size_t> stillness_;  // of the sounds asked for
    std::vector<std::function<void()>> gesture_;
    std::vector<std::string> failures_;
    std::vector<std::string> shots_;
};

// Called after every frame. The player looks at the screen and acts when it wants to.
class Player
{
  public:
    virtual ~Player() = default;
    virtual void frame(Screen& s) = 0;
};

struct PlayerClass
{
    std::string gameClass;
    std::function<std::unique_ptr<Player>()> make;
};

class PlayerRegistry
{
  public:
    static PlayerRegistry& instance();
    void add(PlayerClass p) { players_.push_back(std::move(p)); }
    const PlayerClass* find(std::string_view gameClass) const;

  private:
    std::vector<PlayerClass> players_;
};

#define ROZUV_PLAYER(GAME_CLASS, PLAYER)                               \
    namespace {                                                        \
    const bool registeredPlayer_##PLAYER = [] {                        \
        ::rz::play::PlayerRegistry::instance().add(                    \
            {#GAME_CLASS, [] { return std::make_unique<PLAYER>(); }}); \
        return true;                                                   \
    }();                                                               \
    }

// Helpers for reading the screen.
std::string textOf(const Clip& textFieldOrParent);  // the first text field's text, depth first
std::string fileName(std::string_view path);        // "a/b/c.mp3" -> "c.mp3"

// The parts of a text between the separators, as they stand: "a,b," -> {"a", "b", ""}.
inline std::vector<std::string> splitAt(std::string_view text, char by = ',')
{
    return games::splitAt(text, by);
}
// What a child learns from the activities: the Game elements of the app folder's
// generalgamesData.xml, and an element's lists, the attribute of each child that has it split at
// commas.
std::vector<XmlElement> gameElements(const Screen& s);
std::vector<std::vector<std::string>> listsOf(const XmlElement& game, std::string_view attribute);

// What a player meant by its last move, held against the sound that answers it: a move meant
// right that is refused, or meant wrong that is taken, fails the play test.
class Verdict
{
  public:
    // Reports the move to the screen's bookkeeping and waits for its answer.
    void expect(Screen& s, bool right, std::string what);
    // For every sound heard: whether it is the game's right or wrong answer.
    void heard(Screen& s, bool rightSound, bool wrongSound);

  private:
    enum class Expect
    {
        Nothing,
        Right,
        Wrong
    } expect_ = Expect::Nothing;
    std::string what_;
};

}  // namespace rz::play
