#include "playtest/players/math/jump/BrickJumpPlayer.h"

namespace rz::play {
namespace {

const bool registered = [] {
    for (const char* name : {"DererivIzi_add_20NX", "DererivIzi_add_2d_by2dNX",
                             "DererivIzi_sub_20NX", "DererivIzi_sub_2d_by2dNX"})
        PlayerRegistry::instance().add({name, [] { return std::make_unique<BrickJumpPlayer>(); }});
    return true;
}();

}  // namespace
}  // namespace rz::play
