/*
 * Keeps scroll areas by name in one shared table and adds a few small layout helpers. addScroll
 * builds an area and files it; removeScroll finds it by the same name, empties its box and
 * destroys its controller.
 */
#include "shell/utilities.h"

#include "shell/layout.h"

namespace rz::shell {

std::map<std::string, Utilities::Area>& Utilities::areas()
{
    static std::map<std::string, Area> table;
    return table;
}

ScrollController& Utilities::addScroll(const Clip& content, const Clip& parent, bool horizontal,
                                       bool vertical, const std::string& name,
                                       std::shared_ptr<RectangleSprite> scrollContainer,
                                       Rect viewport, Point start, double ratio)
{
    // Only the container's clip is passed on and stored; the table does not share ownership of the
    // sprite.
    return addScroll(content, parent, horizontal, vertical, name, scrollContainer->clip(), viewport,
                     start, ratio);
}

ScrollController& Utilities::addScroll(const Clip& content, const Clip& parent, bool horizontal,
                                       bool vertical, const std::string& name, const Clip& box,
                                       Rect viewport, Point start, double ratio)
{
    parent.addChild(box);
    box.addChild(content);
    auto control = std::make_unique<ScrollController>(content.engine());
    control->horizontalScrollingEnabled = horizontal;
    control->verticalScrollingEnabled = vertical;
    control->addScrollControll(content, box, viewport, std::nullopt, 1, ratio);
    control->scrollTo(start);
    control->displayHorizontalScrollbar = false;
    control->displayVerticalScrollbar = false;
    // Taken before the move, which leaves the controller at the same address. The reference holds
    // until the name is removed or filed again.
    ScrollController& ref = *control;
    areas()[name] = Area{std::move(control), box};
    return ref;
}

void Utilities::removeScroll(const std::string& name)
{
    auto it = areas().find(name);
    // An unknown name is ignored, so removing an area twice does nothing.
    if (it == areas().end()) return;
    clean(it->second.scrollContainer);
    it->second.scrollControl->removeScrollControll();
    areas().erase(it);
}

bool Utilities::hasScroll(const std::string& name)
{
    return areas().count(name) > 0;
}

void Utilities::placing(const Clip& c, double x, double y)
{
    c.moveTo({x, y});
}

void Utilities::scalingHeight(const Clip& c, double f)
{
    scalingheight(c, f, Global::_height);
}

// Takes child 0 each time because the rest move down; an index counting up would skip every second
// child.
void Utilities::clean(const Clip& container)
{
    while (container.numChildren() > 0) container.removeChild(container.childAt(0));
}

}  // namespace rz::shell
