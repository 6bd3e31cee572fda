/*
 * Checks how pictures are accepted and decoded without using any real pixels. Small byte builders
 * produce PNG and JPEG headers, which ImageHeader::Read must measure or refuse with a fitting
 * message. CountingDecoder then replaces the pixel step, so the tests can see whether decoding was
 * reached and on which thread. Asynchronous results travel from DecodeAsync to a worker and come
 * back only when the test calls DeliverFinished.
 */
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/ImageHeader.h"
#include "engine/testing/TestPictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Png(uint32_t width, uint32_t height) { return test_pictures::PngHeaderOnly(width, height); }

// Start, a comment segment, then a frame header of `marker` with the size.
Bytes Jpeg(int width, int height, std::uint8_t marker = 0xC0) {
    // The comment segment's length of 5 counts its own two bytes plus the three of "hi!". A reader
    // must skip by that length to reach the frame header.
    Bytes b{0xFF, 0xD8, 0xFF, 0xFE, 0, 5, 'h', 'i', '!'};
    // The length of 11 covers itself (2), the precision (1), height and width (2 each), the
    // component count (1) and one component (3). Height precedes width, high byte first: a width
    // of 320 is stored as 1, 64.
    const Bytes frame{0xFF,
                      marker,
                      0,
                      11,
                      8,
                      static_cast<std::uint8_t>(height >> 8),
                      static_cast<std::uint8_t>(height),
                      static_cast<std::uint8_t>(width >> 8),
                      static_cast<std::uint8_t>(width),
                      1,
                      1,
                      0x11,
                      0};
    b.insert(b.end(), frame.begin(), frame.end());
    return b;
}

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

