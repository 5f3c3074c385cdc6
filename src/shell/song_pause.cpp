#include "shell/song_pause.h"

#include "shell/main_doc.h"

namespace rz::shell {

void SongPause::addPauseButton()
{
    if (pauseBtn) return;
    const double W = doc_._width, H = doc_._height;
    pauseBtn = doc_.library("btnPause");
    pauseBtn.setName("pauseBtn");
    doc_.engine.stage().addChild(pauseBtn);
    doc_.scalingheight(pauseBtn, 0.12);
    doc_.placing(pauseBtn, W - pauseBtn.width() - 0.02 * H, 0.02 * H);
    pauseBtn.onTap(buttonOwner_, [this] { pauseSong(); });
}

void SongPause::removePauseButton()
{
    if (!pauseBtn) return;
    buttonOwner_.cancelAll();
    pauseBtn.removeFromParent();
    pauseBtn = Clip();
}

void SongPause::pauseSong()
{
    addResumeButton();
    generalPause();
}

void SongPause::addResumeButton()
{
    if (resumeBtn) return;
    const double W = doc_._width, H = doc_._height;
    doc_.covers.addCover();
    resumeBtn = doc_.library("btnResume");
    resumeBtn.setName("resumeBtn");
    doc_.engine.stage().addChild(resumeBtn);
    doc_.scalingheight(resumeBtn, 0.2);
    doc_.placing(resumeBtn, W / 2, H / 2);
    resumeBtn.onTap(overlayOwner_, [this] { resumeSongs(); });
    if (doc_.covers.dialogCover)
        doc_.covers.dialogCover.onTap(overlayOwner_, [this] { resumeSongs(); });
}

void SongPause::removeResumeButton()
{
    overlayOwner_.cancelAll();
    doc_.covers.removeCover();
    if (resumeBtn) resumeBtn.removeFromParent();
    resumeBtn = Clip();
}

void SongPause::generalPause()
{
    freezeOwner_.cancelAll();
    doc_.engine.delay(freezeOwner_, 50, [this] { onPause(); });
    auto& song = doc_.launcher.GenAS;
    if (!song) return;
    lyricsPos = song->_lyricsClass._lyricsSoundChannel.position();
    song->_lyricsClass._lyricsSoundChannel.stop();
    song->_lyricsClass.tweenPause();
    song->_tapClass.tapSound.muteAll();
}

void SongPause::onPause()
{
    doc_.engine.setFrameRate(0);
}

void SongPause::resumeSongs()
{
    freezeOwner_.cancelAll();
    removeResumeButton();
    if (doc_.currentScene() != scene::LoadNRRhymes) {
        doc_.engine.setFrameRate(24);
        return;
    }
    resumeGeneralSongs();
}

void SongPause::resumeGeneralSongs()
{
    doc_.engine.setFrameRate(24);
    auto& song = doc_.launcher.GenAS;
    if (!song) return;
    auto& lyrics = song->_lyricsClass;
    lyrics._lyricsSoundChannel =
        doc_.engine.play(resumeOwner_, lyrics._lyricsSound, {.start = lyricsPos});
    // Music that cannot be played has no end to wait for: the song stays until the child leaves.
    if (!(lyrics._lyricsSoundChannel.length() > 0)) {
        lyrics._lyricsSoundChannel.stop();
        lyrics._lyricsSoundChannel = Channel();
        lyrics.tweenResume();
        return;
    }
    lyrics.tweenResume();
    lyrics._lyricsSoundChannel.onComplete(resumeOwner_, [this] { _SoundCompleted(); });
}

// The resumed music has ended. The song player may still owe a repeat that the pause kept its
// frames from seeing; otherwise the song ends as at "RhymeCompleted".
void SongPause::_SoundCompleted()
{
    resumeOwner_.cancelAll();
    auto& song = doc_.launcher.GenAS;
    if (song && song->musicEnded()) return;
    doc_.loop.gotoRhymeComplete();
}

// However the song scene is left, nothing of the pause stays: no pending freeze, no cover, and
// never a frame rate of 0.
void SongPause::endPause()
{
    freezeOwner_.cancelAll();
    resumeOwner_.cancelAll();
    if (resumeBtn) removeResumeButton();
    if (doc_.engine.frameRate() == 0) doc_.engine.setFrameRate(24);
}

}  // namespace rz::shell
