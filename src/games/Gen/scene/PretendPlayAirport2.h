#pragma once

// The pretend-play airport: two floors of art whose things act by the tags in their instance
// names. The child pans a floor wider than the screen; the game never ends on its own.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/game_base.h"

namespace rz::games::scene {

// The piece of an instance name that follows `word` when the name is split at every "_"
// ("a_click_mapper_b", "click" gives "mapper"); empty when there is none.
std::string tagValue(std::string_view name, std::string_view word);
// Whether a name carries a tag. Tags that only look alike ("_char_" in "_charPanel_") are told
// apart by their closing "_".
inline bool hasTag(std::string_view name, std::string_view tag)
{
    return name.find(tag) != std::string_view::npos;
}
// Shows the starting frame a "_stopAt_" tag names: a frame number counted from 1, or else a
// frame label.
void stopAtValue(const Clip& c);
// Whether a point of the screen lies inside the drawn shapes of both clips, tried pixel by pixel
// over the rectangle where their bounds meet.
bool perfectHit(const Clip& a, const Clip& b);
// Whether the frame a clip shows carries this label.
inline bool showsLabel(const Clip& c, std::string_view label)
{
    auto l = c.frameLabel();
    return l && *l == label;
}
// Whether a direct child's name carries the tag.
bool hasChildTagged(const Clip& c, std::string_view tag);
// The x a pan leaves a scene at: its edges never come inside the screen's, and a scene narrower
// than the screen stays within it.
double panLimit(double x, double sceneWidth, double screenWidth);

class PretendPlayAirport2 : public GameBase
{
  public:
    explicit PretendPlayAirport2(Engine& engine) : GameBase(engine, Scene::OwnLayout) {}

    void setHome(Clip root, Clip home, const XmlElement& game, bool isFree) override;

    // Activates a floor: the teardown of the one before, the scan of its tags, panning.
    void Begin(const Clip& scene);
    void addSceneDrag();
    void removeSceneDrag();
    void removeAllStuffFromScreen();

    // What the scan found, for the tests of the tag table.
    struct Found
    {
        std::vector<Clip> allObjectArray, baggageScroller, platforms, draglrArray, chairArray,
            glassArray, glassHitArray, benchArray, grounds, dragable, charArray, stove, jailDoor,
            itIsDoor, plates, hang, hangCupHitArray, isFood, fillables;
        std::vector<int> draglrArrayCount;
        std::vector<Point> isFoodHome;
        Clip panel, fillhere, policeCar, carCanGoDoor, actualGround, vendingMachine, baggage,
            foodParticle, phonePlace, scannerLight, lightUp, changeBtn, stroller, phone,
            changeScene, bin, start2, end2, choppingBoard;
        Point carHome;
    };
    const Found& found() const { return f_; }
    const Clip& activeScene() const { return airport; }

  protected:
    void startGame() override;
    void buildRound() override {}
    void teardown() override;
    void applyHomeButtonRule() override;
    std::filesystem::path backgroundMusic() const override
    {
        return soundFolderFile("bgSound.mp3");
    }

  public:
    // --- Taps and panels ---
    void clickables();
    void upDownBtn();
    void setPanel();
    void showHidePanel();
    void addChangeBtnListeners();
    void removeChangeBtnListeners();
    void setBaggageStrollListeners();
    void changeTheScene();
    bool panelIsUp() const { return panelUp; }
    const std::vector<Clip>& trayCharacters() const { return panelCharArray; }

    // --- Carrying and dropping ---
    // The drop rules alone, on a thing where it stands; `homeComing` for a food back home.
    void multipleFunctions(const Clip& thing, bool homeComing = false);
    void setIndex();
    // The depth order as it will be once the thing stands at this height.
    void sortAsIfAt(const Clip& thing, double y);
    const Clip& carried() const { return currObj; }
    // The number of times each drop rule has taken a thing, by its number from 1 to 24.
    const std::array<int, 25>& rulesFired() const { return fired_; }

