/*
 * Turns the XML declared under a data folder into a Catalogue and renders the app's menu, game
 * data and pack list from it as text. readCatalogue parses the topic list, then the activity
 * files, and last hangs pointers to the activities on their topics. checkCatalogue looks classes
 * up in the ContentRegistry, so the builders must have registered before it runs. Builders get
 * word lists through sharedData, whose process-wide cache is pointed at a folder, and emptied, by
 * readCatalogue; that call therefore comes first.
 */
#include "content/catalogue.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>

namespace rz::content {

namespace fs = std::filesystem;

// The fallback stands in only for an attribute that is absent: one declared as an empty string
// comes back empty.
std::string Activity::arg(std::string_view key, std::string_view fallback) const
{
    // The map's std::less<> lets a string_view be looked up without building a string first.
    auto it = args.find(key);
    return it == args.end() ? std::string(fallback) : it->second;
}

ContentRegistry& ContentRegistry::instance()
{
    // Built on the first call, so builders can register from the initialisers of their own source
    // files, whichever of those runs first.
    static ContentRegistry r;
    return r;
}

void ContentRegistry::add(ContentClass c)
{
    // find hands out pointers into this vector, and growing it can move the elements, so
    // registration has to be over before such a pointer is kept.
    classes_.push_back(std::move(c));
}
void ContentRegistry::add(AppArt a)
{
    art_.push_back(std::move(a));
}

// Compares names one by one and returns the first match, so of two classes registered under one
// name the earlier wins. Null means no such class.
const ContentClass* ContentRegistry::find(std::string_view className) const
{
    for (auto& c : classes_) {
        if (c.className == className) return &c;
    }
    return nullptr;
}

// Letters and digits stay as they are, case included, and each run of other characters becomes one
// underscore, with none left at either end. "Time & money!" gives "Time_money": the blank adds the
// underscore, "&" and the next blank find it already there, and the one for "!" is popped at the
// end. Text without a letter or digit gives an empty string.
std::string slug(std::string_view text)
{
    std::string out;
    for (char c : text) {
        // The cast matters for bytes above 127, which are negative where char is signed; isalnum
        // is undefined for those.
        if (std::isalnum(uint8_t(c)))
            out += c;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

std::string thumbnailPath(const Activity& a)
{
    // The id goes in unchanged, whereas tab and backdrop names pass through slug. mainButtonsXml
    // writes these same paths into the menu, so art has to be stored under what these functions
    // return.
    return "thumbs/" + a.id + ".movie";
}
std::string tabPath(const Topic& t)
{
    return "tabs/" + slug(t.subject) + "_" + slug(t.name) + ".movie";
}
std::string topicBackgroundPath(const Topic& t)
{
    // Built from the backdrop alone, so topics that name the same backdrop share one movie.
    return "topics/" + slug(t.backdrop) + ".movie";
}
std::string transitionPath(const std::string& name)
{
    return "transitions/" + name + ".movie";
}

namespace {

std::string readText(const fs::path& p)
{
    // Binary mode keeps line ends as they are in the file on every platform.
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", p.string()));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

XmlElement readXmlFile(const fs::path& p)
{
    // A parse error does not know its file, so the path is put in front here. The error from
    // readText already names it and passes through untouched.
    try {
        return parseXml(readText(p));
    } catch (const XmlError& e) {
        throw std::runtime_error(fmt::format("{}: {}", p.string(), e.what()));
    }
}

// Attributes that have a field of their own in Activity. Whatever is not listed lands in args, so
// a new field read through get needs its key here too, or it would turn up in both places.
const std::set<std::string, std::less<>> declarationKeys = {
    "id", "title", "subject", "topic", "class", "order", "ship", "picture", "transition"};

// Builds one activity from its element, falling back on the attributes of the file's root when
// defaults is not null. Throws on an unknown ship value, a Game under another name, or a missing
// required field.
Activity readActivity(const XmlElement& e, const XmlElement* defaults, const fs::path& file,
                      const fs::path& activitiesDir)
{
    Activity a;
    a.source = file.filename().string();
    a.folder = fs::relative(file.parent_path(), activitiesDir).generic_string();
    // Asks whether the attribute is there, not whether it is filled, so an activity can blank out
    // a default by declaring it empty.
    auto get = [&](std::string_view k) {
        if (e.has(k)) return e.attr(k);
        return defaults ? defaults->attr(k) : std::string();
    };
    a.id = get("id");
    a.title = get("title");
    a.subject = get("subject");
    a.topic = get("topic");
    // A class whose content is its own names no class: the id is the class.
    a.className = get("class");
    if (a.className.empty()) a.className = a.id;
    // atoi gives 0 for missing or non-numeric text, so an activity without an order sorts together
    // with those of order 0.
    a.order = std::atoi(get("order").c_str());
    std::string ship = get("ship");
    // No ship attribute means the app. Any other unknown word stops the read, so that a typing
    // slip cannot quietly change how an item ships.
    if (ship == "pack")
        a.ship = Shipping::Pack;
    else if (ship.empty() || ship == "app")
        a.ship = Shipping::App;
    else
        throw std::runtime_error(fmt::format("{}: {} ships as '{}'", a.source, a.id, ship));
    a.picture = get("picture");
    a.transition = get("transition");
    auto takeArgs = [&](const XmlElement& from) {
        for (auto& [k, v] : from.attributes) {
            if (!declarationKeys.count(k)) a.args[k] = v;
        }
    };
    // Defaults go in first so that the activity's own value overwrites them: LEVEL="1" on the root
    // and LEVEL="2" on the element leave "2".
    if (defaults) takeArgs(*defaults);
    takeArgs(e);
    if (const XmlElement* g = e.child("Game")) {
        // A copy, since the parsed document is gone once its file has been worked through.
        a.game = *g;
        if (a.game->attr("name") != a.id)
            throw std::runtime_error(fmt::format("{}: the Game of {} is named '{}'", a.source, a.id,
                                                 a.game->attr("name")));
    }
    // Tested after the merge, so subject and topic may come from the root alone.
    if (a.id.empty() || a.title.empty() || a.subject.empty() || a.topic.empty())
        throw std::runtime_error(
            fmt::format("{}: an activity needs id, title, subject and topic", a.source));
    return a;
}

}  // namespace

namespace {
// Parsed files by relative path, guarded by the mutex. Each element sits behind its own pointer,
// so references that sharedData gave out stay good while the map grows.
struct SharedData
{
    std::mutex mutex;
    fs::path folder;
    std::map<std::string, std::unique_ptr<XmlElement>, std::less<>> files;
};
SharedData& shared()
{
    static SharedData s;
    return s;
}
}  // namespace

// Parses a file on its first request and returns the kept element afterwards. The lock is held
// through the parse, so threads that ask for the same file at once read it only once. The
// reference lasts until the next readCatalogue, which clears the cache.
const XmlElement& sharedData(std::string_view relativePath)
{
    SharedData& s = shared();
    std::lock_guard lock(s.mutex);
    auto it = s.files.find(relativePath);
    if (it == s.files.end()) {
        // Parsed before anything is inserted: a file that fails to read leaves no entry, and a
        // later call tries it again.
        auto doc = std::make_unique<XmlElement>(readXmlFile(s.folder / std::string(relativePath)));
        it = s.files.emplace(std::string(relativePath), std::move(doc)).first;
    }
    return *it->second;
}

namespace {

// The words a Game element's lists hold, lower-cased: its OPTIONS and ARR texts cut at every mark
// that joins their parts, and the kind that Question2 names for a list that has no header.
std::set<std::string> wordsOf(const XmlElement& game)
{
    // "Sheep#polar bear,Pig_2" yields sheep, polar bear, pig and 2; blanks do not cut, and a set
    // drops repeats.
    std::set<std::string> words;
    auto add = [&](const std::string& text) {
        std::string word;
        // The added comma closes the last word, which would otherwise never be inserted.
        for (char ch : text + ',') {
            if (std::string_view(",#$_").find(ch) == std::string_view::npos) {
                word += char(std::tolower(uint8_t(ch)));
            } else if (!word.empty()) {
                words.insert(word);
                word.clear();
            }
        }
    };
    add(game.attr("Question2"));
    for (auto& child : game.children) {
        for (const char* key : {"OPTIONS", "ARR"}) add(child.attr(key));
    }
    return words;
}

// A comma-separated list, lower-cased.
std::vector<std::string> splitList(std::string_view text)
{
    // Starts with one entry, so empty text gives a single empty string and "a,,b" gives three
    // entries. Blanks around a comma stay part of the entry.
    std::vector<std::string> out(1);
    for (char ch : text) {
        if (ch == ',')
            out.emplace_back();
        else
            out.back() += char(std::tolower(uint8_t(ch)));
    }
    return out;
}

// Gives each Game element the entries of the table of what words also are that its own words
// need, as ALSO="square:rectangle,sheep:bleat", so that its draws can keep an option that also
// answers the question away from the right one, and its checks can refuse data that offers one.
void addMeanings(const fs::path& table, std::vector<Activity>& activities)
{
    // The table is optional: without it no Game element gets an ALSO attribute.
    if (!fs::exists(table)) return;
    XmlElement doc = readXmlFile(table);
    for (auto& a : activities) {
        if (!a.game) continue;
        // With the words square, rectangle and circle, an entry named Square whose also is
        // "rectangle,rhombus" adds "square:rectangle"; rhombus is dropped because the activity
        // does not hold it. Several meanings of one word are joined by "|", several words by
        // commas.
        std::set<std::string> words = wordsOf(*a.game);
        std::string also;
        for (auto* w : doc.childrenNamed("word")) {
            std::string name = w->attr("name");
            std::transform(name.begin(), name.end(), name.begin(),
                           [](char ch) { return char(std::tolower(uint8_t(ch))); });
            if (!words.count(name)) continue;
            // Only what the activity also holds can stand beside the word; a list's header may
            // name it in the plural.
            std::string others;
            for (const std::string& o : splitList(w->attr("also"))) {
                // The table's own form is what gets written: "circle" passes when the activity
                // holds only "circles", and goes into ALSO as "circle".
                if (!words.count(o) && !words.count(o + 's')) continue;
                others += (others.empty() ? "" : "|") + o;
            }
            if (!others.empty()) also += (also.empty() ? "" : ",") + name + ':' + others;
        }
        // Added to the activity's own copy of the element, so generalGamesXml writes it out along
        // with the declared attributes.
        if (!also.empty()) a.game->attributes.emplace_back("ALSO", also);
    }
}

}  // namespace

Catalogue readCatalogue(const fs::path& dataDir)
{
    {
        // The block ends the lock before any file is read. References taken from sharedData for an
        // earlier folder are dead after the clear.
        std::lock_guard lock(shared().mutex);
        shared().folder = dataDir;
        shared().files.clear();
    }
    Catalogue c;
    c.dataDir = dataDir;
    XmlElement root = readXmlFile(dataDir / "catalogue.xml");
    for (auto* s : root.childrenNamed("subject")) {
        c.subjects.push_back(s->attr("name"));
        for (auto* t : s->childrenNamed("topic")) {
            Topic topic;
            topic.subject = s->attr("name");
            topic.name = t->attr("name");
            topic.picture = t->attr("picture");
            topic.backdrop = t->attr("backdrop");
            c.topics.push_back(std::move(topic));
        }
    }
    std::vector<fs::path> files;
    // A data folder without activities is accepted and gives topics with no items.
    if (fs::exists(dataDir / "activities")) {
        for (auto& entry : fs::recursive_directory_iterator(dataDir / "activities")) {
            if (entry.is_regular_file() && entry.path().extension() == ".xml")
                files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order. Sorting makes the activity order, and with it the
    // written files, the same on every run.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        XmlElement doc = readXmlFile(f);
        // Only a root named "activities" lends its attributes as defaults; under any other root
        // name they are ignored.
        const XmlElement* defaults = doc.name == "activities" ? &doc : nullptr;
        for (auto* a : doc.childrenNamed("activity"))
            c.activities.push_back(readActivity(*a, defaults, f, dataDir / "activities"));
    }
    addMeanings(dataDir / "words" / "meanings.xml", c.activities);
    // Runs once the vector has its final size, since a later push_back could move the activities
    // away from these pointers. Moving the Catalogue keeps them good, but a copy's topics would
    // still point into the original. An activity that matches no topic is left out here and
    // reported by checkCatalogue.
    for (auto& a : c.activities) {
        for (auto& t : c.topics) {
            if (t.subject == a.subject && t.name == a.topic) t.items.push_back(&a);
        }
    }
    for (auto& t : c.topics) {
        // Stable, so items of equal order keep the order of their files and, within a file, of
        // their declaration.
        std::stable_sort(t.items.begin(), t.items.end(),
                         [](auto* x, auto* y) { return x->order < y->order; });
    }
    return c;
}

// Gathers every problem instead of stopping at the first; an empty result means that none was
// found.
std::vector<std::string> checkCatalogue(const Catalogue& c)
{
    std::vector<std::string> problems;
    std::set<std::string> ids;
    for (auto& a : c.activities) {
        if (!ids.insert(a.id).second)
            problems.push_back(fmt::format("{}: {} is declared twice", a.source, a.id));
        bool placed = std::any_of(c.topics.begin(), c.topics.end(), [&](auto& t) {
            return t.subject == a.subject && t.name == a.topic;
        });
        if (!placed)
            problems.push_back(fmt::format("{}: {} names the unknown topic {} / {}", a.source, a.id,
                                           a.subject, a.topic));
        const ContentClass* cls = ContentRegistry::instance().find(a.className);
        if (!cls) {
            problems.push_back(
                fmt::format("{}: {} has no builder for class {}", a.source, a.id, a.className));
            // Without a class there is no check to call, so the data of this activity goes
            // unexamined.
            continue;
        }
        // The check is optional; a class that sets none puts no limits on its data.
        if (cls->check) {
            for (auto& p : cls->check(a))
                problems.push_back(fmt::format("{}: {}: {}", a.source, a.id, p));
        }
    }
    for (auto& t : c.topics) {
        // A topic that has no activities yet is left out of the app. Every other opens with
        // something to play at once; the first rozuv's topics, which this edition never opens,
        // hold packs alone.
        bool firstRozuv = t.name.find("for rozuv1") != std::string::npos;
        // Items are sorted by order alone, so a pack of order 10 ahead of an app item of order 20
        // is reported.
        if (!t.items.empty() && !firstRozuv && t.items.front()->ship != Shipping::App) {
            problems.push_back(
                fmt::format("the topic {} / {} must open with an item that ships in the app",
                            t.subject, t.name));
        }
        // A child tells the items of a topic apart by picture, a parent by title.
        std::set<std::string> pictures, titles;
        // Items without a picture are not compared by picture, while titles are compared for every
        // item.
        for (auto* a : t.items) {
            if (!a->picture.empty() && !pictures.insert(a->picture).second)
                problems.push_back(fmt::format("{}: the topic {} shows the picture {} twice",
                                               a->source, t.name, a->picture));
            if (!titles.insert(a->title).second)
                problems.push_back(fmt::format("{}: the topic {} has two items called \"{}\"",
                                               a->source, t.name, a->title));
        }
    }
    return problems;
}

namespace {

XmlElement element(std::string name, std::vector<std::pair<std::string, std::string>> attrs)
{
    XmlElement e;
    e.name = std::move(name);
    e.attributes = std::move(attrs);
    return e;
}

}  // namespace

std::string mainButtonsXml(const Catalogue& c, const std::vector<std::string>& transitions)
{
    XmlElement root = element("MAINBUTTONS", {});
    XmlElement rozuv2 = element("Rozuv2", {});
    XmlElement rozuv1 = element("Rozuv1", {});
    // Counts over the whole menu, and only for items that name no transition. With three
    // transitions the first four such buttons take the first, second, third and first again, so
    // adding an item shifts the choice for those after it.
    size_t next = 0;
    for (auto& subject : c.subjects) {
        // The arithmetic topics of the first rozuv sit apart, as this edition never opens them.
        for (bool first : {false, true}) {
            XmlElement section = element("Section" + subject, {});
            XmlElement category = element("category", {{"scroll", "horizontal"}});
            for (auto& t : c.topics) {
                if (t.subject != subject) continue;
                bool isRozuv1 = t.name.find("for rozuv1") != std::string::npos;
                if (isRozuv1 != first || t.items.empty()) continue;
                XmlElement panel = element("subpanel", {{"background", topicBackgroundPath(t)},
                                                        {"logo", tabPath(t)},
                                                        {"logoscale", "scalingwidth-0.17"},
                                                        {"categoryname", t.name}});
                XmlElement group = element("innersubpanel", {});
                for (auto* a : t.items) {
                    // A song opens by its id in a scene of its own. A game opens by its class
                    // name, which activities can share, so checkforinapps carries the id.
                    bool song = a->className == "song";
                    bool pack = a->ship == Shipping::Pack;
                    std::string transition = a->transition;
                    // The test for an empty list also keeps the modulo from dividing by zero.
                    if (transition.empty() && !transitions.empty())
                        transition = transitions[next++ % transitions.size()];
                    XmlElement b = element(
                        "button",
                        {{"scale", "scalingheight-0.3"},
                         {"downloadname", pack ? (song ? a->id + "_Purchase" : a->packName()) : ""},
                         {"nooffiles", pack ? "1" : ""},
                         {"checkforinapps", a->id},
                         {"openfile", a->className == "song" ? a->id : a->className},
                         {"gotoscene", song ? "1-LoadNRRhymes" : "1-LoadGames"},
                         {"inappunlockswf", ""},
                         {"transition", transitionPath(transition)}});
                    b.text = "\n\t\t\t\t" + thumbnailPath(*a) + "\n\t\t\t";
                    group.children.push_back(std::move(b));
                }
                panel.children.push_back(std::move(group));
                category.children.push_back(std::move(panel));
            }
            // A subject with no filled topic in this half gets no section at all.
            if (category.children.empty()) continue;
            section.children.push_back(std::move(category));
            (first ? rozuv1 : rozuv2).children.push_back(std::move(section));
        }
    }
    root.children.push_back(std::move(rozuv1));
    root.children.push_back(std::move(rozuv2));
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + toXml(root);
}

// Elements follow the order of the activities; those without a Game element, such as songs, add
// nothing.
std::string generalGamesXml(const Catalogue& c)
{
    XmlElement root = element("Data", {});
    for (auto& a : c.activities) {
        if (a.game) root.children.push_back(*a.game);
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + toXml(root);
}

std::string fileManagerXml(const Catalogue& c,
                           const std::vector<std::pair<std::string, uint64_t>>& packSizes)
{
    XmlElement root = element("filemanager", {});
    for (auto& [pack, size] : packSizes) {
        // The pack's file name serves as its title until an activity claims it:
        // "Rozuv2_AnimalFood_Purchase" becomes "Animal food" through packName. A pack that no
        // activity claims keeps its file name.
        std::string title = pack;
        for (auto& a : c.activities) {
            if (a.packName() == pack) title = a.title;
        }
        XmlElement f = element("fileman", {{"fileName", pack},
                                           {"downloadName", title},
                                           {"size", std::to_string(size)},
                                           {"fileDispName", title},
                                           {"inAppID", ""}});
        f.text = title;
        root.children.push_back(std::move(f));
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + toXml(root);
}

}  // namespace rz::content
