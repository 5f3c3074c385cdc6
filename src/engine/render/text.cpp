#include "engine/render/text.h"

#include "engine/render/renderer.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROZUV_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ROZUV_LEAK_CHECKED 1
#endif

#ifdef ROZUV_LEAK_CHECKED
// Fontconfig, under Pango, keeps caches for the life of the process that it never frees.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

namespace rz {
namespace render {
namespace {

constexpr const char* family = "Andika";

PangoContext* context()
{
    thread_local GPtr<PangoContext> ctx = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, fo);
        cairo_font_options_destroy(fo);
        pango_context_set_round_glyph_positions(c, FALSE);
        return GPtr<PangoContext>(c);
    }();
    return ctx.get();
}

// How many sizes that nothing draws with any more Cairo keeps, glyphs and all.
constexpr int sizesCairoKeeps = 256;
// Glyphs larger than this on the target are not drawn: no screen shows more than a corner of
// one, and Cairo loses the memory of a font it is asked to make at a size far beyond it.
constexpr double maxGlyphPixels = 8192;

double fontSize(const TextState& t)
{
    return std::isfinite(t.size) ? std::clamp(t.size, 0.5, 4096.0) : 32;
}

bool wraps(const TextState& t)
{
    return t.multiline && t.box.w > 0;
}

PangoAlignment alignment(TextAlign a)
{
    switch (a) {
        case TextAlign::Left:
            return PANGO_ALIGN_LEFT;
        case TextAlign::Centre:
            return PANGO_ALIGN_CENTER;
        case TextAlign::Right:
            return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_LEFT;
}

void addColor(PangoAttrList* list, Color c, guint begin, guint end)
{
    PangoAttribute* fg = pango_attr_foreground_new(c.r * 257, c.g * 257, c.b * 257);
    fg->start_index = begin;
    fg->end_index = end;
    pango_attr_list_insert(list, fg);
    if (c.a != 255) {
        PangoAttribute* a = pango_attr_foreground_alpha_new(std::max(1, c.a * 257));
        a->start_index = begin;
        a->end_index = end;
        pango_attr_list_insert(list, a);
    }
}

// `wrapWidth` <= 0 lays out without wrapping.
GPtr<PangoLayout> makeLayout(const TextState& t, double wrapWidth)
{
    GPtr<PangoLayout> l(pango_layout_new(context()));
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family_static(d, family);
    pango_font_description_set_weight(d, t.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(d, fontSize(t) * PANGO_SCALE);
    pango_layout_set_font_description(l.get(), d);
    pango_font_description_free(d);

    // Movies are downloaded: broken UTF-8 shows replacement marks instead of failing the layout.
    gchar* text = g_utf8_make_valid(t.text.data(), gssize(t.text.size()));
    pango_layout_set_text(l.get(), text, -1);
    if (!t.ranges.empty()) {
        glong chars = g_utf8_strlen(text, -1);
        PangoAttrList* attrs = pango_attr_list_new();
        for (const auto& r : t.ranges) {
            glong b = std::clamp<glong>(r.begin, 0, chars), e = std::clamp<glong>(r.end, 0, chars);
            if (b >= e) continue;
            auto byteAt = [text](glong i) {
                return guint(g_utf8_offset_to_pointer(text, i) - text);
            };
            addColor(attrs, r.color, byteAt(b), byteAt(e));
        }
        pango_layout_set_attributes(l.get(), attrs);
        pango_attr_list_unref(attrs);
    }
    g_free(text);

    pango_layout_set_alignment(l.get(), alignment(t.align));
    if (wrapWidth > 0) {
        pango_layout_set_width(l.get(), int(std::min(wrapWidth, 1e6) * PANGO_SCALE));
        pango_layout_set_wrap(l.get(), PANGO_WRAP_WORD);
    }
    return l;
}

struct Extents
{
    Rect ink, logical;
};

Extents extents(PangoLayout* l)
{
    PangoRectangle ink, logical;
    pango_layout_get_extents(l, &ink, &logical);
    auto rect = [](const PangoRectangle& r) {
        return Rect{double(r.x) / PANGO_SCALE, double(r.y) / PANGO_SCALE,
                    double(r.width) / PANGO_SCALE, double(r.height) / PANGO_SCALE};
    };
    return {rect(ink), rect(logical)};
}

// What a layout covers: its advance box and any ink that reaches past it (the hook of a "j").
Rect extentOf(const Extents& e)
{
    Rect u = e.logical;
    if (e.ink.w > 0 && e.ink.h > 0) u = u.united(e.ink);
    return u;
}

bool fits(const Rect& extent, double s, const Rect& box)
{
    return extent.w * s <= box.w + 1e-6 && extent.h * s <= box.h + 1e-6;
}

// Measures `t` and returns the layout it is drawn with.
GPtr<PangoLayout> measure(const TextState& t)
{
    bool wrap = wraps(t);
    auto l = makeLayout(t, wrap ? t.box.w : 0);
    Extents e = extents(l.get());
    t.textW = e.logical.w;
    t.textH = e.logical.h;
    t.fitScale = 1;
    t.measured = true;
    if (t.autoSize) return l;

    Rect extent = extentOf(e);
    double s = 1;
    if (t.box.w > 0 && extent.w > t.box.w) s = std::min(s, t.box.w / extent.w);
    if (t.box.h > 0 && extent.h > t.box.h) s = std::min(s, t.box.h / extent.h);
    if (s >= 1) return l;
    if (!wrap) {
        t.fitScale = s;
        return l;
    }
    // Smaller text wraps at a wider measure, so it may fit at a larger scale than `s`, which
    // always fits: search between the two.
    Rect box = t.box;
    double lo = s, hi = 1;
    GPtr<PangoLayout> best = makeLayout(t, box.w / lo);
    for (int i = 0; i < 7; ++i) {
        double mid = (lo + hi) / 2;
        auto trial = makeLayout(t, box.w / mid);
        if (fits(extentOf(extents(trial.get())), mid, box)) {
            lo = mid;
            best = std::move(trial);
        } else {
            hi = mid;
        }
    }
    t.fitScale = lo;
    return best;
}

Rect frameOf(const TextState& t)
{
    if (!t.autoSize) return t.box;
    double w = wraps(t) ? t.box.w : t.textW, h = t.textH;
    double x = t.box.x;
    if (t.align == TextAlign::Centre) x = t.box.x + t.box.w / 2 - w / 2;
    if (t.align == TextAlign::Right) x = t.box.right() - w;
    return {x, t.box.y, w, h};
}

// Where the layout's top-left goes so that `extent`, scaled by `s`, sits in the frame.
Point originOf(const TextState& t, const Rect& frame, const Rect& extent, double s)
{
    if (wraps(t)) {
        // Pango has aligned the lines within the measure; only overhanging ink moves them.
        double x = frame.x;
        if (extent.x < 0) {
            x -= extent.x * s;
        } else if (extent.right() * s > frame.w) {
            x -= std::min(extent.x * s, extent.right() * s - frame.w);
        }
        return {x, frame.y - std::min(0.0, extent.y) * s};
    }
    double x = frame.x - extent.x * s;
    if (t.align == TextAlign::Centre) x = frame.x + (frame.w - extent.w * s) / 2 - extent.x * s;
    if (t.align == TextAlign::Right) x = frame.right() - extent.right() * s;
    double y = frame.y + (frame.h - extent.h * s) / 2 - extent.y * s;
    return {x, y};
}

Rect placed(const Rect& r, Point origin, double s)
{
    return {origin.x + r.x * s, origin.y + r.y * s, r.w * s, r.h * s};
}

template <typename T>
void put(std::string& out, const T& v)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    out.append(bytes, sizeof(T));
}

void putColor(std::string& out, std::optional<Color> c)
{
    put(out, c.has_value());
    if (c) put(out, *c);
}

}  // namespace

void dropUnusedFonts()
{
    // Pango keeps a font and a font set for every size laid out, each holding its Cairo size:
    // let them go first, so that Cairo's sizes fall among the unused. Fonts that texts still
    // hold stay with them.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(map));
    // Cairo lets a kept size go only when another joins them: as many sizes of a face that never
    // drew a glyph push them all out. The face is new each time, so that none of its sizes merely
    // returns to a place it held.
    cairo_font_face_t* face = cairo_user_font_face_create();
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    for (int i = 1; i <= sizesCairoKeeps; ++i) {
        cairo_matrix_t m;
        cairo_matrix_init_scale(&m, i, i);
        cairo_scaled_font_destroy(cairo_scaled_font_create(face, &m, &identity, options));
    }
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
}

TextLayout layOut(const TextState& t)
{
    TextLayout out;
    out.layout = measure(t);
    out.scale = t.autoSize ? 1 : t.fitScale;
    out.frame = frameOf(t);
    Extents e = extents(out.layout.get());
    out.origin = originOf(t, out.frame, extentOf(e), out.scale);
    out.ink = placed(e.ink, out.origin, out.scale);
    if (t.background) out.ink = out.ink.united(out.frame);
    if (t.border) out.ink = out.ink.united(out.frame);
    return out;
}

void drawText(cairo_t* cr, const TextState& t, const TextLayout& l)
{
    const Rect& f = l.frame;
    if (t.background && f.w > 0 && f.h > 0) {
        cairo_rectangle(cr, f.x, f.y, f.w, f.h);
        setColor(cr, *t.background);
        cairo_fill(cr);
    }
    if (!t.text.empty()) {
        cairo_save(cr);
        cairo_translate(cr, l.origin.x, l.origin.y);
        cairo_scale(cr, l.scale, l.scale);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        double glyph = fontSize(t) * std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
        if (glyph <= maxGlyphPixels) {
            cairo_move_to(cr, 0, 0);
            setColor(cr, t.color);
            pango_cairo_show_layout(cr, l.layout.get());
        }
        cairo_restore(cr);
    }
    if (t.border && f.w > 1 && f.h > 1) {
        // Inside the box, so that the box is all the field covers.
        cairo_rectangle(cr, f.x + 0.5, f.y + 0.5, f.w - 1, f.h - 1);
        cairo_set_line_width(cr, 1);
        setColor(cr, *t.border);
        cairo_stroke(cr);
    }
}

Rect textBounds(const TextState& t)
{
    if (!t.measured) measure(t);
    double s = t.autoSize ? 1 : t.fitScale;
    Rect frame = frameOf(t);
    Rect text =
        placed({0, 0, t.textW, t.textH}, originOf(t, frame, {0, 0, t.textW, t.textH}, s), s);
    if (wraps(t)) text.w = std::max(text.w, frame.w);
    // Glyphs may reach a little past their advance (italic overhangs, accents above the line).
    double pad = fontSize(t) * s * 0.5 + 1;
    Rect r = frame.united({text.x - pad, text.y - pad, text.w + 2 * pad, text.h + 2 * pad});
    return r;
}

std::string textKey(const TextState& t)
{
    std::string k;
    k.reserve(t.text.size() + 96 + t.ranges.size() * 12);
    put(k, t.text.size());
    k += t.text;
    put(k, t.box);
    put(k, t.size);
    put(k, t.color);
    put(k, t.align);
    put(k, t.bold);
    put(k, t.multiline);
    put(k, t.autoSize);
    putColor(k, t.background);
    putColor(k, t.border);
    for (const auto& r : t.ranges) {
        put(k, r.color);
        put(k, r.begin);
        put(k, r.end);
    }
    return k;
}

}  // namespace render

void display::measureText(const TextState& t)
{
    render::measure(t);
}

Rect display::textFrame(const TextState& t)
{
    if (!t.measured) render::measure(t);
    return render::frameOf(t);
}

void startFontSetUp()
{
    render::context();
}

}  // namespace rz
