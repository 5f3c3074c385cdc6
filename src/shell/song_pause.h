#pragma once

// Pausing a song: its music stops where it stands, its tap sounds stop, the lyric highlight
// stops, and 50 ms later the frame rate drops to 0 so every animation stands still. A dim cover
// with a resume button lies over everything; a tap on either plays on from the kept position.

#include "engine/engine.h"

namespace rz::shell {

class MainDoc;

class SongPause
{
  public:
    explicit SongPause(MainDoc& doc) : doc_(doc) {}

    void addPauseButton();
    void removePauseButton();
    void pauseSong();
    void resumeSongs();
    bool paused() const { return bool(resumeBtn); }
    // The song scene is being left, by the song's end or by the child.
    void endPause();

    Clip pauseBtn, resumeBtn;
    Millis lyricsPos = 0;

  private:
    void addResumeButton();
    void removeResumeButton();
    void generalPause();
    void onPause();
    void resumeGeneralSongs();
    void _SoundCompleted();

    MainDoc& doc_;
    Owner buttonOwner_;
    Owner overlayOwner_;
    Owner freezeOwner_;  // the pending 50 ms freeze
    Owner resumeOwner_;  // the music channel of the latest resume and its end
};

}  // namespace rz::shell
