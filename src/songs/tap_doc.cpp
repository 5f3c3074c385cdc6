/*
 * Runs the tappable clips of a scene along two paths: taps start clips playing, and the pass in
 * manageAndStop reads where the listed clips stand and rests, restarts or chains them. setAll
 * comes first because it empties the lists; the set methods then fill them, and divideAllClips
 * attaches tap handlers to what they hold at that moment. The paths meet in dic_: a reaction
 * leaves the name of a clip or container there, and tapClipStop takes it out when it lets that
 * clip go. A tap on a side of a "_SYNC_D" clip adds a frame handler of its own.
 */
#include "songs/tap_doc.h"

#include <fmt/format.h>

#include "songs/words.h"

namespace rz::songs {

namespace {

std::string ownLabel(const Clip& c)
{
    // An unlabelled frame reads as an empty text, which matches none of the words it is compared
    // with.
    return c.frameLabel().value_or("");
}

std::string sectionLabel(const Clip& c)
{
    return c.currentLabel().value_or("");
}

bool onLastFrame(const Clip& c)
{
    return c.currentFrame() == c.totalFrames();
}

std::string nameOf(const Clip& c)
{
    return c ? c.name() : std::string();
}

}  // namespace

TAPDocClass::TAPDocClass(Engine& engine) : tapSound(engine), engine_(engine) {}

TAPDocClass::~TAPDocClass()
{
    removeTAPStuff();
}

// A label that a downloaded movie lacks is logged and that one step is skipped; the rest of the
// scene goes on.
static bool go(Engine& e, const Clip& c, std::string_view label, bool play)
{
    if (!c.hasLabel(label)) {
        e.report(Problem::Kind::MissingLabel, fmt::format("no label {} in {}", label, c.path()));
        return false;
    }
    play ? c.gotoAndPlay(label) : c.gotoAndStop(label);
    return true;
}

// Every kind's clip is kept for the per-frame pass and, when it stands on "stop", rests there.
static void keep(std::vector<Clip>& kind, const Clip& c)
{
    kind.push_back(c);
    if (ownLabel(c) == "stop") c.stop();
}

void TAPDocClass::setAll()
{
    inner_.clear();
    tap_.clear();
    loop_.clear();
    sync_.clear();
    onlySound_.clear();
    dic_.clear();
    owner_.cancelAll();
}

// The first matching word decides, in the order tested here: "Frog_TAP_SYNC" is listed as a tap
// clip only. A "_MULTI" child is walked in turn, so its members are listed too.
void TAPDocClass::innerClipSet(const Clip& c)
{
    if (has(c.name(), "_INNER")) inner_.push_back(c);
    for (const Clip& child : c.children()) {
        if (child.kind() != ClipKind::Clip) continue;
        std::string n = child.name();
        if (has(n, "_TAP")) {
            tapClipSet(child);
        } else if (has(n, "_SYNC")) {
            syncClipSet(child);
        } else if (has(n, "_LOOP")) {
            loopClipSet(child);
        } else if (has(n, "_MULTI")) {
            if (ownLabel(c) == "stop") c.gotoAndStop("stop");
            innerClipSet(child);
        }
    }
}

void TAPDocClass::tapClipSet(const Clip& c)
{
    keep(tap_, c);
}

void TAPDocClass::loopClipSet(const Clip& c)
{
    keep(loop_, c);
}

void TAPDocClass::syncClipSet(const Clip& c)
{
    keep(sync_, c);
}

void TAPDocClass::onlySoundClipSet(const Clip& c)
{
    keep(onlySound_, c);
}

// Handlers find their clip in the event: a clip whose handler held a handle to it would never go.
void TAPDocClass::listen(const Clip& c, void (TAPDocClass::*react)(const Clip&))
{
    c.on(
        Pointer::Tap, owner_, [this, react](const PointerEvent& ev) { (this->*react)(ev.current); },
        "tap");
}

void TAPDocClass::divideAllClips()
{
    for (const Clip& c : tap_) listen(c, &TAPDocClass::tapPlay);
    for (const Clip& c : loop_) listen(c, &TAPDocClass::loopPlay);
    // Sync clips also need the event's target, because the child that was touched picks the side.
    for (const Clip& c : sync_) {
        c.on(
            Pointer::Tap, owner_,
            [this](const PointerEvent& ev) { syncPlay(ev.current, ev.target); }, "tap");
    }
    for (const Clip& c : onlySound_) listen(c, &TAPDocClass::onlySoundPlay);
}

void TAPDocClass::tapped(const Clip& c)
{
    mctap_ = c.name();
    engine_.dispatch(movieClipTapped);
}

void TAPDocClass::tapPlay(const Clip& c)
{
    tapped(c);
    std::string n = c.name();
    if (!has(n, "_ONLYR")) {
        c.play();
    } else if (!has(n, "_DIS")) {
        // Taps stay off until tapClipStop finds the mark, sees the clip in a later section and
        // rests it at "stop" again.
        c.setMouseEnabled(false);
        mark(c);
        go(engine_, c, "stop", true);
    }
    Clip p = c.parent();
    if (!p) return;
    std::string section = sectionLabel(p);
    // tapClipStop lets the held container go: from "tapstop" it starts over at frame 1, from
    // "tapplay" it goes on where it stood.
    if (has(p.name(), "_INNER") && (section == "tapstop" || section == "tapplay")) {
        p.stop();
        mark(p);
    } else if (has(p.name(), "_MULTI") && has(n, "_TAP_M")) {
        // The member takes taps again once the container around its group is on its last frame.
        c.setMouseEnabled(false);
        if (Clip pp = p.parent()) go(engine_, pp, "stop", true);
    }
}

void TAPDocClass::loopPlay(const Clip& c)
{
    tapped(c);
    go(engine_, c, "tapStart", true);
    // Without its handler the clip cannot be restarted in mid-reaction; loopClipStop listens again
    // on the last frame.
    c.off(Pointer::Tap, owner_, "tap");
}

void TAPDocClass::syncPlay(const Clip& c, const Clip& target)
{
    tapped(c);
    if (!has(c.name(), "_SYNC_D")) {
        c.play();
        return;
    }
    wait_.clip = c;
    wait_.inner = Clip();
    for (const Clip& child : c.children()) {
        if (has(child.name(), "_SYNCINNER")) wait_.inner = child;
    }
    wait_.tappedName = nameOf(target);
    // A touch on any other child starts no wait and leaves the clip open to taps.
    if (wait_.tappedName != "ONLEFT" && wait_.tappedName != "ONRIGHT") return;
    c.setMouseEnabled(false);
    wait_.running = true;
    // Added now, so it runs after the song's driver within each frame.
    if (wait_.handler < 0)
        wait_.handler = engine_.onFrame(waitOwner_, [this] { setLEFTRIGHTClip(); });
}

void TAPDocClass::onlySoundPlay(const Clip& c)
{
    tapped(c);
    // The whole timeline is searched, not just the present frame, so one tap tries every "OPS_"
    // label together.
    for (auto& [frame, label] : c.labels()) {
        if (has(label, "OPS_")) tapSound.loadAndPlaySound(label);
    }
}

// With "ONLEFT" tapped, an inner label of "ONRIGHT" is let pass and the wait goes on; at "ONLEFT"
// the wait ends and the outer clip plays from its own "ONLEFT".
void TAPDocClass::setLEFTRIGHTClip()
{
    if (!wait_.running || !wait_.inner) return;
    std::string innerLabel = ownLabel(wait_.inner);
    for (std::string_view side : {"ONLEFT", "ONRIGHT"}) {
        if (innerLabel == side && wait_.tappedName == side) {
            Clip c = wait_.clip;
            stopWait();
            // If manageAndStop ran while the clip still stood on this label, syncClipStop would
            // send it straight back to "stop".
            go(engine_, c, side, true);
            return;
        }
    }
}

void TAPDocClass::stopWait()
{
    wait_.running = false;
    if (wait_.handler >= 0) engine_.removeFrameHandler(wait_.handler);
    // A negative id makes the next wait in syncPlay add a new handler.
    wait_.handler = -1;
    waitOwner_.cancelAll();
}

void TAPDocClass::getAllClipLabels(const std::string& starter)
{
    for (const Clip& t : tap_) {
        bool named = false;
        for (auto& [frame, label] : t.labels()) {
            // An empty text is found in any string, so an empty label would otherwise pick its
            // clip for every starter.
            if (!label.empty() && has(starter, label)) named = true;
        }
        if (!named) continue;
        go(engine_, t, starter, true);
        if (Clip p = t.parent(); p && has(p.name(), "_INNER")) {
            p.stop();
            mark(p);
        }
    }
}

void TAPDocClass::manageAndStop()
{
    // Copies: a step may start other clips, but every clip is still visited once.
    for (const Clip& c : std::vector(tap_)) tapClipStop(c);
    for (const Clip& c : std::vector(loop_)) loopClipStop(c);
    for (const Clip& c : std::vector(sync_)) syncClipStop(c);
    for (const Clip& c : std::vector(inner_)) innerClipStop(c);
    for (const Clip& c : std::vector(onlySound_)) osClipStop(c);
}

void TAPDocClass::tapClipStop(const Clip& c)
{
    std::string n = c.name();
    Clip p = c.parent();
    if (has(n, "_RUN")) runClips(c);
    if (p && has(p.name(), "_MULTI") && has(n, "_TAP_M")) {
        Clip pp = p.parent();
        if (pp && onLastFrame(pp)) {
            go(engine_, c, "stop", false);
            c.setMouseEnabled(true);
        }
    }
    // The mark limits this to plays begun by a tap. A section whose label contains "PS" does not
    // end the play, so a sound cue may sit inside it.
    if (has(n, "_ONLYR") && marked(c)) {
        std::string section = sectionLabel(c);
        if (section != "stop" && !has(section, "PS")) {
            c.setMouseEnabled(true);
            go(engine_, c, "stop", false);
            unmark(c);
        }
    }
    if (ownLabel(c) == "stop") {
        if (p && sectionLabel(p) == "tapstop" && marked(p)) {
            p.gotoAndPlay(1);
            unmark(p);
        }
        c.stop();
    }
    if (onLastFrame(c) && p && sectionLabel(p) == "tapplay" && marked(p)) {
        p.play();
        unmark(p);
    }
    if (ownLabel(c) == "SYNCPLAY") go(engine_, c, "stop", false);
    // Read afresh, since the steps above may have moved the clip; after a jump from "SYNCPLAY"
    // this is the label of the frame it now rests on.
    std::string own = ownLabel(c);
    if (has(own, "PS_")) tapSound.loadAndPlaySound(own);
    // "PLAYANOTHER" needs "_ASYNC" in the name, while "both" works for any tap clip.
    if ((has(n, "_ASYNC") && own == "PLAYANOTHER") || own == "both") getAllClipLabels(n);
}

void TAPDocClass::loopClipStop(const Clip& c)
{
    if (onLastFrame(c)) listen(c, &TAPDocClass::loopPlay);
    if (ownLabel(c) == "idleStop") go(engine_, c, "idleStart", true);
}

void TAPDocClass::syncClipStop(const Clip& c)
{
    std::string own = ownLabel(c);
    if (has(c.name(), "_SYNC_D") && (own == "ONLEFT" || own == "ONRIGHT")) {
        go(engine_, c, "stop", false);
        c.setMouseEnabled(true);
    }
    // The jump above may have changed the label: a clip found on "ONLEFT" now stands on "stop" and
    // is handled as such.
    own = ownLabel(c);
    if (has(own, "PS_")) tapSound.loadAndPlaySound(own);
    if (own == "stop") c.stop();
    if (own == "SYNCPLAY") getAllClipLabels(c.name());
}

void TAPDocClass::innerClipStop(const Clip& c)
{
    if (ownLabel(c) == "stop") c.gotoAndStop("stop");
}

void TAPDocClass::osClipStop(const Clip& c)
{
    std::string own = ownLabel(c);
    if (own == "stop") c.stop();
    // "OPS_" itself contains "PS_", so it is ruled out by name; otherwise a tap cue would also
    // sound when the clip merely shows its label.
    if (has(own, "PS_") && !has(own, "OPS_")) tapSound.loadAndPlaySound(own);
}

void TAPDocClass::runClips(const Clip& c)
{
    std::string n = c.name();
    if (has(n, "_RUNN")) {
        // Moves 7 units a pass. At width 100 and W_ 1024, x goes from -93 to -100 and, as the test
        // includes equality, to -107; the next pass puts it at 1124, beyond the right edge.
        if (c.x() >= -c.width()) {
            c.setX(c.x() - 7);
        } else {
            c.setX(W_ + c.width());
        }
    } else if (has(n, "_RUNP")) {
        c.setX(c.x() + 7);
    }
}

void TAPDocClass::removeTAPStuff()
{
    // Must precede the reset of wait_, which holds the id needed to remove the frame handler.
    stopWait();
    wait_ = {};
    tapSound.muteAll();
    owner_.cancelAll();
}

}  // namespace rz::songs
