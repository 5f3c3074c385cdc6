#include "engine/render/painter.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/node.h"
#include "engine/render/bitmap_cache.h"
#include "engine/render/cairo_util.h"
#include "engine/render/pictures.h"
#include "engine/render/shapes.h"
#include "engine/render/text.h"
#include "engine/render/turned.h"
#include "platform/memory.h"

namespace rz::render {
namespace {

constexpr Color paper = Color::rgb(0xFFFDF6);
constexpr Color bars = Color::rgb(0x1D1C33);
constexpr int maxDepth = 256;
constexpr double maxBitmapSide = 8192;
constexpr uint64_t sweepEvery = 24;  // about a second: a game left gives its art back soon
constexpr uint64_t keepUnseen = 48;  // frames a bitmap is kept after its art was last on screen
// Large art that reaches well past the screen is cached in tiles, only where it shows.
constexpr std::size_t tileWorth = 2u << 20;
constexpr int tileSide = 256;

// A node can show up to four pieces of art of its own; each keeps its own cache history.
enum class Slot : uint8_t
{
    Drawing,
    Symbol,
    Bitmap,
    Text
};

struct SeenKey
{
    const Node* node;
    Slot slot;
    bool operator==(const SeenKey&) const = default;
};
struct SeenKeyHash
{
    std::size_t operator()(const SeenKey& k) const
    {
        return std::hash<const void*>()(k.node) * 4 + std::size_t(k.slot);
    }
};
struct Seen
{
    Matrix m;
    uint64_t frame = 0;
    bool still = true;  // decided when the frame was taken stock of
    // A node made where a gone one was, as the next game's often are, is another node.
    std::weak_ptr<const Node> alive;
};

// How a leaf reaches the pixels; a leaf that changes its way is drawn afresh, since a blit lands
// on whole pixels and vectors do not.
enum class Way : uint8_t
{
    Blit,
    Turned,
    Vectors
};

// One piece of art as the last frame showed it: enough to tell whether this frame shows it alike.
struct Shown
{
    const Node* node;
    // A node gone since is another one at the same address, even when its art's addresses are
    // also reused: for a node that lives on, they are kept alive by it.
    std::weak_ptr<const Node> alive;
    Slot slot;
    bool inMask;
    uint64_t look;  // everything that decides its pixels
    Rect box;       // device pixels it may touch
    Rect opaque;    // device pixels it covers with opaque ones, straight on the target
};

struct ShownKey
{
    const Node* node;
    Slot slot;
    bool inMask;
    bool operator==(const ShownKey&) const = default;
};
struct ShownKeyHash
{
    std::size_t operator()(const ShownKey& k) const
    {
        return (std::hash<const void*>()(k.node) * 4 + std::size_t(k.slot)) * 2 + k.inMask;
    }
};

// What encloses a leaf: groups with their alpha, tint and mask, and scroll rectangles.
struct Context
{
    uint64_t look = 1469598103934665603ull;
    std::optional<Rect> clip;  // device pixels
    bool inMask = false;
    bool inGroup = false;  // composited with others before it reaches the target
};

void mixIn(uint64_t& h, uint64_t v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}
void mixIn(uint64_t& h, double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    mixIn(h, bits);
}
void mixIn(uint64_t& h, const void* p)
{
    mixIn(h, uint64_t(reinterpret_cast<uintptr_t>(p)));
}
void mixIn(uint64_t& h, const Matrix& m)
{
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) mixIn(h, v);
}
void mixIn(uint64_t& h, const Rect& r)
{
    for (double v : {r.x, r.y, r.w, r.h}) mixIn(h, v);
}

Rect intersect(const Rect& a, const Rect& b)
{
    if (a.isEmpty() || b.isEmpty()) return Rect::empty();
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    if (!(r > l && bt > t)) return Rect::empty();
    return {l, t, r - l, bt - t};
}

Rect outwards(const Rect& r)
{
    double l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

Rect pixelsAround(const Rect& r)
{
    if (r.isEmpty()) return r;
    double l = std::floor(r.x) - 1, t = std::floor(r.y) - 1;
    return {l, t, std::ceil(r.right()) + 1 - l, std::ceil(r.bottom()) + 1 - t};
}

// Whole pixels, as the bitmap was rasterised at phase 0.
Point blitOrigin(const Bitmap& b, const Matrix& m)
{
    return {std::floor(m.tx + 0.5) + b.x0, std::floor(m.ty + 0.5) + b.y0};
}

// The device pixels a bitmap of art reaches when blitted (at whole pixels) or zoomed and turned
// from its `sx` x `sy` raster, bilinear samples a pixel beyond its edge included.
Rect inkOnTarget(const Bitmap& b, const Matrix& m, Way way, double sx, double sy)
{
    if (way == Way::Blit) {
        Point at = blitOrigin(b, m);
        return {at.x, at.y, double(b.width), double(b.height)};
    }
    Matrix toUser = m * Matrix{1 / sx, 0, 0, 1 / sy, 0, 0};
    Rect r = toUser.apply(Rect{double(b.x0), double(b.y0), double(b.width), double(b.height)});
    double texel = std::max(std::hypot(toUser.a, toUser.b), std::hypot(toUser.c, toUser.d));
    double edge = std::ceil(texel) + 2;
    return {std::floor(r.x) - edge, std::floor(r.y) - edge,
            std::ceil(r.right()) - std::floor(r.x) + 2 * edge,
            std::ceil(r.bottom()) - std::floor(r.y) + 2 * edge};
}

// Finds a rectangle inside the art's bounds where every pixel is opaque, as in backdrops. Strokes
// and antialiasing leave a soft rim, so the search starts at the bounds and moves inwards.
// Bitmaps smaller than `worthIt` pixels are not searched.
void findOpaque(Bitmap& b, const Rect& art, double sx, double sy, int worthIt = 256 * 256)
{
    if (b.width * b.height < worthIt) return;
    int rim = (b.width + b.height) / 4;
    auto [xLo, xHi] = std::minmax({art.x * sx, art.right() * sx});  // a scale may flip
    auto [yLo, yHi] = std::minmax({art.y * sy, art.bottom() * sy});
    int l = std::max(0, int(std::ceil(xLo)) - b.x0);
    int t = std::max(0, int(std::ceil(yLo)) - b.y0);
    int r = std::min(b.width, int(std::floor(xHi)) - b.x0);
    int bt = std::min(b.height, int(std::floor(yHi)) - b.y0);
    if (r - l < 16 || bt - t < 16) return;
    const unsigned char* data = cairo_image_surface_get_data(b.surface.get());
    int stride = cairo_image_surface_get_stride(b.surface.get());
    auto rowAt = [&](int y) {
        return reinterpret_cast<const uint32_t*>(data + ptrdiff_t(y) * stride);
    };
    auto clearAt = [&](int x, int y) { return int((rowAt(y)[x] >> 24) != 0xFF); };
    auto clearInRow = [&](int y, int x0, int x1) {  // pixels that are not opaque
        const uint32_t* row = rowAt(y);
        int n = 0;
        for (int x = x0; x < x1; ++x) n += (row[x] >> 24) != 0xFF;
        return n;
    };
    auto clearInColumn = [&](int x, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) n += clearAt(x, y);
        return n;
    };
    // Moves in the edge with the most clear pixels first, so that a cloud sticking out on one
    // side costs that side only. Only the edge that moved is counted again: the two it crossed
    // just lose the corner pixel they shared with it.
    int top = clearInRow(t, l, r), bottom = clearInRow(bt - 1, l, r);
    int left = clearInColumn(l, t, bt), right = clearInColumn(r - 1, t, bt);
    for (int step = 0; step < rim && r - l >= 16 && bt - t >= 16; ++step) {
        int worst = std::max({top, bottom, left, right});
        if (worst == 0) break;
        if (top == worst) {
            left -= clearAt(l, t);
            right -= clearAt(r - 1, t);
            top = clearInRow(++t, l, r);
        } else if (bottom == worst) {
            --bt;
            left -= clearAt(l, bt);
            right -= clearAt(r - 1, bt);
            bottom = clearInRow(bt - 1, l, r);
        } else if (left == worst) {
            top -= clearAt(l, t);
            bottom -= clearAt(l, bt - 1);
            left = clearInColumn(++l, t, bt);
        } else {
            --r;
            top -= clearAt(r, t);
            bottom -= clearAt(r, bt - 1);
            right = clearInColumn(r - 1, t, bt);
        }
    }
    if (r - l < 16 || bt - t < 16) return;
    // Most of the search is this look at every pixel inside, so it takes eight at a time.
    for (int y = t; y < bt; ++y) {
        const uint32_t* row = rowAt(y);
        uint64_t all[4] = {~0ull, ~0ull, ~0ull, ~0ull};
        int x = l;
        for (; x + 8 <= r; x += 8) {
            for (int k = 0; k < 4; ++k) {
                uint64_t two;
                std::memcpy(&two, row + x + 2 * k, sizeof two);
                all[k] &= two;
            }
        }
        uint64_t both = all[0] & all[1] & all[2] & all[3];
        uint32_t one = uint32_t(both) & uint32_t(both >> 32);
        for (; x < r; ++x) one &= row[x];
        if ((one >> 24) != 0xFF) return;
    }
    b.opaqueX = l;
    b.opaqueY = t;
    b.opaqueW = r - l;
    b.opaqueH = bt - t;
}

// Cuts a bitmap down to the pixels its art reaches. Pictures often frame their drawing with room
// to spare (a confetti piece is a small strip in a square), and every blended or turned pixel
// costs, while a clear one adds nothing to the picture.
void trimToInk(Bitmap& b)
{
    const unsigned char* data = cairo_image_surface_get_data(b.surface.get());
    int stride = cairo_image_surface_get_stride(b.surface.get());
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(data + ptrdiff_t(y) * stride)[x];
    };
    auto clearRow = [&](int y) {
        for (int x = 0; x < b.width; ++x) {
            if (pixel(x, y)) return false;
        }
        return true;
    };
    int t = 0, bt = b.height;
    while (t < bt && clearRow(t)) ++t;
    if (t == bt) return;
    while (clearRow(bt - 1)) --bt;
    int l = b.width, r = 0;
    for (int y = t; y < bt; ++y) {
        for (int x = 0; x < l; ++x) {
            if (pixel(x, y)) {
                l = x;
                break;
            }
        }
        for (int x = b.width - 1; x >= r; --x) {
            if (pixel(x, y)) {
                r = x + 1;
                break;
            }
        }
    }
    int w = r - l, h = bt - t;
    if (double(w) * h > 0.75 * double(b.width) * b.height) return;
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return;
    unsigned char* to = cairo_image_surface_get_data(s.get());
    int toStride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < h; ++y) {
        std::memcpy(to + ptrdiff_t(y) * toStride, data + ptrdiff_t(y + t) * stride + l * 4,
                    std::size_t(w) * 4);
    }
    cairo_surface_mark_dirty(s.get());
    b.surface = std::move(s);
    b.x0 += l;
    b.y0 += t;
    b.width = w;
    b.height = h;
}

