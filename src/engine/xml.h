#pragma once

// A parsed XML element as games and the shell read it. Comments and blank text are dropped.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rz {

struct XmlError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct XmlElement
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;  // child elements in document order
    std::string text;                  // the element's own text, as it stands

    bool has(std::string_view attribute) const;
    // The attribute's value; "" when absent.
    std::string attr(std::string_view attribute) const;
    std::optional<std::string> optAttr(std::string_view attribute) const;
    // A whole number as the attribute reads; 0 when absent or not a number.
    int intAttr(std::string_view attribute) const;
    const XmlElement* child(std::string_view name) const;  // the first of that name
    std::vector<const XmlElement*> childrenNamed(std::string_view name) const;
};

// Parses a document and returns its root element. Throws XmlError saying where it is malformed.
XmlElement parseXml(std::string_view text);

// Writes an element back as XML text (for the content build).
std::string toXml(const XmlElement& e, int indent = 0);

}  // namespace rz
