#pragma once

#include "engine/platform/ImageHeader.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// A decoded picture: its size and, from a decoder that makes them, its pixels (RGBA, 8 bits
/// a channel, rows top to bottom).
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> rgba;
};

/// Turns the bytes of a PNG or JPEG file from outside (a download) into a picture, safely:
/// the format is told by the bytes (nothing else is decoded: no GIF, BMP, SVG...), the size
/// the header declares is checked against the limit before a single pixel is decoded, and the
/// decoding runs on a worker thread of the decoder, never on the frame thread; its result
/// comes back on the frame loop through DeliverFinished. The installed decoder is the
/// backend's; without one a headless fallback checks the header only (and works at once).
class ImageDecoder {
public:
    /// The largest picture accepted, in pixels each way.
    struct Limits {
        int maxWidth = 512;
        int maxHeight = 512;
    };
    /// The picture, or nothing with the reason.
    using Done = std::function<void(std::optional<DecodedImage> image, std::string error)>;

    ImageDecoder() = default;
    /// Stops the worker (see Shutdown). A derived decoder calls Shutdown in its own destructor,
    /// so the worker never runs a DecodePixels whose object is half gone.
    virtual ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    /// Checks and decodes `bytes` off the frame thread; `done` runs in a later DeliverFinished.
    void DecodeAsync(std::vector<std::uint8_t> bytes, Limits limits, Done done);
    /// Runs the callbacks of every decoding finished since the last call (frame loop only).
    void DeliverFinished();
    /// Checks and decodes `bytes` on the calling thread (what the worker does for each job).
    std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes, Limits limits,
                                       std::string& error);
    /// Drops the work not yet started and its callbacks, and waits for the worker to finish the
    /// picture in hand (a picture within the limits takes milliseconds). Called by the owner
    /// before the game goes; nothing is decoded afterwards.
    void Shutdown();

    /// The installed decoder, or the headless fallback when none is installed.
    static ImageDecoder& Current();
    /// Installs `decoder` (not owned); nullptr goes back to the fallback.
    static void Install(ImageDecoder* decoder);
    /// The installed decoder, or nullptr while the fallback is used.
    static ImageDecoder* Installed();

protected:
    /// Decodes a picture whose header was read and found within the limits. Called on the
    /// worker thread (or inline when !threaded()).
    virtual std::optional<DecodedImage> DecodePixels(std::span<const std::uint8_t> bytes,
                                                     const ImageHeader& header, std::string& error) = 0;
    /// False for a decoder cheap enough to work inline (its results still wait for
    /// DeliverFinished).
    virtual bool threaded() const { return true; }

private:
    struct Job {
        std::vector<std::uint8_t> bytes;
        Limits limits;
        Done done;
    };
    struct Finished {
        Done done;
        std::optional<DecodedImage> image;
        std::string error;
    };
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Finished> finished_;
    bool stopping_ = false;
    std::thread worker_;
};

/// Reads the header only: the size of a PNG or a JPEG, no pixels (headless runs and tests).
class SignatureImageDecoder final : public ImageDecoder {
protected:
    std::optional<DecodedImage> DecodePixels(std::span<const std::uint8_t> bytes, const ImageHeader& header,
                                             std::string& error) override;
    bool threaded() const override { return false; }
};

} // namespace engine
