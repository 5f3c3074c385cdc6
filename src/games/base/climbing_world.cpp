/*
 * Scrolls a tall two-tile scene past a climber and reuses what drops off the bottom. findIn must
 * come first, since lay, follow and onFrame work on the clips and screen size it stores. follow
 * starts downward tweens after a landing, and onFrame then recycles the tiles, the ground and the
 * birds as they pass their limits. busy repeats the conditions of onFrame, so a change to one
 * needs the same change in the other.
 */
#include "games/base/climbing_world.h"

#include <algorithm>

#include "engine/sizing.h"

namespace rz::games {

namespace {
// The tiles and the ground come down a tenth of the tiles' spare height a landing.
constexpr double maxLevel = 10;
// A tile that has left the screen comes back with its bottom this many of its heights above the
// bottom edge, as the games' art was drawn to meet.
constexpr double tileReturn = 1.955;

bool holds(const std::string& name, std::string_view part)
{
    return name.find(part) != std::string::npos;
}
}  // namespace

void ClimbingWorld::findIn(const Clip& root, double width, double height)
{
    root_ = root;
    width_ = width;
    height_ = height;
    bg1_ = root.child("bg1");
    bg2_ = root.child("bg2");
    ground_ = root.child("ground");
    scalingwidth(ground_, 1.01, width_);
    // Emptied first, so that finding the world again does not list a bird twice.
    birds_.clear();
    for (const Clip& tile : {bg1_, bg2_}) {
        scalingwidth(tile, 1.02, width_);
        for (const Clip& c : tile.children()) {
            std::string name = c.name();
            if (!holds(name, "bird") && !holds(name, "owl")) continue;
            c.gotoAndStop(1);
            birds_.push_back(c);
        }
    }
}

void ClimbingWorld::lay() const
{
    bg1_.moveTo({0, height_});
    bg2_.moveTo({0, height_ - bg1_.height()});
    ground_.moveTo({width_ / 2, height_});
    ground_.show();
}

void ClimbingWorld::follow(double climberY, std::initializer_list<std::string_view> climbers) const
{
    if (climberY >= 2 * height_ / 3) return;
    double down = 0.8 * (height_ - climberY);
    // With tiles 4000 high on a screen of 800 this is (1200 - 800) / 10 = 40 a landing.
    double scenery = (0.3 * bg1_.height() - height_) / maxLevel;
    for (const Clip& c : root_.children()) {
        std::string name = c.name();
        double by = 0;
        // Climbers are tested first, so a name that also holds "bg" or "ground" still moves the
        // full distance.
        if (std::any_of(climbers.begin(), climbers.end(),
                        [&](std::string_view part) { return holds(name, part); })) {
            by = down;
        } else if (holds(name, "bg") || holds(name, "ground")) {
            by = scenery;
        } else {
            continue;
        }
        engine_.tweenTo(owner_, c, 1, {.y = c.y() + by});
    }
}

bool ClimbingWorld::rewinds(const Clip& bird) const
{
    return bird.currentFrame() == bird.totalFrames();
}

bool ClimbingWorld::gone(const Clip& c) const
{
    // A clip's y is its bottom edge here, so y less the height is its top: a tile 2000 high on a
    // screen of 800 is gone once y passes 2800.
    return c.y() - c.height() > height_;
}

void ClimbingWorld::onFrame() const
{
    for (const Clip& bird : birds_) {
        if (rewinds(bird)) bird.gotoAndStop(1);
    }
    if (ground_.visible() && gone(ground_)) {
        ground_.hide();
        ground_.setX(-1.5 * ground_.width());
    }
    for (const Clip& tile : {bg1_, bg2_}) {
        if (gone(tile)) tile.setY(height_ - tileReturn * tile.height());
    }
}

bool ClimbingWorld::busy() const
{
    return std::any_of(birds_.begin(), birds_.end(),
                       [this](const Clip& b) { return b.isPlaying() || rewinds(b); }) ||
           (ground_.visible() && gone(ground_)) || gone(bg1_) || gone(bg2_);
}

void ClimbingWorld::clear()
{
    root_ = bg1_ = bg2_ = ground_ = Clip();
    birds_.clear();
}

}  // namespace rz::games
