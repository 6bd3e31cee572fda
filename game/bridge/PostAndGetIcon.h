#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/platform/HttpFetcher.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace game {

/// The phone-offer button: a tap tells the host the line's depth; its icon is a picture
/// the host names and the game downloads (a PNG or JPEG of at most 512x512, decoded off the
/// frame thread and kept in memory).
class PostAndGetIcon : public OptimizedComponent {
public:
    /// The largest icon accepted, in pixels each way: a picture declaring more is refused
    /// before it is decoded.
    static constexpr int kMaxIconSize = 512;
    /// The in-memory texture every downloaded icon is shown from.
    static constexpr const char* kIconTexture = "download:icon";
    /// Game seconds between the steps of putting a downloaded picture up.
    static constexpr float kStepSeconds = 0.01f;

    static PostAndGetIcon* Instance() { return instance_.get(); }

    engine::Image* icon = nullptr;
    engine::Button* button = nullptr;
    /// Limits of the icon download.
    engine::HttpLimits limits{10.0f, 2 * 1024 * 1024};

    void Awake() override;
    /// Binds the button.
    void Start() override;
    /// Asks the host for the icon's address (non-organic players only).
    void PostUrlForIcon();
    /// Downloads the picture at `address` and puts it on `icon`; on any failure the icon
    /// keeps its picture.
    void GetIcon(const std::string& address);
    /// The sprite of the last downloaded picture, or nullptr.
    const engine::Sprite* downloaded() const { return sprite_.get(); }

private:
    void OnClick();
    void OnFetched(engine::HttpResult result);
    void OnDecoded(std::optional<engine::DecodedImage> image, const std::string& error);
    engine::Routine PutUp(engine::DecodedImage image);
    void Apply(const engine::DecodedImage& image);

    std::unique_ptr<engine::Sprite> sprite_;
    static inline engine::Ref<PostAndGetIcon> instance_;
};

} // namespace game
