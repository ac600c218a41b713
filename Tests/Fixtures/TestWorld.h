#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Morvane::Testing {

// A fresh runtime per test: frame time 1/64 s, seeded random, captured log, a temporary data folder
// and the simulated device.
class TestWorld : public ::testing::Test {
public:
    static constexpr double frameTime = 1.0 / 64.0;

    TestWorld();
    ~TestWorld() override;

    Engine::Runtime& World() { return *runtime; }
    Engine::Device& GetDevice() { return runtime->GetDevice(); }
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    void StepFrames(int count = 1);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);
    // Steps frames until `condition` holds, failing the test after `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000);
    void SetFrameTime(double seconds) { dt = seconds; }

    // Loads a scene given as JSON text (the name is used in error messages).
    Engine::Scene& LoadSceneFromString(const std::string& json, const std::string& name = "Test");
    // An empty scene for objects made in code.
    Engine::Scene& TestScene();
    // Writes a file under the temporary data folder.
    void WriteDataFile(const std::string& relativePath, const std::string& text);

    const std::vector<Engine::LogEntry>& LogEntries() const { return entries; }
    std::vector<std::string> LogLines(Engine::LogLevel level) const;
    bool HasLog(const std::string& text, Engine::LogLevel level = Engine::LogLevel::Info) const;
    bool HasLogContaining(const std::string& part) const;
    int CountLog(const std::string& text) const;
    void ClearLog() { entries.clear(); }

protected:
    // Recreates the runtime (e.g. to simulate an app restart over the same data folder).
    void Restart();

private:
    double dt = frameTime;
    std::filesystem::path dataFolder;
    std::unique_ptr<Engine::Runtime> runtime;
    std::vector<Engine::LogEntry> entries;
    Engine::Scene* testScene = nullptr;
};

// Expects one log line of exactly this text and level.
#define EXPECT_LOG(world, text) EXPECT_TRUE((world).HasLog(text)) << "missing log line: " << (text)
#define EXPECT_ERROR_LOG(world, text)                                                                        \
    EXPECT_TRUE((world).HasLog(text, Engine::LogLevel::Error)) << "missing error line: " << (text)

} // namespace Morvane::Testing
