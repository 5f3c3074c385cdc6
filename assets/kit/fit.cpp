/*
 * Measures a symbol, recursing through clips, and works out the placement that centres measured
 * bounds in a box.
 */
#include "kit/fit.h"

#include <algorithm>

namespace rz::kit {

Rect boundsOf(const movie::Movie& m, build::SymbolId id)
{
    const movie::Symbol& s = m.symbols.at(id);
    if (auto* p = std::get_if<movie::Picture>(&s.body)) return p->rect;
    if (auto* sh = std::get_if<movie::Shape>(&s.body)) return sh->bounds;
    if (auto* t = std::get_if<movie::Text>(&s.body)) return t->box;
    Rect r = Rect::empty();
    if (auto* c = std::get_if<movie::Clip>(&s.body)) {
        for (const movie::Track& t : c->tracks) {
            // A track that starts later, or has no key, shows nothing on the first frame.
            if (t.first != 1 || t.keys.empty()) continue;
            const movie::Keyframe& k = t.keys.front();
            Matrix mx = Matrix::compose(k.x, k.y, k.scaleX, k.scaleY, k.rotation);
            r = r.united(mx.apply(boundsOf(m, t.symbol)));
        }
    }
    return r;
}

build::At fitInto(Rect content, Rect box)
{
    // Content without area is centred unscaled, which also avoids dividing by zero.
    if (content.isEmpty() || content.w <= 0 || content.h <= 0)
        return build::At(box.centre().x, box.centre().y);
    double s = std::min(box.w / content.w, box.h / content.h);
    Point c = content.centre(), b = box.centre();
    // Scaling moves the content's centre too: centre 10 at scale 2 in a box centred on 100 needs
    // 80.
    return build::At(b.x - c.x * s, b.y - c.y * s).scale(s);
}

}  // namespace rz::kit
