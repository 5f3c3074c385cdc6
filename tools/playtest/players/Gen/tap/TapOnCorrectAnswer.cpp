// A child playing the tap quiz. It reads the header, the pictures, the clocks and the charts,
// looks words up in the activity's data lists as a child would know them, and taps.

#include <fmt/format.h>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>

#include "games/Gen/tap/rounds.h"
#include "playtest/player.h"
#include "playtest/players/Gen/tap/reading.h"

namespace rz::play {
namespace {

double angle(double degrees)
{
    double a = std::fmod(degrees, 360);
    return a < 0 ? a + 360 : a;
}

namespace tap = games::tap;

// What the child knows of one activity: its question, its word lists, and its row of the game's
// table (none for a TYPE the table does not hold).
struct Knowledge
{
    std::string type, question;
    std::vector<std::vector<std::string>> lists;
    const tap::Activity* row = nullptr;

    const std::vector<std::string>* headed(std::string_view header) const
    {
        for (auto& l : lists) {
            if (!l.empty() && l[0] == header) return &l;
        }
        return nullptr;
    }
    const std::vector<std::string>* holding(std::string_view v, size_t from = 1) const
    {
        for (auto& l : lists) {
            for (size_t i = from; i < l.size(); ++i) {
                if (l[i] == v) return &l;
            }
        }
        return nullptr;
    }
    bool knows(std::string_view v) const
    {
        // A range gives its bounds only: any whole number may be asked.
        bool number = !v.empty() && std::all_of(v.begin(), v.end(), ::isdigit);
        if (number && lists.size() == 1 && lists[0].size() == 2 &&
            lists[0][0].find_first_not_of("0123456789") == std::string::npos)
            return true;
        for (auto& l : lists) {
            for (auto& e : l) {
                if (e == v || e.substr(0, e.find('-')) == v || e.substr(0, e.find(':')) == v)
                    return true;
            }
        }
        return false;
    }
};

class TapPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (!learnt_) learn(s);
        Clip mainAct = s.findDeep("mainAct");
        Clip header = s.findDeep("question");
        if (!mainAct || !header) return;
        bg_ = mainAct.find("bg");
        if (!bg_) return;
        for (auto& heard : s.newlyHeard()) hear(s, heard);
        // A tap is counted once its feedback shows, so that a picture taken then shows it.
        if (pending_ == Pending::Wrong) s.wrong();
        if (pending_ == Pending::Right) s.right();
        if (pending_ != Pending::None) {
            pending_ = Pending::None;
            s.wait(20);
            return;
        }

        // A round ends in a celebration; the next one begins when it is over.
        if (celebrating(s)) {
            celebrated_ = true;
            return;
        }
        if (celebrated_) {
            celebrated_ = false;
            newRound(s);
        }
        if (answeredAt_) {
            if (s.frame() < *answeredAt_ + 24 * 10) return;
            answeredAt_.reset();  // nothing came of it: look again
        }
        // Listen to the question to its end before answering, as a child does.
        quiet_ = s.hearing("_Tovian") ? 0 : quiet_ + 1;
        if (quiet_ < 6) return;

        auto options = visibleOptions(s);
        if (options.empty()) return;
        std::string h = textOf(header);
        const Knowledge* k = activityFor(s, h, options);
        if (!k) return s.fail(fmt::format("no activity of the data asks \"{}\"", h));
        header_ = h;
        const Way* way = wayOf(*k);
        if (!way) return s.fail(fmt::format("the player cannot solve the rounds of {}", k->type));
        std::optional<Clip> right = solve(s, *way, *k, h, options);
        if (!right && way->tryInTurn) {
            // The word went unheard (a tap cut the question short): try the words in turn.
            for (auto& o : options) {
                if (std::find(tried_.begin(), tried_.end(), o) != tried_.end()) continue;
                tried_.push_back(o);
                s.tap(o);
                s.wait(30);
                return;
            }
            tried_.clear();
            return;
        }
        if (!right) return s.fail(fmt::format("{}: cannot work out \"{}\"", k->type, h));

