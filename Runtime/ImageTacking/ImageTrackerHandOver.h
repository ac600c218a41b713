#pragma once

#include "Engine/AR/ARSession.h"
#include "Engine/AR/ARTrackedImageManager.h"
#include "Engine/Core/Ref.h"

#include <string_view>

namespace Morvane::Base {

// The first steps both image libraries take: find the AR session when the content names none, and add an
// image tracker to "XR Origin". Null (after an error line) when either is missing.
Engine::ARTrackedImageManager* AddImageTracker(Engine::Ref<Engine::ARSession>& session,
                                               std::string_view library);

// The last steps both image libraries take once the tracker has its library: let it follow one moving
// picture, start tracking and hand it to the campaign's activity controller.
void HandOverImageTracker(Engine::ARTrackedImageManager& tracker, Engine::ARSession& session,
                          std::string_view library);

} // namespace Morvane::Base
