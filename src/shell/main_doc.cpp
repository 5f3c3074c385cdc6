/*
 * Loads the main movie, uses its timeline as the app's state machine and connects the screen
 * objects to it. Going to a scene moves the playhead, and the script on the frame it lands on runs
 * the object in charge; engine events and hooks reach the same objects from outside the timeline.
 * The static current_activity runs alongside the scene and decides most of what the back key does,
 * so code that changes screen has to keep the two in step. Construction must be complete before
 * start() shows the splash, which leads on to the home screen.
 */
#include "shell/main_doc.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sstream>

#include "games/base/sounds.h"
#include "platform/files.h"
#include "platform/store.h"

namespace rz::shell {

namespace fs = std::filesystem;

MainDoc* MainDoc::instance = nullptr;
std::string MainDoc::platform = "ANDROID";
std::string MainDoc::current_activity = "_";
std::string MainDoc::previous_activity = "_";
bool MainDoc::ShowAds = true;

// The screen objects receive a reference to a document that is still being built, and the song
// hooks capture it too, so the hooks may be called only once construction is over. The body's
// order matters: the movie first, then the screen size, then the objects that take that size or
// the movie's art.
MainDoc::MainDoc(Engine& e, Host h)
    : engine(e),
      host(std::move(h)),
      covers(*this),
      music(*this),
      home(*this),
      category(*this),
      topic(*this),
      launcher(*this),
      loop(*this),
      gate(*this),
      settings(*this),
      songScene(e, songs::SongScene::Hooks{
                       .addCover =
                           [this] {
                               // addCover() runs first because the song scene is handed the
                               // dialogCover that stands after it.
                               covers.addCover();
                               return covers.dialogCover;
                           },
                       .removeCover = [this] { covers.removeCover(); },
                       .inSongScene = [this] { return currentScene() == scene::LoadNRRhymes; },
                       .started = [this] { launcher.raiseAlerts(); },
                       .failed = [this](const std::string& why) { launcher.abandon(why); },
                       .ended = [this] { loop.gotoRhymeComplete(); },
                       .left = [this] { launcher.songLeft(); },
                   })
{
    MainDoc::platform = host.device.platformName();
    current_activity = previous_activity = "_";
    ShowAds = true;

    // Loaded synchronously, since the code below needs the root at once; a failure ends
    // construction with the loader's message.
    MovieResult m = engine.loadMovieNow(appFile(mainMoviePath));
    if (!m.movie) throw std::runtime_error(m.error);
    main_ = m.movie;
    root_ = main_.root();
    root_.setName("MainDoc");
    root_.stop();
    engine.setLibrary(main_);
    // Index 0 puts the timeline beneath whatever else is added to the stage.
    engine.stage().addChildAt(root_, 0);

    registerFrameScripts();
    instance = this;
    AndroidHandler::init(*this);
    // May widen the stage, so it comes before iphonex, Global and the space alert's panel read the
    // size. A 1536 by 768 stage has a ratio of 2 and sets iphonex; 1024 by 768, about 1.33, does
    // not.
    displaySettings();
    iphonex = _width / _height >= 1.8;
    Global::setStageDimensions(engine, host.device);
    promo::FirebaseHandler::init();
    moreAppIconDataObj = std::make_unique<promo::moreAppIconData>(engine);
    homeIcon = std::make_unique<promo::HomePromoIcon>(
        engine, *moreAppIconDataObj,
        promo::HomeIconHost{[this] { return currentScene() == scene::HomeScreen; },
                            [this] { gate.setParentalLock("smallVideo"); }});
    promoMovies = std::make_unique<promo::PromoMovies>(
        engine,
        promo::PromoMoviesHost{[](std::string_view a) { current_activity = a; },
                               [] { return ShowAds; }, [this] { gate.setParentalLock("clip"); },
                               [this] { category.raiseHomeButton(); }});
    promo::MoreApps::init();
    swfPathString = std::string(content::swfPathString);
    data.load(engine);
    // A copy takes the device pointer, leaving the setup in host as it was given.
    content::DownloadSetup downloads = host.downloads;
    downloads.device = &host.device;
    _downloadContent =
        std::make_unique<content::DownloadDataDocClass>(engine, std::move(downloads));
    spaceAlert =
        std::make_unique<content::SpaceAlert>(engine, content::PanelScreen{_width, _height});
    subscribeEvents();
    loadFinalConfetti();
    deleteoldgames();
    promo::FBRemoteConfig::setup(engine, host.storeDir);
    promo::AdsHandler::init(engine);
    for (auto ev :
         {promo::interstitialError, promo::interstitialOpened, promo::interstitialClosed}) {
        // One handler serves the three events and tells them apart by this name, which the
        // callback holds as its own copy.
        std::string name(ev);
        engine.on(ev, owner_, [this, name] { loop.adShowEventFunction(name); });
    }
    covers.appVersion = covers.getAppVersion();
}

// Callbacks are cancelled before the objects they reach go away. The promotion objects are reset
// here because their hooks use gate and category, members declared after them and so destroyed
// earlier if this were left to the compiler.
MainDoc::~MainDoc()
{
    owner_.cancelAll();
    if (sidePanel) sidePanel->destroy();
    sidePanel.reset();
    promoMovies.reset();
    homeIcon.reset();
    topic.removeTopicContent();
    launcher.unloadCurrentSWF();
    // A document built later may have taken over the pointer, which then has to stay.
    if (instance == this) instance = nullptr;
}

void MainDoc::start()
{
    splash();
}

// Scenes

void MainDoc::registerFrameScripts()
{
    struct Script
    {
        std::string_view scene;
        int frame;
        void (MainDoc::*run)();
    };
    // Frames count from 1 at the scene's label: with LoadGames at timeline frame 40, its frame 2
    // is 41. A missing scene throws here, at start-up, instead of surfacing when a child reaches
    // it.
    auto at = [this](std::string_view s, int frame, std::function<void()> f) {
        if (!root_.hasLabel(s))
            throw std::runtime_error(fmt::format("the main movie has no scene {}", s));
        root_.setFrameScript(root_.frameOfLabel(s) + frame - 1, owner_, std::move(f));
    };
    at(scene::SplashScreen, 1, [this] { splash(); });
    at(scene::HomeScreen, 1, [this] { home.enter(); });
    at(scene::LoadMainXml, 1, [this] {
        root_.stop();
        auto text = readAppFile(appFile("mainbuttons.xml"));
        try {
            // Throwing for a missing file sends it down the same path as a malformed one, back to
            // the category screen.
            if (!text) throw XmlError("missing");
            catalogue.processBtnXML(*text);
        } catch (const XmlError& e) {
            return backToCategoryScreen(
                fmt::format("mainbuttons.xml cannot be read: {}", e.what()));
        }
        gotoScene(scene::LoadScrollBtn);
    });
    at(scene::LoadCategorySelection, 1, [this] { category.enter(); });
    at(scene::LoadScrollBtn, 1, [this] { topic.enter(); });
    at(scene::LoadGames, 1, [this] { launcher.launchGame(); });
    // The second frame of the same scene carries the transition, so gotoScene needs frame 2 to
    // reach it.
    at(scene::LoadGames, 2, [this] { loop.transition(); });
    at(scene::ReloadMainBtns, 1, [this] { loop.relay(); });
    at(scene::LoadNRRhymes, 1, [this] { launcher.launchSong(); });
    at(scene::SettingPanel, 1, [this] { settings.enter(); });
}

void MainDoc::subscribeEvents()
{
    engine.on(promo::valueFetched, owner_, [this] { loop.changeShowAds(); });
    engine.on("retryDownload", owner_, [this] { launcher.retryDown(); });
    engine.on("contentDownloadedForOther", owner_, [this] { launcher.gotoRefreshFrame(); });
    engine.on(games::contentOver, owner_, [this] { loop.gotoNextGameFrame(); });
    engine.on(games::finalConfetti, owner_, [this] { playfinalconfetti(); });
    engine.on("againTryDownload", owner_, [this] { launcher.fn_downloadCancelled(); });
}

// The celebration movie stands on the display root from its load on, hidden on its first frame.
void MainDoc::loadFinalConfetti()
{
    engine.loadMovie(owner_, appFile(finalConfettiMoviePath), [this](MovieResult r) {
        Clip clip = r.movie ? r.movie.root().find("finalconfetti") : Clip();
        if (!clip) {
            // The movie may have loaded without the clip; it is unloaded, and finalconfetti_ stays
            // empty, which playfinalconfetti() takes as having no celebration.
            if (r.movie) r.movie.unload();
            engine.report(Problem::Kind::BadFile, "the final celebration has no finalconfetti");
            return;
        }
        confettiMovie_ = r.movie;
        engine.stage().addChild(confettiMovie_.root());
        scalingheight(clip, 1.01);
        clip.moveTo({_width / 2, _height / 2});
        clip.gotoAndStop(1);
        clip.hide();
        finalconfetti_ = clip;
    });
}

// A game that leaves its celebration to the shell: the confetti plays over the game's last
// picture with a chime and a praise voice, then the shell goes on to the next item. Without the
// celebration movie the chime and praise ring out over the way to the next item; they start once
// the game is gone, as its teardown silences every sound.
void MainDoc::playfinalconfetti()
{
    const auto& praise = games::praiseSet;
    const std::string& name = praise[size_t(engine.random().below(int(praise.size())))];
    const auto chime = appFile("CommonSounds/Sfx/SfxWindChime7.mp3");
    const auto voice = appFile(std::string(games::sounds::sharedVoices) + name + ".mp3");
    if (!finalconfetti_) {
        loop.gotoNextGameFrame();
        engine.play(owner_, chime);
        engine.play(owner_, voice);
        return;
    }
    // Over the game, under its home button, which goes on answering.
    confettiMovie_.root().raise();
    if (launcher.gameHomeBtn) launcher.gameHomeBtn.raise();
    finalconfetti_.show();
    finalconfetti_.gotoAndPlay(1);
    confettiChime_ = engine.play(owner_, chime);
    confettiPraise_ = engine.play(owner_, voice);
    // Stopping comes first: it hides the confetti and silences its sounds before the loop moves to
    // the next item.
    finalconfetti_.onLastFrame(owner_, [this] {
        stopFinalConfetti();
        loop.gotoNextGameFrame();
    });
}

// Also serves to break off a celebration midway. Clearing the last frame's script keeps the
// interrupted clip from sending the loop on to the next item. Without a loaded clip there is
// nothing to do.
void MainDoc::stopFinalConfetti()
{
    if (!finalconfetti_) return;
    finalconfetti_.clearFrameScript(finalconfetti_.totalFrames());
    finalconfetti_.gotoAndStop(1);
    finalconfetti_.hide();
    confettiChime_.stop();
    confettiPraise_.stop();
}

// An unknown scene is reported and the playhead stays where it is, so the current screen remains.
void MainDoc::gotoScene(std::string_view name, int frame)
{
    if (!root_.hasLabel(name)) {
        engine.report(Problem::Kind::MissingLabel, fmt::format("no scene {}", name));
        return;
    }
    root_.gotoAndStop(root_.frameOfLabel(name) + frame - 1);
}

std::string MainDoc::currentScene() const
{
    return root_.currentLabel().value_or("");
}

Clip MainDoc::sceneArt(std::string_view name) const
{
    return root_.child(name);
}

Clip MainDoc::library(std::string_view exportName) const
{
    return engine.createFromLibrary(exportName);
}

fs::path MainDoc::appFile(std::string_view relative) const
{
    return engine.appDir() / fs::path(std::string(relative));
}

fs::path MainDoc::storageRoot() const
{
    return engine.storageDir() / swfPathString;
}

void MainDoc::backToTopicScreen(std::string_view why)
{
    spdlog::warn("back to the topic screen: {}", why);
    covers.removeLoadingScreen();
    current_activity = "inside_category";
    // When the playhead already stands on the topic scene, the way back goes through
    // ReloadMainBtns, whose script runs loop.relay(), instead of to the frame it is on.
    if (currentScene() == scene::LoadScrollBtn)
        gotoScene(scene::ReloadMainBtns);
    else
        gotoScene(scene::LoadScrollBtn);
}

void MainDoc::backToCategoryScreen(std::string_view why)
{
    engine.report(Problem::Kind::BadFile, std::string(why));
    covers.removeLoadingScreen();
    gotoScene(scene::LoadCategorySelection);
}

// Start-up

void MainDoc::displaySettings()
{
    Screen s = landscapeScreen(host.device, engine.width(), engine.height());
    if (s.W != engine.width()) engine.setScreenWidth(s.W);
    _width = engine.width();
    _height = engine.height();
}

void MainDoc::deleteoldgames()
{
    content::deleteoldgames(engine.storageDir());
}

// Both start() and the splash scene's frame script come here. The splash plays at 60 frames a
// second, and its last frame puts the rate to 24 before the home screen opens.
void MainDoc::splash()
{
    ShowAds = promo::FBRemoteConfig::canShowAds();
    engine.setFrameRate(60);
    root_.stop();
    current_activity = "SplashScreen";
    Clip logo = root_.child("wob_main");
    scalingheight(logo, 1.0);
    Rect b = logo.bounds(root_);
    // Centres by the visible bounds, as the registration point may lie elsewhere: with x at 100, a
    // bounds centre of 150 and a width of 1024, x becomes 462 and the centre lands on 512.
    logo.moveTo({logo.x() + _width / 2 - b.centre().x, logo.y() + _height / 2 - b.centre().y});
    splashChannel_ = engine.play(owner_, appFile("AlertSounds/splashSnd.mp3"));
    logo.onLastFrame(owner_, [this] {
        Clip logo = root_.child("wob_main");
        // The script is removed and the clip stopped on frame 1 so that the ending does not run
        // again.
        logo.clearFrameScript(logo.totalFrames());
        logo.gotoAndStop(1);
        engine.setFrameRate(24);
        splashChannel_.stop();
        splashChannel_ = Channel();
        gotoScene(scene::HomeScreen);
    });
}

// The back key and the life-cycle

MainDoc* AndroidHandler::doc_ = nullptr;

// The document is noted on every platform, but the listeners are added on the two named ones
// alone. They hang on the document's owner and end when it is cancelled.
void AndroidHandler::init(MainDoc& doc)
{
    doc_ = &doc;
    if (MainDoc::platform != "ANDROID" && MainDoc::platform != "AMAZON") return;
    Engine& e = doc.engine;
    e.on("deactivate", doc.owner(), [] { onMinimize(); });
    e.on("activate", doc.owner(), [] { onMaximize(); });
    e.onBackKey(doc.owner(), [] { onBack(); });
}

void AndroidHandler::onMinimize()
{
    if (doc_) doc_->engine.setVolume(0);
}

void AndroidHandler::onMaximize()
{
    if (doc_) doc_->engine.setVolume(1);
}

// The checks go from the most pressing state to the most general. A loading cover swallows the
// key, a running transition or the song scene comes next, and only then does current_activity
// choose. An activity without a branch, such as the initial "_", ignores the key.
void AndroidHandler::onBack()
{
    if (!doc_) return;
    MainDoc& d = *doc_;
    if (d.covers.loadingShown()) return;
    if (d.loop.isTransitionOn) {
        // The transition is stopped before leaving, so it cannot carry on to the next item once
        // the game is being left.
        d.loop.stopTransition();
        d.launcher.backFromGames();
        return;
    }
    if (d.currentScene() == scene::LoadNRRhymes) {
        d.songScene.backKey();
        return;
    }
    const std::string& a = MainDoc::current_activity;
    if (a == "SplashScreen" || a == "HomeScreen") {
        if (d.host.exit) d.host.exit();
    } else if (a == "GameScreen") {
        // The key works here only while the home button is on stage, giving it the same reach as
        // that button.
        if (d.launcher.gameHomeShown()) d.launcher.backFromGames();
    } else if (a == "ParentalLock") {
        d.gate.backunlockIn();
    } else if (a == "LoadCategorySelection") {
        if (d.category.shown()) d.category.goBackToRozuvSelection();
    } else if (a == "inside_category") {
        // The content is taken down before the move to the categories; if the topic is not shown,
        // the key does nothing.
        if (d.topic.shown()) {
            d.topic.removeTopicContent();
            d.launcher.gotoLoadingCategory();
        }
    } else if (a == "SettingScreen") {
        d.settings.backtocatfromsettings();
    } else if (a == "AnimatedMoreApps") {
        if (d.promoMovies && d.promoMovies->open()) d.promoMovies->onClickMoreAppCloseBtn();
    }
}

}  // namespace rz::shell
