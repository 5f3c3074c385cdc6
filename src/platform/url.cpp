/*
 * Splits, resolves, checks and escapes web addresses without touching the network. parseUrl is the
 * base: resolveUrl needs it to take the base address apart, and fetchableUrl judges the scheme and
 * host it returns. The two share its normalised form, with scheme and host in lower case.
 * queryValue works on the still encoded query from parseUrl and decodes each name with
 * percentDecode as it searches. Bad input gives nullopt or false, never an exception for malformed
 * text.
 */
#include "platform/url.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace rz::platform {

namespace {

std::string lower(std::string_view s)
{
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 0x7f can be.
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// parseUrl and resolveUrl share this test, so they agree on what a scheme is: a letter first, then
// also digits, '+', '-' and '.'.
bool schemeChar(char c, bool first)
{
    if (std::isalpha(static_cast<unsigned char>(c))) return true;
    return !first &&
           (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.');
}

}  // namespace

int UrlParts::effectivePort() const
{
    if (port != 0) return port;
    if (scheme == "https") return 443;
    if (scheme == "http") return 80;
    return 0;
}

std::optional<UrlParts> parseUrl(std::string_view url)
{
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return std::nullopt;
    }
    const auto colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!schemeChar(url[i], i == 0)) return std::nullopt;
    }
    UrlParts parts;
    parts.scheme = lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    // Looks for '@' in the authority alone, so one in a path or query is fine.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view host = authority;
    std::string_view port;
    // The colons inside a bracketed IPv6 address are not port separators, so the port is looked
    // for after the ']': "[::1]:8642" gives host "[::1]" and port "8642".
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(0, close + 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
        }
    } else if (const auto c = authority.rfind(':'); c != std::string_view::npos) {
        host = authority.substr(0, c);
        port = authority.substr(c + 1);
    }
    if (host.empty() || host == "[]") return std::nullopt;
    if (!port.empty()) {
        int value = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The end check refuses trailing characters such as "80x"; ec catches numbers too large
        // for int.
        if (ec != std::errc() || end != port.data() + port.size() || value <= 0 || value > 65535)
            return std::nullopt;
        parts.port = value;
    }
    parts.host = lower(host);

    // The fragment goes first, because a '?' after '#' belongs to it: "/a#b?c" has path "/a" and
    // no query.
    const auto hash = rest.find('#');
    if (hash != std::string_view::npos) rest = rest.substr(0, hash);
    const auto question = rest.find('?');
    parts.path = std::string(rest.substr(0, question));
    if (question != std::string_view::npos) parts.query = std::string(rest.substr(question + 1));
    return parts;
}

namespace {

// "a/./b/../c" as "a/c": a path's "." and ".." steps taken, as a browser takes them.
std::string withoutDotSteps(std::string_view path)
{
    std::vector<std::string_view> steps;
    bool endsInFolder = false;
    std::size_t begin = path.starts_with('/') ? 1 : 0;
    // Runs once more when begin equals the size, so a trailing slash yields an empty last step and
    // "/a/" keeps its slash. Empty steps in the middle stay as well.
    while (begin <= path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view step = path.substr(begin, end - begin);
        endsInFolder = step == "." || step == "..";
        if (step == "..") {
            // Steps above the root are ignored, so "/../a" becomes "/a".
            if (!steps.empty()) steps.pop_back();
        } else if (step != ".") {
            steps.push_back(step);
        }
        begin = end + 1;
    }
    std::string out;
    for (std::string_view step : steps) (out += '/') += step;
    // A final "." or ".." names a folder: "/a/b/.." becomes "/a/", not "/a".
    if (endsInFolder || out.empty()) out += '/';
    return out;
}

}  // namespace

std::string resolveUrl(std::string_view base, std::string_view ref)
{
    const auto colon = ref.find(':');
    // A colon marks a scheme only before the first '/', '?' or '#', so "mailto:x" is absolute and
    // "a/b:c" is a relative path. With none of those present the search gives npos, which is
    // larger than any position.
    if (colon != std::string_view::npos && colon > 0 && colon < ref.find_first_of("/?#")) {
        bool scheme = true;
        for (std::size_t i = 0; i < colon; ++i) scheme = scheme && schemeChar(ref[i], i == 0);
        if (scheme) return std::string(ref);
    }
    const auto parts = parseUrl(base);
    if (!parts) return std::string(ref);
    const std::size_t authorityAt = base.find("://") + 3;
    const std::string_view origin = base.substr(0, base.find_first_of("/?#", authorityAt));
    // Must be tested before the path handling, which would take "//host/x" for a path on the
    // base's own host.
    if (ref.starts_with("//")) return parts->scheme + ":" + std::string(ref);
    if (ref.empty() || ref.starts_with('#'))
        return std::string(base.substr(0, base.find('#'))) + std::string(ref);
    if (ref.starts_with('?')) return std::string(origin) + parts->path + std::string(ref);
    // Splits off the query and fragment so that dots inside them are not taken as path steps.
    const std::size_t tail = std::min(ref.find_first_of("?#"), ref.size());
    std::string path(ref.substr(0, tail));
    if (!path.starts_with('/')) {
        // The conditional yields a string of its own, which the reference keeps alive; a base
        // without a path counts as "/".
        const std::string& from = parts->path.empty() ? "/" : parts->path;
        path = from.substr(0, from.rfind('/') + 1) + path;
    }
    return std::string(origin) + withoutDotSteps(path) + std::string(ref.substr(tail));
}

// Expects the host as parseUrl gives it, in lower case and with brackets. The numeric check
// matters because "127.example.com" is an ordinary name that could lead anywhere.
bool isLoopbackHost(std::string_view host)
{
    if (host == "localhost" || host == "[::1]") return true;
    if (!host.starts_with("127.")) return false;
    // Four decimal parts, each 0 to 255.
    int parts = 0;
    std::size_t i = 0;
    while (i <= host.size()) {
        std::size_t dot = host.find('.', i);
        std::string_view part = host.substr(i, dot == std::string_view::npos ? dot : dot - i);
        int value = -1;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value > 255)
            return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        i = dot + 1;
    }
    return parts == 4;
}

bool fetchableUrl(std::string_view url)
{
    auto parts = parseUrl(url);
    if (!parts) return false;
    return parts->scheme == "https" || (parts->scheme == "http" && isLoopbackHost(parts->host));
}

// Works on bytes, so a two-byte UTF-8 letter becomes two escapes. '/' and '&' are escaped too,
// which suits a single name or value, not a whole address.
std::string percentEncode(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> percentDecode(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // Both digits must be there: "%4" ends too early, while "%41" gives 4 * 16 + 1 = 65,
            // "A".
            if (i + 2 >= text.size()) return std::nullopt;
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += char(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<std::string> queryValue(std::string_view query, std::string_view key)
{
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t amp = query.find('&', start);
        std::string_view pair =
            query.substr(start, amp == std::string_view::npos ? amp : amp - start);
        std::size_t eq = pair.find('=');
        // Splitting comes before decoding, so an escaped '&' or '=' stays part of its name or
        // value. A name with a broken escape is skipped.
        if (auto name = percentDecode(pair.substr(0, eq)); name && *name == key) {
            // A key without '=' is present with an empty value. A value with a broken escape,
            // below, gives nullopt just like a missing key.
            if (eq == std::string_view::npos) return std::string();
            return percentDecode(pair.substr(eq + 1));
        }
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    return std::nullopt;
}

}  // namespace rz::platform
