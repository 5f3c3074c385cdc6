// Balloon adventure: taps the balloons and coins it can see, one burst at a time, and at the
// celebration checks that every item of the list the header announced was revealed and spoken.

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <set>

#include "games/Gen/scene/BalloonAdventure.h"
#include "games/base/sounds.h"
#include "playtest/player.h"

namespace rz::play {

namespace {

namespace ba = games::balloon;

constexpr int firstLook = 5;  // the inObject frames before it are the card, burst and pictures
constexpr int tapEvery = 8;   // frames between taps, a quick child's pace

// A list the header can stand for: the voices its items are spoken by, and how many of them
// must be heard.
struct Expected
{
    // Filled in step, so the same index gives the sound file of an item in voices and the text or
    // picture label a card shows for it in texts.
    std::vector<std::string> voices, texts;
    size_t need = 0;
};

// Each frame first records what is revealed, then either judges the finished game or taps one more
// object. The recording has to run on every frame, the waiting ones included, since the verdict in
// check rests on what it gathered.
class BalloonAdventurePlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        Clip bg = s.findDeep("BG");
        Clip party = s.findDeep("finalconfity");
        if (!bg) return;
        std::vector<Clip> objects = bg.childrenNamedLike("object");
        for (auto& o : objects) {
            Clip in = o.child("inObject");
            // Frame 1 of inObject is the open card. The set absorbs the repeats while the card
            // stays open over many frames.
            if (in.currentFrame() == 1 && s.seen(o)) shown_.insert(in.child("txt").text());
            // A picture coin shows the whole set of its pictures: the frames of its clip.
            for (const char* kind : {"living", "nonLiving"}) {
                Clip pics = in.find(kind);
                if (!pics || !s.seen(pics)) continue;
                // The labels are copied once per kind and kept, because candidates needs the full
                // picture set at the end, when no coin may be in sight.
                if (!pictures_.contains(kind)) {
                    for (auto& [frame, label] : pics.labels()) pictures_[kind].push_back(label);
                }
                // The frame a coin shows once it is tapped: the picture it revealed.
                if (in.frameLabel() == kind) {
                    if (auto label = pics.frameLabel()) shown_.insert(*label);
                }
            }
        }
        // Comes after the recording, so a reveal still showing as the celebration starts counts,
        // and before the tapping, so nothing is tapped once it has begun. checked_ keeps the
        // verdict to a single one.
        if (party && s.seen(party)) {
            if (!checked_) check(s);
            checked_ = true;
            return;
        }
        // A tap that lands on frame 100 sets next_ to 108, so frames 101 to 107 only record. A tap
        // that fails leaves next_ alone and is tried again on the next frame.
        if (s.frame() < next_) return;
        // One burst at a time: wait while one plays.
        for (auto& o : objects) {
            if (o.child("inObject").currentFrame() == 2 && s.seen(o)) return;
        }
        Clip best;
        double nearest = 1e9;
        for (auto& o : objects) {
            Clip in = o.child("inObject");
            // The last frame is left out as well as the ones before firstLook: with 40 frames in
            // the clip, 5 to 39 can be tapped.
            if (in.currentFrame() < firstLook || in.currentFrame() >= in.totalFrames()) continue;
            if (!s.seen(o)) continue;
            // Well inside the screen and clear of the header, where a child would aim.
            Rect r = o.bounds(Clip());
            Point m = r.centre();
            // On a screen of 1000 by 600 the centre must lie within 50 to 950 across and 90 to 540
            // down.
            if (m.x < 0.05 * s.width() || m.x > 0.95 * s.width() || m.y < 0.15 * s.height() ||
                m.y > 0.9 * s.height())
                continue;
            Point c = r.centre();
            // Sideways and vertical distances are added, which is enough to rank the objects by
            // closeness to the middle of the screen.
            double d = std::abs(c.x - s.width() / 2) + std::abs(c.y - s.height() / 2);
            if (d < nearest) {
                nearest = d;
                best = o;
            }
        }
        if (best && s.tap(best)) {
            s.right();
            next_ = s.frame() + tapEvery;
        }
    }

