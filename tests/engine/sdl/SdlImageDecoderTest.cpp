/*
 * Checks that the decoder turns a real PNG into tightly packed RGBA bytes and refuses other input
 * with a fitting message. Valid files are made by saving an SDL surface and reading it back; the
 * bad ones are short texts or real PNG bytes that are then damaged. Decode returns an empty
 * optional on refusal and explains it through the error string, so the tests check both.
 */
#include "engine/backend/sdl/SdlImageDecoder.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/testing/TestPictures.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A real PNG file of `width` x `height`, red with its top-left pixel blue.
Bytes RealPng(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_Rect corner{0, 0, 1, 1};
    SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tidewick-decoder-" + std::to_string(getpid()) + ".png"))
            .string();
    std::string error;
    EXPECT_TRUE(PngFile::Save(surface, path, error)) << error;
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators read raw bytes without skipping whitespace, and the extra
    // parentheses keep the line from being parsed as a function declaration.
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

TEST(SdlImageDecoderTest, DecodesAPngIntoItsPixels) {
    SdlImageDecoder decoder;
    std::string error;
    std::optional<DecodedImage> image = decoder.Decode(RealPng(5, 3), {}, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 5);
    EXPECT_EQ(image->height, 3);
    ASSERT_NE(image->rgba, nullptr);
    ASSERT_EQ(image->rgba->size(), 5u * 3u * 4u);
    // Four bytes per pixel in the order red, green, blue, alpha: indices 0 to 3 are the first
    // pixel and 4 starts the second. Five by three pixels give exactly 60 bytes, with no padding
    // between rows.
    EXPECT_EQ((*image->rgba)[0], 0);
    EXPECT_EQ((*image->rgba)[2], 255) << "the first pixel is blue";
    EXPECT_EQ((*image->rgba)[4], 255) << "the second is red";
    EXPECT_EQ((*image->rgba)[3], 255);
}

// Files SDL_image would read if asked to guess (an SVG declaring 30000x30000 crashed it) are
// never handed to it; nor is a real PNG larger than the limit.
TEST(SdlImageDecoderTest, RefusesOtherFormatsAndPicturesOverTheLimitWithoutDecoding) {
    SdlImageDecoder decoder;
    struct Case {
        const char* what;
        Bytes bytes;
        const char* error;
    };
    // Each message is matched as a part of the error, and the different texts show which check
    // refused the file. A width of 513 is the smallest that breaks the limit of 512.
    const Case cases[] = {
        {"svg", Text("<svg xmlns='http://www.w3.org/2000/svg' width='30000' height='30000'><rect/></svg>"),
         "not a PNG or JPEG"},
        {"gif", Text("GIF89a"), "not a PNG or JPEG"},
        {"bmp", Text("BM6"), "not a PNG or JPEG"},
        {"png too wide", RealPng(513, 2), "larger than 512x512"},
        {"png cut short",
         [] {
             Bytes b = RealPng(8, 8);
             // The closing IEND chunk takes 12 bytes, so losing 20 also cuts 8 bytes into the
             // chunk before it.
             b.resize(b.size() - 20);
             return b;
         }(),
         "cut short"},
        {"png whose pixel data is no image",
         [] {
             Bytes b = test_pictures::PngHeaderOnly(8, 8);
             b.resize(b.size() - 12);
             // The chunks are put together properly, but forty equal bytes are no zlib stream. The
             // file therefore gets past the checks on its structure and fails only in the decoding
             // itself.
             test_pictures::AppendChunk(b, "IDAT", Bytes(40, 0x5A));
             test_pictures::AppendChunk(b, "IEND", {});
             return b;
         }(),
         "cannot be decoded"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left from the case before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(decoder.Decode(c.bytes, {}, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

} // namespace
} // namespace engine
