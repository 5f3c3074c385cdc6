#pragma once

// What words also are: a square is also a rectangle, a sheep also bleats. Games judge an option
// by its text, so an option that also answers the question would be a right answer marked wrong;
// the draws keep such options away from the right one. The content build hands a game the
// entries its words need in the Game element's ALSO attribute,
// "square:rectangle|rhombus,sheep:bleat".

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace rz::games {

class Meanings
{
  public:
    static Meanings parse(std::string_view text);

    void add(std::string_view word, std::string_view also);
    // True when `word` also is `other`. Case is ignored, and so is a plural "s", since a list's
    // header names its kind in either number ("Verbs", "verb").
    bool alsoIs(std::string_view word, std::string_view other) const;
    // True when either word also is the other: two options that one question could both fit.
    bool overlap(std::string_view a, std::string_view b) const
    {
        return alsoIs(a, b) || alsoIs(b, a);
    }
    bool empty() const { return also_.empty(); }

  private:
    std::map<std::string, std::set<std::string>, std::less<>> also_;
};

}  // namespace rz::games
