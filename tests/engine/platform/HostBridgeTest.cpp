/*
 * Exercises a ScriptedHost in both directions: messages queued with Post or Send and drained by
 * TakeQueued, and calls answered through Answer or OnCall and recorded for later inspection.
 * Queueing is also run from several threads at once while the test thread drains. The current
 * bridge is one pointer shared by the whole process, so the test that sets it also clears it.
 */
#include "engine/platform/HostBridge.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using engine::HostArg;
using engine::HostMessage;
using engine::ScriptedHost;

TEST(HostBridgeTest, QueuedCallbacksComeOutInOrderOnce) {
    ScriptedHost host;
    host.Post("CrossAndroidObject", "OnA", "1");
    host.Send("CrossAndroidObject", "OnB", "2");
    host.Post("Other", "OnC", "");

    // The stale entry shows that TakeQueued replaces the vector's content: had it survived, the
    // size would be 4, not 3.
    std::vector<HostMessage> out = {{"stale", "stale", "stale"}};
    host.TakeQueued(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].method, "OnA");
    EXPECT_EQ(out[0].text, "1");
    EXPECT_EQ(out[1].method, "OnB");
    EXPECT_EQ(out[2].receiver, "Other");

    // With nothing queued, the call must still clear the three messages left from the first drain.
    host.TakeQueued(out);
    EXPECT_TRUE(out.empty());
}

TEST(HostBridgeTest, PostFromManyThreadsKeepsEveryMessageAndEachThreadsOrder) {
    ScriptedHost host;
    constexpr int kThreads = 8;
    constexpr int kPerThread = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&host, t] {
            for (int i = 0; i < kPerThread; ++i) host.Post(std::to_string(t), "Tick", std::to_string(i));
        });
    }
    // Drain while the writers run, as the frame loop would.
    std::vector<HostMessage> all;
    std::vector<HostMessage> batch;
    // Ends once 8 * 2000 = 16000 messages have arrived, so a lost message shows up as a hang.
    while (static_cast<int>(all.size()) < kThreads * kPerThread) {
        host.TakeQueued(batch);
        all.insert(all.end(), batch.begin(), batch.end());
    }
    for (std::thread& th : threads) th.join();
    // No writer is left after the joins, so this last drain would catch duplicates.
    host.TakeQueued(batch);
    EXPECT_TRUE(batch.empty());

    // Holds the number expected next from each thread. Threads may interleave freely, but after
    // texts 0 and 1 from thread 3 its next one must be 2.
    std::vector<int> next(kThreads, 0);
    for (const HostMessage& m : all) {
        const int t = std::stoi(m.receiver);
        ASSERT_EQ(std::stoi(m.text), next[t]) << "thread " << t;
        ++next[t];
    }
    for (int n : next) EXPECT_EQ(n, kPerThread);
}

TEST(HostBridgeTest, InstallSetsTheCurrentBridge) {
    ScriptedHost host;
    engine::HostBridge::Install(&host);
    EXPECT_EQ(engine::HostBridge::Current(), &host);
    engine::HostBridge::Install(nullptr);
    EXPECT_EQ(engine::HostBridge::Current(), nullptr);
}

TEST(ScriptedHostTest, AnswersRecordsAndRunsHandlers) {
    ScriptedHost host;
    host.Answer("getAFStatus", "1");
    std::vector<HostArg> seen;
    // The handler sends to the same host while Call is still running, so Call must allow re-entry.
    host.OnCall("showRewardVideo", [&](const std::vector<HostArg>& args) -> std::optional<std::string> {
        seen = args;
        host.Send("CrossAndroidObject", "OnRewardVideoSuccess", "3");
        return std::nullopt;
    });

    EXPECT_EQ(host.Call("getAFStatus", {}), "1");
    EXPECT_EQ(host.Call("showRewardVideo", {3, true, 1.5f, "place"}), std::nullopt);
    // A method nobody scripted gives nullopt, yet is recorded as the third call below.
    EXPECT_EQ(host.Call("unknown", {}), std::nullopt);

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(std::get<int>(seen[0]), 3);
    EXPECT_EQ(std::get<bool>(seen[1]), true);
    EXPECT_EQ(std::get<float>(seen[2]), 1.5f);
    // A text literal must arrive as text, not as a bool.
    EXPECT_EQ(std::get<std::string>(seen[3]), "place");

    std::vector<HostMessage> out;
    host.TakeQueued(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].method, "OnRewardVideoSuccess");

    ASSERT_EQ(host.calls().size(), 3u);
    EXPECT_EQ(host.calls()[2].method, "unknown");
    EXPECT_EQ(host.CountCalls("getAFStatus"), 1);
    EXPECT_EQ(host.CountCalls("never"), 0);
    EXPECT_EQ(host.LastCall("never"), nullptr);
}

TEST(ScriptedHostTest, LaterAnswerReplacesHandlerAndLastCallIsTheNewest) {
    ScriptedHost host;
    host.OnCall("m", [](const std::vector<HostArg>&) { return std::optional<std::string>("handler"); });
    EXPECT_EQ(host.Call("m", {1}), "handler");
    // A method name has one reply at a time, whether set by OnCall or Answer.
    host.Answer("m", "answer");
    EXPECT_EQ(host.Call("m", {2}), "answer");

    ASSERT_NE(host.LastCall("m"), nullptr);
    EXPECT_EQ(std::get<int>(host.LastCall("m")->args.at(0)), 2);
    EXPECT_EQ(host.CountCalls("m"), 2);
    // Forgets the recorded calls only; the scripted answer stays in force.
    host.ClearCalls();
    EXPECT_EQ(host.CountCalls("m"), 0);
    EXPECT_EQ(host.Call("m", {}), "answer");
}

TEST(ScriptedHostTest, HandlerMayReplaceItselfWhileRunning) {
    ScriptedHost host;
    // Answer replaces the very handler that is running, so Call must keep that handler and its
    // captures alive until it returns. The replacement counts from the next call.
    host.OnCall("once", [&](const std::vector<HostArg>&) {
        host.Answer("once", "later");
        return std::optional<std::string>("first");
    });
    EXPECT_EQ(host.Call("once", {}), "first");
    EXPECT_EQ(host.Call("once", {}), "later");
}

} // namespace