TEST(ImageHeaderTest, TellsPngAndJpegByTheirBytesAndReadsTheSize) {
    // The size is compared only when the header is accepted, and the error text only when it is
    // refused.
    struct Case {
        const char* what;
        Bytes bytes;
        bool ok;
        int width;
        int height;
        const char* error;
    };
    const Case cases[] = {
        {"png", Png(64, 48), true, 64, 48, ""},
        {"huge png", Png(30000, 30000), true, 30000, 30000, ""},
        {"baseline jpeg", Jpeg(320, 200), true, 320, 200, ""},
        {"progressive jpeg", Jpeg(12, 34, 0xC2), true, 12, 34, ""},
        {"png of width 0", Png(0, 5), false, 0, 0, "without a usable size"},
        {"png beyond 31 bits", Png(0x80000000u, 5), false, 0, 0, "without a usable size"},
        {"png cut short", Cut(Png(4, 4), 20), false, 0, 0, "without its header"},
        {"png without its end", Cut(Png(4, 4), 33), false, 0, 0, "cut short"},
        {"png with a chunk running past the end",
         [] {
             Bytes b = Png(8, 8);
             // Drops the closing chunk, 12 bytes without data, so the new chunk starts at offset
             // 33. Its length fills bytes 33 to 36, highest first; changing the last from 9 to
             // 0x2d claims 45 data bytes where only 9 and a checksum follow.
             b.resize(b.size() - 12);
             test_pictures::AppendChunk(b, "pHYs", Bytes(9, 0));
             b[36] = 0x2d; // the length now claims 11 529 bytes
             return b;
         }(),
         false, 0, 0, "cut short"},
        {"png with a damaged checksum",
         [] {
             Bytes b = Png(8, 8);
             // Offset 29 is the first checksum byte of the header chunk: 8 signature, 4 length, 4
             // type and 13 data bytes come before it. The size itself stays a valid 8x8, so only
             // the checksum can cause the refusal.
             b[29] ^= 1;
             return b;
         }(),
         false, 0, 0, "damaged chunk"},
        {"jpeg without a frame", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xD9}, false, 0, 0,
         "without its frame header"},
        {"jpeg with a segment running past the end", Bytes{0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xFF, 1, 2}, false,
         0, 0, "without its frame header"},
        {"gif", Text("GIF89a\x10\x00\x10\x00"), false, 0, 0, "not a PNG or JPEG"},
        {"bmp", Text("BM\x36\x00\x00\x00"), false, 0, 0, "not a PNG or JPEG"},
        {"svg", Text("<svg xmlns='http://www.w3.org/2000/svg' width='30000' height='30000'/>"), false, 0, 0,
         "not a PNG or JPEG"},
        {"nothing", Bytes{}, false, 0, 0, "not a PNG or JPEG"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<ImageHeader> header = ImageHeader::Read(c.bytes, error);
        EXPECT_EQ(header.has_value(), c.ok) << c.what << ": " << error;
        if (header) {
            EXPECT_EQ(header->width, c.width) << c.what;
            EXPECT_EQ(header->height, c.height) << c.what;
        } else {
            // Only a fragment has to match, so the rest of the message may change freely.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }
}

// Counts its decodings and remembers the thread they ran on.
class CountingDecoder final : public ImageDecoder {
public:
    // Shutdown has to run while this class's part still exists. Left to the base destructor, a
    // worker could still be calling DecodePixels or touching the counters after they are gone.
    ~CountingDecoder() override { Shutdown(); }
    // Both fields are atomic because a worker writes them while the test thread may read them.
    std::atomic<int> decoded{0};
    std::atomic<std::thread::id> on{};

protected:
    std::optional<DecodedImage> DecodePixels(std::span<const std::uint8_t>, const ImageHeader& header,
                                             std::string&) override {
        ++decoded;
        on = std::this_thread::get_id();
        // Passes the header's size on with no pixels, which is enough for tests that look only at
        // control flow.
        return DecodedImage{header.width, header.height, nullptr};
    }
};

TEST(ImageDecoderTest, APictureOverTheLimitIsRefusedBeforeAnythingIsDecoded) {
    CountingDecoder decoder;
    std::string error;
    EXPECT_FALSE(decoder.Decode(Png(30000, 30000), {}, error));
    EXPECT_EQ(error, "the picture is 30000x30000, larger than 512x512");
    // One side over the limit is enough to refuse: 600 is too wide although 10 is low, and 513 is
    // the first height that fails.
    EXPECT_FALSE(decoder.Decode(Jpeg(600, 10), {}, error));
    EXPECT_FALSE(decoder.Decode(Png(512, 513), {}, error));
    // All three refusals must come from the header alone, before DecodePixels is reached.
    EXPECT_EQ(decoder.decoded.load(), 0);
    EXPECT_TRUE(decoder.Decode(Png(512, 512), {}, error)) << error;
    EXPECT_EQ(decoder.decoded.load(), 1);
}

TEST(ImageDecoderTest, DecodingRunsOffTheCallingThreadAndIsHandedBackByDeliverFinished) {
    CountingDecoder decoder;
    int delivered = 0;
    std::thread::id deliveredOn{};
    // Runs inside DeliverFinished on the test's own thread, so the plain captured variables need
    // no locking.
    decoder.DecodeAsync(Png(16, 8), {}, [&](std::optional<DecodedImage> image, std::string) {
        ++delivered;
        deliveredOn = std::this_thread::get_id();
        EXPECT_TRUE(image);
    });
    // The worker finishes at an unknown moment, so the test polls for up to ten seconds. A result
    // that never comes then fails the assertion below instead of hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (delivered == 0 && std::chrono::steady_clock::now() < deadline) {
        decoder.DeliverFinished();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(delivered, 1);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_NE(decoder.on.load(), std::this_thread::get_id()) << "decoded on the frame thread";
}

TEST(ImageDecoderTest, ShutdownDropsWhatWaitsAndLaterWork) {
    CountingDecoder decoder;
    int delivered = 0;
    decoder.Shutdown();
    // Work handed in after Shutdown is dropped silently: the callback is not run even to report a
    // failure.
    decoder.DecodeAsync(Png(4, 4), {}, [&](std::optional<DecodedImage>, std::string) { ++delivered; });
    // Leaves time for a wrongly started decoding to show up in the counter.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    decoder.DeliverFinished();
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(decoder.decoded.load(), 0);
}

} // namespace
} // namespace engine
