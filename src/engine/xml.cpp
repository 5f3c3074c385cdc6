/*
 * Turns XML text into a tree of plain XmlElement values and back. parseXml lets pugixml read the
 * text, then convert copies its nodes, so the result does not depend on the parsed document.
 * Lookups go through attributes and children in order, and the first match wins.
 */
#include "engine/xml.h"

#include <fmt/format.h>
#include <charconv>
#include <pugixml.hpp>

namespace rz {

bool XmlElement::has(std::string_view a) const
{
    for (auto& [k, v] : attributes) {
        if (k == a) return true;
    }
    return false;
}

std::optional<std::string> XmlElement::optAttr(std::string_view a) const
{
    for (auto& [k, v] : attributes) {
        if (k == a) return v;
    }
    return std::nullopt;
}

// A missing attribute and an empty one look the same here; optAttr tells them apart.
std::string XmlElement::attr(std::string_view a) const
{
    return optAttr(a).value_or("");
}

// Reads the leading number and ignores what follows: " 42px" gives 42. Text without a number, a
// leading plus sign or a value too large for an int gives 0.
int XmlElement::intAttr(std::string_view a) const
{
    std::string v = attr(a);
    size_t start = v.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return 0;
    int out = 0;
    auto [ptr, ec] = std::from_chars(v.data() + start, v.data() + v.size(), out);
    return ec == std::errc() ? out : 0;
}

// The pointer leads into this element's own children, so it must not outlive them or a change to
// that vector.
const XmlElement* XmlElement::child(std::string_view n) const
{
    for (auto& c : children) {
        if (c.name == n) return &c;
    }
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view n) const
{
    std::vector<const XmlElement*> out;
    for (auto& c : children) {
        if (c.name == n) out.push_back(&c);
    }
    return out;
}

namespace {

XmlElement convert(const pugi::xml_node& n, int depth)
{
    // Bounds the recursion, so that deeply nested input ends in an exception and not in a stack
    // overflow.
    if (depth > 256) throw XmlError("XML nested too deep");
    XmlElement e;
    e.name = n.name();
    for (auto a : n.attributes()) e.attributes.emplace_back(a.name(), a.value());
    for (auto c : n.children()) {
        if (c.type() == pugi::node_element) {
            e.children.push_back(convert(c, depth + 1));
        } else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            // Pieces of text are joined and their place among the children is lost: a, a child,
            // then c is kept as "ac".
            e.text += c.value();
        }
    }
    return e;
}

void escape(std::string& out, std::string_view s, bool attribute)
{
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                if (attribute) {
                    out += "&quot;";
                    break;
                }
                [[fallthrough]];
            default:
                out += c;
        }
    }
}

}  // namespace

XmlElement parseXml(std::string_view text)
{
    pugi::xml_document doc;
    auto r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) throw XmlError(fmt::format("{} at byte {}", r.description(), r.offset));
    auto root = doc.document_element();
    if (!root) throw XmlError("no root element");
    return convert(root, 0);
}

// Text is written before all children. An element with text alone stays on one line, so that no
// indentation gets into its text.
std::string toXml(const XmlElement& e, int indent)
{
    std::string out(size_t(indent) * 2, ' ');
    out += '<' + e.name;
    for (auto& [k, v] : e.attributes) {
        out += ' ' + k + "=\"";
        escape(out, v, true);
        out += '"';
    }
    if (e.children.empty() && e.text.empty()) return out + "/>\n";
    out += '>';
    escape(out, e.text, false);
    if (!e.children.empty()) {
        out += '\n';
        for (auto& c : e.children) out += toXml(c, indent + 1);
        out += std::string(size_t(indent) * 2, ' ');
    }
    return out + "</" + e.name + ">\n";
}

}  // namespace rz