// Pictures that turn or zoom are drawn from a bitmap at the next quarter octave of scale up, so
// that a zoom rasterises a handful of sizes rather than one per frame.
double quantised(double s)
{
    return std::exp2(std::ceil(std::log2(s) * 4 - 1e-9) / 4);
}

// The scale of the bitmap a turned or zoomed picture is drawn from. A mirrored zoom takes a
// mirrored bitmap, so that it is drawn as a plain zoom, pixman's quick path.
std::pair<double, double> zoomedScale(const Matrix& m)
{
    double qx = quantised(std::hypot(m.a, m.b)), qy = quantised(std::hypot(m.c, m.d));
    if (m.b == 0 && m.c == 0) return {std::copysign(qx, m.a), std::copysign(qy, m.d)};
    return {qx, qy};
}

Matrix scrolled(const Node& n, const Matrix& m)
{
    return n.scrollRect ? m * translation(-n.scrollRect->x, -n.scrollRect->y) : m;
}

bool drawn(const Node& n)
{
    return n.visible && !n.isMask && n.alpha > 0;
}

class Art
{
  public:
    virtual ~Art() = default;
    // Own units; empty when there is nothing to draw.
    virtual Rect bounds() = 0;
    // Under the context's matrix; false when nothing could be drawn.
    virtual bool draw(cairo_t* cr) = 0;
    // Rectangles, in its own units, that hold all of its ink: the whole bounds unless it knows
    // better.
    virtual void inkBoxes(const std::function<void(const Rect&)>& box) { box(bounds()); }
    // Whether drawing under `m` may leave any ink.
    virtual bool drawsAt(const Matrix&) { return true; }
    // Art rasterised off the loop: whether `out`, a new w x h bitmap of it under `m`, is ready.
    // Nothing when it is drawn here.
    virtual std::optional<bool> rasterOffLoop(const Matrix&, int, int, SurfacePtr&)
    {
        return std::nullopt;
    }
};

class PartsArt final : public Art
{
  public:
    // Shapes from movies come with the frame's budget; drawings made in code are our own.
    PartsArt(const std::vector<movie::ShapePart>& parts, DrawBudget* budget)
        : parts_(parts), budget_(budget)
    {}
    Rect bounds() override { return partsBounds(parts_); }
    bool draw(cairo_t* cr) override { return drawParts(cr, parts_, budget_); }
    bool drawsAt(const Matrix& m) override { return !budget_ || drawsAny(parts_, m); }
    void inkBoxes(const std::function<void(const Rect&)>& box) override
    {
        for (const auto& part : parts_) box(partBounds(part));
    }

  private:
    const std::vector<movie::ShapePart>& parts_;
    DrawBudget* budget_;
};

class TextArt final : public Art
{
  public:
    explicit TextArt(const TextState& t) : t_(t) {}
    Rect bounds() override { return layout().ink; }
    bool draw(cairo_t* cr) override
    {
        drawText(cr, t_, layout());
        return true;
    }

  private:
    const TextLayout& layout()
    {
        if (!layout_) layout_ = layOut(t_);
        return *layout_;
    }
    const TextState& t_;
    std::optional<TextLayout> layout_;
};

class PictureArt final : public Art
{
  public:
    using Report = std::function<void(const std::string&)>;
    PictureArt(PictureStore& store, std::shared_ptr<const void> owner, const std::string& bytes,
               movie::Blob::Kind kind, const Rect& rect, const Node& node, const Report& report,
               PictureWait& wait)
        : store_(store),
          owner_(std::move(owner)),
          bytes_(bytes),
          kind_(kind),
          rect_(rect),
          node_(node),
          report_(report),
          wait_(wait)
    {}
    Rect bounds() override
    {
        const Decoded& d = decoded();
        return d.ok() ? pictureArea(d, rect_) : Rect::empty();
    }
    // Where it lands, decoded only when that is its natural size: art off the screen is not.
    Rect area() { return rect_.w > 0 && rect_.h > 0 ? rect_ : bounds(); }
    bool ok() { return decoded().ok(); }
    bool draw(cairo_t* cr) override
    {
        Decoded& d = decoded();
        if (!d.ok()) return false;
        if (d.rasters) {
            if (waiting_) return false;  // for its bitmap, this paint
            cairo_matrix_t cm;
            cairo_get_matrix(cr, &cm);
            Matrix m{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
            if (!allowed(d.rasters->onLoop({owner_, bytes_}, pictureArea(d, rect_), m, wait_)))
                return false;
        }
        if (!drawPicture(cr, d, rect_)) {
            d.error = "cannot be drawn";  // nor tried again
            fail(d.error);
            return false;
        }
        return true;
    }
    std::optional<bool> rasterOffLoop(const Matrix& m, int w, int h, SurfacePtr& out) override
    {
        Decoded& d = decoded();
        if (!d.ok() || !d.rasters) return std::nullopt;
        auto state =
            d.rasters->raster({owner_, bytes_}, pictureArea(d, rect_), m, w, h, wait_, out);
        waiting_ = waiting_ || state == SvgRasters::State::Waiting;
        return allowed(state);
    }

    // Equal pictures drawn into equal rectangles have equal pixels, whichever movie or node holds
    // them: a topic's thumbnails share their cards' bitmaps.
    ArtKey key()
    {
        decoded();
        std::string rect(sizeof(Rect), '\0');
        std::memcpy(rect.data(), &rect_, sizeof(Rect));
        return {d_.get(), 0, 0, 0, std::move(rect)};
    }
    std::weak_ptr<const void> keeper()
    {
        decoded();
        return d_;
    }

  private:
    // Whether what the rasters say lets it be drawn; a picture too slow to draw is given up.
    bool allowed(SvgRasters::State s)
    {
        if (s == SvgRasters::State::TooSlow) {
            decoded().error = "takes too long to draw";
            fail(decoded().error);
        }
        return s == SvgRasters::State::Ready;
    }
    Decoded& decoded()
    {
        if (!d_) {
            bool fresh = false;
            d_ = store_.get(owner_, bytes_, kind_, fresh);
            if (fresh && !d_->ok()) fail(d_->error);
        }
        return *d_;
    }
    void fail(const std::string& why)
    {
        if (reported_) return;
        reported_ = true;
        if (report_) report_("picture in '" + node_.name + "': " + why);
    }
    PictureStore& store_;
    std::shared_ptr<const void> owner_;
    const std::string& bytes_;
    movie::Blob::Kind kind_;
    Rect rect_;
    const Node& node_;
    const Report& report_;
    PictureWait& wait_;
    bool waiting_ = false;
    std::shared_ptr<Decoded> d_;
    bool reported_ = false;
};

ArtKey textArtKey(const TextState& t)
{
    std::string key = textKey(t);
    uint64_t h = std::hash<std::string>()(key);
    return {nullptr, h, 0, 0, std::move(key)};
}

std::weak_ptr<const void> artOwner(const Node& n)
{
    if (n.movie) return n.movie;
    return n.weak_from_this();
}

}  // namespace

struct Painter::Impl
{
    BitmapCache cache;
    PictureStore pictures;
    bool caching = true;
    std::function<void(const std::string&)> report;
    PaintStats stats;
    DrawBudget budget;
    double pictureWaitMs = std::numeric_limits<double>::infinity();
    PictureWait wait;
    uint64_t frame = 0;
    cairo_t* cr = nullptr;
    Matrix stageToDevice;
    int depth = 0;
    int maskDepth = 0;
    std::unordered_map<SeenKey, Seen, SeenKeyHash> seen;

    // Partial drawing: the art of the last frame, and what the target held then.
    std::vector<Shown> shown, lastShown;
    std::unordered_map<ShownKey, std::size_t, ShownKeyHash> lastIndex;
    struct Placement
    {
        const uint8_t* pixels = nullptr;
        int width = 0, height = 0, stride = 0;
        double scale = 0;
        Point offset;
        double stageW = 0, stageH = 0;
        bool caching = true;
        bool operator==(const Placement&) const = default;
    } placement;
    bool haveLast = false;
    std::vector<Rect> damaged;  // the rectangles being repainted, when not all of the target
    Rect drawArea;              // what the repaint can change, in device pixels: around them
    Rect stageArea;             // what the stage covers of the target
    // This frame's leaves, for culling: where they may land, and the last place each takes in
    // the drawing order.
    struct Placed
    {
        Rect box;
        std::size_t last = 0;
    };
    std::unordered_map<SeenKey, Placed, SeenKeyHash> boxes;
    // For each damaged rectangle, or the whole when all is repainted: the last leaf that covers
    // it with opaque pixels, under which nothing shows.
    std::vector<std::optional<std::size_t>> covers;
    // This frame's leaves blitted from tiles that may be opaque, in the drawing order: they hide
    // what is under them where their tiles do.
    struct TiledCover
    {
        std::size_t leaf;
        ArtKey key;
        Matrix m;
    };
    std::vector<TiledCover> tiledCovers;

