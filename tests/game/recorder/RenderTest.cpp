#include "game/tools/recorder/render.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/ScreenCapture.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::render;

TEST(RenderNameTest, NumbersAreZeroFilledToFiveDigits) {
    const struct {
        int frame;
        const char* extension;
        const char* name;
    } cases[] = {
        {1, ".jpg", "00001.jpg"},       {7, ".png", "00007.png"},    {12, ".png", "00012.png"},
        {345, ".png", "00345.png"},     {9999, ".png", "09999.png"}, {12345, ".png", "12345.png"},
        {123456, ".png", "123456.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(render::CaptureName(c.frame, c.extension), c.name);
}

/// A recorder on an empty scene; the test plays the executable's part and collects the pictures.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScreenCapture::Reset();
        h.Boot([this](engine::Scene& s) {
            recorder = s.CreateObject("render")->AddComponent<render>();
            recorder->渲染时长 = 1;
            recorder->帧率 = 10;
            recorder->时间流逝 = 0.5f;
            recorder->输出路径 = "shots/";
        });
    }
    void TearDown() override {
        engine::ScreenCapture::Reset();
        engine::Application::Reset();
    }
    // Runs frames until the recording ends (or `most` frames), keeping every picture asked for.
    void Record(int most = 1000) {
        std::vector<std::string> taken;
        for (int i = 0; i < most && !recorder->停止; ++i) {
            h.Step();
            engine::ScreenCapture::TakeRequests(taken);
            pictures.insert(pictures.end(), taken.begin(), taken.end());
            scales.push_back(engine::Time::timeScale);
        }
    }

    engine::GameHarness h;
    render* recorder = nullptr;
    std::vector<std::string> pictures;
    std::vector<float> scales;
};

TEST_F(RenderTest, RecordsNumberedPicturesInSlowMotionThenFreezes) {
    Record();
    ASSERT_TRUE(recorder->停止);
    EXPECT_EQ(engine::Application::targetFrameRate(), 10);
    // One at the start and one every tenth of a second of game time up to the end of the second.
    ASSERT_EQ(pictures.size(), 10u);
    EXPECT_EQ(pictures.front(), "shots/00001.jpg");
    EXPECT_EQ(pictures[1], "shots/00002.png");
    EXPECT_EQ(pictures.back(), "shots/00010.png");
    EXPECT_EQ(recorder->文件名称, "00010.png");
    EXPECT_EQ(recorder->帧, 11);
    for (std::size_t i = 0; i + 1 < scales.size(); ++i) ASSERT_FLOAT_EQ(scales[i], 0.5f) << "frame " << i;
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(h.LogContains("渲染完毕"));
    // Frozen: no more pictures however long it stands.
    h.StepSeconds(2);
    std::vector<std::string> later;
    engine::ScreenCapture::TakeRequests(later);
    EXPECT_TRUE(later.empty());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
}

TEST_F(RenderTest, APictureThatCannotBeWrittenEndsTheRecordingWithAnError) {
    h.Step(3);
    engine::ScreenCapture::ReportFailure("cannot write shots/00001.jpg: No space left on device");
    Record();
    EXPECT_TRUE(recorder->停止);
    EXPECT_TRUE(
        h.LogContains("Frame recording stopped: cannot write shots/00001.jpg: No space left on device"));
    EXPECT_FALSE(h.LogContains("渲染完毕"));
    EXPECT_LE(pictures.size(), 2u);
}

TEST_F(RenderTest, KeepingTheGameTimeLeavesTheTimeScaleAlone) {
    // Set before the first frame, as the game does for a replayed round.
    recorder->keepGameTime = true;
    engine::Time::timeScale = 1;
    Record(400);
    EXPECT_TRUE(recorder->停止);
    EXPECT_EQ(pictures.size(), 10u);
    for (float s : scales) ASSERT_FLOAT_EQ(s, 1.0f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(h.LogContains("渲染完毕"));
}

TEST_F(RenderTest, QuittingWhenDoneEndsAHeadlessRun) {
    recorder->quitWhenDone = true;
    Record();
    EXPECT_TRUE(engine::Application::quitRequested());
}

} // namespace
