#pragma once

// Cookies the food games share, as SVG markup about the origin: a golden one with chocolate chips
// round its rim, a chocolate one with coloured sprinkles, and a shortbread under pink icing with
// sugar pearls. Each is a disc of `radius` with a soft shine; its middle is left plain for a
// number or a plate, unless `bare` asks for the middle decorated too.

#include <string>

namespace rz::kit {

enum class CookieKind
{
    Golden,
    Chocolate,
    Iced,
};

std::string cookie(CookieKind kind, double radius, bool bare = false);

}  // namespace rz::kit
