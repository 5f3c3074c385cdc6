// Display objects: the tree, timelines built from movie symbols, bounds and hit tests.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/engine_impl.h"
#include "engine/movie_io.h"

namespace rz {

// Keeps the tree of nodes behind Clip handles: builds nodes from movie symbols, moves playheads,
// and answers bounds and hit questions. instantiate makes a node and buildChildren fills it, each
// calling the other down the nesting; gotoFrame runs buildChildren again later, so that timeline
// children match the new frame while those still covered are kept. What code sets on a child wins
// over its track: codeTransform, codeTint and suppressedTracks hold the timeline off. Changes of
// place or order end in markDirty; changes to a node's own look end in Node::changed, which also
// raises its version.
void Node::changed()
{
    ++version;
    if (auto* i = implOf(*this)) i->dirty = true;
}

namespace {

// Leaves `version` as it is, unlike Node::changed: for changes of place, order or visibility,
// where the node's own content stays the same.
void markDirty(Node& n)
{
    if (auto* i = implOf(n)) i->dirty = true;
}

// fmod keeps the sign, so one correction either way is enough to land in (-180, 180]: 270 becomes
// -90, -190 becomes 170, and -180 becomes 180, since the lower end is excluded.
double normaliseDegrees(double d)
{
    d = std::fmod(d, 360.0);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

// The counter belongs to the engine, not to the parent, so unnamed children of different clips get
// different names. Without an engine the name is "instance0" each time.
std::string instanceName(Node& n)
{
    auto* i = implOf(n);
    uint64_t k = i ? ++i->instanceCounter : 0;
    return fmt::format("instance{}", k);
}

// Flags can only take input away. A node gets them twice, from its symbol and then from its track,
// so a refusal by either one stands.
void applyInput(Node& n, uint8_t flags)
{
    if (flags & movie::RefuseSelf) n.mouseEnabled = false;
    if (flags & movie::RefuseChildren) n.mouseChildren = false;
}

// Index of the last key at or before `frame`, or 0 when the frame lies before the first key. With
// keys at 1, 10 and 20, frame 15 gives 1. Keys must be in ascending order, and there must be at
// least one, since callers index with the result unchecked.
size_t keyAt(const movie::Track& t, int frame)
{
    size_t i = 0;
    while (i + 1 < t.keys.size() && int(t.keys[i + 1].frame) <= frame) ++i;
    return i;
}

// Places a timeline child as its track says at `frame`; at rest, in steps.
void applyKeys(Node& child, const movie::Track& t, int frame)
{
    // At rest the track is read at a coarser frame, so several frames in a row can give the same
    // placement.
    if (auto* e = implOf(child); e && e->resting)
        frame = display::restFrame(t, frame, Engine::Impl::restStep, e->frames);
    const movie::Keyframe k = display::placement(t, frame);
    double x = k.x, y = k.y, sx = k.scaleX, sy = k.scaleY, rot = k.rotation, alpha = k.alpha;
    const std::optional<Color>& tint = k.tint;
    // One flag guards all six values together: after a mere setAlpha the child also stops
    // following its track's position, scale and rotation.
    if (!child.codeTransform) {
        if (child.x != x || child.y != y || child.scaleX != sx || child.scaleY != sy ||
            child.rotation != rot || child.alpha != alpha) {
            child.x = x;
            child.y = y;
            child.scaleX = sx;
            child.scaleY = sy;
            child.rotation = normaliseDegrees(rot);
            child.alpha = alpha;
            markDirty(child);
        }
    }
    // Tint has its own flag, so a child moved by code still takes its track's tint, and a child
    // tinted by code still moves.
    if (!child.codeTint && child.tint != tint) {
        child.tint = tint;
        child.changed();
    }
}

bool hasStop(const movie::Clip& c, int frame)
{
    return std::find(c.stops.begin(), c.stops.end(), uint32_t(frame)) != c.stops.end();
}

// The local copy of the pointer matters: the erase drops the parent's reference, which may be the
// last one, and the child is still written to afterwards. `index` must be valid.
void detach(Node& parent, size_t index)
{
    auto child = parent.children[index];
    parent.children.erase(parent.children.begin() + long(index));
    child->parent.reset();
    markDirty(parent);
}

// Builds the children of `n` for its current frame.
void buildChildren(Node& n, int depth)
{
    // Only clip symbols have tracks; for shapes, pictures and texts there is nothing to build.
    const movie::Clip* c = n.clipSymbol();
    if (!c) return;
    int f = n.frame;
    // Remove timeline children whose track does not cover this frame.
    for (size_t i = n.children.size(); i-- > 0;) {
        // Going from the back lets detach erase entry i without shifting the entries still to be
        // visited.
        auto& ch = n.children[i];
        // A negative track marks a child that code added or took over. The timeline neither
        // removes it nor counts it as filling a track.
        if (ch->track < 0) continue;
        const auto& t = c->tracks[size_t(ch->track)];
        if (f < int(t.first) || f > int(t.last)) {
            // Both marks are set before detach, which erases the very entry `ch` refers to. With
            // its track gone, a child that code still holds can be added again as an ordinary one.
            ch->removedByTimeline = true;
            ch->track = -1;
            detach(n, i);
        }
    }
    // A child taken away by code stays away while the playhead remains within its track. For a
    // track over frames 5 to 10 whose child is removed at 7, frames 8 to 10 stay without it; once
    // the playhead is at 1 the entry is dropped, and frame 5 builds a new child.
    std::erase_if(n.suppressedTracks, [&](int ti) {
        const auto& t = c->tracks[size_t(ti)];
        return f < int(t.first) || f > int(t.last);
    });
    for (size_t ti = 0; ti < c->tracks.size(); ++ti) {
        const auto& t = c->tracks[ti];
        if (f < int(t.first) || f > int(t.last)) continue;
        if (std::find(n.suppressedTracks.begin(), n.suppressedTracks.end(), int(ti)) !=
            n.suppressedTracks.end())
            continue;
        // A child still on its track is reused, so its own playhead, scripts and handlers live on
        // from frame to frame. A new one is built only when the track has none.
        auto it = std::find_if(n.children.begin(), n.children.end(),
                               [&](auto& ch) { return ch->track == int(ti); });
        if (it == n.children.end()) {
            auto child = display::instantiate(*n.engine, n.movie, n.movie->symbols[t.symbol],
                                              n.life, depth + 1);
            child->track = int(ti);
            child->name = t.name.empty() ? instanceName(n) : t.name;
            applyInput(*child, t.input);
            child->maskedBelow = int(t.maskedBelow);
            child->isMask = t.maskedBelow > 0;
            // Above the timeline child of the nearest lower track.
            size_t pos = 0;
            // Children added by code do not affect the place, but may end up above the new child.
            // With children on tracks 0, -1 and 3, a child for track 2 goes to position 1: right
            // above track 0 and below the one added by code.
            for (size_t k = 0; k < n.children.size(); ++k) {
                if (n.children[k]->track >= 0 && n.children[k]->track < int(ti)) pos = k + 1;
            }
            // The link upwards is weak, as the parent owns its children and a strong one would
            // keep both alive for ever. weak_from_this needs `n` to be held by a shared_ptr
            // already, which instantiate sees to by calling make_shared before it builds any
            // children.
            child->parent = n.weak_from_this();
            n.children.insert(n.children.begin() + long(pos), child);
            applyKeys(*child, t, f);
            markDirty(n);
        } else {
            applyKeys(**it, t, f);
        }
    }
}

}  // namespace

namespace display {

// Makes a node for a symbol and, for a clip, its whole subtree as of frame 1. The node comes back
// without a parent, name or track; buildChildren sets these for timeline children. No frame script
// runs here.
std::shared_ptr<Node> instantiate(Engine& e, const std::shared_ptr<const movie::Movie>& m,
                                  const movie::Symbol& s, const std::shared_ptr<MovieLife>& life,
                                  int depth)
{
    auto n = std::make_shared<Node>();
    n->engine = &e;
    n->movie = m;
    // A plain pointer into the movie, so `s` must belong to `m`; the shared pointer stored just
    // before keeps it valid for as long as the node lives.
    n->symbol = &s;
    n->life = life;
    if (depth > int(movie::Limits::nesting)) return n;  // the reader refuses deeper movies
    std::visit(
        [&](const auto& body) {
            using T = std::decay_t<decltype(body)>;
            if constexpr (std::is_same_v<T, movie::Clip>) {
                n->kind = ClipKind::Clip;
                applyInput(*n, body.input);
                // The frame must be set before buildChildren, which reads it to decide which
                // tracks to fill.
                n->frame = 1;
                buildChildren(*n, depth);
                // A stop mark on frame 1 counts as well: such a clip starts out standing.
                n->playing = !hasStop(body, 1);
            } else if constexpr (std::is_same_v<T, movie::Shape>) {
                n->kind = ClipKind::Shape;
            } else if constexpr (std::is_same_v<T, movie::Picture>) {
                n->kind = ClipKind::Picture;
            } else if constexpr (std::is_same_v<T, movie::Text>) {
                n->kind = ClipKind::Text;
                // Each node gets its own copy of the text's settings, because the symbol is shared
                // and constant while setText and the other setters change them per field.
                auto t = std::make_unique<TextState>();
                t->text = body.text;
                t->box = body.box;
                t->size = body.size;
                t->color = body.color;
                // A cast by number, so the movie's alignment values must keep the same order as
                // TextAlign.
                t->align = TextAlign(int(body.align));
                t->bold = body.bold;
                t->multiline = body.multiline;
                t->autoSize = body.autoSize;
                t->background = body.background;
                t->border = body.border;
                n->text = std::move(t);
            } else {
                n->kind = ClipKind::Shape;  // sounds are not drawn
            }
        },
        s.body);
    return n;
}

// Works out a track's placement at a frame, without touching any node. It starts from a copy of
// the key at or before the frame, which stands as it is on a Hold key or after the last key;
// otherwise the values are mixed towards the next key.
movie::Keyframe placement(const movie::Track& t, int frame)
{
    const auto& keys = t.keys;
    size_t i = keyAt(t, frame);
    movie::Keyframe k = keys[i];
    const movie::Keyframe& a = keys[i];
    if (i + 1 < keys.size() && a.ease != movie::Ease::Hold) {
        const movie::Keyframe& b = keys[i + 1];
        // The share of the way to the next key, below 1 because keyAt would have chosen that key
        // on reaching it. With keys at frames 1 and 11, frame 6 gives 5 / 10 = 0.5; if the ease
        // leaves that at 0.5, an x going from 0 to 100 is at 50.
        double u = double(frame - int(a.frame)) / double(int(b.frame) - int(a.frame));
        double e = movie::ease(a.ease, u);
        auto mix = [e](double p, double q) { return p + (q - p) * e; };
        k.x = mix(a.x, b.x);
        k.y = mix(a.y, b.y);
        k.scaleX = mix(a.scaleX, b.scaleX);
        k.scaleY = mix(a.scaleY, b.scaleY);
        k.rotation = mix(a.rotation, b.rotation);
        k.alpha = mix(a.alpha, b.alpha);
        // A key without a tint counts as the other key's colour at amount 0, so a tint fades in or
        // out without passing through another colour. From none to a red of amount 200, halfway is
        // the same red at 100.
        if (a.tint || b.tint) {
            Color ca = a.tint.value_or(Color{b.tint->r, b.tint->g, b.tint->b, 0});
            Color cb = b.tint.value_or(Color{ca.r, ca.g, ca.b, 0});
            auto m8 = [&](uint8_t p, uint8_t q) { return uint8_t(std::lround(mix(p, q))); };
            k.tint = Color{m8(ca.r, cb.r), m8(ca.g, cb.g), m8(ca.b, cb.b), m8(ca.a, cb.a)};
        }
    }
    return k;
}

// Compares what is placed and leaves out the keys' frame and ease. Equality is exact, without any
// tolerance.
bool samePlace(const movie::Keyframe& a, const movie::Keyframe& b)
{
    return a.x == b.x && a.y == b.y && a.scaleX == b.scaleX && a.scaleY == b.scaleY &&
           a.rotation == b.rotation && a.alpha == b.alpha && a.tint == b.tint;
}

// Picks the frame at which a track is read while the engine rests. `restStep` must be above 0, as
// it divides.
int restFrame(const movie::Track& t, int frame, int restStep, uint64_t screenFrame)
{
    const auto& keys = t.keys;
    size_t i = keyAt(t, frame);
    // A quick move (a blink) or a jump goes key by key, so that it still shows.
    auto quick = [&](size_t k) {
        // With a rest step of 4, a gap of 2 frames is quick (2 * 2 <= 4) and a gap of 3 is not.
        // The last key is never quick, having no next key.
        return k + 1 < keys.size() && (keys[k].ease == movie::Ease::Hold ||
                                       int(keys[k + 1].frame - keys[k].frame) * 2 <= restStep);
    };
    if (quick(i)) return int(keys[i].frame);
    // The rest moves on steps shared by the whole screen, so that every part steps at once.
    int step = std::max(int(t.first), frame - int(screenFrame % uint64_t(restStep)));
    // The step may reach back past the current key into a quick stretch that is already over,
    // which would show its old pose again. Say a Hold key at 10 and the last key at 20: frame 21
    // with a remainder of 3 gives step 18, so the key's own frame 20 is used instead.
    if (step < int(keys[i].frame) && i > 0 && quick(i - 1)) return int(keys[i].frame);
    return step;
}

// Moves a playhead, either by a goto from code (`byGoto`) or by playing, and brings the children
// in line. It runs no script: gotoAndRun does that for gotos.
void gotoFrame(Node& n, int frame, bool byGoto)
{
    int total = n.totalFrames();
    frame = std::clamp(frame, 1, total);
    // Done before the early return, so even a goto to the current frame lifts the suppression; the
    // children come back at the next build.
    if (byGoto) n.suppressedTracks.clear();
    // A goto to the current frame rebuilds nothing and does not look at the stop mark, so
    // gotoAndPlay can set a clip going from the very frame it stopped on.
    if (frame == n.frame && byGoto) return;
    // Code moved a playhead: what it starts plays at every frame, from this one.
    if (auto* e = implOf(n); e && byGoto) e->stir();
    n.frame = frame;
    buildChildren(n, 0);
    if (auto* c = n.clipSymbol(); c && hasStop(*c, frame)) n.playing = false;
    markDirty(n);
}

Matrix globalMatrix(const Node& n)
{
    // A scroll rectangle shifts what its clip holds, as drawing and hit tests do.
    Matrix m = n.matrix();
    // Goes up to the top, putting each ancestor's matrix on the left. The node's own scroll
    // rectangle is left out, since it shifts the node's children and not the node: in a parent
    // scrolled to x = 30, a child at 50 appears at 20.
    for (auto p = n.parentNode(); p; p = p->parentNode()) {
        Matrix pm = p->matrix();
        if (p->scrollRect) pm = pm * Matrix{1, 0, 0, 1, -p->scrollRect->x, -p->scrollRect->y};
        m = pm * m;
    }
    return m;
}

// What the node itself shows, in its own units and without its children: parts drawn by code, the
// symbol's art, a picture given as bytes, and the text frame.
Rect ownArtBounds(const Node& n)
{
    Rect r = n.drawingBounds;
    if (n.symbol) {
        if (auto* sh = std::get_if<movie::Shape>(&n.symbol->body)) r = r.united(sh->bounds);
        if (auto* pic = std::get_if<movie::Picture>(&n.symbol->body)) r = r.united(pic->rect);
    }
    if (n.pictureBytes) r = r.united(n.pictureRect);
    if (n.text) r = r.united(textFrame(*n.text));
    return r;
}

// A scroll rectangle replaces the content's bounds by its size, placed at the origin because the
// content is shifted by its corner. Otherwise each child's box is mapped through the child's
// matrix and joined in, whether or not the child is visible. Empty children are skipped, so their
// position does not stretch the box.
Rect contentBounds(const Node& n)
{
    if (n.scrollRect) return {0, 0, n.scrollRect->w, n.scrollRect->h};
    Rect r = ownArtBounds(n);
    for (auto& c : n.children) {
        Rect cb = contentBounds(*c);
        if (!cb.isEmpty()) r = r.united(c->matrix().apply(cb));
    }
    return r;
}

namespace {

// Point in polygon by the non-zero or even-odd rule, cubic curves flattened.
bool pointInPath(const std::vector<movie::PathCommand>& path, Point p, bool evenOdd)
{
    // Counts the edges that cross a ray running from the point to the right: `crossings` counts
    // them all, `winding` adds one for an edge going to larger y and takes one off for the other
    // direction.
    int winding = 0, crossings = 0;
    Point start{}, cur{};
    auto edge = [&](Point a, Point b) {
        // Including the height at one side only makes a corner that lies exactly on the ray count
        // once, not twice. It also skips level edges, so the division below never has a zero
        // divisor.
        if ((a.y <= p.y) != (b.y <= p.y)) {
            double t = (p.y - a.y) / (b.y - a.y);
            double xi = a.x + t * (b.x - a.x);
            if (xi > p.x) {
                ++crossings;
                winding += b.y > a.y ? 1 : -1;
            }
        }
    };
    bool open = false;
    for (auto& c : path) {
        switch (c.op) {
            case movie::PathCommand::Op::Move:
                // A subpath left open is closed by a straight edge, here or after the loop;
                // without it a ray could leave the outline uncounted.
                if (open) edge(cur, start);
                start = cur = {c.p[0], c.p[1]};
                open = true;
                break;
            case movie::PathCommand::Op::Line: {
                Point q{c.p[0], c.p[1]};
                edge(cur, q);
                cur = q;
                break;
            }
            case movie::PathCommand::Op::Cubic: {
                Point p0 = cur, p1{c.p[0], c.p[1]}, p2{c.p[2], c.p[3]}, p3{c.p[4], c.p[5]};
                Point prev = p0;
                // Twelve straight pieces per curve. At i = 12, t is 1 and the point is p3 itself,
                // so the next edge joins on without a gap.
                for (int i = 1; i <= 12; ++i) {
                    double t = i / 12.0, u = 1 - t;
                    Point q{u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x +
                                t * t * t * p3.x,
                            u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y +
                                t * t * t * p3.y};
                    edge(prev, q);
                    prev = q;
                }
                cur = p3;
                break;
            }
            case movie::PathCommand::Op::Close:
                edge(cur, start);
                cur = start;
                open = false;
                break;
        }
    }
    if (open) edge(cur, start);
    // For two nested squares drawn in the same direction, a point within the inner one has 2
    // crossings and a winding of 2: inside by the non-zero rule, outside by the even-odd rule.
    return evenOdd ? (crossings % 2) == 1 : winding != 0;
}

bool hitParts(const std::vector<movie::ShapePart>& parts, Point p)
{
    for (auto& part : parts) {
        if (part.fill && pointInPath(part.path, p, part.evenOdd)) return true;
        // An unfilled outline is tested by the area it encloses, so a point in its middle hits
        // too. The box is checked first, as it is cheaper than walking the path.
        if (part.stroke && part.strokeWidth > 0) {
            Rect b = movie::shapeBounds(movie::Shape{{part}, {}});
            if (b.contains(p) && !part.fill) {
                // A stroked outline without fill: near enough counts.
                if (pointInPath(part.path, p, part.evenOdd)) return true;
            }
        }
    }
    return false;
}

}  // namespace

// Tests the node's own art only, with the point in the node's units; Clip::hitTestPoint goes
// through the children. Pictures and texts are hit anywhere in their rectangle, see-through parts
// included.
bool hitShape(const Node& n, Point local)
{
    if (!n.drawing.empty() && hitParts(n.drawing, local)) return true;
    if (n.symbol) {
        if (auto* sh = std::get_if<movie::Shape>(&n.symbol->body)) {
            if (sh->bounds.contains(local) && hitParts(sh->parts, local)) return true;
        }
        if (auto* pic = std::get_if<movie::Picture>(&n.symbol->body)) {
            if (pic->rect.contains(local)) return true;
        }
    }
    if (n.pictureBytes && n.pictureRect.contains(local)) return true;
    if (n.text) return ownArtBounds(n).contains(local);
    return false;
}

}  // namespace display

// ---------------------------------------------------------------------------------------------
// Clip

Node& Clip::n() const
{
    // The other methods reach the node through here, which is what makes calls on an empty handle
    // throw instead of reading a null pointer.
    if (!node_) throw MissingChild("an empty clip handle");
    return *node_;
}

ClipKind Clip::kind() const
{
    return n().kind;
}
Engine& Clip::engine() const
{
    if (!n().engine) throw MissingChild("a clip outside any engine");
    return *n().engine;
}

std::string Clip::name() const
{
    return n().name;
}
void Clip::setName(std::string_view name) const
{
    n().name = std::string(name);
}

std::string Clip::path() const
{
    // Answers instead of throwing because error messages call path() on handles that may be empty,
    // as removeChild does.
    if (!node_) return "(none)";
    std::vector<std::string> parts;
    for (auto p = node_; p; p = p->parentNode()) parts.push_back(p->name.empty() ? "?" : p->name);
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!out.empty()) out += '.';
        out += *it;
    }
    return out;
}

