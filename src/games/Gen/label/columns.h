#pragma once

// The column sorting rounds of the labelling game read their words from the Game element's word
// list. Its grouped form is cut at every "#" into groups and each group at every "," into items,
// nothing trimmed: the first item is the group's header, the others its words. Its plain form is
// cut at every "," into words. The sight-word rounds show each word with its letters jumbled.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rz::games::label::columns {

struct Group
{
    std::string header;
    std::vector<std::string> words;
};

std::vector<Group> groupsOf(std::string_view list);
std::vector<std::string> wordsOf(std::string_view list);
std::vector<std::string> headersOf(const std::vector<Group>& groups);
// The first group whose text starts with `header`; null when none does.
const Group* groupHeaded(const std::vector<Group>& groups, std::string_view header);

// Whether some order of the word's letters reads neither the word nor "aids".
bool canJumble(std::string_view word);
// The word's letters in an order drawn by `shuffle`, drawn again while it reads the word itself or
// "aids"; a word that cannot be jumbled comes back as it is.
std::string jumble(std::string word, const std::function<void(std::string&)>& shuffle);

// What is wrong with a word list for the GameType's rounds: too few words or groups, a sight word
// without a jumble, two sight words of the same letters or one whose letters hold a word of
// `rude`, a header that finds another group, or a word that could sort more than one way.
std::vector<std::string> listProblems(std::string_view type, std::string_view list,
                                      const std::vector<std::string>& rude);

}  // namespace rz::games::label::columns
