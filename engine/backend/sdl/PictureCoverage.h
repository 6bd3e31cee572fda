#pragma once

#include "engine/render/Rect.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Where a picture has anything in it, in blocks of kBlock x kBlock pixels: empty (fully
/// transparent), partly covered, or opaque. The software renderer blends every pixel it
/// copies, transparent or not, so a large copy is split into the pieces that have something
/// in them (a decoration row is transparent in the middle), and an opaque piece is copied
/// without blending.
class PictureCoverage {
public:
    static constexpr int kBlock = 16;

    /// A piece of a source rectangle, in image pixels.
    struct Piece {
        Rect source;
        /// Every pixel of the piece is opaque.
        bool opaque = false;
    };

    /// Reads the alpha of 32-bit pixels whose fourth byte is the alpha (RGBA or ARGB8888 in
    /// memory), `pitch` bytes from one row to the next.
    void Build(const uint8_t* pixels, int width, int height, int pitch);
    bool built() const { return columns_ > 0; }

    /// Appends to `out` the pieces of `source` that hold visible pixels, as few rectangles
    /// as the blocks allow (runs along block rows, runs alike in consecutive rows joined).
    /// A source outside the picture, or a picture never built, is one partly covered piece.
    void Pieces(const Rect& source, std::vector<Piece>& out) const;

    /// Every pixel of `source` is opaque (judged by whole blocks, so a block shared with a
    /// transparent neighbour counts as not opaque).
    bool Opaque(const Rect& source) const;

    /// Bytes the coverage takes.
    std::size_t bytes() const { return blocks_.size(); }

private:
    enum : uint8_t { kEmpty = 0, kPartial = 1, kOpaque = 2 };
    uint8_t At(int column, int row) const {
        return blocks_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                       static_cast<std::size_t>(column)];
    }

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> blocks_;
};

} // namespace engine
