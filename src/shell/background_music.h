#pragma once

// The menus' instrumental track, looping; games, songs and transitions play without it. The
// settings switch turns it off and on for the rest of the run.

#include <string>
#include <vector>

#include "engine/engine.h"

namespace rz::shell {

class MainDoc;

class BackgroundMusic
{
  public:
    explicit BackgroundMusic(MainDoc& doc) : doc_(doc) {}

    void playInstrumental();
    void instrumentalSoundCompleted();
    void removeInstrumental();

    enum class State
    {
        Stopped,
        Playing,
        SwitchedOff  // set up, playing nothing
    };
    State state() const { return state_; }

    bool bgSoundOnOff = true;
    std::vector<std::string> instuSoundArr = {"option1", "option2", "option3"};
    std::string track() const;  // "Instrumental/option3.mp3"

  private:
    MainDoc& doc_;
    Owner owner_;
    State state_ = State::Stopped;
    Channel instrumentalSoundChan;
};

}  // namespace rz::shell