  private:
    // Builds every list the header could stand for. Several can share one header, so check accepts
    // the play if any one of them fits.
    std::vector<Expected> candidates(Screen& s, const std::string& header)
    {
        std::vector<Expected> out;
        for (const XmlElement& g : gameElements(s)) {
            const ba::Activity* a = ba::activityOf(g.attr("varient"));
            if (!a) continue;
            std::string before(a->before), after(a->after);
            switch (a->list) {
                case ba::List::Skip:
                    for (int step : {2, 5, 10}) {
                        // The header must match exactly. For step 5 the items are then "5", "10",
                        // "15" and so on, skipCount(5) of them, and all must be heard.
                        if (header != before + std::to_string(step)) continue;
                        Expected e;
                        for (int k = 1; k <= ba::skipCount(step); ++k) {
                            e.voices.push_back(games::voiceFile(std::to_string(k * step)));
                            e.texts.push_back(std::to_string(k * step));
                        }
                        e.need = e.voices.size();
                        out.push_back(e);
                    }
                    break;
                case ba::List::Pictures: {
                    bool living = a->pictures == "living";
                    if (header != before + (living ? "living" : "non-living") + after) break;
                    auto pics = pictures_.find(std::string(a->pictures));
                    // The picture list is known only from coins seen during play; if none of this
                    // kind was seen, the header gets no candidate here.
                    if (pics == pictures_.end()) break;
                    Expected e;
                    for (auto& label : pics->second) {
                        e.voices.push_back(games::voiceFile(games::lowerCase(label)));
                        // The label keeps its case, as shown_ holds it that way; only the voice
                        // name is built from lower case.
                        e.texts.push_back(label);
                    }
                    e.need = e.voices.size();
                    out.push_back(e);
                    break;
                }
                default: {
                    if (g.children.empty()) break;
                    for (auto& group : ba::groupsOf(g.children.front().attr("DisplayArray"))) {
                        for (size_t k = 0; k < group.size(); ++k) {
                            bool isHeader =
                                a->list == ba::List::Key || (k == 0 && a->list == ba::List::Header);
                            // The header of a Common list is the same whichever item is looked at,
                            // so one pass per group is enough, and each group becomes a candidate
                            // of its own.
                            if (a->list == ba::List::Common && k > 0) break;
                            std::string shown = a->list == ba::List::Common ? before
                                                : a->varient == "sight"     ? group[k]
                                                                        : before + group[k] + after;
                            if (!isHeader && a->list != ba::List::Common) continue;
                            if (shown != header) continue;
                            Expected e;
                            for (size_t i = 0; i < group.size(); ++i) {
                                // The word in the header is not among the items to reveal. For a
                                // Key group of cat, hat, bat with hat in the header, cat and bat
                                // are expected and need is 2.
                                if (a->list != ba::List::Common && i == k) continue;
                                e.voices.push_back(
                                    ba::itemVoice(group[i], a->list != ba::List::Common));
                                e.texts.push_back(group[i]);
                            }
                            // A Common list asks for a fixed number of reveals, whatever the size
                            // of the group.
                            e.need = a->list == ba::List::Common ? size_t(ba::commonReveals)
                                                                 : e.voices.size();
                            out.push_back(e);
                            // Leaves this group only; the later groups are still compared. In a
                            // Key list any word may be the header, so the rest of the group is
                            // looked at too.
                            if (a->list != ba::List::Key) break;
                        }
                    }
                }
            }
        }
        return out;
    }

    // Passes at the first candidate with enough items spoken, nothing foreign shown and enough
    // items seen. Otherwise the failure message describes the last candidate tried.
    void check(Screen& s)
    {
        Clip q = s.findDeep("questionPanel");
        std::string header = q ? textOf(q.child("question")) : std::string();
        std::vector<std::string> heard;
        for (auto& h : s.heard()) heard.push_back(fileName(h));
        std::string best;
        for (const Expected& e : candidates(s, header)) {
            size_t got = 0;
            std::vector<std::string> missing;
            for (auto& v : e.voices) {
                if (std::find(heard.begin(), heard.end(), v) != heard.end()) {
                    ++got;
                } else {
                    missing.push_back(v);
                }
            }
            // One shown text outside the list rules the candidate out, even when enough items were
            // heard and even after random input.
            bool strange = false;
            size_t seen = 0;
            for (auto& t : shown_) {
                if (std::find(e.texts.begin(), e.texts.end(), t) == e.texts.end()) {
                    strange = true;
                } else {
                    ++seen;
                }
            }
            // What random taps revealed went by unwatched; otherwise every item was seen too.
            bool revealed = s.hadRandomInput() || seen >= e.need;
            if (got >= e.need && !strange && revealed) return;
            best = fmt::format("{} of {} items spoken (missing {}), {} seen revealed{}", got,
                               e.need, missing.empty() ? std::string("none") : missing.front(),
                               seen, strange ? ", and a card showed what is not in the list" : "");
        }
        s.fail(fmt::format("the game ended under \"{}\" before its list was revealed: {}", header,
                           best.empty() ? "no list has that header" : best));
    }

    std::set<std::string> shown_;
    std::map<std::string, std::vector<std::string>> pictures_;
    uint64_t next_ = 0;
    bool checked_ = false;
};

}  // namespace

ROZUV_PLAYER(Gen_BalloonAdventure, BalloonAdventurePlayer)

}  // namespace rz::play
