#pragma once

// Whether the device is online, asked of three public sites in turn before every download. The
// site checked last is remembered for the whole run: later checks start there, never back at 1.

#include <array>
#include <functional>
#include <string>

#include "platform/http.h"

namespace rz::content {

class ConnectionCheck
{
  public:
    ConnectionCheck(platform::Http& http, std::array<std::string, 3> sites, double timeoutSeconds);
    ~ConnectionCheck();
    ConnectionCheck(const ConnectionCheck&) = delete;
    ConnectionCheck& operator=(const ConnectionCheck&) = delete;

    // Answers once, on a later turn: true as soon as one site answers, false after site 3 did not.
    void CheckConnection(std::function<void(bool available)> done);
    void stop();  // no answer follows
    bool running() const { return monitor_ != 0; }

    int serverfornetcheck = 1;  // the site of the next check, 1 to 3

  private:
    void probe();
    void checkStatus(const platform::HttpResult& r);

    platform::Http& http_;
    std::array<std::string, 3> sites_;
    double timeout_;
    int monitor_ = 0;
    std::function<void(bool)> done_;
};

}  // namespace rz::content
