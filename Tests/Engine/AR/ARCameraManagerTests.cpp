/*
 * Feeds made-up frames to a simulated camera and checks what the camera manager passes on. The
 * fixture puts a watcher beside the manager on one object, so frame events and component updates
 * land in a single ordered list. The tests follow the event rate, the counting of acquired images,
 * the facing direction read from scene data and the refusal of malformed frames.
 */
#include "Engine/AR/ARCameraFeed.h"
#include "Engine/AR/ARCameraManager.h"
#include "Engine/AR/XRCpuImage.h"
#include "Engine/Core/SceneObject.h"
#include "Tests/Fixtures/TestWorld.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::ARCameraFeed;
using Engine::ARCameraManager;
using Engine::XRCpuImage;

// Fills a frame with four bytes per pixel, each 200; an 8 by 4 frame gets 128 bytes. The cast
// comes first so that the product is computed in size_t and not in int.
Engine::Image Solid(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200)};
}

// Notes frame events and updates in the order they happen.
class FrameWatcher : public Engine::Component {
public:
    void OnUpdate() override { order.push_back("update"); }
    void OnFrame(const Engine::ARCameraFrameEventArgs&) { order.push_back("frame"); }
    std::vector<std::string> order;
};

class ARCameraTest : public Morvane::Testing::TestWorld {
public:
    ARCameraTest() {
        ARCameraManager::RegisterType();
        camera = &TestScene().CreateObject("AR Camera").AddComponent<ARCameraManager>();
        watcher = &camera->GetSceneObject().AddComponent<FrameWatcher>();
        camera->frameReceived.Add(watcher, &FrameWatcher::OnFrame);
    }
    ARCameraFeed& Feed() { return World().GetService<ARCameraFeed>(); }
    // Counts only the frame entries, since updates are noted in the same list.
    int Frames() const {
        return static_cast<int>(std::count(watcher->order.begin(), watcher->order.end(), "frame"));
    }

    ARCameraManager* camera;
    FrameWatcher* watcher;
};

TEST_F(ARCameraTest, RaisesOneFrameEventPerFrameWhileTheCameraHasAFrame) {
    StepFrames(3);
    EXPECT_EQ(Frames(), 0) << "no camera frame yet";

    Feed().SetFrame(Solid(8, 4));
    // The three frames without a picture have already noted updates; clearing them makes entries 0
    // and 1 belong to the first frame that has one.
    watcher->order.clear();
    StepFrames(4);
    EXPECT_EQ(Frames(), 4);
    // The AR phase comes before the components' updates of the same frame.
    ASSERT_GE(watcher->order.size(), 2u);
    EXPECT_EQ(watcher->order[0], "frame");
    EXPECT_EQ(watcher->order[1], "update");

    camera->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(Frames(), 4) << "a disabled camera raises nothing";
    camera->SetEnabled(true);
    StepFrames(1);
    // Four events before the pause plus one after it. A total of 6 would mean that enabling had
    // subscribed the camera twice.
    EXPECT_EQ(Frames(), 5) << "enabling again resumes the events, once per frame";

    Feed().ClearFrame();
    StepFrames(3);
    EXPECT_EQ(Frames(), 5);
}

TEST_F(ARCameraTest, LatestCpuImageIsTheCurrentFrameAndIsCountedUntilReleased) {
    XRCpuImage image;
    EXPECT_FALSE(camera->TryAcquireLatestCpuImage(image)) << "no frame";
    EXPECT_FALSE(image.Valid());
    // A failed acquire must leave nothing to release, so the image stays invalid and the count
    // stays at 0.
    EXPECT_EQ(Feed().OutstandingImages(), 0);

    Feed().SetFrame(Solid(1281, 721));
    ASSERT_TRUE(camera->TryAcquireLatestCpuImage(image));
    EXPECT_EQ(image.Width(), 1281);
    EXPECT_EQ(image.Height(), 721);
    EXPECT_EQ(image.Format(), Engine::TextureFormat::RGBA32);
    EXPECT_EQ(Feed().OutstandingImages(), 1);

    // Acquiring into a held image releases the old one first.
    ASSERT_TRUE(camera->TryAcquireLatestCpuImage(image));
    // The count would be 2 if the first acquisition were still held.
    EXPECT_EQ(Feed().OutstandingImages(), 1);

    {
        XRCpuImage second;
        ASSERT_TRUE(camera->TryAcquireLatestCpuImage(second));
        EXPECT_EQ(Feed().OutstandingImages(), 2);
        XRCpuImage moved = std::move(second);
        // The moved-from image is deliberately inspected: it must be empty, or both objects would
        // release the same acquisition at the end of the block.
        EXPECT_FALSE(second.Valid());
        EXPECT_EQ(Feed().OutstandingImages(), 2) << "moving hands over the image, it acquires none";
    }
    EXPECT_EQ(Feed().OutstandingImages(), 1) << "an image going out of scope is released";

    // A held image keeps its own frame when the camera moves on.
    Feed().SetFrame(Solid(4, 2));
    EXPECT_EQ(image.Width(), 1281);
    std::vector<std::uint8_t> buffer(4);
    // Reads the last pixel of the 1281 by 721 frame, at column 1280 and row 720. The current 4 by
    // 2 frame has no such pixel, so success shows that the held image kept its own data. One
    // RGBA32 pixel fills the four-byte buffer.
    image.Convert({{1280, 720, 1, 1}, {1, 1}}, buffer);
    EXPECT_EQ(buffer[0], 200);

    image.Dispose();
    image.Dispose();
    EXPECT_EQ(Feed().OutstandingImages(), 0) << "releasing twice is harmless";
    EXPECT_THROW(image.Width(), std::logic_error);
    EXPECT_THROW(image.Convert({{0, 0, 1, 1}, {1, 1}}, buffer), std::logic_error);

    camera->SetEnabled(false);
    // The feed still has a frame at this point, so the refusal comes from the disabled camera
    // alone.
    EXPECT_FALSE(camera->TryAcquireLatestCpuImage(image)) << "a disabled camera hands out nothing";
    EXPECT_EQ(Feed().OutstandingImages(), 0);
}

TEST_F(ARCameraTest, RequestedFacingDirectionComesFromSceneData) {
    auto& scene = LoadSceneFromString(R"({"objects": [{"name": "Front", "components": [
        {"type": "ARCameraManager", "fields": {"requestedFacingDirection": "user"}}]}]})");
    auto* front = scene.Roots().back()->GetComponent<ARCameraManager>();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->RequestedFacingDirection(), Engine::CameraFacingDirection::User);
    // The fixture's camera sets no such field and so shows the default, World.
    EXPECT_EQ(camera->RequestedFacingDirection(), Engine::CameraFacingDirection::World);
}

TEST_F(ARCameraTest, RejectsFramesWhoseBufferDoesNotMatchTheirSize) {
    Engine::Image shortBuffer = Solid(4, 4);
    // A 4 by 4 frame needs 64 bytes; removing one leaves 63, which no longer matches the size.
    shortBuffer.pixels.pop_back();
    EXPECT_THROW(Feed().SetFrame(shortBuffer), std::invalid_argument);
    EXPECT_THROW(Feed().SetFrame(Engine::Image{}), std::invalid_argument);
    // Neither refused frame may be left behind as the current one.
    EXPECT_FALSE(Feed().HasFrame());
}

} // namespace
