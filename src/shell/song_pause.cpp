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
        doc_.engine.play(buttonOwner_, lyrics._lyricsSound, {.start = lyricsPos});
    lyrics.tweenResume();
    // The song ends when the resumed music ends.
    lyrics._lyricsSoundChannel.onComplete(buttonOwner_, [this] { doc_.loop.gotoRhymeComplete(); });
}

}  // namespace rz::shell
