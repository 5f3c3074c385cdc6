#include "songs/lyrics_doc.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

#include "songs/words.h"

namespace rz::songs {

namespace {

constexpr Color black = Color::rgb(0x000000);
constexpr Color white = Color::rgb(0xFFFFFF);
// Black text stands on paper, white text on a deep blue, so that both read at 4.5:1 or better
// over any scene.
constexpr Color paperBar = Color::rgb(0xFFFDF6);
constexpr Color paperLip = Color::rgb(0xE6DCC3);
constexpr Color blueBar = Color::rgb(0x2563C9);
constexpr Color blueLip = Color::rgb(0x1B4A99);

constexpr double lineHeight = 0.088;  // of H, the whole bar: its words read at 0.04 H
constexpr double textSize = 48;       // the layers are scaled, so this only sets the detail
constexpr double padX = 28, padY = 6, lip = 5;
// Clear space under the lip: the layer's bottom is on the screen's edge, the bar stands above it.
constexpr double clearance = 10;

bool blank(std::string_view s)
{
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::vector<LyricEntry> splitLyrics(std::string_view lyrics)
{
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        size_t at = lyrics.find('$', from);
        if (at == std::string_view::npos) break;  // what follows the last "$" is no entry
        parts.push_back(lyrics.substr(from, at - from));
        from = at + 1;
    }
    std::vector<LyricEntry> out;
    for (size_t k = 0; k < parts.size(); k += 3) {
        LyricEntry e;
        e.start = readNumber(parts[k]);
        e.end = k + 1 < parts.size() ? readNumber(parts[k + 1]) : NAN;
        if (k + 2 < parts.size()) e.text = std::string(parts[k + 2]);
        out.push_back(std::move(e));
    }
    return out;
}

GeneralLyricsDocClass::GeneralLyricsDocClass(Engine& engine)
    : engine_(engine), W_(engine.width()), H_(engine.height())
{
    auto makeLayer = [&](std::string_view name, Clip& text) {
        Clip layer = engine_.createClip(name);
        text = engine_.createText("", {.size = textSize, .bold = true});
        text.setName(std::string(name) + "Text");
        text.setMouseEnabled(false);
        layer.addChild(text);
        layer.setMouseEnabled(false);
        layer.setMouseChildren(false);
        return layer;
    };
    baseLayer_ = makeLayer("_lyricsText", baseText_);
    highlightLayer_ = makeLayer("_lyricsHighlight", highlightText_);
    if (engine_.libraryHas("mask_mc")) {
        mask_ = engine_.createFromLibrary("mask_mc");
    } else {
        mask_ = engine_.createClip("mask_mc");
        mask_.drawRect({0, 0, 100, 100}, white);
    }
    mask_.setName("mask_mc");
    Clip stage = engine_.stage();
    stage.addChild(baseLayer_);
    stage.addChild(highlightLayer_);
    stage.addChild(mask_);
    double h = mask_.height();
    if (h > 0) mask_.setScale(lineHeight * H_ / h * mask_.scaleY());
    mask_.hide();
}

GeneralLyricsDocClass::~GeneralLyricsDocClass()
{
    removeLyrics();
}

void GeneralLyricsDocClass::addLyrics(const std::filesystem::path& music, std::string_view lyrics,
                                      int numTimes, std::string type)
{
    _lyricsSound = engine_.storageDir() / std::string(storageRoot) / music;
    _lyricsSound += ".mp3";
    entries_ = splitLyrics(lyrics);
    numTime_ = numTimes;
    rhymeType_ = std::move(type);
    engine_.preload(_lyricsSound);
    music_ = Music::Loading;
    // The music is ready on a turn after the one that asked for it, as a load is, so that
    // whatever the caller sets up in this turn (the buttons) stands before it plays. The owner
    // cancels the load with the song.
    engine_.later(owner_, [this] {
        engine_.delay(owner_, 0, [this] {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(_lyricsSound, ec)) {
                // The song then stays, with its clips live, until the child leaves it.
                engine_.report(Problem::Kind::MissingSound,
                               fmt::format("missing music {}", _lyricsSound.string()));
                music_ = Music::Gone;
                return;
            }
            soundLoaded();
        });
    });
}

void GeneralLyricsDocClass::soundLoaded()
{
    if (music_ == Music::Playing) return;  // a resume already plays it
    if (frozen_) {
        music_ = Music::Loaded;
        return;
    }
    startMusic();
}

// From the start, on a channel of our own whose end ends the pass.
void GeneralLyricsDocClass::startMusic()
{
    lpos_ = 0;
    musicOwner_.cancelAll();
    _lyricsSoundChannel = engine_.play(owner_, _lyricsSound);
    if (!(_lyricsSoundChannel.length() > 0)) {
        // A file that cannot be played is as good as missing: no line, no tick, no end; the song
        // stays, with its clips live, until the child leaves it.
        engine_.report(Problem::Kind::MissingSound,
                       fmt::format("the music {} cannot be played", _lyricsSound.string()));
        _lyricsSoundChannel.stop();
        _lyricsSoundChannel = Channel();
        music_ = Music::Gone;
        return;
    }
    music_ = Music::Playing;
    soundLength_ = int(std::floor(_lyricsSoundChannel.length() / 500 + 0.5));
    tick_ = 0;
    _lyricsSoundChannel.onComplete(musicOwner_, [this] { soundCompleted(); });
    if (!frozen_) startCheck();
}

// A resume that came before the music had started plays it on a channel of the shell's; the
// song runs on that one, and the shell hears its end.
void GeneralLyricsDocClass::adoptChannel()
{
    music_ = Music::Playing;
    lpos_ = 0;
    soundLength_ = int(std::floor(_lyricsSoundChannel.length() / 500 + 0.5));
    tick_ = int(std::floor(_lyricsSoundChannel.position() / 500 + 0.5));
}

void GeneralLyricsDocClass::soundCompleted()
{
    if (ended_) return;
    if (onMusicEnd && onMusicEnd()) return;
    ended_ = true;
    engine_.dispatch(rhymeCompleted);
}

void GeneralLyricsDocClass::tweenPause()
{
    frozen_ = true;
    if (music_ == Music::Playing) pausedThisPass_ = true;
    sweep_.pause();
    stopCheck();
}

void GeneralLyricsDocClass::tweenResume()
{
    frozen_ = false;
    sweep_.resume();
    if (music_ != Music::Playing) {
        if (_lyricsSoundChannel.playing()) {
            adoptChannel();
        } else if (music_ == Music::Loaded) {
            startMusic();
        }
    }
    if (music_ == Music::Playing) {
        tick_ = int(std::floor(_lyricsSoundChannel.position() / 500 + 0.5));
        startCheck();
    }
}

void GeneralLyricsDocClass::replayFromStart()
{
    pausedThisPass_ = false;
    _lyricsSoundChannel.stop();
    startMusic();
}

void GeneralLyricsDocClass::startCheck()
{
    if (checkHandler_ >= 0) return;
    checkHandler_ = engine_.onFrame(owner_, [this] { chkLyrics(); });
}

void GeneralLyricsDocClass::stopCheck()
{
    if (checkHandler_ < 0) return;
    engine_.removeFrameHandler(checkHandler_);
    checkHandler_ = -1;
}

void GeneralLyricsDocClass::chkLyrics()
{
    double exact = _lyricsSoundChannel.position() / 500;
    tick_ = int(std::floor(exact + 0.5));
    auto startTick = [&](size_t k) {
        // NaN and entries past the end never match.
        if (k >= entries_.size() || !std::isfinite(entries_[k].start)) return std::optional<int>();
        return std::optional<int>(int(std::floor(2 * entries_[k].start)));
    };
    if (startTick(lpos_) == tick_) displayText(entries_[lpos_]);
    engine_.delay(owner_, 1000, [this] {
        lyrics_skip_ = false;
        already_here_ = false;
    });
    // A line whose tick was missed is skipped, and the one after it shown at its own tick.
    if (startTick(lpos_ + 1) == tick_) {
        if (!lyrics_skip_) {
            ++lpos_;
            lyrics_skip_ = true;
        }
        if (lpos_ < entries_.size()) displayText(entries_[lpos_]);
    }
}

void GeneralLyricsDocClass::drawLine(Clip layer, Clip text, std::string_view line, Color ink,
                                     Color bar, Color lipColour)
{
    text.setText(line);
    text.setTextFormat({.size = textSize, .color = ink, .bold = true});
    layer.setScale(1);
    layer.clearDrawing();
    if (blank(line)) return;
    double w = text.textWidth(), h = text.textHeight();
    double r = (h + 2 * padY) / 2;
    text.moveTo({padX, padY});
    layer.drawRect({0, 0, w + 2 * padX, h + 2 * padY + lip + clearance}, Color::rgb(0, 0));
    layer.drawRect({0, lip, w + 2 * padX, h + 2 * padY}, lipColour, {}, 1, r);
    layer.drawRect({0, 0, w + 2 * padX, h + 2 * padY}, bar, {}, 1, r);
}

void GeneralLyricsDocClass::displayText(const LyricEntry& e)
{
    if (already_here_) return;
    already_here_ = true;
    bool white = whiteBase_;
    drawLine(baseLayer_, baseText_, e.text, white ? ::rz::songs::white : black,
             white ? blueBar : paperBar, white ? blueLip : paperLip);
    drawLine(highlightLayer_, highlightText_, e.text, white ? black : ::rz::songs::white,
             white ? paperBar : blueBar, white ? paperLip : blueLip);
    double raw = baseLayer_.height();
    double factor = raw > 0 ? lineHeight * H_ / raw : 1;
    baseLayer_.setScale(factor);
    highlightLayer_.setScale(factor);
    double x = W_ / 2 - baseLayer_.width() / 2;
    double y = H_ - baseLayer_.height();
    baseLayer_.moveTo({x, y});
    highlightLayer_.moveTo({x, y});

    highlightLayer_.setMask(mask_);
    double mw = std::max(1.0, baseLayer_.width());
    mask_.setWidth(mw);
    mask_.moveTo({x - mw, y});
    sweep_.kill();
    double seconds = std::max(0.0, e.end - e.start);
    if (!std::isfinite(seconds)) seconds = 0;
    sweep_ = engine_.tweenFromTo(
        owner_, mask_, seconds, {.x = x - mw}, {.x = x},
        {.ease = Easing::Linear, .onComplete = [this] { already_here_ = false; }});
    if (frozen_) sweep_.pause();
    ++lpos_;
}

void GeneralLyricsDocClass::removeLyrics()
{
    if (highlightLayer_.onStage()) {
        baseLayer_.removeFromParent();
        highlightLayer_.removeFromParent();
        mask_.removeFromParent();
    }
    // The load, the music, the sweep, the guard's timers and the lyric check all go with it, so
    // nothing of the song can start after the child has left.
    stopCheck();
    _lyricsSoundChannel.stop();
    _lyricsSoundChannel = Channel();
    musicOwner_.cancelAll();
    owner_.cancelAll();
    sweep_ = Tween();
    music_ = Music::Gone;
    already_here_ = false;
    lpos_ = 0;
}

}  // namespace rz::songs
