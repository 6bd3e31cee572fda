/*
 * Writes small PNG files with libpng and checks what PngReader::Read makes of them. WritePng turns
 * a Layout into a file in the temporary folder; Read opens that path, asks a callback for a buffer
 * and its pitch, and fills the buffer. The first test compares the buffer byte by byte with the
 * formula the writer used, so writer and checks have to change together. The second damages files
 * in different ways and expects false together with a message.
 */
#include "engine/backend/sdl/PngReader.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::PngReader;

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("tidewick-png-" + name + "-" + std::to_string(getpid()) + ".png"))
        .string();
}

// A 3x2 picture in the given layout: each pixel's red is 40 per column, green 100 per row.
struct Layout {
    const char* name;
    int colorType;
    // In bits per channel. WritePng divides it by 8, so it has to be 8 or 16: a smaller depth
    // would give rows of no bytes.
    int depth;
    int interlace;
};

void WritePng(const std::string& path, const Layout& l) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, 3, 2, l.depth, l.colorType, l.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (l.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[6];
        for (int i = 0; i < 6; ++i)
            palette[i] = {static_cast<png_byte>((i % 3) * 40), static_cast<png_byte>((i / 3) * 100), 7};
        // The palette has to be set before png_write_info, which writes it out ahead of the
        // pixels.
        png_set_PLTE(png, info, palette, 6);
    }
    png_write_info(png, info);
    const int channels = l.colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : l.colorType == PNG_COLOR_TYPE_RGB     ? 3
                                                                 : 1;
    const int bytes = l.depth / 8;
    // Gives 7 passes for Adam7 and 1 without interlacing. libpng picks the pixels of a pass
    // itself, so the same two full rows are handed over in every pass.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < 2; ++y) {
            std::vector<png_byte> row(static_cast<std::size_t>(3 * channels * bytes));
            for (int x = 0; x < 3; ++x) {
                const int values[4] = {x * 40, y * 100, 7, 200};
                for (int c = 0; c < channels; ++c) {
                    // A palette pixel is an index: (2, 1) gives 5, and palette[5] is (80, 100, 7),
                    // the colour an RGB layout stores directly. Grey has one channel and carries
                    // the red value.
                    int v = l.colorType == PNG_COLOR_TYPE_PALETTE ? y * 3 + x
                            : l.colorType == PNG_COLOR_TYPE_GRAY  ? x * 40
                                                                  : values[c];
                    // At 16 bits both bytes hold v, so 40 becomes 0x2828. Its high byte is 40 and
                    // 0x2828 / 257 is 40 too, so the checks hold whether the reader drops the low
                    // byte or scales.
                    for (int b = 0; b < bytes; ++b)
                        row[static_cast<std::size_t>((x * channels + c) * bytes + b)] =
                            static_cast<png_byte>(v);
                }
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

TEST(PngReader, EveryLayoutComesOutAsArgbPixels) {
    const Layout layouts[] = {
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE},
        {"rgb", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE},
        {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, PNG_INTERLACE_NONE},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE},
        {"interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7},
    };
    for (const Layout& l : layouts) {
        const std::string path = TempPath(l.name);
        WritePng(path, l);
        std::vector<uint8_t> pixels;
        std::string error;
        const bool read = PngReader::Read(
            path,
            [&](int w, int h, int& pitch) {
                EXPECT_EQ(w, 3) << l.name;
                EXPECT_EQ(h, 2) << l.name;
                pitch = 16; // wider than a row: the reader must follow the pitch
                // Two rows of 16 bytes: 12 for three pixels and 4 of padding. The fill value shows
                // later whether the padding was written.
                pixels.assign(32, 0xEE);
                return pixels.data();
            },
            error);
        ASSERT_TRUE(read) << l.name << ": " << error;
        const bool grey = l.colorType == PNG_COLOR_TYPE_GRAY;
        const bool alpha = l.colorType == PNG_COLOR_TYPE_RGB_ALPHA;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const uint8_t* p = pixels.data() + y * 16 + x * 4;
                // Blue, green, red, alpha in memory.
                EXPECT_EQ(p[2], x * 40) << l.name << " red at " << x << "," << y;
                EXPECT_EQ(p[1], grey ? x * 40 : y * 100) << l.name << " green at " << x << "," << y;
                EXPECT_EQ(p[0], grey ? x * 40 : 7) << l.name << " blue at " << x << "," << y;
                EXPECT_EQ(p[3], alpha ? 200 : 255) << l.name << " alpha at " << x << "," << y;
            }
            EXPECT_EQ(pixels[static_cast<std::size_t>(y * 16 + 12)], 0xEE)
                << l.name << ": past the row untouched";
        }
        std::filesystem::remove(path);
    }
}

TEST(PngReader, WhatIsNotAWholePngIsRefused) {
    const std::string notPng = TempPath("text");
    {
        std::FILE* f = std::fopen(notPng.c_str(), "wb");
        std::fputs("not a picture at all", f);
        std::fclose(f);
    }
    const std::string cut = TempPath("cut");
    WritePng(cut, {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE});
    // The last 20 bytes are the whole 12-byte IEND chunk, the 4-byte CRC of the pixel data and the
    // last 4 bytes of that data; the header stays whole.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 20);
    // A byte of the compressed pixels changed: the chunk's CRC no longer matches.
    const std::string garbled = TempPath("garbled");
    WritePng(garbled, {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE});
    {
        std::FILE* f = std::fopen(garbled.c_str(), "r+b");
        std::vector<char> bytes(std::filesystem::file_size(garbled));
        ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
        const std::string all(bytes.begin(), bytes.end());
        const std::size_t idat = all.find("IDAT");
        ASSERT_NE(idat, std::string::npos);
        // Skips the 4 letters of the chunk type and 3 data bytes. The seek is also what C requires
        // between reading and writing one stream, and XOR with a nonzero value is sure to change
        // the byte.
        std::fseek(f, static_cast<long>(idat + 4 + 3), SEEK_SET);
        std::fputc(bytes[idat + 4 + 3] ^ 0x5A, f);
        std::fclose(f);
    }
    std::vector<uint8_t> pixels(64);
    auto into = [&](int, int, int& pitch) {
        pitch = 16;
        return pixels.data();
    };
    struct Case {
        std::string path;
        // Names the case in a failed check; it is not compared with the reader's message.
        const char* says;
    };
    for (const Case& c :
         {Case{notPng, "not a PNG"}, Case{cut, "cut"}, Case{garbled, "a pixel byte changed"},
          Case{TempPath("missing"), "cannot open"}}) {
        std::string error;
        EXPECT_FALSE(PngReader::Read(c.path, into, error)) << c.says;
        EXPECT_FALSE(error.empty()) << c.says;
    }
    // A callback that returns null has no buffer to offer, and Read has to report that as a
    // failure.
    std::string error;
    EXPECT_FALSE(PngReader::Read(
        cut, [](int, int, int&) -> uint8_t* { return nullptr; }, error))
        << "no room for the pixels";
    std::filesystem::remove(notPng);
    std::filesystem::remove(cut);
    std::filesystem::remove(garbled);
}

} // namespace
