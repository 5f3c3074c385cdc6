#pragma once

// The rozuv-2 labelling game: the child drags labels onto their places in one picture. The movie
// tags its clips by name ("_object_" + key + "_" for a label, "_target_" for its place, "_mc_" for
// a picture clip whose frame names what belongs there); the Game element chooses a fixed board
// or rounds of drawn pictures, the voices, and whether the helper reacts to every drop or
// celebrates each round's end.

#include <string>
#include <vector>

#include "games/Gen/label/GR2LabellingRules.h"
#include "games/base/drag.h"
#include "games/base/game_base.h"

namespace rz::games {

class Gen_GR2Labelling : public GameBase
{
  public:
    explicit Gen_GR2Labelling(Engine& e);

  protected:
    void startGame() override;
    void buildRound() override {}
    void teardown() override;
    std::string_view musicAttribute() const override { return "bgSound"; }
    std::string_view playAreaName() const override { return "bg"; }
    double playAreaScale() const override { return 1.03; }
    std::string_view voiceEnding() const override { return pryl; }

  private:
    // --- Rounds ---
    void roundIntro();
    void scanBoard();
    void setFixedGame();
    void setNotFixedGame();
    void drawPictures();
    void armObjects(bool on);

    // --- Drops ---
    void onDown(const Clip& object);
    void onUp(const Clip& object);
    Clip rightTargetOf(const Clip& object) const;
    void commonCheck(const Clip& object, const Clip& target);
    void rightDrop(const Clip& object, const Clip& target);
    void wrongDrop(const Clip& object);

    // --- Voices and the end ---
    void sayLabel(const Clip& object, const Clip& target);
    void playChain(const std::vector<std::string>& names);
    void beforeNextActivity();
    void nextActivity();
    void nextRoundOrEnd();
    void playBudha(std::string_view frame);
    void idleBudha();
    void roundEndAnimation();
    void stopBudha();
    void endTest();

    Clip pictureOf(const std::string& key) const;
    static std::string textOf(const Clip& object);
    static std::string outerLabel(const Clip& picture);

    Dragging dragging_;
    Clip bg, question, starAnim, budhaClip;
    std::string gameType, budha, sound;
    int loop = 0, hitAble = 0;
    std::vector<Clip> objectArray, targetArray, mcArray;
    std::vector<Point> objectArrayX;  // the authored start positions, in scan order
    std::vector<gr2label::Picture> pictures_;
    gr2label::History history_;
    bool once = true, ended_ = false;
    bool soundPlayinfCompleted = false, successAnimationcompleted = false;
    bool pickSoundPlaying = false;
    std::string outterLabel, innerLabel;
    Point questionHome_, budhaHome_;
    int psWatch_ = -1;
    Channel pickSound_, starSound_, instruction_, oops_, budhaSound_;
    VoiceChain label_;
    std::vector<std::string> oopsArray = oopsArrayPhrases;
};

}  // namespace rz::games