Clip Clip::parent() const
{
    return Clip(n().parentNode());
}

bool Clip::onStage() const
{
    auto* i = implOf(n());
    if (!i) return false;
    for (auto p = node_; p; p = p->parentNode()) {
        if (p == i->stage) return true;
    }
    return false;
}

// Looks at direct children only, from the bottom up; of several with the same name, the lowest one
// is found.
Clip Clip::find(std::string_view name) const
{
    for (auto& c : n().children) {
        if (c->name == name) return Clip(c);
    }
    return {};
}

Clip Clip::child(std::string_view name) const
{
    Clip c = find(name);
    if (!c) throw MissingChild(fmt::format("missing child '{}' in {}", name, path()));
    return c;
}

Clip Clip::at(std::string_view dotted) const
{
    Clip c = *this;
    size_t start = 0;
    // For "bg.star" the first round takes "bg" and moves start to 3, the second takes "star" and
    // moves it to 8, past the size of 7. The `<=` means that an empty path or a trailing dot looks
    // up a child with an empty name, which throws unless there is one.
    while (start <= dotted.size()) {
        size_t dot = dotted.find('.', start);
        if (dot == std::string_view::npos) dot = dotted.size();
        c = c.child(dotted.substr(start, dot - start));
        start = dot + 1;
    }
    return c;
}

