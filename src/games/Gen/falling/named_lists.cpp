/*
 * Fills a table of word lists from attribute values and answers lookups by name, with a missing
 * name acting as an empty list.
 */
#include "games/Gen/falling/named_lists.h"

#include <algorithm>

#include "games/base/text_parts.h"

namespace rz::games::falling {

void NamedLists::add(std::string name, std::string_view value)
{
    // Assigning replaces a list already under that name.
    lists_[std::move(name)] = value.empty() ? std::vector<std::string>{} : splitAt(value, ',');
}

const std::vector<std::string>& NamedLists::operator[](std::string_view name) const
{
    // Static, so the reference handed out for an unknown name stays valid.
    static const std::vector<std::string> none;
    auto it = lists_.find(name);
    return it == lists_.end() ? none : it->second;
}

bool NamedLists::contains(std::string_view name, std::string_view entry) const
{
    return holds((*this)[name], entry);
}

void NamedLists::read(const XmlElement& game, size_t child, std::string_view attribute,
                      std::string name)
{
    std::string value;
    if (child < game.children.size()) value = game.children[child].attr(attribute);
    add(std::move(name), value);
}

void removeEntry(std::vector<std::string>& list, std::string_view entry)
{
    auto it = std::find(list.begin(), list.end(), entry);
    // Erasing at end() is undefined, so a missing entry must stop here.
    if (it != list.end()) list.erase(it);
}

bool holds(const std::vector<std::string>& list, std::string_view entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}

}  // namespace rz::games::falling
