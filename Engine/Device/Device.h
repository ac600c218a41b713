#pragma once

#include "Engine/Math/Rect.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class NetworkReachabilityState { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// The simulated phone: the one source of what a real device would supply. Tests and the player script it.
class Device {
public:
    static constexpr int neverSleep = -1;
    static constexpr int systemSetting = -2;

    // Screen. The panel has a native portrait size; width and height follow the actual orientation.
    void SetNativeSize(int portraitWidth, int portraitHeight);
    int ScreenWidth() const;
    int ScreenHeight() const;
    float Dpi() const { return dpi; }

    // The orientation the app asks for; AutoRotation follows the physical one within the allowed set.
    void RequestOrientation(ScreenOrientation orientation);
    ScreenOrientation RequestedOrientation() const { return requested; }
    ScreenOrientation Orientation() const;
    void SetAutoRotationAllowed(ScreenOrientation orientation, bool allowed);
    bool AutoRotationAllowed(ScreenOrientation orientation) const;
    // How the user holds the phone.
    void SetPhysicalOrientation(ScreenOrientation orientation);
    ScreenOrientation PhysicalOrientation() const { return physical; }

    // The safe rectangle in screen pixels; unset means the whole screen.
    void SetSafeArea(std::optional<Rect> area) { safeArea = area; }
    Rect SafeArea() const;

    int vSyncCount = 1;
    int targetFrameRate = -1;
    int sleepTimeout = systemSetting;
    std::string appVersion = "1.0.0";

    // Runtime permissions: what is granted, and what the user answers to the next request.
    bool HasPermission(const std::string& permission) const;
    void RequestPermission(const std::string& permission);
    void SetPermissionAnswer(const std::string& permission, bool grant) { answers[permission] = grant; }
    void GrantPermission(const std::string& permission, bool granted) {
        grantedPermissions[permission] = granted;
    }
    int PermissionRequests(const std::string& permission) const;

    NetworkReachabilityState reachability = NetworkReachabilityState::ViaLocalAreaNetwork;

    // The local date and time; tests pin it.
    void SetLocalTime(std::optional<std::chrono::system_clock::time_point> pinned) { localTime = pinned; }
    std::chrono::system_clock::time_point LocalNow() const;

private:
    int nativeWidth = 1080;
    int nativeHeight = 2340;
    float dpi = 420;
    ScreenOrientation requested = ScreenOrientation::LandscapeLeft;
    ScreenOrientation physical = ScreenOrientation::LandscapeLeft;
    ScreenOrientation lastActual = ScreenOrientation::LandscapeLeft;
    std::map<ScreenOrientation, bool> autoRotationAllowed;
    std::optional<Rect> safeArea;
    std::map<std::string, bool> grantedPermissions;
    std::map<std::string, bool> answers;
    std::map<std::string, int> requests;
    std::optional<std::chrono::system_clock::time_point> localTime;
};

} // namespace Engine