std::vector<Clip> Clip::children() const
{
    std::vector<Clip> out;
    for (auto& c : n().children) out.emplace_back(c);
    return out;
}

std::vector<Clip> Clip::childrenNamedLike(std::string_view part) const
{
    std::vector<Clip> out;
    for (auto& c : n().children) {
        if (c->name.find(part) != std::string::npos) out.emplace_back(c);
    }
    return out;
}

int Clip::numChildren() const
{
    return int(n().children.size());
}

Clip Clip::childAt(int index) const
{
    auto& ch = n().children;
    if (index < 0 || index >= int(ch.size()))
        throw MissingChild(fmt::format("no child at index {} in {}", index, path()));
    return Clip(ch[size_t(index)]);
}

int Clip::indexOf(const Clip& child) const
{
    auto& ch = n().children;
    auto it = std::find(ch.begin(), ch.end(), child.node_);
    return it == ch.end() ? -1 : int(it - ch.begin());
}

namespace {

// Takes a child out of its parent; a timeline child stays away until the parent's next goto.
void unparent(const std::shared_ptr<Node>& c)
{
    auto p = c->parentNode();
    if (!p) return;
    auto& ch = p->children;
    auto it = std::find(ch.begin(), ch.end(), c);
    if (it == ch.end()) return;
    // The track is noted before it is cleared, so buildChildren does not fill the gap at once.
    // With track -1 the child counts as code's own from now on: when the timeline later builds
    // that track again, it makes a second node and leaves this one alone.
    if (c->track >= 0) {
        p->suppressedTracks.push_back(c->track);
        c->track = -1;
    }
    detach(*p, size_t(it - ch.begin()));
}

}  // namespace

