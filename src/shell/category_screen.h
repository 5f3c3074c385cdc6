#pragma once

// The category screen: a horizontal strip of the four subject tiles with two promotion tiles
// between them, a home button and the settings button behind the parental gate.

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "shell/scroll_controller.h"

namespace rz::shell {

class MainDoc;

struct Subject
{
    std::string_view tile;   // the tile's instance name
    std::string_view name;   // the catalogue's subject, "Section" + name
    std::string_view voice;  // played on the first topic screen after entry
};

inline constexpr Subject subjects[] = {
    {"Math_g2", "Math", "PanelVO/Practice Math with games!.mp3"},
    {"English_g2", "English", "PanelVO/Let's Learn English!.mp3"},
    {"Geography_g2", "Geography", "PanelVO/Explore the World!.mp3"},
    {"Science_g2", "Science", "PanelVO/Science is cool!.mp3"},
};
const Subject* subjectNamed(std::string_view name);

class CategoryScreen
{
  public:
    explicit CategoryScreen(MainDoc& doc);
    ~CategoryScreen();

    void enter();  // the script of "LoadCategorySelection"
    void addScroll();
    void opencat(const Clip& tile);
    void goBackToRozuvSelection();
    // A promotion movie covers the screen; its home button stays above it, within reach.
    void raiseHomeButton();
    bool shown() const { return bool(_homebgbtnscroll); }

    // The settings button, top right.
    void addSettingsButton();
    void removeSettingsButton();
    // Takes the strip down for the settings screen, keeping its tiles.
    void leaveForSettings();
    Point stripPosition() const;

    bool playVO = false;
    std::optional<Point> scrollPosition;        // where to come back from a topic
    std::optional<Point> rozuv2ScrollPosition;  // where to come back from home
    Clip homebgbtn;
    std::unique_ptr<RectangleSprite> homebgbtncontainer;
    std::unique_ptr<ScrollController> _homebgbtnscroll;
    Clip tempHomeBtn;
    Clip settingsBtn;

  private:
    void tearDownStrip();
    void removeHomeButton();

    MainDoc& doc_;
    Owner owner_;
};

}  // namespace rz::shell
