#pragma once

// The cue player: plays the short sounds that frame labels of a song's clips name, and keeps
// their channels so that a scene change or a pause can silence them at once.
//
// A cue label reads PREFIX_FOLDER_FILE ("PS_11_SfxPop"): the folder is a number from 1 to 20 of
// the shared sound folders, the file a name without "_"; pieces after the third are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace rz::songs {

// The shared folders of "CommonSounds/", by cue number from 1.
inline constexpr std::string_view soundFolderName[] = {
    "actions",     "animals", "birds",        "boing", "eating",          "emotions", "house",
    "instruments", "laugh",   "other sounds", "Sfx",   "springs&strings", "switch",   "vehicle",
    "vocals",      "water",   "whistle",      "xtra",  "y_activities",    "zz_Games"};

// The app-folder path of the sound a cue label names, or nothing when it names none. Labels come
// from downloaded movies, so a name that could step out of its folder names none.
std::optional<std::string> cueFile(std::string_view label);

class TapSoundClass
{
  public:
    explicit TapSoundClass(Engine& engine) : engine_(engine) {}

    void loadAndPlaySound(std::string_view label);
    void muteAll();
    void removeAllSoundInstance();

    size_t playing() const;  // cues still sounding

  private:
    Engine& engine_;
    Owner owner_;
    std::vector<Channel> channels_;  // in starting order; a finished cue leaves an empty entry
};

}  // namespace rz::songs
