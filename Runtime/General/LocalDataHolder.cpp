/*
 * Wraps the engine's stored settings in typed reads and writes and builds the profile, the yes/no
 * flags and the activity progress on top of them. The typed writes save right after setting, so a
 * value does not wait for a later flush. Progress calls first turn a loose activity name into a
 * settings key through the list given to SaveTrainingExercises, which must therefore come first.
 * That list, the current exercise and the engineer flag live in memory alone.
 */
#include "Runtime/General/LocalDataHolder.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Settings/PlayerSettings.h"
#include "Runtime/Data/APIDataManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Morvane::Base {

namespace {
constexpr const char* loginHandleKey = "LoginHandle";
constexpr const char* fullNameKey = "FullName";
constexpr const char* emailKey = "Email";

std::string Lowercase(std::string text) {
    // Taking each character as unsigned char matters: std::tolower has undefined behaviour for
    // negative values, which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Case does not matter, but the whole text does: "True" and "TRUE" give true, while "1", "yes" or
// "true" with a trailing space give false.
bool TextFlag(const std::string& key, const std::string& defaultValue) {
    return Lowercase(Engine::PlayerSettings::GetString(key, defaultValue)) == "true";
}
} // namespace

void LocalDataHolder::OnCreate() {
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        Engine::Destroy(GetSceneObject());
    }
}

void LocalDataHolder::SavePrefsString(const std::string& key, const std::string& value) {
    Engine::PlayerSettings::SetString(key, value);
    Engine::PlayerSettings::Save();
}

std::string LocalDataHolder::GetPrefsString(const std::string& key, const std::string& defaultReturnValue) {
    return Engine::PlayerSettings::GetString(key, defaultReturnValue);
}

void LocalDataHolder::SavePrefsFloat(const std::string& key, float value) {
    Engine::PlayerSettings::SetFloat(key, value);
    Engine::PlayerSettings::Save();
}

float LocalDataHolder::GetPrefsFloat(const std::string& key) {
    return Engine::PlayerSettings::GetFloat(key, 0);
}

void LocalDataHolder::SavePrefsInt(const std::string& key, std::int32_t value) {
    Engine::PlayerSettings::SetInt(key, value);
    Engine::PlayerSettings::Save();
}

// An absent key gives -1 here but 0 in GetPrefsFloat, so a stored 0 can be told from a missing
// integer but not from a missing float.
std::int32_t LocalDataHolder::GetPrefsInt(const std::string& key) {
    return Engine::PlayerSettings::GetInt(key, -1);
}

std::string LocalDataHolder::loginName() {
    return GetPrefsString(loginHandleKey, "");
}

void LocalDataHolder::loginName(const std::string& value) {
    SavePrefsString(loginHandleKey, value);
}

std::string LocalDataHolder::fullName() {
    return GetPrefsString(fullNameKey, "");
}

void LocalDataHolder::fullName(const std::string& value) {
    SavePrefsString(fullNameKey, value);
}

std::string LocalDataHolder::email() {
    return GetPrefsString(emailKey, "");
}

void LocalDataHolder::email(const std::string& value) {
    SavePrefsString(emailKey, value);
}

void LocalDataHolder::AllowEngineerAccess() {
    _isEngineer = true;
}

bool LocalDataHolder::HasLoggedIn() const {
    return TextFlag("UserAuthLogin", "");
}

bool LocalDataHolder::HasScannedQR() const {
    return TextFlag("QRCodeLogin", "");
}

bool LocalDataHolder::HasReceivedCertificate() const {
    return TextFlag("EmailProvided", "false");
}

// Replaces the whole list. Until the first call no name matches, so progress reads give 0 and
// progress writes warn and store nothing.
void LocalDataHolder::SaveTrainingExercises(std::vector<std::string> trainingExercises) {
    trainingExerciseReferences = std::move(trainingExercises);
}

void LocalDataHolder::SetCurrentExercise(std::string name, std::int32_t id) {
    currentExerciseName = std::move(name);
    currentExerciseID = id;
}

// Returns the reference in its stored spelling, since that is the settings key. List order decides
// between several matches: with "FirstAidBasic" before "FirstAid", asking for "firstaid" gives
// "FirstAidBasic". An empty text matches the first reference.
std::optional<std::string> LocalDataHolder::GetSavedAsActivityName(const std::string& containingText) const {
    const std::string wanted = Lowercase(containingText);
    for (const std::string& reference : trainingExerciseReferences) {
        if (Lowercase(reference).find(wanted) != std::string::npos) {
            return reference;
        }
    }
    return std::nullopt;
}

float LocalDataHolder::GetActivityProgress(const std::string& name) const {
    const std::optional<std::string> reference = GetSavedAsActivityName(name);
    return reference ? GetPrefsFloat(*reference) : 0;
}

void LocalDataHolder::SetActivityProgress(const std::string& name, float progress) {
    const std::optional<std::string> reference = GetSavedAsActivityName(name);
    if (!reference) {
        Engine::Log::Warning("No activity named like \"{}\": its progress is not stored", name);
        return;
    }
    // With 0.6 stored, 0.4 writes nothing and 0.8 replaces it. A missing value reads as 0, so a
    // first progress of 0 is not written either.
    if (progress > GetPrefsFloat(*reference)) {
        SavePrefsFloat(*reference, progress);
    }
}

void LocalDataHolder::SetActivityFull(const std::string& name) {
    const std::optional<std::string> reference = GetSavedAsActivityName(name);
    if (!reference) {
        Engine::Log::Warning("No activity named like \"{}\": its progress is not stored", name);
        return;
    }
    // Written without the comparison in SetActivityProgress, so it replaces whatever is stored.
    SavePrefsFloat(*reference, 1.0f);
}

void LocalDataHolder::SaveOverallProgress() {}

void LocalDataHolder::InitialiseLanguage() {}

void LocalDataHolder::SetupMachine() {}

void LocalDataHolder::LoadBaseData() {}

// Both flags must read true, and an APIDataManager instance must exist by then.
void LocalDataHolder::InitialiseMultimediaAssets() {
    if (HasLoggedIn() && HasScannedQR()) {
        APIDataManager::instance->AppStart();
    }
}

void LocalDataHolder::RegisterType() {
    using Self = LocalDataHolder;
    // Naming the member pointers inside the class lets the private InitialiseMultimediaAssets be
    // registered too.
    Engine::TypeRegistry::Instance()
        .Register<Self>("LocalDataHolder")
        .Field("currentExerciseName", &Self::currentExerciseName)
        .Field("currentExerciseID", &Self::currentExerciseID)
        .Op("AllowEngineerAccess", &Self::AllowEngineerAccess)
        .Op("SetActivityFull", &Self::SetActivityFull)
        .Op("SaveOverallProgress", &Self::SaveOverallProgress)
        .Op("InitialiseLanguage", &Self::InitialiseLanguage)
        .Op("SetupMachine", &Self::SetupMachine)
        .Op("LoadBaseData", &Self::LoadBaseData)
        .Op("InitialiseMultimediaAssets", &Self::InitialiseMultimediaAssets);
}

} // namespace Morvane::Base
