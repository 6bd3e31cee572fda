#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class FontLibrary;

/// Rendered labels: one texture per distinct (text, font, size, colour, outline, wrap),
/// kept while it is in use and dropped least recently used first once more than `capacity`
/// labels exist, so an unchanged label costs a lookup per frame. Colours are stored without
/// the text's alpha (it is applied when drawing), so fading a label does not render it again.
class TextCache {
public:
    /// A label ready to draw.
    struct Label {
        SDL_Texture* texture = nullptr;
        /// Texture size in pixels, and the outline around the text inside it.
        int width = 0;
        int height = 0;
        int outline = 0;
        /// Drawn size / rendered size (1 unless the size falls between the fonts' steps or
        /// outside their range).
        float scale = 1;
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity = 512);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The label of the text command `command` (text `text`, face `font`); nullptr when it
    /// cannot be set (no font, empty text). Valid until the next call.
    const Label* Get(const DrawCommand& command, std::string_view text, std::string_view font);

    /// Lookups that found a label / that had to render one.
    long hits() const { return hits_; }
    long misses() const { return misses_; }
    std::size_t size() const { return entries_.size(); }
    void Clear();

private:
    struct Entry {
        std::string key;
        Label label;
    };
    void MakeKey(const DrawCommand& command, std::string_view text, std::string_view font);
    // How one piece of a label is set: its fonts, its outline and its wrapping.
    struct Run {
        TTF_Font* font = nullptr;
        TTF_Font* outlined = nullptr;
        int outline = 0;
        bool multiLine = false;
        int wrap = 0;
        const DrawCommand& command;
    };
    bool Render(const DrawCommand& command, std::string_view text, std::string_view font, Label& out);
    // `text` in `run`'s fonts, outline included (`applied`: its width, 0 when none was drawn).
    SDL_Surface* RenderRun(const Run& run, const std::string& text, int& applied);
    // A single line with `pictures`' picture in place of its character.
    SDL_Surface* RenderWithPictures(const Run& run, std::string_view text, const PictureFonts::Entry& pictures,
                                    SDL_Surface* picture, int& applied);
    // `picture` scaled smoothly to `width` x `height` (a new surface).
    static SDL_Surface* Shrink(SDL_Surface* picture, int width, int height);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::size_t capacity_;
    // Most recently used first.
    std::list<Entry> entries_;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
    std::string key_;
    std::string text_;
    // Text with its broken bytes written as U+FFFD (Utf8::Repaired).
    std::string repaired_;
    long hits_ = 0;
    long misses_ = 0;
};

} // namespace engine
