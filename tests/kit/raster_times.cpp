// How long the kit's larger pieces take to appear: each is drawn once by a fresh engine and
// renderer at 1920x1080, so the time is mostly its vector art being rasterised. It prints figures
// to compare; it checks nothing.
//
//     kit_raster_times [--runs N] [MOVIE SYMBOL]...
//
// MOVIE SYMBOL pairs add exported symbols of built movies, or their "root", such as a topic
// screen's tile (build/app/allswfs/thumbs/*.movie root).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/movie_io.h"
#include "engine/render/renderer.h"
#include "kit/kit.h"

namespace {

using namespace rz;

constexpr int pixelW = 1920, pixelH = 1080;
constexpr double scale = pixelH / Engine::H, stageW = pixelW / scale;

struct Piece
{
    std::string name;
    std::shared_ptr<const movie::Movie> movie;
    std::string symbol;
};

// Milliseconds for the first drawing of `p` in the middle of the screen; an empty piece times the
// bare frame.
double firstDraw(const Piece& p)
{
    Engine engine(EngineConfig{.screenWidth = stageW});
    if (p.movie) {
        Movie m = engine.adopt(p.movie);
        Clip c = p.symbol == "root" ? m.root() : m.create(p.symbol);
        Rect b = c.localBounds();
        c.moveTo({stageW / 2 - b.centre().x, Engine::H / 2 - b.centre().y});
        engine.stage().addChild(c);
    }
    Renderer renderer;
    std::vector<uint32_t> pixels(size_t(pixelW) * pixelH);
    Surface target{reinterpret_cast<uint8_t*>(pixels.data()), pixelW, pixelH, pixelW * 4};
    auto start = std::chrono::steady_clock::now();
    renderer.draw(engine, target, scale, {0, 0});
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void addKitPieces(std::vector<Piece>& pieces)
{
    kit::MovieBuilder mb;
    std::vector<std::string> names;
    auto add = [&](std::string name, kit::SymbolId id) {
        mb.setExportName(id, name);
        names.push_back(name);
    };
    add("sign board 560x220", kit::signBoard(mb, {560, 220}));
    add("header bar 900", kit::headerBar(mb, "What does this animal eat?", 900));
    build::ClipBuilder row = mb.clip();
    const char* pictures[][2] = {{"cut-of-meat", "meat"}, {"carrot", "plants"}, {"fish", "fish"}};
    for (int i = 0; i < 3; ++i)
        row.place(kit::pictureCard(mb, pictures[i][0], pictures[i][1],
                                   kit::cardSize(kit::CardSize::Large)),
                  {}, kit::At((i - 1) * 290.0, 0));
    add("three large picture cards", row);
    add("clock 300", kit::analogClock(mb, {3, 0}, 300));
    add("button 96", kit::button(mb, "home", 96));
    for (const std::string& b : kit::backdropNames()) add("backdrop " + b, kit::backdrop(mb, b));
    mb.setRoot(mb.clip());
    auto movie = movie::read(mb.bytes());
    for (const std::string& n : names) pieces.push_back({n, movie, n});
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 7;
    std::vector<Piece> pieces{{"empty frame", nullptr, ""}};
    addKitPieces(pieces);
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::stoi(argv[++i]));
        } else if (i + 1 < argc) {
            Engine loader(EngineConfig{});
            MovieResult r = loader.loadMovieNow(a);
            if (!r.error.empty()) {
                std::fprintf(stderr, "%s: %s\n", a.c_str(), r.error.c_str());
                return 1;
            }
            std::string symbol = argv[++i];
            pieces.push_back({std::filesystem::path(a).filename().string() + " " + symbol,
                              r.movie.data(), symbol});
        }
    }
    std::printf("first drawing at %dx%d, median of %d runs\n", pixelW, pixelH, runs);
    for (const Piece& p : pieces) {
        std::vector<double> ms;
        for (int r = 0; r < runs; ++r) ms.push_back(firstDraw(p));
        std::sort(ms.begin(), ms.end());
        std::printf("%8.2f ms  %s\n", ms[ms.size() / 2], p.name.c_str());
    }
    return 0;
}
