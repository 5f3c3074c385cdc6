#pragma once

// The arithmetic games' movies are tables of rows, each a class name and the look of its movie.

#include <string>
#include <vector>

#include "content/content_class.h"
#include "movie/builder.h"

namespace rz::art {

// One content class a row, its movie made with the row's look; every row asks for the same sounds.
template <typename Row, size_t N, typename Look>
bool registerRows(const Row (&rows)[N], void (*movie)(build::MovieBuilder&, const Look&),
                  std::vector<content::SoundNeed> (*sounds)())
{
    for (const Row& row : rows) {
        content::ContentRegistry::instance().add(
            content::ContentClass{std::string(row.name),
                                  [&row, movie](const content::Activity&, build::MovieBuilder& mb) {
                                      movie(mb, row.look);
                                  },
                                  [sounds](const content::Activity&) { return sounds(); },
                                  {}});
    }
    return true;
}

}  // namespace rz::art
