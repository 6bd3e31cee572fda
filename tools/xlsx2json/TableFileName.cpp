/*
 * Checks a sheet name byte by byte and builds a lower-case file name from it, so "Items" and
 * "ITEMS" both give "items.json" and callers must look for such clashes themselves.
 */
#include "tools/xlsx2json/TableFileName.h"

namespace game {

std::optional<std::string> TableFileName::For(std::string_view sheetName) {
    if (sheetName.empty() || sheetName.size() > kMaxLength || sheetName[0] == '.') return std::nullopt;
    std::string fileName;
    for (char c : sheetName) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-' && c != '.') return std::nullopt;
        fileName += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return fileName + ".json";
}

} // namespace game
