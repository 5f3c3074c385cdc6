/*
 * Keeps a one-way table from a word to what it also is, passing both sides through keyOf when
 * adding and when looking up, so that they meet on the same key.
 */
#include "games/base/meanings.h"

#include "games/base/helpers.h"
#include "games/base/text_parts.h"

namespace rz::games {

namespace {

// The word as the table keys it: lower-cased, without a plural "s".
std::string keyOf(std::string_view word)
{
    std::string k = lowerCase(word);
    // "verbs" becomes "verb", while "bus" is too short and "glass" ends in "ss".
    if (k.size() > 3 && k.back() == 's' && !k.ends_with("ss")) k.pop_back();
    return k;
}

}  // namespace

Meanings Meanings::parse(std::string_view text)
{
    Meanings m;
    if (text.empty()) return m;
    for (auto& entry : splitAt(text, ',')) {
        size_t colon = entry.find(':');
        if (colon == std::string::npos) continue;
        for (auto& a : splitAt(entry.substr(colon + 1), '|')) m.add(entry.substr(0, colon), a);
    }
    return m;
}

void Meanings::add(std::string_view word, std::string_view also)
{
    if (!word.empty() && !also.empty()) also_[keyOf(word)].insert(keyOf(also));
}

bool Meanings::alsoIs(std::string_view word, std::string_view other) const
{
    // Only direct entries count: nothing is chained, and a word is not its own meaning unless
    // added.
    auto it = also_.find(keyOf(word));
    return it != also_.end() && it->second.count(keyOf(other)) > 0;
}

}  // namespace rz::games
