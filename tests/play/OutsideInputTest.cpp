// Inputs from outside the game that once made one of its readers fail, each fed to that reader again.
#include "engine/services/Files.h"
#include "fuzz/Readers.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

#include <filesystem>

namespace {

TEST(OutsideInput, WhatOnceBrokeAReaderIsTakenCalmly) {
    int fed = 0;
    for (const std::string& name : Readers::Names()) {
        const std::filesystem::path kept = FixtureFile("outside-input/" + name);
        if (!std::filesystem::exists(kept)) continue;
        TemporaryFolder work;
        const auto reader = Readers::Start(name, work.Path());
        for (const auto& entry : std::filesystem::directory_iterator(kept)) {
            SCOPED_TRACE(entry.path().filename().string());
            const std::string input = *Files::Read(entry.path());
            EXPECT_NO_THROW(reader->Feed(input));
            EXPECT_EQ(reader->TakeErrors(), std::vector<std::string>{});
            ++fed;
        }
    }
    EXPECT_GT(fed, 0);
}

} // namespace