    void takeStock(const Node& n, const Matrix& parent, double opacity, Context ctx,
                   bool maskRoot = false);
    void stockContent(const Node& n, const Matrix& m, double opacity, Context ctx);
    void stockChildren(const std::vector<std::shared_ptr<Node>>& list, std::size_t begin,
                       std::size_t end, const Matrix& m, double opacity, const Context& ctx);
    // A picture's key is made only once it shows: that needs the picture decoded.
    void stockLeaf(const Node& n, Slot slot, ArtKey key, uint64_t art, PictureArt* picture,
                   const Rect& bounds, const Matrix& m, double opacity, const Context& ctx);
    std::vector<Rect> damage(const Rect& target, bool& whole);
    void paintBase(const Node* root, const Rect& stage, bool hasStage, const Surface& target);

    // How a node reaches the pixels: straight, or as a group under its alpha, tint or mask.
    struct Composite
    {
        Matrix m;
        double alpha = 1;
        std::shared_ptr<Node> mask;
        bool tinted = false;
        bool group = false;
    };
    std::optional<Composite> composite(const Node& n, const Matrix& parent, double opacity,
                                       bool maskRoot) const;
    void node(const Node& n, const Matrix& parent, double opacity, bool maskRoot = false);
    void content(const Node& n, const Matrix& m, double opacity);
    void children(const std::vector<std::shared_ptr<Node>>& list, std::size_t begin,
                  std::size_t end, const Matrix& m, double opacity);
    void masked(const Node& mask, const std::vector<std::shared_ptr<Node>>& list, std::size_t begin,
                std::size_t end, const Matrix& m, double opacity);
    void leaf(const Node& n, Slot slot, ArtKey key, const std::weak_ptr<const void>& owner,
              bool picture, Art& art, const Matrix& m, double opacity);

    enum class Raster
    {
        Cached,
        Nothing,
        Uncacheable
    };
    Raster rasterise(const ArtKey& key, const std::weak_ptr<const void>& owner, Art& art,
                     const Bitmap*& out, const Matrix* blitted = nullptr);
    bool blitTiles(const Bitmap& whole, const ArtKey& key, const std::weak_ptr<const void>& owner,
                   Art& art, const Matrix& m, double opacity, const Rect& box);
    bool rasteriseTiles(const Bitmap& whole, const ArtKey& key,
                        const std::weak_ptr<const void>& owner, Art& art,
                        const std::vector<std::pair<int, int>>& missing);
    void touchTiles(const Bitmap& whole, ArtKey key, const Matrix& m, const Rect& box);
    void blit(const Bitmap& b, const Matrix& m, double opacity);
    void transformedBlit(const Bitmap& b, const Matrix& m, double qx, double qy, double opacity);
    void vectors(Art& art, const Matrix& m, double opacity);
    void withinBox(const Rect& box, const std::function<void()>& draw);
    bool reaches(const Node& n, Slot slot) const;
    bool inDamage(const Rect& box) const;
    bool hiddenHere(const Placed& leaf) const;
    bool holdsStill(const Node& n, Slot slot, const Matrix& m) const;
    bool steady(const Node& n, Slot slot, const Matrix& m);          // and remembers `m`
    bool stillNow(const Node& n, Slot slot, const Matrix& m) const;  // as stock was taken

    Rect subtreeBounds(const Node& n, const Matrix& m, int level = 0);
    Rect ownBounds(const Node& n);
    Rect deviceClip();
    Rect repaintedWithin(const Rect& area);
    Rect opaqueOnTarget(const ArtKey& key, const Matrix& m);
    bool tilesCover(const TiledCover& art, const Rect& area);
    std::optional<std::size_t> coveringLeaf(const Rect& area);
    Matrix chainAbove(const Node& n) const;
    static int items(const Node& n);
};

int Painter::Impl::items(const Node& n)
{
    int count = int(n.children.size()) + !n.drawing.empty() + bool(n.pictureBytes) + bool(n.text);
    if (n.symbol) {
        const auto& body = n.symbol->body;
        count += std::holds_alternative<movie::Shape>(body) ||
                 std::holds_alternative<movie::Picture>(body);
    }
    return count;
}

std::optional<Painter::Impl::Composite> Painter::Impl::composite(const Node& n,
                                                                 const Matrix& parent,
                                                                 double opacity,
                                                                 bool maskRoot) const
{
    if (depth >= maxDepth) return {};
    if (!maskRoot && !drawn(n)) return {};
    Composite c;
    c.m = parent * n.matrix();
    if (!drawable(c.m)) return {};
    c.alpha = maskRoot ? opacity : opacity * std::min(n.alpha, 1.0);
    c.mask = maskRoot || maskDepth > 0 ? nullptr : n.mask.lock();
    if (c.mask.get() == &n) c.mask = nullptr;
    c.tinted = !maskRoot && n.tint && n.tint->a > 0;
    // One piece of art, or all opaque: alpha goes straight to the pixels.
    c.group = c.tinted || c.mask || (c.alpha < 1 && items(n) > 1);
    return c;
}

void Painter::Impl::node(const Node& n, const Matrix& parent, double opacity, bool maskRoot)
{
    auto c = composite(n, parent, opacity, maskRoot);
    if (!c) return;
    const Matrix& m = c->m;
    double a = c->alpha;
    const std::shared_ptr<Node>& mask = c->mask;
    bool tinted = c->tinted;

    ++depth;
    if (!c->group) {
        content(n, m, a);
        --depth;
        return;
    }

    Rect area = subtreeBounds(n, m);
    Matrix maskParent;
    if (mask) {
        maskParent = stageToDevice * chainAbove(*mask);
        area = intersect(area, subtreeBounds(*mask, maskParent * mask->matrix()));
    }
    area = repaintedWithin(pixelsAround(area));
    if (area.isEmpty()) {
        --depth;
        return;
    }
    // Groups are as large as the clip, so the clip is brought down to what the node covers.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    cairo_push_group(cr);
    content(n, m, 1);
    if (tinted) {
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        Color c = *n.tint;
        cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
        cairo_paint_with_alpha(cr, c.a / 255.0);
    }
    PatternPtr body(cairo_pop_group(cr));
    if (mask) {
        cairo_push_group(cr);
        ++maskDepth;
        node(*mask, maskParent, a, true);
        --maskDepth;
        PatternPtr cover(cairo_pop_group(cr));
        cairo_identity_matrix(cr);
        cairo_set_source(cr, body.get());
        cairo_mask(cr, cover.get());
    } else {
        cairo_identity_matrix(cr);
        cairo_set_source(cr, body.get());
        cairo_paint_with_alpha(cr, a);
    }
    cairo_restore(cr);
    --depth;
}

void Painter::Impl::content(const Node& n, const Matrix& m, double opacity)
{
    bool clipped = false;
    if (n.scrollRect) {
        const Rect& s = *n.scrollRect;
        if (!(s.w > 0 && s.h > 0) || !std::isfinite(s.x + s.y + s.w + s.h)) return;
        cairo_save(cr);
        setMatrix(cr, m);
        cairo_rectangle(cr, 0, 0, s.w, s.h);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
        clipped = true;
    }
    Matrix mm = scrolled(n, m);

    // Keys and art are made only for leaves that this pass can reach: most passes repaint a small
    // part of the screen, and a text's key is a string.
    if (!n.drawing.empty() && reaches(n, Slot::Drawing)) {
        PartsArt art(n.drawing, nullptr);
        leaf(n, Slot::Drawing, {nullptr, partsHash(n.drawing)}, {}, false, art, mm, opacity);
    }
    if (n.symbol && reaches(n, Slot::Symbol)) {
        const auto& body = n.symbol->body;
        if (auto* shape = std::get_if<movie::Shape>(&body)) {
            PartsArt art(shape->parts, &budget);
            leaf(n, Slot::Symbol, {n.symbol}, artOwner(n), false, art, mm, opacity);
        } else if (auto* pic = std::get_if<movie::Picture>(&body)) {
            if (n.movie && pic->blob < n.movie->blobs.size()) {
                const movie::Blob& blob = n.movie->blobs[pic->blob];
                PictureArt art(pictures, std::shared_ptr<const void>(n.movie, &blob.bytes),
                               blob.bytes, blob.kind, pic->rect, n, report, wait);
                leaf(n, Slot::Symbol, art.key(), art.keeper(), true, art, mm, opacity);
            }
        }
    }
    if (n.pictureBytes && reaches(n, Slot::Bitmap)) {
        const std::string& bytes = *n.pictureBytes;
        PictureArt art(pictures, n.pictureBytes, bytes,
                       sniffBitmap(bytes).value_or(movie::Blob::Kind::Png), n.pictureRect, n,
                       report, wait);
        leaf(n, Slot::Bitmap, art.key(), art.keeper(), true, art, mm, opacity);
    }
    if (n.text && reaches(n, Slot::Text)) {
        TextArt art(*n.text);
        leaf(n, Slot::Text, textArtKey(*n.text), {}, false, art, mm, opacity);
    }
    children(n.children, 0, n.children.size(), mm, opacity);
    if (clipped) cairo_restore(cr);
}

void Painter::Impl::children(const std::vector<std::shared_ptr<Node>>& list, std::size_t begin,
                             std::size_t end, const Matrix& m, double opacity)
{
    for (std::size_t i = begin; i < end; ++i) {
        const auto& c = list[i];
        if (!c) continue;
        if (c->maskedBelow > 0) {
            std::size_t last = std::min(end, i + 1 + std::size_t(c->maskedBelow));
            masked(*c, list, i + 1, last, m, opacity);
            i = last - 1;
            continue;
        }
        node(*c, m, opacity);
    }
}

