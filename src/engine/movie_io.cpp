/*
 * Turns a movie in memory into the bytes of a movie file and back, and checks it against Limits in
 * both directions. write() checks first and then emits the header, the blobs and the symbols
 * through Writer; read() takes the same fields in the same order through Reader and then runs the
 * same graph, shape and picture checks. A change to the layout therefore has to be made on both
 * sides. Refusals are thrown as FormatError. checkClip has to pass before checkExpansion, which
 * uses track symbols as indexes without testing them. The easing curves and the functions that
 * measure a movie stand apart from this path.
 */
#include "engine/movie_io.h"

#include "engine/picture_header.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace rz::movie {

namespace {

constexpr char magic[4] = {'R', 'Z', 'M', 'V'};
// read() accepts this number only, so a file with a different layout needs a different number to
// be told apart.
constexpr uint32_t version = 1;

// Four parabolas, each lowest at its own `top`, that meet at the value 1. At t = 1.5 / 2.75 the
// second is at its low point, 0.75; at t = 1 the last gives 0.015625 + 0.984375 = 1.
double easeOutBounce(double t)
{
    auto arc = [](double u, double top) { return 7.5625 * u * u + top; };
    if (t < 1 / 2.75) return arc(t, 0);
    if (t < 2 / 2.75) return arc(t - 1.5 / 2.75, 0.75);
    if (t < 2.5 / 2.75) return arc(t - 2.25 / 2.75, 0.9375);
    return arc(t - 2.625 / 2.75, 0.984375);
}

// Appends values to one growing string, low byte first whatever the machine's own order. Each
// method has a counterpart in Reader that has to match it byte for byte.
class Writer
{
  public:
    void u8(uint8_t v) { out_.push_back(char(v)); }
    void u32(uint32_t v)
    {
        // 0x01020304 goes out as 04 03 02 01.
        for (int i = 0; i < 4; ++i) u8(uint8_t(v >> (8 * i)));
    }
    void f32(float v)
    {
        // The raw bits are stored, so a value comes back exactly as it was, without rounding
        // through text.
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        u32(bits);
    }
    void f64(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        u32(uint32_t(bits));
        u32(uint32_t(bits >> 32));
    }
    void str(const std::string& s)
    {
        // The reader's own limit, applied here so that an overlong string fails while writing. It
        // also keeps the length within the 32 bits written next.
        if (s.size() > Limits::stringBytes) throw FormatError("string too long");
        u32(uint32_t(s.size()));
        out_ += s;
    }
    void color(Color c)
    {
        u8(c.r);
        u8(c.g);
        u8(c.b);
        u8(c.a);
    }
    void rect(const Rect& r)
    {
        f64(r.x);
        f64(r.y);
        f64(r.w);
        f64(r.h);
    }
    void optColor(const std::optional<Color>& c)
    {
        // One byte says whether a colour follows; an absent colour costs nothing more.
        u8(c ? 1 : 0);
        if (c) color(*c);
    }
    void paint(const std::optional<Paint>& p)
    {
        u8(p ? 1 : 0);
        if (!p) return;
        color(p->color);
        u8(p->gradient ? 1 : 0);
        if (!p->gradient) return;
        const Gradient& g = *p->gradient;
        // Both kinds store all five numbers, used or not, so the reader needs no case for the
        // kind.
        u8(uint8_t(g.kind));
        f32(g.x0);
        f32(g.y0);
        f32(g.x1);
        f32(g.y1);
        f32(g.r);
        u32(uint32_t(g.stops.size()));
        for (auto& [at, c] : g.stops) {
            f32(at);
            color(c);
        }
    }
    void raw(const std::string& s) { out_ += s; }
    // Hands the buffer over by moving it, so the writer is finished after this call.
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

// Walks once through the bytes, testing the length before each access and throwing FormatError on
// the first thing that does not fit. It holds only a view, so the bytes must outlive it; str() and
// bytes() copy what they take.
class Reader
{
  public:
    explicit Reader(std::string_view b) : b_(b) {}
    uint8_t u8()
    {
        need(1);
        return uint8_t(b_[pos_++]);
    }
    uint32_t u32()
    {
        need(4);
        uint32_t v = 0;
        // The inner cast to uint8_t matters where char is signed: a byte of 0x80 would otherwise
        // widen to 0xFFFFFF80 and set all the higher bits.
        for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(b_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return v;
    }
    float f32()
    {
        uint32_t bits = u32();
        float v;
        std::memcpy(&v, &bits, 4);
        // Infinity and NaN stop here, so no number read from a file carries them into later
        // arithmetic. The position named is just past the number.
        if (!std::isfinite(v)) throw FormatError(fmt::format("non-finite number at {}", pos_));
        return v;
    }
    double f64()
    {
        uint64_t lo = u32(), hi = u32();
        uint64_t bits = lo | (hi << 32);
        double v;
        std::memcpy(&v, &bits, 8);
        if (!std::isfinite(v)) throw FormatError(fmt::format("non-finite number at {}", pos_));
        return v;
    }
    // Meant to be called before a list is sized: a count of 1000 with 20 bytes left is refused
    // before anything is allocated for it.
    uint32_t count(uint32_t limit, const char* what)
    {
        uint32_t n = u32();
        if (n > limit) throw FormatError(fmt::format("too many {} ({})", what, n));
        // Every element takes at least one byte, so a count beyond the rest is a lie.
        if (n > b_.size() - pos_) throw FormatError(fmt::format("{} count past the end", what));
        return n;
    }
    std::string str()
    {
        uint32_t n = u32();
        if (n > Limits::stringBytes) throw FormatError("string too long");
        need(n);
        std::string s(b_.substr(pos_, n));
        pos_ += n;
        return s;
    }
    Color color()
    {
        Color c;
        c.r = u8();
        c.g = u8();
        c.b = u8();
        c.a = u8();
        return c;
    }
    Rect rect()
    {
        Rect r;
        r.x = f64();
        r.y = f64();
        r.w = f64();
        r.h = f64();
        return r;
    }
    std::optional<Color> optColor()
    {
        if (!flag()) return std::nullopt;
        return color();
    }
    bool flag()
    {
        // Only 0 and 1 pass. The byte has already been taken, hence pos_ - 1 in the message.
        uint8_t v = u8();
        if (v > 1) throw FormatError(fmt::format("bad flag at {}", pos_ - 1));
        return v == 1;
    }
    // `count` is the number of allowed values, which must run from 0 without gaps, since a single
    // upper bound is the whole test.
    template <typename E>
    E enumValue(uint8_t count, const char* what)
    {
        uint8_t v = u8();
        if (v >= count) throw FormatError(fmt::format("bad {} {}", what, v));
        return E(v);
    }
    std::optional<Paint> paint()
    {
        if (!flag()) return std::nullopt;
        Paint p;
        p.color = color();
        if (!flag()) return p;
        Gradient g;
        g.kind = enumValue<Gradient::Kind>(2, "gradient kind");
        g.x0 = f32();
        g.y0 = f32();
        g.x1 = f32();
        g.y1 = f32();
        g.r = f32();
        uint32_t n = count(256, "gradient stops");
        for (uint32_t i = 0; i < n; ++i) {
            // Read into a variable first, because C++ does not fix the order in which call
            // arguments are evaluated, and the position has to be taken before the colour.
            float at = f32();
            g.stops.emplace_back(at, color());
        }
        p.gradient = std::move(g);
        return p;
    }
    bool done() const { return pos_ == b_.size(); }
    size_t left() const { return b_.size() - pos_; }
    void bytes(char* out, size_t n)
    {
        need(n);
        std::memcpy(out, b_.data() + pos_, n);
        pos_ += n;
    }

  private:
    // Compares with what is left instead of adding n to pos_, as that sum could wrap around. pos_
    // stays at or below the size, so the subtraction cannot.
    void need(size_t n)
    {
        if (n > b_.size() - pos_) throw FormatError(fmt::format("truncated at byte {}", pos_));
    }
    std::string_view b_;
    size_t pos_ = 0;
};

// These values are stored in the file, so existing entries must keep their places; a new kind goes
// just before Count, which is the bound used when reading.
enum class Tag : uint8_t
{
    Clip,
    Shape,
    Picture,
    Text,
    Sound,
    Count
};

void checkSymbolRef(const Movie& m, uint32_t s, const char* where)
{
    if (s >= m.symbols.size())
        throw FormatError(fmt::format("{} names missing symbol {}", where, s));
}

// Sums without overflow: a hostile movie's figures grow exponentially with its depth.
uint64_t saturatingAdd(uint64_t a, uint64_t b)
{
    constexpr uint64_t cap = 1ull << 62;
    return std::min(a + b, cap);  // both at most cap, so the sum fits
}

void add(Expansion& to, const Expansion& e)
{
    to.instances = saturatingAdd(to.instances, e.instances);
    to.pathCommands = saturatingAdd(to.pathCommands, e.pathCommands);
    to.textBytes = saturatingAdd(to.textBytes, e.textBytes);
}

// An instance of the symbol itself, without what it holds.
Expansion own(const Symbol& s)
{
    Expansion e{1, 0, 0};
    if (auto* sh = std::get_if<Shape>(&s.body)) {
        // Counted in full for each symbol here; checkGraph then adds this once for every place the
        // symbol is used.
        for (auto& p : sh->parts) e.pathCommands += p.path.size();
    } else if (auto* t = std::get_if<Text>(&s.body)) {
        e.textBytes = t->text.size();
    }
    return e;
}

// Refuses cycles and nesting deeper than the limit: depth-first with colours. Returns every
// symbol's expansion, summed over its tracks once its children are done.
std::vector<Expansion> checkGraph(const Movie& m)
{
    // Walks with its own stack instead of recursion, so deep nesting cannot exhaust the call
    // stack. Each symbol is expanded once and its result reused, which keeps the work in line with
    // the number of symbols and tracks even when the expansion itself is huge. Every track must
    // name an existing symbol before this runs.
    std::vector<Expansion> expansion(m.symbols.size());
    std::vector<uint8_t> state(m.symbols.size(), 0);  // 0 new, 1 on path, 2 done
    std::vector<uint32_t> depth(m.symbols.size(), 0);
    struct FrameState
    {
        uint32_t symbol;
        size_t next;
    };
    for (uint32_t start = 0; start < m.symbols.size(); ++start) {
        if (state[start]) continue;
        std::vector<FrameState> stack{{start, 0}};
        state[start] = 1;
        while (!stack.empty()) {
            auto& top = stack.back();
            const auto* clip = std::get_if<Clip>(&m.symbols[top.symbol].body);
            if (clip && top.next < clip->tracks.size()) {
                // `next` is advanced before the push below, because push_back may move the stack's
                // storage and leave `top` dangling. The continue then fetches it afresh.
                uint32_t child = clip->tracks[top.next++].symbol;
                // A child in state 1 is still open further down the stack, so it is an ancestor of
                // this clip or the clip itself.
                if (state[child] == 1) throw FormatError("symbols contain themselves");
                if (state[child] == 0) {
                    // Catches a chain that is too long while still walking down it. Only fresh
                    // symbols are counted, so the test on `d` further down is needed as well.
                    if (stack.size() >= Limits::nesting) throw FormatError("clips nested too deep");
                    state[child] = 1;
                    stack.push_back({child, 0});
                }
                continue;
            }
            uint32_t d = 0;
            Expansion e = own(m.symbols[top.symbol]);
            if (clip) {
                // All children are done here, so their figures are final. A clip that places a
                // symbol of 10 instances twice gets 1 + 10 + 10 = 21.
                for (auto& t : clip->tracks) {
                    d = std::max(d, depth[t.symbol] + 1);
                    add(e, expansion[t.symbol]);
                }
            }
            // Covers chains through symbols finished in an earlier walk, which the stack does not
            // show. With the limit at 64, a clip placing a finished symbol of depth 63 gets depth
            // 64 and is refused.
            if (d >= Limits::nesting) throw FormatError("clips nested too deep");
            depth[top.symbol] = d;
            expansion[top.symbol] = e;
            state[top.symbol] = 2;
            stack.pop_back();
        }
    }
    return expansion;
}

// Takes the maximum of each figure on its own, so the three may come from different symbols.
Expansion largest(const std::vector<Expansion>& all)
{
    Expansion r;
    for (auto& e : all) {
        r.instances = std::max(r.instances, e.instances);
        r.pathCommands = std::max(r.pathCommands, e.pathCommands);
        r.textBytes = std::max(r.textBytes, e.textBytes);
    }
    return r;
}

// Looks at every symbol and not only the root, since an exported symbol can be built by name.
// Cycles and excess depth are thrown from checkGraph before any figure is compared.
void checkExpansion(const Movie& m)
{
    Expansion e = largest(checkGraph(m));
    auto refuse = [](const char* what, uint64_t n, uint64_t limit) {
        throw FormatError(
            fmt::format("a symbol expands to {} {}, over the limit of {}", n, what, limit));
    };
    if (e.instances > Limits::expandedInstances)
        refuse("instances", e.instances, Limits::expandedInstances);
    if (e.pathCommands > Limits::expandedPathCommands)
        refuse("path commands", e.pathCommands, Limits::expandedPathCommands);
    if (e.textBytes > Limits::expandedTextBytes)
        refuse("bytes of text", e.textBytes, Limits::expandedTextBytes);
}

// A picture inside an SVG decodes at its own size, whatever size it is drawn at, so SVG pictures
// may not hold any nor reach outside their own markup (there is no base address, but data URLs
// need none); nor may they hide such markup behind entities, escapes or compression.
void checkSvg(const Blob& b)
{
    if (b.bytes.starts_with("\x1F\x8B")) throw FormatError("a compressed SVG picture");
    // A plain, case-sensitive search through all the bytes: a picture that merely mentions one of
    // these in a comment or a label is refused too.
    for (const char* what :
         {"<image", ":image", "feImage", "include", "data:", "&#", "<!ENTITY", "\\"}) {
        if (b.bytes.find(what) != std::string::npos)
            throw FormatError(fmt::format("an SVG picture holding \"{}\"", what));
    }
}

// SVG blobs are picked by their declared kind, but the pixel total comes from bitmapPixels, which
// goes by the content of every blob. The limit is for all of them together.
void checkPixels(const Movie& m)
{
    for (auto& b : m.blobs) {
        if (b.kind == Blob::Kind::Svg) checkSvg(b);
    }
    BitmapPixels p = bitmapPixels(m);
    if (p.total > Limits::bitmapPixels) {
        throw FormatError(fmt::format("pictures of {} pixels in all, over the limit of {}", p.total,
                                      Limits::bitmapPixels));
    }
}

// Gathers the figures that checkShape compares with the limits: the longest part, the sum of all
// parts, the widest stroke, and the farthest coordinate from the origin on either axis.
ShapeSize sizeOf(const Shape& shape)
{
    ShapeSize z;
    // Distance counts in both directions, so -300 reaches as far as 300.
    auto reach = [&z](double v) { z.extent = std::max(z.extent, std::fabs(v)); };
    for (auto& part : shape.parts) {
        z.partCommands = std::max<uint64_t>(z.partCommands, part.path.size());
        z.shapeCommands += part.path.size();
        z.strokeWidth = std::max(z.strokeWidth, double(std::fabs(part.strokeWidth)));
        for (auto& c : part.path) {
            // Control points count as well. A cubic curve stays inside the hull of its four
            // points, so their reach bounds the curve's without solving it.
            int k = c.op == PathCommand::Op::Cubic ? 6 : c.op == PathCommand::Op::Close ? 0 : 2;
            for (int i = 0; i < k; ++i) reach(c.p[i]);
        }
    }
    const Rect& b = shape.bounds;
    // The stated bounds count along with the path, by both corners, so a far-off box is measured
    // even if the path itself is small.
    for (double v : {b.x, b.y, b.x + b.w, b.y + b.h}) reach(v);
    return z;
}

// Keeps the larger of each figure, so the merged result may describe no single shape.
void most(ShapeSize& to, const ShapeSize& z)
{
    to.partCommands = std::max(to.partCommands, z.partCommands);
    to.shapeCommands = std::max(to.shapeCommands, z.shapeCommands);
    to.strokeWidth = std::max(to.strokeWidth, z.strokeWidth);
    to.extent = std::max(to.extent, z.extent);
}

// NaN fails every comparison, so each figure is refused unless it is known to be inside.
void checkShape(const Shape& shape)
{
    ShapeSize z = sizeOf(shape);
    auto refuse = [](const char* what, double n, double limit) {
        throw FormatError(fmt::format("a shape of {} {}, over the limit of {}", n, what, limit));
    };
    if (z.partCommands > Limits::partCommands)
        refuse("path commands in a part", double(z.partCommands), Limits::partCommands);
    if (z.shapeCommands > Limits::shapeCommands)
        refuse("path commands", double(z.shapeCommands), Limits::shapeCommands);
    if (!(z.strokeWidth <= Limits::strokeWidth))
        refuse("units of stroke width", z.strokeWidth, Limits::strokeWidth);
    if (!(z.extent <= Limits::extent)) refuse("units of extent", z.extent, Limits::extent);
}

void checkShapes(const Movie& m)
{
    for (auto& s : m.symbols) {
        if (auto* sh = std::get_if<Shape>(&s.body)) checkShape(*sh);
    }
}

// Frames are counted from 1 and spans include both ends. In a clip of 10 frames, a track on frames
// 3 to 8 needs its first key at 3 and any later ones rising up to 8 at most. `index` only serves
// the messages.
void checkClip(const Movie& m, const Clip& c, uint32_t index)
{
    if (c.frames < 1 || c.frames > Limits::frames)
        throw FormatError(fmt::format("symbol {} has {} frames", index, c.frames));
    for (auto& t : c.tracks) {
        // Has to come before the next test, which indexes m.symbols with this number.
        checkSymbolRef(m, t.symbol, "a track");
        if (std::holds_alternative<Sound>(m.symbols[t.symbol].body))
            throw FormatError("a sound placed on a timeline");
        if (t.first < 1 || t.last < t.first || t.last > c.frames)
            throw FormatError(fmt::format("symbol {}: track span {}-{} outside 1-{}", index,
                                          t.first, t.last, c.frames));
        if (t.keys.empty() || t.keys.front().frame != t.first)
            throw FormatError(fmt::format("symbol {}: a track without its first key", index));
        for (size_t k = 0; k < t.keys.size(); ++k) {
            // Strictly rising frames mean that two neighbouring keys are at least one frame apart,
            // so the stretch between them has a length that can be divided by.
            if (t.keys[k].frame < t.first || t.keys[k].frame > t.last ||
                (k > 0 && t.keys[k].frame <= t.keys[k - 1].frame))
                throw FormatError(fmt::format("symbol {}: keys out of order", index));
        }
    }
    // Labels and stops are tested for range alone; they may come in any order and may repeat.
    for (auto& l : c.labels) {
        if (l.frame < 1 || l.frame > c.frames) throw FormatError("a label outside the timeline");
    }
    for (auto s : c.stops) {
        if (s < 1 || s > c.frames) throw FormatError("a stop outside the timeline");
    }
}

}  // namespace

// Maps progress between two keys, held to 0..1, to the share of the way to the next key. The
// result may leave that range: BackOut at 0.5 gives 0.25 * 0.35079 + 1, about 1.088, so callers
// must cope with overshoot.
double ease(Ease e, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return t * (2 - t);
        case Ease::QuadInOut:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump where they join.
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::SineInOut:
            return 0.5 - 0.5 * std::cos(M_PI * t);
        case Ease::BackOut: {
            constexpr double s = 1.70158;
            double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::ElasticOut:
            // The formula alone ends at about 1.0005 for t = 1; returning t makes the curve land
            // exactly on the key.
            if (t == 0 || t == 1) return t;
            return std::pow(2, -10 * t) * std::sin((t - 0.075) * (2 * M_PI) / 0.3) + 1;
        case Ease::BounceOut:
            return easeOutBounce(t);
        case Ease::Hold:
            // No progress at any t, even at 1: the values move on only when the next key itself
            // takes over.
            return 0;
        case Ease::Count:
            break;
    }
    return t;
}

// Searches from the front, so the first of several equal names wins. Symbols without a name are
// passed over, and asking for an empty name yields null.
const Symbol* Movie::find(std::string_view exportName) const
{
    for (auto& s : symbols) {
        if (!s.exportName.empty() && s.exportName == exportName) return &s;
    }
    return nullptr;
}

// Boxes the control points instead of the true curves, so the result may be larger than the path
// but does not cut into it. A shape without any points gives Rect::empty().
Rect shapeBounds(const Shape& shape)
{
    Rect r = Rect::empty();
    for (auto& part : shape.parts) {
        Rect pr = Rect::empty();
        // A box of zero size counts as non-empty, so uniting it stretches `pr` to take in the
        // point.
        auto add = [&](double x, double y) { pr = pr.united({x, y, 0, 0}); };
        for (auto& c : part.path) {
            switch (c.op) {
                case PathCommand::Op::Move:
                case PathCommand::Op::Line:
                    add(c.p[0], c.p[1]);
                    break;
                case PathCommand::Op::Cubic:
                    add(c.p[0], c.p[1]);
                    add(c.p[2], c.p[3]);
                    add(c.p[4], c.p[5]);
                    break;
                case PathCommand::Op::Close:
                    break;
            }
        }
        if (part.stroke && !pr.isEmpty()) {
            double h = part.strokeWidth / 2;
            pr = {pr.x - h, pr.y - h, pr.w + 2 * h, pr.h + 2 * h};
        }
        r = r.united(pr);
    }
    return r;
}

// Returns the whole file or throws; a partly written one does not get out. Most checks run before
// the first byte, while those on the size of blobs and strings and on blob indexes run as each
// item is written.
std::string write(const Movie& m)
{
    if (m.symbols.empty()) throw FormatError("a movie without symbols");
    if (m.symbols.size() > Limits::symbols) throw FormatError("too many symbols");
    if (m.blobs.size() > Limits::blobs) throw FormatError("too many blobs");
    checkSymbolRef(m, m.root, "the root");
    if (!std::holds_alternative<Clip>(m.symbols[m.root].body))
        throw FormatError("the root is not a clip");
    // All clips come before checkExpansion, which relies on their track symbols being in range.
    for (uint32_t i = 0; i < m.symbols.size(); ++i) {
        if (auto* c = std::get_if<Clip>(&m.symbols[i].body)) checkClip(m, *c, i);
    }
    checkExpansion(m);
    checkShapes(m);
    checkPixels(m);

    Writer w;
    for (char c : magic) w.u8(uint8_t(c));
    w.u32(version);
    w.u32(m.root);
    w.f64(m.width);
    w.f64(m.height);
    w.u32(uint32_t(m.blobs.size()));
    // Blobs go ahead of the symbols, so the reader already knows how many there are when a picture
    // or a sound names one.
    for (auto& b : m.blobs) {
        if (b.bytes.size() > Limits::blobBytes) throw FormatError("a blob is too large");
        w.u8(uint8_t(b.kind));
        w.u32(uint32_t(b.bytes.size()));
        w.raw(b.bytes);
    }
    w.u32(uint32_t(m.symbols.size()));
    for (auto& s : m.symbols) {
        w.str(s.exportName);
        if (auto* c = std::get_if<Clip>(&s.body)) {
            w.u8(uint8_t(Tag::Clip));
            w.u32(c->frames);
            w.u8(c->input);
            w.u32(uint32_t(c->tracks.size()));
            for (auto& t : c->tracks) {
                w.u32(t.symbol);
                w.str(t.name);
                w.u32(t.first);
                w.u32(t.last);
                w.u32(t.maskedBelow);
                w.u8(t.input);
                w.u32(uint32_t(t.keys.size()));
                for (auto& k : t.keys) {
                    w.u32(k.frame);
                    w.f64(k.x);
                    w.f64(k.y);
                    w.f64(k.scaleX);
                    w.f64(k.scaleY);
                    w.f64(k.rotation);
                    w.f64(k.alpha);
                    w.u8(uint8_t(k.ease));
                    w.optColor(k.tint);
                }
            }
            w.u32(uint32_t(c->labels.size()));
            for (auto& l : c->labels) {
                w.u32(l.frame);
                w.str(l.name);
            }
            w.u32(uint32_t(c->stops.size()));
            for (auto f : c->stops) w.u32(f);
        } else if (auto* sh = std::get_if<Shape>(&s.body)) {
            w.u8(uint8_t(Tag::Shape));
            // The bounds stored are worked out from the path at this point; sh->bounds is not what
            // gets written.
            w.rect(shapeBounds(*sh));
            w.u32(uint32_t(sh->parts.size()));
            for (auto& p : sh->parts) {
                w.u8(p.evenOdd ? 1 : 0);
                w.f32(p.strokeWidth);
                w.paint(p.fill);
                w.paint(p.stroke);
                w.u32(uint32_t(p.path.size()));
                for (auto& cmd : p.path) {
                    w.u8(uint8_t(cmd.op));
                    // Only the numbers the command uses are stored. read() works out the same
                    // count from the command byte, so both places must agree.
                    int n = cmd.op == PathCommand::Op::Cubic   ? 6
                            : cmd.op == PathCommand::Op::Close ? 0
                                                               : 2;
                    for (int i = 0; i < n; ++i) w.f32(cmd.p[i]);
                }
            }
        } else if (auto* pic = std::get_if<Picture>(&s.body)) {
            if (pic->blob >= m.blobs.size()) throw FormatError("a picture names a missing blob");
            w.u8(uint8_t(Tag::Picture));
            w.u32(pic->blob);
            w.rect(pic->rect);
        } else if (auto* t = std::get_if<Text>(&s.body)) {
            w.u8(uint8_t(Tag::Text));
            w.str(t->text);
            w.rect(t->box);
            w.f32(t->size);
            w.color(t->color);
            w.u8(uint8_t(t->align));
            w.u8(t->bold);
            w.u8(t->multiline);
            w.u8(t->autoSize);
            w.optColor(t->background);
            w.optColor(t->border);
        } else if (auto* snd = std::get_if<Sound>(&s.body)) {
            if (snd->blob >= m.blobs.size()) throw FormatError("a sound names a missing blob");
            w.u8(uint8_t(Tag::Sound));
            w.u32(snd->blob);
        }
    }
    return w.take();
}

// Builds the movie in one pass and returns it only after every check, so a caller gets a complete
// movie or an exception. Whatever depends on other symbols waits until all of them are in.
std::shared_ptr<const Movie> read(std::string_view bytes)
{
    Reader r(bytes);
    char head[4];
    r.bytes(head, 4);
    if (std::memcmp(head, magic, 4) != 0) throw FormatError("not a movie file");
    if (uint32_t v = r.u32(); v != version) throw FormatError(fmt::format("movie version {}", v));
    auto m = std::make_shared<Movie>();
    m->root = r.u32();
    m->width = r.f64();
    m->height = r.f64();
    uint32_t blobs = r.count(Limits::blobs, "blobs");
    m->blobs.resize(blobs);
    // Limits one blob to 64 MiB and all of them together to four times that, 256 MiB.
    uint64_t blobTotal = 0;
    for (auto& b : m->blobs) {
        b.kind = r.enumValue<Blob::Kind>(4, "blob kind");
        uint32_t n = r.u32();
        // Checked before anything is allocated, so that a short file cannot claim a large blob.
        if (n > Limits::blobBytes) throw FormatError(fmt::format("a blob of {} bytes", n));
        if (n > r.left()) throw FormatError(fmt::format("a blob of {} bytes past the end", n));
        blobTotal += n;
        if (blobTotal > 4 * Limits::blobBytes) throw FormatError("blobs too large");
        b.bytes.resize(n);
        r.bytes(b.bytes.data(), n);
    }
    uint32_t symbols = r.count(Limits::symbols, "symbols");
    if (symbols == 0) throw FormatError("a movie without symbols");
    m->symbols.resize(symbols);
    // Running totals for the whole movie. The limit inside count() holds for one list at a time,
    // so many lists could each come close to it without these.
    uint64_t keys = 0, commands = 0;
    for (auto& s : m->symbols) {
        s.exportName = r.str();
        auto tag = r.enumValue<Tag>(uint8_t(Tag::Count), "symbol kind");
        switch (tag) {
            case Tag::Clip: {
                Clip c;
                c.frames = r.u32();
                c.input = r.u8();
                uint32_t tracks = r.count(Limits::tracks, "tracks");
                c.tracks.resize(tracks);
                for (auto& t : c.tracks) {
                    // May name a symbol that comes later in the file, so it is tested by checkClip
                    // after the loop and not here.
                    t.symbol = r.u32();
                    t.name = r.str();
                    t.first = r.u32();
                    t.last = r.u32();
                    t.maskedBelow = r.u32();
                    if (t.maskedBelow > tracks) throw FormatError("a mask over missing tracks");
                    t.input = r.u8();
                    uint32_t n = r.count(Limits::keys, "keys");
                    keys += n;
                    if (keys > Limits::keys) throw FormatError("too many keys");
                    t.keys.resize(n);
                    for (auto& k : t.keys) {
                        k.frame = r.u32();
                        k.x = r.f64();
                        k.y = r.f64();
                        k.scaleX = r.f64();
                        k.scaleY = r.f64();
                        k.rotation = r.f64();
                        k.alpha = r.f64();
                        k.ease = r.enumValue<Ease>(uint8_t(Ease::Count), "ease");
                        k.tint = r.optColor();
                    }
                }
                uint32_t labels = r.count(Limits::frames * 4, "labels");
                c.labels.resize(labels);
                for (auto& l : c.labels) {
                    l.frame = r.u32();
                    l.name = r.str();
                }
                uint32_t stops = r.count(Limits::frames, "stops");
                c.stops.resize(stops);
                for (auto& f : c.stops) f = r.u32();
                s.body = std::move(c);
                break;
            }
            case Tag::Shape: {
                Shape sh;
                // Kept as the file gives them and not worked out again; checkShapes tests how far
                // they reach.
                sh.bounds = r.rect();
                uint32_t parts = r.count(Limits::pathCommands, "shape parts");
                sh.parts.resize(parts);
                for (auto& p : sh.parts) {
                    p.evenOdd = r.flag();
                    p.strokeWidth = r.f32();
                    p.fill = r.paint();
                    p.stroke = r.paint();
                    uint32_t n = r.count(Limits::pathCommands, "path commands");
                    commands += n;
                    if (commands > Limits::pathCommands)
                        throw FormatError("too many path commands");
                    p.path.resize(n);
                    for (auto& cmd : p.path) {
                        cmd.op = r.enumValue<PathCommand::Op>(4, "path command");
                        int k = cmd.op == PathCommand::Op::Cubic   ? 6
                                : cmd.op == PathCommand::Op::Close ? 0
                                                                   : 2;
                        for (int i = 0; i < k; ++i) cmd.p[i] = r.f32();
                    }
                }
                s.body = std::move(sh);
                break;
            }
            case Tag::Picture: {
                Picture p;
                p.blob = r.u32();
                if (p.blob >= m->blobs.size()) throw FormatError("a picture names a missing blob");
                p.rect = r.rect();
                s.body = p;
                break;
            }
            case Tag::Text: {
                Text t;
                t.text = r.str();
                t.box = r.rect();
                t.size = r.f32();
                // f32() has already refused NaN, which would slip through both of these
                // comparisons.
                if (t.size <= 0 || t.size > 2000) throw FormatError("bad font size");
                t.color = r.color();
                t.align = r.enumValue<Align>(3, "alignment");
                t.bold = r.flag();
                t.multiline = r.flag();
                t.autoSize = r.flag();
                t.background = r.optColor();
                t.border = r.optColor();
                s.body = std::move(t);
                break;
            }
            case Tag::Sound: {
                Sound snd;
                snd.blob = r.u32();
                if (snd.blob >= m->blobs.size()) throw FormatError("a sound names a missing blob");
                s.body = snd;
                break;
            }
            // Cannot be reached, since enumValue refuses Count; the case only keeps the switch
            // complete.
            case Tag::Count:
                break;
        }
    }
    // The layout has no padding or trailer, so leftover bytes mean that the counts and the content
    // disagree.
    if (!r.done()) throw FormatError("bytes after the end of the movie");
    // Guards the index on the next line.
    checkSymbolRef(*m, m->root, "the root");
    if (!std::holds_alternative<Clip>(m->symbols[m->root].body))
        throw FormatError("the root is not a clip");
    for (uint32_t i = 0; i < m->symbols.size(); ++i) {
        if (auto* c = std::get_if<Clip>(&m->symbols[i].body)) checkClip(*m, *c, i);
    }
    checkExpansion(*m);
    checkShapes(*m);
    checkPixels(*m);
    return m;
}

// Expects track symbols that are in range, as in a movie returned by read(). It applies no
// expansion limit, but still throws on cycles and on nesting that is too deep.
Expansion largestExpansion(const Movie& movie)
{
    return largest(checkGraph(movie));
}

BitmapPixels bitmapPixels(const Movie& movie)
{
    BitmapPixels p;
    for (auto& b : movie.blobs) {
        // Whatever the blob's kind says: a picture made from bytes is decoded by what they are.
        auto size = bitmapSize(b.bytes);
        // Blobs in which no bitmap size is found, such as sounds, add nothing.
        if (!size) continue;
        // Widened before multiplying, so the product is not cut to 32 bits. A picture of 1024 by
        // 512 counts 524288; two of them make exactly the limit of 1048576, which checkPixels
        // still accepts.
        uint64_t n = uint64_t(size->first) * uint64_t(size->second);
        p.total = saturatingAdd(p.total, n);
        p.largest = std::max(p.largest, n);
    }
    return p;
}

// Reports each figure's maximum over all shapes and compares it with no limit. Without any shapes
// the figures stay as ShapeSize starts them.
ShapeSize largestShape(const Movie& movie)
{
    ShapeSize z;
    for (auto& s : movie.symbols) {
        if (auto* sh = std::get_if<Shape>(&s.body)) most(z, sizeOf(*sh));
    }
    return z;
}

}  // namespace rz::movie
