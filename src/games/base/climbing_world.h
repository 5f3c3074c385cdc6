#pragma once

// The scene of a climbing game: a character jumps from row to row up a tall world that scrolls
// down to follow it. Two background tiles, "bg1" and "bg2", take turns above each other; the
// "ground" drops away below the screen; the birds and owls drawn on the tiles rewind at the end of
// their flight.
//
// A game finds the world on its root, lays it out, calls onFrame once a frame and follow after
// each landing:
//     world_.findIn(_mainMc, _width, _height);
//     world_.lay();
//     engine().onFrame(owner, [this] { world_.onFrame(); }, [this] { return world_.busy(); });
//     world_.follow(player.y(), {"level", "player"});

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace rz::games {

class ClimbingWorld
{
  public:
    // The world's tweens belong to the game's owner, so that its teardown ends them.
    ClimbingWorld(Engine& engine, const Owner& owner) : engine_(engine), owner_(owner) {}

    // Finds the tiles and the ground on `root` and sizes them to a screen `width` x `height`:
    // the tiles 1.02 and the ground 1.01 of its width. The tiles' children named like "bird" or
    // "owl" are its birds, each on its first frame.
    void findIn(const Clip& root, double width, double height);
    // The tiles stacked up from the bottom edge, and the ground shown along it.
    void lay() const;
    // A climber standing above two thirds of the screen brings the world down over a second: the
    // root's children whose names hold one of `climbers` by 0.8 of the climber's height above the
    // bottom edge, the tiles and the ground by a tenth of the tiles' spare height. A climber lower
    // down moves nothing.
    void follow(double climberY, std::initializer_list<std::string_view> climbers) const;
    // Once a frame: a bird at its last frame goes back to its first, the ground once it is below
    // the screen is hidden out of the way, and a tile below the screen moves up above the other.
    void onFrame() const;
    // Whether onFrame could change anything at the next frame: a bird flies or stands at its last
    // frame, or the ground or a tile is below the screen. Between tweens nothing else moves them.
    bool busy() const;
    // Lets go of the scene's clips, as the game's teardown does.
    void clear();

    const std::vector<Clip>& birds() const { return birds_; }
    const Clip& bg1() const { return bg1_; }
    const Clip& bg2() const { return bg2_; }
    const Clip& ground() const { return ground_; }

  private:
    bool rewinds(const Clip& bird) const;
    bool gone(const Clip& c) const;  // below the bottom edge

    Engine& engine_;
    const Owner& owner_;
    double width_ = 0, height_ = 0;
    Clip root_, bg1_, bg2_, ground_;
    std::vector<Clip> birds_;
};

}  // namespace rz::games
