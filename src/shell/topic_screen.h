#pragma once

// The topic screen: the topic's background, a bar of topic tabs along the top and the topic's
// items as thumbnail buttons in two rows below, each strip on its own scroll. It is built from
// the catalogue each time its scene is entered and at each tab switch, under the loading cover,
// and shown in one piece.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "shell/scroll_controller.h"

namespace rz::shell {

class MainDoc;

class TopicScreen
{
  public:
    explicit TopicScreen(MainDoc& doc);
    ~TopicScreen();

    void enter();  // the script of "LoadScrollBtn"
    void openingcategory(int category = 0);
    void removeTopicContent();
    // The subject is left, whichever way: the art kept for its next build goes.
    void letArtGo();
    void backtocatfromgames();
    bool shown() const { return bool(backtocat) && backtocat.onStage(); }
    // A pack that arrived while the screen is up: its items become playable where they stand.
    void packArrived(std::string_view pack);

    // Positions kept across builds.
    std::optional<Point> btnScrollPosition;           // the item strip, after a game
    std::optional<Point> btnScrollPositionNewlayout;  // the tab strip
    bool gameplayed = false;
    bool playVOPending() const;
    Point itemStripPosition() const;
    Point tabStripPosition() const;

    Clip scrollingButtonClip, scrollingCategoryClip;
    Clip bgClip, bgfortabs, backtocat;
    std::vector<Clip> logoClip;  // per topic, empty where the tab could not be loaded
    std::vector<Clip> btnClip;   // per item, empty where the thumbnail could not be loaded
    Clip extraspacemc, extraspacemc2;
    bool scrollableContent = false, scrollableContentcat = false;
    std::vector<std::string> beginingRasengan, endingRasengan;
    std::unique_ptr<RectangleSprite> containerAllBtnScroll, categoryAllBtnScroll;
    std::unique_ptr<ScrollController> scrollAllBtn, scrollAllCategoryBtn;
    Channel panelVoiceOverChan;

  private:
    void onbginnerLoaded(MovieResult r);
    void loadingInnerLogo();
    void onlogoinnerLoaded();
    void loadingInnerBtn();
    void onbtninnerLoaded();
    void addAllBtnInScroll();
    void addAllCategoryInScroll();
    std::function<void()> loadtopic(int k);
    void placeItems();
    void makePlayable(const Clip& btn, int index);
    // Loads a movie below allswfs/, taking the last build's copy when it had one.
    void loadArt(const std::string& file, std::function<void(MovieResult)> done);

    MainDoc& doc_;
    Owner owner_;    // loads, taps and listeners of one build
    Owner voOwner_;  // the subject voice-over outlives the build
    Movie bgMovie_;
    std::vector<Movie> logoMovies_, btnMovies_;
    // The art of the last build of this subject, by file, and what the build under way uses. A
    // tab switch shows the same tabs, and the way back from a game the same screen: taken
    // again, their pictures are neither read nor decoded nor rasterised afresh.
    std::map<std::string, std::shared_ptr<const movie::Movie>> kept_, used_;
    std::string keptSubject_;
    int onlogotemp = 0, onbuttontemp = 0;
};

// The labels of the texts inside a tab, for finding it in the start or end group.
std::vector<std::string> tabLabels(const Clip& tab);

// A tapped tab whose label is in the start group sends the tab strip to its left end, one in the
// end group to its right end. The start group is the labels of the first tab and of every tab
// that begins left of the screen's middle; the end group the labels of as many tabs from the
// right as the start group has labels.
struct TabGroups
{
    std::vector<std::string> start, end;
};
TabGroups tabGroups(const std::vector<double>& xs,
                    const std::vector<std::vector<std::string>>& labels, double W);

}  // namespace rz::shell
