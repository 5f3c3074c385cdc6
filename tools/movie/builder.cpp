/*
 * Turns calls and SVG path text into an in-memory movie made of symbols, stored blobs and clips
 * with tracks of keyframes, then serialises it. The movie builder owns all of that data; the clip
 * and track builders are light handles that keep a reference to it plus ids or indexes, so it must
 * outlive them. A symbol has to be added before it can be placed by its id, and placing or keying
 * can lengthen the clip it goes into. The second half parses path data into absolute move, line,
 * cubic and close commands, from which the ready-made shapes are filled.
 */
#include "movie/builder.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/movie_io.h"

namespace rz::build {

using movie::PathCommand;
using Op = PathCommand::Op;

MovieBuilder::MovieBuilder(double width, double height)
{
    m_.width = width;
    m_.height = height;
}

// A symbol's id is its index in the list, and nothing here removes or reorders symbols, so ids
// handed out earlier stay valid as more are added.
SymbolId MovieBuilder::add(movie::Symbol s)
{
    m_.symbols.push_back(std::move(s));
    return SymbolId(m_.symbols.size() - 1);
}

ClipBuilder MovieBuilder::clip(std::string_view exportName, int frames)
{
    movie::Clip c;
    c.frames = uint32_t(std::max(1, frames));
    SymbolId id = add({std::string(exportName), std::move(c)});
    return {*this, id};
}

// Reopens a clip added earlier so that more can be put into it. The range test comes first because
// the second test indexes the list with the id.
ClipBuilder MovieBuilder::clipOf(SymbolId id)
{
    if (id >= m_.symbols.size() || !std::holds_alternative<movie::Clip>(m_.symbols[id].body))
        throw std::invalid_argument("not a clip symbol");
    return {*this, id};
}

SymbolId MovieBuilder::shape(movie::Shape s, std::string_view exportName)
{
    // Bounds are recomputed from the geometry, so whatever the caller had put there is
    // overwritten.
    s.bounds = movie::shapeBounds(s);
    return add({std::string(exportName), std::move(s)});
}

SymbolId MovieBuilder::svg(std::string markup, Rect rect, std::string_view exportName)
{
    return bitmap(std::move(markup), movie::Blob::Kind::Svg, rect, exportName);
}

// Compares kind and full bytes with each stored blob, then looks for a symbol to reuse. Two
// unnamed calls with equal bytes and equal rectangles return one id; a different rectangle gives a
// new symbol over the same blob. A call with an export name skips the reuse and gets its own
// symbol, though it still shares the blob.
SymbolId MovieBuilder::bitmap(std::string bytes, movie::Blob::Kind kind, Rect rect,
                              std::string_view exportName)
{
    // The same picture twice is stored once, and drawn into the same rectangle it is one symbol:
    // the engine rasterises a symbol once for all its copies on the screen.
    uint32_t blob = 0;
    for (; blob < m_.blobs.size(); ++blob) {
        if (m_.blobs[blob].kind == kind && m_.blobs[blob].bytes == bytes) break;
    }
    // The bytes are moved only when no match was found; by then the loop has left `blob` equal to
    // the old size, which is the index the new entry receives.
    if (blob == m_.blobs.size()) m_.blobs.push_back({kind, std::move(bytes)});
    if (exportName.empty()) {
        for (SymbolId id = 0; id < m_.symbols.size(); ++id) {
            const movie::Symbol& s = m_.symbols[id];
            auto* p = std::get_if<movie::Picture>(&s.body);
            if (p && s.exportName.empty() && p->blob == blob && p->rect == rect) return id;
        }
    }
    return add({std::string(exportName), movie::Picture{blob, rect}});
}

SymbolId MovieBuilder::text(movie::Text t, std::string_view exportName)
{
    return add({std::string(exportName), std::move(t)});
}

// Unlike pictures, sounds are not compared with earlier ones: each call stores another blob.
SymbolId MovieBuilder::sound(std::string mp3, std::string_view exportName)
{
    m_.blobs.push_back({movie::Blob::Kind::Mp3, std::move(mp3)});
    return add({std::string(exportName), movie::Sound{uint32_t(m_.blobs.size() - 1)}});
}

// Names a symbol in place, except for a picture that already has a different name. That one keeps
// its name and id, and a copy is added under the new name, pointing at the same blob. Naming an
// unnamed picture also takes it out of reuse by later unnamed calls.
void MovieBuilder::setExportName(SymbolId id, std::string_view name)
{
    movie::Symbol& s = m_.symbols.at(id);
    // A picture may be shared by several callers, and a second name must not take the first.
    if (!s.exportName.empty() && s.exportName != name &&
        std::holds_alternative<movie::Picture>(s.body)) {
        add({std::string(name), s.body});
        return;
    }
    s.exportName = std::string(name);
}

void MovieBuilder::setRoot(SymbolId clip)
{
    m_.root = clip;
}

std::string MovieBuilder::bytes() const
{
    return movie::write(m_);
}

// Looks the clip up by id on each call instead of keeping a reference, since adding symbols can
// move them in memory. Throws if the id is out of range or the symbol is not a clip.
movie::Clip& ClipBuilder::c()
{
    return std::get<movie::Clip>(mb_.m_.symbols.at(id_).body);
}

TrackBuilder ClipBuilder::place(SymbolId symbol, std::string_view name, const At& at, int first,
                                int last)
{
    movie::Clip& clip = c();
    movie::Track t;
    t.symbol = symbol;
    t.name = std::string(name);
    t.first = uint32_t(std::max(1, first));
    // The clip's length is copied at this moment. If the clip grows later because of another track
    // or label, this track still ends where it did, unless a key or `until` moves its end.
    t.last = last <= 0 ? clip.frames : uint32_t(last);
    if (t.last > clip.frames) clip.frames = t.last;
    clip.tracks.push_back(std::move(t));
    // The track must already be in the clip here, because the handle finds it by index and the
    // first key is written through that handle.
    TrackBuilder tb(mb_, id_, clip.tracks.size() - 1);
    tb.key(first, at);
    return tb;
}

// Only ever lengthens: asking for 10 frames in a clip of 24 leaves 24. Labels and stops rely on
// this to make sure their frame exists.
ClipBuilder& ClipBuilder::frames(int count)
{
    c().frames = uint32_t(std::max<int>(int(c().frames), count));
    return *this;
}

ClipBuilder& ClipBuilder::label(int frame, std::string_view name)
{
    frames(frame);
    c().labels.push_back({uint32_t(frame), std::string(name)});
    return *this;
}

ClipBuilder& ClipBuilder::stopAt(int frame)
{
    frames(frame);
    c().stops.push_back(uint32_t(frame));
    return *this;
}

// Replaces both flags at once, so passing false for both takes an earlier refusal back.
ClipBuilder& ClipBuilder::refuseInput(bool self, bool children)
{
    c().input = uint8_t((self ? movie::RefuseSelf : 0) | (children ? movie::RefuseChildren : 0));
    return *this;
}

int ClipBuilder::frameCount() const
{
    return int(std::get<movie::Clip>(mb_.m_.symbols.at(id_).body).frames);
}

movie::Track& TrackBuilder::t()
{
    return std::get<movie::Clip>(mb_.m_.symbols.at(clip_).body).tracks.at(track_);
}

// Adds a key, or replaces the last one if it has the same frame; that is how a key on the first
// frame overrides the one `place` made. Only the last key is compared, hence the need for
// ascending frames.
TrackBuilder& TrackBuilder::key(int frame, const At& at, Ease ease)
{
    movie::Track& tr = t();
    movie::Keyframe k;
    k.frame = uint32_t(frame);
    k.x = at.x;
    k.y = at.y;
    k.scaleX = at.sx;
    k.scaleY = at.sy;
    k.rotation = at.rot;
    k.alpha = at.a;
    k.tint = at.tint;
    k.ease = ease;
    if (!tr.keys.empty() && tr.keys.back().frame == k.frame) {
        tr.keys.back() = k;
    } else {
        // An ease is stored on the key where the motion starts, while callers give it with the key
        // where it ends. With keys at 1, 12 (BackOut) and 24 (Linear), key 1 ends up with BackOut
        // and key 12 with Linear.
        if (!tr.keys.empty()) tr.keys.back().ease = ease;
        tr.keys.push_back(k);
    }
    auto& clip = std::get<movie::Clip>(mb_.m_.symbols.at(clip_).body);
    // The track's end is pushed out first, then the clip's, so that clip >= track >= key holds
    // afterwards.
    if (k.frame > tr.last) tr.last = k.frame;
    if (tr.last > clip.frames) clip.frames = tr.last;
    return *this;
}

TrackBuilder& TrackBuilder::masks(int tracksAbove)
{
    t().maskedBelow = uint32_t(tracksAbove);
    return *this;
}

TrackBuilder& TrackBuilder::refuseInput()
{
    t().input = movie::RefuseSelf | movie::RefuseChildren;
    return *this;
}

// Sets the track's end outright, so it can shorten as well as lengthen; the clip itself is never
// shortened. A later key beyond this frame moves the end out again, so call it after the keys.
TrackBuilder& TrackBuilder::until(int lastFrame)
{
    t().last = uint32_t(lastFrame);
    auto& clip = std::get<movie::Clip>(mb_.m_.symbols.at(clip_).body);
    if (t().last > clip.frames) clip.frames = t().last;
    return *this;
}

// Paths

namespace {

// Single-use parser: it walks a view of the text, which must stay alive meanwhile, and `run` moves
// the result out. Positions are kept as doubles and narrowed to float only on output, so rounding
// does not build up over relative commands.
class PathParser
{
  public:
    explicit PathParser(std::string_view d) : d_(d) {}

