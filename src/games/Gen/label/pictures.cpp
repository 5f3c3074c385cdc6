#include "games/Gen/label/pictures.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace rz::games::label {

std::string numbered(std::string_view stem, int k)
{
    return fmt::format("{}{}", stem, k);
}

std::vector<std::string> numberedNames(std::string_view stem, int n)
{
    std::vector<std::string> v;
    for (int k = 1; k <= n; ++k) v.push_back(numbered(stem, k));
    return v;
}

int numberOf(const Clip& c, std::string_view stem)
{
    std::string name = c.name();
    if (!name.starts_with(stem) || name.size() == stem.size()) return 0;
    int k = 0;
    for (char ch : name.substr(stem.size())) {
        if (ch < '0' || ch > '9') return 0;
        k = k * 10 + (ch - '0');
    }
    return k;
}

std::vector<int> framesOf(const Clip& c)
{
    std::vector<int> v;
    for (int f = 1; f <= c.totalFrames(); ++f) v.push_back(f);
    return v;
}

std::string labelAt(const Clip& c, int f)
{
    for (const auto& [frame, name] : c.labels())
        if (frame == f) return name;
    return {};
}

std::vector<int> drawDifferent(const std::function<int(int)>& below, const std::vector<int>& pool,
                               int frames, int n, const std::function<std::string(int)>& labelOf)
{
    std::vector<int> all;
    for (int f = 1; f <= frames; ++f) all.push_back(f);
    return drawDifferent(below, pool, all, n, labelOf);
}

std::vector<int> drawDifferent(const std::function<int(int)>& below, const std::vector<int>& pool,
                               const std::vector<int>& all, int n,
                               const std::function<std::string(int)>& labelOf)
{
    std::vector<int> chosen;
    std::set<std::string> used;
    auto isChosen = [&](int f) {
        return std::find(chosen.begin(), chosen.end(), f) != chosen.end();
    };
    // How many labels not yet used, and not `also`, the frames of `from` still offer.
    auto labelsLeft = [&](const std::vector<int>& from, const std::string& also) {
        std::set<std::string> left;
        for (int f : from) {
            std::string l = labelOf(f);
            if (!isChosen(f) && l != also && !used.contains(l)) left.insert(l);
        }
        return int(left.size());
    };
    // The frames of `from` that may come next, when `rest` is to give the frames after it.
    auto candidates = [&](const std::vector<int>& from, const std::vector<int>& rest) {
        std::vector<int> c;
        int after = rest.empty() ? 0 : n - int(chosen.size()) - 1;
        for (int f : from) {
            std::string l = labelOf(f);
            if (isChosen(f) || used.contains(l)) continue;
            if (labelsLeft(rest, l) >= after) c.push_back(f);
        }
        return c;
    };
    std::vector<int> either = pool;
    either.insert(either.end(), all.begin(), all.end());
    while (int(chosen.size()) < n) {
        // Unseen pictures that leave a round of unseen pictures; else unseen ones that leave a
        // round with pictures seen before; else pictures seen before.
        std::vector<int> c = candidates(pool, pool);
        if (c.empty()) c = candidates(pool, either);
        if (c.empty()) c = candidates(all, all);
        // No whole round can be made: as many different answers as there are.
        if (c.empty()) c = candidates(pool, {});
        if (c.empty()) c = candidates(all, {});
        if (c.empty()) break;
        int f = c[size_t(below(int(c.size())))];
        chosen.push_back(f);
        used.insert(labelOf(f));
    }
    return chosen;
}

}  // namespace rz::games::label
