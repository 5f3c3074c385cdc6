/*
 * Shows a simple web page as a picture: fetches the HTML, lets litehtml lay it out, paints it with
 * cairo and Pango and hands the PNG to NativeViews. PageView is a thin front for Impl, which is
 * also the container litehtml calls for fonts, text, borders and clips. load starts a request,
 * arrived turns the answer into a document and draw presents it; a new viewport draws again. A tap
 * runs through litehtml to find a link, asks the owner's handler and goes back to load. After
 * dispose, these steps do nothing.
 */
#include "platform/web_view.h"

#include <cairo.h>
#include <litehtml.h>
#include <pango/pangocairo.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/http.h"
#include "platform/raster.h"
#include "platform/url.h"

namespace rz::platform {

namespace {

// What a browser does by default, for the elements a plain page uses. Scripts, styles and the
// head take no room; there is no image loading, so images keep the size the page gives them.
constexpr const char* masterCss = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3,
h4, h5, h6, noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, main, nav,
section, article, aside, figure, figcaption { display: block; }
li { display: list-item; }
head, script, style, title, meta, link, noscript, template, iframe, object, embed { display: none; }
body { margin: 16px; font-family: Andika, sans-serif; font-size: 18px; color: #2B2A4C; }
h1 { font-size: 2em; margin: 0.6em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.7em 0; font-weight: bold; }
h3 { font-size: 1.2em; margin: 0.8em 0; font-weight: bold; }
p, ul, ol, dl, blockquote { margin: 0.8em 0; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
a { color: #1F4FD1; text-decoration: underline; }
center { text-align: center; }
table { display: table; border-spacing: 2px; }
tr { display: table-row; }
td, th { display: table-cell; padding: 2px; }
th { font-weight: bold; }
br { display: block; }
)";

// What a litehtml font handle points to. create_font allocates it and delete_font frees it; the
// metrics are whole pixels, the same ones litehtml lays lines out with.
struct Font
{
    PangoFontDescription* description = nullptr;
    bool underline = false;
    bool strike = false;
    litehtml::font_metrics metrics;
};

struct Clip
{
    litehtml::position box;
};

std::string toLower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool isWebAddress(std::string_view url)
{
    auto parts = parseUrl(url);
    return parts && (parts->scheme == "http" || parts->scheme == "https");
}

}  // namespace

// Held by a shared_ptr so that network and tap callbacks can keep a weak_ptr: they neither prolong
// its life nor run on a dead object.
struct PageView::Impl final : litehtml::document_container, std::enable_shared_from_this<Impl>
{
    Http& http;
    NativeViews& views;
    int viewId;
    // The owning PageView, whose handlers are called through it. It becomes null when the owner
    // goes, so it is checked before each use.
    WebView* self = nullptr;

    ViewBox box;
    std::string location;
    std::string pending;  // being fetched
    // The id of the running request, 0 when there is none.
    int request = 0;
    bool disposed = false;
    // Whether the last draw handed over a picture, so that withdraw is called only when there is
    // one to take back.
    bool presented = false;

    litehtml::context context;
    litehtml::document::ptr document;
    PangoContext* pango = nullptr;
    // litehtml passes no drawing handle to set_clip and del_clip, so they find the cairo context
    // here. It is null outside draw.
    cairo_t* cr = nullptr;  // while drawing
    std::vector<litehtml::position> clips;
    std::string clicked;

    Impl(Http& h, NativeViews& v, int id) : http(h), views(v), viewId(id)
    {
        context.load_master_stylesheet(masterCss);
        pango = pango_font_map_create_context(pango_cairo_font_map_get_default());
    }
    ~Impl()
    {
        // The document goes first, because its end calls delete_font on this object.
        document.reset();
        if (pango) g_object_unref(pango);
    }

    // --- Pages ---

    void load(const std::string& url)
    {
        if (disposed) return;
        // Cancels the earlier request even if the new address is then refused, so a late answer
        // can't replace what was asked for last.
        if (request) http.cancel(request);
        request = 0;
        if (!isWebAddress(url) || !fetchableUrl(url)) {
            fail("refused to load " + url);
            return;
        }
        pending = url;
        HttpRequest req;
        req.url = url;
        // 2 << 20 is 2,097,152 bytes, or 2 MiB.
        req.maxBytes = 2 << 20;
        req.timeoutSeconds = 30;
        // A redirect must pass the same test as the first address; otherwise a permitted page
        // could lead on to plain http on another host.
        req.allowRedirect = [](std::string_view to) { return fetchableUrl(to); };
        std::weak_ptr<Impl> weak = weak_from_this();
        request = http.get(std::move(req), {.onDone = [weak](HttpResult r) {
                               if (auto me = weak.lock()) me->arrived(std::move(r));
                           }});
    }

    void arrived(HttpResult r)
    {
        // Cleared before any handler runs, so a load started from onError or onLoaded doesn't
        // cancel a request that is already over.
        request = 0;
        if (disposed) return;
        if (!r.ok()) {
            fail(fmt::format("{}: {}", pending,
                             r.error.empty() ? std::to_string(r.status) : r.error));
            return;
        }
        // Takes the address reported with the answer when there is one, since tap resolves the
        // page's relative links against it.
        location = r.url.empty() ? pending : r.url;
        document = litehtml::document::createFromUTF8(r.body.c_str(), this, &context);
        if (!document) {
            fail("cannot read the page " + location);
            return;
        }
        // Comes before onLoaded, so the handler finds the new page already drawn if the viewport
        // has room for it.
        draw();
        if (self && self->onLoaded) self->onLoaded();
    }

    // Logs and reports, nothing more: a refused or failed load leaves the page on show as it is.
    void fail(const std::string& why)
    {
        spdlog::debug("web view: {}", why);
        if (self && self->onError) self->onError(why);
    }

    void setViewport(ViewBox b)
    {
        box = b;
        draw();
    }

    // Lays the page out again and replaces the picture. Without a document or with an empty box it
    // takes the picture back instead, so load and setViewport may come in either order.
    void draw()
    {
        if (disposed) return;
        if (box.empty() || !document) {
            if (presented) views.withdraw(viewId);
            presented = false;
            return;
        }
        // Layout works in whole page units, while the surface is in device pixels. A box 360.4
        // wide at density 2 is laid out at 360 and painted on 721 pixels. The floor of 1 covers a
        // width that rounds to 0.
        const int w = std::max(1, int(std::lround(box.w)));
        document->render(w);
        const double d = raster::density;
        cairo_surface_t* surface = cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, int(std::lround(box.w * d)), int(std::lround(box.h * d)));
        cr = cairo_create(surface);
        // An opaque background first, since litehtml paints nothing where the page sets no colour.
        cairo_set_source_rgb(cr, 1, 0xFD / 255.0, 0xF6 / 255.0);
        cairo_paint(cr);
        // From here on litehtml's units are multiplied by the density, so text is drawn at full
        // resolution rather than enlarged.
        cairo_scale(cr, d, d);
        litehtml::position clip(0, 0, w, int(std::lround(box.h)));
        // The context travels to the drawing callbacks as the handle, the same one that cr holds
        // for the clips.
        document->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, 0, &clip);
        cairo_destroy(cr);
        cr = nullptr;
        std::string png;
        cairo_surface_write_to_png_stream(
            surface,
            [](void* out, const unsigned char* data, unsigned int n) {
                // cairo delivers the PNG in pieces, which are appended to the string passed as
                // closure.
                static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), n);
                return CAIRO_STATUS_SUCCESS;
            },
            &png);
        cairo_surface_destroy(surface);
        std::weak_ptr<Impl> weak = weak_from_this();
        views.present(viewId, std::move(png), box, [weak](double x, double y) {
            if (auto me = weak.lock()) me->tap(x, y);
        });
        presented = true;
    }

    void tap(double x, double y)
    {
        if (disposed || !document || box.empty()) return;
        // on_anchor_click fills this during the two calls below; clearing it first keeps an
        // earlier link from being followed when the tap hits none.
        clicked.clear();
        litehtml::position::vector redraw;
        // The page is drawn from its origin without scrolling, so document and client coordinates
        // are the same and are passed twice.
        const int px = int(x), py = int(y);
        document->on_lbutton_down(px, py, px, py, redraw);
        document->on_lbutton_up(px, py, px, py, redraw);
        if (clicked.empty()) return;
        std::string target = resolveUrl(location, clicked);
        Navigation nav{target};
        if (self && self->onLocationChanging) self->onLocationChanging(nav);
        // Loads nav.url rather than target, so an address the handler changed is the one used, and
        // load tests it again. The handler may also have disposed of the view.
        if (!nav.cancelled && !disposed) load(nav.url);
    }

    // Final and repeatable: the first call cancels the request, withdraws the picture and frees
    // the document, later ones return at once. The viewport and location can still be read.
    void dispose()
    {
        if (disposed) return;
        if (request) http.cancel(request);
        request = 0;
        if (presented) views.withdraw(viewId);
        presented = false;
        disposed = true;
        document.reset();
    }

    // --- What litehtml asks of its host ---

    litehtml::uint_ptr create_font(const litehtml::tchar_t* face, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override
    {
        // Owned by litehtml through the returned handle until delete_font gets it back.
        auto* font = new Font;
        font->description = pango_font_description_from_string(face && *face ? face : "Andika");
        // An absolute size is in pixels times PANGO_SCALE (1024), so 18 becomes 18432. An ordinary
        // size would be in points and grow with the font map's resolution.
        pango_font_description_set_absolute_size(font->description, size * PANGO_SCALE);
        // CSS and Pango use the same weight numbers, 400 for normal and 700 for bold, so a cast is
        // enough.
        pango_font_description_set_weight(font->description, PangoWeight(weight));
        pango_font_description_set_style(font->description, italic == litehtml::fontStyleItalic
                                                                ? PANGO_STYLE_ITALIC
                                                                : PANGO_STYLE_NORMAL);
        font->underline = decoration & litehtml::font_decoration_underline;
        font->strike = decoration & litehtml::font_decoration_linethrough;
        PangoFontMetrics* m = pango_context_get_metrics(pango, font->description, nullptr);
        // Pango's units divided down to pixels, dropping fractions. The x-height is then simply
        // taken as half the ascent.
        font->metrics.ascent = pango_font_metrics_get_ascent(m) / PANGO_SCALE;
        font->metrics.descent = pango_font_metrics_get_descent(m) / PANGO_SCALE;
        font->metrics.height = font->metrics.ascent + font->metrics.descent;
        font->metrics.x_height = font->metrics.ascent / 2;
        pango_font_metrics_unref(m);
        if (fm) *fm = font->metrics;
        return reinterpret_cast<litehtml::uint_ptr>(font);
    }

    void delete_font(litehtml::uint_ptr h) override
    {
        auto* font = reinterpret_cast<Font*>(h);
        if (!font) return;
        pango_font_description_free(font->description);
        delete font;
    }

    // The caller owns the layout and must unref it.
    PangoLayout* layout(const char* text, const Font& font)
    {
        PangoLayout* l = pango_layout_new(pango);
        pango_layout_set_font_description(l, font.description);
        pango_layout_set_text(l, text, -1);
        return l;
    }

    // Measures at scale 1 with the view's own Pango context, because layout asks for widths before
    // any cairo context exists.
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr h) override
    {
        auto* font = reinterpret_cast<Font*>(h);
        if (!font) return 0;
        PangoLayout* l = layout(text, *font);
        int w = 0, ht = 0;
        pango_layout_get_pixel_size(l, &w, &ht);
        g_object_unref(l);
        return w;
    }

    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr h,
                   litehtml::web_color color, const litehtml::position& pos) override
    {
        auto* c = reinterpret_cast<cairo_t*>(hdc);
        auto* font = reinterpret_cast<Font*>(h);
        if (!c || !font) return;
        // Built from the cairo context, so that the layout takes its scaling into account.
        PangoLayout* l = pango_cairo_create_layout(c);
        pango_layout_set_font_description(l, font->description);
        pango_layout_set_text(l, text, -1);
        colour(c, color);
        const int baseline = pango_layout_get_baseline(l) / PANGO_SCALE;
        // pango_cairo_show_layout places the top of the layout, so the start is shifted to put the
        // baseline at pos.y plus the ascent. With pos.y 100, ascent 19 and baseline 20 it starts
        // at 99 and the baseline falls on 119.
        cairo_move_to(c, pos.x, pos.y + font->metrics.ascent - baseline);
        pango_cairo_show_layout(c, l);
        int w = 0, ht = 0;
        pango_layout_get_pixel_size(l, &w, &ht);
        g_object_unref(l);
        if (font->underline || font->strike) {
            // One line at most, the underline taking precedence. At pos.y 100 and ascent 19 it
            // lies at 121, a strike at 112.35.
            const double y = font->underline ? pos.y + font->metrics.ascent + 2
                                             : pos.y + font->metrics.ascent * 0.65;
            cairo_set_line_width(c, 1.5);
            cairo_move_to(c, pos.x, y);
            cairo_line_to(c, pos.x + w, y);
            cairo_stroke(c);
        }
    }

    // CSS has 96 pixels and 72 points to the inch, so 12 points are 16 pixels.
    int pt_to_px(int pt) const override { return int(std::lround(pt * 96.0 / 72.0)); }
    // Size and face here match the body rule in masterCss; change them together.
    int get_default_font_size() const override { return 18; }
    const litehtml::tchar_t* get_default_font_name() const override { return "Andika"; }

    // Draws a filled dot whatever the marker type. A box 10 wide gives a radius of 4.
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override
    {
        auto* c = reinterpret_cast<cairo_t*>(hdc);
        if (!c) return;
        colour(c, marker.color);
        const auto& p = marker.pos;
        cairo_arc(c, p.x + p.width / 2.0, p.y + p.height / 2.0, std::max(1, p.width) / 2.5, 0,
                  2 * M_PI);
        cairo_fill(c);
    }

    // Pictures from elsewhere are not fetched.
    void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
    void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*,
                        litehtml::size& sz) override
    {
        // No picture is ever read, so its own size is unknown and given as zero.
        sz.width = 0;
        sz.height = 0;
    }

    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override
    {
        auto* c = reinterpret_cast<cairo_t*>(hdc);
        if (!c || bg.color.alpha == 0) return;
        const auto& b = bg.clip_box;
        // The horizontal radius of the top left corner serves for all four.
        rounded(c, b, bg.border_radius.top_left_x);
        colour(c, bg.color);
        cairo_fill(c);
    }

    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                      const litehtml::position& p, bool) override
    {
        auto* c = reinterpret_cast<cairo_t*>(hdc);
        if (!c) return;
        // A side is a filled rectangle, so dashed and dotted styles come out solid.
        auto side = [&](const litehtml::border& b, double x, double y, double w, double h) {
            if (b.width <= 0 || b.style == litehtml::border_style_none ||
                b.style == litehtml::border_style_hidden)
                return;
            colour(c, b.color);
            cairo_rectangle(c, x, y, w, h);
            cairo_fill(c);
        };
        side(borders.top, p.x, p.y, p.width, borders.top.width);
        // The bottom and right sides are measured inwards to stay inside the box: for y 10, height
        // 50 and width 2, the bottom line starts at 58.
        side(borders.bottom, p.x, p.bottom() - borders.bottom.width, p.width, borders.bottom.width);
        side(borders.left, p.x, p.y, borders.left.width, p.height);
        side(borders.right, p.right() - borders.right.width, p.y, borders.right.width, p.height);
    }

    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    // Just notes the address. Calling the owner's handler from here could dispose of the document
    // while its on_lbutton_up is still running; tap does it afterwards.
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) override
    {
        clicked = url ? url : "";
    }
    void set_cursor(const litehtml::tchar_t*) override {}

    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override
    {
        if (tt == litehtml::text_transform_uppercase) {
            for (auto& ch : text) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        } else if (tt == litehtml::text_transform_lowercase) {
            text = toLower(text);
        } else if (tt == litehtml::text_transform_capitalize && !text.empty()) {
            text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
        }
    }

    // Style sheets from elsewhere are not fetched: the page's own <style> is all it gets.
    void import_css(litehtml::tstring& text, const litehtml::tstring&, litehtml::tstring&) override
    {
        text.clear();
    }

    // Each save here is paired with the restore in del_clip, which brings back the clip before it.
    // Corner radii are ignored, so the clip is a plain rectangle.
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool,
                  bool) override
    {
        clips.push_back(pos);
        if (cr) {
            cairo_save(cr);
            cairo_rectangle(cr, pos.x, pos.y, pos.width, pos.height);
            cairo_clip(cr);
        }
    }
    void del_clip() override
    {
        // An unmatched call is ignored, since a cairo_restore without its save would put the
        // context into an error state and stop further drawing.
        if (clips.empty()) return;
        clips.pop_back();
        if (cr) cairo_restore(cr);
    }

    void get_client_rect(litehtml::position& client) const override
    {
        client = litehtml::position(0, 0, int(box.w), int(box.h));
    }

    std::shared_ptr<litehtml::element> create_element(
        const litehtml::tchar_t*, const litehtml::string_map&,
        const std::shared_ptr<litehtml::document>&) override
    {
        // Null lets litehtml create its own element for the tag.
        return nullptr;
    }

    // Answers the page's media queries in page units. The resolution stays 96 whatever the
    // density, because draw does that scaling itself.
    void get_media_features(litehtml::media_features& media) const override
    {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = int(box.w);
        media.height = media.device_height = int(box.h);
        media.color = 8;
        media.color_index = 256;
        media.monochrome = 0;
        media.resolution = 96;
    }

    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override
    {
        language = "en";
        culture.clear();
    }

    static void colour(cairo_t* c, const litehtml::web_color& w)
    {
        cairo_set_source_rgba(c, w.red / 255.0, w.green / 255.0, w.blue / 255.0, w.alpha / 255.0);
    }

    // Leaves a path for the caller to fill. With y pointing down, the arcs run clockwise from the
    // top right corner and cairo joins them with straight edges.
    static void rounded(cairo_t* c, const litehtml::position& b, double r)
    {
        // A larger radius would make the arcs overlap: a box of 40 by 20 with radius 15 gets 10.
        r = std::min({r, b.width / 2.0, b.height / 2.0});
        if (r <= 0) {
            cairo_rectangle(c, b.x, b.y, b.width, b.height);
            return;
        }
        cairo_new_sub_path(c);
        cairo_arc(c, b.right() - r, b.y + r, r, -M_PI / 2, 0);
        cairo_arc(c, b.right() - r, b.bottom() - r, r, 0, M_PI / 2);
        cairo_arc(c, b.x + r, b.bottom() - r, r, M_PI / 2, M_PI);
        cairo_arc(c, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(c);
    }
};

PageView::PageView(Http& http, NativeViews& views, int viewId)
    : impl_(std::make_shared<Impl>(http, views, viewId))
{
    // make_shared has to come first, as weak_from_this gives an empty pointer for an object no
    // shared_ptr owns.
    impl_->self = this;
}

PageView::~PageView()
{
    impl_->dispose();
    // A callback that is running may hold Impl a little longer than its owner lives; with self
    // null it can't call the handlers of a dead PageView.
    impl_->self = nullptr;
}

void PageView::load(const std::string& url)
{
    impl_->load(url);
}

void PageView::setViewport(ViewBox box)
{
    impl_->setViewport(box);
}

ViewBox PageView::viewport() const
{
    return impl_->box;
}

// The address of the last page that arrived, not one still being fetched; empty before the first.
std::string PageView::location() const
{
    return impl_->location;
}

void PageView::dispose()
{
    impl_->dispose();
}

void PageView::tap(double x, double y)
{
    impl_->tap(x, y);
}

}  // namespace rz::platform
