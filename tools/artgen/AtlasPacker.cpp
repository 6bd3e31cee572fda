/*
 * Packs rectangles by tracking a skyline, a list of segments that tell how far down each stretch
 * of the bin is already filled. PackRects sorts the sizes, finds a first width that works and then
 * tries wider bins for a smaller area. TryPack runs one such attempt, asking SkylineTop where a
 * rectangle would rest and calling Place to update the skyline. Segments stay sorted by x and
 * leave no gaps, which both helpers depend on.
 */
#include "tools/artgen/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

struct Segment {
    int x, y, w;
};

// Top of the skyline under [x, x + w), or -1 when the span leaves the bin.
int SkylineTop(const std::vector<Segment>& sky, size_t first, int w, int binWidth) {
    int x = sky[first].x;
    if (x + w > binWidth) return -1;
    int top = 0, covered = 0;
    for (size_t i = first; i < sky.size() && covered < w; ++i) {
        top = std::max(top, sky[i].y);
        covered = sky[i].x + sky[i].w - x;
    }
    return top;
}

// Rebuilds the skyline with [x, x + w) set to top, keeping the pieces of cut segments that stick
// out on either side. In a bin 100 wide with padding 2, a 30x20 sprite turns {2, 2, 98} into {2,
// 24, 32} and {34, 2, 66}.
void Place(std::vector<Segment>& sky, int x, int top, int w) {
    std::vector<Segment> next;
    next.reserve(sky.size() + 2);
    bool inserted = false;
    for (const Segment& s : sky) {
        int end = s.x + s.w;
        if (end <= x) {
            next.push_back(s);
            continue;
        }
        if (s.x >= x + w) {
            if (!inserted) next.push_back({x, top, w});
            inserted = true;
            next.push_back(s);
            continue;
        }
        if (s.x < x) next.push_back({s.x, s.y, x - s.x});
        if (!inserted) next.push_back({x, top, w});
        inserted = true;
        if (end > x + w) next.push_back({x + w, s.y, end - (x + w)});
    }
    if (!inserted) next.push_back({x, top, w});
    // Merge neighbours of equal height so the skyline stays short.
    sky.clear();
    for (const Segment& s : next) {
        if (!sky.empty() && sky.back().y == s.y && sky.back().x + sky.back().w == s.x) {
            sky.back().w += s.w;
        } else {
            sky.push_back(s);
        }
    }
}

bool TryPack(const std::vector<PackSize>& sizes, const std::vector<size_t>& order, int padding, int binWidth,
             int maxSide, PackResult& out) {
    // Each rectangle reserves its padding on the right and bottom; the bin keeps a left/top margin.
    std::vector<Segment> sky{{padding, padding, binWidth - padding}};
    out.rects.assign(sizes.size(), {});
    int height = 0;
    for (size_t idx : order) {
        int w = sizes[idx].w + padding, h = sizes[idx].h + padding;
        int bestTop = std::numeric_limits<int>::max(), bestX = 0, bestY = 0;
        for (size_t i = 0; i < sky.size(); ++i) {
            int y = SkylineTop(sky, i, w, binWidth);
            if (y < 0) continue;
            // The spot with the smallest bottom edge wins, and the strict comparison keeps the
            // leftmost one on a tie.
            if (y + h < bestTop) {
                bestTop = y + h;
                bestX = sky[i].x;
                bestY = y;
            }
        }
        if (bestTop == std::numeric_limits<int>::max() || bestTop > maxSide) return false;
        Place(sky, bestX, bestTop, w);
        out.rects[idx] = {bestX, bestY, sizes[idx].w, sizes[idx].h};
        height = std::max(height, bestTop);
    }
    out.width = binWidth;
    out.height = std::max(height, 1);
    return true;
}

} // namespace

PackResult PackRects(const std::vector<PackSize>& sizes, int padding, int maxSide) {
    PackResult result;
    if (sizes.empty()) {
        result.width = result.height = 1;
        return result;
    }
    long long area = 0;
    int widest = 0;
    for (const PackSize& s : sizes) {
        if (s.w <= 0 || s.h <= 0) throw std::runtime_error("cannot pack an empty rectangle");
        area += static_cast<long long>(s.w + padding) * (s.h + padding);
        widest = std::max(widest, s.w + 2 * padding);
    }
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tall rectangles go first, and wider ones first among equal heights. The stable sort keeps
    // equal sizes in input order, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
    });
    // Every texture costs its whole area in memory while it is drawn: of the widths from the
    // narrowest that can hold the sprites to twice that, the one with the smallest bin wins.
    int width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)))));
    // Rounds up to a multiple of 4, so 1001 becomes 1004.
    width = (width + 3) / 4 * 4;
    bool packed = false;
    while (!packed) {
        if (width > maxSide) width = maxSide;
        if (widest > maxSide) break;
        packed = TryPack(sizes, order, padding, width, maxSide, result);
        if (packed || width == maxSide) break;
        // The packing was too tall at this width: widen by an eighth, 800 to 900 for example,
        // until it fits or maxSide has been tried.
        width = width * 9 / 8;
    }
    if (packed) {
        // The search advances by about 1/64 of the width, cut to a multiple of 4: 1000 / 64 is 15,
        // which gives 12.
        const int step = std::max(4, width / 64 / 4 * 4);
        const int last = std::min(maxSide, width * 2);
        // A failed TryPack leaves its output half filled, so trials go to a separate result. An
        // equal area keeps the narrower bin.
        PackResult tried;
        for (int w = width + step; w <= last; w += step) {
            if (TryPack(sizes, order, padding, w, maxSide, tried) &&
                static_cast<long long>(tried.width) * tried.height <
                    static_cast<long long>(result.width) * result.height)
                result = tried;
        }
        return result;
    }
    throw std::runtime_error("sprites do not fit in a " + std::to_string(maxSide) + "x" +
                             std::to_string(maxSide) + " atlas");
}

} // namespace artgen
