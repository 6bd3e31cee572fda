#include "game/bridge/PostAndGetIcon.h"

#include "game/bridge/AnalysisController.h"
#include "game/bridge/CrossAndroid.h"
#include "game/bridge/EventName.h"
#include "game/data/SkillData.h"

#include "engine/log/Log.h"
#include "engine/log/LogExcerpt.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <utility>

namespace game {
namespace {

void LogFailure(const std::string& error) { engine::Log::Error("请求Icon网络出现问题 === " + error); }

} // namespace

void PostAndGetIcon::Awake() { instance_ = this; }

void PostAndGetIcon::Start() {
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

void PostAndGetIcon::OnClick() {
    AnalysisController::TraceEvent(EventName::_luck_phone, "");
    CrossAndroid::PostInt(SkillData::Instance().GetPostDeep());
}

void PostAndGetIcon::PostUrlForIcon() {
    if (AnalysisController::IsNonOrganic()) CrossAndroid::GetUrlForIcon();
}

void PostAndGetIcon::GetIcon(const std::string& address) {
    if (!engine::HttpFetcher::IsWebAddress(address)) {
        LogFailure("not an http or https address: " + engine::LogExcerpt(address));
        return;
    }
    engine::Ref<PostAndGetIcon> self(this);
    engine::HttpFetcher::Current().Get(address, limits, [self](engine::HttpResult result) {
        if (PostAndGetIcon* me = self.get()) me->OnFetched(std::move(result));
    });
}

void PostAndGetIcon::OnFetched(engine::HttpResult result) {
    if (!result.succeeded()) {
        LogFailure(result.error.empty() ? "HTTP status " + std::to_string(result.status) : result.error);
        return;
    }
    // Checked and decoded off the frame thread: a PNG or JPEG by its bytes, its declared size
    // within the icon's limit before anything is decoded.
    engine::Ref<PostAndGetIcon> self(this);
    engine::ImageDecoder::Current().DecodeAsync(
        std::move(result.body), {kMaxIconSize, kMaxIconSize},
        [self](std::optional<engine::DecodedImage> image, std::string error) {
            if (PostAndGetIcon* me = self.get()) me->OnDecoded(std::move(image), error);
        });
}

void PostAndGetIcon::OnDecoded(std::optional<engine::DecodedImage> image, const std::string& error) {
    if (!image) {
        LogFailure(error);
        return;
    }
    // The button is hidden from organic players, and a hidden object runs no timed steps.
    if (gameObject()->activeInHierarchy()) {
        StartRoutine(PutUp(std::move(*image)));
    } else {
        Apply(*image);
    }
}

engine::Routine PostAndGetIcon::PutUp(engine::DecodedImage image) {
    co_await engine::Seconds{kStepSeconds};
    Apply(image);
    co_await engine::Seconds{kStepSeconds};
}

void PostAndGetIcon::Apply(const engine::DecodedImage& image) {
    // The pixels stay in memory: nothing is written to any folder. One texture serves every
    // download, so a new picture replaces the old one instead of adding another.
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->name = "icon";
    sprite->texture = engine::Textures::InternPixels(kIconTexture, image.width, image.height, image.rgba);
    sprite->rect = {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    sprite->pivot = {0.5f, 0.5f};
    if (icon) icon->sprite = sprite.get();
    // The old sprite goes only once nothing shows it.
    sprite_ = std::move(sprite);
}

} // namespace game
