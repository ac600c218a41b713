/*
 * Answers what a phone would report, from values its callers set. Screen size and the default safe
 * area are computed on each call from Orientation, which picks between the requested, the physical
 * and the last shown orientation. RequestOrientation and SetPhysicalOrientation save the shown
 * orientation in lastActual before they change their own field, so that automatic rotation has a
 * value to fall back on.
 */
#include "Engine/Device/Device.h"

namespace Engine {

namespace {
bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
} // namespace

void Device::SetNativeSize(int portraitWidth, int portraitHeight) {
    nativeWidth = portraitWidth;
    nativeHeight = portraitHeight;
}

int Device::ScreenWidth() const {
    // With a native size of 1080 x 2340, landscape gives a width of 2340 and a height of 1080.
    return IsLandscape(Orientation()) ? nativeHeight : nativeWidth;
}

int Device::ScreenHeight() const {
    return IsLandscape(Orientation()) ? nativeWidth : nativeHeight;
}

void Device::RequestOrientation(ScreenOrientation orientation) {
    if (requested != ScreenOrientation::AutoRotation) {
        lastActual = requested;
    } else {
        lastActual = Orientation();
    }
    requested = orientation;
}

// Never returns AutoRotation: lastActual starts as a landscape value and takes only fixed requests
// or earlier results of this method.
ScreenOrientation Device::Orientation() const {
    if (requested != ScreenOrientation::AutoRotation) {
        return requested;
    }
    // Under automatic rotation the screen follows the hand, but only into an allowed orientation.
    if (physical != ScreenOrientation::AutoRotation && AutoRotationAllowed(physical)) {
        return physical;
    }
    return lastActual;
}

void Device::SetAutoRotationAllowed(ScreenOrientation orientation, bool allowed) {
    autoRotationAllowed[orientation] = allowed;
}

bool Device::AutoRotationAllowed(ScreenOrientation orientation) const {
    auto it = autoRotationAllowed.find(orientation);
    return it == autoRotationAllowed.end() ? true : it->second;
}

void Device::SetPhysicalOrientation(ScreenOrientation orientation) {
    if (requested == ScreenOrientation::AutoRotation) {
        // Must come before the assignment to physical: turning from an allowed LandscapeRight to a
        // disallowed Portrait then keeps LandscapeRight on screen.
        lastActual = Orientation();
    }
    physical = orientation;
}

Rect Device::SafeArea() const {
    if (safeArea) {
        return *safeArea;
    }
    return Rect{0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
}

bool Device::HasPermission(const std::string& permission) const {
    auto it = grantedPermissions.find(permission);
    return it != grantedPermissions.end() && it->second;
}

void Device::RequestPermission(const std::string& permission) {
    ++requests[permission];
    auto it = answers.find(permission);
    // Without a prepared answer only the count changes; a prepared refusal also replaces an
    // earlier grant.
    if (it != answers.end()) {
        grantedPermissions[permission] = it->second;
    }
}

int Device::PermissionRequests(const std::string& permission) const {
    auto it = requests.find(permission);
    return it == requests.end() ? 0 : it->second;
}

std::chrono::system_clock::time_point Device::LocalNow() const {
    return localTime ? *localTime : std::chrono::system_clock::now();
}

} // namespace Engine
