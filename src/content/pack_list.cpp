/*
 * Turns the pack list's XML into three parallel vectors and answers lookups by name through a
 * linear search. One index addresses the same pack in all three, so they have to grow and be
 * cleared together.
 */
#include "content/pack_list.h"

#include <spdlog/spdlog.h>

#include <cstdlib>

#include "engine/xml.h"

namespace rz::content {

void PackList::read(std::string_view xml)
{
    fileNameArr2.clear();
    fileNameDispArr2.clear();
    fileSize2.clear();
    try {
        // The whole document is parsed before anything is added, so a parse error leaves the lists
        // empty, not half filled.
        XmlElement root = parseXml(xml);
        for (const XmlElement& e : root.children) {
            fileNameArr2.push_back(e.attr("fileName"));
            fileNameDispArr2.push_back(e.attr("downloadName"));
            fileSize2.push_back(e.attr("size"));
        }
    } catch (const XmlError& e) {
        spdlog::debug("filemanager.xml: {}", e.what());
    }
}

int PackList::findInArray2(std::string_view name) const
{
    for (size_t i = 0; i < fileNameArr2.size(); ++i) {
        if (fileNameArr2[i] == name) return int(i);
    }
    return -1;
}

std::string PackList::displayName(std::string_view name) const
{
    int i = findInArray2(name);
    if (i >= 0 && !fileNameDispArr2[size_t(i)].empty()) return fileNameDispArr2[size_t(i)];
    return std::string(name);
}

std::optional<std::uint64_t> PackList::declaredSize(std::string_view name) const
{
    int i = findInArray2(name);
    if (i < 0) return std::nullopt;
    return parseSize(fileSize2[size_t(i)]);
}

std::optional<std::uint64_t> parseSize(const std::string& text)
{
    const char* start = text.c_str();
    char* end = nullptr;
    double bytes = std::strtod(start, &end);
    while (end && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
    // "2048" followed by a newline gives 2048, while "12 KB" gives none. The negated comparison
    // also rejects NaN, and the upper bound keeps the cast within 64 bits.
    if (end == start || *end != '\0' || !(bytes >= 0) || bytes > 1e18) return std::nullopt;
    return std::uint64_t(bytes);
}

}  // namespace rz::content
