#pragma once

// What the picture rounds of the labelling game share: clips named by a stem and a number, a
// clip's frames, and pictures with different answers drawn only among those that can still make
// a whole round.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"

namespace rz::games::label {

std::string numbered(std::string_view stem, int k);                    // "object3"
std::vector<std::string> numberedNames(std::string_view stem, int n);  // "object1" .. n
// The number after a clip's stem ("object3" is 3); 0 for any other name.
int numberOf(const Clip& c, std::string_view stem);
std::vector<int> framesOf(const Clip& c);  // 1 .. its frame count
// The label of a clip's frame `f`, "" when it has none.
std::string labelAt(const Clip& c, int f);

// `n` frames of `pool` whose labels (`labelOf`) are pairwise different, drawn at random; frames
// that share a label are one answer. Each frame is drawn only from those that leave enough
// different labels for the frames still to come, so a pool that can make a round always does,
// at once. When the pool cannot, the frames 1 to `frames` (pictures shown before) make up the
// rest; when even they cannot, as many frames with different labels as there are.
// `below`(k) is a whole number from 0 to k - 1, each as likely.
std::vector<int> drawDifferent(const std::function<int(int)>& below, const std::vector<int>& pool,
                               int frames, int n, const std::function<std::string(int)>& labelOf);
// The same, the pictures shown before being `shown` rather than every frame.
std::vector<int> drawDifferent(const std::function<int(int)>& below, const std::vector<int>& pool,
                               const std::vector<int>& shown, int n,
                               const std::function<std::string(int)>& labelOf);

}  // namespace rz::games::label
