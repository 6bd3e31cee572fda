/*
 * Static queue of screenshot paths plus the latest failure, each emptied when taken.
 */
#include "engine/render/ScreenCapture.h"

namespace engine {

void ScreenCapture::CaptureScreenshot(std::string path) { requests_.push_back(std::move(path)); }

void ScreenCapture::TakeRequests(std::vector<std::string>& out) {
    // Clearing first matters: the swap would otherwise queue the caller's old paths.
    out.clear();
    out.swap(requests_);
}

std::string ScreenCapture::TakeFailure() {
    std::string failure;
    failure.swap(failure_);
    return failure;
}

void ScreenCapture::Reset() {
    requests_.clear();
    failure_.clear();
}

} // namespace engine
