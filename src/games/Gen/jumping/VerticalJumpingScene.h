#pragma once

// The climbing scene of the jumping quizzes, in the play area's space (its origin at the screen's
// centre): two background panels stacked from the bottom edge, the ground, the character and two
// rows of three bricks used in turn. The character jumps along a curve onto a brick, the next row
// is placed above, and the scene scrolls down after it. Both jumping games play on it; each sizes
// and places its clips by its own rules.

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/sizing.h"

namespace rz::games::jumping {

class VerticalJumpingScene
{
  public:
    VerticalJumpingScene(Engine& engine, const Owner& owner) : engine_(engine), owner_(owner) {}

    // Finds the clips in the play area of a screen W x H; the backgrounds' birds and owls stand on
    // their first frames.
    void findIn(const Clip& area, double W, double H);
    // The backgrounds on the bottom edge, the second on the first, overlapping it by 0.01 H.
    void stackBackgrounds() const;
    // The rows hidden, 0.6 W wide, at x = 0; the first at `y` and shown, holding the first
    // question.
    void layRows(double y);

    std::array<Clip, 3> bricksOf(const Clip& row) const;
    Clip& openRow() { return _levelsArr[size_t(objectNo - 1)]; }
    void disarm(const Clip& row) const;
    // The open row's bricks play and take taps, each showing its option (none past the last);
    // `dress` sees each brick with its text. Returns the brick whose option is `right`.
    Clip armOpenRow(const std::vector<std::string>& options, std::string_view right,
                    PointerHandler tapped,
                    const std::function<void(const Clip&, const std::string&)>& dress = {});

    // The character jumps over a second onto the brick, its origin onto the brick's; `landed`
    // follows.
    void jump(const Clip& brick, std::function<void()> landed);
    // After a landing: the other row takes the next question, placed above and shown unless ten
    // questions have been asked; the row landed on loses its texts. Returns that row.
    Clip nextRow();
    // The rows, the character and `alsoClimbing` come down by `climb`, the backgrounds and the
    // ground by `scenery`, over a second, when the character stands above two thirds of H.
    void scroll(double climb, double scenery, std::initializer_list<std::string_view> alsoClimbing);
    // Of the two rows, the one farther from the character goes; on a tie the second.
    void hideFartherRow();

    // A bar across the top of the screen down to the screen y `y`: a bird fades in as it comes
    // out from under it, so that none is seen cut by the bar while the scene scrolls.
    void keepBirdsBelow(double y);

    // Once a frame: the birds rewind and fade in below the bar, the ground below the screen goes, a
    // background below the screen moves above the other. Whether it could change anything now.
    void onFrame() const;
    bool needsFrame() const;

    void clear();

    Clip area, bg1, bg2, ground, player;
    std::array<Clip, 2> _levelsArr;
    std::vector<Clip> birdArr;
    int _currLevel = 0, objectNo = 1;
    Point clickPoint;  // the brick jumped onto, within its row

  private:
    Engine& engine_;
    const Owner& owner_;
    void fadeBirds() const;

    double W_ = 0, H_ = 0, birdsBelow_ = 0;
};

// Spells `word` in the letter boxes of the banner `pallet` (its frame 2), one letter a box from
// left to right, each box on its frame 1; the boxes used, left to right.
std::vector<Clip> spellOnBanner(Clip pallet, std::string_view word);

}  // namespace rz::games::jumping
