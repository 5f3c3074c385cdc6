// A child at a karaoke song: taps whatever takes taps (the sides of a left-right clip rather than
// the clip), pauses once and resumes from the dim cover, and stays to the end of the song. It
// checks that the lyric line fits the screen and that taps get an answer, and asks for pictures
// of the highlight mid-line, of each new scene, of a tapped clip and of the pause.

#include <map>
#include <set>

#include "playtest/player.h"

namespace rz::play {

namespace {

bool takesTaps(const std::string& name)
{
    if (name == "ONLEFT" || name == "ONRIGHT") return true;
    if (name.find("SYNCINNER") != std::string::npos || name.find("_SYNC_D") != std::string::npos)
        return false;
    for (const char* word : {"_TAP", "_LOOP", "_SYNC", "_OS"}) {
        if (name.find(word) != std::string::npos) return true;
    }
    return false;
}

// What a tap can change that the child would notice: frames down the clip's tree.
std::string stateOf(const Clip& c)
{
    std::string s = std::to_string(c.currentFrame()) + (c.isPlaying() ? "p" : "s");
    for (const Clip& k : c.children()) {
        if (k.kind() == ClipKind::Clip) s += "," + stateOf(k);
    }
    return s;
}

class SongPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        ++calls_;
        if (handlePause(s)) return;
        watchScene(s);
        watchLine(s);
        watchTap(s);
        if (s.busy() || calls_ < next_) return;
        if (!pausedOnce_ && calls_ > 24 * 20) {
            Clip pause = s.findDeep("pauseBtn");
            if (s.seen(pause) && s.tap(pause)) {
                pausedOnce_ = true;
                return;
            }
        }
        tapSomething(s);
    }

  private:
    bool handlePause(Screen& s)
    {
        Clip resume = s.findDeep("resumeBtn");
        if (!s.seen(resume)) {
            pausedCalls_ = 0;
            return false;
        }
        ++pausedCalls_;
        if (pausedCalls_ == 12) s.shot("paused");
        // A while later the child taps the dim cover beside the button.
        if (pausedCalls_ == 40) s.tapAt({s.width() * 0.1, s.height() * 0.5});
        return true;
    }

    void watchScene(Screen& s)
    {
        std::string scene;
        for (const Clip& c : s.findAllNamedLike("scene_")) scene += c.name();
        if (scene != scene_) {
            scene_ = scene;
            sceneShotAt_ = calls_ + 30;
            ++scenes_;
            lineShots_ = 0;
        }
        if (calls_ == sceneShotAt_) s.shot("scene" + std::to_string(scenes_));
    }

    void watchLine(Screen& s)
    {
        Clip layer = s.findDeep("_lyricsHighlight"), mask = s.findDeep("mask_mc");
        Clip text = s.findDeep("_lyricsHighlightText");
        if (!layer || !mask || !text || text.text().find_first_not_of(' ') == std::string::npos)
            return;
        Rect b = layer.bounds(Clip());
        if (b.w > s.width() + 0.5 || b.x < -0.5)
            s.fail("the line \"" + text.text() + "\" does not fit the screen");
        double swept = (mask.x() + mask.width() - b.x) / std::max(1.0, b.w);
        if (lineShots_ == 0 && swept > 0.45 && swept < 0.6) {
            ++lineShots_;
            s.shot("highlight" + std::to_string(scenes_));
        }
    }

    void watchTap(Screen& s)
    {
        if (!watched_) return;
        bool answered = stateOf(watched_) != watchedState_ || !s.newlyHeard().empty();
        if (answered) {
            s.right();
            if (!tapShot_) {
                tapShot_ = true;
                shotAt_ = calls_ + 5;
            }
            watched_ = Clip();
        } else if (calls_ > watchUntil_) {
            watched_ = Clip();
        }
        if (calls_ == shotAt_) s.shot("tapped");
    }

    void tapSomething(Screen& s)
    {
        Clip best;
        int fewest = 1 << 30;
        for (const Clip& c : s.findAllNamedLike("")) {
            std::string n = c.name();
            if (c.kind() != ClipKind::Clip || !takesTaps(n) || !s.seen(c)) continue;
            int times = tapped_[c.path()];
            if (times < fewest) {
                fewest = times;
                best = c;
            }
        }
        next_ = calls_ + 14;
        if (!best) return;
        ++tapped_[best.path()];
        Clip reacting = best.name() == "ONLEFT" || best.name() == "ONRIGHT" ? best.parent() : best;
        if (!s.tap(best)) return;
        s.newlyHeard();
        watched_ = reacting;
        watchedState_ = stateOf(reacting);
        watchUntil_ = calls_ + 48;
    }

    uint64_t calls_ = 0, next_ = 24, sceneShotAt_ = 0, shotAt_ = 0, watchUntil_ = 0;
    int pausedCalls_ = 0, scenes_ = 0, lineShots_ = 0;
    bool pausedOnce_ = false, tapShot_ = false;
    std::string scene_;
    std::map<std::string, int> tapped_;
    Clip watched_;
    std::string watchedState_;
};

}  // namespace

ROZUV_PLAYER(song, SongPlayer)

}  // namespace rz::play
