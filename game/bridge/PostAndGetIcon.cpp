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

#include <filesystem>
#include <fstream>
#include <span>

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
    std::string error;
    std::optional<engine::DecodedImage> image = engine::ImageDecoder::Current().Decode(result.body, error);
    if (!image) {
        LogFailure(error);
        return;
    }
    if (image->width <= 0 || image->height <= 0) *image = {kIconWidth, kIconHeight};
    // The button is hidden from organic players, and a hidden object runs no timed steps.
    if (gameObject()->activeInHierarchy()) {
        StartRoutine(PutUp(std::move(result.body), *image));
    } else {
        Apply(result.body, *image);
    }
}

engine::Routine PostAndGetIcon::PutUp(std::vector<std::uint8_t> bytes, engine::DecodedImage size) {
    co_await engine::Seconds{kStepSeconds};
    Apply(bytes, size);
    co_await engine::Seconds{kStepSeconds};
}

void PostAndGetIcon::Apply(const std::vector<std::uint8_t>& bytes, engine::DecodedImage size) {
    // Textures are loaded by file: the picture goes into a file of our own naming.
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = ".";
    const std::filesystem::path file = dir / ("tidewick-icon-" + std::to_string(++downloads_) + ".img");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            LogFailure("cannot keep the picture in " + file.string());
            return;
        }
    }
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->name = "icon";
    sprite->texture = engine::Textures::Intern(file.string(), size.width, size.height);
    sprite->rect = {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    sprite->pivot = {0.5f, 0.5f};
    if (icon) icon->sprite = sprite.get();
    // The old sprite goes only once nothing shows it.
    sprite_ = std::move(sprite);
}

} // namespace game
