#include "game/tools/recorder/render.h"

#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/ScreenCapture.h"

#include <cstdio>

namespace game {

std::string render::CaptureName(int frame, std::string_view extension) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", frame);
    return std::string(digits) + std::string(extension);
}

void render::Awake() {
    // The frame rate and any picture not yet written belong to this run only.
    engine::StaticResets::Add("render", [] {
        engine::Application::Reset();
        engine::ScreenCapture::Reset();
    });
}

void render::Start() {
    // Here rather than when made: the scene sets the rate after making the recorder.
    engine::Application::SetTargetFrameRate(帧率);
    const float interval = 1.0f / static_cast<float>(帧率 > 0 ? 帧率 : 30);
    Invoke(&render::停止渲染, static_cast<float>(渲染时长));
    if (!keepGameTime) engine::Time::timeScale = 0;
    Capture(".jpg");
    SlowDown();
    ++帧;
    InvokeRepeating(&render::渲染截图, interval, interval);
}

bool render::Failed() {
    const std::string failure = engine::ScreenCapture::TakeFailure();
    if (failure.empty()) return false;
    // A picture that could not be written ends the recording: footage with holes is no use,
    // and it must not be reported as finished.
    engine::Log::Error("Frame recording stopped: " + failure);
    停止 = true;
    CancelInvoke();
    if (quitWhenDone) engine::Application::Quit();
    return true;
}

void render::渲染截图() {
    if (停止 || Failed()) return;
    if (!keepGameTime) engine::Time::timeScale = 0;
    Capture(".png");
    SlowDown();
    ++帧;
}

void render::停止渲染() {
    if (停止 || Failed()) return;
    停止 = true;
    if (!keepGameTime) engine::Time::timeScale = 0;
    CancelInvoke(&render::渲染截图);
    engine::Log::Info("渲染完毕");
    if (quitWhenDone) engine::Application::Quit();
}

void render::Capture(std::string_view extension) {
    文件名称 = CaptureName(帧, extension);
    engine::ScreenCapture::CaptureScreenshot(输出路径 + 文件名称);
}

void render::SlowDown() {
    if (!keepGameTime) engine::Time::timeScale = 时间流逝;
}

} // namespace game
