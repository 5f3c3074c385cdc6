#pragma once

// Remote configuration: values fetched from the maker's server, with defaults in the app.

#include <functional>
#include <map>
#include <string>

namespace rz::platform {

class Http;

class RemoteConfig
{
  public:
    virtual ~RemoteConfig() = default;
    virtual void setDefaults(std::map<std::string, bool> defaults) = 0;
    // Fetches and makes the fetched values the active ones; `done` runs once, later, with
    // whether that worked.
    virtual void fetchAndActivate(std::function<void(bool ok)> done) = 0;
    // The active value, else the default, else false.
    virtual bool getBoolean(const std::string& key) const = 0;
};

// One JSON object at `url`; its Boolean members become the active values. Anything else (no
// answer, an error status, not an object) fails the fetch and keeps the values as they were.
class HttpRemoteConfig final : public RemoteConfig
{
  public:
    HttpRemoteConfig(Http& http, std::string url);
    ~HttpRemoteConfig() override;

    void setDefaults(std::map<std::string, bool> defaults) override;
    void fetchAndActivate(std::function<void(bool ok)> done) override;
    bool getBoolean(const std::string& key) const override;

  private:
    Http& http_;
    std::string url_;
    std::map<std::string, bool> defaults_;
    std::map<std::string, bool> active_;
    int request_ = 0;
};

}  // namespace rz::platform
