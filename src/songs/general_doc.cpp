#include "songs/general_doc.h"

#include <spdlog/spdlog.h>

namespace rz::songs {

void GeneralLyricsDocClass::addLyrics(const std::filesystem::path& music,
                                      const std::string& lyricsText, int repeatCount,
                                      const std::string& songType)
{
    _lyricsSound = music;
    _lyricsSound += ".mp3";
    lyrics = lyricsText;
    repeat = repeatCount;
    type = songType;
}

void GeneralLyricsDocClass::tweenPause() {}
void GeneralLyricsDocClass::tweenResume() {}

void TapSoundClass::muteAll()
{
    for (auto& c : channels) c.stop();
    channels.clear();
}

GeneralDocClass::GeneralDocClass(Engine& engine) : _lyricsClass(engine), engine_(engine) {}

GeneralDocClass::~GeneralDocClass()
{
    removeAllStuff();
}

// The karaoke itself belongs to the song player's own engineer; this plays the music once and
// ends the song with it, so that the shell's road through a song can be walked.
void GeneralDocClass::loadRhyme(const Clip& root)
{
    std::error_code ec;
    if (!root || _lyricsClass.lyrics.empty() ||
        !std::filesystem::is_regular_file(_lyricsClass._lyricsSound, ec)) {
        spdlog::warn("song data missing for {}", _lyricsClass._lyricsSound.string());
        engine_.delay(owner_, 0, [this] { engine_.dispatch(rhymeCompleted); });
        return;
    }
    root.play();
    _lyricsClass._lyricsSoundChannel = engine_.play(owner_, _lyricsClass._lyricsSound);
    _lyricsClass._lyricsSoundChannel.onComplete(owner_,
                                                [this] { engine_.dispatch(rhymeCompleted); });
}

void GeneralDocClass::removeAllStuff()
{
    owner_.cancelAll();
    _lyricsClass._lyricsSoundChannel.stop();
    _tapClass.tapSound.muteAll();
}

}  // namespace rz::songs
