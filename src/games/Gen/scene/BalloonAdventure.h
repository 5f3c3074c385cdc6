#pragma once

// An endless scene: a character stands still while the scenery and a stream of balloons or coins
// drift past, to the left, to the right or down. Each tap bursts an object and reveals on it the
// next item of a learning list, which is then spoken; some objects are boosters that make the
// scene run three times as fast for a while. When the list is used up the game celebrates and
// ends. The activity is the Game element's `varient`, the direction its `moveType`.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/game_base.h"

namespace rz::games {

namespace balloon {

enum class List
{
    Skip,      // the multiples of a step
    Header,    // a group whose first item is its header
    Key,       // a group one of whose items, drawn at random, is its key
    Common,    // a whole group, ten items of it revealed
    Pictures,  // the frames of the object's picture clip
};

// Where the instruction's second voice lies.
enum class Second
{
    None,
    SharedStep,    // the step's number among the shared voices
    SharedHeader,  // the header among the shared voices (a blend)
    Vowel,         // the header's vowel followed by " words"
    Header,        // the header (or key) in the sound folder
};

struct Activity
{
    std::string_view varient;
    List list;
    std::string_view before, after;  // the header text around the coloured part
    std::string_view instruction;    // the first voice, in the sound folder
    Second second;
    std::string_view music;          // in the sound folder
    std::string_view burst;          // in the app folder
    bool decor;                      // nine decor layers and objects in one straight line
    std::string_view pictures = {};  // the picture frame's label and clip
};

std::span<const Activity> activities();
const Activity* activityOf(std::string_view varient);

// The groups of a DisplayArray, each split into its items as they stand.
std::vector<std::vector<std::string>> groupsOf(std::string_view displayArray);
// The instruction of the vowels activities, by the header's first word.
std::string vowelInstruction(std::string_view header);
std::string secondWord(std::string_view header);
// How many multiples a step counts to: 25 of 2, 20 of 5, 10 of 10.
int skipCount(int step);
// A decimal attribute; absent or unreadable counts as 0.
double decimal(std::string_view text);
// The voice file of a revealed text item (lower case; "United Kingdom" is said as "uk").
std::string itemVoice(std::string_view item, bool ukRule);

inline constexpr int commonReveals = 10;
inline constexpr double boostFactor = 3;
inline constexpr Millis endDelay = 600;

// The looks not yet dealt: each is dealt once before any again, never the same twice in a row.
class LookPool
{
  public:
    LookPool(int first, int last) : first_(first), last_(last) {}
    int deal(Random& r);

  private:
    int first_, last_;
    std::vector<int> pool_;
    int dealt_ = 0;
};

}  // namespace balloon

class Gen_BalloonAdventure : public GameBase
{
  public:
    explicit Gen_BalloonAdventure(Engine& e);

  protected:
    void startGame() override;
    void buildRound() override {}
    void teardown() override;
    std::string_view musicAttribute() const override { return {}; }

  private:
    enum class Move
    {
        Left,
        Right,
        Center
    };
    struct Burst  // one tap's burst, watched on its own object
    {
        Clip object;
        bool booster;
    };

    void setGame();
    void ballonGame();
    void initialBalloonPlacing();
    void activitySetUp();
    void showHeader(const std::string& text, size_t begin, size_t end);
    void secondHalfSound();
    int dealLook();
    void deal(const Clip& o);
    void parallaxBG();
    // A clip's place and size along the direction of travel.
    double along(const Clip& c) const;
    void setAlong(const Clip& c, double v) const;
    double extent(const Clip& c) const;
    void reEnter(const Clip& o);
    void burstAnimation(const Clip& o);
    void watchBursts();
    void settleBurst(const Burst& b);
    void inPlayerEnd();
    void displayBurst(const Clip& o);
    void revealText(const Clip& o, const std::string& text, const std::filesystem::path& voice);
    void makeTappable(const Clip& o);
    void untapAll();
    void tapAllUnrevealed();
    bool showsItem(const Clip& o) const;
    void theEnd(const Clip& last);
    void callFinalConfetti();
    Point scene(Point screen) const { return BG.globalToLocal(screen); }
    Clip inObject(const Clip& o) const { return o.child("inObject"); }
    bool onBurst(const Clip& o) const;

    const balloon::Activity* activity_ = nullptr;
    Move moveType = Move::Left;
    double dist = 0, multi = 0;
    Clip BG, player, inPlayer, questionPanel, hidePanel, finalconfity;
    Clip bg[3];
    std::vector<Clip> decor_;  // bg1_1 .. bg3_3, by panel
    std::vector<Clip> objArrayParalax;
    size_t last = 0;
    std::optional<balloon::LookPool> randomArray;
    int T = 0;
    double move = 0, ogMove = 0;
    bool running = false;
    std::vector<std::string> displayArray;
    std::vector<int> pictures_;
    std::string instSecond;
    int skip = 0, skip2 = 1;
    int commonLength = -1;
    bool gameOverFlag = false;
    bool celebrating_ = false;
    Clip obj;
    std::vector<Burst> bursts_;  // under way, oldest first
    int scroll_ = -1, watcher_ = -1;
    Timer endDelay_;
    Channel instructionChannel, itemChannel, burstChannel, praiseChannel;
};

}  // namespace rz::games
