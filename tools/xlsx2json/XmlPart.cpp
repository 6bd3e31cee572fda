/*
 * Parses one XML part with pugixml, finds elements and attributes by local name, and extracts
 * string text. The nodes and attributes handed out are light handles into document_, so they are
 * valid only while the XmlPart lives. StringItemText collects its pieces through LocalName and
 * Child and passes the joined text to DecodeEscapes, which asks EscapeAt at each position whether
 * an escape begins there.
 */
#include "tools/xlsx2json/XmlPart.h"

#include "tools/xlsx2json/ConvertError.h"

#include "engine/text/Utf8.h"

#include <cstring>
#include <optional>

namespace game {

namespace {

// Reads the seven characters from `i` as "_xHHHH_", so "_x000D_" gives 13. The length test comes
// first, which lets callers pass an `i` at the end of the text.
std::optional<uint32_t> EscapeAt(std::string_view text, size_t i) {
    if (i + 7 > text.size() || text[i] != '_' || text[i + 1] != 'x' || text[i + 6] != '_')
        return std::nullopt;
    uint32_t code = 0;
    for (size_t k = i + 2; k < i + 6; ++k) {
        char c = text[k];
        uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else {
            return std::nullopt;
        }
        code = code * 16 + digit;
    }
    return code;
}

} // namespace

// load_buffer parses its own copy, so `content` may be a temporary.
XmlPart::XmlPart(const std::string& content, const std::string& partName) {
    // Whitespace-only text must survive: a cell may hold just a space.
    pugi::xml_parse_result result =
        document_.load_buffer(content.data(), content.size(),
                              pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (!result) {
        throw ConvertError("part '" + partName + "' is not well-formed XML (" + result.description() +
                           " at byte " + std::to_string(result.offset) + ")");
    }
    if (!document_.document_element()) throw ConvertError("part '" + partName + "' has no XML element");
}

pugi::xml_node XmlPart::Root() const { return document_.document_element(); }

std::string_view XmlPart::LocalName(const char* qualifiedName) {
    // The result points into `qualifiedName` and must not outlive it.
    const char* colon = std::strrchr(qualifiedName, ':');
    return colon ? std::string_view(colon + 1) : std::string_view(qualifiedName);
}

// Looks at direct children only. An empty node has none, so a failed lookup can be passed on
// without a check.
pugi::xml_node XmlPart::Child(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && LocalName(child.name()) == name) return child;
    }
    return {};
}

pugi::xml_attribute XmlPart::Attribute(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        if (LocalName(attribute.name()) == name) return attribute;
    }
    return {};
}

std::string XmlPart::StringItemText(pugi::xml_node item) {
    std::string text;
    for (pugi::xml_node child = item.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        // Phonetic hints are "rPh" elements, which match neither name below.
        std::string_view name = LocalName(child.name());
        if (name == "t") {
            text += child.text().get();
        } else if (name == "r") {
            text += Child(child, "t").text().get();
        }
    }
    // Decoding the joined text lets a surrogate pair split between two runs still combine.
    return DecodeEscapes(text);
}

std::string XmlPart::DecodeEscapes(std::string_view text) {
    if (text.find("_x") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        std::optional<uint32_t> code = EscapeAt(text, i);
        if (!code) {
            out += text[i++];
            continue;
        }
        // Decoded characters are not scanned again: "_x005F_x000D_" becomes the literal text
        // "_x000D_".
        i += 7;
        if (*code >= 0xD800 && *code < 0xDC00) {
            std::optional<uint32_t> low = EscapeAt(text, i);
            // "_xD83D__xDE00_" gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. If no low half
            // follows, `i` stays put and the next escape is decoded by itself.
            if (low && *low >= 0xDC00 && *low < 0xE000) {
                engine::Utf8::Append(out, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
                i += 7;
                continue;
            }
        }
        // A lone surrogate has no UTF-8 form.
        engine::Utf8::Append(out, (*code >= 0xD800 && *code < 0xE000) ? 0xFFFD : *code);
    }
    return out;
}

} // namespace game
