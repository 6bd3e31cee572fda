/*
 * Keeps one process-wide table of picture fonts by name and computes a picture's width in a line.
 * Pointers from Find last until Reset; adding the same name again changes the entry they point to.
 */
#include "engine/render/PictureFonts.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, PictureFonts::Entry, std::less<>>& Table() {
    static std::map<std::string, PictureFonts::Entry, std::less<>> table;
    return table;
}
} // namespace

void PictureFonts::Add(std::string_view name, std::string_view face, char glyph, const Sprite* picture) {
    Table().insert_or_assign(std::string(name), Entry{std::string(face), glyph, picture});
}

const PictureFonts::Entry* PictureFonts::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

void PictureFonts::Reset() { Table().clear(); }

float PictureFonts::Advance(const Entry& entry, float lineHeight) {
    if (!entry.picture || entry.picture->rect.height <= 0) return 0;
    const float height = Height(lineHeight);
    // For line height 20 and a 30 by 20 picture: height 16, width 24, plus a gap of 1.6 makes
    // 25.6.
    return height * entry.picture->rect.width / entry.picture->rect.height + lineHeight * kGapShare;
}

} // namespace engine
