/*
 * Sorts a picture's pixels into a coarse grid of blocks and answers questions about source
 * rectangles from that grid alone. Build must run first and again whenever the pixels change,
 * since no pointer to them is kept. Pieces scans the touched blocks row by row, gathers them into
 * horizontal runs and joins equal runs downwards into rectangles. Opaque checks the same blocks
 * for a plain yes or no. Both widen the source to whole blocks before looking.
 */
#include "engine/backend/sdl/PictureCoverage.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PictureCoverage::Build(const uint8_t* pixels, int width, int height, int pitch) {
    width_ = width;
    height_ = height;
    // Rounded up so the edge pixels get a block: a width of 40 gives (40 + 15) / 16 = 3 columns,
    // the last covering 8 pixels.
    columns_ = (width + kBlock - 1) / kBlock;
    rows_ = (height + kBlock - 1) / kBlock;
    // Every block starts opaque and empty at once; a pixel takes away what it is not.
    std::vector<uint8_t> anything(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    std::vector<uint8_t> solid(anything.size(), 1);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        uint8_t* seen =
            anything.data() + static_cast<std::size_t>(y / kBlock) * static_cast<std::size_t>(columns_);
        uint8_t* full =
            solid.data() + static_cast<std::size_t>(y / kBlock) * static_cast<std::size_t>(columns_);
        for (int c = 0; c < columns_; ++c) {
            const int x1 = std::min(width, (c + 1) * kBlock);
            // ORing the alphas shows whether any pixel is visible, and ANDing them gives 255 only
            // if every one is fully opaque. Both results are then merged with those of the block's
            // other pixel rows.
            uint8_t any = 0;
            uint8_t all = 255;
            for (int x = c * kBlock; x < x1; ++x) {
                const uint8_t a = row[x * 4 + 3];
                any |= a;
                all &= a;
            }
            seen[c] |= any != 0;
            full[c] &= all == 255;
        }
    }
    blocks_.resize(anything.size());
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        blocks_[i] = !anything[i] ? kEmpty : solid[i] ? kOpaque : kPartial;
}

void PictureCoverage::Pieces(const Rect& source, std::vector<Piece>& out) const {
    const int c0 = static_cast<int>(std::floor(source.xMin() / kBlock));
    const int c1 = static_cast<int>(std::ceil(source.xMax() / kBlock));
    const int r0 = static_cast<int>(std::floor(source.yMin() / kBlock));
    const int r1 = static_cast<int>(std::ceil(source.yMax() / kBlock));
    if (!built() || c0 < 0 || r0 < 0 || c1 > columns_ || r1 > rows_ || c0 >= c1 || r0 >= r1) {
        out.push_back({source, false});
        return;
    }
    // The caller's vector may already hold pieces; this mark lets the overflow path take back only
    // those added here.
    const std::size_t first = out.size();
    // A run of blocks along one block row; a gap of one empty block is drawn over, as a copy
    // costs more than blending one block of nothing.
    struct Run {
        int from, to;
        bool opaque;
        int rowFrom;
    };
    // Blocks may reach beyond the source, so each rectangle is clipped to it: blocks 1 to 3 span x
    // 16 to 48, but a source from 20 to 40 yields 20 to 40.
    auto cut = [&](const Run& run, int rowTo) {
        const float x0 = std::max(source.xMin(), static_cast<float>(run.from * kBlock));
        const float x1 = std::min(source.xMax(), static_cast<float>(run.to * kBlock));
        const float y0 = std::max(source.yMin(), static_cast<float>(run.rowFrom * kBlock));
        const float y1 = std::min(source.yMax(), static_cast<float>(rowTo * kBlock));
        if (x1 > x0 && y1 > y0) out.push_back({{x0, y0, x1 - x0, y1 - y0}, run.opaque});
    };
    // The runs of the row above, still open; a run alike in the next row extends them.
    Run open[32];
    int openCount = 0;
    bool overflow = false;
    // The extra pass at r1 collects no runs, so every run still open is closed and written out.
    for (int r = r0; r <= r1; ++r) {
        Run runs[32];
        int count = 0;
        if (r < r1) {
            for (int c = c0; c < c1;) {
                if (At(c, r) == kEmpty) {
                    ++c;
                    continue;
                }
                Run run{c, c + 1, At(c, r) == kOpaque, r};
                for (++c; c < c1; ++c) {
                    const uint8_t b = At(c, r);
                    // For blocks full, empty, full the gap is bridged and one run of three
                    // results, no longer opaque. Two empty blocks in a row end the run.
                    const bool bridge = b == kEmpty && c + 1 < c1 && At(c + 1, r) != kEmpty;
                    if (b == kEmpty && !bridge) break;
                    run.opaque = run.opaque && b == kOpaque;
                    run.to = c + 1;
                }
                if (count == 32) {
                    overflow = true;
                    break;
                }
                runs[count++] = run;
            }
        }
        if (overflow) break;
        // Close the open runs the new row does not continue; carry on the others.
        for (int i = 0; i < openCount; ++i) {
            bool continued = false;
            for (int j = 0; j < count; ++j) {
                // Only runs with the same ends and the same opacity join. The new run inherits the
                // starting row, so the rectangle grows downwards until a row differs.
                if (runs[j].from == open[i].from && runs[j].to == open[i].to &&
                    runs[j].opaque == open[i].opaque) {
                    runs[j].rowFrom = open[i].rowFrom;
                    continued = true;
                }
            }
            if (!continued) cut(open[i], r);
        }
        std::copy(runs, runs + count, open);
        openCount = count;
    }
    if (overflow) {
        // Too scattered to be worth splitting.
        out.resize(first);
        out.push_back({source, false});
    }
}

// An unbuilt picture, an empty source or one reaching outside the grid gives false, so the caller
// keeps blending.
bool PictureCoverage::Opaque(const Rect& source) const {
    const int c0 = static_cast<int>(std::floor(source.xMin() / kBlock));
    const int c1 = static_cast<int>(std::ceil(source.xMax() / kBlock));
    const int r0 = static_cast<int>(std::floor(source.yMin() / kBlock));
    const int r1 = static_cast<int>(std::ceil(source.yMax() / kBlock));
    if (!built() || c0 < 0 || r0 < 0 || c1 > columns_ || r1 > rows_ || c0 >= c1 || r0 >= r1) return false;
    for (int r = r0; r < r1; ++r) {
        for (int c = c0; c < c1; ++c) {
            if (At(c, r) != kOpaque) return false;
        }
    }
    return true;
}

} // namespace engine
