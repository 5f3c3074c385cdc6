#pragma once

// The tap part of a song: it makes the named clips of a scene react to taps and to labels on
// their own timelines. The words in a clip's instance name choose its kind; its frame labels say
// what it does and where it rests.
//
//   _TAP     plays when tapped and rests again at "stop"
//   _LOOP    idles between "idleStart" and "idleStop"; a tap plays "tapStart" to its last frame
//   _SYNC    plays when tapped; at "SYNCPLAY" it starts the tap clips labelled with its name
//   _SYNC_D  a tap on its child "ONLEFT" or "ONRIGHT" waits for its "_SYNCINNER" child to reach
//            that label, then plays the section of that name
//   _INNER   a container that stands still while a child reacts ("tapstop", "tapplay")
//   _MULTI   a group inside a container; _TAP_M a member of it
//   _OS      a tap plays its "OPS_" cues
//   _ONLYR   started by lyric ticks (labels that are numbers); a tap plays it once
//   _DIS     a tap does not start it; _RUNN, _RUNP run left (wrapping round) or right
//   _ASYNC   at "PLAYANOTHER" it starts the tap clips labelled with its name
//
// Labels containing "PS_" are sound cues, played as the clip shows them; "OPS_" cues play on the
// taps of only-sound clips; "DS_" plays nothing.

#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "songs/tap_sound.h"

namespace rz::songs {

inline constexpr std::string_view movieClipTapped = "Movie Clip Tapped";

class TAPDocClass
{
  public:
    // Taps arrive as single touch points here; the engine has only the one pointer, so there is
    // no input mode to switch.
    explicit TAPDocClass(Engine& engine);
    ~TAPDocClass();
    TAPDocClass(const TAPDocClass&) = delete;
    TAPDocClass& operator=(const TAPDocClass&) = delete;

    void setWidth(double w) { W_ = w; }
    void setHeight(double h) { H_ = h; }

    void setAll();
    void innerClipSet(const Clip& c);
    void tapClipSet(const Clip& c);
    void loopClipSet(const Clip& c);
    void syncClipSet(const Clip& c);
    void onlySoundClipSet(const Clip& c);
    void divideAllClips();
    void manageAndStop();
    void removeTAPStuff();

    TapSoundClass tapSound;
    const std::string& mctap() const { return mctap_; }
    bool waiting() const { return wait_.running; }

  private:
    void tapPlay(const Clip& c);
    void loopPlay(const Clip& c);
    void syncPlay(const Clip& c, const Clip& target);
    void onlySoundPlay(const Clip& c);
    void tapped(const Clip& c);
    void listen(const Clip& c, void (TAPDocClass::*react)(const Clip&));
    void setLEFTRIGHTClip();
    void getAllClipLabels(const std::string& starter);
    void tapClipStop(const Clip& c);
    void loopClipStop(const Clip& c);
    void syncClipStop(const Clip& c);
    void innerClipStop(const Clip& c);
    void osClipStop(const Clip& c);
    void runClips(const Clip& c);
    void stopWait();

    bool marked(const Clip& c) const { return dic_.count(c.name()) > 0; }
    void mark(const Clip& c) { dic_.insert(c.name()); }
    void unmark(const Clip& c) { dic_.erase(c.name()); }

    Engine& engine_;
    double W_ = 0, H_ = 0;
    Owner owner_;      // taps on this scene's clips
    Owner waitOwner_;  // the left/right wait's frame handler
    std::vector<Clip> inner_, tap_, loop_, sync_, onlySound_;
    std::set<std::string> dic_;
    struct Wait
    {
        Clip clip, inner;
        std::string tappedName;
        bool running = false;
        int handler = -1;
    } wait_;
    std::string mctap_;
};

}  // namespace rz::songs
