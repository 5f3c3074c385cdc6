// rozuv-movie: looks at movies. Renders one symbol at one frame, lays every exported symbol of a
// movie out on a contact sheet, or builds the whole kit and its sample scenes and sheets them.
//
//     rozuv-movie render MOVIE --symbol NAME --frame N --out PNG [--scale S]
//     rozuv-movie sheet MOVIE --out PNG
//     rozuv-movie kit --out DIR
//     rozuv-movie size MOVIE...   (what each grows to when built, asks to draw and holds in
//                                  pictures' pixels, to set the reader's limits by)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/movie_data.h"
#include "engine/movie_io.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "kit/kit.h"

namespace {

namespace fs = std::filesystem;
using namespace rz;

constexpr double frameMs = 1000.0 / 24;
constexpr Color ink = Color::rgb(0x2B2A4C);

struct Args
{
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;

    std::string need(const std::string& key) const
    {
        auto it = options.find(key);
        if (it == options.end()) throw std::invalid_argument("missing --" + key);
        return it->second;
    }
    std::string get(const std::string& key, std::string fallback) const
    {
        auto it = options.find(key);
        return it == options.end() ? fallback : it->second;
    }
};

Args parse(int argc, char** argv)
{
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string s = argv[i];
        if (s.rfind("--", 0) == 0 && i + 1 < argc)
            a.options[s.substr(2)] = argv[++i];
        else
            a.positional.push_back(s);
    }
    return a;
}

// An image the size of a sheet; cells are drawn straight into it.
struct Image
{
    int width, height;
    std::vector<uint32_t> pixels;
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), 0xFFFFFFFF) {}
    Surface all() { return area(0, 0, width, height); }
    Surface area(int x, int y, int w, int h)
    {
        return {reinterpret_cast<uint8_t*>(pixels.data() + size_t(y) * size_t(width) + size_t(x)),
                w, h, width * 4};
    }
};

// One engine on a virtual clock, showing one clip at a time.
class Stage
{
  public:
    explicit Stage(const fs::path& movieFile) : engine_(EngineConfig{})
    {
        MovieResult r = engine_.loadMovieNow(movieFile);
        if (!r.error.empty()) throw std::runtime_error(movieFile.string() + ": " + r.error);
        movie_ = r.movie;
        engine_.setFrameRate(24);
    }

    const movie::Movie& data() const { return *movie_.data(); }
    Engine& engine() { return engine_; }

    // Shows `name` at `frame` as it looks when played there: from the nearest label before it
    // (or frame 1), frame by frame, so that nested clips have run along.
    Clip show(const std::string& name, int frame)
    {
        clear();
        Clip c = movie_.create(name);
        engine_.stage().addChild(c);
        int start = 1;
        for (auto& [f, label] : c.labels())
            if (f <= frame && f > start) start = f;
        c.gotoAndPlay(start);
        for (int guard = 0; c.currentFrame() < frame && guard < 2000; ++guard) {
            int before = c.currentFrame();
            step();
            if (c.currentFrame() == before && !c.isPlaying()) break;
        }
        c.stop();
        return c;
    }

    void clear()
    {
        Clip s = engine_.stage();
        while (s.numChildren() > 0) s.removeChild(s.childAt(0));
    }

    void caption(const std::string& text, Rect box)
    {
        Clip t =
            engine_.createText(text, {.size = 40, .color = ink, .align = TextAlign::Centre}, box);
        engine_.stage().addChild(t);
    }

    void draw(const Surface& target, double scale, Point offset)
    {
        renderer_.draw(engine_, target, scale, offset);
    }

  private:
    void step()
    {
        now_ += frameMs;
        engine_.turn(now_);
    }

    Engine engine_;
    Movie movie_;
    Renderer renderer_;
    double now_ = 0;
};

struct Cell
{
    std::string symbol, caption;
    std::vector<int> frames;
};

// Where page `page` of `pages` goes: the name itself for one page, else name-1.png, name-2.png...
fs::path pageFile(const fs::path& out, int page, int pages)
{
    if (pages == 1) return out;
    fs::path p = out;
    return p.replace_filename(
        fmt::format("{}-{}{}", out.stem().string(), page + 1, out.extension().string()));
}

