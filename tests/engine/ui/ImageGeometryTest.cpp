/*
 * Builds the mesh of one Image at a time and compares its quads with positions and texture
 * coordinates worked out by hand. Each test sets fields on the shared image and sprite, calls
 * Build and reads the result. In upright quads corner 0 is the low corner and corner 2 the
 * opposite high one; a radial fan starts with corner 0 at the centre. Linear and radial fills run
 * over tables of cases, while slicing, aspect and native size have tests of their own.
 */
#include "UiTestScene.h"

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;
using uitest::UiScene;

// A 200 x 100 image centred on its pivot: its own space runs -100..100, -50..50.
class ImageGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        image = ui.Panel("img", {0.5f, 0.5f}, {200, 100});
        sprite.texture = 1;
        sprite.rect = {0, 0, 64, 32};
        sprite.pixelsPerUnit = 100;
        // The image points at the fixture's sprite, so a test can change the sprite afterwards and
        // the next Build sees it.
        image->sprite = &sprite;
    }
    // Clears first, so no quads of an earlier build are counted. The reference is to the one
    // shared mesh: a second Build changes what an earlier result shows.
    const UiMesh& Build() {
        mesh.Clear();
        image->Populate(mesh);
        return mesh;
    }

    UiScene ui;
    Image* image = nullptr;
    Sprite sprite;
    UiMesh mesh;
};

struct LinearFillCase {
    Image::FillMethod method;
    int origin;
    float amount;
    Rect expected; // in the image's space
    Vector2 uvLo;
    Vector2 uvHi;
};

class LinearFillTest : public ImageGeometryTest, public ::testing::WithParamInterface<LinearFillCase> {};

TEST_P(LinearFillTest, CutsTheQuadAndItsTextureAtTheAmount) {
    const LinearFillCase& c = GetParam();
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    const UiMesh& m = Build();
    ASSERT_EQ(m.quads().size(), 1u);
    // Corners 0 and 2 are enough to fix an upright rectangle and its piece of the texture.
    const UiMesh::Quad& q = m.quads()[0];
    EXPECT_FLOAT_EQ(q.position[0].x, c.expected.x);
    EXPECT_FLOAT_EQ(q.position[0].y, c.expected.y);
    EXPECT_FLOAT_EQ(q.position[2].x, c.expected.xMax());
    EXPECT_FLOAT_EQ(q.position[2].y, c.expected.yMax());
    EXPECT_FLOAT_EQ(q.uv[0].x, c.uvLo.x);
    EXPECT_FLOAT_EQ(q.uv[0].y, c.uvLo.y);
    EXPECT_FLOAT_EQ(q.uv[2].x, c.uvHi.x);
    EXPECT_FLOAT_EQ(q.uv[2].y, c.uvHi.y);
}

// From the right at 0.25 the quad is 200 * 0.25 = 50 wide, so it starts at 100 - 50 = 50 and takes
// u from 0.75 to 1. From the top at 0.6 it is 60 high, from -10 to 50, with v from 0.4. The last
// case shows that 1.5 counts as a full image.
INSTANTIATE_TEST_SUITE_P(
    Fills, LinearFillTest,
    ::testing::Values(
        LinearFillCase{
            Image::FillMethod::Horizontal, Image::Left, 0.25f, {-100, -50, 50, 100}, {0, 0}, {0.25f, 1}},
        LinearFillCase{
            Image::FillMethod::Horizontal, Image::Right, 0.25f, {50, -50, 50, 100}, {0.75f, 0}, {1, 1}},
        LinearFillCase{
            Image::FillMethod::Vertical, Image::Bottom, 0.6f, {-100, -50, 200, 60}, {0, 0}, {1, 0.6f}},
        LinearFillCase{
            Image::FillMethod::Vertical, Image::Top, 0.6f, {-100, -10, 200, 60}, {0, 0.4f}, {1, 1}},
        LinearFillCase{
            Image::FillMethod::Horizontal, Image::Left, 1.5f, {-100, -50, 200, 100}, {0, 0}, {1, 1}}));

TEST_F(ImageGeometryTest, EmptyFillDrawsNothing) {
    image->type = Image::Type::Filled;
    image->fillAmount = 0;
    // No quad at all is expected, not one of zero width.
    EXPECT_TRUE(Build().quads().empty());
}

// The angle of a point seen from the centre, in the square the sweep is measured in.
float SquareAngle(Vector2 p) { return std::atan2(p.y / 50, p.x / 100) * Mathf::Rad2Deg; }
// The smallest turn between two angles, in degrees.
float AngleGap(float a, float b) {
    // Angles that differ by a full turn count as equal: 180 and -180 give 360, then 0. For 350 and
    // 10 the difference is 340, and the shorter way round is 20. This matters at the left side,
    // where atan2 jumps between 180 and -180.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(d, 360 - d);
}

// Degrees run anticlockwise from the right-hand side, so 90 is the top and -90 the bottom. A
// clockwise fill therefore lowers the angle.
struct RadialCase {
    int origin;
    bool clockwise;
    float amount;
    float startDegrees;
    float endDegrees;
    float areaShare;
};

