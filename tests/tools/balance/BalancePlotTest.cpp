/*
 * Draws the balance plot from made-up rows into a real PNG file, reads it back with cairo and
 * checks its size and colours. Counting pixels near each line colour shows that all three kinds
 * were drawn without comparing whole pictures, so small changes of layout do not break it. A
 * second case checks that a path that cannot be written is reported.
 */
#include "tools/balance/BalancePlot.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using balance::CastRow;

// The kinds are told apart by their first letter. At cast 50 the skilled player has 2500 coins and
// line level 17, the weak one the same coins but level 13, and the videos one 50000 coins after
// twice the minutes.
std::vector<CastRow> Rows() {
    std::vector<CastRow> rows;
    for (const char* kind : {"skilled", "weak", "videos"}) {
        for (int c = 1; c <= 50; ++c) {
            CastRow r;
            r.kind = kind;
            r.seed = 1;
            r.cast = c;
            r.coinsEarned = 50 * c * (kind[0] == 'v' ? 20 : 1);
            r.lineLevel = 1 + c / (kind[0] == 'w' ? 4 : 3);
            r.minutesTotal = static_cast<float>(c) * (kind[0] == 'v' ? 2 : 1);
            rows.push_back(r);
        }
    }
    return rows;
}

int PixelsNear(cairo_surface_t* s, unsigned r, unsigned g, unsigned b) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int n = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Cairo keeps these pixels as 32-bit numbers with red in bits 16 to 23, so they are
            // read whole rather than byte by byte. Rows are stepped by the stride, which may be
            // wider than four bytes per pixel.
            const unsigned px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            const unsigned pr = (px >> 16) & 0xff, pg = (px >> 8) & 0xff, pb = px & 0xff;
            // True when the values differ by at most 11. Adding on both sides avoids a
            // subtraction, which would wrap round for unsigned numbers.
            auto near = [](unsigned a, unsigned b) { return a + 12 > b && b + 12 > a; };
            if (near(pr, r) && near(pg, g) && near(pb, b)) ++n;
        }
    }
    return n;
}

TEST(BalancePlotTest, DrawsEveryKindInItsColourIntoAPngOfTheAskedSize) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("balance_plot_" + std::to_string(getpid()) + ".png"))
            .string();
    std::string error;
    ASSERT_TRUE(balance::DrawBalancePlot(balance::RunSet(Rows()), path, &error, 800, 900)) << error;
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // Cairo returns a surface object even when loading fails, so the status has to be asked before
    // the size and pixels mean anything.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 800);
    EXPECT_EQ(cairo_image_surface_get_height(png), 900);
    // The legend swatches and the lines: blue, orange and green.
    EXPECT_GT(PixelsNear(png, 20, 92, 168), 200);
    EXPECT_GT(PixelsNear(png, 217, 94, 0), 200);
    EXPECT_GT(PixelsNear(png, 33, 140, 33), 200);
    cairo_surface_destroy(png);
    std::filesystem::remove(path);
}

TEST(BalancePlotTest, AnUnwritablePathIsReportedNotIgnored) {
    std::string error;
    EXPECT_FALSE(
        balance::DrawBalancePlot(balance::RunSet(Rows()), "/nonexistent-folder/balance.png", &error));
    // The message has to name the path, so that the user can see which file failed.
    EXPECT_NE(error.find("/nonexistent-folder/balance.png"), std::string::npos) << error;
}

} // namespace
