/*
 * Estimates a field's size from its byte count, without any font.
 */
#include "engine/node.h"
namespace rz::display {
void measureText(const TextState& t)
{
    t.textW = double(t.text.size()) * t.size * 0.5;
    t.textH = t.size * 1.2;
    t.fitScale = 1;
    t.measured = true;
}
}  // namespace rz::display