// A stage 1024 x 768 per cell: the item fitted into the upper part, its name and frame below.
// Long sheets are cut into pages of eight rows, so that each can be looked at whole.
void sheet(Stage& stage, const std::vector<Cell>& items, const fs::path& out)
{
    const int cols = 6, rowsPerPage = 8, cellW = 300, cellH = 225, pad = 6;
    const double scale = double(cellW) / 1024;
    struct Shot
    {
        const Cell* item;
        int frame;
        Rect view;
    };
    std::vector<Shot> shots;
    stage.engine().setScreenWidth(1024);
    for (const Cell& item : items) {
        // One view for all of an item's frames: the union of their bounds.
        Rect view = Rect::empty();
        for (int f : item.frames) view = view.united(stage.show(item.symbol, f).localBounds());
        if (view.isEmpty() || view.w <= 0 || view.h <= 0) view = {-50, -50, 100, 100};
        for (int f : item.frames) shots.push_back({&item, f, view});
    }
    const int perPage = cols * rowsPerPage;
    const int pages = std::max<int>(1, int((shots.size() + perPage - 1) / perPage));
    for (int page = 0; page < pages; ++page) {
        int first = page * perPage, n = std::min<int>(perPage, int(shots.size()) - first);
        int rows = std::max(1, (n + cols - 1) / cols);
        Image img(cols * (cellW + pad), rows * (cellH + pad));
        for (int i = 0; i < n; ++i) {
            const Shot& shot = shots[size_t(first + i)];
            const Rect room{40, 30, 944, 590};
            double k = std::min(room.w / shot.view.w, room.h / shot.view.h);
            Clip c = stage.show(shot.item->symbol, shot.frame);
            c.setScale(k);
            c.moveTo({room.centre().x - shot.view.centre().x * k,
                      room.centre().y - shot.view.centre().y * k});
            stage.caption(shot.item->frames.size() > 1
                              ? fmt::format("{} @{}", shot.item->caption, shot.frame)
                              : shot.item->caption,
                          {0, 640, 1024, 120});
            stage.draw(
                img.area((i % cols) * (cellW + pad), (i / cols) * (cellH + pad), cellW, cellH),
                scale, {0, 0});
        }
        fs::path file = pageFile(out, page, pages);
        if (!writePng(img.all(), file)) throw std::runtime_error("cannot write " + file.string());
        std::printf("%s: %d pictures\n", file.c_str(), n);
    }
    stage.clear();
}

// Frames worth a look in a symbol of any movie: the start, each labelled section, the end.
std::vector<int> framesOf(const movie::Symbol& s)
{
    auto* clip = std::get_if<movie::Clip>(&s.body);
    if (!clip || clip->frames <= 1) return {1};
    std::vector<int> f{1};
    for (const movie::Label& l : clip->labels) {
        int end = int(clip->frames);
        for (const movie::Label& o : clip->labels)
            if (o.frame > l.frame) end = std::min(end, int(o.frame) - 1);
        int mid = std::min(end, int(l.frame) + 9);
        if (mid != f.back()) f.push_back(mid);
        if (f.size() >= 6) break;
    }
    if (clip->labels.empty()) f.push_back(int(clip->frames) / 2), f.push_back(int(clip->frames));
    return f;
}

int render(const Args& a)
{
    Stage stage(a.positional.at(1));
    std::string name = a.need("symbol");
    int frame = std::stoi(a.get("frame", "1"));
    double s = std::stod(a.get("scale", "1"));
    Clip c = stage.show(name, frame);
    Rect b = c.localBounds();
    if (b.isEmpty() || b.w <= 0 || b.h <= 0)
        throw std::runtime_error(name + " has no bounds at that frame");
    // The stage is at most 21:9, so the symbol is fitted into it and only its box is drawn.
    const double stageW = 1792;
    stage.engine().setScreenWidth(stageW);
    double k = std::min(stageW / b.w, 768 / b.h) * 0.98;
    c.setScale(k);
    c.moveTo({stageW / 2 - b.centre().x * k, 384 - b.centre().y * k});
    Point topLeft{stageW / 2 - b.w * k / 2, 384 - b.h * k / 2};
    double px = s / k;
    Image img(std::max(1, int(std::lround(b.w * s))), std::max(1, int(std::lround(b.h * s))));
    stage.draw(img.all(), px, {-topLeft.x * px, -topLeft.y * px});
    fs::path out = a.need("out");
    if (!writePng(img.all(), out)) throw std::runtime_error("cannot write " + out.string());
    return 0;
}

int sheetOf(const Args& a)
{
    Stage stage(a.positional.at(1));
    std::vector<Cell> cells;
    for (const movie::Symbol& s : stage.data().symbols) {
        if (s.exportName.empty() || std::holds_alternative<movie::Sound>(s.body)) continue;
        cells.push_back({s.exportName, s.exportName, framesOf(s)});
    }
    sheet(stage, cells, a.need("out"));
    return 0;
}

