/*
 * Starts the game or song behind a catalogue item, leads back from it, and fetches packs that are
 * not yet on the device. A tap notes the item's place in the playable list and moves to the item's
 * scene; launchGame() and launchSong() then ask findItem() which item that is. When a finished
 * download is to start by itself, playdirectly makes findItem() go by downloadBtnName instead.
 * Once an item is starting, the pack of the following one is requested in advance. Failures on the
 * way end in abandon(), which clears up and returns to the topic screen.
 */
#include "shell/item_launcher.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "content/pack_names.h"
#include "engine/audio_output.h"
#include "platform/files.h"
#include "shell/main_doc.h"

namespace rz::shell {

namespace fs = std::filesystem;

// The marker is tested first and so wins over a named pack. Both it and an empty pack lead to the
// app's "freegames" folder, "Abc" giving "freegames/Abc.movie"; they differ in the last flag,
// which can reach the game through setHome().
GameSource gameSource(std::string_view contentId, std::string_view pack, bool freeMarker)
{
    std::string file = std::string(contentId) + ".movie";
    if (freeMarker) return {fs::path("freegames") / file, false, false};
    if (pack.empty()) return {fs::path("freegames") / file, false, true};
    // The pack's folder as the presence test finds it (story games lie in their own folder);
    // a name that would lead elsewhere gives no movie at all.
    auto folder = content::packFolder({}, pack);
    if (!folder || !content::plainStep(file)) return {{}, true, false};
    return {*folder / "SWF" / file, true, false};
}

// songPos is a place in the playable list, so an entry inserted at or before it must push it on by
// one to keep it on the same item. With songPos 2, an insertion at 1 makes it 3, while one at 3
// leaves it alone. A negative songPos never moves.
void addPackPlayable(Catalogue& cat, std::string_view pack, int& songPos)
{
    if (pack.empty()) return;
    for (size_t i = 0; i < cat.items.size(); ++i) {
        if (cat.items[i].downloadname != pack || cat.items[i].clickDisabled()) continue;
        int pos = cat.addPlayable(int(i));
        if (pos >= 0 && pos <= songPos) ++songPos;
    }
}

ItemLauncher::ItemLauncher(MainDoc& doc) : doc_(doc) {}
ItemLauncher::~ItemLauncher()
{
    // The game clears up after itself before the members are destroyed.
    if (gameCls) gameCls->removeAllStuff();
}

// Two steps of indexing: _songPos is a place in alldownloadedsongs, whose entries are indices into
// the catalogue's items. With the list {0, 3, 5} and _songPos 1 the item is 3; a place outside the
// list gives -1.
int ItemLauncher::currentItem() const
{
    const auto& list = doc_.catalogue.alldownloadedsongs;
    if (_songPos < 0 || _songPos >= int(list.size())) return -1;
    return list[size_t(_songPos)];
}

// Taps on the topic screen

void ItemLauncher::playsong(int index, const Clip& target)
{
    promo::AdsHandler::destroyBannerAd();
    doc_.engine.stopAllSounds();
    // The index is not checked here: the caller must pass one that lies within items.
    const CatalogueItem& item = doc_.catalogue.items[size_t(index)];
    cmintrostr = item.inappunlockswf;
    if (target && target.name() == "clickdisabled") return;
    _songPos = doc_.catalogue.playablePosition(index);
    // Both strip positions are read while the topic content is still up, before
    // removeTopicContent().
    doc_.topic.btnScrollPosition = doc_.topic.itemStripPosition();
    doc_.topic.btnScrollPositionNewlayout = doc_.topic.tabStripPosition();
    SceneTarget to = splitScene(item.gotoscene);
    doc_.topic.removeTopicContent();
    doc_.gotoScene(to.scene, to.frame);
}

std::function<void()> ItemLauncher::downloadsong(const std::string& entry, const std::string& count)
{
    // The strings are captured by copy, so the handler may run long after the caller's own are
    // gone. The launcher is captured by pointer and must outlive it.
    return [this, entry, count] {
        doc_.topic.btnScrollPosition = doc_.topic.itemStripPosition();
        doc_.topic.btnScrollPositionNewlayout = doc_.topic.tabStripPosition();
        promo::AdsHandler::destroyBannerAd();
        if (doc_._downloadContent->checkingFileInDevice(entry, count)) return;
        downloadBtnName = entry;
        // Marks a download the user asked for. gotoRefreshFrame() starts its item on arrival if
        // the topic screen is still up; a prefetch, marked false, starts nothing.
        childDownload_ = true;
        isDownloadScreenReq = true;
        startDownload(entry, true);
    };
}

void ItemLauncher::innerDownload(const std::string& entry)
{
    if (doc_._downloadContent->checkingFileInDevice(entry)) return;
    downloadBtnName = entry;
    childDownload_ = false;
    std::string at = doc_.currentScene();
    // A prefetch asks for the panel only on these two scenes; behind a running game or song it
    // goes without.
    isDownloadScreenReq = at == scene::LoadScrollBtn || at == scene::LoadCategorySelection;
    startDownload(entry, isDownloadScreenReq);
}

void ItemLauncher::startDownload(const std::string& entry, bool showPanel)
{
    auto size = doc_.data.packSize(entry);
    const auto& measure = doc_.host.downloads.freeSpace;
    auto free = measure ? measure(doc_.engine.storageDir()) : std::nullopt;
    // The check needs both figures: with the pack's size or the free space unknown, the download
    // goes ahead. A pack of 80 MB with 100 MB free passes only if the reserve is at most 20 MB.
    if (size && free && *free < *size + content::storageReserve) {
        spdlog::warn("not enough storage space for {}", entry);
        doc_.spaceAlert->lessSpaceAlert();
        return;
    }
    // "Tale_StGm" counts as a story game, while "Tale_StGm_Free" and "Tale_StGm_Purchase" are
    // fetched like any other pack.
    bool story = entry.find("_StGm") != std::string::npos &&
                 entry.find("_Purchase") == std::string::npos &&
                 entry.find("_Free") == std::string::npos;
    if (story)
        doc_._downloadContent->DownloadFilestory(entry, false, "StoryGames");
    else
        doc_._downloadContent->DownloadFiles(entry, false, showPanel,
                                             doc_.catalogue.individualcatclicked);
}

void ItemLauncher::retryDown()
{
    // Empty until a first download has been requested, so there is nothing to repeat.
    if (downloadBtnName.empty()) return;
    // Asked again as the request was made, a story game's too, without a new space check.
    doc_._downloadContent->DownloadFiles(downloadBtnName, false, isDownloadScreenReq,
                                         doc_.catalogue.individualcatclicked);
}

// Which item starts

int ItemLauncher::findItem()
{
    Catalogue& cat = doc_.catalogue;
    // The item whose pack has just arrived may not be in the playable list yet, so it is sought by
    // pack name and added first; only then can its position be asked for.
    if (playdirectly) {
        for (size_t i = 0; i < cat.items.size(); ++i) {
            if (cat.items[i].downloadname != downloadBtnName) continue;
            cat.addPlayable(int(i));
            _songPos = cat.playablePosition(int(i));
            // "Tale_Purchase" gives the name "Tale", while gamepath keeps the full pack name.
            // Without that suffix find() returns npos and the whole name is kept.
            auto cut = downloadBtnName.find("_Purchase");
            gameclicked = downloadBtnName.substr(0, cut);
            gamepath = downloadBtnName;
            return int(i);
        }
        return -1;
    }
    int i = currentItem();
    if (i < 0) return -1;
    const CatalogueItem& item = cat.items[size_t(i)];
    gameclicked = item.isSong() ? item.openfile : item.checkforinapps;
    gamepath = item.downloadname;
    return i;
}

// Games

void ItemLauncher::launchGame()
{
    doc_.mainTimeline().stop();
    doc_.music.removeInstrumental();
    doc_.engine.stopAllSounds();
    doc_.topic.gameplayed = true;
    owner_.cancelAll();

    // Besides the index, findItem() sets gameclicked and gamepath, from which the movie's path is
    // made below.
    int item = findItem();
    if (item < 0) return abandon("no item to start");
    const CatalogueItem& entry = doc_.catalogue.items[size_t(item)];
    const games::GameClass* cls = games::Registry::instance().find("Gen", entry.openfile);
    if (!cls) return abandon(fmt::format("unknown game class Gen.{}", entry.openfile));

    gameHomeBtn = doc_.library("btnBack");
    gameHomeBtn.setName("gameHomeBtn");
    gameCls = cls->make(doc_.engine);

    // The marker counts for one launch: it is copied, then cleared, so that the next game is not
    // taken for a free one.
    bool freeMarker = cmintrostr == "free";
    if (freeMarker) cmintrostr.clear();
    GameSource src = gameSource(gameclicked, gamepath, freeMarker);
    isFree = src.isFree;
    fs::path file =
        src.inStorage ? doc_.storageRoot() / src.movie : doc_.appFile(src.movie.string());
    // The load belongs to owner_, which backFromGames() and abandon() cancel together with the
    // handlers.
    doc_.engine.loadMovie(
        owner_, file, [this, cls, item](MovieResult r) { GameLoaded(std::move(r), *cls, item); });
    // Has to follow findItem(): the request may overwrite downloadBtnName, by which findItem()
    // finds an item that is to start directly.
    prefetch(item);
}

void ItemLauncher::GameLoaded(MovieResult r, const games::GameClass& cls, int item)
{
    if (!r.movie) return abandon(fmt::format("the movie of {} cannot be loaded", gameclicked));
    const XmlElement* element =
        doc_.data.gameElement(doc_.catalogue.items[size_t(item)].checkforinapps);
    // Only the RootAndHome contract does without a Game element. Turning the others back here
    // means that element is not null where the switch dereferences it.
    if (cls.contract != games::Contract::RootAndHome && !element)
        return abandon(fmt::format("no Game element named {}", gameclicked));

    MainDoc::current_activity = "GameScreen";
    loader = r.movie;
    Clip root = loader.root();
    // The order makes the layers: the game's root first, the home button over it, and then any
    // alert or download panel over both.
    doc_.engine.stage().addChild(root);
    doc_.engine.stage().addChild(gameHomeBtn);
    doc_.scalingheight(gameHomeBtn, 0.12);
    gameHomeBtn.onTap(owner_, [this] { backFromGames(); });
    raiseAlerts();
    switch (cls.contract) {
        case games::Contract::RootAndHome:
            gameCls->setHome(root, gameHomeBtn);
            break;
        case games::Contract::RootHomeAndElement:
            gameCls->setHome(root, gameHomeBtn, *element);
            break;
        case games::Contract::RootHomeElementAndFolder:
            gameCls->setHome(root, gameHomeBtn, *element, isFree);
            break;
    }
}

// Each part is tested before it is taken down, so this also serves a launch that failed halfway
// and may be called twice. The game clears up before its movie is unloaded, while the art it works
// on is still there.
void ItemLauncher::unloadCurrentSWF()
{
    doc_.stopFinalConfetti();
    if (gameCls) {
        gameCls->removeAllStuff();
        // We may be inside the game's own end step: it is destroyed at the end of the turn.
        std::shared_ptr<games::Game> dying(std::move(gameCls));
        // The lambda's copy keeps the game alive until the queued call is done. A shared_ptr can
        // be copied along with the lambda, which a captured unique_ptr would not allow.
        doc_.engine.later([dying] {});
    }
    if (loader) loader.unload();
    loader = Movie();
    if (gameHomeBtn) gameHomeBtn.removeFromParent();
    gameHomeBtn = Clip();
    // The game's sounds go with its art: the screens after it ask for others.
    if (AudioOutput* audio = doc_.engine.audio()) audio->dropDecoded();
}

void ItemLauncher::backFromGames()
{
    MainDoc::current_activity = "inside_category";
    MainDoc::previous_activity = "LoadCategorySelection";
    doc_._downloadContent->abandonDownload();
    owner_.cancelAll();
    // Without this the next launch would look for the last downloaded pack instead of the item at
    // _songPos.
    playdirectly = false;
    unloadCurrentSWF();
    // With ads on, showAd() is called in place of the scene change, not in addition to it.
    if (MainDoc::ShowAds)
        doc_.loop.showAd("INTERSTETIAL");
    else
        doc_.gotoScene(scene::LoadScrollBtn);
}

// The common way out for a launch that fails at any stage, with or without a game, movie or song
// in place. Handlers are cancelled before the clips they are bound to go.
void ItemLauncher::abandon(const std::string& why)
{
    doc_.engine.report(Problem::Kind::Other, why);
    owner_.cancelAll();
    unloadCurrentSWF();
    doc_.songScene.close();
    playdirectly = false;
    doc_.backToTopicScreen(why);
}

// Songs

void ItemLauncher::launchSong()
{
    doc_.music.removeInstrumental();
    owner_.cancelAll();
    int item = findItem();
    if (item < 0) return abandon("no song to start");
    // The song scene gets the records before it is asked to load, and the name it loads is the one
    // findItem() has just set.
    doc_.songScene.setRecords(doc_.data.songs);
    // A song that cannot start has led back to the topic screen, which asks for nothing more.
    if (!doc_.songScene.loadGenSWFFile(gameclicked))
        return abandon(fmt::format("the song {} is not in storage", gameclicked));
    prefetch(item);
}

// The prefetch asks as the item's movie starts loading; an alert or panel it put up stays over
// the item once that is on the display.
void ItemLauncher::raiseAlerts()
{
    doc_._downloadContent->raisePanel();
    doc_.spaceAlert->raise();
}

// The counterpart of backFromGames() for songs. launchSong() makes no game and loads no movie of
// its own, so there is none to unload here.
void ItemLauncher::songLeft()
{
    doc_._downloadContent->abandonDownload();
    playdirectly = false;
    owner_.cancelAll();
    doc_.gotoScene(scene::ReloadMainBtns);
}

// The following item's pack

void ItemLauncher::prefetch(int item)
{
    const auto& items = doc_.catalogue.items;
    // Also keeps the remainder below from dividing by zero.
    if (items.empty()) return;
    int p = item;
    if (playdirectly) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].downloadname == downloadBtnName) {
                p = int(i);
                break;
            }
        }
    }
    // The last item is followed by the first: of five items, 4 leads to 0. A single item is its
    // own successor.
    int q = (p + 1) % int(items.size());
    // An item without a pack name has nothing to fetch.
    if (items[size_t(q)].downloadname.empty()) return;
    innerDownload(items[size_t(q)].downloadname);
}

