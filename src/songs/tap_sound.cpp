/*
 * Turns a cue label into a sound file under the app folder, plays it and keeps its channel.
 * Channels are known by their slot in the list, so a finished cue empties its slot instead of
 * erasing it, and the list shrinks only in muteAll.
 */
#include "songs/tap_sound.h"

#include <cmath>
#include <filesystem>

#include "platform/files.h"
#include "songs/words.h"

namespace rz::songs {

namespace {

std::vector<std::string_view> pieces(std::string_view label)
{
    // Empty pieces are kept, so positions hold: "PS__Pop" gives "PS", "" and "Pop".
    std::vector<std::string_view> out;
    for (size_t from = 0;;) {
        size_t at = label.find('_', from);
        out.push_back(label.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

}  // namespace

std::optional<std::string> cueFile(std::string_view label)
{
    auto p = pieces(label);
    if (p.size() < 3) return std::nullopt;
    double number = readNumber(p[1]);
    // Written as a negated range so that NaN fails too; an empty piece reads 0 and fails as well.
    // "PS_11_SfxPop" takes index 10, "Sfx", and gives "CommonSounds/Sfx/SfxPop.mp3".
    if (!(number >= 1 && number <= 20) || number != std::floor(number)) return std::nullopt;
    if (!platform::isPlainFileName(p[2])) return std::nullopt;
    return "CommonSounds/" + std::string(soundFolderName[int(number) - 1]) + "/" +
           std::string(p[2]) + ".mp3";
}

void TapSoundClass::loadAndPlaySound(std::string_view label)
{
    auto file = cueFile(label);
    if (!file) return;
    // A cue whose file is missing plays nothing and is not reported: movies may name sounds
    // that this edition does not carry.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(engine_.appDir() / *file, ec)) return;
    Channel c = engine_.play(owner_, engine_.appDir() / *file);
    size_t slot = channels_.size();
    channels_.push_back(c);
    c.onComplete(owner_, [this, slot] {
        if (slot < channels_.size()) channels_[slot] = Channel();
    });
}

void TapSoundClass::muteAll()
{
    for (auto& c : channels_) {
        if (c) c.stop();
    }
    channels_.clear();
    // Slots count from 0 again after the clear, so an old completion callback must not survive to
    // empty a new cue's slot.
    owner_.cancelAll();
}

void TapSoundClass::removeAllSoundInstance()
{
    muteAll();
}

size_t TapSoundClass::playing() const
{
    size_t n = 0;
    for (auto& c : channels_) n += c.playing();
    return n;
}

}  // namespace rz::songs
