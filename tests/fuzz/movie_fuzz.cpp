// Feeds arbitrary bytes to the movie reader, then builds every clip of what it accepts at every
// frame, plays a few frames and draws them into a small offscreen surface: a hostile movie must be
// refused or played, never crash or hang.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/movie_data.h"
#include "engine/movie_io.h"
#include "engine/render/renderer.h"

namespace {

// Small, so that each input is drawn quickly; the movie is scaled to fit.
constexpr int surfaceWidth = 128, surfaceHeight = 96;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::shared_ptr<const rz::movie::Movie> m;
    try {
        m = rz::movie::read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const rz::movie::FormatError&) {
        return 0;
    }
    rz::Engine e{rz::EngineConfig{}};
    rz::Movie movie = e.adopt(m);
    rz::Clip root = movie.root();
    e.stage().addChild(root);
    int frames = std::min(root.totalFrames(), 64);
    for (int f = 1; f <= frames; ++f) {
        root.gotoAndStop(f);
        (void)root.width();
        (void)e.hitTest({10, 10});
    }
    for (auto& s : m->symbols) {
        if (!s.exportName.empty()) {
            try {
                (void)movie.create(s.exportName).height();
            } catch (const rz::MissingChild&) {
            }
        }
    }

    // A renderer lives as long as the process, as in the app, so its caches are fuzzed too.
    static rz::Renderer renderer;
    std::vector<uint32_t> pixels(size_t(surfaceWidth) * surfaceHeight);
    rz::Surface target{reinterpret_cast<uint8_t*>(pixels.data()), surfaceWidth, surfaceHeight,
                       surfaceWidth * 4};
    root.gotoAndPlay(1);
    double scale =
        std::min(surfaceWidth / std::max(m->width, 1.0), surfaceHeight / std::max(m->height, 1.0));
    for (int f = 0; f < 4; ++f) {
        e.turn(f * 1000.0 / 24);
        renderer.draw(e, target, scale, {0, 0});
    }
    return 0;
}
