/*
 * Keeps a climb going with two rows and two background panels, moving the one left behind above
 * the other. findIn must run first, since the other methods work on the clips it stores; layRows
 * then opens the first row. For each question armOpenRow sets the bricks, jump stores the brick's
 * place, and nextRow needs that place to set the other row. Rows, ground and backgrounds stand on
 * their y, so a top edge is computed as y minus height.
 */
#include "games/Gen/jumping/VerticalJumpingScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "games/Gen/jumping/VerticalJumpingRounds.h"
#include "games/base/helpers.h"

namespace rz::games::jumping {

void VerticalJumpingScene::findIn(const Clip& a, double W, double H)
{
    area = a;
    W_ = W;
    H_ = H;
    bg1 = area.child("bg1");
    bg2 = area.child("bg2");
    ground = area.child("ground");
    player = area.child("player");
    birdArr.clear();
    for (const Clip& bg : {bg1, bg2}) {
        rz::scalingwidth(bg, 1.02, W);
        for (auto& c : bg.children()) {
            std::string n = c.name();
            if (n.find("bird") == std::string::npos && n.find("owl") == std::string::npos) continue;
            c.gotoAndStop(1);
            birdArr.push_back(c);
        }
    }
}

void VerticalJumpingScene::stackBackgrounds() const
{
    bg1.moveTo({-W_ / 2, H_ / 2});
    bg2.moveTo({-W_ / 2, H_ / 2 - bg1.height() + 0.01 * H_});
}

void VerticalJumpingScene::layRows(double y)
{
    _levelsArr = {area.child("level11"), area.child("level12")};
    for (auto& row : _levelsArr) {
        row.hide();
        rz::scalingwidth(row, 0.6, W_);
        row.setX(0);
    }
    // The first row's place follows from its size.
    _levelsArr[0].setY(y - _levelsArr[0].height());
    _levelsArr[0].show();
    objectNo = 1;
    _currLevel = 0;
}

std::array<Clip, 3> VerticalJumpingScene::bricksOf(const Clip& row) const
{
    return {row.child("o1"), row.child("o2"), row.child("o3")};
}

// Bricks beyond the options are blank but still take taps. If two options equal `right`, the later
// brick is returned; if none does, the clip returned is empty. disarm finds these handlers by the
// "brick" tag.
Clip VerticalJumpingScene::armOpenRow(
    const std::vector<std::string>& options, std::string_view right, PointerHandler tapped,
    const std::function<void(const Clip&, const std::string&)>& dress)
{
    Clip rightBrick;
    auto bricks = bricksOf(openRow());
    for (size_t i = 0; i < bricks.size(); ++i) {
        const Clip& b = bricks[i];
        b.play();
        b.on(Pointer::Tap, owner_, tapped, "brick");
        const std::string text = i < options.size() ? options[i] : std::string();
        b.at("txt.txt1").setText(text);
        if (dress) dress(b, text);
        if (sameValue(text, right)) rightBrick = b;
    }
    return rightBrick;
}

void VerticalJumpingScene::disarm(const Clip& row) const
{
    for (auto& b : bricksOf(row)) b.off(Pointer::Tap, owner_, "brick");
}

void VerticalJumpingScene::jump(const Clip& brick, std::function<void()> landed)
{
    const Point t = area.globalToLocal(brick.localToGlobal({0, 0}));
    clickPoint = brick.position();
    // The curve's middle point, halfway between the character and a brick of -a, 0 or a.
    const double px = player.x();
    // Each branch is the midpoint for one pair of columns: from -200 to 0 it is (-200 - 0) / 2 =
    // -100, from -200 to 200 it is (200 - 200) / 2 = 0. Comparing floors ignores small fractions
    // in the positions.
    double m;
    if (px >= 0) {
        m = (px + t.x) / 2;
    } else if (std::floor(px) == std::floor(t.x)) {
        m = px;
    } else if (std::floor(t.x) == 0) {
        m = (px - t.x) / 2;
    } else {
        m = (std::abs(px) - t.x) / 2;
    }
    engine_.tweenTo(owner_, player, 1, {.x = t.x, .y = t.y},
                    {.through = {{.x = m, .y = t.y}}, .onComplete = std::move(landed)});
}

Clip VerticalJumpingScene::nextRow()
{
    const int k = _currLevel + 1;
    // Copied before objectNo changes, because openRow() gives the other row afterwards. The first
    // landing makes k 1 and opens the second row; at k = 10 the row is placed but hidden.
    Clip landed = openRow();
    objectNo = k % 2 == 0 ? 1 : 2;
    const Clip& next = openRow();
    next.setVisible(k < maxQuestions);
    next.setY(clickPoint.y - landed.height() - player.height());
    for (auto& b : bricksOf(next)) b.show();
    _currLevel = k;
    for (auto& b : bricksOf(landed)) b.at("txt.txt1").setText("");
    return landed;
}

void VerticalJumpingScene::scroll(double climb, double scenery,
                                  std::initializer_list<std::string_view> alsoClimbing)
{
    if (player.y() >= 2 * H_ / 3) return;
    for (auto& c : area.children()) {
        const std::string n = c.name();
        auto has = [&](std::string_view part) { return n.find(part) != std::string::npos; };
        bool climbs = has("level") || has("player");
        for (auto part : alsoClimbing) climbs = climbs || has(part);
        double by = climbs ? climb : has("bg") || has("ground") ? scenery : 0;
        if (by > 0) engine_.tweenTo(owner_, c, 1, {.y = c.y() + by});
    }
}

void VerticalJumpingScene::hideFartherRow()
{
    double d1 = std::abs(_levelsArr[0].y() - player.y());
    double d2 = std::abs(_levelsArr[1].y() - player.y());
    (d1 > d2 ? _levelsArr[0] : _levelsArr[1]).hide();
}

bool VerticalJumpingScene::needsFrame() const
{
    // A one-frame bird is permanently on its last frame and would ask for frames without end. The
    // ground counts only while visible, as it stays below the edge after onFrame hides it.
    for (auto& b : birdArr)
        if (b.totalFrames() > 1 && (b.isPlaying() || b.currentFrame() == b.totalFrames()))
            return true;
    auto below = [](const Clip& c, double edge) { return c.y() - c.height() > edge; };
    return (ground.visible() && below(ground, H_)) || below(bg1, H_ / 2) || below(bg2, H_ / 2);
}

void VerticalJumpingScene::keepBirdsBelow(double y)
{
    birdsBelow_ = y;
    fadeBirds();
}

void VerticalJumpingScene::fadeBirds() const
{
    if (birdsBelow_ <= 0) return;
    for (auto& b : birdArr) {
        // With the bar at 100 and a bird 40 high, a top edge at 100 gives alpha 1, at 95 gives 0.5
        // and at 90 gives 0. The minimum divisor of 1.0 avoids dividing by zero.
        const Rect r = b.bounds(engine_.stage());
        // Whole below the bar, gone before a quarter of it is under it.
        b.setAlpha(std::clamp(1 + (r.y - birdsBelow_) / std::max(r.h / 4, 1.0), 0.0, 1.0));
    }
}

void VerticalJumpingScene::onFrame() const
{
    for (auto& b : birdArr)
        if (b.currentFrame() == b.totalFrames()) b.gotoAndStop(1);
    fadeBirds();
    if (ground.y() - ground.height() > H_) {
        ground.hide();
        ground.setX(-1.5 * ground.width());
    }
    // The origin is the screen's centre, so H / 2 is the bottom edge. The overlap of 0.02 H, 16 at
    // H = 800, leaves no gap between the panels.
    if (bg1.y() - bg1.height() > H_ / 2) bg1.setY(bg2.y() - bg1.height() + 0.02 * H_);
    if (bg2.y() - bg2.height() > H_ / 2) bg2.setY(bg1.y() - bg2.height() + 0.02 * H_);
}

void VerticalJumpingScene::clear()
{
    for (auto& row : _levelsArr) {
        // A row is an empty clip until layRows has run, so clear may come before it.
        if (!row) continue;
        for (auto& b : bricksOf(row)) b.show();
    }
    _currLevel = 0;
    objectNo = 1;
    birdArr.clear();
}

std::vector<Clip> spellOnBanner(Clip pallet, std::string_view word)
{
    pallet.gotoAndStop(2);
    pallet.setX(word.size() % 2 == 0 ? pallet.height() / 10 : pallet.height() / 3);
    Clip panel = pallet.child("boxPanel");
    for (auto& c : panel.children()) c.hide();
    std::vector<Clip> blocks;
    for (size_t k = 1; k <= word.size(); ++k) {
        if (Clip b = panel.find(fmt::format("block{}", k))) {
            b.show();
            blocks.push_back(b);
        }
    }
    // Block numbers need not run from left to right, so letters are dealt after sorting by x: if
    // block2 is leftmost, it gets the first letter. Each box takes one byte, so the word must
    // consist of single-byte characters.
    std::sort(blocks.begin(), blocks.end(),
              [](const Clip& a, const Clip& b) { return a.x() < b.x(); });
    for (size_t k = 0; k < blocks.size(); ++k) {
        blocks[k].gotoAndStop(1);
        blocks[k].child("txt").setText(std::string(word.substr(k, 1)));
    }
    return blocks;
}

}  // namespace rz::games::jumping