void Painter::Impl::masked(const Node& mask, const std::vector<std::shared_ptr<Node>>& list,
                           std::size_t begin, std::size_t end, const Matrix& m, double opacity)
{
    if (begin >= end || depth >= maxDepth) return;
    Rect area = Rect::empty();
    for (std::size_t i = begin; i < end; ++i) {
        if (list[i] && drawn(*list[i])) {
            area = area.united(subtreeBounds(*list[i], m * list[i]->matrix()));
        }
    }
    area = intersect(area, subtreeBounds(mask, m * mask.matrix()));
    area = repaintedWithin(pixelsAround(area));
    if (area.isEmpty()) return;
    ++depth;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    cairo_push_group(cr);
    children(list, begin, end, m, 1);
    PatternPtr body(cairo_pop_group(cr));
    cairo_push_group(cr);
    ++maskDepth;
    node(mask, m, opacity, true);
    --maskDepth;
    PatternPtr cover(cairo_pop_group(cr));
    cairo_identity_matrix(cr);
    cairo_set_source(cr, body.get());
    cairo_mask(cr, cover.get());
    cairo_restore(cr);
    --depth;
}

// Whether device pixels of `box` are repainted.
bool Painter::Impl::inDamage(const Rect& box) const
{
    if (!box.intersects(drawArea)) return false;
    if (damaged.empty()) return true;
    return std::any_of(damaged.begin(), damaged.end(),
                       [&box](const Rect& r) { return box.intersects(r); });
}

// Whether a leaf lies under opaque art drawn later wherever it is repainted.
bool Painter::Impl::hiddenHere(const Placed& leaf) const
{
    if (covers.empty()) return false;
    if (damaged.empty()) return covers[0] && leaf.last < *covers[0];
    for (std::size_t k = 0; k < damaged.size(); ++k) {
        if (!leaf.box.intersects(damaged[k])) continue;
        if (!covers[k] || leaf.last >= *covers[k]) return false;
    }
    return true;
}

// Whether a leaf of this frame may land in what is repainted.
bool Painter::Impl::reaches(const Node& n, Slot slot) const
{
    auto placed = boxes.find({&n, slot});
    return placed != boxes.end() && inDamage(placed->second.box);
}

bool Painter::Impl::holdsStill(const Node& n, Slot slot, const Matrix& m) const
{
    auto it = seen.find({&n, slot});
    // Art that was not drawn in the last frame starts afresh.
    if (it == seen.end() || it->second.frame + 1 < frame || it->second.alive.expired()) {
        return true;
    }
    const Matrix& p = it->second.m;
    return p.a == m.a && p.b == m.b && p.c == m.c && p.d == m.d;
}

bool Painter::Impl::steady(const Node& n, Slot slot, const Matrix& m)
{
    bool still = holdsStill(n, slot, m);
    seen[{&n, slot}] = {m, frame, still, n.weak_from_this()};
    return still;
}

bool Painter::Impl::stillNow(const Node& n, Slot slot, const Matrix& m) const
{
    auto it = seen.find({&n, slot});
    if (it != seen.end() && it->second.frame == frame) {
        const Matrix& p = it->second.m;
        if (p.a == m.a && p.b == m.b && p.c == m.c && p.d == m.d) return it->second.still;
    }
    return holdsStill(n, slot, m);
}

void Painter::Impl::leaf(const Node& n, Slot slot, ArtKey key,
                         const std::weak_ptr<const void>& owner, bool picture, Art& art,
                         const Matrix& m, double opacity)
{
    if (!(opacity > 0)) return;
    // Art off the screen, or outside the damage being repainted, costs nothing; above all it is
    // not rasterised.
    auto placed = boxes.find({&n, slot});
    if (placed == boxes.end() || !inDamage(placed->second.box)) return;
    if (hiddenHere(placed->second)) {  // under opaque art drawn later
        ++stats.hidden;
        return;
    }
    const Rect* box = &placed->second.box;
    if (caching) {
        bool axisAligned = m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0;  // mirrored or not
        if (axisAligned && stillNow(n, slot, m)) {
            key.sx = m.a;
            key.sy = m.d;
            const Bitmap* b = cache.find(key, frame);
            Raster r = b ? Raster::Cached : rasterise(key, owner, art, b, &m);
            if (r == Raster::Nothing) return;
            if (r == Raster::Cached && b->surface) return blit(*b, m, opacity);
            if (r == Raster::Cached && blitTiles(*b, key, owner, art, m, opacity, *box)) {
                return;
            }
            // No room in the cache: drawn on the whole pixels a blit lands on, so that the leaf
            // looks the same whichever way each part of the screen was last drawn.
            Matrix onPixels{m.a, 0, 0, m.d, std::floor(m.tx + 0.5), std::floor(m.ty + 0.5)};
            return withinBox(*box, [&] { vectors(art, onPixels, opacity); });
        } else if (picture) {
            auto [qx, qy] = zoomedScale(m);
            key.sx = qx;
            key.sy = qy;
            const Bitmap* b = cache.find(key, frame);
            if (b && !b->surface) b = nullptr;  // cached in tiles for blits: turned, it is whole
            Raster r = b ? Raster::Cached : rasterise(key, owner, art, b);
            if (r == Raster::Nothing) return;
            // Bindings are captured as copies: clang 14, which the tidy run uses, cannot capture
            // a structured binding itself.
            if (r == Raster::Cached)
                return withinBox(
                    *box, [&, qx = qx, qy = qy] { transformedBlit(*b, m, qx, qy, opacity); });
        }
    }
    withinBox(*box, [&] { vectors(art, m, opacity); });
}

// Art drawn other than from a bitmap at whole pixels may reach past its bounds (a picture's
// drawing beyond its frame, a mitred corner, smoothing): kept to the box that partial drawing
// knows, it never leaves pixels that a later repaint would not reach.
void Painter::Impl::withinBox(const Rect& box, const std::function<void()>& draw)
{
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
}

Painter::Impl::Raster Painter::Impl::rasterise(const ArtKey& key,
                                               const std::weak_ptr<const void>& owner, Art& art,
                                               const Bitmap*& out, const Matrix* blitted)
{
    Rect b = art.bounds();
    if (b.isEmpty() || !(b.w > 0 || b.h > 0)) return Raster::Nothing;
    if (!art.drawsAt({key.sx, 0, 0, key.sy, 0, 0})) return Raster::Nothing;
    // A mirrored picture is rasterised mirrored, and blitted like any other.
    auto [x0, x1] = std::minmax({b.x * key.sx, b.right() * key.sx});
    auto [y0, y1] = std::minmax({b.y * key.sy, b.bottom() * key.sy});
    double l = std::floor(x0) - 1, t = std::floor(y0) - 1;
    double r = std::ceil(x1) + 1, bt = std::ceil(y1) + 1;
    double w = r - l, h = bt - t;
    if (!std::isfinite(l + t + w + h) || w > maxBitmapSide || h > maxBitmapSide) {
        return Raster::Uncacheable;
    }
    std::size_t bytes =
        std::size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, int(w))) * std::size_t(h);
    if (blitted && bytes >= tileWorth) {
        Rect at{std::floor(blitted->tx + 0.5) + l, std::floor(blitted->ty + 0.5) + t, w, h};
        Rect shown = intersect(at, stageArea);
        // Mostly off the screen: only the tiles that show are rasterised, as they come into view.
        if (shown.w * shown.h < 0.8 * w * h) {
            out = cache.insert(key, Bitmap{nullptr, int(l), int(t), int(w), int(h)}, owner, frame);
            return Raster::Cached;
        }
    }
    if (bytes > cache.budget() / 2 || !cache.makeRoom(bytes, frame)) return Raster::Uncacheable;
    const Matrix at{key.sx, 0, 0, key.sy, -l, -t};
    SurfacePtr s;
    if (auto ready = art.rasterOffLoop(at, int(w), int(h), s)) {
        if (!*ready) return Raster::Nothing;
    } else {
        s = newBitmapSurface(int(w), int(h));
        if (!s) return Raster::Uncacheable;
        ContextPtr c(cairo_create(s.get()));
        setMatrix(c.get(), at);
        bool ok = art.draw(c.get());
        if (!ok || cairo_status(c.get()) != CAIRO_STATUS_SUCCESS) return Raster::Nothing;
        c.reset();
        cairo_surface_flush(s.get());
    }
    Bitmap bitmap{std::move(s), int(l), int(t), int(w), int(h)};
    trimToInk(bitmap);
    findOpaque(bitmap, b, key.sx, key.sy);
    out = cache.insert(key, std::move(bitmap), owner, frame);
    ++stats.rasterised;
    return Raster::Cached;
}

namespace {

// The tiles of art cached in parts that a rectangle of device pixels reaches, with the art's
// blit at `m`.
struct TileRange
{
    int i0 = 0, j0 = 0, i1 = -1, j1 = -1;  // inclusive
};

TileRange tilesOver(const Bitmap& whole, const Matrix& m, const Rect& area)
{
    if (area.isEmpty()) return {};
    Point at = blitOrigin(whole, m);
    int cols = (whole.width + tileSide - 1) / tileSide;
    int rows = (whole.height + tileSide - 1) / tileSide;
    auto index = [](double v) { return int(std::floor(v / tileSide)); };
    TileRange r{std::max(0, index(area.x - at.x)), std::max(0, index(area.y - at.y)),
                std::min(cols - 1, index(area.right() - at.x - 1e-9)),
                std::min(rows - 1, index(area.bottom() - at.y - 1e-9))};
    return r;
}

ArtKey tileKey(ArtKey key, int i, int j)
{
    key.tileX = i;
    key.tileY = j;
    return key;
}

}  // namespace

bool Painter::Impl::blitTiles(const Bitmap& whole, const ArtKey& key,
                              const std::weak_ptr<const void>& owner, Art& art, const Matrix& m,
                              double opacity, const Rect& box)
{
    // Only the tiles that the damaged rectangles reach, each once, row by row.
    std::vector<std::pair<int, int>> wanted, missing;
    auto want = [&](const Rect& area) {
        TileRange r = tilesOver(whole, m, intersect(box, area));
        for (int j = r.j0; j <= r.j1; ++j) {
            for (int i = r.i0; i <= r.i1; ++i) wanted.emplace_back(j, i);
        }
    };
    if (damaged.empty()) want(drawArea);
    for (const Rect& r : damaged) want(intersect(r, drawArea));
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    for (auto [j, i] : wanted) {
        if (!cache.find(tileKey(key, i, j), frame)) missing.emplace_back(i, j);
    }
    if (!missing.empty() && !rasteriseTiles(whole, key, owner, art, missing)) return false;
    for (auto [j, i] : wanted) {
        const Bitmap* b = cache.find(tileKey(key, i, j), frame);
        if (b && b->surface) blit(*b, m, opacity);
    }
    return true;
}

