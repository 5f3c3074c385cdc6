#pragma once

// The song scene: it loads a song's movie from the song's pack, makes a new song player for it
// with the song's record, puts up the home and pause buttons, pauses and resumes, and ends the
// song by itself or when the child leaves.
//
// The shell, the play test and the song tests all run songs through it. A user keeps one for the
// whole run and forwards to it:
//
//     songs.setRecords(songs::readRhymeData(text));   // once "RhymeData.xml" has loaded
//     songs.loadGenSWFFile(songId);                   // the song scene's frame script
//     songs.backKey();                                // the back key in the song scene
//
// and learns of the song's start and end through its hooks. Everything here answers to the
// scene's owner, so that leaving a song leaves nothing of it running.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "songs/general_doc.h"
#include "songs/rhyme_data.h"

namespace rz::songs {

class SongScene
{
  public:
    struct Hooks
    {
        // The shell's dim cover, put on top of the display root; it is made here when empty.
        std::function<Clip()> addCover;
        std::function<void()> removeCover;
        // Whether the timeline still stands in the song scene.
        std::function<bool()> inSongScene;
        // The song's movie is on the display with its buttons.
        std::function<void()> started;
        // The song's movie could not be read: nothing of the song is shown.
        std::function<void(const std::string& why)> failed;
        // The song played to its end: the shell plays the transition and starts the next item.
        std::function<void()> ended;
        // The child left with the home button: the shell drops the quiet download, clears the
        // direct start and rebuilds the topic screen with its strip at the start.
        std::function<void()> left;
    };

    SongScene(Engine& engine, Hooks hooks);
    ~SongScene();
    SongScene(const SongScene&) = delete;
    SongScene& operator=(const SongScene&) = delete;

    void setRecords(std::vector<SongRecord> records) { records_ = std::move(records); }
    const std::vector<SongRecord>& records() const { return records_; }

    // Reads the song's movie from its pack folder under the storage root and starts the song
    // once it has loaded. False, with nothing started, when the song's movie is not in storage; a
    // movie that cannot be read goes to the `failed` hook.
    bool loadGenSWFFile(const std::string& songId);

    void pauseSong();
    void resumeSongs();
    void gotoRhymeComplete();
    void unloadNR();
    // The device back key in the song scene: leaves like the home button, unless paused or no
    // home button is shown. True when it acted.
    bool backKey();
    // Ends the song where it stands and tells nobody: the way out when the shell abandons it.
    void close();
    bool running() const { return running_; }

    GeneralDocClass* GenAS() const { return genAS_.get(); }
    Clip rhymeClip() const { return movie_ ? movie_.root() : Clip(); }
    Clip homeButton() const { return homebtn_; }
    Clip pauseButton() const { return pauseBtn_; }
    Clip resumeButton() const { return resumeBtn_; }
    bool paused() const { return bool(resumeBtn_); }
    Millis lyricsPos() const { return lyricsPos_; }

  private:
    void NRLoaded(Movie movie);
    void addNRHomeButton();
    void removeHomeButton();
    void addPauseButton();
    void removePauseButton();
    void addResumeButton();
    void removeResumeButton();
    void generalPause();
    void resumeGeneralSongs();
    void _SoundCompleted();
    Clip makeButton(std::string_view libraryName, std::string_view name, double height);
    void removeButton(Clip& button);  // and forgets it

    Engine& engine_;
    Hooks hooks_;
    std::vector<SongRecord> records_;
    Owner owner_;        // everything of the song being played
    Owner resumeOwner_;  // the channel of the latest resume
    std::string songId_;
    Movie movie_;
    std::unique_ptr<GeneralDocClass> genAS_;
    Clip homebtn_, pauseBtn_, resumeBtn_, cover_;
    Timer clearTO_;
    Millis lyricsPos_ = 0;
    bool running_ = false;
};

}  // namespace rz::songs