void Clip::addChildAt(const Clip& child, int index) const
{
    auto c = child.node_;
    if (!c) throw MissingChild(fmt::format("adding an empty clip to {}", path()));
    // Starts at this clip itself, so adding a clip to itself is refused too. A loop of parents
    // would make walks up the tree, such as path(), run for ever.
    for (auto p = node_; p; p = p->parentNode()) {
        if (p == c) throw MissingChild(fmt::format("adding {} inside itself", child.path()));
    }
    unparent(c);
    auto& ch = n().children;
    // The index counts the children left after the child has been taken out. In [A, B, C],
    // addChild(A) passes 3, which is clamped to 2 and gives [B, C, A].
    index = std::clamp(index, 0, int(ch.size()));
    c->parent = node_;
    ch.insert(ch.begin() + index, c);
    markDirty(n());
}

void Clip::addChild(const Clip& child) const
{
    addChildAt(child, numChildren());
}

// Reorders within the parent without going through unparent, so a timeline child keeps its track
// and goes on following it. Adding it again with addChildAt would cut it off.
void Clip::setChildIndex(const Clip& child, int index) const
{
    auto& ch = n().children;
    auto it = std::find(ch.begin(), ch.end(), child.node_);
    if (it == ch.end())
        throw MissingChild(fmt::format("{} is not a child of {}", child.path(), path()));
    auto c = *it;
    ch.erase(it);
    index = std::clamp(index, 0, int(ch.size()));
    ch.insert(ch.begin() + index, c);
    markDirty(n());
}

