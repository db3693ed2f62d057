#include "app/GameOptions.h"
#include "content/characters/CastSheets.h"
#include "core/saving/SaveDataManager.h"
#include "core/saving/SaveShape.h"
#include "core/saving/authoring/DefaultSaveMaker.h"
#include "core/scenes/ids/SceneUidHelper.h"
#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/drawing/cairo/Svg.h"
#include "engine/drawing/sheets/ContactSheet.h"
#include "engine/services/Files.h"
#include "shell/game/family/AppFamily.h"

#include <filesystem>
#include <regex>

namespace {

/// The faults found so far, each once. One fault can surface many times: in every template made from a broken
/// one, in each scene that uses it, and again when the start lists are placed. What follows "file:line: " tells
/// them apart, and the first to come is printed.
class Faults {
public:
    /// Gives whether it is new, and prints it then.
    bool Note(LogLevel level, const std::string& message) {
        static const std::regex located(R"(([^\s:]+):(\d+): (.*))");
        static const std::regex context(R"(( \(in [^()]*\))+$)");
        std::smatch parts;
        const bool isLocated = std::regex_search(message, parts, located);
        const std::string shown = isLocated ? parts.str(0) : message;
        if (level == LogLevel::Warning) fmt::print(stderr, "warning: {}\n", shown);
        if (level != LogLevel::Error) return false;
        if (!seen.insert(std::regex_replace(shown, context, "")).second) return false;
        fmt::print(stderr, "error: {}\n", shown);
        return true;
    }

private:
    std::set<std::string> seen;
};

Faults faults;

/// What a scratch run logged.
struct Logged {
    /// Those not seen before in this program, which were printed.
    int newFaults = 0;
    /// Every error, a repeat too.
    int errors = 0;
};

/// Runs `work` in an engine whose data directory is thrown away.
Logged InScratchRun(const std::function<void()>& work) {
    RunOptions options;
    options.dataDirectory = std::filesystem::temp_directory_path() / "oddmere-assets-XXXXXX";
    if (!mkdtemp(options.dataDirectory.data())) Fail("no temporary folder can be made");
    Logged logged;
    // Above every level: the faults print themselves, once each.
    Log::PrintFrom(LogLevel(int(LogLevel::Error) + 1));
    {
        const Engine engine(options);
        Log::OnEntry().Add(nullptr, [&](LogLevel level, const std::string& message) {
            logged.newFaults += faults.Note(level, message);
            logged.errors += level == LogLevel::Error;
        });
        Guard(nullptr, work);
        Log::Deliver();
    }
    Log::PrintFrom(LogLevel::Warning);
    std::filesystem::remove_all(options.dataDirectory);
    return logged;
}

/// The files of each area's default save, by name.
using DefaultSaves = std::map<std::string, std::string>;

/// Makes every area's default save. Gives the number of new faults logged, and adds to `errors` every error.
int MakeDefaultSaves(DefaultSaves& saves, int& errors) {
    int newFaults = 0;
    for (const Games area : AppFamily::Areas()) {
        const Logged logged = InScratchRun([&] {
            Device::SetAppName(AppFamily::AppName(area));
            DefaultSaveMaker::Result made = DefaultSaveMaker::Make();
            saves[SaveDataManager::DefaultDataFileName()] = std::move(made.defaultData);
            saves[SceneUidHelper::FileName()] = std::move(made.sceneUids);
        });
        newFaults += logged.newFaults;
        errors += logged.errors;
    }
    return newFaults;
}

/// Writes the default saves only when every area's was made without an error: a game that started from one missing
/// what failed would start incomplete, and nobody would notice.
int WriteDefaultSaves(const std::filesystem::path& folder) {
    DefaultSaves saves;
    int errors = 0;
    MakeDefaultSaves(saves, errors);
    if (errors > 0) {
        fmt::print(stderr, "error: {} error{} while making the default saves: none is written to {}\n", errors,
                   errors == 1 ? "" : "s", folder.string());
        return 1;
    }
    for (const auto& [name, text] : saves) {
        if (Files::Read(folder / name) == text) continue;
        if (const FileResult written = Files::WriteAtomically(folder / name, text); !written) Fail("{}", written.error);
    }
    return 0;
}

/// Writes the save's shape down, unless the change would leave files written today unreadable.
int WriteSaveShape(const std::filesystem::path& file) {
    const std::string now = SaveShape::Describe();
    const std::optional<std::string> before = Files::Read(file);
    if (before == now) return 0;
    if (before) {
        fmt::print("{}", SaveShape::Explain(*before, now));
        if (!SaveShape::MayReplace(*before, now)) {
            fmt::print(stderr, "error: {} is left as it was\n", file.string());
            return 1;
        }
    }
    if (const FileResult written = Files::WriteAtomically(file, now); !written) Fail("{}", written.error);
    fmt::print("{} is written\n", file.string());
    return 0;
}

int Check() {
    int errors = 0;
    const auto report = [&](std::string_view name, int found) {
        fmt::print("{}: {}\n", name, found == 0 ? "fine" : fmt::format("{} wrong", found));
        errors += found;
    };
    for (const AssetCheck& check : AssetCheck::All()) report(check.name, InScratchRun(check.run).newFaults);
    DefaultSaves unused;
    int ignored = 0;
    report("start lists", MakeDefaultSaves(unused, ignored));
    return errors == 0 ? 0 : 1;
}

int DrawCast(const std::string& folder, const std::vector<std::string>& only) {
    int written = 0;
    const Logged logged = InScratchRun([&] { written = WriteCastSheets(folder, only); });
    fmt::print("{} sheets in {}\n", written, folder);
    return logged.newFaults == 0 ? 0 : 1;
}

/// The sizes at which desktops look for an app's icon, beside the drawing itself.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

/// Draws each square SVG icon at every size, into the folder as an icon theme lays it out: 32x32/apps/NAME.png.
int WriteIcons(const std::filesystem::path& folder, const std::vector<std::string>& drawings) {
    static const std::regex square(R"(viewBox="0 0 (\d+) \1")");
    for (const std::string& drawing : drawings) {
        const std::optional<std::string> text = Files::Read(drawing);
        if (!text) Fail("{}: cannot be read", drawing);
        const std::size_t open = text->find("<svg");
        const std::size_t begin = text->find('>', open);
        const std::size_t end = text->rfind("</svg>");
        std::smatch parts;
        const std::string tag = open < begin && begin < end ? text->substr(open, begin - open) : "";
        if (!std::regex_search(tag, parts, square)) Fail("{}: an icon needs a square viewBox from 0 0", drawing);
        const float side = std::stof(parts.str(1));
        const std::string elements = text->substr(begin + 1, end - begin - 1);
        for (const int size : IconSizes) {
            const std::filesystem::path file =
                folder / fmt::format("{0}x{0}", size) / "apps" / std::filesystem::path(drawing).stem() += ".png";
            std::filesystem::create_directories(file.parent_path());
            if (!Svg::RasteriseAll(elements, {{0.f, 0.f}, {side, side}}, size, size).SavePng(file))
                Fail("{}: cannot be written", file.string());
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("oddmere-assets", [&] {
        const std::vector<std::string> words(argv + 1, argv + argc);
        if (words.size() == 2 && words[0] == "check") Assets::UseAssetFolder(words[1]);
        if (words.size() == 3 && words[0] == "defaults") Assets::UseAssetFolder(words[2]);
        if (!words.empty() && words.size() <= 2 && words[0] == "check") return Check();
        if ((words.size() == 2 || words.size() == 3) && words[0] == "defaults") return WriteDefaultSaves(words[1]);
        if (words.size() == 2 && words[0] == "shape") return WriteSaveShape(words[1]);
        if (words.size() >= 2 && words[0] == "cast") return DrawCast(words[1], {words.begin() + 2, words.end()});
        if (words.size() >= 2 && words[0] == "icons") return WriteIcons(words[1], {words.begin() + 2, words.end()});
        if (words.size() != 3 || words[0] != "sheet")
            Fail("usage: oddmere-assets check [ASSETS] | defaults FOLDER [ASSETS] | shape OUT.txt | "
                 "sheet PATH OUT.png | cast FOLDER [NAME...] | icons FOLDER SVG...");
        WriteContactSheet(words[1], words[2]);
        return 0;
    });
}
