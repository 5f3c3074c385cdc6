#pragma once

// Writing movies in a few lines: symbols, clips with tracks of eased keyframes, labels and stops.
//
//     MovieBuilder mb;
//     auto star = mb.clip("star", 24);
//     star.place(mb.svg(starSvg, {-50, -50, 100, 100}), "shine")
//         .key(1, At(0, 0).scale(0.1))
//         .key(12, At(0, 0).scale(1.2), Ease::BackOut)
//         .key(24, At(0, 0).fade(0));
//     star.stopAt(24);

#include <optional>
#include <string>
#include <string_view>

#include "engine/movie_data.h"

namespace rz::build {

using movie::Ease;
using SymbolId = uint32_t;

// Where a child stands on a keyframe.
struct At
{
    double x = 0, y = 0, sx = 1, sy = 1, rot = 0, a = 1;
    std::optional<Color> tint;

    At() = default;
    At(double px, double py) : x(px), y(py) {}
    At& scale(double s) { return sx = sy = s, *this; }
    At& scale(double h, double v) { return sx = h, sy = v, *this; }
    At& rotate(double degrees) { return rot = degrees, *this; }
    At& fade(double alpha) { return a = alpha, *this; }
    At& tinted(Color c) { return tint = c, *this; }
    At& moved(double dx, double dy) { return x += dx, y += dy, *this; }
};

class MovieBuilder;

class TrackBuilder
{
  public:
    TrackBuilder(MovieBuilder& mb, SymbolId clip, size_t track)
        : mb_(mb), clip_(clip), track_(track)
    {}
    // A keyframe; frames must ascend. The ease shapes the motion from the previous key to this.
    TrackBuilder& key(int frame, const At& at, Ease ease = Ease::Linear);
    TrackBuilder& masks(int tracksAbove);  // this child masks the next N tracks
    TrackBuilder& refuseInput();           // touches pass through it (hint hands, celebrations)
    TrackBuilder& until(int lastFrame);

  private:
    movie::Track& t();
    MovieBuilder& mb_;
    SymbolId clip_;
    size_t track_;
};

class ClipBuilder
{
  public:
    ClipBuilder(MovieBuilder& mb, SymbolId id) : mb_(mb), id_(id) {}
    SymbolId id() const { return id_; }
    operator SymbolId() const { return id_; }  // NOLINT: a clip is placed like any symbol

    // Places a symbol on frames first..last (0: to the end) at a position; further keys follow.
    TrackBuilder place(SymbolId symbol, std::string_view name = {}, const At& at = {},
                       int first = 1, int last = 0);
    ClipBuilder& frames(int count);
    ClipBuilder& label(int frame, std::string_view name);
    ClipBuilder& stopAt(int frame);
    ClipBuilder& refuseInput(bool self = true, bool children = true);
    int frameCount() const;

  private:
    movie::Clip& c();
    MovieBuilder& mb_;
    SymbolId id_;
};

class MovieBuilder
{
  public:
    explicit MovieBuilder(double width = 1024, double height = 768);

    ClipBuilder clip(std::string_view exportName = {}, int frames = 1);
    ClipBuilder clipOf(SymbolId id);
    SymbolId shape(movie::Shape s, std::string_view exportName = {});
    // SVG markup drawn into `rect` (its own units). Rendered to bitmaps by the engine.
    SymbolId svg(std::string markup, Rect rect, std::string_view exportName = {});
    SymbolId bitmap(std::string bytes, movie::Blob::Kind kind, Rect rect,
                    std::string_view exportName = {});
    SymbolId text(movie::Text t, std::string_view exportName = {});
    SymbolId sound(std::string mp3, std::string_view exportName);
    void setExportName(SymbolId id, std::string_view name);

    void setRoot(SymbolId clip);
    const movie::Movie& movie() const { return m_; }
    movie::Movie& movie() { return m_; }
    std::string bytes() const;  // validated and serialised; throws movie::FormatError

  private:
    friend class ClipBuilder;
    friend class TrackBuilder;
    SymbolId add(movie::Symbol s);
    movie::Movie m_;
};

// Shapes from SVG path data ("M 0 0 L 10 0 C ... Z"): M, L, H, V, C, S, Q, T, A, Z, absolute or
// relative. Throws std::invalid_argument on anything else.
std::vector<movie::PathCommand> parsePath(std::string_view d);
movie::Shape fill(std::string_view pathData, Color c);
movie::Shape roundRect(Rect r, double radius, Color c);
movie::Shape ellipse(Point centre, double rx, double ry, Color c);

}  // namespace rz::build
