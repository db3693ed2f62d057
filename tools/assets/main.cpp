#include "app/GameOptions.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/sheets/ContactSheet.h"

#include <filesystem>

namespace {

/// Runs `work` in an engine whose data directory is thrown away, and gives the number of errors logged.
int InScratchRun(const std::function<void()>& work) {
    RunOptions options;
    options.dataDirectory = std::filesystem::temp_directory_path() / "oddmere-assets-XXXXXX";
    if (!mkdtemp(options.dataDirectory.data())) Fail("no temporary folder can be made");
    int errors = 0;
    {
        const Engine engine(options);
        Guard(nullptr, work);
        errors = Log::ErrorCount();
    }
    std::filesystem::remove_all(options.dataDirectory);
    return errors;
}

int Check() {
    int errors = 0;
    for (const AssetCheck& check : AssetCheck::All()) {
        const int found = InScratchRun(check.run);
        fmt::print("{}: {}\n", check.name, found == 0 ? "fine" : fmt::format("{} wrong", found));
        errors += found;
    }
    return errors == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("oddmere-assets", [&] {
        const std::vector<std::string> words(argv + 1, argv + argc);
        if (words.size() == 1 && words[0] == "check") return Check();
        if (words.size() != 3 || words[0] != "sheet") Fail("usage: oddmere-assets check | sheet PATH OUT.png");
        WriteContactSheet(words[1], words[2]);
        return 0;
    });
}