        if (s.mistakes() && !wrongTried_) {
            for (auto& o : options) {
                if (o == *right) continue;
                wrongTried_ = true;
                // A tap that gets no answer (an option random taps left dead) takes its verdict
                // with it, so each tap awaits only its own.
                expectWrong_ = true;
                expectRight_ = false;
                s.tap(o);
                s.wait(8);
                pending_ = Pending::Wrong;
                return;
            }
        }
        expectWrong_ = false;
        expectRight_ = true;
        s.tap(*right);
        s.wait(6);
        pending_ = Pending::Right;
        answeredAt_ = s.frame();
    }

  private:
    void learn(Screen& s)
    {
        learnt_ = true;
        std::ifstream in(s.stage().engine().appDir() / "generalgamesData.xml");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (auto& g : parseXml(text).children) {
            Knowledge k{g.attr("TYPE"), g.attr("Question"), {}};
            for (auto& c : g.children) k.lists.push_back(splitAt(c.attr("OPTIONS")));
            k.row = games::findActivity(tap::activities(), k.type);
            known_.push_back(std::move(k));
        }
    }

    // The feedback must follow the tap: a right tap plays the right sound, a wrong one the wrong.
    void hear(Screen& s, const std::string& name)
    {
        if (name == "Sfx pick.mp3") return;
        bool right = name == "2_RightAnswerSound.mp3", wrong = name == "7_WrongAnswerSound.mp3";
        if (expectRight_ && wrong)
            s.fail("an option worked out as right was judged wrong: " + header_);
        if (expectWrong_ && right) s.fail("a wrong option was judged right: " + header_);
        if (right || wrong) expectRight_ = expectWrong_ = false;
    }

    bool celebrating(Screen& s) const
    {
        for (auto* name : {"miniconfity", "victoryAnimation"}) {
            Clip c = s.findDeep(name);
            if (c && s.seen(c)) return true;
        }
        return false;
    }

    std::vector<Clip> visibleOptions(Screen& s) const
    {
        std::vector<Clip> out;
        for (auto& c : bg_.childrenNamedLike("right")) {
            if (s.seen(c)) out.push_back(c);
        }
        return out;
    }

    // What an option shows: its text where the text can be seen, else its picture's name.
    static std::string shown(Screen& s, const Clip& o)
    {
        Clip txt = o.find("textBox") ? o.child("textBox").find("txt") : Clip();
        if (txt && s.seen(txt) && !txt.text().empty()) return txt.text();
        return o.frameLabel().value_or("");
    }

    const Knowledge* activityFor(Screen& s, const std::string& header,
                                 const std::vector<Clip>& options) const
    {
        const Knowledge* best = nullptr;
        for (auto& k : known_) {
            if (!header.starts_with(k.question)) continue;
            bool all = std::all_of(options.begin(), options.end(), [&](const Clip& o) {
                std::string v = shown(s, o);
                return v.empty() || k.knows(v);
            });
            if (all && (!best || k.question.size() > best->question.size())) best = &k;
        }
        return best;
    }

    std::optional<Clip> withText(Screen& s, const std::vector<Clip>& options,
                                 const std::function<bool(const std::string&)>& pred) const
    {
        std::optional<Clip> found;
        for (auto& o : options) {
            if (!pred(shown(s, o))) continue;
            if (found) return std::nullopt;  // two would be right: the child cannot choose
            found = o;
        }
        return found;
    }

    std::string questionPicture(Screen&) const
    {
        Clip box = bg_.find("QuestionBox");
        if (!box) box = bg_.find("questionBox");
        return box ? box.frameLabel().value_or("") : "";
    }

    // How the child works an answer out: a way for each kind of round of the game's table.
    using Solve = std::optional<Clip> (TapPlayer::*)(Screen&, const Knowledge&,
                                                     const std::string& key,
                                                     const std::vector<Clip>&) const;
    struct Way
    {
        const tap::Kind* kind;
        Solve solve;
        bool tryInTurn = false;  // the answer is only heard: when it went unheard, try each
    };

