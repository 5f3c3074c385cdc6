/*
 * Puts a dialog over the current screen that asks for a birth year, and runs the waiting control's
 * action when the year passes. setParentalLock() builds the dialog and records the opener in
 * btn_parent; enterText() fills the blanks one tap at a time, and the last one leads through
 * ftnok() to passed() or backunlockIn(). Both ways out restore the activity names and close the
 * dialog. pLock doubles as the sign that a gate is up, and the cover clip is shared through
 * doc_.covers.
 */
#include "shell/parental_gate.h"

#include <algorithm>

#include "shell/main_doc.h"

namespace rz::shell {

namespace {

// The order gives the value, since digitOf() returns the index. The names are also the instance
// names of the panel's buttons, so the two must change together.
constexpr std::string_view digitNames[] = {"zero", "one", "two",   "three", "four",
                                           "five", "six", "seven", "eight", "nine"};

}  // namespace

bool yearPasses(int year, int currentYear)
{
    // With a current year of 2000, the years 1901 to 1981 pass, as ages 99 to 19; 1982 gives 18
    // and fails. A year still to come gives a negative age and fails too.
    int age = currentYear - year;
    return age > 18 && age < 100;
}

int digitOf(std::string_view buttonName)
{
    for (int d = 0; d < 10; ++d) {
        if (digitNames[d] == buttonName) return d;
    }
    return -1;
}

void ParentalGate::setParentalLock(std::string_view opener)
{
    // A gate is already up: a second one over it would leave the first without its buttons.
    if (pLock) return;
    promo::AdsHandler::hideBannerAd();
    // Two names are saved because two are overwritten: from previous "A" and current "B" the gate
    // makes "B" and "ParentalLock", and restoreActivities() needs the stored "A" to get back.
    previous_activity1 = MainDoc::previous_activity;
    MainDoc::previous_activity = MainDoc::current_activity;
    MainDoc::current_activity = "ParentalLock";
    if (!opener.empty()) btn_parent = std::string(opener);
    soundOwner_.cancelAll();
    doc_.engine.play(soundOwner_, doc_.appFile("AlertSounds/parental_sound.mp3"));

    owner_.cancelAll();
    const double W = doc_._width, H = doc_._height;
    Clip stage = doc_.engine.stage();
    Clip& cover = doc_.covers.dialogCover;
    if (!cover) {
        cover = doc_.library("cover");
        stage.addChild(cover);
        doc_.scalingwidth(cover, 1);
        // A cover that fits the width can still be too short for a tall screen, so it is then
        // scaled by height.
        if (cover.height() < H) doc_.scalingheight(cover, 1);
        Rect b = cover.bounds(stage);
        cover.moveTo({cover.x() + W / 2 - b.centre().x, cover.y() + H / 2 - b.centre().y});
    }
    pLock = doc_.library("parentalLock");
    pLock.setName("ParentalLock");
    stage.addChild(pLock);
    doc_.scalingwidth(pLock, 0.6);
    Rect b = pLock.bounds(stage);
    pLock.moveTo({pLock.x() + W / 2 - b.centre().x, pLock.y() + H / 2 - b.centre().y});

    Clip panel = pLock.child("parental_lock");
    Clip cancelBtn = panel.child("cancelBtn");
    doc_.covers.addEffect(cancelBtn, owner_);
    cancelBtn.onTap(owner_, [this] { backunlockIn(); });
    cover.onTap(owner_, [this] { backunlockIn(); });
    entry_ = panel.child("wrongAnsTxt");
    entry_.setText("_ _ _ _");
    for (auto name : digitNames) {
        Clip digit = panel.child(name);
        doc_.covers.addFeel(digit, owner_);
        digit.on(
            Pointer::Tap, owner_, [this](const PointerEvent& ev) { enterText(ev.current); },
            "digit");
    }
}

void ParentalGate::enterText(const Clip& digitButton)
{
    int d = digitOf(digitButton.name());
    if (d < 0 || !entry_) return;
    std::string text = entry_.text();
    // Digits fill the blanks from the left: after 1 and 9 the text is "1 9 _ _", and ftnok() later
    // strips the spaces.
    auto at = text.find('_');
    if (at == std::string::npos) return;
    text[at] = char('0' + d);
    entry_.setText(text);
    if (text.find('_') != std::string::npos) return;
    Clip panel = pLock.child("parental_lock");
    for (auto name : digitNames) panel.child(name).off(Pointer::Tap, owner_, "digit");
    ftnok();
}

void ParentalGate::ftnok()
{
    std::string digits;
    for (char c : entry_.text()) {
        if (c != ' ') digits += c;
    }
    int year = std::atoi(digits.c_str());
    if (yearPasses(year, doc_.host.device.localYear())) {
        passed();
    } else {
        doc_.covers.playAlertsounds("buzzer");
        backunlockIn();
    }
}

// The screen beneath gets its name back on a pass too: a link or the mail leaves the app on that
// screen, and a name left at "ParentalLock" would make the next back key press (or, after a
// few passes, every press) restore only a gate that is gone.
void ParentalGate::passed()
{
    doc_.covers.playAlertsounds("success");
    restoreActivities();
    close();
    if (btn_parent == "SettingsBtn") {
        // The strip's position is stored first, because opensettings() makes the category screen
        // leave.
        if (doc_.cameFromScene == "LoadCategorySelection")
            doc_.category.scrollPosition = doc_.category.stripPosition();
        doc_.settings.opensettings();
    } else if (btn_parent.find("math") != std::string::npos) {
        if (btn_parent == "mathtos")
            doc_.settings.gotoTermsofService();
        else if (btn_parent == "mathpp")
            doc_.settings.gotoPrivacyPolicy();
    } else if (btn_parent == "supportemail") {
        doc_.settings.supportapp();
    } else if (btn_parent.find("clip") != std::string::npos) {
        if (doc_.promoMovies) doc_.promoMovies->onClickMoreAppLink();
    } else if (btn_parent == "smallVideo") {
        if (doc_.homeIcon) doc_.homeIcon->redirectLink();
    }
}

void ParentalGate::restoreActivities()
{
    MainDoc::current_activity = MainDoc::previous_activity;
    MainDoc::previous_activity = previous_activity1;
}

void ParentalGate::backunlockIn()
{
    restoreActivities();
    // Tested after the restore, so current_activity names the screen beneath and not the gate.
    if (MainDoc::ShowAds && MainDoc::current_activity == "LoadCategorySelection")
        promo::AdsHandler::showBannerAd();
    soundOwner_.cancelAll();
    close();
}

void ParentalGate::close()
{
    owner_.cancelAll();
    // A reference, so the shared dialogCover itself is emptied and the next gate builds a new
    // cover.
    if (Clip& cover = doc_.covers.dialogCover) {
        cover.removeFromParent();
        cover = Clip();
    }
    if (pLock) pLock.removeFromParent();
    pLock = Clip();
    entry_ = Clip();
}

}  // namespace rz::shell
