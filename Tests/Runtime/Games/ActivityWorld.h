/*
 * Prepares a test world for the activity controllers and the image and face tracking they work
 * with. The constructor registers the engine's types and the game's, so that scenes and data
 * naming them can be loaded. Helpers then give access to the AR service, write image library files
 * and list an object's trackers.
 */
#pragma once

#include "Engine/AR/ARFaceManager.h"
#include "Engine/AR/ARSession.h"
#include "Engine/AR/ARTrackedImage.h"
#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/AR/ARWorld.h"
#include "Engine/AR/XRReferenceImageLibrary.h"
#include "Engine/Registration/EngineTypes.h"
#include "Runtime/Colouring/PaintManager.h"
#include "Runtime/Data/APIDataManager.h"
#include "Runtime/Games/EndlessRunner/EndlessRunnerController.h"
#include "Runtime/Games/FaceTracking/FaceTrackingController.h"
#include "Runtime/Games/FactGather/FactGatherController.h"
#include "Runtime/Games/GameController.h"
#include "Runtime/General/Content/BaseCollectionManager.h"
#include "Runtime/ImageTacking/DynamicImageLibrary.h"
#include "Runtime/ImageTacking/ImageTrackingObjectManager.h"
#include "Runtime/ImageTacking/StaticImageLibrary.h"
#include "Runtime/Services/Finale.h"
#include "Tests/Fixtures/TestWorld.h"

#include <string>
#include <vector>

namespace ActivityTests {

using Morvane::Base::BaseCollectionManager;
using Morvane::Base::DynamicImageLibrary;
using Morvane::Base::FactGatherController;
using Morvane::Base::PaintManager;
using Morvane::Base::StaticImageLibrary;
using Morvane::Base::Games::EndlessRunnerController;
using Morvane::Base::Games::GameController;

// A test world that knows the activity framework's components and the AR layer they work on.
class ActivityWorld : public Morvane::Testing::TestWorld {
public:
    ActivityWorld() {
        Engine::RegisterEngineTypes();
        Engine::ARSession::RegisterType();
        Engine::ARTrackedImageManager::RegisterType();
        Engine::ARTrackedImage::RegisterType();
        Engine::ARFaceManager::RegisterType();
        Engine::XRReferenceImageLibrary::RegisterType();
        Morvane::Base::APIDataManager::RegisterType();
        GameController::RegisterType();
        PaintManager::RegisterType();
        EndlessRunnerController::RegisterType();
        FactGatherController::RegisterType();
        BaseCollectionManager::RegisterType();
        Morvane::Base::Finale::RegisterType();
        ::FaceTrackingController::RegisterType();
        DynamicImageLibrary::RegisterType();
        StaticImageLibrary::RegisterType();
        Morvane::Base::UI::ImageTrackingObjectManager::RegisterType();
    }

    // The service is fetched from the world on each call and not kept here.
    Engine::ARWorld& ARDevice() { return World().GetService<Engine::ARWorld>(); }

    // A fixed library file under the data folder with images "P0", "P1", ... and GUIDs ...01, ...02, ...
    void WriteLibrary(const std::string& relativePath, int imageCount) {
        std::string images;
        for (int i = 0; i < imageCount; ++i) {
            // Names count from 0 and GUIDs from 1, so "P0" goes with ...01. The last GUID group is
            // ten zeros and two digits: i = 8 gives 09 with the added zero, i = 9 gives 10 without
            // it. That keeps the group at twelve digits for up to 99 images. The comma goes before
            // each entry but the first, and a count of 0 leaves an empty list.
            images += (i ? "," : "") + std::string(R"({"name": "P)") + std::to_string(i) +
                      R"(", "guid": "00000000-0000-0000-0000-0000000000)" + (i < 9 ? "0" : "") +
                      std::to_string(i + 1) + R"("})";
        }
        WriteDataFile(relativePath, R"({"images": [)" + images + "]}");
    }

    // The image trackers on "XR Origin" that are not being destroyed.
    static std::vector<Engine::ARTrackedImageManager*> TrackersOn(const Engine::SceneObject& origin) {
        // The caller does not own these pointers, and a tracker may be gone once it has been
        // destroyed and frames are stepped.
        return origin.GetComponents<Engine::ARTrackedImageManager>();
    }
};

} // namespace ActivityTests
