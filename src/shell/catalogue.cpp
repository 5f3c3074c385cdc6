/*
 * Parses the catalogue document and copies the chosen topic out of it into plain records.
 * processBtnXML must have succeeded before copyTopic can find anything, and copyTopic picks its
 * topic by loadRozuvXml, categoryclicked and topicnumber, which the caller sets. The playable list
 * is kept apart from this, as sorted item indices that copyTopic does not touch.
 */
#include "shell/catalogue.h"

#include <algorithm>
#include <cstdlib>

namespace rz::shell {

namespace {

std::string trim(std::string_view s)
{
    const char* blanks = " \t\r\n";
    size_t a = s.find_first_not_of(blanks);
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(blanks);
    return std::string(s.substr(a, b - a + 1));
}

}  // namespace

bool CatalogueItem::isSong() const
{
    return splitScene(gotoscene).scene == "LoadNRRhymes";
}

SceneTarget splitScene(std::string_view gotoscene)
{
    SceneTarget t;
    auto dash = gotoscene.find('-');
    if (dash == std::string_view::npos) {
        t.scene = std::string(gotoscene);
        return t;
    }
    // atoi gives 0 for text that is no number, and the lower bound lifts that to frame 1. "3-A-B"
    // gives frame 3 and scene "A-B"; "x-LoadGames" gives frame 1.
    t.frame = std::max(1, std::atoi(std::string(gotoscene.substr(0, dash)).c_str()));
    t.scene = std::string(gotoscene.substr(dash + 1));
    return t;
}

void Catalogue::processBtnXML(std::string_view text)
{
    // If the parser throws, the assignment does not happen and the earlier document stays.
    buttonXML = parseXml(text);
}

bool Catalogue::copyTopic()
{
    if (!buttonXML) return false;
    const XmlElement* rozuv = buttonXML->child(loadRozuvXml);
    const XmlElement* section = rozuv ? rozuv->child("Section" + categoryclicked) : nullptr;
    const XmlElement* category = section ? section->child("category") : nullptr;
    if (!category) return false;
    auto panels = category->childrenNamed("subpanel");
    // The last check that can fail. Nothing has been written up to here, so after a false return
    // the records still describe the former topic.
    if (topicnumber < 0 || topicnumber >= int(panels.size())) return false;

    const XmlElement& current = *panels[size_t(topicnumber)];
    individualcatclicked = current.attr("categoryname");
    scrollType = category->attr("scroll");

    topics.clear();
    items.clear();
    innerpanelbtn.clear();
    for (auto* p : panels) {
        topics.push_back({p->attr("background"), p->attr("logo"), p->attr("logoscale"),
                          p->attr("categoryname")});
    }
    for (auto* group : current.childrenNamed("innersubpanel")) {
        for (auto* b : group->childrenNamed("button")) {
            items.push_back({trim(b->text), b->attr("scale"), b->attr("downloadname"),
                             b->attr("nooffiles"), b->attr("checkforinapps"), b->attr("openfile"),
                             b->attr("gotoscene"), b->attr("inappunlockswf"),
                             b->attr("transition")});
        }
        // A running total, not a group's size: groups of 3 and 2 buttons give 3 and 5, so the
        // second group covers items 3 and 4. An empty group repeats the number before it.
        innerpanelbtn.push_back(int(items.size()));
    }
    return true;
}

void Catalogue::clearForTeardown()
{
    // The playable list is left in place along with the items, whose indices it holds.
    topics.clear();
    innerpanelbtn.clear();
    downloadRemainArr.clear();
}

int Catalogue::addPlayable(int index)
{
    if (std::find(alldownloadedsongs.begin(), alldownloadedsongs.end(), index) !=
        alldownloadedsongs.end())
        return -1;
    // Finds the first entry not below the index: adding 5 to 1, 4, 7 inserts it before 7 and
    // returns 2, while adding 4 has already returned -1 above.
    auto at = std::lower_bound(alldownloadedsongs.begin(), alldownloadedsongs.end(), index);
    int pos = int(at - alldownloadedsongs.begin());
    alldownloadedsongs.insert(at, index);
    return pos;
}

int Catalogue::playablePosition(int index) const
{
    auto it = std::find(alldownloadedsongs.begin(), alldownloadedsongs.end(), index);
    return it == alldownloadedsongs.end() ? -1 : int(it - alldownloadedsongs.begin());
}

}  // namespace rz::shell