void Clip::removeChild(const Clip& child) const
{
    if (!child.node_ || child.node_->parentNode() != node_)
        throw MissingChild(fmt::format("{} is not a child of {}", child.path(), path()));
    unparent(child.node_);
}

void Clip::removeFromParent() const
{
    if (node_) unparent(node_);
}

void Clip::raise() const
{
    auto p = n().parentNode();
    if (p) Clip(p).setChildIndex(*this, int(p->children.size()) - 1);
}

// --- Transform ---

double Clip::x() const
{
    return n().x;
}
double Clip::y() const
{
    return n().y;
}
double Clip::scaleX() const
{
    return n().scaleX;
}
double Clip::scaleY() const
{
    return n().scaleY;
}
double Clip::rotation() const
{
    return n().rotation;
}
double Clip::alpha() const
{
    return n().alpha;
}
bool Clip::visible() const
{
    return n().visible;
}

namespace {
// Every setter of position, scale, rotation or alpha goes through here. The flag is set even if
// the value stays the same, so setting x to its present value is enough to take a timeline child
// off its track.
template <typename F>
void setTransform(Node& n, F f)
{
    n.codeTransform = true;
    f(n);
    markDirty(n);
}
}  // namespace

void Clip::setX(double v) const
{
    setTransform(n(), [v](Node& k) { k.x = v; });
}
void Clip::setY(double v) const
{
    setTransform(n(), [v](Node& k) { k.y = v; });
}
void Clip::moveTo(Point p) const
{
    setTransform(n(), [p](Node& k) { k.x = p.x, k.y = p.y; });
}
void Clip::setScaleX(double v) const
{
    setTransform(n(), [v](Node& k) { k.scaleX = v; });
}
void Clip::setScaleY(double v) const
{
    setTransform(n(), [v](Node& k) { k.scaleY = v; });
}
void Clip::setScale(double v) const
{
    setTransform(n(), [v](Node& k) { k.scaleX = k.scaleY = v; });
}
void Clip::setRotation(double d) const
{
    setTransform(n(), [d](Node& k) { k.rotation = normaliseDegrees(d); });
}
void Clip::setAlpha(double v) const
{
    setTransform(n(), [v](Node& k) { k.alpha = std::clamp(v, 0.0, 1.0); });
}
void Clip::setVisible(bool v) const
{
    // Visibility is not part of a track's keys, so hiding a child does not set codeTransform, and
    // the child keeps moving along its track unseen.
    if (n().visible == v) return;
    n().visible = v;
    markDirty(n());
}

Rect Clip::localBounds() const
{
    return display::contentBounds(n());
}

// Width of the upright box around the transformed content, so rotation counts: content of 100 by
// 20 turned by 90 degrees is 20 wide.
double Clip::width() const
{
    return n().matrix().apply(localBounds()).w;
}
double Clip::height() const
{
    return n().matrix().apply(localBounds()).h;
}

void Clip::setWidth(double v) const
{
    Rect lb = localBounds();
    if (lb.isEmpty() || lb.w <= 0) return;
    Node& k = n();
    // Without rotation the scale follows from the unscaled content, so this also works from a
    // scale of 0. Content 50 wide set to 100 gets scale 2, or -2 if it was mirrored.
    if (k.rotation == 0) {
        double sign = k.scaleX < 0 ? -1 : 1;
        setScaleX(sign * v / lb.w);
        return;
    }
    double cur = width();
    // With rotation, scaleX is multiplied by the wanted width over the present one; a present
    // width of 0 gives no ratio, and the clip is left as it is.
    if (cur > 0) setScaleX(k.scaleX * v / cur);
}

void Clip::setHeight(double v) const
{
    Rect lb = localBounds();
    if (lb.isEmpty() || lb.h <= 0) return;
    Node& k = n();
    if (k.rotation == 0) {
        double sign = k.scaleY < 0 ? -1 : 1;
        setScaleY(sign * v / lb.h);
        return;
    }
    double cur = height();
    if (cur > 0) setScaleY(k.scaleY * v / cur);
}

Rect Clip::bounds(const Clip& space) const
{
    Matrix toGlobal = display::globalMatrix(n());
    // An empty handle for `space` means global units; hitTestObject and hitTestPoint rely on this
    // by passing Clip().
    Matrix toSpace = space ? display::globalMatrix(space.n()).inverted() : Matrix{};
    return (toSpace * toGlobal).apply(localBounds());
}