  private:
    void onDownToDrag(const PointerEvent& e);
    void onUpFromDrag(const PointerEvent& e);
    void multiple(const Clip& thing, Point pointer);
    bool dropRule(int rule, const Clip& thing, bool homeComing);
    void addKid(const Clip& thing, const Clip& holder, std::string_view kind, bool homeComing);
    void lrDragDown(const PointerEvent& e);
    // Whether a clip stands on the floor that is shown; things of the other floor take nothing.
    bool onShownFloor(const Clip& c) const;
    std::vector<Clip> shownCharacters() const;
    void eat(const Clip& food, const Clip& mouth);
    void throwAway(const Clip& thing);
    void shrinkAway(const Clip& thing);
    void bringFoodBack();
    void checkAndRemove(const Clip& food);
    // A change of floor ends every shrink and way home at once, where they would end.
    void finishFoodMoves();
    void rideEscalator(const Clip& ch);
    void addCharInOtherScene(const Clip& ch);
    void fillCup();
    void drinkItUp();

    Clip curObj;  // the cart dragged sideways
    double distance2 = 0, currY = 0;
    Channel trolley_;
    Clip currObj, parentObj, movedObj, toHitOn, cupToBeFilled;
    std::string drinkToBeFilled = "nothing";
    bool letFall = true;
    std::string dropSoundd = "drop.mp3";
    Point carryOffset_, dropPoint_;
    std::vector<Clip> bringingFoodBack, shrinking_;
    int drinkWatch_ = -1;
    std::array<int, 25> fired_{};
    Owner carryOwner_;  // the carry under way: follow, release, drink watch

    // One channel per kind of sound: a new sound of a kind stops the one before.
    void playKind(std::string_view kind, std::string_view file);
    void attachTap(const Clip& c, std::string_view handler, const Clip& container);
    void mapper(const Clip& c);
    void playAnimation(const Clip& c);
    void multipleStops(const Clip& c);
    void indicator(const Clip& c);
    void lightSwitch(const Clip& c, const Clip& container);
    void stopAnimationOf();
    void onindicator();
    void jailCheck();
    void policeCarToDriveAway();
    void placeCarBack();
    void moveStroller();
    void whenPanelIsUp();
    void whenPanelIsDown();
    void dragPanelDown(const PointerEvent& e);
    // The bounce of a thing falling to a floor.
    void fallingTween(const Clip& c, double seconds, double x, double y);
    // The tray's height as the scene measures it: that of its strip, the drop area, so that the
    // travellers standing taller than it do not make it grow while it is open and the floor comes
    // down by as much as it went up.
    double trayHeight() const;

    Clip upBtn, downBtn;
    bool panelUp = false;
    std::vector<Clip> panelCharArray, panelMulArray, indicators, playingAnimationsOf, upGoingChar;
    std::vector<Point> panelCharArrayXY;
    Clip indicatorr;
    double initCarX = -1;
    double panelOffset_ = 0;
    int animationWatch_ = -1, boardWatch_ = -1, beltWatch_ = -1;
    std::map<std::string, Channel, std::less<>> channels_;
    // Where the tray's opening or closing leaves each thing it shifts, so that a change of floor
    // during those 0.4 s can finish the shift.
    std::vector<std::pair<Clip, double>> shiftTargets_;
    void finishShift();

    void setScene(const Clip& scene);
    void initialSettings();
    void setDraggableObjects();
    // Reads the tags a child of a "_draginside_" container may carry, `depth` levels down.
    void readInside(const Clip& container, int depth);
    void keepFood(const Clip& c);
    void onDownToDragScene(const PointerEvent& e);
    void onUpFromDragScene();

    Clip clip, scene1, scene2, airport, airoplane;
    double airportWidth = 0;
    bool panning_ = false;
    std::optional<double> panOffset_;
    double rateBefore_ = 0;
    Owner sceneOwner_;  // what one activation installs
    Found f_;
};

}  // namespace rz::games::scene
