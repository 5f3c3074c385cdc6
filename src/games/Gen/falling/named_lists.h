#pragma once

// The word lists of a falling-object quiz's Game element, kept in one table by name: several
// questions find their list by composing its name ("healthy" + "WordArr", "OPTIONS" + 7, "Long" +
// "A"). Each list is one attribute's value split at "," and taken as it stands.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xml.h"

namespace rz::games::falling {

class NamedLists
{
  public:
    // The value split at "," without trimming; an empty value is an empty list.
    void add(std::string name, std::string_view value);
    // Puts a list under the name, in place of any before it.
    void set(std::string name, std::vector<std::string> list)
    {
        lists_[std::move(name)] = std::move(list);
    }
    // The list of that name; an empty list when there is none.
    const std::vector<std::string>& operator[](std::string_view name) const;
    bool has(std::string_view name) const { return lists_.contains(name); }
    // Whether `entry` is in the list named so.
    bool contains(std::string_view name, std::string_view entry) const;
    // Fills `name` from the attribute of the element's child `child` (counted from 0, in document
    // order, whatever its element name); a missing child or attribute gives an empty list.
    void read(const XmlElement& game, size_t child, std::string_view attribute, std::string name);
    // The lists by name, in name order.
    auto begin() const { return lists_.begin(); }
    auto end() const { return lists_.end(); }

  private:
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

// Removes the first entry equal to `entry`; nothing when it is not there.
void removeEntry(std::vector<std::string>& list, std::string_view entry);
bool holds(const std::vector<std::string>& list, std::string_view entry);

}  // namespace rz::games::falling
