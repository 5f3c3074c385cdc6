// Feeds arbitrary bytes to the movie reader, then builds every clip of what it accepts at every
// frame: a hostile movie must be refused or played, never crash or hang.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/engine.h"
#include "engine/movie_data.h"
#include "engine/movie_io.h"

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
    return 0;
}
