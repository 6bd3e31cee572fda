/*
 * Checks the order in which waiting bosses are handed out, from a waiting list and a list of those
 * already sent. Bosses never sent go first, in waiting order; then the one sent longest ago.
 */
#include "game/boss/BossQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::BossQueue;

TEST(BossQueueTest, HandsOutNewBossesFirstThenTheOneSentLongestAgo) {
    struct Case {
        const char* name;
        std::vector<int> waiting;
        std::vector<int> sent;
        std::vector<int> order; // what successive Dequeue calls return
        std::vector<int> sentAfter;
    };
    const Case cases[] = {
        {"nothing waits", {}, {}, {-1}, {}},
        {"waiting order among new bosses", {7, 3}, {}, {7, 3, -1}, {7, 3}},
        {"a new boss before one sent already", {1, 2}, {1}, {2, 1}, {2, 1}},
        {"both sent: the one sent longer ago", {1, 2}, {2, 1}, {2, 1}, {2, 1}},
        {"the oldest send wins whatever the waiting order", {5, 4, 6}, {6, 4, 5}, {6, 4, 5}, {6, 4, 5}},
    };
    for (const Case& c : cases) {
        BossQueue queue;
        for (int id : c.waiting) queue.Enqueue(id);
        // Set directly, so that a case can start from any history of sends.
        queue.spawnedBossId = c.sent;
        std::vector<int> got;
        // The last case runs like this: 6 heads the sent list, goes out and moves to its end,
        // giving 4, 5, 6; then 4 and 5 follow in the same way, which leaves 6, 4, 5.
        for (std::size_t i = 0; i < c.order.size(); ++i) got.push_back(queue.Dequeue());
        EXPECT_EQ(got, c.order) << c.name;
        EXPECT_EQ(queue.spawnedBossId, c.sentAfter) << c.name;
    }
}

TEST(BossQueueTest, CountsWaitingBossesAndClearForgetsBothLists) {
    BossQueue queue;
    queue.Enqueue(1);
    queue.Enqueue(2);
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(queue.Count(), 1);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_TRUE(queue.spawnedBossId.empty());
    // After a clear the boss counts as never sent again.
    queue.Enqueue(2);
    queue.Enqueue(1);
    EXPECT_EQ(queue.Dequeue(), 2);
}

} // namespace
