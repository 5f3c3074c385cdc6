/*
 * Picks the question, fills the falling objects, judges taps and chooses replacements, by
 * switching on the activity's kind. Calls follow one order: read loads the lists, setUp draws the
 * round, and isRight, right, next and recycle then work on that drawn state and amend it.
 * Depending on the kind, the answer is kept in ans, in the list named by quesArr, in frameName, at
 * index wordNo of a list, or in the words of the question itself, so a change to one case has to
 * be followed through the other methods. possibleVoices and checkData use a throwaway Quiz just to
 * read the lists.
 */
#include "games/Gen/falling/SplatQuiz.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <set>

#include "games/base/sounds.h"
#include "games/base/text_parts.h"

namespace rz::games::splat {

const std::vector<Activity>& activities()
{
    static const std::vector<Activity> rows = {
        {"fallingNumber", Kind::Sums, Show::Text, 8},  // most of the sums that fall are wrong
        {"EvenNumberSplat", Kind::Even, Show::Text, 5},
        {"OddNumberSplat", Kind::Odd, Show::Text, 5},
        {"Start", Kind::Blends, Show::Text, 4},
        {"Families", Kind::Families, Show::Text, 4},
        {"Pizza", Kind::FamilyPizza, Show::Text, 4},
        {"Sight", Kind::Sight, Show::Text, 5},
        {"CommonProper", Kind::Nouns, Show::Text, 4},
        {"Singular", Kind::Number, Show::Text, 4},
        {"Rhyming", Kind::Rhymes, Show::Text, 4},
        {"LongShort", Kind::Vowels, Show::Text, 4},
        {"HealthyUnhealthy", Kind::Healthy, Show::Picture, 4},
        {"HotCold", Kind::HotCold, Show::Picture, 4},
        {"StatesOfMatter", Kind::Matter, Show::Picture, 4},
        {"Geography", Kind::Countries, Show::Text, 4},
        {"Spelling", Kind::Spelling, Show::Text, 5},
        {"MathsPizza", Kind::Fractions, Show::Fraction, 6},
        {"AnalogDigital", Kind::Clocks, Show::Clock, 4},
        {"2Dobject", Kind::Flat, Show::Shape, 8},
        {"3Dobject", Kind::Solid, Show::Shape, 8},
        {"fallingEquation", Kind::Equations, Show::Text, 5},
    };
    return rows;
}

const Activity& activityOf(std::string_view type)
{
    // Stands in for a type that isn't in the table, so callers get a valid reference and can test
    // for Kind::Unknown instead of null.
    static const Activity unknown{"", Kind::Unknown, Show::Text, 0};
    const Activity* a = findActivity(activities(), type);
    return a ? *a : unknown;
}

namespace {

// Order counts: setUp draws the length from indexes 0 to 1 and the vowel from 2 to 6, and joins
// the two into a list name such as "LongA".
const std::vector<std::string> ques = {"Long", "Short", "A", "E", "I", "O", "U"};
const std::vector<std::string> nounKinds = {"Common", "Proper", "Singular", "Plural"};
const std::vector<std::string> vowels = {"A", "E", "I", "O", "U"};
const std::vector<std::string> matter = {"solid", "liquid", "gas"};

std::string capitalised(std::string_view s)
{
    // Lower-cases the rest as well, so "common" and "COMMON" both give "Common", the spelling used
    // in list names.
    std::string out = lowerCase(s);
    if (!out.empty()) out[0] = char(std::toupper(uint8_t(out[0])));
    return out;
}

std::string upper(std::string_view s)
{
    std::string out(s);
    for (auto& c : out) c = char(std::toupper(uint8_t(c)));
    return out;
}

int number(std::string_view s)
{
    // Text that isn't a whole number gives 0, which also counts as even; isRight therefore tests
    // wholeNumber first for the even and odd kinds.
    return wholeNumber(s) ? std::stoi(std::string(s)) : 0;
}

// The two whole numbers of a range "min,max".
std::pair<int, int> rangeOf(const std::vector<std::string>& l)
{
    // A missing or unreadable part counts as 0, so "12" alone gives {12, 0}, an upside-down range
    // that checkData reports.
    return {l.size() > 0 ? std::atoi(l[0].c_str()) : 0, l.size() > 1 ? std::atoi(l[1].c_str()) : 0};
}

// "3+4" -> 7; a text without its two parts adds up to -1.
int sumOf(std::string_view text)
{
    auto parts = splitAt(text, '+');
    if (parts.size() != 2 || !wholeNumber(parts[0]) || !wholeNumber(parts[1])) return -1;
    return std::stoi(parts[0]) + std::stoi(parts[1]);
}

std::string matterPlural(std::string_view category)
{
    return std::string(category) + (category == "gas" ? "es" : "s");
}

std::vector<Voice> questionVoice(const std::string& question)
{
    // The voice is named by the question itself in lower case, so rewording a question that is
    // voiced this way changes the recording it needs, and the phrases spelled out in
    // possibleVoices must follow.
    return {{lowerCase(question), Folder::Game}};
}

Voice game(std::string name)
{
    return {std::move(name), Folder::Game};
}
Voice shared(std::string name)
{
    return {std::move(name), Folder::Shared};
}

}  // namespace

std::string continentWords(std::string_view key)
{
    if (key == "NorthAmerica") return "North America";
    if (key == "SouthAmerica") return "South America";
    return std::string(key);
}

std::string Quiz::splatOf(const Activity& a, std::string_view name)
{
    if (a.show == Show::Shape) {
        auto parts = splitAt(name, '_');
        // Six is the length of "object": "object3_2D" leaves "3" and becomes "target3_2D". A first
        // part of six characters or fewer leaves nothing, and the name is then "target_2D".
        std::string first = parts[0].size() > 6 ? parts[0].substr(6) : std::string();
        return "target" + first + (a.kind == Kind::Flat ? "_2D" : "_3D");
    }
    // Only the last character is taken over, so "object3" goes with "target3".
    return name.empty() ? std::string("target")
                        : "target" + std::string(name.substr(name.size() - 1));
}

// --- Reading the element ---

void Quiz::read(const XmlElement& g)
{
    // The last argument of each lists_.read is the name under which the other methods look the
    // list up, so the two must stay the same.
    switch (a_.kind) {
        case Kind::Sums:
        case Kind::Even:
        case Kind::Odd:
        case Kind::Equations:
            lists_.read(g, 0, "OPTIONS", "range");
            break;
        case Kind::Clocks:
            lists_.read(g, 0, "OPTIONS", "WordArr");
            break;
        case Kind::Blends:
        case Kind::Families:
        case Kind::FamilyPizza:
        case Kind::Sight:
            lists_.read(g, 0, "word", "WordArr");
            break;
        case Kind::Spelling:
        case Kind::Fractions:
            lists_.read(g, 0, "words", "WordArr");
            break;
        case Kind::Nouns:
            lists_.read(g, 0, "COMMON", "CommonWordArr");
            lists_.read(g, 1, "PROPER", "ProperWordArr");
            break;
        case Kind::Number:
            lists_.read(g, 0, "Singular", "SingularWordArr");
            lists_.read(g, 1, "Plural", "PluralWordArr");
            break;
        case Kind::Rhymes:
            // k counts from 1, children from 0. The third argument is padded to two digits and the
            // list name is not: k = 3 reads "OPTIONS03" into "OPTIONS3".
            for (int k = 1; k <= 19; ++k)
                lists_.read(g, size_t(k - 1), fmt::format("OPTIONS{:02}", k),
                            fmt::format("OPTIONS{}", k));
            break;
        case Kind::Vowels: {
            // Runs on through both lengths: the short vowels take 0 to 4 and the long ones 5 to 9,
            // so "LongA" is child 5.
            size_t child = 0;
            for (auto* length : {"Short", "Long"}) {
                for (auto& v : vowels) {
                    std::string name = length + v;
                    lists_.read(g, child++, name, name);
                }
            }
            break;
        }
        case Kind::Healthy:
            lists_.read(g, 0, "unhealthy", "unhealthyWordArr");
            lists_.read(g, 1, "healthy", "healthyWordArr");
            break;
        case Kind::HotCold:
            lists_.read(g, 0, "hot", "hotWordArr");
            lists_.read(g, 1, "cold", "coldWordArr");
            break;
        case Kind::Matter:
            for (size_t i = 0; i < matter.size(); ++i)
                lists_.read(g, i, matter[i], matter[i] + "WordArr");
            break;
        case Kind::Countries:
            for (size_t i = 0; i < continents.size(); ++i)
                lists_.read(g, i, continents[i], continents[i] + "WordArr");
            break;
        case Kind::Flat:
        case Kind::Solid:
        case Kind::Unknown:
            break;
    }
    // Names the groups that wrong rhymes may come from; setUp later takes out the asked one. The
    // names are appended, so a second read would list them twice.
    for (int k = 1; k <= 19; ++k) rhymeArr.push_back(fmt::format("OPTIONS{}", k));
}

// --- Drawing ---

template <class Bad>
std::string Quiz::draw(const std::vector<std::string>& list, Bad bad, std::string_view what)
{
    if (list.empty()) {
        trouble_.push_back(fmt::format("no entries to draw {} from", what));
        return {};
    }
    // The limit on random tries keeps a list without a fitting entry from hanging the game. An
    // entry that is listed twice comes up more often.
    for (int tries = 0; tries < 400; ++tries) {
        const std::string& w = list[size_t(rr(0, double(list.size()) - 1))];
        if (!bad(w)) return w;
    }
    // Also reached when the tries merely missed the few fitting entries, which is why the list is
    // then searched in order. If nothing fits, a refused entry is returned after all, so the
    // caller gets a word, though perhaps a repeated one.
    trouble_.push_back(fmt::format("too few entries to draw {} from", what));
    for (auto& w : list) {
        if (!bad(w)) return w;
    }
    return list[size_t(rr(0, double(list.size()) - 1))];
}

void Quiz::setQuestion(std::string text, std::string_view key)
{
    // The last match is taken because the key stands at the end of several questions and its
    // letters may occur earlier: in "... rhyme with it" a search from the front would stop inside
    // "with".
    size_t at = key.empty() ? std::string::npos : text.rfind(key);
    if (at == std::string::npos) {
        setQuestionSpan(std::move(text), 0, 0);
        return;
    }
    // The match is a byte offset but the span counts characters, so the text before it is counted.
    // The end is one past the key.
    int begin = characters(std::string_view(text).substr(0, at));
    setQuestionSpan(std::move(text), begin, begin + characters(key));
}

void Quiz::setQuestionSpan(std::string text, int begin, int end)
{
    question_ = std::move(text);
    key_ = {begin, end};
}

std::string Quiz::word(size_t n) const
{
    // n counts from 1. In "Tap on all the common nouns" word(5) is "common"; a number out of range
    // gives an empty string.
    auto words = splitAt(question_, ' ');
    return n >= 1 && n <= words.size() ? words[n - 1] : std::string();
}

std::string Quiz::askedListName() const
{
    // Depends on the wording chosen in setUp: "Tap on all the long a words" gives "Long" + "A",
    // and "Tap on all the proper nouns" gives "ProperWordArr".
    if (a_.kind == Kind::Vowels) return capitalised(word(5)) + upper(word(6));
    return capitalised(word(5)) + "WordArr";
}

int Quiz::goal(int objects) const
{
    if (a_.kind == Kind::Sight) return objects;
    if (a_.kind == Kind::Clocks) return 4;
    // Spelling and Fractions draw three answers in setUp and Clocks four, so these goals end the
    // game on the last question; raising one needs more answers too.
    return 3;
}

Setup Quiz::setUp(int n)
{
    // setUp adds to the member lists without clearing them, so it belongs once to a freshly read
    // Quiz. Items follow the order of the objects, and an empty list tells the scene to keep what
    // the art shows.
    n_ = n;
    Setup s;
    const auto& wordArr = lists_["WordArr"];
    auto chosen = [](const std::vector<std::string>& l) {
        return [&l](const std::string& w) { return holds(l, w); };
    };
    switch (a_.kind) {
        case Kind::Sums: {
            auto [min, max] = rangeOf(lists_["range"]);
            ans = std::to_string(rr(min, max));
            int target = number(ans);
            setQuestion("splat which " + ans, "");
            std::vector<int> firsts;
            // Up to three objects are made right, each with another first part: for target 7 the
            // parts 3, 1 and 5 give "3+4", "1+6" and "5+2".
            for (int i = 0; i < std::min(3, n); ++i) {
                int a = rr(1, target - 1);
                for (int tries = 0; tries < 400 && ChkIsNumPresent(a, firsts); ++tries)
                    a = rr(1, target - 1);
                firsts.push_back(a);
                ansArray.push_back(fmt::format("{}+{}", a, target - a));
            }
            for (int i = 3; i < n; ++i) {
                int sum = rr(min, max);
                // a may equal sum, as in "5+0", and the sum may happen to be the target; isRight
                // adds up the text, so such an object is right too.
                int a = rr(1, sum);
                ansArray.push_back(fmt::format("{}+{}", a, sum - a));
            }
            ShuffleArray(r_, ansArray);
            s.items = ansArray;
            break;
        }
        case Kind::Even:
        case Kind::Odd: {
            bool even = a_.kind == Kind::Even;
            auto [min, max] = rangeOf(lists_["range"]);
            int strays = 0;
            for (int i = 0; i < n; ++i) {
                int v = rr(min, max);
                // Only the second stray is drawn again: with even asked, 3, 5, 7, 4 keeps the 3
                // and the 7 and replaces the 5. With two or more objects at least one number
                // therefore fits, as long as the redraws find one.
                if ((v % 2 == 0) != even && ++strays == 2) {
                    for (int tries = 0; tries < 400 && (v % 2 == 0) != even; ++tries)
                        v = rr(min, max);
                }
                ansArray.push_back(std::to_string(v));
            }
            ShuffleArray(r_, ansArray);
            s.items = ansArray;
            setQuestion(even ? "Tap on the even numbers" : "Tap on the odd numbers",
                        even ? "even" : "odd");
            s.instruction = questionVoice(question_);
            break;
        }
        case Kind::Blends:
        case Kind::Families:
        case Kind::FamilyPizza: {
            bool first = a_.kind == Kind::Blends;
            auto sameSound = [&](const std::string& w) {
                return first ? ChkIsFirstWordPresent(w, ansArray1)
                             : ChkIsLastWordPresent(w, ansArray1);
            };
            // The first word sets the sound and the rest must bring others, so a single falling
            // word fits at first. ans is taken before the shuffle moves that word.
            ansArray1.push_back(draw(
                wordArr, [](auto&) { return false; }, "the first word"));
            ans = std::string(first ? firstTwo(ansArray1[0]) : lastTwo(ansArray1[0]));
            for (int i = 1; i < n; ++i) ansArray1.push_back(draw(wordArr, sameSound, "a word"));
            ShuffleArray(r_, ansArray1);
            s.items = ansArray1;
            if (a_.kind == Kind::Blends) {
                // recycle cuts the blend out from between these quotes, and the key takes them in
                // so that they are coloured as well.
                setQuestion("Tap on the words with blend '" + ans + "'", "'" + ans + "'");
                s.instruction = {game("tap on the words with blend.."), shared(ans)};
            } else if (a_.kind == Kind::Families) {
                setQuestion("Tap on the word from the word family " + ans, ans);
                s.instruction = {game("tap on the word from the word family"), shared(ans)};
            } else {
                setQuestion("Splat all the words which belong to the family of " + ans, ans);
            }
            break;
        }
        case Kind::Sight: {
            for (int i = 0; i < n; ++i)
                optionsArr.push_back(draw(wordArr, chosen(optionsArr), "a word"));
            ShuffleArray(r_, optionsArr);
            s.items = optionsArr;
            setQuestion("Tap on all the sight words", "sight words");
            s.instruction = questionVoice(question_);
            break;
        }
        case Kind::Nouns:
        case Kind::Number: {
            bool nouns = a_.kind == Kind::Nouns;
            std::string category =
                nouns ? nounKinds[size_t(rr(0, 1))] : nounKinds[size_t(rr(2, 3))];
            std::string asked = category + "WordArr";
            // Holds both list names until the asked one is removed below, so other has to be read
            // before that. What remains is the list recycle draws from.
            auto& pair = nouns ? nounArr : singularArr;
            std::string other = pair[0] == asked ? pair[1] : pair[0];
            std::vector<std::string> shown{draw(
                lists_[asked], [](auto&) { return false; }, "a right word")};
            removeEntry(pair, asked);
            for (int i = 1; i < n; ++i)
                shown.push_back(draw(lists_[other], chosen(shown), "a wrong word"));
            ShuffleArray(r_, shown);
            s.items = shown;
            std::string kind = lowerCase(category);
            setQuestion("Tap on all the " + kind + (nouns ? " nouns" : " words"), kind);
            s.instruction = questionVoice(question_);
            break;
        }
        case Kind::Rhymes: {
            for (int i = 0; i < n; ++i) {
                // Each object gets its own group, which limits n to 19; beyond that the tries run
                // out and a group repeats.
                int k = rr(1, 19);
                for (int tries = 0; tries < 400 && ChkIsNumPresent(k, randNumber); ++tries)
                    k = rr(1, 19);
                randNumber.push_back(k);
            }
            ShuffleArray(r_, randNumber);
            quesArr = fmt::format("OPTIONS{}", randNumber[0]);
            const auto& asked = lists_[quesArr];
            size_t right = asked.empty() ? 0 : size_t(rr(0, double(asked.size()) - 1));
            for (int k : randNumber) {
                const auto& l = lists_[fmt::format("OPTIONS{}", k)];
                if (l.empty()) {
                    trouble_.push_back(fmt::format("OPTIONS{} is empty", k));
                    optionsArr.emplace_back();
                    continue;
                }
                // An empty optionsArr marks the first group, the asked one, whose falling word is
                // at index right. That is why an empty group above still adds a blank.
                optionsArr.push_back(optionsArr.empty() ? l[right]
                                                        : l[size_t(rr(0, double(l.size()) - 1))]);
            }
            ans = optionsArr[0];
            size_t prompt = right;
            // The prompt should be another word than the one that falls: from {"cat", "hat",
            // "mat"} with right = 1, "hat" falls and "cat" or "mat" is named. A group of one word
            // leaves no other choice.
            for (int tries = 0; tries < 400 && prompt == right && asked.size() > 1; ++tries)
                prompt = size_t(rr(0, double(asked.size()) - 1));
            std::string promptWord = asked.empty() ? std::string() : asked[prompt];
            removeEntry(rhymeArr, quesArr);
            ShuffleArray(r_, optionsArr);
            s.items = optionsArr;
            setQuestion("Tap on the words which rhyme with " + promptWord, promptWord);
            s.instruction = {game("tap on the words which rhyme with.."), game(promptWord)};
            break;
        }
        case Kind::Vowels: {
            std::string length = ques[size_t(rr(0, 1))];
            std::string vowel = ques[size_t(rr(2, 6))];
            quesArr = length + vowel;
            vowelArr = (length == "Long" ? "Short" : "Long") + vowel;
            optionsArr.push_back(draw(
                lists_[quesArr], [](auto&) { return false; }, "a right word"));
            for (int i = 1; i < n; ++i)
                optionsArr.push_back(draw(lists_[vowelArr], chosen(optionsArr), "a wrong word"));
            ShuffleArray(r_, optionsArr);
            s.items = optionsArr;
            // Words 5 and 6 of the question must be the length and the vowel, because
            // askedListName rebuilds the list name from them.
            std::string said = lowerCase(length) + " " + lowerCase(vowel);
            setQuestion("Tap on all the " + said + " words", said);
            s.instruction = {game("tap on all the " + lowerCase(length)),
                             shared(lowerCase(vowel) + " words")};
            break;
        }
        case Kind::Healthy:
        case Kind::HotCold: {
            bool food = a_.kind == Kind::Healthy;
            ansArray = food ? std::vector<std::string>{"healthy", "unhealthy"}
                            : std::vector<std::string>{"hot", "cold"};
            size_t i = size_t(rr(0, 1));
            ans = ansArray[i];
            wrongAns = ansArray[1 - i];
            // frameName is the one picture that counts as right at the moment; isRight compares
            // labels with it, not with the whole list.
            frameName = draw(
                lists_[ans + "WordArr"], [](auto&) { return false; }, "a right picture");
            ansArray1.push_back(frameName);
            for (int k = 1; k < n; ++k)
                ansArray1.push_back(
                    draw(lists_[wrongAns + "WordArr"], chosen(ansArray1), "a picture"));
            ShuffleArray(r_, ansArray1);
            s.items = ansArray1;
            std::string things = ans + (food ? " food items" : " items");
            setQuestion("Tap on all the " + things, ans);
            s.instruction = {game("tap on all the.. words part1"), game(things)};
            break;
        }
        case Kind::Matter: {
            ansArray = matter;
            int asked = rr(0, 2);
            ans = matter[size_t(asked)];
            for (int k = 0; k < n; ++k) {
                int c = asked;
                // Object 0 shows the asked category and the others draw until they get a different
                // one, so one picture fits.
                if (k > 0) {
                    for (int tries = 0; tries < 400 && c == asked; ++tries) c = rr(0, 2);
                }
                ansArray1.push_back(
                    draw(lists_[matter[size_t(c)] + "WordArr"], chosen(ansArray1), "a picture"));
            }
            // Taken before the shuffle, while the right picture is still at index 0.
            frameName = ansArray1[0];
            ShuffleArray(r_, ansArray1);
            s.items = ansArray1;
            std::string plural = matterPlural(ans);
            setQuestion("Tap on all the " + plural, plural);
            s.instruction = questionVoice(question_);
            break;
        }
        case Kind::Countries: {
            ansArray = continents;
            // The index goes up to 4, so continents must hold at least five names. Unlike the
            // pictures, a country is judged by its list, and no single answer is kept.
            int asked = rr(0, 4);
            ans = continents[size_t(asked)];
            for (int k = 0; k < n; ++k) {
                int c = asked;
                if (k > 0) {
                    for (int tries = 0; tries < 400 && c == asked; ++tries) c = rr(0, 4);
                }
                ansArray1.push_back(draw(lists_[continents[size_t(c)] + "WordArr"],
                                         chosen(ansArray1), "a country"));
            }
            ShuffleArray(r_, ansArray1);
            s.items = ansArray1;
            std::string place = continentWords(ans);
            setQuestion("Tap on the countries in " + place, place);
            s.instruction = {game("tap on the countries in.."), game(lowerCase(place))};
            break;
        }
        case Kind::Spelling: {
            for (int k = 0; k < 3; ++k) words.push_back(draw(wordArr, chosen(words), "a word"));
            for (auto& w : words) {
                // "ship" with at = 1 gives the letter "h" and the text "s_ip". words and ansArray
                // share the index wordNo, so only the letters in ansArray1 may be shuffled.
                size_t at = w.empty() ? 0 : size_t(rr(0, double(w.size()) - 1));
                ansArray1.push_back(w.substr(at, 1));
                std::string masked = w;
                if (!masked.empty()) masked[at] = '_';
                ansArray.push_back(masked);
            }
            // Fills up with letters from "d" on: five objects add "d" and "e". More than 26
            // objects would run past "z".
            for (int k = 3; k < n; ++k) ansArray1.push_back(std::string(1, char('a' + k)));
            ShuffleArray(r_, ansArray1);
            s.items = ansArray1;
            setQuestion("Find the missing letter: " + ansArray[0], ansArray[0]);
            s.instruction = {game("find the missing letter")};
            break;
        }
        case Kind::Fractions: {
            for (int k = 0; k < 3; ++k)
                ansArray.push_back(draw(wordArr, chosen(ansArray), "a fraction"));
            // No items are set: the objects keep the fractions of the art, and the box shows the
            // frame named by the first answer. next goes through the other two.
            s.box = ansArray[0];
            setQuestion("Tap on the fraction given in the green box", "");
            s.instruction = {game("tap on the fraction shown in the green box")};
            break;
        }
        case Kind::Clocks: {
            std::vector<std::string> times;
            for (int k = 0; k < 4; ++k) times.push_back(draw(wordArr, chosen(times), "a time"));
            optionsArr = times;
            // One set of times in two separate orders: optionsArr is how they are dealt to the
            // clocks, AnswerArr how they are asked. With four objects each asked time is thus on a
            // clock.
            ShuffleArray(r_, optionsArr);
            AnswerArr = times;
            ShuffleArray(r_, AnswerArr);
            s.items = optionsArr;
            std::string q = "Tap on the clock which shows: " + AnswerArr[0];
            int len = characters(q);
            // Takes the time to be five characters long: with "03:15" the text has 35, and the
            // span is 30 to 35.
            setQuestionSpan(q, len - 5, len);
            s.instruction = {game("tap on the correct clock")};
            break;
        }
        case Kind::Flat:
        case Kind::Solid: {
            bool flat = a_.kind == Kind::Flat;
            setQuestion(flat ? "Tap on all the 2D shapes" : "Tap on all the 3D shapes", "");
            s.instruction = {game(flat ? "tap on all the 2d shapes" : "tap on all the 3d shapes")};
            s.shuffleColumn = true;
            break;
        }
        case Kind::Equations: {
            // Three different sums, each written as two parts that add up to it; none is shown.
            auto [min, max] = rangeOf(lists_["range"]);
            std::vector<int> sums;
            for (int k = 0; k < 3; ++k) {
                int sum = rr(min, max);
                for (int tries = 0; tries < 400 && ChkIsNumPresent(sum, sums); ++tries)
                    sum = rr(min, max);
                sums.push_back(sum);
                int a = rr(1, sum - 1);
                ansArray.push_back(fmt::format("{}+{}", a, sum - a));
            }
            s.asks = false;
            break;
        }
        case Kind::Unknown:
            s.asks = false;
            break;
    }
    s.question = question_;
    s.key = key_;
    return s;
}

// --- Taps ---

bool Quiz::judges() const
{
    // For these two isRight returns false throughout; without this test a tap would be taken for a
    // wrong answer, with its sound and shake.
    return a_.kind != Kind::Equations && a_.kind != Kind::Unknown;
}

bool Quiz::isRight(const Item& t) const
{
    switch (a_.kind) {
        case Kind::Sums:
            return sumOf(t.text) == number(ans);
        case Kind::Even:
            return wholeNumber(t.text) && number(t.text) % 2 == 0;
        case Kind::Odd:
            return wholeNumber(t.text) && number(t.text) % 2 == 1;
        case Kind::Blends:
            return firstTwo(t.text) == ans;
        case Kind::Families:
        case Kind::FamilyPizza:
            return lastTwo(t.text) == ans;
        case Kind::Sight:
            return lists_.contains("WordArr", t.text);
        case Kind::Nouns:
        case Kind::Number:
            // The asked kind is read back from the question: its second-to-last word.
            return lists_.contains(capitalised(word(5)) + "WordArr", t.text);
        case Kind::Rhymes:
        case Kind::Vowels:
            return lists_.contains(quesArr, t.text);
        case Kind::Healthy:
        case Kind::HotCold:
        case Kind::Matter:
            // The test for an empty label keeps an object without one from matching an empty
            // frameName, which draw returns for an empty list.
            return !t.label.empty() && t.label == frameName;
        case Kind::Countries:
            return lists_.contains(ans + "WordArr", t.text);
        case Kind::Spelling: {
            if (size_t(wordNo) >= ansArray.size()) return false;
            // Puts the tapped letter into the gap and compares the word: "s_ip" with "h" gives
            // "ship". The same letter from an object made for another word is right as well.
            std::string filled = ansArray[size_t(wordNo)];
            size_t at = filled.find('_');
            if (at == std::string::npos || t.text.empty()) return false;
            filled.replace(at, 1, t.text);
            return filled == words[size_t(wordNo)];
        }
        case Kind::Fractions:
            // wordNo is the question now asked, so a fraction meant for a later question is still
            // wrong.
            return size_t(wordNo) < ansArray.size() && ansArray[size_t(wordNo)] == t.text;
        case Kind::Clocks:
            return size_t(wordNo) < AnswerArr.size() && t.text == AnswerArr[size_t(wordNo)];
        case Kind::Flat:
        case Kind::Solid: {
            auto parts = splitAt(t.name, '_');
            return parts.size() > 1 && parts[1] == (a_.kind == Kind::Flat ? "2D" : "3D");
        }
        case Kind::Equations:
        case Kind::Unknown:
            return false;
    }
    return false;
}

void Quiz::tapped()
{
    // Called after right and wrong taps alike: the count that recycle keeps starts again with each
    // judged tap.
    if (a_.kind == Kind::Even || a_.kind == Kind::Odd) moveCounter = 0;
}

RightTap Quiz::right(const Item& t, const Item&)
{
    // Expects a tap that isRight has accepted; the Spelling case uses wordNo as an index without
    // testing it. The method updates the quiz and returns the rest as orders for rightAns to carry
    // out on the clips.
    moveCounter = 0;
    RightTap out;
    std::string said = lowerCase(t.text);
    switch (a_.kind) {
        case Kind::Sums:
        case Kind::FamilyPizza:
        case Kind::Equations:
        case Kind::Unknown:
            break;
        case Kind::Even:
        case Kind::Odd:
            out.voice = {shared(said)};
            break;
        case Kind::Blends:
        case Kind::Families: {
            bool first = a_.kind == Kind::Blends;
            out.voice = {game(said)};
            // The test is turned round: words with another sound are refused. Words used before
            // are not, so the same one may come again.
            out.onTop = draw(
                lists_["WordArr"],
                [&](const std::string& w) { return (first ? firstTwo(w) : lastTwo(w)) != ans; },
                "a word of the asked sound");
            break;
        }
        case Kind::Sight:
            out.voice = {game(said)};
            break;
        case Kind::Nouns:
        case Kind::Number:
            out.voice = {game(said)};
            out.onTop = draw(
                lists_[capitalised(word(5)) + "WordArr"],
                [&](const std::string& w) { return holds(ansArray1, w); },
                "a word of the asked list");
            break;
        case Kind::Rhymes:
        case Kind::Vowels: {
            out.voice = {game(said)};
            // Words in optionsArr are refused, and the new one joins them. Once the list is used
            // up, draw falls back on a repeated word and notes it in trouble_.
            std::string w = draw(
                lists_[quesArr], [&](const std::string& e) { return holds(optionsArr, e); },
                "a new right word");
            optionsArr.push_back(w);
            out.onTop = w;
            break;
        }
        case Kind::Healthy:
        case Kind::HotCold:
        case Kind::Matter: {
            out.voice = {game(lowerCase(t.label))};
            // The burst shows the tapped picture, so the name is copied before the draw below
            // replaces frameName. The new picture goes onto the tapped object itself and becomes
            // the one right answer.
            out.inner = frameName;
            frameName = draw(
                lists_[ans + "WordArr"], [&](const std::string& e) { return holds(ansArray1, e); },
                "a new right picture");
            ansArray1.push_back(frameName);
            out.onTapped = frameName;
            break;
        }
        case Kind::Countries: {
            out.voice = {game(said)};
            std::string c = draw(
                lists_[ans + "WordArr"], [&](const std::string& e) { return holds(ansArray1, e); },
                "a new country");
            ansArray1.push_back(c);
            out.onTop = c;
            break;
        }
        case Kind::Spelling: {
            const std::string& whole = words[size_t(wordNo)];
            setQuestion("Find the missing letter: " + whole, whole);
            out.question = question_;
            out.questionKey = key_;
            out.voice = {game(whole)};
            // The words are at indexes 0 to 2, so the last has none to follow.
            out.nextQuestion = wordNo < 2;
            break;
        }
        case Kind::Fractions:
            out.voice = {shared(lowerCase(t.label))};
            out.nextQuestion = wordNo < 2;
            break;
        case Kind::Clocks: {
            // The seventh word of the question is the time, "shows:" being the sixth. Reading it
            // there ties this case to the wording in setUp and next.
            auto [first, second] = timeVoices(word(7));
            if (!first.empty()) out.voice = {shared(first), shared(second)};
            out.clockTime = t.text;
            out.nextQuestion = wordNo < 3;
            break;
        }
        case Kind::Flat:
        case Kind::Solid:
            out.voice = {game(lowerCase(t.label))};
            break;
    }
    return out;
}

NextQuestion Quiz::next()
{
    // Beyond the last answer none of the branches applies, and the old question is returned.
    ++wordNo;
    NextQuestion q;
    size_t i = size_t(wordNo);
    if (a_.kind == Kind::Spelling && i < ansArray.size()) {
        setQuestion("Find the missing letter: " + ansArray[i], ansArray[i]);
    } else if (a_.kind == Kind::Clocks && i < AnswerArr.size()) {
        std::string text = "Tap on the clock which shows: " + AnswerArr[i];
        int len = characters(text);
        setQuestionSpan(text, len - 5, len);
    } else if (a_.kind == Kind::Fractions && i < ansArray.size()) {
        setQuestion("Tap on the fraction given in the green box", "");
        q.box = ansArray[i];
    }
    q.question = question_;
    q.key = key_;
    return q;
}

// --- Recycling ---

std::optional<std::string> Quiz::recycle(const Item& shown)
{
    // A wrong word gives way to one drawn from `source` that is not in `kept`.
    auto replaceWord = [&](const std::vector<std::string>& source, std::vector<std::string>& kept) {
        // Frees the word brought in by the previous recycle, not the one on this object, so that
        // repeated recycling doesn't fill kept up until no entry fits.
        removeEntry(kept, newWord1);
        newWord1 = draw(
            source, [&](const std::string& w) { return holds(kept, w); }, "a new word");
        kept.push_back(newWord1);
        return newWord1;
    };
    // Where a case tests the shown content, a right one returns no value and falls again
    // unchanged, so the answer isn't taken off the screen.
    switch (a_.kind) {
        case Kind::Blends: {
            // The blend as the question shows it, between its quotes.
            size_t open = question_.find('\'');
            size_t close = question_.rfind('\'');
            // With fewer than two quotes open and close are equal, and ans is used. The
            // replacement comes from the whole list and may itself fit the question.
            std::string blend = open < close ? question_.substr(open + 1, close - open - 1) : ans;
            if (firstTwo(shown.text) == blend) return std::nullopt;
            return replaceWord(lists_["WordArr"], ansArray1);
        }
        case Kind::Families:
            if (lastTwo(shown.text) == ans) return std::nullopt;
            return replaceWord(lists_["WordArr"], ansArray1);
        case Kind::Rhymes: {
            if (lists_.contains(quesArr, shown.text)) return std::nullopt;
            // rhymeArr no longer holds the asked group, so the new word comes from a wrong one;
            // quesArr serves only when no group is left.
            std::string from =
                rhymeArr.empty() ? quesArr : rhymeArr[size_t(rr(0, double(rhymeArr.size()) - 1))];
            return replaceWord(lists_[from], optionsArr);
        }
        case Kind::Vowels:
            if (lists_.contains(askedListName(), shown.text)) return std::nullopt;
            return replaceWord(lists_[vowelArr], optionsArr);
        case Kind::Nouns:
        case Kind::Number: {
            if (lists_.contains(askedListName(), shown.text)) return std::nullopt;
            const auto& left = a_.kind == Kind::Nouns ? nounArr : singularArr;
            return replaceWord(lists_[left.empty() ? std::string() : left[0]], ansArray1);
        }
        case Kind::Countries:
            // Finds the list the shown country is in and draws from that same list, so the mix of
            // places stays as setUp dealt it. A country that is also in the asked list is left
            // alone.
            for (auto& key : ansArray) {
                if (!lists_.contains(key + "WordArr", shown.text) ||
                    lists_.contains(ans + "WordArr", shown.text))
                    continue;
                // Removed before the draw, so the same country may be drawn again.
                removeEntry(ansArray1, shown.text);
                std::string c = draw(
                    lists_[key + "WordArr"],
                    [&](const std::string& e) { return holds(ansArray1, e); }, "a country");
                ansArray1.push_back(c);
                return c;
            }
            return std::nullopt;
        case Kind::Matter:
            for (auto& key : ansArray) {
                if (!lists_.contains(key + "WordArr", shown.label) ||
                    lists_.contains(ans + "WordArr", shown.label))
                    continue;
                std::string p = draw(
                    lists_[key + "WordArr"],
                    [&](const std::string& e) { return holds(ansArray1, e); }, "a picture");
                // Removed after the draw, unlike for countries, so the picture does change while
                // the list has another unused one.
                removeEntry(ansArray1, shown.label);
                ansArray1.push_back(p);
                return p;
            }
            return std::nullopt;
        case Kind::Healthy:
        case Kind::HotCold: {
            if (lists_.contains(ans + "WordArr", shown.label)) return std::nullopt;
            removeEntry(ansArray1, shown.label);
            std::string p = draw(
                lists_[wrongAns + "WordArr"],
                [&](const std::string& e) { return holds(ansArray1, e); }, "a picture");
            ansArray1.push_back(p);
            return p;
        }
        case Kind::Even:
        case Kind::Odd:
            if (moveCounter == 1) {
                moveCounter = 0;
                return std::string("2");
            }
            // Counts replacements since the last judged tap. The new number comes from 1 to 20
            // whatever the list's range, and a fitting number is replaced too.
            ++moveCounter;
            return std::to_string(rr(1, 20));
        // The other kinds keep their content. For Spelling and Clocks this is needed: the letters
        // and times still to be asked must remain in the column.
        default:
            return std::nullopt;
    }
}

// --- For the content build ---

std::vector<Voice> possibleVoices(const Activity& a, const XmlElement& g)
{
    // The constructor needs a Random, but read draws nothing, so the seed has no effect on the
    // result.
    Random r(1);
    Quiz q(a, r);
    q.read(g);
    const NamedLists& l = q.lists();
    std::vector<Voice> out;
    auto add = [&](Voice v) {
        // Keeps first-come order, drops repeats and skips empty names, such as fractionName
        // returns for text it can't read.
        if (!v.name.empty() && std::find(out.begin(), out.end(), v) == out.end())
            out.push_back(std::move(v));
    };
    auto wordsOf = [&](const std::string& list) {
        for (auto& w : l[list]) add(game(lowerCase(w)));
    };
    switch (a.kind) {
        case Kind::Sums:
        case Kind::FamilyPizza:
        case Kind::Equations:
        case Kind::Unknown:
            break;
        case Kind::Even:
        case Kind::Odd: {
            add(game(a.kind == Kind::Even ? "tap on the even numbers" : "tap on the odd numbers"));
            auto [min, max] = rangeOf(l["range"]);
            // recycle brings in numbers from 1 to 20 whatever the range, so the span is widened: a
            // range of 5 to 30 gives 1 to 30.
            for (int v = std::min(min, 1); v <= std::max(max, 20); ++v)
                add(shared(std::to_string(v)));
            break;
        }
        case Kind::Blends:
        case Kind::Families:
            add(game(a.kind == Kind::Blends ? "tap on the words with blend.."
                                            : "tap on the word from the word family"));
            for (auto& w : l["WordArr"])
                add(shared(std::string(a.kind == Kind::Blends ? firstTwo(w) : lastTwo(w))));
            wordsOf("WordArr");
            break;
        case Kind::Sight:
            add(game("tap on all the sight words"));
            wordsOf("WordArr");
            break;
        case Kind::Nouns:
            add(game("tap on all the common nouns"));
            add(game("tap on all the proper nouns"));
            wordsOf("CommonWordArr");
            wordsOf("ProperWordArr");
            break;
        case Kind::Number:
            add(game("tap on all the singular words"));
            add(game("tap on all the plural words"));
            wordsOf("SingularWordArr");
            wordsOf("PluralWordArr");
            break;
        case Kind::Rhymes:
            add(game("tap on the words which rhyme with.."));
            for (int k = 1; k <= 19; ++k) {
                // As written for the prompt in the instruction; the next line adds the lower-case
                // form for the tapped word.
                for (auto& w : l[fmt::format("OPTIONS{}", k)]) add(game(w));
                wordsOf(fmt::format("OPTIONS{}", k));
            }
            break;
        case Kind::Vowels:
            add(game("tap on all the long"));
            add(game("tap on all the short"));
            for (auto& v : vowels) add(shared(lowerCase(v) + " words"));
            for (auto* length : {"Short", "Long"}) {
                for (auto& v : vowels) wordsOf(length + v);
            }
            break;
        case Kind::Healthy:
        case Kind::HotCold: {
            bool food = a.kind == Kind::Healthy;
            add(game("tap on all the.. words part1"));
            for (auto* c : food ? std::vector<const char*>{"healthy", "unhealthy"}
                                : std::vector<const char*>{"hot", "cold"}) {
                add(game(std::string(c) + (food ? " food items" : " items")));
                wordsOf(std::string(c) + "WordArr");
            }
            break;
        }
        case Kind::Matter:
            for (auto& m : matter) {
                add(game("tap on all the " + matterPlural(m)));
                wordsOf(m + "WordArr");
            }
            break;
        case Kind::Countries:
            add(game("tap on the countries in.."));
            for (auto& c : continents) {
                add(game(lowerCase(continentWords(c))));
                wordsOf(c + "WordArr");
            }
            break;
        case Kind::Spelling:
            add(game("find the missing letter"));
            // Not lower-cased, because right names this voice by the word as it stands in the
            // list.
            for (auto& w : l["WordArr"]) add(game(w));
            break;
        case Kind::Fractions:
            add(game("tap on the fraction shown in the green box"));
            for (auto& f : l["WordArr"]) add(shared(fractionName(f)));
            break;
        case Kind::Clocks:
            add(game("tap on the correct clock"));
            for (auto& t : l["WordArr"]) {
                auto [first, second] = timeVoices(t);
                add(shared(first));
                add(shared(second));
            }
            break;
        case Kind::Flat:
            add(game("tap on all the 2d shapes"));
            break;
        case Kind::Solid:
            add(game("tap on all the 3d shapes"));
            break;
    }
    return out;
}

std::string fractionName(std::string_view fraction)
{
    static const char* const tops[] = {"zero", "one", "two",   "three", "four",
                                       "five", "six", "seven", "eight", "nine"};
    // Indexed by the bottom number; row 0 only fills the place, as 0 is refused below. The plural
    // goes with a top number other than 1, zero included.
    static const char* const bottoms[][2] = {{"", ""},
                                             {"whole", "wholes"},
                                             {"half", "halves"},
                                             {"third", "thirds"},
                                             {"quarter", "quarters"},
                                             {"fifth", "fifths"},
                                             {"sixth", "sixths"},
                                             {"seventh", "sevenths"},
                                             {"eighth", "eighths"},
                                             {"ninth", "ninths"}};
    auto parts = splitAt(fraction, '/');
    if (parts.size() != 2 || !wholeNumber(parts[0]) || !wholeNumber(parts[1])) return {};
    int top = std::stoi(parts[0]), bottom = std::stoi(parts[1]);
    // Keeps both numbers within the tables: "10/4", "3/0" and "3/12" give an empty string.
    if (top > 9 || bottom < 1 || bottom > 9) return {};
    // "1/2" gives "one half", "3/4" gives "three quarters".
    return fmt::format("{} {}", tops[top], bottoms[bottom][top == 1 ? 0 : 1]);
}

std::vector<std::string> checkData(const Activity& a, const XmlElement& g, int n)
{
    Random r(1);
    Quiz q(a, r);
    q.read(g);
    const NamedLists& l = q.lists();
    std::vector<std::string> out;
    if (g.children.empty() || splitAt(g.children[0].attr("rightwrongfinal"), ',').size() != 3)
        out.push_back("the first child's rightwrongfinal must name three sounds");
    // Repeats don't count, because draw refuses entries by their text and a second copy is no
    // help.
    auto distinct = [&](const std::string& list) {
        auto& v = l[list];
        return std::set<std::string>(v.begin(), v.end()).size();
    };
    auto atLeast = [&](const std::string& list, size_t count) {
        if (distinct(list) < count)
            out.push_back(fmt::format("{} needs at least {} different entries", list, count));
    };
    switch (a.kind) {
        case Kind::Sums: {
            auto [min, max] = rangeOf(l["range"]);
            // A sum of 4 has the three first parts 1, 2 and 3 that setUp wants; 3 has only 1 and
            // 2.
            if (min < 4 || max < min) out.push_back("the range needs 4 <= min <= max");
            break;
        }
        case Kind::Equations: {
            auto [min, max] = rangeOf(l["range"]);
            // Three different sums of at least 1+1 are needed, so 2 to 4 is the lowest range that
            // will do.
            if (min < 2 || max - min < 2) out.push_back("the range needs three sums of 2 or more");
            break;
        }
        case Kind::Even:
        case Kind::Odd: {
            auto [min, max] = rangeOf(l["range"]);
            if (max - min < 1) out.push_back("the range must hold an even and an odd number");
            break;
        }
        case Kind::Blends:
        case Kind::Families:
        case Kind::FamilyPizza: {
            std::set<std::string> sounds;
            std::map<std::string, int> per;
            for (auto& w : l["WordArr"]) {
                std::string s(a.kind == Kind::Blends ? firstTwo(w) : lastTwo(w));
                sounds.insert(s);
                ++per[s];
            }
            // setUp gives each object a sound of its own, so more objects than sounds cannot be
            // filled without a repeat.
            if (int(sounds.size()) < n)
                out.push_back(fmt::format("the words need {} different sounds", n));
            if (distinct("WordArr") < size_t(n) + 2)
                out.push_back("the words need more entries than objects");
            break;
        }
        case Kind::Sight:
            atLeast("WordArr", size_t(n));
            break;
        case Kind::Nouns:
            // n entries cover what falls at once; the two more leave room for the words that right
            // and recycle draw.
            atLeast("CommonWordArr", size_t(n) + 2);
            atLeast("ProperWordArr", size_t(n) + 2);
            break;
        case Kind::Number:
            atLeast("SingularWordArr", size_t(n) + 2);
            atLeast("PluralWordArr", size_t(n) + 2);
            break;
        case Kind::Rhymes: {
            std::map<std::string, std::string> groupOf;
            for (int k = 1; k <= 19; ++k) {
                std::string name = fmt::format("OPTIONS{}", k);
                atLeast(name, 5);
                for (auto& w : l[name]) {
                    // emplace keeps the first group a word is seen in. A word in two groups is
                    // reported because isRight looks it up in the asked one and would accept it
                    // where it falls as a wrong word.
                    auto [it, fresh] = groupOf.emplace(w, name);
                    if (!fresh && it->second != name)
                        out.push_back(fmt::format("{} stands in {} and {}", w, it->second, name));
                }
            }
            if (n > 19) out.push_back("at most 19 objects");
            break;
        }
        case Kind::Vowels:
            for (auto* length : {"Short", "Long"}) {
                for (auto& v : vowels) atLeast(length + v, std::max<size_t>(5, size_t(n) + 1));
            }
            break;
        case Kind::Healthy:
        case Kind::HotCold:
        case Kind::Matter:
        case Kind::Countries: {
            std::vector<std::string> names;
            if (a.kind == Kind::Healthy) names = {"healthyWordArr", "unhealthyWordArr"};
            if (a.kind == Kind::HotCold) names = {"hotWordArr", "coldWordArr"};
            if (a.kind == Kind::Matter)
                for (auto& m : matter) names.push_back(m + "WordArr");
            if (a.kind == Kind::Countries)
                for (auto& c : continents) names.push_back(c + "WordArr");
            std::map<std::string, std::string> listOf;
            for (auto& name : names) {
                atLeast(name, std::max<size_t>(5, size_t(n) + 1));
                for (auto& e : l[name]) {
                    // A repeat within one list passes, the same entry in two lists does not:
                    // recycle takes an entry that is in the asked list too for a right one and
                    // leaves it there.
                    auto [it, fresh] = listOf.emplace(e, name);
                    if (!fresh && it->second != name)
                        out.push_back(fmt::format("{} stands in {} and {}", e, it->second, name));
                }
            }
            break;
        }
        case Kind::Spelling:
            atLeast("WordArr", 3);
            if (n > 26) out.push_back("at most 26 objects");
            break;
        case Kind::Fractions:
            atLeast("WordArr", 3);
            for (auto& f : l["WordArr"]) {
                if (fractionName(f).empty()) out.push_back(fmt::format("{} is not a fraction", f));
            }
            break;
        case Kind::Clocks:
            atLeast("WordArr", 4);
            for (auto& t : l["WordArr"]) {
                if (timeVoices(t).first.empty())
                    out.push_back(fmt::format("{} is not a time on the quarter hour", t));
            }
            // setUp deals out four times and the game asks for each: a fifth clock would get no
            // time, and with three clocks one asked time could not be tapped.
            if (n != 4) out.push_back("the clocks need exactly four objects");
            break;
        case Kind::Flat:
        case Kind::Solid:
        case Kind::Unknown:
            break;
    }
    return out;
}

}  // namespace rz::games::splat
