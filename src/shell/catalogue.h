#pragma once

// The catalogue file "mainbuttons.xml" as the shell reads it: per rozuv and subject the topics
// (one tab each) and per topic the items (one button each). The file is read each time a subject
// is opened; each topic screen build copies its topic into records that the launch and the
// next-item loop read after the screen is gone.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xml.h"

namespace rz::shell {

// One topic of the open subject: its tab and its background.
struct TopicRecord
{
    std::string background;    // below allswfs/
    std::string logo;          // the tab movie, below allswfs/
    std::string logoscale;     // "scalingwidth-0.17"
    std::string categoryname;  // the topic's name
};

// One item button of the open topic.
struct CatalogueItem
{
    std::string thumbnail;       // the element text, trimmed: below allswfs/
    std::string scale;           // "scalingheight-0.3"
    std::string downloadname;    // "" or the pack-name entry
    std::string nooffiles;       // expected "/SWF/" count, or ""
    std::string checkforinapps;  // content id: movie name and Game name
    std::string openfile;        // class name in Gen, or the song id, or "clickDisabled"
    std::string gotoscene;       // "1-LoadGames", "1-LoadNRRhymes"
    std::string inappunlockswf;  // "free": load from freegames/ although a pack is named
    std::string transition;      // below allswfs/

    bool clickDisabled() const { return openfile == "clickDisabled"; }
    bool isSong() const;
};

// A target scene split at its first "-": a frame of a scene of the main timeline.
struct SceneTarget
{
    int frame = 1;
    std::string scene;
};
SceneTarget splitScene(std::string_view gotoscene);

class Catalogue
{
  public:
    // Replaces the parsed document. Throws XmlError when the text is not well-formed.
    void processBtnXML(std::string_view text);
    bool loaded() const { return buttonXML.has_value(); }

    // The copy step of each topic screen build. False when the rozuv, the subject, its category
    // or the topic is not in the document: the screen cannot be built.
    bool copyTopic();
    // What the topic screen's teardown lets go of; the items stay for the launch and the loop.
    void clearForTeardown();

    std::optional<XmlElement> buttonXML;
    std::string loadRozuvXml = "Rozuv2";
    std::string categoryclicked;
    int topicnumber = 0;

    std::vector<TopicRecord> topics;  // every topic of the subject, for the tabs
    std::string individualcatclicked;
    std::string scrollType;
    std::vector<CatalogueItem> items;  // the current topic, across its groups
    std::vector<int> innerpanelbtn;    // per group, the items up to and including it

    // Item states, filled by the topic screen: the playable list (ascending) and the items whose
    // pack is missing.
    std::vector<int> alldownloadedsongs;
    std::vector<int> downloadRemainArr;

    // Adds an item to the playable list, keeping it ascending. Returns the position it took, or
    // -1 when it was there already.
    int addPlayable(int index);
    int playablePosition(int index) const;  // -1 when not playable
};

}  // namespace rz::shell
