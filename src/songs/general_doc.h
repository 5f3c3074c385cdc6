#pragma once

// The song player: a song's movie with its music, karaoke lyrics and tappable clips. The shell
// makes one per song, hands it the lyrics and the movie, and moves on at "RhymeCompleted".

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace rz::songs {

inline constexpr std::string_view rhymeCompleted = "RhymeCompleted";

// The music and the lyric highlight.
class GeneralLyricsDocClass
{
  public:
    explicit GeneralLyricsDocClass(Engine& engine) : engine_(engine) {}

    // `music` is a path under storage, to which ".mp3" is added.
    void addLyrics(const std::filesystem::path& music, const std::string& lyrics, int repeat,
                   const std::string& type);
    void tweenPause();
    void tweenResume();

    std::filesystem::path _lyricsSound;  // the music file
    Channel _lyricsSoundChannel;         // where it plays now
    std::string lyrics;
    int repeat = 1;
    std::string type;

  private:
    friend class GeneralDocClass;
    Engine& engine_;
};

// The tap sounds of the song's clips.
class TapSoundClass
{
  public:
    void muteAll();
    std::vector<Channel> channels;
};

class TAPDocClass
{
  public:
    TapSoundClass tapSound;
};

class GeneralDocClass
{
  public:
    explicit GeneralDocClass(Engine& engine);
    ~GeneralDocClass();
    GeneralDocClass(const GeneralDocClass&) = delete;
    GeneralDocClass& operator=(const GeneralDocClass&) = delete;

    void loadRhyme(const Clip& root);
    void removeAllStuff();

    GeneralLyricsDocClass _lyricsClass;
    TAPDocClass _tapClass;

  private:
    Engine& engine_;
    Owner owner_;
};

}  // namespace rz::songs
