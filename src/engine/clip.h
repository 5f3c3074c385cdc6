#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/owner.h"

namespace rz {

class Engine;
struct Node;
class Clip;

// Thrown by lookups that must succeed. The engine catches it where it calls a handler, logs the
// full path and ends that one handler; the app goes on.
struct MissingChild : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

enum class Pointer
{
    Press,
    Release,         // released over this clip
    ReleaseOutside,  // pressed on this clip, released elsewhere (or outside the window)
    Tap,             // press and release on the same clip, after the release
    Move,
    Enter,
    Leave,
    Count
};

struct PointerEvent;

using PointerHandler = std::function<void(const PointerEvent&)>;

enum class TextAlign
{
    Left,
    Centre,
    Right
};

struct TextFormat
{
    std::optional<double> size;
    std::optional<Color> color;
    std::optional<TextAlign> align;
    std::optional<bool> bold;
};

enum class ClipKind
{
    Clip,
    Shape,
    Picture,
    Text
};

// A handle to a display object. Copies refer to the same object; a handle keeps its object alive,
// so a handle to a removed clip is never dangling. Calls on an empty handle throw MissingChild.
class Clip
{
  public:
    Clip() = default;
    explicit Clip(std::shared_ptr<Node> n) : node_(std::move(n)) {}

    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const Clip& o) const { return node_ == o.node_; }
    ClipKind kind() const;
    Engine& engine() const;

    // --- Tree ---
    std::string name() const;
    void setName(std::string_view name) const;
    std::string path() const;  // "root.mainAct.bg.star"
    Clip parent() const;       // empty at the top
    bool onStage() const;      // part of the displayed tree

    Clip child(std::string_view name) const;     // exact instance name; throws MissingChild
    Clip find(std::string_view name) const;      // exact name, empty handle when absent
    Clip at(std::string_view dottedPath) const;  // "bg.star"; throws MissingChild
    std::vector<Clip> children() const;
    std::vector<Clip> childrenNamedLike(std::string_view part) const;  // name contains `part`
    int numChildren() const;
    Clip childAt(int index) const;         // throws MissingChild when out of range
    int indexOf(const Clip& child) const;  // -1 when not a child

    void addChild(const Clip& child) const;  // on top; moves it from its former parent
    void addChildAt(const Clip& child, int index) const;
    void setChildIndex(const Clip& child, int index) const;
    void removeChild(const Clip& child) const;
    void removeFromParent() const;
    void raise() const;  // to the top of its parent