namespace {

// A tile's pixels that are all clear but for one rectangle of one colour.
struct OneColour
{
    uint32_t pixel = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

// `ink` says which of the tile's lines have ink, `line(i)` gives its i-th line of `width` pixels.
template <class Line>
std::optional<OneColour> oneColour(const std::vector<bool>& ink, int width, Line line)
{
    auto t = std::find(ink.begin(), ink.end(), true);
    if (t == ink.end()) return std::nullopt;
    int top = int(t - ink.begin());
    int bottom = int(ink.rend() - std::find(ink.rbegin(), ink.rend(), true));
    const uint32_t* first = line(top);
    int l = 0, r = width;
    while (!first[l]) ++l;
    while (!first[r - 1]) --r;
    uint32_t pixel = first[l];
    for (int y = top; y < bottom; ++y) {
        const uint32_t* row = line(y);
        auto clear = [](uint32_t p) { return p == 0; };
        if (!std::all_of(row, row + l, clear) || !std::all_of(row + r, row + width, clear) ||
            !std::all_of(row + l, row + r, [pixel](uint32_t p) { return p == pixel; })) {
            return std::nullopt;
        }
    }
    return OneColour{pixel, l, top, r - l, bottom - top};
}

}  // namespace

namespace {

// Which lines of a band the art can ink, and over how much of their width, from the boxes that
// hold its ink: counted in pieces of a line as wide as a small page, as those are what the system
// faults in one by one.
class InkReach
{
  public:
    // The band from (l, t) on, `width` by `height` pixels, of art drawn at `sx` by `sy`.
    InkReach(Art& art, double sx, double sy, int l, int t, int width, int height)
        : pieces_((width + piece - 1) / piece), height_(height)
    {
        std::vector<int> starts(std::size_t(pieces_) * std::size_t(height + 1));
        art.inkBoxes([&](const Rect& r) {
            if (whole_ || r.isEmpty()) return;
            // A pixel more on each side, for smoothing.
            double x0 = std::min(r.x * sx, r.right() * sx) - l - 1;
            double x1 = std::max(r.x * sx, r.right() * sx) - l + 1;
            double y0 = std::min(r.y * sy, r.bottom() * sy) - t - 1;
            double y1 = std::max(r.y * sy, r.bottom() * sy) - t + 1;
            if (!(x1 > 0 && y1 > 0 && x0 < width && y0 < height)) return;
            if (x0 <= 0 && y0 <= 0 && x1 >= width && y1 >= height) {
                whole_ = true;  // what covers it all says it all
                return;
            }
            int top = std::max(0, int(std::floor(y0))),
                bottom = std::min(height, int(std::ceil(y1)));
            int first = std::max(0, int(std::floor(x0)) / piece);
            int last = std::min(width - 1, int(std::ceil(x1)) - 1) / piece;
            for (int p = first; p <= last; ++p) {
                ++starts[std::size_t(p) * std::size_t(height + 1) + std::size_t(top)];
                --starts[std::size_t(p) * std::size_t(height + 1) + std::size_t(bottom)];
            }
        });
        if (whole_) return;
        inked_.assign(std::size_t(height) + 1, 0);
        for (int p = 0; p < pieces_; ++p) {
            int boxes = 0;
            const int* at = &starts[std::size_t(p) * std::size_t(height + 1)];
            for (int y = 0; y < height; ++y) {
                boxes += at[y];
                inked_[std::size_t(y) + 1] += boxes > 0;
            }
        }
        for (int y = 0; y < height; ++y) inked_[std::size_t(y) + 1] += inked_[std::size_t(y)];
    }

    // Whether ink can reach at least half of the pieces of lines `top` to `bottom`.
    bool dense(int top, int bottom) const
    {
        if (whole_) return true;
        top = std::clamp(top, 0, height_);
        bottom = std::clamp(bottom, top, height_);
        long long reached = inked_[std::size_t(bottom)] - inked_[std::size_t(top)];
        return bottom > top && reached * 2 >= (long long)(bottom - top) * pieces_;
    }

  private:
    static constexpr int piece = 1024;  // pixels in a small page
    int pieces_, height_;
    bool whole_ = false;
    std::vector<long long> inked_;  // pieces reached on the lines above each line, all told
};

}  // namespace

// Draws the art over a few rows of the tiles wanted at a time and cuts it up: each tile holds the
// very pixels that the whole bitmap would, and a clear one takes no memory. Tiles that share what
// was drawn keep it while any of them stays, so the cache lets the tiles of a piece of art go
// together.
bool Painter::Impl::rasteriseTiles(const Bitmap& whole, const ArtKey& key,
                                   const std::weak_ptr<const void>& owner, Art& art,
                                   const std::vector<std::pair<int, int>>& missing)
{
    auto extent = [&](int i, int j) {
        int x = whole.x0 + i * tileSide, y = whole.y0 + j * tileSide;
        return std::array<int, 4>{x, y, std::min(tileSide, whole.x0 + whole.width - x),
                                  std::min(tileSide, whole.y0 + whole.height - y)};
    };
    // The tiles side by side in a row make a run; runs of the very same columns follow one another
    // row by row, so that they can be drawn at once.
    std::vector<std::array<int, 4>> runs;  // first and last column of the run, row, column
    for (std::size_t k = 0, end = 0; k < missing.size(); k = end) {
        for (end = k + 1; end < missing.size() && missing[end].second == missing[k].second &&
                          missing[end].first == missing[end - 1].first + 1;) {
            ++end;
        }
        for (std::size_t q = k; q < end; ++q) {
            runs.push_back(
                {missing[k].first, missing[end - 1].first, missing[q].second, missing[q].first});
        }
    }
    std::sort(runs.begin(), runs.end());
    std::vector<std::pair<int, int>> tiles;
    for (const auto& r : runs) tiles.emplace_back(r[3], r[2]);
    std::size_t bytes = 0;
    for (auto [i, j] : tiles) {
        auto [x, y, w, h] = extent(i, j);
        bytes += std::size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w)) * h;
    }
    if (bytes > cache.budget() / 2 || !cache.makeRoom(bytes, frame)) return false;
    Rect bounds = art.bounds();
    // A few runs are drawn at once, as long as what is drawn stays small. Each drawing goes over
    // all of the art again: a busy backdrop in rows of single tiles took half again as long as in
    // one piece.
    constexpr long long drawnAtOnce = 8 << 20;
    auto endOfRun = [&](std::size_t k) {
        std::size_t end = k + 1;
        while (end < tiles.size() && tiles[end].second == tiles[k].second &&
               tiles[end].first == tiles[end - 1].first + 1) {
            ++end;
        }
        return end;
    };
    for (std::size_t first = 0, last = 0; first < tiles.size(); first = last) {
        // A run, and the runs right below it of the very same columns. Runs of other columns, as
        // a new column and a new row at two edges of the screen, or new tiles on either side of
        // those that show already, are drawn apart: drawn together they would take in the tiles
        // between them, cached already, whose pixels would then stay uncounted for as long as
        // the new tiles do.
        last = endOfRun(first);
        auto e = extent(tiles[first].first, tiles[first].second);
        auto f = extent(tiles[last - 1].first, tiles[last - 1].second);
        int l = e[0], r = f[0] + f[2], t = e[1], b = e[1] + e[3];
        const std::size_t width = last - first;
        while (last < tiles.size()) {
            std::size_t end = endOfRun(last);
            bool same = end - last == width && tiles[last].second == tiles[last - 1].second + 1;
            for (std::size_t k = 0; same && k < width; ++k) {
                same = tiles[last + k].first == tiles[first + k].first;
            }
            auto n = extent(tiles[last].first, tiles[last].second);
            if (!same || (long long)(r - l) * 4 * (n[1] + n[3] - t) > drawnAtOnce) break;
            b = n[1] + n[3];
            last = end;
        }
        // Huge pages only where the ink is known to reach over nearly all of what is drawn: a
        // huge page under little squares far apart would hold 2 MiB, if only for a moment.
        InkReach reach(art, key.sx, key.sy, l, t, r - l, b - t);
        const Matrix at{key.sx, 0, 0, key.sy, double(-l), double(-t)};
        SurfacePtr drawn;
        if (auto ready = art.rasterOffLoop(at, r - l, b - t, drawn)) {
            if (!*ready) return false;
        } else {
            drawn = newBitmapSurface(r - l, b - t,
                                     [&](int top, int bottom) { return reach.dense(top, bottom); });
            if (!drawn) return false;
            ContextPtr c(cairo_create(drawn.get()));
            setMatrix(c.get(), at);
            if (!art.draw(c.get()) || cairo_status(c.get()) != CAIRO_STATUS_SUCCESS) return false;
            c.reset();
            cairo_surface_flush(drawn.get());
        }
        const unsigned char* from = cairo_image_surface_get_data(drawn.get());
        int fromStride = cairo_image_surface_get_stride(drawn.get());
        auto lineAt = [&](int x, int y) {
            return reinterpret_cast<const uint32_t*>(from + ptrdiff_t(y - t) * fromStride) +
                   (x - l);
        };
        // Which lines of each tile have ink, and which tiles are one rectangle of one colour (a
        // dimming cover, its edges too): those keep that one pixel and share nothing.
        std::vector<std::vector<bool>> inked(last - first);
        std::vector<std::optional<OneColour>> colour(last - first);
        long long lines = 0, sharedLines = 0;
        for (std::size_t k = first; k < last; ++k) {
            auto [x, y, w, th] = extent(tiles[k].first, tiles[k].second);
            auto& ink = inked[k - first];
            ink.resize(std::size_t(th));
            long long inkedLines = 0;
            for (int line = 0; line < th; ++line) {
                const uint32_t* src = lineAt(x, y + line);
                ink[std::size_t(line)] = std::any_of(src, src + w, [](uint32_t p) { return p; });
                inkedLines += ink[std::size_t(line)];
            }
            // Copies of the bindings, as above.
            colour[k - first] =
                oneColour(ink, w, [&, x = x, y = y](int line) { return lineAt(x, y + line); });
            if (!colour[k - first]) sharedLines += inkedLines;
            lines += th;
        }
        // Where nearly every line of what was drawn would stay in a tile, the tiles share it.
        // Sparse art is copied into tiles of their own, its ink lines only: shared, whole pages
        // would be kept for the little ink in them.
        bool share = sharedLines * 10 >= lines * 9;
        for (std::size_t k = first; k < last; ++k) {
            auto [x, y, w, th] = extent(tiles[k].first, tiles[k].second);
            const auto& ink = inked[k - first];
            Bitmap tile{nullptr, x, y, w, th};
            if (auto one = colour[k - first]) {
                if (!(tile.surface = newBitmapSurface(1, 1))) return false;
                cairo_surface_flush(tile.surface.get());
                std::memcpy(cairo_image_surface_get_data(tile.surface.get()), &one->pixel, 4);
                cairo_surface_mark_dirty(tile.surface.get());
                tile = {std::move(tile.surface), x + one->x, y + one->y, one->w, one->h};
                tile.oneColour = true;
                if ((one->pixel >> 24) == 0xFF) {
                    tile.opaqueW = one->w;
                    tile.opaqueH = one->h;
                }
            } else if (std::find(ink.begin(), ink.end(), true) != ink.end()) {
                tile.surface =
                    share ? bitmapPart(drawn.get(), x - l, y - t, w, th) : newBitmapSurface(w, th);
                if (!tile.surface) return false;
                if (!share) {
                    // A new surface is clear: clear lines are left alone, and so are the pages
                    // under them.
                    cairo_surface_flush(tile.surface.get());
                    unsigned char* to = cairo_image_surface_get_data(tile.surface.get());
                    int toStride = cairo_image_surface_get_stride(tile.surface.get());
                    for (int line = 0; line < th; ++line) {
                        if (!ink[std::size_t(line)]) continue;
                        std::memcpy(to + ptrdiff_t(line) * toStride, lineAt(x, y + line),
                                    std::size_t(w) * 4);
                    }
                    cairo_surface_mark_dirty(tile.surface.get());
                }
                // Every tile is searched, those at the edges too: a tiled backdrop hides what
                // is under it only where all the tiles a repaint reaches are opaque there.
                findOpaque(tile, bounds, key.sx, key.sy, 0);
            }
            cache.insert(tileKey(key, tiles[k].first, tiles[k].second), std::move(tile), owner,
                         frame);
        }
    }
    ++stats.rasterised;
    return true;
}

