#include "bench/GameScenes.h"

#include "engine/testing/alloc/AllocationCount.h"

#include "game/data/GameData.h"
#include "game/fish/CheckFish.h"
#include "game/fish/Fish.h"
#include "game/fish/FishFactory.h"
#include "game/fish/FishPool.h"
#include "game/hook/Hook.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderComponent.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The reference: the cast's fish and background rows as plain structs in plain arrays, moved
// the way the game moves them (a swim step with a turn at the screen's edges for every fish
// near the hook, a view test for every row), and four screen corners written for every fish
// in view, with no engine in between.
struct PlainColumn {
    struct Fish {
        float x, y, speed, rateX, rateY, extentX;
        bool towardsLeft;
    };
    struct Row {
        float y;
        bool shown;
    };
    std::vector<Fish> fish;
    std::vector<Row> rows;
    // Eight floats to a quad, the x and y of four corners. The room is reserved once for all the
    // fish, so refilling it in a frame does not allocate.
    std::vector<std::array<float, 8>> quads;
    float minX = -6.75f;
    float maxX = 6.75f;

    // Takes a snapshot of the column as it stands: later changes to the real fish do not reach the
    // copy. Empty references are passed over, so there may be fewer structs than entries in the
    // factory's list.
    PlainColumn(const game::FishFactory& factory, int rowCount) {
        for (const engine::Ref<game::Fish>& ref : factory.fishes) {
            const game::Fish* f = ref.get();
            if (!f) continue;
            const engine::Vector3 p = f->transform()->position();
            fish.push_back({p.x, p.y, f->swimSpeed, f->moveRateX, f->moveRateY, 0.5f, f->moveTowardsLeft});
        }
        // The rows stand 8 units apart going down: row 3 is at y = -24.
        for (int i = 0; i < rowCount; ++i) rows.push_back({-8.0f * static_cast<float>(i), false});
        quads.reserve(fish.size());
        // The real screen borders replace the defaults, so the plain fish turn where the current
        // screen ends.
        minX = game::GameData::MinScreenBorderX();
        maxX = game::GameData::MaxScreenBorderX();
    }

    // Moves the fish near the hook, writes the corners of those in view, then sets the visibility
    // of the rows. The quads hold this frame's fish alone, since they are cleared first.
    void Frame(float dt, float hookY, float cameraY) {
        quads.clear();
        for (Fish& f : fish) {
            // A fish too far from the hook is neither moved nor drawn, even if it would be inside
            // the camera's range.
            if (std::fabs(f.y - hookY) >= game::Fish::kViewDistance) continue;
            const float dx = f.speed * dt * f.rateX;
            f.y += f.speed * dt * f.rateY;
            if (f.towardsLeft) {
                f.x -= dx;
                // At the edge the fish is put back on the border, turned round, and its vertical
                // drift reversed. With a border of -6.75 and an extent of 0.5 it turns once x
                // falls below -6.25.
                if (f.x < minX + f.extentX) f.towardsLeft = false, f.x = minX + f.extentX, f.rateY = -f.rateY;
            } else {
                f.x += dx;
                if (f.x > maxX - f.extentX) f.towardsLeft = true, f.x = maxX - f.extentX, f.rateY = -f.rateY;
            }
            if (std::fabs(f.y - cameraY) < 12) {
                // The sign swaps the left and right corners, which mirrors the quad for a fish
                // heading right. The quad is 2 units wide and 1 high either way.
                const float sx = f.towardsLeft ? 1.0f : -1.0f;
                quads.push_back(
                    {f.x - sx, f.y + 0.5f, f.x + sx, f.y + 0.5f, f.x + sx, f.y - 0.5f, f.x - sx, f.y - 0.5f});
            }
        }
        for (Row& r : rows) r.shown = std::fabs(r.y - cameraY) < 24;
    }
};

