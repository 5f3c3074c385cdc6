#pragma once

// Static helpers for code outside the main document: named scroll areas, sizing by the stage
// record's height, placing, and emptying a container.

#include <map>
#include <memory>
#include <string>

#include "shell/scroll_controller.h"

namespace rz::shell {

class Utilities
{
  public:
    Utilities() = delete;

    // Puts `scrollContainer` on top of `parent`, moves the content into it and attaches a new
    // controller there, at `start`, with its bars off. The caller removes an area before it adds
    // another under the same name.
    static ScrollController& addScroll(const Clip& content, const Clip& parent, bool horizontal,
                                       bool vertical, const std::string& name,
                                       std::shared_ptr<RectangleSprite> scrollContainer,
                                       Rect viewport, Point start = {0, 0}, double ratio = 1);
    static ScrollController& addScroll(const Clip& content, const Clip& parent, bool horizontal,
                                       bool vertical, const std::string& name,
                                       const Clip& scrollContainer, Rect viewport,
                                       Point start = {0, 0}, double ratio = 1);
    static void removeScroll(const std::string& name);
    static bool hasScroll(const std::string& name);

    static void placing(const Clip& c, double x, double y);
    static void scalingHeight(const Clip& c, double f);
    static void clean(const Clip& container);

  private:
    struct Area
    {
        std::unique_ptr<ScrollController> scrollControl;
        Clip scrollContainer;
    };
    static std::map<std::string, Area>& areas();
};

}  // namespace rz::shell
