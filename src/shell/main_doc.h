#pragma once

// The main document: the one object at the top of the app. Its timeline (the main movie's root)
// holds the scenes; frame scripts drive the moves between them. It owns one small object per
// screen or concern and the state they share.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/download_data.h"
#include "content/obsolete_packs.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "promo/promo.h"
#include "shell/background_music.h"
#include "shell/catalogue.h"
#include "shell/category_screen.h"
#include "shell/covers.h"
#include "shell/data_files.h"
#include "shell/home_screen.h"
#include "shell/item_launcher.h"
#include "shell/layout.h"
#include "shell/next_item_loop.h"
#include "shell/parental_gate.h"
#include "shell/settings_screen.h"
#include "shell/topic_screen.h"
#include "songs/song_scene.h"

namespace rz::shell {

// The scenes of the main timeline, by the label of their first frame.
namespace scene {
inline constexpr std::string_view SplashScreen = "SplashScreen";
inline constexpr std::string_view HomeScreen = "HomeScreen";
inline constexpr std::string_view LoadMainXml = "LoadMainXml";
inline constexpr std::string_view LoadCategorySelection = "LoadCategorySelection";
inline constexpr std::string_view LoadScrollBtn = "LoadScrollBtn";
inline constexpr std::string_view LoadGames = "LoadGames";
inline constexpr std::string_view ReloadMainBtns = "ReloadMainBtns";
inline constexpr std::string_view LoadNRRhymes = "LoadNRRhymes";
inline constexpr std::string_view SettingPanel = "SettingPanel";
}  // namespace scene

// The main movie inside the app folder.
inline constexpr std::string_view mainMoviePath = "allswfs/Main.movie";
// The celebration the shell plays for a game that leaves its end to it.
inline constexpr std::string_view finalConfettiMoviePath = "allswfs/FinalConfetti.movie";

// What the shell needs from around it.
struct Host
{
    platform::Device& device;
    std::filesystem::path storeDir;  // the named local stores
    Settings::Links links;
    std::function<void()> exit;  // the back key on the splash or the home screen
    // Where packs come from; the defaults point at the local server.
    content::DownloadSetup downloads;
};

class MainDoc
{
  public:
    // Reads the main movie from the app folder; throws std::runtime_error naming it when it is
    // missing or damaged. Runs the start-up; `start` then shows the splash.
    MainDoc(Engine& engine, Host host);
    ~MainDoc();
    MainDoc(const MainDoc&) = delete;
    MainDoc& operator=(const MainDoc&) = delete;

    void start();

    static MainDoc* instance;
    static std::string platform;
    static std::string current_activity;
    static std::string previous_activity;
    static bool ShowAds;

    // Scenes
    void gotoScene(std::string_view name, int frame = 1);
    std::string currentScene() const;
    Clip mainTimeline() const { return root_; }
    Clip sceneArt(std::string_view name) const;  // a child placed on the current frame

    // Layout
    void scalingheight(const Clip& c, double f) const { shell::scalingheight(c, f, _height); }
    void scalingwidth(const Clip& c, double f) const { shell::scalingwidth(c, f, _width); }
    void placing(const Clip& c, double x, double y) const { shell::placing(c, x, y); }
    Screen screen() const { return {_width, _height}; }
    void displaySettings();
    void deleteoldgames();

    // Library art of the main movie, by name.
    Clip library(std::string_view exportName) const;
    std::filesystem::path appFile(std::string_view relative) const;
    std::filesystem::path storageRoot() const;

    Engine& engine;
    Host host;
    double _width = 1024, _height = 768;
    bool iphonex = false;
    std::string swfPathString = std::string(content::swfPathString);
    std::string rozuvClicked = "g2";
    std::string cameFromScene, cameFromScene2;

    Catalogue catalogue;
    DataFiles data;
    std::unique_ptr<content::DownloadDataDocClass> _downloadContent;
    std::unique_ptr<content::SpaceAlert> spaceAlert;
    std::unique_ptr<promo::moreAppIconData> moreAppIconDataObj;
    // The promotion surfaces of the home and category screens.
    std::unique_ptr<promo::HomePromoIcon> homeIcon;
    std::unique_ptr<promo::PromoMovies> promoMovies;
    std::unique_ptr<promo::DynamicMoreAppsAmazon> sidePanel;

    Covers covers;
    BackgroundMusic music;
    HomeScreen home;
    CategoryScreen category;
    TopicScreen topic;
    ItemLauncher launcher;
    NextItemLoop loop;
    ParentalGate gate;
    SettingsScreen settings;
    // Songs: their movie, buttons, pause and end.
    songs::SongScene songScene;

    // A load that failed or found nothing to show ends here: logged, and the child is taken back
    // to where there is something to touch.
    void backToTopicScreen(std::string_view why);
    void backToCategoryScreen(std::string_view why);
    const Owner& owner() const { return owner_; }
    // Ends a final celebration that is playing, out of sight and silent, without going on.
    void stopFinalConfetti();

  private:
    void registerFrameScripts();
    void subscribeEvents();
    void playfinalconfetti();  // "finalConfetti": the celebration a game leaves to the shell
    void loadFinalConfetti();
    void splash();

    Owner owner_;
    Movie main_;
    Clip root_;
    Channel splashChannel_;
    Movie confettiMovie_;
    Clip finalconfetti_;
    Channel confettiChime_, confettiPraise_;
};

// The device back key and the life-cycle, on the phone platforms.
class AndroidHandler
{
  public:
    static void init(MainDoc& doc);
    static void onMinimize();
    static void onMaximize();
    static void onBack();

  private:
    static MainDoc* doc_;
};

}  // namespace rz::shell
