#pragma once

// The display object behind a Clip handle. Internal to the engine: games see only clip.h.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/movie_data.h"

namespace rz {

// Shared by every clip of one loaded movie; unloading clears `alive`, and its clips run no more
// scripts.
struct MovieLife
{
    bool alive = true;
};

struct FrameScript
{
    OwnerRef owner;
    std::function<void()> fn;
};

struct Listener
{
    Pointer kind;
    OwnerRef owner;
    std::string tag;
    PointerHandler fn;
    uint64_t id = 0;
    bool removed = false;
};

struct ColorRange
{
    Color color;
    int begin = 0, end = 0;
};

struct TextState
{
    std::string text;
    Rect box;  // the field's frame in its own units (x, y offset the text)
    double size = 32;
    Color color;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool multiline = false;
    bool autoSize = false;
    std::optional<Color> background, border;
    std::vector<ColorRange> ranges;
    // Measured once per change: the laid-out size before any shrinking, and the scale that makes
    // a fixed field's text fit.
    mutable bool measured = false;
    mutable double textW = 0, textH = 0, fitScale = 1;
};

struct Node : std::enable_shared_from_this<Node>
{
    Engine* engine = nullptr;
    ClipKind kind = ClipKind::Clip;

    // Art: the symbol this node shows, and the movie that keeps it alive.
    std::shared_ptr<const movie::Movie> movie;
    const movie::Symbol* symbol = nullptr;
    std::shared_ptr<MovieLife> life;

    std::string name;
    std::weak_ptr<Node> parent;
    std::vector<std::shared_ptr<Node>> children;

    // A child placed by its parent's timeline: the index of its track, else -1.
    int track = -1;
    bool removedByTimeline = false;

    // Transform in the parent's units.
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool codeTransform = false;  // code has set the transform: the timeline no longer moves it
    std::optional<Color> tint;
    bool codeTint = false;

    // Timeline.
    int frame = 1;
    bool playing = true;
    std::map<int, FrameScript> scripts;
    std::vector<int> suppressedTracks;  // timeline children that code removed, until a goto

    // Input.
    std::vector<std::shared_ptr<Listener>> listeners;
    bool mouseEnabled = true;
    bool mouseChildren = true;

    // Looks.
    std::weak_ptr<Node> mask;  // set by code
    int maskedBelow = 0;       // a timeline mask: it masks the next N siblings
    bool isMask = false;       // drawn only as a mask
    std::optional<Rect> scrollRect;
    std::unique_ptr<TextState> text;
    std::vector<movie::ShapePart> drawing;  // drawn in code, under the children
    Rect drawingBounds = Rect::empty();
    std::shared_ptr<std::string> pictureBytes;  // a bitmap made in code (PNG or JPEG)
    Rect pictureRect;

    std::map<std::string, std::string, std::less<>> props;

    // Bumped whenever something that changes the picture of this node alone changes.
    uint64_t version = 0;

    const movie::Clip* clipSymbol() const
    {
        return symbol ? std::get_if<movie::Clip>(&symbol->body) : nullptr;
    }
    int totalFrames() const
    {
        auto* c = clipSymbol();
        return c ? int(c->frames) : 1;
    }
    bool scriptsAlive() const { return !removedByTimeline && (!life || life->alive); }
    Matrix matrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
    std::shared_ptr<Node> parentNode() const { return parent.lock(); }
    void changed();  // marks the picture dirty
};

// The engine's operations on nodes, shared by its parts.
namespace display {
std::shared_ptr<Node> instantiate(Engine& e, const std::shared_ptr<const movie::Movie>& m,
                                  const movie::Symbol& s, const std::shared_ptr<MovieLife>& life,
                                  int depth = 0);
void gotoFrame(Node& n, int frame, bool byGoto);
// Where a track places its child at `frame`, between its keys as their ease says.
movie::Keyframe placement(const movie::Track& t, int frame);
bool samePlace(const movie::Keyframe& a, const movie::Keyframe& b);
// The frame whose place a track shows at rest, when the screen shows its frame number
// `screenFrame`: the last frame whose number is a whole number of `restStep`, but for quick moves
// and jumps, which go key by key.
int restFrame(const movie::Track& t, int frame, int restStep, uint64_t screenFrame);
Rect contentBounds(const Node& n);  // own units, children included
Matrix globalMatrix(const Node& n);
bool hitShape(const Node& n, Point local);  // the node's own drawn shapes only
void measureText(const TextState& t);       // fills the measured fields

// Provided by the drawing side.
Rect textFrame(const TextState& t);  // the field's box as drawn: an autoSize box follows the text
Rect bitmapRect(const std::string& pngOrJpeg);  // {0, 0, w, h} from the header; empty if unreadable
}  // namespace display

}  // namespace rz
