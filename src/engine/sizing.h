#pragma once

// Sizing a clip by a fraction of the screen with its shape kept, as every screen of the app lays
// itself out.

#include "engine/clip.h"

namespace rz {

// The clip's displayed height becomes f x H, its width following with the aspect kept. The
// result depends on f, H and the clip's proportions only, so a second call changes nothing. An
// empty clip has no shape to keep and is left alone.
inline void scalingheight(const Clip& c, double f, double H)
{
    double w = c.width(), h = c.height();
    if (w <= 0 || h <= 0) return;
    double r = w / h;
    c.setHeight(f * H);
    c.setWidth(c.height() * r);
}

inline void scalingwidth(const Clip& c, double f, double W)
{
    double w = c.width(), h = c.height();
    if (w <= 0 || h <= 0) return;
    double r = h / w;
    c.setWidth(f * W);
    c.setHeight(c.width() * r);
}

}  // namespace rz
