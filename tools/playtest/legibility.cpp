/*
 * Follows the texts on the screen from frame to frame and writes a fault line when one rests too
 * small. look() walks the visible clips of the stage and hands watch() each text field, and each
 * text found inside a picture's SVG, with its height as drawn. watch() keeps one entry per clip
 * and part in `watched_`, counts the frames its size holds, and adds to `faults_` once the count
 * suffices. look() has to be called once per frame, since the count is of calls and not of time.
 */
#include "playtest/legibility.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <regex>

#include "engine/node.h"

namespace rz::play {

namespace {

// A size that stays the same for a second is the size the scene means to show.
constexpr int restingFrames = 24;

bool blank(const std::string& s)
{
    // An empty string counts as blank, as all_of holds for an empty range.
    return std::all_of(s.begin(), s.end(), [](unsigned char ch) { return std::isspace(ch); });
}

// The height of one of the clip's units on the screen.
double shownScale(const Clip& c)
{
    // Mapping both ends of a one-unit upright line takes in each scale and turn above the clip:
    // 0.5 inside 3 gives 1.5.
    Point a = c.localToGlobal({0, 0}), b = c.localToGlobal({0, 1});
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Where the text sits, by the names of the clips above it, for finding it in the builder.
std::string placeOf(const Clip& c)
{
    std::string path;
    int depth = 0;
    // Four levels at most, the clip itself among them; an unnamed clip uses up a level without
    // adding to the path.
    for (Clip p = c; p && depth < 4; p = p.parent(), ++depth) {
        if (p.name().empty()) continue;
        path = path.empty() ? p.name() : p.name() + "/" + path;
    }
    return path;
}

using PictureText = Legibility::PictureText;

double number(const std::string& s)
{
    return std::strtod(s.c_str(), nullptr);
}

// The texts of an SVG document, each at its font size times the scales of the groups around it,
// in the units of the rectangle the picture is drawn into.
std::vector<PictureText> textsOf(const std::string& svg, double drawnHeight)
{
    std::vector<PictureText> out;
    static const std::regex tag(R"(<(/?)(svg|g|text)\b([^>]*)>)");
    static const std::regex viewBox(R"(viewBox="[^"]*?\s([-\d.]+)\s*")");
    static const std::regex scale(R"(scale\(\s*([-\d.]+)(?:[\s,]+([-\d.]+))?)");
    static const std::regex fontSize(R"(font-size="([\d.]+))");
    std::vector<double> scales{1};
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        bool closing = m[1].length() > 0, selfClosing = m[3].str().ends_with("/");
        std::string name = m[2], attrs = m[3];
        std::smatch a;
        if (name == "svg" && !closing) {
            // The pattern captures the viewBox's last number, its height: "0 0 200 100" drawn 50
            // high makes the base scale 0.5.
            if (std::regex_search(attrs, a, viewBox) && number(a[1]) > 0)
                scales.back() = drawnHeight / number(a[1]);
        } else if (name == "g" && !closing && !selfClosing) {
            double k = 1;
            if (std::regex_search(attrs, a, scale)) {
                double x = number(a[1]), y = a[2].matched ? number(a[2]) : x;
                // An uneven scale counts by its geometric mean, so scale(4, 1) is 2; abs keeps a
                // mirroring scale(-1, 1) at 1.
                k = std::sqrt(std::abs(x * y));
            }
            // Pushed even at factor 1, so that each closing tag takes off its own group's entry.
            scales.push_back(scales.back() * k);
        } else if (name == "g" && closing && scales.size() > 1) {
            scales.pop_back();
        } else if (name == "text" && !closing && std::regex_search(attrs, a, fontSize)) {
            size_t from = size_t(m.position(0) + m.length(0));
            size_t to = svg.find("</text>", from);
            std::string words = svg.substr(from, to == std::string::npos ? 0 : to - from);
            if (!blank(words)) out.push_back({words, number(a[1]) * scales.back()});
        }
    }
    return out;
}

}  // namespace

const std::vector<PictureText>& Legibility::pictureTexts(const Clip& c)
{
    static const std::vector<PictureText> none;
    const Node& n = *c.node();
    if (!n.symbol || !n.movie) return none;
    auto it = pictures_.find(n.symbol);
    if (it != pictures_.end()) return it->second;
    std::vector<PictureText> texts;
    if (auto* p = std::get_if<movie::Picture>(&n.symbol->body)) {
        if (p->blob < n.movie->blobs.size()) {
            const movie::Blob& b = n.movie->blobs[p->blob];
            if (b.kind == movie::Blob::Kind::Svg) texts = textsOf(b.bytes, p->rect.h);
        }
    }
    // An empty list is stored too, so a picture without texts is parsed once; the reference lasts,
    // as an unordered_map never moves its elements.
    return pictures_.emplace(n.symbol, std::move(texts)).first->second;
}

void Legibility::look(Engine& e)
{
    for (auto& w : watched_) w.seenNow = false;
    Rect screen{0, 0, e.width(), e.height()};
    std::function<void(const Clip&)> walk = [&](const Clip& c) {
        if (!c.visible() || c.alpha() <= 0.01) return;
        if (c.isText()) {
            if (!blank(c.text()) && c.bounds(Clip()).intersects(screen))
                watch(e, c, -1, c.text(),
                      c.textFormat().size.value_or(0) * c.textScale() * shownScale(c));
            return;
        }
        if (c.kind() == ClipKind::Picture) {
            const auto& texts = pictureTexts(c);
            if (!texts.empty() && c.bounds(Clip()).intersects(screen)) {
                double k = shownScale(c);
                for (size_t i = 0; i < texts.size(); ++i)
                    watch(e, c, int(i), texts[i].words, texts[i].size * k);
            }
            return;
        }
        for (auto& child : c.children()) walk(child);
    };
    walk(e.stage());
    // A text not seen this frame loses its entry, so its count starts anew when it comes back.
    std::erase_if(watched_, [](const Watched& w) { return !w.seenNow; });
}

void Legibility::watch(Engine& e, const Clip& text, int part, std::string_view words, double shown)
{
    auto it = std::find_if(watched_.begin(), watched_.end(),
                           [&](const Watched& w) { return w.text == text && w.part == part; });
    if (it == watched_.end()) {
        watched_.push_back({text, part, shown, 0, true});
        return;
    }
    it->seenNow = true;
    // A text shrunk to nothing waits to pop in; it is not shown.
    if (shown < 1) return;
    // A change of 0.01 or more starts the count over, so only an unbroken run of like frames
    // reaches restingFrames.
    it->still = std::abs(it->shown - shown) < 0.01 ? it->still + 1 : 0;
    it->shown = shown;
    // The slack of 0.05 absorbs rounding: at a height of 600 the floor is 24, and 23.96 still
    // passes.
    if (it->still < restingFrames || shown >= floor * e.height() - 0.05) return;
    // Once per text and place: the same words elsewhere are another fault to mend.
    std::string what(words), place = placeOf(text);
    if (part >= 0) place += place.empty() ? "a picture" : " (in a picture)";
    std::string key = what + '\n' + place;
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(key);
    faults_.push_back(fmt::format("text \"{}\" ({}) rests at {:.3f} H, below {} H", what, place,
                                  shown / e.height(), floor));
}

}  // namespace rz::play
