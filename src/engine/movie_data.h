#pragma once

// The data inside a .movie file: symbols, timelines, shapes, pictures and text fields.
// Pure data, shared by the reader in the app and the movie builders of the content build.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace rz::movie {

enum class Ease : uint8_t
{
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    SineInOut,
    BackOut,
    ElasticOut,
    BounceOut,
    Hold,  // keep this key's values until the next key
    Count
};

double ease(Ease e, double t);

struct Gradient
{
    enum class Kind : uint8_t
    {
        Linear,
        Radial
    } kind = Kind::Linear;
    // Linear: from (x0, y0) to (x1, y1). Radial: centre (x0, y0), radius r.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0, r = 0;
    std::vector<std::pair<float, Color>> stops;
};

struct Paint
{
    Color color;  // used when there is no gradient
    std::optional<Gradient> gradient;
};

struct PathCommand
{
    enum class Op : uint8_t
    {
        Move,
        Line,
        Cubic,
        Close
    } op = Op::Move;
    float p[6] = {};  // Move/Line: x, y. Cubic: c1x, c1y, c2x, c2y, x, y.
};

struct ShapePart
{
    std::vector<PathCommand> path;
    std::optional<Paint> fill;
    std::optional<Paint> stroke;
    float strokeWidth = 0;
    bool evenOdd = false;
};

struct Shape
{
    std::vector<ShapePart> parts;
    Rect bounds;  // computed by the writer; checked by the reader
};

struct Picture
{
    uint32_t blob = 0;
    Rect rect;  // where the picture is drawn, in the symbol's own units
};

enum class Align : uint8_t
{
    Left,
    Centre,
    Right
};

struct Text
{
    std::string text;
    Rect box;         // the field's frame in its own units
    float size = 32;  // font size in units
    Color color;
    Align align = Align::Left;
    bool bold = false;
    bool multiline = false;
    bool autoSize = false;  // the box follows the text, anchored by the alignment
    std::optional<Color> background;
    std::optional<Color> border;
};

struct Keyframe
{
    uint32_t frame = 1;  // 1-based, within the track's span
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    Ease ease = Ease::Linear;   // curve towards the next key
    std::optional<Color> tint;  // blend colour; its alpha is the amount
};

enum InputFlags : uint8_t
{
    RefuseSelf = 1,      // the clip itself takes no pointer input (hint hands, celebrations)
    RefuseChildren = 2,  // its children take none
};

struct Track
{
    uint32_t symbol = 0;
    std::string name;              // instance name; empty becomes "instance<N>"
    uint32_t first = 1, last = 1;  // frames on which the child exists, inclusive
    std::vector<Keyframe> keys;    // ascending frames; the first at `first`
    uint32_t maskedBelow = 0;      // this child masks the next N tracks
    uint8_t input = 0;             // InputFlags
};

struct Label
{
    uint32_t frame = 1;
    std::string name;
};

struct Clip
{
    uint32_t frames = 1;
    std::vector<Track> tracks;  // bottom to top
    std::vector<Label> labels;
    std::vector<uint32_t> stops;  // frames that stop the playhead on arrival
    uint8_t input = 0;            // InputFlags for every instance of this symbol
};

struct Sound
{
    uint32_t blob = 0;  // an MP3
};

struct Symbol
{
    std::string exportName;  // library name for symbols made by name; may be empty
    std::variant<Clip, Shape, Picture, Text, Sound> body;
};

struct Blob
{
    enum class Kind : uint8_t
    {
        Svg,
        Png,
        Jpeg,
        Mp3
    } kind = Kind::Svg;
    std::string bytes;
};

struct Movie
{
    uint32_t root = 0;  // a Clip symbol
    double width = 1024, height = 768;
    std::vector<Symbol> symbols;
    std::vector<Blob> blobs;

    const Symbol* find(std::string_view exportName) const;
};

// Limits the reader enforces; the writer refuses to produce anything beyond them.
struct Limits
{
    static constexpr uint32_t symbols = 1u << 20;
    static constexpr uint32_t blobs = 1u << 16;
    static constexpr uint32_t frames = 100000;
    static constexpr uint32_t tracks = 1u << 16;
    static constexpr uint32_t keys = 1u << 20;
    static constexpr uint32_t pathCommands = 1u << 20;
    static constexpr uint32_t stringBytes = 1u << 20;
    static constexpr uint64_t blobBytes = 64ull << 20;
    static constexpr uint32_t nesting = 64;  // depth of clips inside clips
    // What one symbol may grow to once every track of every clip inside it is built, so that a
    // small file of clips placing each other many times cannot flood memory.
    static constexpr uint64_t expandedInstances = 50000;
    static constexpr uint64_t expandedPathCommands = 1u << 18;
    static constexpr uint64_t expandedTextBytes = 1u << 16;
    // Pixels of all of a movie's PNG and JPEG pictures together, as their headers give them: a
    // few kilobytes of one colour can decode to tens of megabytes.
    static constexpr uint64_t bitmapPixels = 1u << 20;
    // What one shape may ask to draw: a stroke or fill of many crossing curves, or a wide or far
    // one, costs the rasteriser seconds.
    static constexpr uint32_t partCommands = 4096;
    static constexpr uint32_t shapeCommands = 16384;
    static constexpr float strokeWidth = 256;
    static constexpr float extent = 65536;  // units from the symbol's origin, on either axis
};

}  // namespace rz::movie