    // --- Transform, in the parent's units ---
    double x() const;
    double y() const;
    Point position() const { return {x(), y()}; }
    double scaleX() const;
    double scaleY() const;
    double rotation() const;  // degrees clockwise, in (-180, 180]
    double alpha() const;
    bool visible() const;
    void setX(double v) const;
    void setY(double v) const;
    void moveTo(Point p) const;
    void setScaleX(double v) const;
    void setScaleY(double v) const;
    void setScale(double v) const;
    void setRotation(double degrees) const;
    void setAlpha(double v) const;
    void setVisible(bool v) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }

    // Bounds of the current frame in the parent's units, hidden children included.
    double width() const;
    double height() const;
    void setWidth(double v) const;         // sets scaleX
    void setHeight(double v) const;        // sets scaleY
    Rect bounds(const Clip& space) const;  // in another clip's units
    Rect localBounds() const;              // in its own units

    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    Point convert(Point p, const Clip& to) const;

    // Overlap of screen-space boxes; works for hidden, rotated and off-screen clips.
    bool hitTestObject(const Clip& other) const;
    // Stage point inside the drawn shapes (alpha 0 counts), or inside the box when !shapes.
    bool hitTestPoint(Point stage, bool shapes = true) const;

    // --- Timeline ---
    int currentFrame() const;
    int totalFrames() const;
    bool isPlaying() const;
    void play() const;
    void stop() const;
    void gotoAndStop(int frame) const;
    void gotoAndPlay(int frame) const;
    void gotoAndStop(std::string_view label) const;  // throws MissingChild for an unknown label
    void gotoAndPlay(std::string_view label) const;
    void nextFrame() const;
    void prevFrame() const;
    std::optional<std::string> frameLabel() const;    // label on exactly this frame
    std::optional<std::string> currentLabel() const;  // nearest label at or before this frame
    std::vector<std::pair<int, std::string>> labels() const;
    bool hasLabel(std::string_view label) const;
    int frameOfLabel(std::string_view label) const;  // throws MissingChild

    // A script that runs when the playhead arrives at `frame` (0 or past the end mean 1 / last).
    // It may replace or clear itself. One script per frame; a new one replaces the old.
    void setFrameScript(int frame, const Owner& owner, std::function<void()> script) const;
    void clearFrameScript(int frame) const;
    void onLastFrame(const Owner& owner, std::function<void()> script) const
    {
        setFrameScript(totalFrames(), owner, std::move(script));
    }
    // Runs `then` once, the next time the playhead reaches `frame`, clearing the script first.
    // The clip keeps its scripts, so `then` receives the clip instead of holding it.
    void onceAt(int frame, const Owner& owner, std::function<void(const Clip&)> then) const;
    void onceAtEnd(const Owner& owner, std::function<void(const Clip&)> then) const
    {
        onceAt(totalFrames(), owner, std::move(then));
    }
    // Plays from the first frame; at the last, `then` runs once. What the clip does after that
    // (stop, hide, rewind) is for `then` to say.
    void playOnce(const Owner& owner, std::function<void(const Clip&)> then = {}) const
    {
        gotoAndPlay(1);
        onceAtEnd(owner, std::move(then));
    }

    // --- Input ---
    // Adding the same (owner, kind, tag) twice keeps one; an empty tag never deduplicates.
    void on(Pointer kind, const Owner& owner, PointerHandler h, std::string_view tag = {}) const;
    void onTap(const Owner& owner, std::function<void()> h, std::string_view tag = {}) const;
    void off(Pointer kind, const Owner& owner, std::string_view tag = {}) const;
    void offAll(const Owner& owner) const;
    void setMouseEnabled(bool v) const;   // the clip itself takes input
    void setMouseChildren(bool v) const;  // its children take input
    bool mouseEnabled() const;
    void setButtonMode(bool v) const;  // hint for the pointer shape; kept for art that asks

    // Follows the pointer, keeping the grab offset, within optional bounds (parent's units).
    void startDrag(bool lockCentre = false, std::optional<Rect> bounds = {}) const;
    void stopDrag() const;
    bool dragging() const;

    // --- Text fields ---
    bool isText() const;
    std::string text() const;
    void setText(std::string_view text) const;             // drops colour ranges
    void setTextColor(Color c, int begin, int end) const;  // character range [begin, end)
    void setTextFormat(const TextFormat& f) const;
    TextFormat textFormat() const;
    void setAutoSize(bool v) const;
    void setTextBackground(std::optional<Color> fill, std::optional<Color> border) const;
    double textWidth() const;  // measured, trailing blanks included
    double textHeight() const;
    // The scale a fixed field's text is drawn at to fit its box: 1 when it fits as it is.
    double textScale() const;

    // --- Looks ---
    void setTint(std::optional<Color> c) const;  // c.a is the amount
    void setMask(const Clip& mask) const;        // empty handle clears
    void setScrollRect(std::optional<Rect> r) const;
    void clearDrawing() const;
    void drawRect(Rect r, Color fill, std::optional<Color> stroke = {}, double strokeWidth = 1,
                  double cornerRadius = 0) const;
    void drawLine(Point a, Point b, Color c, double width) const;
    void drawCircle(Point centre, double radius, Color fill) const;

    // A free property bag for games.
    std::string prop(std::string_view key) const;
    void setProp(std::string_view key, std::string_view value) const;

    const std::shared_ptr<Node>& node() const { return node_; }

  private:
    Node& n() const;
    std::shared_ptr<Node> node_;
};

struct PointerEvent
{
    Pointer kind = Pointer::Tap;
    Clip target;   // the topmost drawn shape under the pointer when the gesture began
    Clip current;  // the clip whose handler runs
    Point stage;   // pointer position in stage units
};

}  // namespace rz
