#pragma once

// Small named records of the user's ("UserDetails", "moreAppVideo", "DynamicMoreApps"), one JSON
// object per file. Reading never fails: a missing or damaged file reads as an empty record.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rz::platform {

class NamedStore
{
  public:
    // Reads `dir`/`name`.json, creating `dir` when missing. `name` is one plain file name;
    // anything else throws std::invalid_argument.
    static NamedStore open(const std::filesystem::path& dir, std::string_view name);

    NamedStore(NamedStore&&) noexcept;
    NamedStore& operator=(NamedStore&&) noexcept;
    ~NamedStore();  // flushes unsaved changes

    bool has(std::string_view key) const;
    std::vector<std::string> keys() const;

    // nullopt when the key is missing or holds another type.
    std::optional<std::string> getString(std::string_view key) const;
    std::optional<double> getNumber(std::string_view key) const;
    std::optional<bool> getBool(std::string_view key) const;
    // Any value as JSON text, for records with lists or objects inside.
    std::optional<std::string> getJson(std::string_view key) const;

    void setString(std::string_view key, std::string_view value);
    void setNumber(std::string_view key, double value);
    void setBool(std::string_view key, bool value);
    bool setJson(std::string_view key, std::string_view json);  // false, and no change, if not JSON
    void remove(std::string_view key);
    void clear();

    // Writes the record atomically when it changed since the last flush.
    bool flush();
    const std::filesystem::path& file() const;

  private:
    struct Impl;
    explicit NamedStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace rz::platform
