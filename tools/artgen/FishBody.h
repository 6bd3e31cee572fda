#pragma once

#include "tools/artgen/Pen.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace artgen {

/// The outline of a side-view fish in fish units: length 1 from the tail tip (x = -0.5) to the
/// nose (x = +0.5), y up, facing right. The body runs from the tail root to the nose; its height
/// at each point follows a smooth envelope set by a few description numbers.
class FishBody {
public:
    /// Reads "height", "hump", "top", "nose", "noseY", "tail" (length share of the tail fin) and
    /// "peduncle" from a species description.
    explicit FishBody(const nlohmann::json& desc);

    /// x of the tail root, where the body meets the tail fin.
    double RootX() const { return rootX; }
    /// Body parameter t in [0, 1] (root to nose) to x.
    double X(double t) const { return rootX + t * (0.5 - rootX); }
    /// x to body parameter t (clamped).
    double T(double x) const;
    /// Height envelope in [0, 1] at body parameter t.
    double Envelope(double t) const;
    /// Centre line y at t.
    double CentreY(double t) const;
    double TopY(double t) const;
    double BottomY(double t) const;
    /// A point of the body: k = +1 on the back, 0 on the centre line, -1 on the belly.
    Point At(double t, double k) const;
    /// Half height of the tail root.
    double RootHalf() const { return (TopY(0) - BottomY(0)) / 2; }
    /// Full height ratio of the body.
    double Height() const { return height; }
    /// Adds the closed body outline to the pen's path.
    void Path(Pen& pen) const;

private:
    double height, hump, topShare, nose, noseY, rootX, peduncle;
};

} // namespace artgen
