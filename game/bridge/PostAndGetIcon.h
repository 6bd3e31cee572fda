#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/platform/HttpFetcher.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace game {

/// The phone-offer button: a tap tells the host the line's depth; its icon is a picture
/// the host names and the game downloads.
class PostAndGetIcon : public OptimizedComponent {
public:
    /// The size a picture is made at before the decoder gives its own.
    static constexpr int kIconWidth = 271;
    static constexpr int kIconHeight = 236;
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
    engine::Routine PutUp(std::vector<std::uint8_t> bytes, engine::DecodedImage size);
    void Apply(const std::vector<std::uint8_t>& bytes, engine::DecodedImage size);

    std::unique_ptr<engine::Sprite> sprite_;
    int downloads_ = 0;
    static inline engine::Ref<PostAndGetIcon> instance_;
};

} // namespace game
