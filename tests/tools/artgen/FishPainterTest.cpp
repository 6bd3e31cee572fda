/*
 * Paints creatures from JSON descriptions onto a small canvas, checking that unknown names throw
 * and that an empty description still gives a whole fish. The second check measures the painted
 * pixels instead of comparing pictures.
 */
#include "tools/artgen/FishPainter.h"
#include "tools/artgen/Canvas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace artgen {
namespace {

struct BadDescription {
    const char* name;
    const char* json;
};

class PaintCreatureRejects : public testing::TestWithParam<BadDescription> {};

// A typo in a description must stop the build rather than quietly drop a stripe or a fin.
TEST_P(PaintCreatureRejects, MisspeltNames) {
    Canvas canvas(64, 64);
    Pen pen(canvas.Cr(), Tone::Normal, 2);
    // The negative y scale turns the y axis upwards, with 16 pixels to a unit.
    cairo_scale(canvas.Cr(), 16, -16);
    EXPECT_THROW(PaintCreature(pen, nlohmann::json::parse(GetParam().json)), std::runtime_error);
}

// Each description has just one wrong value, so a case fails if that one lookup lets it through.
INSTANTIATE_TEST_SUITE_P(Cases, PaintCreatureRejects,
                         testing::Values(BadDescription{"kind", R"({"kind": "mermaid"})"},
                                         BadDescription{"pattern", R"({"patterns": [{"type": "strpes"}]})"},
                                         BadDescription{"extra", R"({"extras": [{"type": "horn"}]})"},
                                         BadDescription{"colour", R"({"top": "blue"})"}),
                         [](const testing::TestParamInfo<BadDescription>& i) {
                             return std::string(i.param.name);
                         });

TEST(PaintCreature, DrawsAPlainFishFromDefaults) {
    Canvas canvas(120, 120);
    cairo_translate(canvas.Cr(), 60, 60);
    cairo_scale(canvas.Cr(), 40, -40);
    Pen pen(canvas.Cr(), Tone::Normal, 2);
    PaintCreature(pen, nlohmann::json::object());
    // At 40 pixels to a metre, two metres give the expected 80; the 6 pixels of tolerance leave
    // room for outlines and soft edges.
    PixelRect r = canvas.OpaqueBounds();
    // Two metres long by default: 80 pixels across, centred.
    EXPECT_NEAR(r.w, 80, 6);
    EXPECT_NEAR(r.x + r.w / 2.0, 60, 6);
    EXPECT_EQ(canvas.AlphaAt(0, 0), 0);
}

} // namespace
} // namespace artgen
