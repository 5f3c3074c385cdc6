#pragma once

// Reading and writing addresses: enough of a URL parser to compare hosts and read a query, and
// percent-encoding for names that go into an address.

#include <optional>
#include <string>
#include <string_view>

namespace rz::platform {

struct UrlParts
{
    std::string scheme;  // lower case, without ":"
    std::string host;    // lower case; an IPv6 address keeps its brackets
    int port = 0;        // 0 when the address names none
    std::string path;    // from the first "/" after the host, up to "?" or "#"
    std::string query;   // after "?", up to "#", still encoded

    // The port the scheme implies when the address names none.
    int effectivePort() const;
};

// Addresses of the form scheme://host[:port][/path][?query][#fragment]; nullopt for anything
// else, also for blanks, control characters or user names ("user@host") in the authority.
std::optional<UrlParts> parseUrl(std::string_view url);

// "localhost", 127.0.0.0/8 and [::1].
bool isLoopbackHost(std::string_view host);

// `ref` as a page at `base` would follow it: an absolute address as it is, a relative one
// ("../icons/a.png", "/x", "?q") against `base`. Lets a served file name no host.
std::string resolveUrl(std::string_view base, std::string_view ref);

// What the app may download: https anywhere, plain http only from this machine.
bool fetchableUrl(std::string_view url);

// Every byte outside the unreserved set (letters, digits, "-", ".", "_", "~") as %XX.
std::string percentEncode(std::string_view text);
// %XX back to bytes and "+" to a blank; nullopt for a broken escape.
std::optional<std::string> percentDecode(std::string_view text);

// The decoded value of the first `key` in an encoded query ("a=1&asin=B01"), or nullopt.
std::optional<std::string> queryValue(std::string_view query, std::string_view key);

}  // namespace rz::platform
