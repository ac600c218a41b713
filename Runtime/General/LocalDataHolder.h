#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Morvane::Base {

// Operations over the stored settings for scene bindings: typed reads and writes that reach the disk
// at once, the user profile, three yes/no flags kept as text, an engineer flag and per-activity
// progress values.
class LocalDataHolder : public Engine::Component {
public:
    static inline Engine::Ref<LocalDataHolder> instance;

    std::string currentExerciseName;
    std::int32_t currentExerciseID = 0;

    // Writes go to the disk at once; reads of absent keys give the default.
    static void SavePrefsString(const std::string& key, const std::string& value);
    static std::string GetPrefsString(const std::string& key, const std::string& defaultReturnValue);
    static void SavePrefsFloat(const std::string& key, float value);
    static float GetPrefsFloat(const std::string& key);
    static void SavePrefsInt(const std::string& key, std::int32_t value);
    static std::int32_t GetPrefsInt(const std::string& key);

    // The user profile: read, or store and write to the disk at once.
    static std::string loginName();
    static void loginName(const std::string& value);
    static std::string fullName();
    static void fullName(const std::string& value);
    static std::string email();
    static void email(const std::string& value);

    bool IsEngineer() const { return _isEngineer; }
    void AllowEngineerAccess();

    bool HasLoggedIn() const;
    bool HasScannedQR() const;
    bool HasReceivedCertificate() const;

    // Each name is the stored-settings key of one activity's progress value.
    void SaveTrainingExercises(std::vector<std::string> trainingExercises);
    void SetCurrentExercise(std::string name, std::int32_t id);
    // Progress of the first activity whose name contains `name`, ignoring case; 0 when none is stored.
    float GetActivityProgress(const std::string& name) const;
    // Stores the progress only when it is greater than the stored one.
    void SetActivityProgress(const std::string& name, float progress);
    void SetActivityFull(const std::string& name);

    // Kept for scene bindings; there is no overall progress to store.
    void SaveOverallProgress();
    void InitialiseLanguage();
    void SetupMachine();
    void LoadBaseData();

    static void RegisterType();

protected:
    void OnCreate() override;

private:
    // Reports the app start once the user has logged in and scanned a code.
    void InitialiseMultimediaAssets();
    std::optional<std::string> GetSavedAsActivityName(const std::string& containingText) const;

    bool _isEngineer = false;
    std::vector<std::string> trainingExerciseReferences;
};

} // namespace Morvane::Base
