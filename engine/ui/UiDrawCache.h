#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Textures.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

/// What the overlay drew for one graphic and everything that went into it: a graphic whose
/// inputs are the very same as last time is drawn again from what was kept instead of being
/// rebuilt (its mesh, the corners mapped to the screen, the sprite areas). Kept on the graphic.
class UiDrawCache {
public:
    /// The inputs of one draw, word by word. A float counts by its bits, so only the same
    /// inputs match (a NaN never does, 0 and -0 differ); a key that ran out of room matches nothing.
    class Key {
    public:
        void Clear() {
            size_ = 0;
            full_ = false;
        }
        void Add(uint32_t word) {
            if (size_ == words_.size()) {
                full_ = true;
                return;
            }
            words_[size_++] = word;
        }
        void Add(float v) {
            // memcpy rather than std::bit_cast, which the web build's standard library lacks.
            uint32_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            Add(bits);
        }
        void Add(int v) { Add(static_cast<uint32_t>(v)); }
        void Add(bool v) { Add(static_cast<uint32_t>(v)); }
        void Add(const void* p) {
            const auto bits = reinterpret_cast<uintptr_t>(p);
            Add(static_cast<uint32_t>(bits));
            Add(static_cast<uint32_t>(static_cast<uint64_t>(bits) >> 32));
        }
        void Add(Vector2 v) {
            Add(v.x);
            Add(v.y);
        }
        void Add(const Rect& r) {
            Add(r.x);
            Add(r.y);
            Add(r.width);
            Add(r.height);
        }
        void Add(const Color& c) {
            Add(c.r);
            Add(c.g);
            Add(c.b);
            Add(c.a);
        }
        bool operator==(const Key& other) const;

    private:
        std::array<uint32_t, 96> words_{};
        std::size_t size_ = 0;
        bool full_ = false;
    };

    /// One quad as it went into the draw list.
    struct Quad {
        std::array<Vector2, 4> corners;
        Rect source;
    };

    /// What was drawn, valid for `key`.
    Key key;
    bool valid = false;
    /// The mesh had quads (the clip was applied and `quads` drawn).
    bool drawn = false;
    bool textured = false;
    TextureId texture = kNoTexture;
    Color color;
    std::vector<Quad> quads;
};

} // namespace engine
