/*
 * Checks what becomes of queued pictures when their decoders are destroyed, and when a texture is
 * uploaded before a thread has reached it. The first test blocks the single decoding thread on
 * purpose, the second uses decoders without threads, so neither depends on timing.
 */
#include "engine/support/EngineTest.h"
#include "rendering/Decoders.h"

#include <condition_variable>
#include <latch>

using namespace engine;

namespace {

class Decoding : public EngineTest {};

TEST_F(Decoding, DestroyingTheDecodersDropsWhatIsQueuedAndWaitsForWhatHasBegun) {
    std::atomic<int> begun = 0;
    std::atomic<bool> firstEnded = false;
    std::latch inside(1);
    auto decoders = std::make_shared<Decoders>(1, [&](const Decoders::Request&, const std::stop_token& stop) {
        if (begun++ == 0) { // Held until the decoders are told to go, with eleven more queued behind it.
            inside.count_down();
            std::mutex mutex;
            std::unique_lock lock(mutex);
            // The condition is never true, so only the stop request ends this wait.
            std::condition_variable_any().wait(lock, stop, [] { return false; });
            firstEnded = true;
        }
        return std::optional(DecodedPicture::of(Image{{1, 1}, {0, 0, 0, 0}}, false));
    });
    for (int i = 0; i < 12; ++i) {
        decoders->request({.path = "queued.png"});
    }
    // Without this wait the decoders could be gone before the first request had begun, and nothing
    // would be tested.
    inside.wait();
    // Drops the only reference, so the destructor runs here and must return after the first
    // request has ended.
    decoders.reset();
    EXPECT_TRUE(firstEnded) << "what had begun is over before the decoders are gone";
    EXPECT_EQ(begun, 1) << "what was queued is dropped, not decoded";
}

TEST_F(Decoding, UploadingAPictureThatIsStillQueuedDecodesItOnTheSpot) {
    ASSERT_NE(runtime().renderer(), nullptr) << "a graphics context to upload to";
    const std::string path = data / "queued.png";
    ASSERT_TRUE((Image{{64, 64}, std::vector<std::uint8_t>(std::size_t{4} * 64 * 64, 200)}).savePng(path));
    const auto idle = std::make_shared<Decoders>(0); // No thread of its own will ever begin it.
    auto* texture = create<Texture>("queued", std::vector<Texture::File>{{path, {64, 64}}}, Size{64, 64});
    texture->startDecoding(*idle, 1, false);
    ASSERT_EQ(texture->state(), Texture::State::Decoding);
    // With no thread to wait for, the upload has to decode the file itself.
    texture->upload(*idle);
    EXPECT_EQ(texture->state(), Texture::State::OnGpu);
    EXPECT_NE(texture->handle(), 0U);
}

} // namespace
