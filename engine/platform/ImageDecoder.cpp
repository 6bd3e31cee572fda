/*
 * Runs picture decoding as a queue between two threads. DecodeAsync adds a job, the worker decodes
 * it and moves the result to a second queue, and DeliverFinished empties that queue on the frame
 * loop; a decoder that is not threaded fills the second queue directly. One mutex guards both
 * queues and the stop flag, and it is never held while decoding or running a callback. Once
 * Shutdown has set the flag it stays set, so later requests are dropped without their callbacks
 * running.
 */
#include "engine/platform/ImageDecoder.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {
std::atomic<ImageDecoder*> installedDecoder{nullptr};
} // namespace

// After a derived destructor has already called Shutdown, this second call finds no thread left to
// join.
ImageDecoder::~ImageDecoder() { Shutdown(); }

ImageDecoder& ImageDecoder::Current() {
    static SignatureImageDecoder fallback;
    ImageDecoder* installed = installedDecoder.load(std::memory_order_acquire);
    return installed ? *installed : fallback;
}

void ImageDecoder::Install(ImageDecoder* decoder) {
    installedDecoder.store(decoder, std::memory_order_release);
}

ImageDecoder* ImageDecoder::Installed() { return installedDecoder.load(std::memory_order_acquire); }

std::optional<DecodedImage> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, Limits limits,
                                                 std::string& error) {
    std::optional<ImageHeader> header = ImageHeader::Read(bytes, error);
    if (!header) return std::nullopt;
    if (header->width > limits.maxWidth || header->height > limits.maxHeight) {
        error = "the picture is " + std::to_string(header->width) + "x" + std::to_string(header->height) +
                ", larger than " + std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
        return std::nullopt;
    }
    std::optional<DecodedImage> image = DecodePixels(bytes, *header, error);
    // A decoder must not give more than the header promised.
    if (image && (image->width != header->width || image->height != header->height)) {
        error = "the picture's pixels do not match its header";
        return std::nullopt;
    }
    return image;
}

void ImageDecoder::DecodeAsync(std::vector<std::uint8_t> bytes, Limits limits, Done done) {
    if (!threaded()) {
        std::string error;
        std::optional<DecodedImage> image = Decode(bytes, limits, error);
        std::lock_guard lock(mutex_);
        if (!stopping_) finished_.push_back({std::move(done), std::move(image), std::move(error)});
        return;
    }
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    jobs_.push_back({std::move(bytes), limits, std::move(done)});
    // The thread starts with the first job and then serves all later ones, so a decoder that is
    // never used costs no thread.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    wake_.notify_one();
}

void ImageDecoder::DeliverFinished() {
    // Called every frame: nothing is allocated unless a picture has finished.
    for (;;) {
        Finished next;
        {
            std::lock_guard lock(mutex_);
            if (finished_.empty()) return;
            next = std::move(finished_.front());
            finished_.pop_front();
        }
        // The lock is released by now, so a callback may call DecodeAsync on this decoder without
        // deadlocking.
        if (next.done) next.done(std::move(next.image), std::move(next.error));
    }
}

void ImageDecoder::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping wins over waiting jobs, so the worker leaves even if the queue is not
            // empty.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        std::string error;
        std::optional<DecodedImage> image = Decode(job.bytes, job.limits, error);
        std::lock_guard lock(mutex_);
        // Shutdown may have run during the decoding, so the flag is checked again before the
        // result is queued.
        if (!stopping_) finished_.push_back({std::move(job.done), std::move(image), std::move(error)});
    }
}

void ImageDecoder::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        finished_.clear();
    }
    wake_.notify_all();
    // Joined without the mutex, because the worker must take it to see the flag and return. For
    // the same reason Shutdown cannot be called from the worker itself.
    if (worker_.joinable()) worker_.join();
}

std::optional<DecodedImage> SignatureImageDecoder::DecodePixels(std::span<const std::uint8_t>,
                                                                const ImageHeader& header, std::string&) {
    return DecodedImage{header.width, header.height, nullptr};
}

} // namespace engine
