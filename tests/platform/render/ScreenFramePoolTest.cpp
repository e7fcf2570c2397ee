/*
 * Checks that a released frame comes back from the pool with its buffer, and that a frame can
 * outlive the pool.
 */
#include "platform/render/ScreenFramePool.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

TEST(ScreenFramePool, AFrameLetGoOfOnAnyThreadIsHandedOutAgainWithItsMemory) {
    ScreenFramePool pool;
    std::shared_ptr<ScreenFrame> first = pool.Take();
    first->bytes.resize(1024);
    const std::uint8_t* memory = first->bytes.data();
    // The closure takes over the last reference, so the frame is let go of with the thread, and
    // join waits for that.
    std::thread([frame = std::move(first)] {}).join();

    const std::shared_ptr<ScreenFrame> again = pool.Take();
    EXPECT_EQ(again->bytes.data(), memory);
    EXPECT_NE(pool.Take().get(), again.get()) << "a frame still held is not handed out twice";
}

TEST(ScreenFramePool, AFrameMayOutliveItsPool) {
    std::shared_ptr<ScreenFrame> frame;
    {
        ScreenFramePool pool;
        frame = pool.Take();
    }
    frame->bytes.resize(16);
    frame.reset();  // goes back to a pool nobody can take from; freed with it
}

}  // namespace
}  // namespace platform