    std::vector<PathCommand> run()
    {
        char cmd = 0;
        while (skip(), i_ < d_.size()) {
            if (std::isalpha(uint8_t(d_[i_])))
                cmd = d_[i_++];
            else if (!cmd)
                throw std::invalid_argument("path data must start with a command");
            step(cmd);
            // Further coordinate pairs after a move are lines: "M 0 0 10 0" yields a move to 0,0
            // and a line to 10,0. Other letters stay in force and repeat as they are.
            if (cmd == 'M') cmd = 'L';
            if (cmd == 'm') cmd = 'l';
        }
        return std::move(out_);
    }

  private:
    void skip()
    {
        while (i_ < d_.size() && (std::isspace(uint8_t(d_[i_])) || d_[i_] == ',')) ++i_;
    }
    // Reads one number and stops at the first character that cannot continue it, so separators are
    // optional: "10-5" reads as 10 and -5, and "1.5.5" as 1.5 and .5. A lone sign or dot has no
    // digits and throws.
    double num()
    {
        skip();
        size_t start = i_;
        if (i_ < d_.size() && (d_[i_] == '-' || d_[i_] == '+')) ++i_;
        bool dot = false, digits = false;
        while (i_ < d_.size() && (std::isdigit(uint8_t(d_[i_])) || (d_[i_] == '.' && !dot))) {
            dot = dot || d_[i_] == '.';
            digits = digits || d_[i_] != '.';
            ++i_;
        }
        if (i_ < d_.size() && (d_[i_] == 'e' || d_[i_] == 'E')) {
            ++i_;
            if (i_ < d_.size() && (d_[i_] == '-' || d_[i_] == '+')) ++i_;
            while (i_ < d_.size() && std::isdigit(uint8_t(d_[i_]))) ++i_;
        }
        if (!digits) throw std::invalid_argument("a number expected in path data");
        return std::stod(std::string(d_.substr(start, i_ - start)));
    }
    void emit(Op op, std::initializer_list<double> v)
    {
        PathCommand c;
        c.op = op;
        int k = 0;
        for (double x : v) c.p[k++] = float(x);
        out_.push_back(c);
    }
    void cubic(Point c1, Point c2, Point p)
    {
        emit(Op::Cubic, {c1.x, c1.y, c2.x, c2.y, p.x, p.y});
        lastCtrl_ = c2;
        cur_ = p;
    }
    // A quadratic piece is the cubic whose controls lie two thirds of the way to `q`.
    void quadratic(Point q, Point p)
    {
        // Copied for clarity of the formula: both controls are worked out from the old position
        // before `cubic` moves it. From 0,0 with q = 5,10 and end 10,0 they are about 3.33,6.67
        // and 6.67,6.67.
        Point p0 = cur_;
        cubic({p0.x + 2.0 / 3 * (q.x - p0.x), p0.y + 2.0 / 3 * (q.y - p0.y)},
              {p.x + 2.0 / 3 * (q.x - p.x), p.y + 2.0 / 3 * (q.y - p.y)}, p);
        lastQ_ = q;
    }
    void arc(double rx, double ry, double phi, bool large, bool sweep, Point p)
    {
        // Endpoint to centre parameterisation, then cubic pieces of at most 90 degrees.
        Point p0 = cur_;
        if (rx == 0 || ry == 0) {
            emit(Op::Line, {p.x, p.y});
            cur_ = p;
            return;
        }
        rx = std::abs(rx);
        ry = std::abs(ry);
        double cp = std::cos(phi), sp = std::sin(phi);
        double dx = (p0.x - p.x) / 2, dy = (p0.y - p.y) / 2;
        double x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
        // Above 1 the radii are too small to reach both ends, so they are scaled up until the arc
        // just spans them. Ends 20 apart with both radii 5 give 100/25 = 4, and the radii double
        // to 10.
        double lam = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        if (lam > 1) {
            rx *= std::sqrt(lam);
            ry *= std::sqrt(lam);
        }
        double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // Two ellipses pass through both ends; the sign picks the centre that suits the two flags.
        // The max keeps a slightly negative rounding result out of the square root.
        double co = std::sqrt(std::max(0.0, num / den)) * (large == sweep ? -1 : 1);
        double cxp = co * rx * y1 / ry, cyp = -co * ry * x1 / rx;
        double cx = cp * cxp - sp * cyp + (p0.x + p.x) / 2;
        double cy = sp * cxp + cp * cyp + (p0.y + p.y) / 2;
        auto angle = [](double ux, double uy, double vx, double vy) {
            double a = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
            return a;
        };
        double t1 = angle(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
        double dt = angle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
        // atan2 gives the short way round, between -180 and 180 degrees. A full turn is added or
        // taken off when its sign disagrees with the sweep flag, so -90 with sweep set becomes
        // 270.
        if (!sweep && dt > 0) dt -= 2 * M_PI;
        if (sweep && dt < 0) dt += 2 * M_PI;
        // A turn of 200 degrees, for instance, becomes three pieces of about 66.7 degrees each.
        int segs = int(std::ceil(std::abs(dt) / (M_PI / 2)));
        double step = dt / std::max(1, segs);
        // Handle length, relative to the radius, with which a cubic follows an arc of `step`;
        // about 0.552 for a quarter turn. It carries the sign of `step`, so it works in both
        // directions.
        double k = 4.0 / 3.0 * std::tan(step / 4);
        for (int s = 0; s < segs; ++s) {
            double a0 = t1 + s * step, a1 = a0 + step;
            // The point at angle `a`, shifted by `off` along the tangent, then rotated and moved
            // to the centre. The end control uses -k because its handle points back along the arc.
            auto pt = [&](double a, double off) {
                double ex = rx * std::cos(a) - off * rx * std::sin(a);
                double ey = ry * std::sin(a) + off * ry * std::cos(a);
                return Point{cx + cp * ex - sp * ey, cy + sp * ex + cp * ey};
            };
            Point c1 = pt(a0, k), c2 = pt(a1, -k), e = pt(a1, 0);
            // The last piece ends on the requested point itself, not on a computed one that may be
            // off by rounding.
            if (s == segs - 1) e = p;
            cubic(c1, c2, e);
        }
        cur_ = p;
    }
    void step(char cmd)
    {
        bool rel = std::islower(uint8_t(cmd));
        // Taken once per step, so all points of a relative curve are measured from where the curve
        // starts, not from each other.
        Point base = rel ? cur_ : Point{};
        auto pt = [&]() {
            double x = num(), y = num();
            return Point{base.x + x, base.y + y};
        };
        switch (std::toupper(uint8_t(cmd))) {
            case 'M': {
                cur_ = start_ = pt();
                emit(Op::Move, {cur_.x, cur_.y});
                lastCtrl_.reset();
                break;
            }
            case 'L':
                cur_ = pt();
                emit(Op::Line, {cur_.x, cur_.y});
                lastCtrl_.reset();
                break;
            case 'H':
                cur_.x = (rel ? cur_.x : 0) + num();
                emit(Op::Line, {cur_.x, cur_.y});
                lastCtrl_.reset();
                break;
            case 'V':
                cur_.y = (rel ? cur_.y : 0) + num();
                emit(Op::Line, {cur_.x, cur_.y});
                lastCtrl_.reset();
                break;
            case 'C': {
                Point c1 = pt(), c2 = pt(), p = pt();
                cubic(c1, c2, p);
                break;
            }
            case 'S': {
                // Mirrors the previous second control through the current point: at 10,0 with the
                // last control at 8,5 it becomes 12,-5. With none remembered, the current point
                // serves.
                Point c1 =
                    lastCtrl_ ? Point{2 * cur_.x - lastCtrl_->x, 2 * cur_.y - lastCtrl_->y} : cur_;
                Point c2 = pt(), p = pt();
                cubic(c1, c2, p);
                break;
            }
            case 'Q': {
                Point q = pt(), p = pt();
                quadratic(q, p);
                return;  // keeps lastQ_ for a following T
            }
            case 'T': {
                // After "Q 5 10 10 0" the mirrored control is 15,-10. It is remembered in turn, so
                // a run of T commands keeps alternating.
                Point q = lastQ_ ? Point{2 * cur_.x - lastQ_->x, 2 * cur_.y - lastQ_->y} : cur_;
                quadratic(q, pt());
                return;
            }
            case 'A': {
                double rx = num(), ry = num(), phi = num() * M_PI / 180;
                bool large = num() != 0, sweep = num() != 0;
                Point p = pt();
                arc(rx, ry, phi, large, sweep, p);
                // The arc's own cubic pieces have set this, and a following S must not mirror a
                // control the path text never gave.
                lastCtrl_.reset();
                break;
            }
            case 'Z':
                emit(Op::Close, {});
                // Closing returns to the start of the subpath, so a relative command that follows
                // is measured from there.
                cur_ = start_;
                lastCtrl_.reset();
                break;
            default:
                throw std::invalid_argument(std::string("unknown path command ") + cmd);
        }
        // Reached by each command except Q and T, which return early; a T after anything else
        // therefore has no control to mirror.
        lastQ_.reset();
    }

    std::string_view d_;
    size_t i_ = 0;
    Point cur_, start_;
    std::optional<Point> lastCtrl_, lastQ_;
    std::vector<PathCommand> out_;
};

}  // namespace

std::vector<PathCommand> parsePath(std::string_view d)
{
    return PathParser(d).run();
}

movie::Shape fill(std::string_view pathData, Color c)
{
    movie::ShapePart part;
    part.path = parsePath(pathData);
    part.fill = movie::Paint{c, {}};
    movie::Shape s{{std::move(part)}, {}};
    s.bounds = movie::shapeBounds(s);
    return s;
}

// Goes clockwise from the top edge, with one quarter arc per corner. The radius is held to half
// the shorter side: a 100 by 40 box with radius 30 gets 20. With radius 0 the arcs turn into lines
// and a plain rectangle is left.
movie::Shape roundRect(Rect r, double radius, Color c)
{
    double rr = std::min({radius, r.w / 2, r.h / 2});
    std::string d =
        "M " + std::to_string(r.x + rr) + " " + std::to_string(r.y) + " H " +
        std::to_string(r.right() - rr) + " A " + std::to_string(rr) + " " + std::to_string(rr) +
        " 0 0 1 " + std::to_string(r.right()) + " " + std::to_string(r.y + rr) + " V " +
        std::to_string(r.bottom() - rr) + " A " + std::to_string(rr) + " " + std::to_string(rr) +
        " 0 0 1 " + std::to_string(r.right() - rr) + " " + std::to_string(r.bottom()) + " H " +
        std::to_string(r.x + rr) + " A " + std::to_string(rr) + " " + std::to_string(rr) +
        " 0 0 1 " + std::to_string(r.x) + " " + std::to_string(r.bottom() - rr) + " V " +
        std::to_string(r.y + rr) + " A " + std::to_string(rr) + " " + std::to_string(rr) +
        " 0 0 1 " + std::to_string(r.x + rr) + " " + std::to_string(r.y) + " Z";
    return fill(d, c);
}

// Two half turns, because an arc is defined by its two ends and a whole ellipse in one arc would
// start and end on the same point.
movie::Shape ellipse(Point o, double rx, double ry, Color c)
{
    std::string d = "M " + std::to_string(o.x + rx) + " " + std::to_string(o.y) + " A " +
                    std::to_string(rx) + " " + std::to_string(ry) + " 0 1 1 " +
                    std::to_string(o.x - rx) + " " + std::to_string(o.y) + " A " +
                    std::to_string(rx) + " " + std::to_string(ry) + " 0 1 1 " +
                    std::to_string(o.x + rx) + " " + std::to_string(o.y) + " Z";
    return fill(d, c);
}

}  // namespace rz::build
