/*
 * Builds an image tracking library at run time that holds the current campaign's picture, then
 * gives it to the tracker. One routine works in strict order: name the campaign, add a tracker,
 * find, download and load the picture, wait until the session tracks, add the picture through a
 * validation job, and set the library once the job has succeeded. A failed step ends the routine
 * early and leaves what was acquired to OnDestroy, which removes the tracker and releases the
 * picture's handle.
 */
#include "Runtime/ImageTacking/DynamicImageLibrary.h"

#include "Engine/AR/AddReferenceImageJobState.h"
#include "Engine/AR/TrackingState.h"
#include "Engine/Content/ContentCatalog.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Runtime/Data/APIDataManager.h"
#include "Runtime/Games/GameController.h"
#include "Runtime/ImageTacking/ImageTrackerHandOver.h"

#include <exception>
#include <stdexcept>

namespace Morvane::Base {

void DynamicImageLibrary::OnStart() {
    StartRoutine(BuildLibrary());
}

Engine::Routine DynamicImageLibrary::BuildLibrary() {
    const APIDataManager* api = APIDataManager::instance.Get();
    if (!api) {
        Engine::Log::Error(
            "DynamicImageLibrary: no APIDataManager holds the campaign that names the picture");
        co_return;
    }
    // Brand and name are joined without a separator: brand "Blue" and campaign "Spring" ask the
    // catalog for "BlueSpringTrackedImage".
    campaignName = api->CurrentCampaignBrand() + api->currentCampaignName;

    trackedImageManager = AddImageTracker(session, "DynamicImageLibrary");
    if (!trackedImageManager) {
        co_return;
    }

    if (!trackedImageManager->SupportsMutableLibrary()) {
        co_return;
    }
    // The cast may yield nothing; the test for that comes after the picture is loaded and the
    // session tracks.
    runtimeLibrary =
        trackedImageManager->CreateRuntimeLibrary().As<Engine::MutableRuntimeReferenceImageLibrary>();

    Engine::ContentCatalog& catalog = Engine::ContentCatalog::Current();
    const std::string key = campaignName + "TrackedImage";
    auto locations = catalog.LoadResourceLocationsAsync(key);
    while (!locations.IsDone()) {
        co_await Engine::NextFrame{};
    }
    if (locations.Result().empty()) {
        Engine::Log::Error("Failed to load Image Target for " + campaignName);
        co_return;
    }

    auto size = catalog.GetDownloadSizeAsync(key);
    co_await size;
    if (size.Result() >= 1) {
        co_await catalog.DownloadDependenciesAsync(key, true);
    }

    auto load = catalog.LoadAssetAsync<Engine::Texture2D>(key);
    co_await load;
    while (!load.IsDone()) {
        co_await Engine::NextFrame{};
    }
    // Kept even when the load failed, so that OnDestroy releases the handle in either case.
    myHandle = load;
    trackedImage = load.Result();

    // A picture added before the session tracks would not be recognised; limited tracking will do.
    while (Engine::ARSession::CurrentTrackingState() == Engine::TrackingState::None) {
        co_await Engine::NextFrame{};
    }

    if (!runtimeLibrary) {
        Engine::Log::Error("DynamicImageLibrary: the image tracker's runtime library cannot take {}", key);
        co_return;
    }
    Engine::AddReferenceImageJobState job;
    try {
        job = runtimeLibrary->ScheduleAddImageWithValidationJob(trackedImage, key, physicalWidthInMeters);
    } catch (const std::exception& e) {
        // When the load itself failed, its error is the underlying cause, so it is logged in place
        // of the exception's text.
        Engine::Log::Error("DynamicImageLibrary: {} could not be added: {}", key,
                           load.Succeeded() ? e.what() : load.Error());
        co_return;
    }
    co_await Engine::NextFrame{};

    bool complete = false;
    Engine::AddReferenceImageJobStatus status = Engine::AddReferenceImageJobStatus::None;
    while (!complete) {
        // Completion is read before the status. In the other order the job could finish between
        // the two reads, and the loop would end with a status from before completion.
        complete = job.IsComplete();
        status = job.Status();
        Engine::Log::Info(Engine::ToString(status));
        co_await Engine::NextFrame{};
    }
    // Tracking on a library without the picture would leave the activity waiting for a page it can
    // never see.
    if (status != Engine::AddReferenceImageJobStatus::Success) {
        Engine::Log::Error("DynamicImageLibrary: {} failed validation: {}", key, Engine::ToString(status));
        co_return;
    }

    Engine::Log::Info("myRuntimeReferenceImageLibrary: {}", runtimeLibrary->Count());
    Engine::Log::Info("supportedTextureFormatCount: {}", runtimeLibrary->SupportedTextureFormatCount());
    // Set before the hand-over, so the tracker passed on already has the library with the picture.
    trackedImageManager->SetReferenceLibrary(runtimeLibrary);
    HandOverImageTracker(*trackedImageManager, *session, "DynamicImageLibrary");
}

// The tracker goes before the handle is released, since its library was built from the loaded
// picture. A std::exception from the release is logged, and the handle is cleared all the same.
void DynamicImageLibrary::OnDestroy() {
    if (Engine::ARTrackedImageManager* tracker = trackedImageManager.Get()) {
        Engine::Destroy(*tracker);
    }
    if (myHandle) {
        try {
            Engine::ContentCatalog::Current().Release(*myHandle);
        } catch (const std::exception& e) {
            Engine::Log::Error(e.what());
        }
        myHandle.reset();
    }
}

void DynamicImageLibrary::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<DynamicImageLibrary>("DynamicImageLibrary")
        .Field("session", &DynamicImageLibrary::session);
}

} // namespace Morvane::Base