// Sample scenes at both ends of the screen shapes the app allows.
void scenes(Stage& stage, const std::vector<std::string>& names, const fs::path& out)
{
    const double scale = 0.5;
    const int w43 = int(1024 * scale), w219 = int(1792 * scale), h = int(768 * scale), pad = 8;
    Image img(w43 + pad + w219, int(names.size()) * (h + pad));
    for (size_t i = 0; i < names.size(); ++i) {
        int y = int(i) * (h + pad);
        for (double width : {1024.0, 1792.0}) {
            stage.engine().setScreenWidth(width);
            Clip c = stage.show(names[i], 1);
            c.moveTo({width / 2, 384});
            stage.draw(img.area(width == 1024 ? 0 : w43 + pad, y, int(width * scale), h), scale,
                       {0, 0});
        }
    }
    stage.clear();
    if (!writePng(img.all(), out)) throw std::runtime_error("cannot write " + out.string());
    std::printf("%s: %zu scenes\n", out.c_str(), names.size());
}

int kitSheets(const Args& a)
{
    fs::path dir = a.need("out");
    fs::create_directories(dir);
    kit::MovieBuilder mb;
    std::vector<kit::CatalogueItem> items = kit::catalogue(mb);
    std::vector<std::string> sceneNames;
    for (std::string b : {"meadow", "under water", "classroom", "space", "snow", "town"}) {
        sceneNames.push_back("scene " + b);
        mb.setExportName(kit::sampleScene(mb, b), sceneNames.back());
    }
    mb.setRoot(mb.clip());
    fs::path movieFile = dir / "kit.movie";
    std::ofstream(movieFile, std::ios::binary) << mb.bytes();

    Stage stage(movieFile);
    std::vector<Cell> cells;
    for (const kit::CatalogueItem& i : items) cells.push_back({i.name, i.name, i.frames});
    sheet(stage, cells, dir / "kit.png");
    scenes(stage, sceneNames, dir / "scenes.png");
    return 0;
}

}  // namespace

// Prints each movie's largest expansion, the most one of its shapes asks to draw and its
// pictures' pixels (all of them, the largest one), one line each, then the largest of all.
int sizes(const Args& a)
{
    movie::Expansion most;
    movie::ShapeSize shape;
    movie::BitmapPixels mostPixels;
    for (size_t i = 1; i < a.positional.size(); ++i) {
        std::ifstream in(a.positional[i], std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto m = movie::read(bytes);
        movie::Expansion e = movie::largestExpansion(*m);
        movie::ShapeSize z = movie::largestShape(*m);
        movie::BitmapPixels p = movie::bitmapPixels(*m);
        fmt::print("{} {} {} {} {} {:.1f} {:.0f} {} {} {}\n", e.instances, e.pathCommands,
                   e.textBytes, z.partCommands, z.shapeCommands, z.strokeWidth, z.extent, p.total,
                   p.largest, a.positional[i]);
        most.instances = std::max(most.instances, e.instances);
        most.pathCommands = std::max(most.pathCommands, e.pathCommands);
        most.textBytes = std::max(most.textBytes, e.textBytes);
        shape.partCommands = std::max(shape.partCommands, z.partCommands);
        shape.shapeCommands = std::max(shape.shapeCommands, z.shapeCommands);
        shape.strokeWidth = std::max(shape.strokeWidth, z.strokeWidth);
        shape.extent = std::max(shape.extent, z.extent);
        mostPixels.total = std::max(mostPixels.total, p.total);
        mostPixels.largest = std::max(mostPixels.largest, p.largest);
    }
    fmt::print("largest: {} instances, {} path commands, {} bytes of text\n", most.instances,
               most.pathCommands, most.textBytes);
    fmt::print(
        "largest shape: {} commands in a part, {} in a shape, stroke {:.1f}, extent {:.0f}\n",
        shape.partCommands, shape.shapeCommands, shape.strokeWidth, shape.extent);
    fmt::print("largest pictures: {} pixels in a movie, {} in one picture\n", mostPixels.total,
               mostPixels.largest);
    return 0;
}

int main(int argc, char** argv)
{
    Args a = parse(argc, argv);
    try {
        std::string cmd = a.positional.empty() ? "" : a.positional[0];
        if (cmd == "render" && a.positional.size() == 2) return render(a);
        if (cmd == "sheet" && a.positional.size() == 2) return sheetOf(a);
        if (cmd == "kit") return kitSheets(a);
        if (cmd == "size") return sizes(a);
        std::fprintf(
            stderr,
            "usage: rozuv-movie render MOVIE --symbol NAME --frame N --out PNG [--scale S]\n"
            "       rozuv-movie sheet MOVIE --out PNG\n"
            "       rozuv-movie kit --out DIR\n"
            "       rozuv-movie size MOVIE...\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rozuv-movie: %s\n", e.what());
        return 1;
    }
}
