#pragma once

// The data of the home screen's side panel of app icons: a description of its entries and their
// icon files, kept in "DynamicMoreApps/" and refreshed from the promotion store whenever the
// store announces a newer version; then every stored icon is loaded, and the panel can be built.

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

// A name the panel may store an icon under: one plain file name, and not the description's own.
bool storableIconName(std::string_view name);

// The description: `download` holds one `list` per entry (the icon's address), `functions` at
// least as many `Img` (Image, type, scale, autoplay, ImageClicklink), `section` the `set` lists.
// Nothing when it does not parse, has no entry, too few `Img`, or an icon name that cannot be
// stored.
std::optional<PanelDescription> readPanelDescription(std::string_view xml);

struct LoadedIcon
{
    AppEntry data;
    Clip icon;
};

class MoreApps
{
  public:
    MoreApps() = delete;

    static constexpr std::string_view m_localXmlPath = "DynamicMoreApps/DynamicMoreApps.xml";

    // Asks the store for its version, refreshes when it is newer, then loads the stored icons.
    static void init();
    static bool isLoadingDone();
    static const std::vector<LoadedIcon>& getLoadedImages();
    static bool working();  // a request is in flight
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
    // Loads the stored icons one at a time, in entry order; done once every one has loaded.
    static void init();
    static bool isLoadingDone();
    static const std::vector<LoadedIcon>& loaded();
    static void reset();

  private:
    struct State;
    static State& state();
    static void next();
};

// The stored entries and sets ("DynamicMoreApps": versionNumber, Data, sets).
std::optional<std::vector<AppEntry>> storedEntries();

}  // namespace rz::promo