void Painter::Impl::touchTiles(const Bitmap& whole, ArtKey key, const Matrix& m, const Rect& box)
{
    TileRange r = tilesOver(whole, m, box);
    for (int j = r.j0; j <= r.j1; ++j) {
        for (int i = r.i0; i <= r.i1; ++i) {
            key.tileX = i;
            key.tileY = j;
            cache.touch(key, frame);
        }
    }
}

void Painter::Impl::blit(const Bitmap& b, const Matrix& m, double opacity)
{
    ++stats.blits;
    cairo_identity_matrix(cr);
    Point at = blitOrigin(b, m);
    cairo_set_source_surface(cr, b.surface.get(), at.x, at.y);
    if (b.oneColour) {
        // Its one pixel over the whole: each pixel blends as the whole bitmap's would.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
        cairo_save(cr);
        cairo_rectangle(cr, at.x, at.y, b.width, b.height);
        cairo_clip(cr);
        if (opacity < 1) {
            cairo_paint_with_alpha(cr, opacity);
        } else {
            if (b.opaqueW > 0) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
        }
        cairo_restore(cr);
        return;
    }
    if (opacity < 1) {
        cairo_paint_with_alpha(cr, opacity);
        return;
    }
    if (b.opaqueW <= 0) {
        cairo_paint(cr);
        return;
    }
    // Blending an opaque pixel is a copy, and copying is faster: the inside is copied, the rim
    // around it blended.
    double ox = at.x + b.opaqueX, oy = at.y + b.opaqueY;
    // One pixel-aligned rectangle at a time: Cairo composites those without a mask.
    auto part = [this](double x, double y, double w, double h) {
        if (w <= 0 || h <= 0) return;
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    };
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    part(ox, oy, b.opaqueW, b.opaqueH);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    part(at.x, at.y, b.width, b.opaqueY);
    part(at.x, oy + b.opaqueH, b.width, b.height - b.opaqueY - b.opaqueH);
    part(at.x, oy, b.opaqueX, b.opaqueH);
    part(ox + b.opaqueW, oy, b.width - b.opaqueX - b.opaqueW, b.opaqueH);
}

void Painter::Impl::transformedBlit(const Bitmap& b, const Matrix& m, double qx, double qy,
                                    double opacity)
{
    ++stats.transformed;
    Matrix toUser = m * Matrix{1 / qx, 0, 0, 1 / qy, 0, 0};
    // pixman has a quick path of its own for a plain zoom, but turns through its general one.
    bool zoom = toUser.b == 0 && toUser.c == 0 && toUser.a > 0 && toUser.d > 0;
    if (!zoom && paintTurned(cr, b.surface.get(), toUser * translation(b.x0, b.y0), opacity)) {
        return;
    }
    // Where ours cannot, as under a clip off the pixel grid, Cairo paints the same.
    cairo_save(cr);
    setMatrix(cr, toUser);
    // The bitmap's clear margin smooths its edges, so it is painted without a shape: filling a
    // turned rectangle would build a mask and cost half again as much.
    cairo_set_source_surface(cr, b.surface.get(), b.x0, b.y0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    if (opacity >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, opacity);
    }
    cairo_restore(cr);
}