// Ends of downloads

void ItemLauncher::gotoRefreshFrame()
{
    Catalogue& cat = doc_.catalogue;
    if (doc_.currentScene() == scene::LoadScrollBtn && doc_.topic.shown()) {
        const std::string& finished = doc_._downloadContent->downloadedName;
        // A prefetch that was left behind and finishes late starts nothing, but its items no
        // longer offer a download that would do nothing.
        if (!childDownload_) return doc_.topic.packArrived(finished);
        // The first item of the finished pack is started as if tapped: its marker and scene are
        // taken over as in playsong(), and playdirectly tells findItem() to go by the pack's name.
        // If no item has that pack, the screen stays as it is.
        for (size_t i = 0; i < cat.items.size(); ++i) {
            if (cat.items[i].downloadname != finished) continue;
            downloadBtnName = finished;
            doc_.topic.removeTopicContent();
            playdirectly = true;
            cmintrostr = cat.items[i].inappunlockswf;
            SceneTarget to = splitScene(cat.items[i].gotoscene);
            doc_.gotoScene(to.scene, to.frame);
            return;
        }
        return;
    }
    // The items whose pack has just arrived become playable, whichever request brought it.
    addPackPlayable(cat, doc_._downloadContent->downloadedName, _songPos);
}

// After a cancel the topic screen is built afresh; anywhere else nothing changes, the playable
// list least of all.
void ItemLauncher::fn_downloadCancelled()
{
    if (doc_.currentScene() != scene::LoadScrollBtn || !doc_.topic.shown()) return;
    doc_.topic.removeTopicContent();
    doc_.gotoScene(scene::ReloadMainBtns);
}

void ItemLauncher::gotoLoadingCategory()
{
    doc_.gotoScene(scene::LoadCategorySelection);
}

}  // namespace rz::shell
