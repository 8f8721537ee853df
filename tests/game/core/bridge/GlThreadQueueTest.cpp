// Work posted from platform threads runs on the draining thread only.

#include "game/core/bridge/GlThreadQueue.hpp"

#include "BridgeTestSupport.hpp"
#include "game/core/bridge/PictureSharing.hpp"

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST_F(BridgeTest, ReportsFromOtherThreadsApplyAtTheNextDrain) {
    GlThreadQueue& queue = GlThreadQueue::instance();
    const std::thread::id drainer = std::this_thread::get_id();
    std::atomic<int> offThread{0};
    std::vector<std::thread> javaThreads;
    for (int t = 0; t < 4; ++t) {
        javaThreads.emplace_back([&queue, &offThread, drainer, t] {
            for (int i = 0; i < 25; ++i) {
                queue.post([&offThread, drainer, t] {
                    if (std::this_thread::get_id() != drainer)
                        ++offThread;
                    PictureSharing::pictureDidSave(t % 2); // two threads report success
                });
            }
        });
    }
    for (std::thread& thread : javaThreads)
        thread.join();
    EXPECT_FALSE(engine::UserDefault::instance().hasKey("CAKE_PICTURE"));
    EXPECT_EQ(queue.drain(), 100u);
    EXPECT_EQ(offThread.load(), 0);
    EXPECT_EQ(persistedCounter(), 50);
}

TEST_F(BridgeTest, TasksPostedWhileDrainingWaitForTheNextDrain) {
    GlThreadQueue& queue = GlThreadQueue::instance();
    std::vector<int> order;
    queue.post([&] {
        order.push_back(1);
        queue.post([&] { order.push_back(3); });
    });
    queue.post([&] { order.push_back(2); });
    queue.post({});
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.pending(), 1u);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

} // namespace
