#pragma once

// The data of the home screen's side panel of app icons: a description of its entries and their
// icon files, kept in "DynamicMoreApps/" and refreshed from the promotion store whenever the
// store announces a newer version; then the stored icons are checked, and the panel can be built.
// The panel loads each icon itself while it is near the view.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace rz::promo {

struct AppEntry
{
    std::string downloadLink;  // where the icon file lies
    std::string name;          // its file name in storage
    std::string type;          // "appstore" or "html"
    std::string scale;         // icon height as a fraction of the screen's
    std::string autoplay;
    std::string clickLink;  // the store link, or the page to show
    friend bool operator==(const AppEntry&, const AppEntry&) = default;
};

struct PanelDescription
{
    std::vector<AppEntry> entries;
    std::vector<std::vector<std::string>> sets;
};

// What one description may bring. The panel shows five icons a screen and three screens of them
// are plenty; past these the entries are dropped and the panel shows those that fit.
inline constexpr std::size_t maxPanelIcons = 16;
inline constexpr std::uint64_t maxPanelIconBytes = 1u << 20;  // each icon file
inline constexpr std::uint64_t maxPanelBytes = 4u << 20;      // all the icons of one description
// A picture is held decoded, four bytes a pixel, and a small file can hold a vast one: an icon
// a fifth of the screen high needs far fewer.
inline constexpr double maxPanelIconPixels = 1024.0 * 1024;

// A name the panel may store an icon under: one plain file name, and not the description's own.
bool storableIconName(std::string_view name);

// The description: `download` holds one `list` per entry (the icon's address), `functions` at
// least as many `Img` (Image, type, scale, autoplay, ImageClicklink), `section` the `set` lists.
// Nothing when it does not parse, has no entry, too few `Img`, or an icon name that cannot be
// stored. Entries past maxPanelIcons are left out.
std::optional<PanelDescription> readPanelDescription(std::string_view xml);

class MoreApps
{
  public:
    MoreApps() = delete;

    static constexpr std::string_view m_localXmlPath = "DynamicMoreApps/DynamicMoreApps.xml";

    // Asks the store for its version, refreshes when it is newer, then checks the stored icons.
    static void init();
    static bool isLoadingDone();
    static const std::vector<AppEntry>& getLoadedImages();  // the entries whose icons are stored
    static bool working();                                  // a request is in flight
    static void reset();

    static std::filesystem::path folder();

  private:
    struct State;
    static State& state();
    static void recordFirstVersion();
    static void versionArrived(std::string text);
    static void descriptionArrived(std::string bytes);
    static void downloadIcon();
    static void finished();
    static void end(std::string_view why);
};

class ImagesLoader
{
  public:
    ImagesLoader() = delete;
    // Takes the stored entries in order, within the caps; done when there is at least one, its
    // icon file present. A name that cannot be stored or a missing file leaves it undone.
    static void init();
    static bool isLoadingDone();
    static const std::vector<AppEntry>& loaded();
    static void reset();

  private:
    struct State;
    static State& state();
};

// The stored entries and sets ("DynamicMoreApps": versionNumber, Data, sets).
std::optional<std::vector<AppEntry>> storedEntries();

}  // namespace rz::promo