void Painter::Impl::vectors(Art& art, const Matrix& m, double opacity)
{
    ++stats.vectors;
    if (opacity >= 1) {
        cairo_save(cr);
        setMatrix(cr, m);
        art.draw(cr);
        cairo_restore(cr);
        return;
    }
    Rect b = art.bounds();
    if (b.isEmpty()) return;
    Rect area = repaintedWithin(pixelsAround(m.apply(b)));
    if (area.isEmpty()) return;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    cairo_push_group(cr);
    setMatrix(cr, m);
    art.draw(cr);
    cairo_pop_group_to_source(cr);
    cairo_identity_matrix(cr);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

Rect Painter::Impl::ownBounds(const Node& n)
{
    Rect r = Rect::empty();
    if (!n.drawing.empty()) r = r.united(partsBounds(n.drawing));
    if (n.symbol) {
        const auto& body = n.symbol->body;
        if (auto* shape = std::get_if<movie::Shape>(&body)) {
            r = r.united(partsBounds(shape->parts));
        } else if (auto* pic = std::get_if<movie::Picture>(&body)) {
            r = r.united(pic->rect);
        }
    }
    if (n.pictureBytes) {
        bool fresh = false;
        const Decoded& d =
            *pictures.get(n.pictureBytes, *n.pictureBytes,
                          sniffBitmap(*n.pictureBytes).value_or(movie::Blob::Kind::Png), fresh);
        if (d.ok()) r = r.united(pictureArea(d, n.pictureRect));
    }
    if (n.text) r = r.united(textBounds(*n.text));
    return r;
}

Rect Painter::Impl::subtreeBounds(const Node& n, const Matrix& m, int level)
{
    if (!drawable(m) || level >= maxDepth) return Rect::empty();
    Matrix mm = scrolled(n, m);
    Rect own = ownBounds(n);
    Rect r = own.isEmpty() ? own : mm.apply(own);
    for (const auto& c : n.children) {
        if (c && drawn(*c)) r = r.united(subtreeBounds(*c, mm * c->matrix(), level + 1));
    }
    if (n.scrollRect) r = intersect(r, m.apply(Rect{0, 0, n.scrollRect->w, n.scrollRect->h}));
    return r;
}

Rect Painter::Impl::deviceClip()
{
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    return {x1, y1, x2 - x1, y2 - y1};
}

// What a repaint reaches of `area`: the group drawn there need be no larger, when the damaged
// rectangles lie far apart.
Rect Painter::Impl::repaintedWithin(const Rect& area)
{
    Rect clip = intersect(area, deviceClip());
    if (damaged.empty() || clip.isEmpty()) return clip;
    Rect reached = Rect::empty();
    for (const Rect& d : damaged) {
        Rect part = intersect(clip, d);
        if (!part.isEmpty()) reached = reached.isEmpty() ? part : reached.united(part);
    }
    return reached;
}

// From a node's parent to the stage: what places a code mask in its own global position.
Matrix Painter::Impl::chainAbove(const Node& n) const
{
    Matrix m;
    auto p = n.parentNode();
    for (int i = 0; p && i < maxDepth; ++i, p = p->parentNode()) m = scrolled(*p, p->matrix()) * m;
    return m;
}

// Walks the tree as node() draws it and notes every leaf it would draw, with what decides its
// pixels and where they may land. Also settles, for the frame, which leaves are blitted.
void Painter::Impl::takeStock(const Node& n, const Matrix& parent, double opacity, Context ctx,
                              bool maskRoot)
{
    auto c = composite(n, parent, opacity, maskRoot);
    if (!c) return;
    ++depth;
    if (!c->group) {
        stockContent(n, c->m, c->alpha, ctx);
        --depth;
        return;
    }
    // A group: its leaves are drawn opaque and composited together.
    ctx.inGroup = true;
    mixIn(ctx.look, &n);
    mixIn(ctx.look, c->alpha);
    if (c->tinted) {
        Color t = *n.tint;
        mixIn(ctx.look, uint64_t(t.a) << 24 | uint64_t(t.r) << 16 | uint64_t(t.g) << 8 | t.b);
    }
    mixIn(ctx.look, c->mask.get());
    stockContent(n, c->m, 1, ctx);
    if (c->mask) {
        Context inMask = ctx;
        inMask.inMask = true;
        ++maskDepth;
        takeStock(*c->mask, stageToDevice * chainAbove(*c->mask), c->alpha, inMask, true);
        --maskDepth;
    }
    --depth;
}

void Painter::Impl::stockContent(const Node& n, const Matrix& m, double opacity, Context ctx)
{
    if (n.scrollRect) {
        const Rect& s = *n.scrollRect;
        if (!(s.w > 0 && s.h > 0) || !std::isfinite(s.x + s.y + s.w + s.h)) return;
        Rect clip = pixelsAround(m.apply(Rect{0, 0, s.w, s.h}));
        ctx.clip = ctx.clip ? intersect(*ctx.clip, clip) : clip;
        if (ctx.clip->isEmpty()) return;
        mixIn(ctx.look, m);
        mixIn(ctx.look, s);
    }
    Matrix mm = scrolled(n, m);
    if (!n.drawing.empty()) {
        uint64_t h = partsHash(n.drawing);
        stockLeaf(n, Slot::Drawing, {nullptr, h}, h, nullptr, partsBounds(n.drawing), mm, opacity,
                  ctx);
    }
    if (n.symbol) {
        const auto& body = n.symbol->body;
        uint64_t art = 0;
        mixIn(art, n.symbol);
        mixIn(art, n.movie.get());
        if (auto* shape = std::get_if<movie::Shape>(&body)) {
            stockLeaf(n, Slot::Symbol, {n.symbol}, art, nullptr, partsBounds(shape->parts), mm,
                      opacity, ctx);
        } else if (auto* pic = std::get_if<movie::Picture>(&body)) {
            if (n.movie && pic->blob < n.movie->blobs.size()) {
                const movie::Blob& blob = n.movie->blobs[pic->blob];
                PictureArt pa(pictures, std::shared_ptr<const void>(n.movie, &blob.bytes),
                              blob.bytes, blob.kind, pic->rect, n, report, wait);
                stockLeaf(n, Slot::Symbol, {}, art, &pa, pa.area(), mm, opacity, ctx);
            }
        }
    }
    if (n.pictureBytes) {
        uint64_t art = 0;
        mixIn(art, n.pictureBytes.get());
        mixIn(art, n.pictureRect);
        PictureArt pa(pictures, n.pictureBytes, *n.pictureBytes,
                      sniffBitmap(*n.pictureBytes).value_or(movie::Blob::Kind::Png), n.pictureRect,
                      n, report, wait);
        stockLeaf(n, Slot::Bitmap, {}, art, &pa, pa.area(), mm, opacity, ctx);
    }
    if (n.text) {
        ArtKey key = textArtKey(*n.text);
        uint64_t h = key.hash;
        stockLeaf(n, Slot::Text, std::move(key), h, nullptr, textBounds(*n.text), mm, opacity, ctx);
    }
    stockChildren(n.children, 0, n.children.size(), mm, opacity, ctx);
}

void Painter::Impl::stockChildren(const std::vector<std::shared_ptr<Node>>& list, std::size_t begin,
                                  std::size_t end, const Matrix& m, double opacity,
                                  const Context& ctx)
{
    for (std::size_t i = begin; i < end; ++i) {
        const auto& c = list[i];
        if (!c) continue;
        if (c->maskedBelow > 0) {
            std::size_t last = std::min(end, i + 1 + std::size_t(c->maskedBelow));
            if (i + 1 < last && depth < maxDepth) {
                Context group = ctx;
                group.inGroup = true;
                mixIn(group.look, c.get());
                ++depth;
                stockChildren(list, i + 1, last, m, 1, group);
                Context inMask = group;
                inMask.inMask = true;
                ++maskDepth;
                takeStock(*c, m, opacity, inMask, true);
                --maskDepth;
                --depth;
            }
            i = last - 1;
            continue;
        }
        takeStock(*c, m, opacity, ctx);
    }
}

void Painter::Impl::stockLeaf(const Node& n, Slot slot, ArtKey key, uint64_t art,
                              PictureArt* picture, const Rect& bounds, const Matrix& m,
                              double opacity, const Context& ctx)
{
    if (!(opacity > 0) || bounds.isEmpty()) return;
    Way way = Way::Vectors;
    double sx = 0, sy = 0;
    if (caching) {
        bool axisAligned = m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0;
        if (axisAligned && steady(n, slot, m)) {
            way = Way::Blit;
            sx = m.a;
            sy = m.d;
        } else if (picture) {
            way = Way::Turned;
            std::tie(sx, sy) = zoomedScale(m);
        }
    }
    // Blits land up to half a pixel away, and edges are smoothed over a pixel more.
    Rect box = m.apply(bounds);
    box = {std::floor(box.x) - 2, std::floor(box.y) - 2,
           std::ceil(box.right()) - std::floor(box.x) + 4,
           std::ceil(box.bottom()) - std::floor(box.y) + 4};
    if (ctx.clip) box = intersect(box, *ctx.clip);
    box = intersect(box, drawArea);
    if (box.isEmpty() || !std::isfinite(box.x + box.y + box.w + box.h)) return;
    if (picture) {
        if (!picture->ok()) return;
        key = picture->key();
    }
    if (way != Way::Vectors) {
        key.sx = sx;
        key.sy = sy;
    }
    uint64_t look = ctx.look;
    mixIn(look, uint64_t(slot));
    mixIn(look, art);
    if (way == Way::Blit) {
        // A blit lands on whole pixels: a move that rounds to the same ones changes nothing.
        mixIn(look, Matrix{m.a, 0, 0, m.d, std::floor(m.tx + 0.5), std::floor(m.ty + 0.5)});
    } else {
        mixIn(look, m);
    }
    mixIn(look, opacity);
    mixIn(look, uint64_t(way));
    Rect opaque = Rect::empty();
    // A scroll rectangle's clip smooths its edges, which the pixels around it do not show.
    bool mayCover = way == Way::Blit && slot != Slot::Text && opacity >= 1 && !ctx.inGroup &&
                    !ctx.inMask && !ctx.clip;
    if (mayCover) opaque = opaqueOnTarget(key, m);
    // On the screen, so its bitmap is kept even where partial drawing does not blit it.
    const Bitmap* b = way != Way::Vectors ? cache.touch(key, frame) : nullptr;
    // Drawn from a bitmap, which is cut down to its ink, it changes no pixel beyond where that
    // lands: a part of a character that breathes repaints its ink, not the box it was drawn in.
    Rect reach = b && b->surface ? intersect(box, inkOnTarget(*b, m, way, sx, sy)) : box;
    shown.push_back({&n, n.weak_from_this(), slot, ctx.inMask, look, reach, opaque});
    if (b && !b->surface && way == Way::Blit) {
        if (mayCover) tiledCovers.push_back({shown.size() - 1, key, m});
        touchTiles(*b, std::move(key), m, box);
    }
    Placed& p = boxes[{&n, slot}];
    p.box = p.box.isEmpty() || p.box.w == 0 ? box : p.box.united(box);
    p.last = shown.size() - 1;
}

// Where a leaf about to be blitted from the cache covers the target with opaque pixels; empty
// when its bitmap is not cached yet, is cached in tiles, or has no opaque part. Texts are not
// worth the look-up.
Rect Painter::Impl::opaqueOnTarget(const ArtKey& key, const Matrix& m)
{
    const Bitmap* b = cache.find(key, frame);
    if (!b || !b->surface || b->opaqueW <= 0) return Rect::empty();
    Point at = blitOrigin(*b, m);
    return {at.x + b->opaqueX, at.y + b->opaqueY, double(b->opaqueW), double(b->opaqueH)};
}

namespace {

bool encloses(const Rect& outer, const Rect& inner)
{
    return !outer.isEmpty() && outer.x <= inner.x && outer.y <= inner.y &&
           outer.right() >= inner.right() && outer.bottom() >= inner.bottom();
}

}  // namespace

// Whether every tile of the art that `area` reaches is cached and opaque all over its part of
// `area`. A tile still to be rasterised, or clear, covers nothing.
bool Painter::Impl::tilesCover(const TiledCover& art, const Rect& area)
{
    const Bitmap* whole = cache.find(art.key, frame);
    if (!whole || whole->surface) return false;
    Point at = blitOrigin(*whole, art.m);
    if (!encloses({at.x, at.y, double(whole->width), double(whole->height)}, area)) return false;
    TileRange r = tilesOver(*whole, art.m, area);
    for (int j = r.j0; j <= r.j1; ++j) {
        for (int i = r.i0; i <= r.i1; ++i) {
            const Bitmap* t = cache.find(tileKey(art.key, i, j), frame);
            if (!t || !t->surface || t->opaqueW <= 0) return false;
            // The whole tile, whatever part of it the bitmap keeps.
            double x = at.x + i * tileSide, y = at.y + j * tileSide;
            Rect part = intersect(area, {x, y, std::min(double(tileSide), at.x + whole->width - x),
                                         std::min(double(tileSide), at.y + whole->height - y)});
            Point o = blitOrigin(*t, art.m);
            Rect opaque{o.x + t->opaqueX, o.y + t->opaqueY, double(t->opaqueW), double(t->opaqueH)};
            if (!part.isEmpty() && !encloses(opaque, part)) return false;
        }
    }
    return true;
}

// The last leaf in the drawing order that covers `area` with opaque pixels: what comes before it
// there is hidden.
std::optional<std::size_t> Painter::Impl::coveringLeaf(const Rect& area)
{
    auto tiled = tiledCovers.rbegin();
    for (std::size_t i = shown.size(); i-- > 0;) {
        if (encloses(shown[i].opaque, area)) return i;
        while (tiled != tiledCovers.rend() && tiled->leaf > i) ++tiled;
        if (tiled != tiledCovers.rend() && tiled->leaf == i && tilesCover(*tiled, area)) return i;
    }
    return {};
}

// What differs from the last frame, in device pixels: where a leaf was or is whose look changed,
// that came or went, or that changed places with another in the drawing order.
std::vector<Rect> Painter::Impl::damage(const Rect& target, bool& whole)
{
    std::vector<Rect> out;
    lastIndex.clear();
    lastIndex.reserve(lastShown.size());
    for (std::size_t i = 0; i < lastShown.size(); ++i) {
        const Shown& s = lastShown[i];
        if (!lastIndex.emplace(ShownKey{s.node, s.slot, s.inMask}, i).second) {
            whole = true;  // drawn twice: matching it up is not worth it
            return out;
        }
    }
    std::vector<bool> matched(lastShown.size(), false);
    std::size_t highest = 0;
    bool any = false;
    for (const Shown& s : shown) {
        auto it = lastIndex.find({s.node, s.slot, s.inMask});
        if (it == lastIndex.end()) {
            out.push_back(s.box);
            continue;
        }
        std::size_t j = it->second;
        if (matched[j]) {
            whole = true;
            return out;
        }
        matched[j] = true;
        const Shown& was = lastShown[j];
        if (was.look != s.look || was.alive.expired()) {
            out.push_back(was.box);
            out.push_back(s.box);
            continue;
        }
        // Every pair of leaves whose order changed has its later one seen out of order here.
        if (any && j < highest) {
            out.push_back(s.box);
        }
        highest = std::max(highest, j);
        any = true;
    }
    for (std::size_t j = 0; j < lastShown.size(); ++j) {
        if (!matched[j]) out.push_back(lastShown[j].box);
    }

    // Pixel rectangles on the target, those that overlap or nearly touch merged. They are all
    // repainted in one walk over the tree, so several small ones cost less than one around them.
    std::vector<Rect> rects;
    for (Rect r : out) {
        r = intersect(outwards(r), target);
        if (!r.isEmpty() && r.w > 0 && r.h > 0) rects.push_back(r);
    }
    auto area = [](const Rect& r) { return r.w * r.h; };
    constexpr double slack = 32 * 32;
    // A rectangle that grew is held against all the others again; confetti brings hundreds.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                Rect u = rects[i].united(rects[j]);
                if (area(u) <= area(rects[i]) + area(rects[j]) + slack) {
                    rects[i] = u;
                    rects.erase(rects.begin() + long(j));
                    merged = true;
                    j = i + 1;
                } else {
                    ++j;
                }
            }
        }
    }
    // Then the pair that grows least when joined, until few enough are left for the clip and the
    // window: small things moving at the four edges stay four small rectangles.
    constexpr std::size_t maxRects = 32, tooMany = 64;
    if (rects.size() > tooMany) {
        whole = true;
        return {};
    }
    while (rects.size() > maxRects) {
        std::size_t bi = 0, bj = 1;
        double best = INFINITY;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                double growth = area(rects[i].united(rects[j])) - area(rects[i]) - area(rects[j]);
                if (growth < best) {
                    best = growth;
                    bi = i;
                    bj = j;
                }
            }
        }
        rects[bi] = rects[bi].united(rects[bj]);
        rects.erase(rects.begin() + long(bj));
    }
    double total = 0;
    for (const Rect& r : rects) total += area(r);
    // Past half the screen, repainting it all costs about the same and presents in one piece.
    if (total > area(target) / 2) whole = true;
    return rects;
}