    static const Way* wayOf(const Knowledge& k)
    {
        namespace kinds = tap::kinds;
        static const Way ways[] = {
            {&kinds::tenDifference, &TapPlayer::tenApart},
            {&kinds::placeValue, &TapPlayer::byPlaces},
            {&kinds::blend, &TapPlayer::startingWith},
            {&kinds::rhyme, &TapPlayer::rhymingWith},
            {&kinds::headerMember, &TapPlayer::ofTheGroupAsked},
            {&kinds::rotatingGroup, &TapPlayer::ofTheGroupAsked},
            {&kinds::nounKind, &TapPlayer::ofTheNounKind},
            {&kinds::preposition, &TapPlayer::ofTheFirstGroup},
            {&kinds::shapeKind, &TapPlayer::ofTheFirstGroup},
            {&kinds::bodyCover, &TapPlayer::namingThePicturesGroup},
            {&kinds::shownMember, &TapPlayer::namingThePicturesGroup},
            {&kinds::homophone, &TapPlayer::soundingAlike},
            {&kinds::saidWord, &TapPlayer::heardLast, true},
            {&kinds::saidAndShownWord, &TapPlayer::named},
            {&kinds::youngOne, &TapPlayer::youngOfTheParent},
            {&kinds::measure, &TapPlayer::measuring},
            {&kinds::shownValue, &TapPlayer::readFraction},
            {&kinds::temperature, &TapPlayer::readThermometer},
            {&kinds::clockTime, &TapPlayer::readClocks},
            {&kinds::pictoChart, &TapPlayer::readPictograph},
            {&kinds::barGraph, &TapPlayer::readBars},
            // Flags, famous places, planets: what the picture shows.
            {&kinds::ending, &TapPlayer::shownInThePicture},
            {&kinds::planet, &TapPlayer::shownInThePicture},
        };
        return k.row ? games::findRow(ways, k.row->kind, &Way::kind) : nullptr;
    }

    std::optional<Clip> solve(Screen& s, const Way& way, const Knowledge& k,
                              const std::string& header, const std::vector<Clip>& options) const
    {
        std::string key =
            header.size() > k.question.size() ? header.substr(k.question.size() + 1) : "";
        return (this->*way.solve)(s, k, key, options);
    }

    static std::function<bool(const std::string&)> is(const std::string& v)
    {
        return [v](const std::string& x) { return x == v; };
    }
    static std::function<bool(const std::string&)> member(const std::vector<std::string>* g)
    {
        return [g](const std::string& x) {
            return g && std::find(g->begin() + 1, g->end(), x) != g->end();
        };
    }

    std::optional<Clip> tenApart(Screen& s, const Knowledge&, const std::string& key,
                                 const std::vector<Clip>& options) const
    {
        int n = std::stoi(key.substr(key.rfind(' ') + 1));
        return withText(s, options, is(std::to_string(key.starts_with("less") ? n - 10 : n + 10)));
    }

    std::optional<Clip> byPlaces(Screen& s, const Knowledge&, const std::string& key,
                                 const std::vector<Clip>& options) const
    {
        int h = 0, te = 0, u = 0;
        std::sscanf(key.c_str(), "%d hundred %d tens %d ones", &h, &te, &u);
        return withText(s, options, is(std::to_string(100 * h + 10 * te + u)));
    }

    std::optional<Clip> startingWith(Screen& s, const Knowledge&, const std::string& key,
                                     const std::vector<Clip>& options) const
    {
        return withText(s, options, [&](const std::string& x) { return x.substr(0, 2) == key; });
    }

    std::optional<Clip> rhymingWith(Screen& s, const Knowledge& k, const std::string& key,
                                    const std::vector<Clip>& options) const
    {
        const std::vector<std::string>* g = k.holding(key, 0);
        return withText(s, options, [&](const std::string& x) {
            return x != key && g && std::find(g->begin(), g->end(), x) != g->end();
        });
    }

    std::optional<Clip> ofTheGroupAsked(Screen& s, const Knowledge& k, const std::string& key,
                                        const std::vector<Clip>& options) const
    {
        return withText(s, options, member(k.headed(key)));
    }