// One frame of the real scene at the deepest line with the column spawned in full (the hook
// held halfway down), in turns with the plain-struct reference doing the same motion.
void BM_CastFrame(benchmark::State& state) {
    bench::GameScene scene;
    scene.UseDeepestLine();
    // The first cast and the end of its round come before the measured cast, so the counters below
    // describe a cast that can reuse fish already made.
    scene.CastToMiddle();
    scene.EndRound();

    const int madeBefore = game::FishPool::CreatedCount();
    const int castFramesBefore = engine::Time::frameCount;
    const uint64_t castAllocs = scene.CastToMiddle();
    const int castFrames = engine::Time::frameCount - castFramesBefore - 30;
    // Fish created during the second cast; 0 means the pool supplied them all.
    const int newFish = game::FishPool::CreatedCount() - madeBefore;

    game::FishFactory& factory = *game::FishFactory::Instance();
    std::vector<game::CheckFish*> rows;
    scene.harness().scene().FindObjectsOfType(rows, true);
    PlainColumn plain(factory, static_cast<int>(rows.size()));
    // Read once and used for the whole run as both hook and camera height of the plain frame.
    const float hookY = game::Hook::HookTransform->position().y;

    const uint64_t allocsBefore = engine::AllocationCount();
    double gameSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        // The benchmark's own time covers both halves of the loop, so the split between game and
        // reference is kept by hand with three clock readings.
        const auto t0 = Clock::now();
        scene.Frame();
        const auto t1 = Clock::now();
        plain.Frame(1 / 60.0f, hookY, hookY);
        benchmark::DoNotOptimize(plain.quads.data());
        const auto t2 = Clock::now();
        gameSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const uint64_t allocs = engine::AllocationCount() - allocsBefore;
    const auto n = static_cast<double>(state.iterations());

    int components = 0;
    int active = 0;
    for (const engine::Component* c : scene.harness().scene().components()) {
        // The scene's component list can hold empty slots, which are not counted.
        if (!c) continue;
        ++components;
        active += c->isActiveAndEnabled() ? 1 : 0;
    }
    state.counters["us_per_frame"] = gameSeconds * 1e6 / n;
    state.counters["ref_us_per_frame"] = plainSeconds * 1e6 / n;
    state.counters["ratio"] = plainSeconds > 0 ? gameSeconds / plainSeconds : 0;
    state.counters["fish_alive"] = static_cast<double>(factory.fishes.size());
    state.counters["renderers"] = static_cast<double>(engine::RenderComponent::All().size());
    state.counters["renderers_active"] = static_cast<double>(engine::RenderComponent::Active().size());
    state.counters["emitters"] = static_cast<double>(engine::ParticleEmitter::All().size());
    state.counters["update_list"] = static_cast<double>(scene.harness().scene().updateListSize());
    state.counters["late_list"] = static_cast<double>(scene.harness().scene().lateUpdateListSize());
    state.counters["components"] = components;
    state.counters["active_components"] = active;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
    // Averaged over the frames of the second cast, with a divisor of 1 when that count is not
    // positive.
    state.counters["allocs_spawn_frames"] =
        static_cast<double>(castAllocs) / static_cast<double>(castFrames > 0 ? castFrames : 1);
    state.counters["new_fish_second_cast"] = static_cast<double>(newFish);
}
BENCHMARK(BM_CastFrame)->Unit(benchmark::kMicrosecond);

// The fish's own share of a frame: the factory's end-of-frame pass over the whole column, in
// turns with the reference, the same pass stepping every listed fish (which gives the same
// fish). Without frames in between, the fish near the hook drift out of its reach over the
// run; the near counts before and after say how many the passes found.
void BM_CastFishPass(benchmark::State& state) {
    bench::GameScene scene;
    scene.UseDeepestLine();
    scene.CastToMiddle();
    game::FishFactory& factory = *game::FishFactory::Instance();
    const float hookY = game::Hook::HookTransform->position().y;
    auto nearCount = [&] {
        int near = 0;
        for (const engine::Ref<game::Fish>& f : factory.fishes) {
            near += std::fabs(f->transform()->position().y - hookY) < game::Fish::kViewDistance ? 1 : 0;
        }
        return near;
    };
    const int nearBefore = nearCount();
    engine::Scene& world = scene.harness().scene();
    double indexSeconds = 0;
    double fullSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        factory.RunPhase(world, engine::FramePhase::EndOfFrame);
        const auto t1 = Clock::now();
        factory.SetFullWalk(true);
        factory.RunPhase(world, engine::FramePhase::EndOfFrame);
        factory.SetFullWalk(false);
        const auto t2 = Clock::now();
        indexSeconds += std::chrono::duration<double>(t1 - t0).count();
        fullSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["us_per_pass"] = indexSeconds * 1e6 / n;
    state.counters["full_walk_us_per_pass"] = fullSeconds * 1e6 / n;
    state.counters["ratio"] = fullSeconds > 0 ? indexSeconds / fullSeconds : 0;
    state.counters["fish_alive"] = static_cast<double>(factory.fishes.size());
    state.counters["fish_near_hook"] = static_cast<double>(nearBefore);
    state.counters["fish_near_hook_end"] = static_cast<double>(nearCount());
    state.counters["fish_visited"] = static_cast<double>(factory.Index().AwakeCount());
    state.counters["fish_asleep"] = static_cast<double>(factory.Index().SleepingCount());
}
BENCHMARK(BM_CastFishPass)->Unit(benchmark::kMicrosecond);

} // namespace
