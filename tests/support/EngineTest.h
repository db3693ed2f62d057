#pragma once

#include "engine/Prelude.h"

#include <gtest/gtest.h>

/// A folder that is removed with its owner.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    /// Makes the folders on the way, and gives the file's full path.
    std::string Write(const std::string& name, std::string_view text) const;
    /// Empty when there is no such file.
    std::string Read(const std::string& name) const;

private:
    std::string path;
};

/// Fails the test for each logged error that was not expected, and for each expected one that never came.
class ErrorWatch : public Tracked {
public:
    ~ErrorWatch() override;

    /// Call at the start of each run.
    void Attach();
    /// One or more errors containing this text must follow.
    void Expect(std::string text) { expected[std::move(text)] = false; }

private:
    void Note(LogLevel level, const std::string& message);

    std::map<std::string, bool> expected;
};

/// A running engine with an empty scene and a data directory of its own.
class EngineTest : public testing::Test, public Tracked {
protected:
    EngineTest();

    /// Quits and starts a new run on the same data directory, with `options` as they are then.
    void Restart();
    void Step(int frames = 1);
    void Run(float seconds) { Step(int(std::lround(seconds * Time::FramesPerSecond))); }
    /// Objects from one node of the data format.
    Ref<Object> Make(std::string_view yaml, Ref<Object> parent = {}) {
        return Template::Parse(yaml).Instantiate(parent);
    }
    void ExpectError(std::string text) { errors.Expect(std::move(text)); }

    TemporaryFolder folder;
    ErrorWatch errors;
    RunOptions options;
    std::unique_ptr<Engine> engine;
};

#define EXPECT_VEC_NEAR(actual, ...) EXPECT_TRUE(IsNear(actual, __VA_ARGS__))
/// What a command prints, both streams together, and how it ended.
std::pair<std::string, int> RunCommand(const std::string& command);

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f);
