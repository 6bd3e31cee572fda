/*
 * Runs the desktop session in one of three modes: replaying a file, recording the live run, or
 * passing straight through. Prepare comes first; ReplayStore and ReplayAttribution read what it
 * loaded and must be called before Begin, which moves that data into the player. Begin then picks
 * the mode and builds the clock, host wrapper and player or recorder, which BeforeFrame and
 * AfterFrame drive. End saves a requested recording and drops the clock.
 */
#include "game/app/RunRecording.h"

#include "game/foundation/Debuger.h"

#include "engine/core/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/storage/MemoryStore.h"

#include <random>

namespace game {
namespace {

// These words go into the recording and ReplayAttribution compares against the same ones, so both
// places must change together.
const char* AttributionText(CommandLine::Attribution a) {
    switch (a) {
    case CommandLine::Attribution::NonOrganic:
        return "non-organic";
    case CommandLine::Attribution::Unknown:
        return "unknown";
    case CommandLine::Attribution::Organic:
        break;
    }
    return "organic";
}

} // namespace

RunRecording::~RunRecording() { End(); }

// The record path is kept even when a replay is asked for, but Begin takes the replay branch
// first, so no recorder exists and End writes nothing.
bool RunRecording::Prepare(const CommandLine& options, std::string& error) {
    recordPath_ = options.recordInput;
    if (options.replay.empty()) return true;
    replay_ = ReplayFile::Read(options.replay, engine::Application::info().version, error);
    if (!replay_) return false;
    engine::Log::Info("Replaying " + options.replay + ": " + std::to_string(replay_->frames.size()) +
                      " frames");
    return true;
}

std::unique_ptr<engine::KeyValueStore> RunRecording::ReplayStore() const {
    auto store = std::make_unique<engine::MemoryStore>();
    // Each value holds one type, so at most one of the three tests matches and the key keeps its
    // recorded type.
    for (const engine::StoredValue& v : replay_->start.store) {
        if (const auto* i = std::get_if<int32_t>(&v.value)) store->SetInt(v.key, *i);
        if (const auto* f = std::get_if<float>(&v.value)) store->SetFloat(v.key, *f);
        if (const auto* s = std::get_if<std::string>(&v.value)) store->SetString(v.key, *s);
    }
    return store;
}

void RunRecording::ReplayAttribution(CommandLine& options) const {
    const std::string& a = replay_->start.attribution;
    // Any text other than the two named ones reads as Organic.
    options.attribution = a == "non-organic" ? CommandLine::Attribution::NonOrganic
                          : a == "unknown"   ? CommandLine::Attribution::Unknown
                                             : CommandLine::Attribution::Organic;
    options.attributionDelay = replay_->start.attributionDelay;
}

engine::HostBridge& RunRecording::Begin(const CommandLine& options, engine::KeyValueStore& store,
                                        engine::HostBridge& host, std::optional<uint64_t>& seed) {
    if (replay_) {
        const ReplayStart& start = replay_->start;
        seed = start.seed;
        clock_ = std::make_unique<FrameClock>(start.clock);
        // Headless, the screen is whatever the recording had; a window keeps its own size.
        if (options.headless) {
            engine::Screen::width = start.screenWidth;
            engine::Screen::height = start.screenHeight;
        }
        host_ = std::make_unique<ReplayHost>(host, ReplayHost::Mode::Play);
        // `start` refers into the replay moved here, so its values must be used before this line.
        // The host is made first because the player takes a reference to it.
        player_ = std::make_unique<ReplayPlayer>(std::move(*replay_), *host_);
        replay_.reset();
        return *host_;
    }
    const bool testBuild = Debuger::VersionEnablesDebugging(engine::Application::info().version);
    // A test build records even without a path; that recording stays in memory and End does not
    // write it.
    if (recordPath_.empty() && !testBuild) return host;

    ReplayStart start;
    if (!store.Snapshot(start.store)) {
        engine::Log::Warning("This save file cannot be listed, so the run is not recorded");
        recordPath_.clear();
        return host;
    }
    // Two draws fill the 64 bits, one shifted into the upper half: draws 1 and 2 give 0x100000002.
    start.seed =
        seed ? *seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    // Handed back so that the session starts from the very seed the recording holds.
    seed = start.seed;
    start.clock = engine::Clock::LocalNow();
    start.screenWidth = engine::Screen::width;
    start.screenHeight = engine::Screen::height;
    start.attribution = AttributionText(options.attribution);
    start.attributionDelay = options.attributionDelay;
    start.digestEvery = options.digestEvery;
    // Made before `start` is moved into the recorder on the next line.
    clock_ = std::make_unique<FrameClock>(start.clock);
    recorder_ = std::make_unique<ReplayRecorder>(std::move(start), engine::Application::info().version);
    host_ = std::make_unique<ReplayHost>(host, ReplayHost::Mode::Record);
    host_->onRecorded = [this](const engine::HostMessage& m) { recorder_->OnMessage(m); };
    return *host_;
}

void RunRecording::BeforeFrame(float& realSeconds) {
    if (player_) {
        realSeconds = player_->BeforeFrame();
    } else if (recorder_) {
        recorder_->BeforeFrame(realSeconds);
    }
    // Comes last, so that in a replay the clock advances by the recorded frame length and not the
    // live one.
    if (clock_) clock_->Advance(realSeconds);
}

void RunRecording::AfterFrame() {
    if (player_) {
        player_->AfterFrame();
    } else if (recorder_) {
        recorder_->AfterFrame();
    }
}

bool RunRecording::End() {
    bool ok = true;
    if (recorder_ && !recordPath_.empty()) {
        std::string error;
        if (recorder_->Save(recordPath_, error)) {
            engine::Log::Info("Recorded " + std::to_string(recorder_->file().frames.size()) +
                              " frames into " + recordPath_);
        } else {
            engine::Log::Error("The recording was not written: " + error);
            ok = false;
        }
        // Cleared even after a failed save, so a second End, such as the destructor's, does not
        // write again.
        recordPath_.clear();
    }
    clock_.reset();
    return ok;
}

// The player outlives End, so the result can still be read after it.
int RunRecording::exitCode() const { return player_ && !player_->matched() ? 3 : 0; }

} // namespace game
