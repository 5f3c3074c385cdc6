/*
 * Plays one track over and over by starting it again whenever its channel completes. The state
 * guards each step: starting works only from Stopped, and removeInstrumental is the way back
 * there.
 */
#include "shell/background_music.h"

#include "shell/main_doc.h"

namespace rz::shell {

std::string BackgroundMusic::track() const
{
    // Uses the third entry, so the list must hold at least three.
    return "Instrumental/" + instuSoundArr[2] + ".mp3";
}

void BackgroundMusic::playInstrumental()
{
    if (state_ != State::Stopped) return;
    state_ = State::SwitchedOff;
    // With the switch off the state is no longer Stopped, so turning it on takes effect only after
    // removeInstrumental and a new start.
    if (!bgSoundOnOff) return;
    state_ = State::Playing;
    instrumentalSoundChan = doc_.engine.play(owner_, doc_.appFile(track()));
    instrumentalSoundChan.onComplete(owner_, [this] { instrumentalSoundCompleted(); });
}

void BackgroundMusic::instrumentalSoundCompleted()
{
    // A completion that arrives after removal must not start the track again.
    if (state_ != State::Playing) return;
    std::error_code ec;
    // A track that cannot be played stops instead of spinning.
    if (!std::filesystem::is_regular_file(doc_.appFile(track()), ec)) return;
    instrumentalSoundChan = doc_.engine.play(owner_, doc_.appFile(track()));
    instrumentalSoundChan.onComplete(owner_, [this] { instrumentalSoundCompleted(); });
}

void BackgroundMusic::removeInstrumental()
{
    if (state_ == State::Stopped) return;
    owner_.cancelAll();
    instrumentalSoundChan.stop();
    instrumentalSoundChan = Channel();
    state_ = State::Stopped;
}

}  // namespace rz::shell
