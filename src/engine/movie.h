#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/clip.h"

namespace rz {

class Engine;
namespace movie {
struct Movie;
}

// A movie loaded from the app folder or from storage. Clips made from it share its data.
class Movie
{
  public:
    Movie() = default;
    explicit operator bool() const { return data_ != nullptr; }
    Clip root() const { return root_; }
    Clip create(std::string_view exportName) const;  // throws MissingChild when unknown
    bool has(std::string_view exportName) const;
    void unload();  // stops and removes its clips; they run no more scripts
    const std::shared_ptr<const movie::Movie>& data() const { return data_; }

  private:
    friend class Engine;
    std::shared_ptr<const movie::Movie> data_;
    std::shared_ptr<struct MovieLife> life_;
    Clip root_;
    Engine* engine_ = nullptr;
};

struct MovieResult
{
    Movie movie;
    std::string error;  // empty on success
};

}  // namespace rz