Point Clip::localToGlobal(Point p) const
{
    return display::globalMatrix(n()).apply(p);
}
Point Clip::globalToLocal(Point p) const
{
    return display::globalMatrix(n()).inverted().apply(p);
}
Point Clip::convert(Point p, const Clip& to) const
{
    return to.globalToLocal(localToGlobal(p));
}

bool Clip::hitTestObject(const Clip& other) const
{
    return bounds(Clip()).intersects(other.bounds(Clip()));
}

bool Clip::hitTestPoint(Point stage, bool shapes) const
{
    if (!shapes) return bounds(Clip()).contains(stage);
    // A std::function, because the lambda has to call itself for the children. Visibility is not
    // asked, so hidden children can be hit as well.
    std::function<bool(const Node&)> test = [&](const Node& k) {
        Matrix m = display::globalMatrix(k);
        // Scaled to nothing, it covers no point (its inverse would send every point to its origin).
        if (m.a * m.d - m.b * m.c == 0) return false;
        Point local = m.inverted().apply(stage);
        if (display::hitShape(k, local)) return true;
        for (auto& c : k.children) {
            if (test(*c)) return true;
        }
        return false;
    };
    return test(n());
}

// --- Timeline ---

int Clip::currentFrame() const
{
    return n().frame;
}
int Clip::totalFrames() const
{
    return n().totalFrames();
}
bool Clip::isPlaying() const
{
    // A clip with a single frame reports false even after play(), as its playhead has nowhere to
    // go.
    return n().playing && n().totalFrames() > 1;
}
void Clip::play() const
{
    n().playing = true;
}
void Clip::stop() const
{
    n().playing = false;
}

namespace {
void gotoAndRun(Node& k, int frame)
{
    int before = k.frame;
    display::gotoFrame(k, frame, true);
    // The script runs only if the playhead really moved, after the children of the new frame are
    // built, so it can look them up. A script that goes to its own frame therefore does not start
    // itself again.
    if (k.frame != before) {
        if (auto* i = implOf(k)) i->runScript(k, k.frame);
    }
}
}  // namespace

void Clip::gotoAndStop(int frame) const
{
    n().playing = false;
    gotoAndRun(n(), frame);
}
void Clip::gotoAndPlay(int frame) const
{
    // Set before the goto, so that a stop mark or the frame's own script has the last word on
    // whether the clip plays.
    n().playing = true;
    gotoAndRun(n(), frame);
    // A stop mark on the target frame wins, as on arrival by playing.
}
void Clip::gotoAndStop(std::string_view label) const
{
    gotoAndStop(frameOfLabel(label));
}
void Clip::gotoAndPlay(std::string_view label) const
{
    gotoAndPlay(frameOfLabel(label));
}
void Clip::nextFrame() const
{
    gotoAndStop(std::min(currentFrame() + 1, totalFrames()));
}
void Clip::prevFrame() const
{
    gotoAndStop(std::max(currentFrame() - 1, 1));
}

