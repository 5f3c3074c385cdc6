#pragma once

// Starting one item of the open topic: a game (a class of the generic-game package driving a
// loaded movie) or a song (handed to the song scene); asking for the following item's
// pack in the background; the way back from an item; and the ends of downloads.

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "games/base/game.h"
#include "shell/catalogue.h"

namespace rz::shell {

class MainDoc;

// Where a game's movie lies and which sound folder it takes, from its catalogue entry.
struct GameSource
{
    std::filesystem::path movie;  // relative to the app folder or to storage
    bool inStorage = false;
    bool isFree = false;  // the sound-folder flag: the game's sounds are in freesounds/
};
GameSource gameSource(std::string_view contentId, std::string_view pack, bool freeMarker);

// Makes the items whose pack is `pack` playable, keeping `songPos` on the item it designated.
void addPackPlayable(Catalogue& cat, std::string_view pack, int& songPos);

class ItemLauncher
{
  public:
    explicit ItemLauncher(MainDoc& doc);
    ~ItemLauncher();

    // The tap on a playable item button; `target` is what was touched inside it.
    void playsong(int index, const Clip& target);
    std::function<void()> downloadsong(const std::string& entry, const std::string& count);
    void innerDownload(const std::string& entry);

    void launchGame();  // frame 1 of "LoadGames"
    void launchSong();  // "LoadNRRhymes"

    void gotoRefreshFrame();  // a download has ended
    void fn_downloadCancelled();
    void retryDown();
    void gotoLoadingCategory();

    // The way back from a game: its home button and the back key.
    void backFromGames();
    void unloadCurrentSWF();
    // The song scene has closed because the child left it.
    void songLeft();
    // A song could not start: logged, and back to the topic screen.
    void abandon(const std::string& why);
    void raiseAlerts();

    bool gameHomeShown() const { return gameHomeBtn && gameHomeBtn.onStage(); }
    int currentItem() const;  // the item at _songPos, or -1

    int _songPos = 0;
    bool playdirectly = false;
    bool isDownloadScreenReq = false;  // the latest request shows the engine's panel
    std::string downloadBtnName;
    std::string cmintrostr;
    std::string gameclicked, gamepath;
    bool isFree = false;
    std::unique_ptr<games::Game> gameCls;
    Clip gameHomeBtn;
    Movie loader;

  private:
    int findItem();  // the item to start, from the direct start or the current position
    void GameLoaded(MovieResult r, const games::GameClass& cls, int item);
    void prefetch(int item);
    void startDownload(const std::string& entry, bool showPanel);

    MainDoc& doc_;
    Owner owner_;                 // the running item's loads and buttons
    bool childDownload_ = false;  // the last download was asked for by a download button
};

}  // namespace rz::shell
