/*
 * Gives tests an engine, a temporary data folder and a watch on the error log. The folder outlives
 * each single run, so a restarted engine finds what the last one saved. Errors are judged as they
 * are logged, and the expected ones that never came are reported when the watch is destroyed.
 */
#include "support/EngineTest.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "oddmere-test-XXXXXX") {
    // mkdtemp writes the chosen name over the X's in `path` itself.
    if (!mkdtemp(path.data())) Fail("no temporary folder can be made");
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal does not throw on a file system error, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, std::string_view text) const {
    const auto file = std::filesystem::path(path) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string TemporaryFolder::Read(const std::string& name) const {
    std::ifstream stream(path + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

ErrorWatch::~ErrorWatch() {
    for (const auto& [text, came] : expected) EXPECT_TRUE(came) << "expected an error containing: " << text;
}

void ErrorWatch::Attach() {
    Log::OnEntry().Bind(this, &ErrorWatch::Note);
}

void ErrorWatch::Note(LogLevel level, const std::string& message) {
    if (level != LogLevel::Error) return;
    bool isExpected = false;
    // No early exit, since one message may fulfil several expectations.
    for (auto& [text, came] : expected)
        if (ContainsText(message, text)) came = isExpected = true;
    EXPECT_TRUE(isExpected) << "unexpected error: " << message;
}

EngineTest::EngineTest() {
    // Has to be set before Restart, which builds the engine from `options`.
    options.dataDirectory = folder.Path();
    Restart();
}

void EngineTest::Restart() {
    if (engine) engine->Quit();
    // The old engine is destroyed before the new one is built, so that two never exist together.
    engine.reset();
    engine = std::make_unique<Engine>(options);
    errors.Attach();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step();
}

std::pair<std::string, int> RunCommand(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    char buffer[4096];
    while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    // The second value is the wait status from pclose, not the plain exit code: on Linux, exit
    // code 1 comes back as 256.
    return {output, pclose(pipe)};
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance) {
    return IsNear(Vec3(actual, 0), Vec3(expected, 0), tolerance);
}