    std::optional<Clip> ofTheNounKind(Screen& s, const Knowledge& k, const std::string& key,
                                      const std::vector<Clip>& options) const
    {
        std::string h = key == "singular word" ? "Singular noun"
                        : key == "plural word" ? "Plural noun"
                                               : key;
        return withText(s, options, member(k.headed(h)));
    }

    std::optional<Clip> ofTheFirstGroup(Screen& s, const Knowledge& k, const std::string&,
                                        const std::vector<Clip>& options) const
    {
        return withText(s, options, member(&k.lists.at(0)));
    }

    std::optional<Clip> namingThePicturesGroup(Screen& s, const Knowledge& k, const std::string&,
                                               const std::vector<Clip>& options) const
    {
        const std::vector<std::string>* g = k.holding(questionPicture(s));
        return g ? withText(s, options, is(g->at(0))) : std::nullopt;
    }

    std::optional<Clip> soundingAlike(Screen& s, const Knowledge& k, const std::string& key,
                                      const std::vector<Clip>& options) const
    {
        for (auto& p : k.lists.at(0)) {
            if (p.substr(p.find('-') + 1) == key)
                return withText(s, options, is(p.substr(0, p.find('-'))));
        }
        return std::nullopt;
    }

    // The word is only spoken: the last word of the list heard since this round began. Random
    // taps may have solved rounds before the player looked, so that it did not see them begin:
    // their words came earlier, and the word said just after the right sound names an answer,
    // not a question.
    std::optional<Clip> heardLast(Screen& s, const Knowledge& k, const std::string&,
                                  const std::vector<Clip>& options) const
    {
        auto heard = s.heard();
        for (size_t i = heard.size(); i-- > roundHeard_;) {
            if (i > 0 && heard[i - 1] == "2_RightAnswerSound.mp3") continue;
            size_t voice = heard[i].find("_Tovian");
            std::string w = heard[i].substr(0, voice);
            if (std::find(k.lists.at(0).begin(), k.lists.at(0).end(), w) != k.lists.at(0).end())
                return withText(s, options, is(w));
            // Any other voice is the question's own: a word heard before it is an earlier round's.
            if (voice != std::string::npos) return std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<Clip> named(Screen& s, const Knowledge&, const std::string& key,
                              const std::vector<Clip>& options) const
    {
        return withText(s, options, is(key));
    }

    std::optional<Clip> youngOfTheParent(Screen& s, const Knowledge& k, const std::string& key,
                                         const std::vector<Clip>& options) const
    {
        auto& parents = k.lists.at(1);
        auto at = std::find(parents.begin(), parents.end(), key);
        if (at == parents.end()) return std::nullopt;
        return withText(s, options, is(k.lists.at(0).at(size_t(at - parents.begin()))));
    }

    // Monsters are measured against the scale beside them, objects along their ruler.
    std::optional<Clip> measuring(Screen&, const Knowledge& k, const std::string& key,
                                  const std::vector<Clip>& options) const
    {
        int wanted = std::atoi(key.c_str());
        if (k.row->look == tap::Look::Heights) return readHeights(options, wanted);
        return readLengths(options, wanted, k.row->look == tap::Look::Inches);
    }

    std::optional<Clip> readThermometer(Screen& s, const Knowledge&, const std::string&,
                                        const std::vector<Clip>& options) const
    {
        Clip box = bg_.find("QuestionBox");
        auto degrees = box ? reading::levelOf(box, "level") : std::nullopt;
        if (!degrees) return std::nullopt;
        return withText(s, options, is(std::to_string(std::lround(*degrees))));
    }

    std::optional<Clip> shownInThePicture(Screen& s, const Knowledge&, const std::string&,
                                          const std::vector<Clip>& options) const
    {
        return withText(s, options, is(questionPicture(s)));
    }

    // The clock whose hands point where the written time says: six degrees a minute for the long
    // hand, thirty an hour and a half a minute for the short one.
    std::optional<Clip> readClocks(Screen& s, const Knowledge&, const std::string&,
                                   const std::vector<Clip>& options) const
    {
        Clip box = bg_.find("QuestionBox");
        std::string time = box ? textOf(box.find("txt")) : "";
        size_t colon = time.find(':');
        if (colon == std::string::npos || !s.seen(box)) return std::nullopt;
        int h = std::stoi(time.substr(0, colon)), m = std::stoi(time.substr(colon + 1));
        for (auto& o : options) {
            double big = angle(o.child("big").rotation()),
                   small = angle(o.child("small").rotation());
            if (std::abs(big - angle(6.0 * m)) < 0.5 &&
                std::abs(small - angle(30.0 * h + 0.5 * m)) < 0.5)
                return o;
        }
        return std::nullopt;
    }

    // Reads each monster's height off the measure beside it where its slider, resting on the
    // monster's head, points: the numbered marks are feet. (A monster's bounds leave room above
    // its head, so they are no measure of it.)
    std::optional<Clip> readHeights(const std::vector<Clip>& options, int wanted) const
    {
        std::optional<Clip> found;
        for (auto& o : options) {
            Clip slider = descendant(o, "slider");
            std::vector<std::pair<double, double>> marks;  // y, feet
            numbersIn(o, o, marks);
            if (!slider || marks.size() < 2) continue;
            auto [lo, hi] = std::minmax_element(
                marks.begin(), marks.end(), [](auto& a, auto& b) { return a.second < b.second; });
            double perFoot = (lo->first - hi->first) / (hi->second - lo->second);
            double feet = lo->second + (lo->first - slider.bounds(o).centre().y) / perFoot;
            if (std::abs(feet - wanted) > 0.3) continue;
            if (found) return std::nullopt;  // two would be right: the child cannot choose
            found = o;
        }
        return found;
    }

    // Counts the shaded parts of the blue box's whole and all its parts, and finds the option
    // written as that fraction.
    std::optional<Clip> readFraction(Screen& s, const Knowledge&, const std::string&,
                                     const std::vector<Clip>& options) const
    {
        Clip box = bg_.find("questionBox");
        if (!box || !s.seen(box)) return std::nullopt;
        int shaded = 0, parts = 0;
        std::function<void(const Clip&)> count = [&](const Clip& c) {
            for (auto& k : c.children()) {
                if (!k.visible()) continue;
                if (k.name() == "shaded" || k.name() == "part") {
                    ++parts;
                    shaded += k.name() == "shaded";
                }
                count(k);
            }
        };
        count(box);
        if (parts == 0) return std::nullopt;
        std::optional<Clip> found;
        for (auto& o : options) {
            Clip top = descendant(o, "numerator"), bottom = descendant(o, "denominator");
            if (!top || !bottom || !s.seen(top)) continue;
            if (top.text() != std::to_string(shaded) || bottom.text() != std::to_string(parts))
                continue;
            if (found) return std::nullopt;  // two would be right: the child cannot choose
            found = o;
        }
        return found;
    }

    // Reads each object's length off the ruler under it: the numbers of the centimetre edge on
    // top, of the inch edge below; the object lies from the ruler's 0.
    std::optional<Clip> readLengths(const std::vector<Clip>& options, int wanted, bool inches) const
    {
        std::optional<Clip> found;
        for (auto& o : options) {
            Clip ruler = descendant(o, "ruler"), object = descendant(o, "object");
            if (!ruler || !object) continue;
            Rect r = ruler.bounds(o);
            double middle = r.y + r.h / 2;
            std::vector<std::pair<double, double>> row;  // x, value
            for (auto& k : ruler.children()) {
                if (!k.isText() || !k.visible()) continue;
                std::string t = k.text();
                if (t.empty() || !std::all_of(t.begin(), t.end(), ::isdigit)) continue;
                Rect b = k.bounds(o);
                if ((b.y + b.h / 2 > middle) == inches)
                    row.push_back({b.x + b.w / 2, std::stod(t)});
            }
            if (row.size() < 2) continue;
            auto [lo, hi] = std::minmax_element(
                row.begin(), row.end(), [](auto& a, auto& b) { return a.second < b.second; });
            double perUnit = (hi->first - lo->first) / (hi->second - lo->second);
            Rect b = object.bounds(o);
            // The object's outline reaches as far past its ends on both sides: its middle is true.
            double length = lo->second + 2 * (b.x + b.w / 2 - lo->first) / perUnit;
            if (std::abs(length - wanted) > 0.3) continue;
            if (found) return std::nullopt;  // two would be right: the child cannot choose
            found = o;
        }
        return found;
    }

    static Clip descendant(const Clip& c, std::string_view name)
    {
        for (auto& k : c.children()) {
            if (k.name() == name) return k;
            if (Clip d = descendant(k, name)) return d;
        }
        return {};
    }

    // The numbers written inside a clip, with the height of their middles in `space`.
    static void numbersIn(const Clip& c, const Clip& space,
                          std::vector<std::pair<double, double>>& out)
    {
        for (auto& k : c.children()) {
            if (!k.visible()) continue;
            std::string t = k.isText() ? k.text() : "";
            if (!t.empty() && std::all_of(t.begin(), t.end(), ::isdigit)) {
                Rect b = k.bounds(space);
                out.push_back({b.y + b.h / 2, std::stod(t)});
            }
            numbersIn(k, space, out);
        }
    }

    // Counts the pictures in each option's row.
    std::optional<Clip> readPictograph(Screen&, const Knowledge&, const std::string& key,
                                       const std::vector<Clip>& options) const
    {
        bool most = key.starts_with("most");
        std::optional<Clip> best;
        int bestCount = 0;
        for (auto& o : options) {
            Rect row = o.bounds(bg_);
            int count = 0;
            for (auto& c : bg_.children()) {
                if (c.kind() != ClipKind::Picture || !c.visible()) continue;
                Rect b = c.bounds(bg_);
                if (b.w > row.w || b.x < row.right()) continue;
                double y = b.y + b.h / 2;
                if (y > row.y && y < row.bottom()) ++count;
            }
            if (!best || (most ? count > bestCount : count < bestCount)) {
                best = o;
                bestCount = count;
            }
        }
        return best;
    }

    // Reads each bar's top against the numbers on the value axis.
    std::optional<Clip> readBars(Screen&, const Knowledge&, const std::string& key,
                                 const std::vector<Clip>& options) const
    {
        int wanted = std::atoi(key.c_str());
        std::vector<std::pair<double, double>> axis;  // y, value
        double left = 1e9;
        for (auto& o : options) left = std::min(left, o.bounds(bg_).x);
        for (auto& c : bg_.children()) {
            if (!c.isText()) continue;
            std::string t = c.text();
            Rect b = c.bounds(bg_);
            bool number = !t.empty() && std::all_of(t.begin(), t.end(), ::isdigit);
            if (number && b.right() < left) axis.push_back({b.y + b.h / 2, std::stod(t)});
        }
        if (axis.size() < 2) return std::nullopt;
        auto [lo, hi] = std::minmax_element(axis.begin(), axis.end(),
                                            [](auto& a, auto& b) { return a.second < b.second; });
        double perUnit = (lo->first - hi->first) / (hi->second - lo->second);
        std::optional<Clip> found;
        for (auto& o : options) {
            double value = lo->second + (lo->first - o.bounds(bg_).y) / perUnit;
            if (std::abs(value - wanted) < 0.25) found = o;
        }
        return found;
    }

    void newRound(Screen& s)
    {
        wrongTried_ = false;
        answeredAt_.reset();
        quiet_ = 0;
        roundHeard_ = s.heard().size();
        tried_.clear();
    }

    enum class Pending
    {
        None,
        Right,
        Wrong
    } pending_ = Pending::None;
    std::vector<Knowledge> known_;
    bool learnt_ = false, celebrated_ = false;
    size_t roundHeard_ = 0;
    std::vector<Clip> tried_;
    Clip bg_;
    std::string header_;
    bool wrongTried_ = false, expectRight_ = false, expectWrong_ = false;
    int quiet_ = 0;
    std::optional<uint64_t> answeredAt_;
};

}  // namespace

ROZUV_PLAYER(Gen_TapOnCorrectAnswer, TapPlayer)

}  // namespace rz::play
