/*
 * Runs a song movie scene by scene against the tick of its music. loadRhyme shows the first frame;
 * after that manageEnterFrame reads the tick from the lyrics part on each frame and moves to the
 * next scene, starts lyric-timed clips or begins a repeat. checkScene and manageScene follow each
 * change of the root's frame, in that order, because manageScene only appends to the clip lists.
 */
#include "songs/general_doc.h"

#include <cmath>

#include "songs/words.h"

namespace rz::songs {

GeneralDocClass::GeneralDocClass(Engine& engine)
    : _lyricsClass(engine),
      _tapClass(engine),
      engine_(engine),
      W_(engine.width()),
      H_(engine.height())
{
    _tapClass.setWidth(W_);
    _tapClass.setHeight(H_);
    _lyricsClass.onMusicEnd = [this] { return musicEnded(); };
}

GeneralDocClass::~GeneralDocClass()
{
    removeAllStuff();
}

// addLyrics must have run before this, because manageScene reads the song's type from the lyrics
// part; with the type still empty the first scene's marker would be ignored.
void GeneralDocClass::loadRhyme(Clip root)
{
    _mClip = root;
    _mClip.gotoAndStop(1);
    checkScene();
    manageScene();
    driver_ = engine_.onFrame(owner_, [this] { manageEnterFrame(); });
}

void GeneralDocClass::checkScene()
{
    _tapClass.removeTAPStuff();
    childClipArr_.clear();
    lyricsClipArr_.clear();
}

void GeneralDocClass::layOut(const Clip& c)
{
    std::string n = c.name();
    bool tall = W_ / H_ <= 1.5;
    auto byHeight = [&](double f) {
        // The new scale is the current one times wanted over actual size: a clip 1536 high at
        // scale 1, with f = 1.2 and H = 768, gets 0.6.
        double h = c.height();
        if (h > 0) c.setScale(c.scaleY() * f * H_ / h);
    };
    auto byWidth = [&](double f) {
        double w = c.width();
        if (w > 0) c.setScale(c.scaleX() * f * W_ / w);
    };
    if (has(n, "_PROB")) {
        tall ? byHeight(1.2) : byWidth(1.2);
    } else if (has(n, "_NS")) {
    } else if (has(n, "_WIDE")) {
        byWidth(1.01);
    } else {
        tall ? byHeight(1.01) : byWidth(1.01);
    }

    _lyricsClass.setWhiteBase(has(n, "_WB"));

    // Read after the scaling, since the corners use half the final size: at 1024 by 768 a 200 by
    // 100 "_TR" clip goes to (924, 718).
    double w = c.width(), h = c.height();
    if (has(n, "_C")) {
        c.moveTo({W_ / 2, H_ / 2});
    } else if (has(n, "_TR")) {
        c.moveTo({W_ - w / 2, H_ - h / 2});
    } else if (has(n, "_BR")) {
        c.moveTo({W_ - w / 2, h / 2});
    } else if (has(n, "_TL")) {
        c.moveTo({w / 2, H_ - h / 2});
    } else if (has(n, "_BL")) {
        c.moveTo({w / 2, h / 2});
    } else if (has(n, "_TC")) {
        c.moveTo({W_ / 2, h / 2});
    } else if (has(n, "_BC")) {
        c.moveTo({W_ / 2, H_ - h / 2});
    } else if (has(n, "_NS")) {
    } else {
        c.moveTo({W_ / 2, H_ / 2});
    }
}

void GeneralDocClass::manageScene()
{
    bool last = _mClip.currentFrame() == _mClip.totalFrames();
    for (const Clip& top : _mClip.children()) {
        if (top.kind() != ClipKind::Clip) continue;
        layOut(top);
        for (const Clip& child : top.children()) {
            if (child.kind() == ClipKind::Clip && !has(child.name(), "instance"))
                childClipArr_.push_back(child);
        }
        std::string n = top.name();
        // A marker named "scene_24" sets tick 24, which is 12 seconds into the music.
        if (has(n, "scene") && _lyricsClass.rhymeType() == "CONTINUE" && !last)
            lyricsChanPos_ = readNumber(afterLastUnderscore(n));
    }
    _tapClass.setAll();
    for (const Clip& c : childClipArr_) {
        std::string n = c.name();
        // A clip gets one role, the first that matches; _ONLYR is tested apart, so it can join any
        // of them.
        if (has(n, "_INNER")) {
            _tapClass.innerClipSet(c);
        } else if (has(n, "_SYNC")) {
            _tapClass.syncClipSet(c);
        } else if (has(n, "_LOOP")) {
            _tapClass.loopClipSet(c);
        } else if (has(n, "_TAP")) {
            _tapClass.tapClipSet(c);
        } else if (has(n, "_OS")) {
            _tapClass.onlySoundClipSet(c);
        } else if (has(n, "_DISABLE")) {
            c.setMouseEnabled(false);
        }
        if (has(n, "_ONLYR")) lyricsClipArr_.push_back(c);
    }
    _tapClass.divideAllClips();
}

void GeneralDocClass::manageEnterFrame()
{
    auto tick = _lyricsClass.lyrics_pos();
    int length = _lyricsClass.soundLength();
    if (tick) {
        bool last = _mClip.currentFrame() == _mClip.totalFrames();
        // The >= also catches a marker tick that passed between two frames. The movie moves one
        // scene per call; a next marker already due is met on the next frame.
        if (!last && lyricsChanPos_ && *tick >= *lyricsChanPos_ && *tick < length) {
            _mClip.gotoAndStop(_mClip.currentFrame() + 1);
            checkScene();
            manageScene();
        }
        for (const Clip& c : std::vector(lyricsClipArr_)) {
            for (auto& [frame, label] : c.labels()) {
                if (readNumber(label) == double(*tick)) c.gotoAndPlay(frame);
            }
        }
        last = _mClip.currentFrame() == _mClip.totalFrames();
        // Music of 60,400 ms has length 121, and the tick rounds to 121 from 60,250 ms on, so the
        // repeat starts just before the music ends. playedTimes_ starts at 1: a count of 2 gives
        // one repeat, 0 or 1 none.
        if (*tick == length && _lyricsClass.numTime() > playedTimes_ && last) repeat();
    }
    _tapClass.manageAndStop();
}

// The music of a pass ran out before a frame could see its last tick. That happens on its own
// only to music whose length ends just past a half second, and then the song ends; but a pause
// near the end can cause it too, and a pause must not cost the child a repeat.
bool GeneralDocClass::musicEnded()
{
    bool last = _mClip && _mClip.currentFrame() == _mClip.totalFrames();
    if (!last || !_lyricsClass.pausedThisPass() || _lyricsClass.numTime() <= playedTimes_)
        return false;
    repeat();
    return true;
}

void GeneralDocClass::repeat()
{
    _mClip.gotoAndStop(1);
    _lyricsClass.replayFromStart();
    engine_.dispatch(addSoundChannel);
    checkScene();
    manageScene();
    ++playedTimes_;
}

void GeneralDocClass::removeAllStuff()
{
    if (driver_ >= 0) engine_.removeFrameHandler(driver_);
    // Marks the handler as gone, because this method can run twice: when the song scene closes and
    // again in the destructor.
    driver_ = -1;
    owner_.cancelAll();
    childClipArr_.clear();
    lyricsClipArr_.clear();
    _lyricsClass.removeLyrics();
    _tapClass.removeTAPStuff();
    _tapClass.tapSound.removeAllSoundInstance();
    _mClip = Clip();
}

}  // namespace rz::songs