std::optional<std::string> Clip::frameLabel() const
{
    if (auto* c = n().clipSymbol()) {
        for (auto& l : c->labels) {
            if (int(l.frame) == n().frame) return l.name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Clip::currentLabel() const
{
    std::optional<std::string> best;
    int bestFrame = 0;
    if (auto* c = n().clipSymbol()) {
        for (auto& l : c->labels) {
            // Labels need not be in order. With labels at 1 and 10, frame 7 gives the one at 1; of
            // two on the same frame, the first listed is kept.
            if (int(l.frame) <= n().frame && int(l.frame) >= bestFrame) {
                if (int(l.frame) > bestFrame || !best) best = l.name;
                bestFrame = int(l.frame);
            }
        }
    }
    return best;
}

std::vector<std::pair<int, std::string>> Clip::labels() const
{
    std::vector<std::pair<int, std::string>> out;
    if (auto* c = n().clipSymbol()) {
        for (auto& l : c->labels) out.emplace_back(int(l.frame), l.name);
    }
    return out;
}

bool Clip::hasLabel(std::string_view label) const
{
    if (auto* c = n().clipSymbol()) {
        for (auto& l : c->labels) {
            if (l.name == label) return true;
        }
    }
    return false;
}

int Clip::frameOfLabel(std::string_view label) const
{
    if (auto* c = n().clipSymbol()) {
        for (auto& l : c->labels) {
            if (l.name == label) return int(l.frame);
        }
    }
    throw MissingChild(fmt::format("missing label '{}' in {}", label, path()));
}

namespace {

// When an owner ends, its handlers and scripts leave the clip at once: a handler that holds its
// own clip would otherwise keep the clip, and the movie behind it, alive for ever.
void releaseOnCancel(const std::shared_ptr<Node>& node, const Owner& owner)
{
    // One release per clip and owner is enough.
    OwnerRef ref(owner);
    // Counts what this owner holds on the node, including the entry the caller has just added, so
    // this must be called after adding. More than one means that an earlier call has already
    // registered the release.
    int held = 0;
    for (auto& l : node->listeners) held += !l->removed && l->owner == ref;
    for (auto& [f, sc] : node->scripts) held += sc.owner == ref;
    if (held > 1) return;
    // The hook holds the node weakly, or a long-lived owner would keep a clip alive that has
    // otherwise gone.
    ref.onCancel([weak = std::weak_ptr<Node>(node)] {
        auto n = weak.lock();
        if (!n) return;
        for (auto& l : n->listeners) {
            // Listeners are shared, so the flag also reaches whoever still holds one after it has
            // left the list.
            if (!l->owner.alive()) l->removed = true;
        }
        std::erase_if(n->listeners, [](auto& l) { return l->removed; });
        std::erase_if(n->scripts, [](auto& kv) { return !kv.second.owner.alive(); });
    });
}

}  // namespace

void Clip::setFrameScript(int frame, const Owner& owner, std::function<void()> script) const
{
    // clearFrameScript clamps in the same way, so a script set past the end is found again under
    // the same key: on a clip of 20 frames, 99 means 20 in both.
    frame = std::clamp(frame, 1, totalFrames());
    n().scripts[frame] = FrameScript{OwnerRef(owner), std::move(script)};
    releaseOnCancel(node_, owner);
}

void Clip::clearFrameScript(int frame) const
{
    frame = std::clamp(frame, 1, totalFrames());
    n().scripts.erase(frame);
}

void Clip::onceAt(int frame, const Owner& owner, std::function<void(const Clip&)> then) const
{
    frame = std::clamp(frame, 1, totalFrames());
    setFrameScript(frame, owner,
                   [weak = std::weak_ptr<Node>(node_), frame, then = std::move(then)] {
                       // The script is stored in the node itself, so a strong handle in it would
                       // keep the node alive for ever; hence the weak one.
                       auto node = weak.lock();
                       if (!node) return;
                       Clip self(node);
                       auto act = then;  // clearing the script ends the closure that holds `then`
                       // Cleared before `act` runs, so that `act` may put a new script on the same
                       // frame without losing it.
                       self.clearFrameScript(frame);
                       if (act) act(self);
                   });
}

// --- Input ---

void Clip::on(Pointer kind, const Owner& owner, PointerHandler h, std::string_view tag) const
{
    auto& ls = n().listeners;
    OwnerRef ref(owner);
    // On a match the earlier handler stays and the new one is dropped, so a repeated call does not
    // swap in a different function.
    if (!tag.empty()) {
        for (auto& l : ls) {
            if (!l->removed && l->kind == kind && l->tag == tag && l->owner == ref) return;
        }
    }
    auto l = std::make_shared<Listener>();
    l->kind = kind;
    l->owner = ref;
    l->tag = std::string(tag);
    l->fn = std::move(h);
    ls.push_back(std::move(l));
    releaseOnCancel(node_, owner);
}

void Clip::onTap(const Owner& owner, std::function<void()> h, std::string_view tag) const
{
    on(
        Pointer::Tap, owner, [h = std::move(h)](const PointerEvent&) { h(); }, tag);
}

// Here an empty tag matches every handler of this kind and owner, whereas in on() it matches none.
void Clip::off(Pointer kind, const Owner& owner, std::string_view tag) const
{
    OwnerRef ref(owner);
    auto& ls = n().listeners;
    for (auto& l : ls) {
        if (l->kind == kind && l->owner == ref && (tag.empty() || l->tag == tag)) l->removed = true;
    }
    std::erase_if(ls, [](auto& l) { return l->removed; });
}

void Clip::offAll(const Owner& owner) const
{
    OwnerRef ref(owner);
    auto& ls = n().listeners;
    for (auto& l : ls) {
        if (l->owner == ref) l->removed = true;
    }
    std::erase_if(ls, [](auto& l) { return l->removed; });
}

void Clip::setMouseEnabled(bool v) const
{
    n().mouseEnabled = v;
}
void Clip::setMouseChildren(bool v) const
{
    n().mouseChildren = v;
}
bool Clip::mouseEnabled() const
{
    return n().mouseEnabled;
}
void Clip::setButtonMode(bool v) const
{
    setProp("buttonMode", v ? "1" : "");
}

void Clip::startDrag(bool lockCentre, std::optional<Rect> bounds) const
{
    auto* i = implOf(n());
    if (!i) return;
    // The engine holds a single drag, so starting one replaces whatever was being dragged before.
    i->drag.node = node_;
    i->drag.lockCentre = lockCentre;
    i->drag.bounds = bounds;
    auto p = n().parentNode();
    Point local = p ? Clip(p).globalToLocal(i->pointer) : i->pointer;
    // The grab is the clip's position minus the pointer's, both in the parent's units: a clip at x
    // = 100 taken at 90 keeps an offset of 10. With lockCentre there is no offset, and the clip
    // moves to the pointer at once instead of at the next pointer move.
    i->drag.grab = lockCentre ? Point{} : Point{x() - local.x, y() - local.y};
    if (lockCentre) i->updateDrag(i->pointer);
}

void Clip::stopDrag() const
{
    auto* i = implOf(n());
    // Acts only if this clip is the one being dragged, so a late call does not end another clip's
    // drag.
    if (i && i->drag.node.lock() == node_) i->drag.node.reset();
}

bool Clip::dragging() const
{
    auto* i = implOf(n());
    return i && i->drag.node.lock() == node_;
}

// --- Text ---

namespace {
TextState& textOf(const Clip& c, Node& k)
{
    if (!k.text) throw MissingChild(fmt::format("{} is not a text field", c.path()));
    return *k.text;
}
// Setters of text or format end here, so that the stored measurements are marked stale together
// with the node's look.
void textChanged(Node& k)
{
    k.text->measured = false;
    k.changed();
}
}  // namespace

bool Clip::isText() const
{
    return n().text != nullptr;
}
std::string Clip::text() const
{
    return textOf(*this, n()).text;
}

void Clip::setText(std::string_view text) const
{
    auto& t = textOf(*this, n());
    // The same text still counts as a change while colour ranges exist, because setting text has
    // to drop them. Colours must therefore be set after the text.
    if (t.text == text && t.ranges.empty()) return;
    t.text = std::string(text);
    t.ranges.clear();
    textChanged(n());
}

void Clip::setTextColor(Color c, int begin, int end) const
{
    auto& t = textOf(*this, n());
    if (end <= begin) return;
    t.ranges.push_back({c, begin, end});
    textChanged(n());
}

void Clip::setTextFormat(const TextFormat& f) const
{
    auto& t = textOf(*this, n());
    if (f.size) t.size = *f.size;
    if (f.color) t.color = *f.color;
    if (f.align) t.align = *f.align;
    if (f.bold) t.bold = *f.bold;
    textChanged(n());
}

TextFormat Clip::textFormat() const
{
    auto& t = textOf(*this, n());
    return {t.size, t.color, t.align, t.bold};
}

void Clip::setAutoSize(bool v) const
{
    textOf(*this, n()).autoSize = v;
    textChanged(n());
}

void Clip::setTextBackground(std::optional<Color> fill, std::optional<Color> border) const
{
    auto& t = textOf(*this, n());
    t.background = fill;
    t.border = border;
    textChanged(n());
}

double Clip::textWidth() const
{
    auto& t = textOf(*this, n());
    display::measureText(t);
    return t.textW;
}

double Clip::textHeight() const
{
    auto& t = textOf(*this, n());
    display::measureText(t);
    return t.textH;
}

double Clip::textScale() const
{
    auto& t = textOf(*this, n());
    display::measureText(t);
    return t.autoSize ? 1 : t.fitScale;
}

// --- Looks ---

void Clip::setTint(std::optional<Color> c) const
{
    // An empty colour is a choice by code too: the flag is set either way, so the track cannot
    // bring its own tint back.
    n().tint = c;
    n().codeTint = true;
    n().changed();
}

void Clip::setMask(const Clip& mask) const
{
    // The old mask is released before the new one is marked; in the other order, setting the same
    // mask again would leave it unmarked.
    if (auto old = n().mask.lock()) old->isMask = false;
    n().mask = mask.node_;
    if (mask.node_) mask.node_->isMask = true;
    markDirty(n());
}

void Clip::setScrollRect(std::optional<Rect> r) const
{
    n().scrollRect = r;
    markDirty(n());
}

// Removes only what code drew; art from the symbol stays. The bounds must be reset as well, since
// addPart can only make them grow.
void Clip::clearDrawing() const
{
    n().drawing.clear();
    n().drawingBounds = Rect::empty();
    n().changed();
}

namespace {
void addPart(Node& k, movie::ShapePart part)
{
    Rect b = movie::shapeBounds(movie::Shape{{part}, {}});
    k.drawingBounds = k.drawingBounds.united(b);
    k.drawing.push_back(std::move(part));
    k.changed();
}
// Coordinates are stored in the order given: one point for Move and Line; two control points and
// then the end point for Cubic, as pointInPath reads them.
movie::PathCommand cmd(movie::PathCommand::Op op, std::initializer_list<double> pts)
{
    movie::PathCommand c;
    c.op = op;
    int i = 0;
    for (double v : pts) c.p[i++] = float(v);
    return c;
}
}  // namespace

void Clip::drawRect(Rect r, Color fill, std::optional<Color> stroke, double strokeWidth,
                    double radius) const
{
    using Op = movie::PathCommand::Op;
    movie::ShapePart part;
    double k = 0.5523;
    // The radius is held to half the shorter side, so that opposite corners cannot overlap: 100 by
    // 20 with radius 30 gets 10. At 0 or below, the corners are plain.
    double rr = std::min({radius, r.w / 2, r.h / 2});
    if (rr <= 0) {
        part.path = {cmd(Op::Move, {r.x, r.y}), cmd(Op::Line, {r.right(), r.y}),
                     cmd(Op::Line, {r.right(), r.bottom()}), cmd(Op::Line, {r.x, r.bottom()}),
                     cmd(Op::Close, {})};
    } else {
        // `c` is how far a curve's control points lie from the corner, chosen so that the cubic
        // closely follows a quarter circle. For a radius of 10 it is 4.477.
        double l = r.x, t = r.y, R = r.right(), B = r.bottom(), c = rr * (1 - k);
        part.path = {cmd(Op::Move, {l + rr, t}),
                     cmd(Op::Line, {R - rr, t}),
                     cmd(Op::Cubic, {R - c, t, R, t + c, R, t + rr}),
                     cmd(Op::Line, {R, B - rr}),
                     cmd(Op::Cubic, {R, B - c, R - c, B, R - rr, B}),
                     cmd(Op::Line, {l + rr, B}),
                     cmd(Op::Cubic, {l + c, B, l, B - c, l, B - rr}),
                     cmd(Op::Line, {l, t + rr}),
                     cmd(Op::Cubic, {l, t + c, l + c, t, l + rr, t}),
                     cmd(Op::Close, {})};
    }
    // hitParts asks whether there is a fill, not what colour it has, so a rectangle with a fully
    // transparent fill still takes hits.
    part.fill = movie::Paint{fill, {}};
    if (stroke) {
        part.stroke = movie::Paint{*stroke, {}};
        part.strokeWidth = float(strokeWidth);
    }
    addPart(n(), std::move(part));
}

void Clip::drawLine(Point a, Point b, Color c, double width) const
{
    using Op = movie::PathCommand::Op;
    movie::ShapePart part;
    part.path = {cmd(Op::Move, {a.x, a.y}), cmd(Op::Line, {b.x, b.y})};
    part.stroke = movie::Paint{c, {}};
    part.strokeWidth = float(width);
    addPart(n(), std::move(part));
}

void Clip::drawCircle(Point o, double r, Color fill) const
{
    using Op = movie::PathCommand::Op;
    double k = 0.5523 * r;
    movie::ShapePart part;
    // Four cubics, one per quarter, starting at the rightmost point and going through larger y
    // first.
    part.path = {cmd(Op::Move, {o.x + r, o.y}),
                 cmd(Op::Cubic, {o.x + r, o.y + k, o.x + k, o.y + r, o.x, o.y + r}),
                 cmd(Op::Cubic, {o.x - k, o.y + r, o.x - r, o.y + k, o.x - r, o.y}),
                 cmd(Op::Cubic, {o.x - r, o.y - k, o.x - k, o.y - r, o.x, o.y - r}),
                 cmd(Op::Cubic, {o.x + k, o.y - r, o.x + r, o.y - k, o.x + r, o.y}),
                 cmd(Op::Close, {})};
    part.fill = movie::Paint{fill, {}};
    addPart(n(), std::move(part));
}

// A missing key reads as an empty string, so it cannot be told from one set to empty;
// setButtonMode(false) relies on that.
std::string Clip::prop(std::string_view key) const
{
    auto it = n().props.find(key);
    return it == n().props.end() ? std::string() : it->second;
}

void Clip::setProp(std::string_view key, std::string_view value) const
{
    n().props[std::string(key)] = std::string(value);
}

}  // namespace rz
