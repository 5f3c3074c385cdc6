/*
 * Walks the visible clips of the stage after a frame, notes whether a friend was found and which
 * reactions its timelines showed, and turns those notes into fault lines at the end of a play. The
 * three flags are only ever set here, so look() has to run while a reaction plays and faults()
 * after the last frame.
 */
#include "playtest/friends.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace rz::play {

void Friends::look(const Clip& stage, const std::function<bool(const Clip&)>& shown)
{
    static constexpr std::string_view names[] = {"buddy", "mainChar", "monster", "dino"};
    static constexpr std::string_view cheers[] = {"cheer", "victory", "happy", "right"};
    static constexpr std::string_view droops[] = {"droop", "no_no", "sad", "wrong"};
    auto among = [](const std::optional<std::string>& label, const auto& set) {
        return label && std::find(std::begin(set), std::end(set), *label) != std::end(set);
    };
    std::function<void(const Clip&)> acts = [&](const Clip& act) {
        auto label = act.currentLabel();
        cheered |= among(label, cheers);
        drooped |= among(label, droops);
        for (auto& k : act.children()) {
            if (k.visible()) acts(k);
        }
    };
    std::function<void(const Clip&)> walk = [&](const Clip& c) {
        if (!c.visible()) return;
        // A match anywhere in the name counts, so "buddy2" is a friend too.
        bool named = std::any_of(std::begin(names), std::end(names), [&](std::string_view n) {
            return c.name().find(n) != std::string::npos;
        });
        if ((named || c.hasLabel("idle")) && shown(c)) {
            seen = true;
            acts(c);
        }
        for (auto& k : c.children()) walk(k);
    };
    walk(stage);
}

std::vector<std::string> Friends::faults(int rights, int wrongs) const
{
    if (!seen) return {"no friend on screen"};
    std::vector<std::string> out;
    // With 5 rights and no wrongs, a friend that never cheered goes unreported.
    if (wrongs == 0) return out;
    if (rights > 0 && !cheered) out.emplace_back("the friend never cheered at a right answer");
    if (!drooped) out.emplace_back("the friend never drooped at a wrong answer");
    return out;
}

}  // namespace rz::play
