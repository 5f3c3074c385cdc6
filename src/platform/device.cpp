/*
 * Filters links by scheme and shape, starts a separate program for the accepted ones, and answers
 * simple queries from SDL, sysfs and the C library. Both openUrl versions go through the same
 * openableUrl check, so the fake device refuses exactly what the desktop one refuses. The pid of a
 * started program is kept until reap collects it, which is tried at the next openUrl and at
 * destruction.
 */
#include "platform/device.h"

#include <SDL.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/files.h"

namespace rz::platform {

namespace {

bool startsWithScheme(std::string_view url, std::string_view scheme)
{
    if (url.size() <= scheme.size() || url[scheme.size()] != ':') return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
}

}  // namespace

bool openableUrl(std::string_view url)
{
    if (std::any_of(url.begin(), url.end(), [](char ch) {
            auto c = static_cast<unsigned char>(ch);
            return c <= 0x20 || c == 0x7f;
        })) {
        return false;
    }
    for (std::string_view web : {"http", "https"}) {
        // A web link needs a host: "https:" alone or "https:/x" opens nothing useful.
        if (startsWithScheme(url, web)) {
            // After "https:", the rest "//a" passes, while "//" is too short and "///x" has an
            // empty host.
            std::string_view rest = url.substr(web.size() + 1);
            return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
        }
    }
    for (std::string_view other : {"mailto", "market", "amzn"}) {
        if (startsWithScheme(url, other)) return url.size() > other.size() + 1;
    }
    return false;
}

DesktopDevice::DesktopDevice(std::string opener) : opener_(std::move(opener)) {}

DesktopDevice::~DesktopDevice()
{
    reap();
}

std::string DesktopDevice::manufacturer() const
{
    if (auto vendor = readFile("/sys/devices/virtual/dmi/id/sys_vendor")) {
        // The sysfs value ends in a newline. One that holds nothing but blanks ends up as
        // "unknown".
        while (!vendor->empty() && std::isspace(static_cast<unsigned char>(vendor->back()))) {
            vendor->pop_back();
        }
        if (!vendor->empty()) return *vendor;
    }
    return "unknown";
}

std::string DesktopDevice::appVersion() const
{
    return ROZUV_VERSION;
}

Resolution DesktopDevice::screenResolution() const
{
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
    return {mode.w, mode.h};
}

int DesktopDevice::localYear() const
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

bool DesktopDevice::openUrl(std::string_view url, std::string_view windowName)
{
    reap();
    if (!openableUrl(url)) {
        spdlog::warn("refused to open link {:?}", std::string(url));
        return false;
    }
    (void)windowName;  // a desktop browser picks its own window
    // The link goes to the opener as one argument, never through a shell, so nothing in it can
    // become a command.
    std::string program = opener_;
    std::string link(url);
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns its error number instead of setting errno, so the log uses err.
    int err = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        spdlog::warn("cannot start {} for {}: {}", program, link, std::strerror(err));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void DesktopDevice::reap()
{
    std::erase_if(children_, [](int pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        // With WNOHANG, waitpid gives 0 while the program still runs, and its pid stays for a
        // later pass. ECHILD means there is no such child to wait for, so the pid is dropped.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

bool FakeDevice::openUrl(std::string_view url, std::string_view)
{
    if (!openableUrl(url)) {
        spdlog::warn("refused to open link {:?}", std::string(url));
        return false;
    }
    opened.emplace_back(url);
    return true;
}

}  // namespace rz::platform
