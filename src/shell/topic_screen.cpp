/*
 * Builds the topic screen from the catalogue and tears it down again. One build is a chain of
 * asynchronous loads: openingcategory starts the background, whose callback starts the tabs; the
 * last tab to come back starts the thumbnails, and the last thumbnail lays out the items and puts
 * both strips on their scrolls. Loads and taps hang on owner_, so cancelling it in
 * removeTopicContent stops a build at whatever stage it has reached. A tab switch is a teardown
 * followed by a new build, with the picture data carried over in kept_.
 */
#include "shell/topic_screen.h"

#include <fmt/format.h>
#include <algorithm>

#include "shell/main_doc.h"

namespace rz::shell {

// Walks the clip tree depth first, a parent before its children. A tab without any text gives an
// empty list, and loadtopic then leaves the strip where it is.
std::vector<std::string> tabLabels(const Clip& tab)
{
    std::vector<std::string> out;
    // A std::function rather than auto, because the lambda calls itself by name.
    std::function<void(const Clip&)> walk = [&](const Clip& c) {
        if (c.isText()) out.push_back(c.text());
        for (auto& k : c.children()) walk(k);
    };
    walk(tab);
    return out;
}

TabGroups tabGroups(const std::vector<double>& xs,
                    const std::vector<std::vector<std::string>>& labels, double W)
{
    TabGroups g;
    for (size_t k = 0; k < xs.size() && k < labels.size(); ++k) {
        // The first tab belongs to the start group wherever it stands. With W = 1000 and one-label
        // tabs at 0, 300, 600 and 900, the group gets the labels of the tabs at 0 and 300.
        if (k == 0 || xs[k] < W / 2)
            g.start.insert(g.start.end(), labels[k].begin(), labels[k].end());
    }
    // The end group takes as many tabs from the right as the start group has labels.
    size_t n = std::min(xs.size(), labels.size());
    // j counts labels but picks tabs: the two start labels of the example take the tabs at 900 and
    // 600. With two labels on each tab, the four start labels would take all four tabs, so the
    // groups can overlap.
    for (size_t j = 0; j < g.start.size() && j < n; ++j) {
        const auto& l = labels[n - 1 - j];
        g.end.insert(g.end.end(), l.begin(), l.end());
    }
    return g;
}

TopicScreen::TopicScreen(MainDoc& doc) : doc_(doc) {}
TopicScreen::~TopicScreen() = default;

bool TopicScreen::playVOPending() const
{
    return doc_.category.playVO;
}

// Gives the zero point while no scroll exists, so a caller that wants to keep the position has to
// read it before removeTopicContent.
Point TopicScreen::itemStripPosition() const
{
    return scrollAllBtn ? scrollAllBtn->givescrollPosition() : Point{};
}

Point TopicScreen::tabStripPosition() const
{
    return scrollAllCategoryBtn ? scrollAllCategoryBtn->givescrollPosition() : Point{};
}

void TopicScreen::enter()
{
    doc_.mainTimeline().stop();
    openingcategory(0);
}

// A build runs in stages, each begun once every load of the one before has come back: the
// background, the tabs, the thumbnails, and then the layout of both strips.
void TopicScreen::openingcategory(int)
{
    MainDoc::current_activity = "inside_category";
    promo::AdsHandler::hideBannerAd();
    doc_.covers.addLoadingScreen();
    doc_.music.playInstrumental();
    // A load still pending from an earlier build must not call back into this one, where it would
    // be counted as one of its own.
    owner_.cancelAll();

    scrollingButtonClip = doc_.engine.createClip("scrollingButtonClip");
    scrollingCategoryClip = doc_.engine.createClip("scrollingCategoryClip");
    doc_.engine.stage().addChild(scrollingButtonClip);
    doc_.engine.stage().addChild(scrollingCategoryClip);

    Catalogue& cat = doc_.catalogue;
    // Empty items have to be turned away here: the build moves on only from a load's callback, so
    // with no thumbnail to load the last stage would never run and the loading cover would stay
    // up.
    if (!cat.copyTopic() || cat.items.empty()) {
        removeTopicContent();
        doc_.covers.removeLoadingScreen();
        doc_.backToCategoryScreen(fmt::format("the catalogue has no topic {} of {}",
                                              cat.topicnumber, cat.categoryclicked));
        return;
    }
    // Kept art serves a single subject. used_ starts empty and replaces kept_ only when a build
    // completes, so a build of the same subject that is broken off leaves the earlier art usable.
    if (keptSubject_ != cat.categoryclicked) kept_.clear();
    keptSubject_ = cat.categoryclicked;
    used_.clear();
    const TopicRecord& t = cat.topics[size_t(cat.topicnumber)];
    loadArt(t.background, [this](MovieResult r) { onbginnerLoaded(std::move(r)); });
}

void TopicScreen::loadArt(const std::string& file, std::function<void(MovieResult)> done)
{
    // Notes the data in used_ under its file name whether it was loaded or came from kept_.
    // Without the second case, art that was reused once would be gone at the following build.
    auto use = [this, file, done = std::move(done)](MovieResult r) {
        if (r.movie) used_[file] = r.movie.data();
        done(std::move(r));
    };
    if (auto it = kept_.find(file); it != kept_.end()) {
        // On a later turn, as a load would come back.
        doc_.engine.delay(owner_, 0, [this, data = it->second, use] {
            use({doc_.engine.adopt(data), {}});
        });
        return;
    }
    doc_.engine.loadMovie(owner_, doc_.appFile("allswfs/" + file), use);
}

void TopicScreen::onbginnerLoaded(MovieResult r)
{
    // A background that cannot be loaded leaves bgClip empty and the build goes on without it,
    // since the next stage starts either way. The clip stays hidden until onbtninnerLoaded shows
    // everything together.
    if (!bgClip && r.movie) {
        bgMovie_ = r.movie;
        Clip root = r.movie.root();
        if (Clip bg = root.find("bg")) {
            doc_.scalingheight(bg, 1);
            doc_.placing(bg, doc_._width / 2, 0);
        }
        bgClip = root;
        bgClip.hide();
        // Under the strips, above the scene.
        doc_.engine.stage().addChildAt(bgClip, doc_.engine.stage().indexOf(scrollingButtonClip));
    }
    loadingInnerLogo();
}

void TopicScreen::loadingInnerLogo()
{
    // The counter and both vectors are ready before the first load starts: callbacks write by
    // topic index in whatever order they come, and compare their count with the vector's size.
    onlogotemp = 0;
    const auto& topics = doc_.catalogue.topics;
    logoClip.assign(topics.size(), Clip());
    logoMovies_.assign(topics.size(), Movie());
    for (size_t k = 0; k < topics.size(); ++k) {
        loadArt(topics[k].logo, [this, k](MovieResult r) {
            if (r.movie && r.movie.root().find("button")) {
                logoMovies_[k] = r.movie;
                logoClip[k] = r.movie.root();
            }
            // A failed tab is counted too, otherwise a single missing file would hold up the build
            // for good.
            if (++onlogotemp == int(logoClip.size())) onlogoinnerLoaded();
        });
    }
}

// Sets the tabs edge to edge. A topic without a tab takes no room: if topic 1 failed, topic 2 is
// placed at the right edge of topic 0.
void TopicScreen::onlogoinnerLoaded()
{
    const auto& topics = doc_.catalogue.topics;
    const int current = doc_.catalogue.topicnumber;
    const double W = doc_._width;
    Clip last;
    double firstY = 0;
    int placed = 0;
    for (size_t k = 0; k < logoClip.size(); ++k) {
        Clip root = logoClip[k];
        if (!root) continue;
        Clip button = root.child("button");
        // Scaled before it is placed, because the position of the next tab is taken from this
        // one's width.
        if (auto rule = parseScaleRule(topics[k].logoscale))
            applyScaleRule(button, *rule, doc_.screen());
        scrollingCategoryClip.addChild(root);
        if (!last) {
            doc_.placing(button, 0, 0);
            firstY = button.y();
        } else {
            doc_.placing(button, last.x() + last.width(), firstY);
        }
        button.gotoAndStop(1);
        root.hide();
        // The current tab gets no tap handler, so a tap on it does not rebuild the same screen.
        if (int(k) != current) root.onTap(owner_, loadtopic(int(k)));
        last = button;
        ++placed;
    }
    // Marks the end of the tab strip: its x tells placeItems whether the tabs need to scroll, and
    // gives addAllCategoryInScroll its ratio.
    extraspacemc2 = doc_.library("extraspace");
    scrollingCategoryClip.addChild(extraspacemc2);
    if (last) {
        if (placed == 1) {
            doc_.scalingheight(extraspacemc2, 0.01);
            doc_.placing(extraspacemc2, last.x() + last.width() + 0.03 * W, 0);
        } else {
            doc_.scalingheight(extraspacemc2, 0.3);
            doc_.placing(extraspacemc2, last.x() + last.width(), 0);
        }
    }

    // Lists loaded tabs only, so an index in here is not a topic index; both vectors skip the same
    // tabs and stay in step.
    std::vector<double> xs;
    std::vector<std::vector<std::string>> labels;
    for (auto& c : logoClip) {
        if (!c) continue;
        Clip b = c.child("button");
        xs.push_back(b.x());
        labels.push_back(tabLabels(b));
    }
    TabGroups groups = tabGroups(xs, labels, W);
    beginingRasengan = std::move(groups.start);
    endingRasengan = std::move(groups.end);
    // The current topic may be one whose tab failed to load, so its slot is checked before the
    // button goes to frame 2.
    if (current < int(logoClip.size()) && logoClip[size_t(current)])
        logoClip[size_t(current)].child("button").gotoAndStop(2);
    loadingInnerBtn();
}

void TopicScreen::loadingInnerBtn()
{
    onbuttontemp = 0;
    const auto& items = doc_.catalogue.items;
    btnClip.assign(items.size(), Clip());
    btnMovies_.assign(items.size(), Movie());
    for (size_t i = 0; i < items.size(); ++i) {
        loadArt(items[i].thumbnail, [this, i](MovieResult r) {
            if (r.movie && r.movie.root().find("btn")) {
                btnMovies_[i] = r.movie;
                btnClip[i] = r.movie.root();
            } else if (r.movie) {
                // A movie without btn is treated like a missing thumbnail: its slot stays empty
                // and placeItems passes over it, while the count below still goes up.
                doc_.engine.report(Problem::Kind::MissingChild,
                                   fmt::format("the thumbnail of {} has no btn",
                                               doc_.catalogue.items[i].checkforinapps));
            }
            if (++onbuttontemp == int(btnClip.size())) onbtninnerLoaded();
        });
    }
}

// Sorts the items into playable and still to download, and sets their buttons in columns of two.
// With H = 1000, buttons of 200 by 300 and iphonex off, the first stands at x 130, y 150, the
// second below it at x 130, y 480, and the third opens the next column at x 370, y 150.
void TopicScreen::placeItems()
{
    Catalogue& cat = doc_.catalogue;
    const double W = doc_._width, H = doc_._height;
    cat.alldownloadedsongs.clear();
    cat.downloadRemainArr.clear();
    Clip previous;
    int column = 0;  // items placed so far: even ones open a column in the top row
    for (size_t i = 0; i < cat.items.size(); ++i) {
        const CatalogueItem& item = cat.items[i];
        // An item with no downloadname needs no files and is playable at once. A clickDisabled
        // item goes into neither list and gets no tap handler.
        bool playable = !item.clickDisabled() &&
                        (item.downloadname.empty() || doc_._downloadContent->checkingFileInDevice(
                                                          item.downloadname, item.nooffiles));
        // Filled before the thumbnail check below, so an item without a picture is still listed as
        // playable or waiting.
        if (playable)
            cat.alldownloadedsongs.push_back(int(i));
        else if (!item.clickDisabled())
            cat.downloadRemainArr.push_back(int(i));

        if (!btnClip[i]) continue;  // a thumbnail that could not be loaded is left out
        Clip btn = btnClip[i].child("btn");
        if (auto rule = parseScaleRule(item.scale)) applyScaleRule(btn, *rule, doc_.screen());
        scrollingButtonClip.addChild(btn);
        // packArrived finds the button again by this catalogue index. The child position would not
        // do, since items without a thumbnail have no button in the strip.
        btn.setProp("item", std::to_string(i));
        double w = btn.width(), h = btn.height();
        if (!previous) {
            doc_.placing(btn, w / 2 + 0.03 * H + (doc_.iphonex ? 0.05 * W : 0), 0.15 * H);
        } else if (column % 2 == 1) {
            doc_.placing(btn, previous.x(), 0.15 * H + h + 0.03 * H);
        } else {
            doc_.placing(btn, previous.x() + previous.width() + 0.04 * H, 0.15 * H);
        }
        // Counts buttons and not catalogue items, so a left-out thumbnail leaves no hole in the
        // grid.
        ++column;
        previous = btn;
        btn.gotoAndStop(1);
        if (item.clickDisabled()) continue;
        if (playable) {
            makePlayable(btn, int(i));
        } else {
            btn.gotoAndStop(2);
            btn.onTap(owner_, doc_.launcher.downloadsong(item.downloadname, item.nooffiles));
        }
    }
    extraspacemc = doc_.library("extraspace");
    scrollingButtonClip.addChild(extraspacemc);
    doc_.scalingwidth(extraspacemc, 0.02);
    // A button's x is its centre, hence half a width to its right edge. In the example with three
    // items this gives 370 + 100 + 30 = 500, which does not scroll on a screen 1000 wide.
    double endX = previous ? previous.x() + previous.width() / 2 + 0.03 * H : 0;
    doc_.placing(extraspacemc, endX, 0);
    scrollableContent = endX > W;
    scrollableContentcat = extraspacemc2 && extraspacemc2.x() > W;
}

void TopicScreen::makePlayable(const Clip& btn, int index)
{
    btn.on(Pointer::Tap, owner_,
           [this, index](const PointerEvent& ev) { doc_.launcher.playsong(index, ev.target); });
}

// Several items may share one pack, so the loop goes on after a match. An item moves only if it is
// still waiting and its files are found on the device, so a second call for the same pack changes
// nothing.
void TopicScreen::packArrived(std::string_view pack)
{
    Catalogue& cat = doc_.catalogue;
    for (size_t i = 0; i < cat.items.size(); ++i) {
        const CatalogueItem& item = cat.items[i];
        // Looked up afresh for each item, because the erase below invalidates iterators into the
        // vector.
        auto waiting =
            std::find(cat.downloadRemainArr.begin(), cat.downloadRemainArr.end(), int(i));
        if (item.downloadname != pack || waiting == cat.downloadRemainArr.end()) continue;
        if (!doc_._downloadContent->checkingFileInDevice(item.downloadname, item.nooffiles))
            continue;
        cat.downloadRemainArr.erase(waiting);
        cat.addPlayable(int(i));
        for (const Clip& btn : scrollingButtonClip.children()) {
            if (btn.prop("item") != std::to_string(i)) continue;
            // The download handler has to go before the play handler is added, or one tap would
            // start both.
            btn.off(Pointer::Tap, owner_);
            btn.gotoAndStop(1);
            makePlayable(btn, int(i));
        }
    }
}

void TopicScreen::onbtninnerLoaded()
{
    // The finished build's art becomes the kept set, and files it did not use are dropped, so
    // kept_ holds the pictures of one build at most.
    kept_ = std::move(used_);
    used_.clear();
    // Has to run before the scrolls are made: they read the end marker and the two scrollable
    // flags it sets.
    placeItems();
    if (bgClip) bgClip.show();
    for (auto& c : logoClip) {
        if (c) c.show();
    }
    addAllBtnInScroll();
    if (!bgfortabs) {
        bgfortabs = doc_.library("tabsBG");
        bgfortabs.setName("CategoryBgPanel");
        Clip firstTab;
        for (auto& c : logoClip) {
            // The first tab that did load gives the panel its height and y; if there is none, the
            // panel keeps its own height and is placed at y 0.
            if (c && !firstTab) firstTab = c.child("button");
        }
        bgfortabs.setWidth(doc_._width);
        if (firstTab) bgfortabs.setHeight(firstTab.height());
        doc_.placing(bgfortabs, 0, firstTab ? firstTab.y() : 0);
        doc_.engine.stage().addChild(bgfortabs);
    }
    // The tab strip goes on the stage after its panel, and the home button after both, so that
    // neither ends up underneath.
    addAllCategoryInScroll();
    if (!backtocat) {
        const double H = doc_._height;
        backtocat = doc_.library("btnHome");
        backtocat.setName("backtocat");
        doc_.scalingheight(backtocat, 0.1);
        doc_.placing(backtocat, doc_.iphonex ? 0.03 * H : 0.02 * H, 0.01 * H);
        doc_.engine.stage().addChild(backtocat);
        backtocat.onTap(owner_, [this] { backtocatfromgames(); });
    }
    // Plays once per request: the flag is cleared even when no subject matches, so a later tab
    // switch does not speak the name again.
    if (doc_.category.playVO) {
        if (const Subject* s = subjectNamed(doc_.catalogue.categoryclicked)) {
            voOwner_.cancelAll();
            panelVoiceOverChan = doc_.engine.play(voOwner_, doc_.appFile(s->voice));
        }
        doc_.category.playVO = false;
    }
}

void TopicScreen::addAllBtnInScroll()
{
    const double W = doc_._width, H = doc_._height;
    containerAllBtnScroll =
        std::make_unique<RectangleSprite>(doc_.engine, 0xFFFFFF, 0, 0, int(W), int(H), 0);
    containerAllBtnScroll->clip().setName("containerAllBtnScroll");
    Clip stage = doc_.engine.stage();
    // The box takes the strip's place in the stacking order. The index must be read before the
    // strip moves into the box, as it is no longer a direct child of the stage afterwards.
    stage.addChildAt(*containerAllBtnScroll, stage.indexOf(scrollingButtonClip));
    containerAllBtnScroll->clip().addChild(scrollingButtonClip);
    scrollAllBtn = std::make_unique<ScrollController>(doc_.engine);
    // A strip that overruns the screen only slightly scrolls but shows no hand: at W = 1000 it has
    // to be wider than 1050.
    const bool showHand = scrollableContent && scrollingButtonClip.width() > 1.05 * W;
    if (scrollableContent) {
        scrollAllBtn->horizontalScrollingEnabled = true;
        scrollAllBtn->verticalScrollingEnabled = false;
    } else {
        scrollAllBtn->horizontalScrollingEnabled = false;
        scrollAllBtn->verticalScrollingEnabled = false;
    }
    double stripW = scrollingButtonClip.width();
    // The share of the strip that lies before the end marker: a marker at 1200 in a strip 1250
    // wide gives 0.96. A strip of no width gets 1, which avoids a division by zero.
    double ratio = stripW > 0 ? extraspacemc.x() / stripW : 1;
    scrollAllBtn->addScrollControll(scrollingButtonClip, *containerAllBtnScroll, {0, 0, W, H},
                                    std::nullopt, 1, ratio);
    // The saved position serves one build, the one after a game; with the flag reset, a later tab
    // switch starts its items from the beginning.
    if (gameplayed) {
        scrollAllBtn->scrollTo(btnScrollPosition.value_or(Point{}));
        gameplayed = false;
    } else {
        btnScrollPosition = Point{};
        scrollAllBtn->scrollTo({0, 0});
    }
    // Placed once the strip has its scroll position, clear of what the child reads on a card.
    if (showHand) {
        std::vector<Rect> captions;
        for (auto& btn : scrollingButtonClip.childrenNamedLike("btn")) {
            for (auto part : {"label", "badge"}) {
                if (Clip c = btn.find(part)) captions.push_back(c.bounds(Clip()));
            }
        }
        doc_.covers.addHandIndicator(captions, 0.17 * H);
    }
    doc_.covers.removeLoadingScreen();
    if (MainDoc::ShowAds) promo::AdsHandler::showBannerAd();
}

void TopicScreen::addAllCategoryInScroll()
{
    const double W = doc_._width, H = doc_._height;
    categoryAllBtnScroll = std::make_unique<RectangleSprite>(doc_.engine, 0xFFFFFF, int(0.056 * W),
                                                             0, int(0.9 * W), int(0.2 * H), 0);
    categoryAllBtnScroll->clip().setName("categoryAllBtnScroll");
    doc_.engine.stage().addChild(*categoryAllBtnScroll);
    categoryAllBtnScroll->clip().addChild(scrollingCategoryClip);
    scrollAllCategoryBtn = std::make_unique<ScrollController>(doc_.engine);
    scrollAllCategoryBtn->horizontalScrollingEnabled = scrollableContentcat;
    scrollAllCategoryBtn->verticalScrollingEnabled = false;
    double stripW = scrollingCategoryClip.width();
    double ratio = stripW > 0 && extraspacemc2 ? extraspacemc2.x() / stripW : 1;
    scrollAllCategoryBtn->addScrollControll(scrollingCategoryClip, *categoryAllBtnScroll,
                                            {0.056 * W, 0, 0.934 * W, 0.22 * H}, std::nullopt, 1,
                                            ratio);
    // Unlike the item strip, the tabs take up their saved position at every build, so the bar
    // stays where loadtopic left it.
    scrollAllCategoryBtn->scrollTo(btnScrollPositionNewlayout.value_or(Point{}));
}

std::function<void()> TopicScreen::loadtopic(int k)
{
    return [this, k] {
        Clip tab = logoClip[size_t(k)];
        if (scrollableContentcat && tab) {
            for (auto& label : tabLabels(tab)) {
                auto in = [&](const std::vector<std::string>& g) {
                    return std::find(g.begin(), g.end(), label) != g.end();
                };
                // The start group is asked first, so a label that is in both groups sends the
                // strip left.
                if (in(beginingRasengan)) {
                    scrollAllCategoryBtn->scrollToLeft();
                } else if (in(endingRasengan)) {
                    scrollAllCategoryBtn->scrollToRight();
                } else {
                    Clip b = tab.child("button");
                    double onScreen = b.localToGlobal({0, 0}).x;
                    // Centres the tab: on a screen 1000 wide, with the strip at 200 and a tab 200
                    // wide showing at 600, the target is 200 + 600 + 100 - 500 = 400.
                    scrollAllCategoryBtn->scrollTo(
                        {tabStripPosition().x + onScreen + b.width() / 2 - doc_._width / 2, 0});
                }
            }
        }
        // Read before the teardown, which destroys the controller and would leave only the zero
        // point to save.
        btnScrollPositionNewlayout = tabStripPosition();
        removeTopicContent();
        doc_.catalogue.topicnumber = k;
        openingcategory(0);
    };
}

void TopicScreen::backtocatfromgames()
{
    // The voice-over does not hang on owner_, so the teardown below would let it play on into the
    // category screen.
    voOwner_.cancelAll();
    panelVoiceOverChan = Channel();
    btnScrollPosition = Point{};
    btnScrollPositionNewlayout = Point{};
    removeTopicContent();
    letArtGo();
    doc_.gotoScene(scene::LoadCategorySelection);
}

// The subject name goes together with the art, so even the same subject is loaded from its files
// the next time.
void TopicScreen::letArtGo()
{
    kept_.clear();
    used_.clear();
    keptSubject_.clear();
}

// Copes with a build that stopped at any stage, so parts are checked before they are removed. The
// art maps and saved scroll positions are left alone for the next build.
void TopicScreen::removeTopicContent()
{
    MainDoc::previous_activity = "HomeScreen";
    MainDoc::current_activity = "LoadCategorySelection";
    // Comes before the vectors are emptied: a late load callback would write into logoClip or
    // btnClip by an index that no longer exists.
    owner_.cancelAll();
    for (Clip* c : {&backtocat, &bgfortabs}) {
        if (*c) c->removeFromParent();
        *c = Clip();
    }
    doc_.covers.removeMainIndicator();
    if (scrollingButtonClip) {
        while (scrollingButtonClip.numChildren() > 0)
            scrollingButtonClip.removeChild(scrollingButtonClip.childAt(0));
    }
    if (bgClip) bgClip.removeFromParent();
    bgClip = Clip();
    bgMovie_.unload();
    bgMovie_ = Movie();
    // Serves both strips. The controller lets go of the strip before it is destroyed, and the box
    // goes with it.
    auto down = [](Clip& strip, std::unique_ptr<RectangleSprite>& box,
                   std::unique_ptr<ScrollController>& scroll) {
        if (strip) strip.removeFromParent();
        if (box) box->clip().removeFromParent();
        if (scroll) scroll->removeScrollControll();
        strip = Clip();
        box.reset();
        scroll.reset();
    };
    down(scrollingButtonClip, containerAllBtnScroll, scrollAllBtn);
    down(scrollingCategoryClip, categoryAllBtnScroll, scrollAllCategoryBtn);
    for (auto& m : logoMovies_) m.unload();
    for (auto& m : btnMovies_) m.unload();
    logoMovies_.clear();
    btnMovies_.clear();
    logoClip.clear();
    btnClip.clear();
    extraspacemc = extraspacemc2 = Clip();
    doc_.catalogue.clearForTeardown();
}

}  // namespace rz::shell
