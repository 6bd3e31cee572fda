#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace game {

/// One parsed XML part of a workbook, with the lookups the reader needs. Elements and
/// attributes are matched by local name, so a writer's choice of namespace prefixes
/// ("x:row", "r:id") does not matter.
class XmlPart {
public:
    /// Parses `content`; throws ConvertError naming `partName` and the byte offset when it is
    /// not well-formed XML.
    XmlPart(const std::string& content, const std::string& partName);
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    /// The document's top element.
    pugi::xml_node Root() const;

    /// An element or attribute name without its namespace prefix ("x:row" gives "row").
    static std::string_view LocalName(const char* qualifiedName);
    /// The first child element of `node` with the local name `name`; empty when there is none.
    static pugi::xml_node Child(pugi::xml_node node, std::string_view name);
    /// The attribute of `node` with the local name `name`; empty when there is none.
    static pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view name);
    /// The text of a string item (a shared string's "si" or an inline string's "is"): its plain
    /// text or the runs of a rich text joined, phonetic hints left out, escapes decoded.
    static std::string StringItemText(pugi::xml_node item);
    /// Replaces the "_xHHHH_" escapes that workbooks use for characters XML cannot carry
    /// (such as a carriage return) with those characters, in UTF-8.
    static std::string DecodeEscapes(std::string_view text);

private:
    pugi::xml_document document_;
};

} // namespace game