class RadialFillTest : public ImageGeometryTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFillTest, FanStartsAtTheOriginAndSweepsTheAmount) {
    const RadialCase& c = GetParam();
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    const UiMesh& m = Build();
    ASSERT_FALSE(m.quads().empty());
    // A full turn begun at the middle of a side passes four corners, which cut it into five
    // pieces.
    EXPECT_LE(m.quads().size(), 5u);
    const UiMesh::Quad& first = m.quads().front();
    const UiMesh::Quad& last = m.quads().back();
    EXPECT_EQ(first.position[0], Vector2(0, 0));
    EXPECT_NEAR(AngleGap(SquareAngle(first.position[1]), c.startDegrees), 0, 0.01f);
    EXPECT_NEAR(AngleGap(SquareAngle(last.position[2]), c.endDegrees), 0, 0.01f);
    // An eighth from the top is the triangle between the centre, the top middle and a corner: 100
    // * 50 / 2 = 2500, which is 20000 * 0.125. Share and area agree like this at the multiples of
    // 45 degrees used in the table.
    EXPECT_NEAR(m.Area(), 200 * 100 * c.areaShare, 1.0f);
    // Texture follows the geometry: the fan's outer point maps to the same place on the sprite.
    EXPECT_NEAR(last.uv[2].x, (last.position[2].x + 100) / 200, 1e-4f);
    EXPECT_NEAR(last.uv[2].y, (last.position[2].y + 50) / 100, 1e-4f);
}

// Three quarters clockwise from the right ends at 0 - 270 = -270, the same direction as 90. The
// full turn from the left ends where it began, so there the area tells it from an empty fill.
INSTANTIATE_TEST_SUITE_P(Sweeps, RadialFillTest,
                         ::testing::Values(RadialCase{Image::RadialTop, true, 0.25f, 90, 0, 0.25f},
                                           RadialCase{Image::RadialTop, true, 0.125f, 90, 45, 0.125f},
                                           RadialCase{Image::RadialTop, false, 0.25f, 90, 180, 0.25f},
                                           RadialCase{Image::RadialBottom, true, 0.5f, -90, 90, 0.5f},
                                           RadialCase{Image::RadialRight, true, 0.75f, 0, 90, 0.75f},
                                           RadialCase{Image::RadialLeft, true, 1.0f, 180, 180, 1.0f}));

TEST_F(ImageGeometryTest, SlicedKeepsTheBorderAndStretchesTheMiddle) {
    sprite.border = {8, 4, 8, 4};
    image->type = Image::Type::Sliced;
    const UiMesh& m = Build();
    // Three columns by three rows, starting at the bottom left, which makes index 4 the middle
    // piece.
    ASSERT_EQ(m.quads().size(), 9u);
    // Bottom-left corner piece: border pixels wide (100 pixels per unit: one unit per pixel).
    const UiMesh::Quad& corner = m.quads()[0];
    // The piece runs from -100 to -100 + 8 = -92 and up to -50 + 4 = -46. On the texture both 8 /
    // 64 and 4 / 32 are 0.125.
    EXPECT_FLOAT_EQ(corner.position[0].x, -100);
    EXPECT_FLOAT_EQ(corner.position[2].x, -92);
    EXPECT_FLOAT_EQ(corner.position[2].y, -46);
    EXPECT_FLOAT_EQ(corner.uv[2].x, 8.0f / 64);
    EXPECT_FLOAT_EQ(corner.uv[2].y, 4.0f / 32);
    // The middle spans what is left.
    const UiMesh::Quad& middle = m.quads()[4];
    EXPECT_FLOAT_EQ(middle.position[0].x, -92);
    EXPECT_FLOAT_EQ(middle.position[2].x, 92);
    EXPECT_NEAR(m.Area(), 200 * 100, 1e-2f);

    image->fillCenter = false;
    EXPECT_EQ(Build().quads().size(), 8u);
}

TEST_F(ImageGeometryTest, SlicedBordersShrinkWhenTheRectIsTooSmall) {
    sprite.border = {40, 0, 40, 0};
    image->type = Image::Type::Sliced;
    image->rectTransform()->sizeDelta = {40, 100};
    const UiMesh& m = Build();
    EXPECT_NEAR(m.Area(), 40 * 100, 1e-2f);
    // The two borders ask for 80 in a width of 40, so each is halved to 20. The left piece then
    // runs from -20 to 0 and meets the right one without overlap.
    EXPECT_FLOAT_EQ(m.quads()[0].position[2].x, 0);
}

TEST_F(ImageGeometryTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    sprite.rect = {0, 0, 50, 50};
    image->preserveAspect = true;
    const UiMesh& m = Build();
    ASSERT_EQ(m.quads().size(), 1u);
    // A square sprite in a 200 x 100 rect is limited by the height, so it is drawn 100 x 100 and
    // centred, from -50 to 50 on both axes.
    EXPECT_FLOAT_EQ(m.quads()[0].position[0].x, -50);
    EXPECT_FLOAT_EQ(m.quads()[0].position[2].x, 50);
    EXPECT_FLOAT_EQ(m.quads()[0].position[0].y, -50);
}

TEST_F(ImageGeometryTest, NativeSizeFollowsTheSpritesPixels) {
    sprite.pixelsPerUnit = 200;
    image->SetNativeSize();
    Rect r = image->rectTransform()->rect();
    // At 200 pixels per unit the size is half of what 100 would give: 64 * 100 / 200 = 32 wide and
    // 32 * 100 / 200 = 16 high.
    EXPECT_FLOAT_EQ(r.width, 32);
    EXPECT_FLOAT_EQ(r.height, 16);
}

} // namespace
