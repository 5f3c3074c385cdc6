#pragma once

// The song player: lays a song movie's clips out on the screen by words in their names, hands the
// scene's named clips to the tap part, moves the movie on from scene to scene at the lyric ticks
// its markers name, starts lyric-timed clips, and plays the song again as often as its record
// asks. The shell makes a new one for each song.
//
// A song movie's root holds one frame per scene. Each child of the root is a clip centred on its
// registration point, laid out by its name:
//   scale      _PROB (1.2 H or 1.2 W)  _NS (as authored)  _WIDE (1.01 W)  else 1.01 H or 1.01 W
//   place      _C centre  _TR _BR _TL _BL corners (T puts it on the bottom edge, B on the top)
//              _TC top middle  _BC bottom middle  _NS as authored  else centre
//   line       _WB white text with a black highlight; else black with white
// Screens up to 3:2 scale by height, wider ones by width. The child whose name holds "scene" is
// the marker: in a "CONTINUE" song its name ends in "_" and the tick (half seconds of music) at
// which the movie moves on to its next frame.

#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "songs/lyrics_doc.h"
#include "songs/tap_doc.h"

namespace rz::songs {

class GeneralDocClass
{
  public:
    explicit GeneralDocClass(Engine& engine);
    ~GeneralDocClass();
    GeneralDocClass(const GeneralDocClass&) = delete;
    GeneralDocClass& operator=(const GeneralDocClass&) = delete;

    void loadRhyme(Clip root);
    void removeAllStuff();

    GeneralLyricsDocClass _lyricsClass;
    TAPDocClass _tapClass;

    // The music of a pass has ended: true when the song goes on with a repeat. A pause near the
    // end of a pass can let the music run out before a frame sees its last tick; the shell asks
    // this when its resumed channel ends, so that the pause costs no repeat.
    bool musicEnded();

    int playedTimes() const { return playedTimes_; }
    const std::vector<Clip>& childClips() const { return childClipArr_; }

  private:
    void checkScene();
    void manageScene();
    void layOut(const Clip& c);
    void manageEnterFrame();
    void repeat();

    Engine& engine_;
    double W_, H_;
    Owner owner_;
    Clip _mClip;
    std::vector<Clip> childClipArr_, lyricsClipArr_;
    std::optional<double> lyricsChanPos_;  // none at first; NaN is never reached
    int playedTimes_ = 1;
    int driver_ = -1;
};

}  // namespace rz::songs
