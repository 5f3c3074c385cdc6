#pragma once

// The lyrics part of a song: it plays the song's music from the song's pack, shows the current
// line at the bottom of the screen with a highlight that sweeps over it in time, and sends
// "RhymeCompleted" on the display root when the music ends. Its tick, the music position in half
// seconds, is the clock of the whole song.
//
// The line is two layers: the base text on a paper bar and, above it, a copy in the other colour
// on a bar of its own, which a mask uncovers from left to right.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace rz::songs {

inline constexpr std::string_view rhymeCompleted = "RhymeCompleted";
inline constexpr std::string_view addSoundChannel = "addSoundChannel";
inline constexpr std::string_view storageRoot = "com.TamselZoradAvarod.download/";

// One line of a song as "RhymeData.xml" writes it: start$end$text$, times in seconds.
struct LyricEntry
{
    double start = 0, end = 0;
    std::string text;
};
// The entries of a LYRICS text; a time that is not a number is NaN and never matches.
std::vector<LyricEntry> splitLyrics(std::string_view lyrics);

class GeneralLyricsDocClass
{
  public:
    explicit GeneralLyricsDocClass(Engine& engine);
    ~GeneralLyricsDocClass();
    GeneralLyricsDocClass(const GeneralLyricsDocClass&) = delete;
    GeneralLyricsDocClass& operator=(const GeneralLyricsDocClass&) = delete;

    // The music is a path under the storage root (or a whole path) without its ".mp3".
    void addLyrics(const std::filesystem::path& music, std::string_view lyrics, int numTimes,
                   std::string type);

    // At a pause the shell reads the current channel's position and stops it; at the resume it
    // plays _lyricsSound from that position on a new channel that it puts here and listens to.
    std::filesystem::path _lyricsSound;
    Channel _lyricsSoundChannel;
    // Freezes the sweep and the lyric check. A music still loading is held until the resume.
    void tweenPause();
    // Continues both, with the channel the shell has put in place.
    void tweenResume();

    // For the song player.
    std::optional<int> lyrics_pos() const { return tick_; }  // none until the music plays
    int soundLength() const { return soundLength_; }
    int numTime() const { return numTime_; }
    const std::string& rhymeType() const { return rhymeType_; }
    void replayFromStart();
    // The colours of the next line shown: black text with a white highlight, or the other way.
    void setWhiteBase(bool white) { whiteBase_ = white; }
    void removeLyrics();
    // Asked when the music ends; true when the song goes on (a repeat), so that no end is sent.
    std::function<bool()> onMusicEnd;
    // The music was stopped for a pause at some point of this pass (a replay clears it).
    bool pausedThisPass() const { return pausedThisPass_; }

    // For the play test and tests.
    Clip baseLayer() const { return baseLayer_; }
    Clip highlightLayer() const { return highlightLayer_; }
    Clip maskClip() const { return mask_; }
    bool musicPlaying() const { return _lyricsSoundChannel.playing(); }
    bool ended() const { return ended_; }

  private:
    void soundLoaded();
    void startMusic();
    void adoptChannel();
    void soundCompleted();
    void startCheck();
    void stopCheck();
    void chkLyrics();
    void displayText(const LyricEntry& e);
    void drawLine(Clip layer, Clip text, std::string_view line, Color ink, Color bar, Color lip);

    Engine& engine_;
    double W_, H_;
    Owner owner_;       // load, music, sweep, timers, lyric check
    Owner musicOwner_;  // the current channel's end

    std::vector<LyricEntry> entries_;
    int numTime_ = 1;
    std::string rhymeType_;

    size_t lpos_ = 0;  // the entry to show next
    std::optional<int> tick_;
    int soundLength_ = 0;
    bool already_here_ = false;
    bool lyrics_skip_ = false;
    bool whiteBase_ = false;

    enum class Music
    {
        Idle,
        Loading,
        Loaded,  // loaded while held by a pause
        Playing,
        Gone,
    } music_ = Music::Idle;
    bool frozen_ = false;
    bool ended_ = false;
    bool pausedThisPass_ = false;
    int checkHandler_ = -1;
    Tween sweep_;

    Clip baseLayer_, highlightLayer_, baseText_, highlightText_, mask_;
};

}  // namespace rz::songs