Painter::Painter() : impl_(std::make_unique<Impl>()) {}
Painter::~Painter() = default;

Repaint Painter::paint(const Node* root, const Surface& target, double scale, Point offset,
                       double stageWidth, double stageHeight, Target kept)
{
    Impl& d = *impl_;
    d.stats = {};
    d.budget = {};
    d.wait = {d.pictureWaitMs, 0};
    if (!target.pixels || target.width <= 0 || target.height <= 0 ||
        target.stride < target.width * 4 || target.stride % 4 != 0) {
        return {};
    }
    SurfacePtr surface(cairo_image_surface_create_for_data(
        target.pixels, CAIRO_FORMAT_ARGB32, target.width, target.height, target.stride));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    ContextPtr cr(cairo_create(surface.get()));
    d.cr = cr.get();
    ++d.frame;
    const uint64_t decodesBefore = d.pictures.decodes();

    Rect stage{offset.x, offset.y, stageWidth * scale, stageHeight * scale};
    bool hasStage =
        std::isfinite(stage.x + stage.y + stage.w + stage.h) && stage.w > 0 && stage.h > 0;
    d.stageToDevice = {scale, 0, 0, scale, offset.x, offset.y};
    bool canDraw = hasStage && root && drawable(d.stageToDevice);

    std::swap(d.shown, d.lastShown);
    d.shown.clear();
    d.boxes.clear();
    d.tiledCovers.clear();
    Rect whole{0, 0, double(target.width), double(target.height)};
    d.drawArea = hasStage ? intersect(whole, outwards(stage)) : whole;
    d.stageArea = d.drawArea;
    if (canDraw) d.takeStock(*root, d.stageToDevice, 1, {});

    Impl::Placement placement{target.pixels, target.width, target.height, target.stride, scale,
                              offset,        stageWidth,   stageHeight,   d.caching};
    Repaint result;
    result.whole = kept == Target::Fresh || !d.haveLast || !(placement == d.placement);
    if (!result.whole) result.rects = d.damage(whole, result.whole);
    if (result.whole) result.rects = {whole};
    d.placement = placement;
    d.haveLast = true;

    // One walk over the tree repaints every damaged rectangle, clipped to them all: art that
    // spans several is drawn once, and the tree is walked once.
    if (!result.whole && !result.rects.empty()) {
        d.damaged = result.rects;
        Rect around = Rect::empty();
        for (const Rect& r : result.rects) {
            around = around.isEmpty() ? r : around.united(r);
            cairo_rectangle(d.cr, r.x, r.y, r.w, r.h);
        }
        d.drawArea = intersect(around, d.stageArea);
        cairo_clip(d.cr);
    }
    if (!result.rects.empty()) d.paintBase(canDraw ? root : nullptr, stage, hasStage, target);
    d.damaged.clear();
    d.covers.clear();
    d.cr = nullptr;
    d.stats.refused = d.budget.refused;
    d.stats.deferred = d.budget.deferred;
    d.stats.decoded = int(d.pictures.decodes() - decodesBefore);
    // What waited for a later frame is drawn then, with all that lies over it.
    result.unfinished = d.budget.deferred > 0 || d.wait.pending > 0;
    if (result.unfinished) d.haveLast = false;
    cr.reset();
    cairo_surface_flush(surface.get());

    // Art that has left the screen gives its bitmap back soon, so that the cache holds about what
    // the screen shows rather than all it ever showed.
    d.cache.dropUnseen(d.frame, keepUnseen);
    // Pictures that left the screen are let go at once, past the budget: they are large.
    if (d.pictures.endFrame() >= (1u << 20)) platform::releaseFreedMemory();
    if (d.frame % sweepEvery == 0) {
        // First, since it holds on to the blocks of gone nodes.
        std::erase_if(d.seen, [&d](const auto& kv) { return kv.second.frame + 1 < d.frame; });
        std::size_t held = d.cache.bytes();
        // Pictures first, so that a picture no movie holds any more lets its bitmaps go now.
        d.pictures.dropUnowned();
        d.cache.dropUnowned();
        // The art of a movie that was unloaded: what it leaves in the heap would stay there.
        if (d.cache.bytes() + (1u << 20) < held) {
            dropUnusedFonts();
            platform::releaseFreedMemory();
        }
    }
    return result;
}

// Bars where the stage is not, paper under it, and the tree on the paper.
void Painter::Impl::paintBase(const Node* root, const Rect& stage, bool hasStage,
                              const Surface& target)
{
    // Bars only where the stage is not, so that no pixel is filled twice before the art. The
    // stage takes the whole pixels it reaches: a pixel that its edge crosses, blended anew by every
    // piece of art drawn over it, would look different after each repaint that reaches it.
    Rect onPixels = outwards(stage);
    cairo_rectangle(cr, 0, 0, target.width, target.height);
    if (hasStage) cairo_rectangle(cr, onPixels.x, onPixels.y, onPixels.w, onPixels.h);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, bars);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (!hasStage) return;
    cairo_rectangle(cr, onPixels.x, onPixels.y, onPixels.w, onPixels.h);
    // Art under an opaque bitmap is not drawn, nor paper under the first one, in each damaged
    // rectangle for itself.
    std::vector<Rect> areas;
    if (damaged.empty()) areas.push_back(outwards(stage));
    for (const Rect& r : damaged) areas.push_back(intersect(outwards(stage), r));
    covers.assign(areas.size(), std::nullopt);
    bool paperShows = false;
    for (std::size_t k = 0; k < areas.size(); ++k) {
        if (root && caching && !areas[k].isEmpty()) covers[k] = coveringLeaf(areas[k]);
        paperShows |= !covers[k];
    }
    if (paperShows) {
        cairo_new_path(cr);
        for (std::size_t k = 0; k < areas.size(); ++k) {
            const Rect& a = areas[k];
            if (!covers[k] && !a.isEmpty()) cairo_rectangle(cr, a.x, a.y, a.w, a.h);
        }
        setColor(cr, paper);
        cairo_fill(cr);
        cairo_rectangle(cr, onPixels.x, onPixels.y, onPixels.w, onPixels.h);
    }
    cairo_clip(cr);
    if (root) node(*root, stageToDevice, 1);
}

void Painter::setCacheBudget(std::size_t bytes)
{
    impl_->cache.setBudget(bytes);
}
std::size_t Painter::cacheBytes() const
{
    return impl_->cache.bytes();
}
std::size_t Painter::pictureBytes() const
{
    return impl_->pictures.bytes();
}
void Painter::setPictureWait(double ms)
{
    impl_->pictureWaitMs = ms;
}
void Painter::setCaching(bool on)
{
    impl_->caching = on;
    if (!on) impl_->cache.clear();
}
void Painter::setReporter(std::function<void(const std::string&)> report)
{
    impl_->report = std::move(report);
}
const PaintStats& Painter::stats() const
{
    return impl_->stats;
}

}  // namespace rz::render
