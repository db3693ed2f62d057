/*
 * Keeps one entry for each file stem and makes its Sheet when something first asks for it. Find,
 * Under, Check and ReadAheadShared all get their sheets through Load, which guards the entries'
 * sheets with one mutex. Check gathers the problems that the sheets found while reading, and adds
 * rules that need measured pictures or a view of the whole sheet. Two asset checks stand on top:
 * one logs what Check returns for the packaged library, the other looks up the picture names found
 * in the source code.
 */
#include "engine/drawing/sheets/SheetLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/drawing/Picture.h"
#include "engine/services/Files.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <ranges>
#include <regex>

namespace fs = std::filesystem;

namespace {

const AssetCheck checkSheets("pictures", [] {
    for (const std::string& problem : SheetLibrary::Packaged().Check()) Log::Error("{}", problem);
});

/// Pictures that the code names in plain texts, as `"park-items#Kite"` or the start of a family, `"mall-toys#Toy-"`:
/// read from the sources when they are beside the assets.
const AssetCheck checkPicturesInCode("pictures named in code", [] {
    const std::string source = Assets::SourceFolder();
    if (source.empty()) return;
    // Needs a quoted stem before the `#`, so `"park-items#Kite"` matches as `park-items` and
    // `Kite`, while a colour such as `"#ff0000"` does not match.
    static const std::regex named(R"re("([a-z0-9][a-z0-9-]*)#([A-Za-z0-9_-]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string text = Files::Read(entry.path()).value_or("");
        int lineNumber = 0;
        for (const std::string_view line : std::views::split(text, '\n') | std::views::transform([](auto part) {
                                               return std::string_view(part.begin(), part.end());
                                           })) {
            // Counted before any line is skipped, so that the reported numbers fit the file.
            ++lineNumber;
            if (line.find('#') == line.npos || Trim(line).starts_with("//")) continue;
            // The regex iterators point into this string, so it has to outlive the loop over the
            // matches.
            const std::string copy(line);
            for (auto match = std::sregex_iterator(copy.begin(), copy.end(), named); match != std::sregex_iterator();
                 ++match) {
                const std::string stem = (*match)[1], id = (*match)[2];
                const Sheet* sheet = SheetLibrary::Packaged().Find(stem);
                const bool exists = sheet && std::ranges::any_of(sheet->Pictures(), [&](const SheetPicture& picture) {
                                        return id.ends_with('-') ? picture.Id().starts_with(id) : picture.Id() == id;
                                    });
                if (exists) continue;
                Log::Error("{}:{}: the code names the picture '{}#{}', which {}", entry.path().native(), lineNumber,
                           stem, id,
                           !sheet              ? fmt::format("is in no sheet: there is no {}.svg", stem)
                           : id.ends_with('-') ? fmt::format("begins no picture of {}.svg", stem)
                                               : fmt::format("{}.svg does not draw", stem));
            }
        }
    }
});

} // namespace

SheetLibrary& SheetLibrary::Packaged() {
    // The mutex makes a library impossible to copy or move, so the lambda has to return it as a
    // fresh temporary, which is built directly in the static. Initialisation runs once, even if
    // several threads arrive together.
    static SheetLibrary library = [] {
        std::vector<fs::path> files;
        std::vector<fs::path> shared;
        for (const Assets::File& file : Assets::List("", ".svg")) {
            files.emplace_back(file.fullPath);
            if (file.path.starts_with("cast/") || file.path.starts_with("kits/")) shared.emplace_back(file.fullPath);
        }
        return SheetLibrary(Assets::Find("palette.css").value_or(Assets::File{}).fullPath, files, shared);
    }();
    return library;
}

SheetLibrary::SheetLibrary(const fs::path& paletteFile, const std::vector<fs::path>& files,
                           const std::vector<fs::path>& sharedFiles)
    : palette(paletteFile) {
    for (const fs::path& file : files) {
        // The first file with a stem keeps it. A later one, such as b/toys.svg after a/toys.svg,
        // is only noted as a duplicate and cannot be found.
        const auto [entry, isNew] = entries.try_emplace(file.stem().string(), Entry{file, nullptr});
        if (!isNew)
            duplicates.push_back(
                fmt::format("{}:1: {} is a sheet of the same name", file.string(), entry->second.file.string()));
    }
    // The paths are compared too, so a shared file that lost its stem to another does not bring in
    // that other one. Pointers to a map's values stay good as the map grows.
    for (const fs::path& file : sharedFiles)
        if (const auto entry = entries.find(file.stem().string()); entry != entries.end() && entry->second.file == file)
            shared.push_back(&entry->second);
}

const Sheet* SheetLibrary::Find(std::string_view stem) {
    const auto entry = entries.find(stem);
    return entry == entries.end() ? nullptr : &Load(entry->second);
}

std::vector<const Sheet*> SheetLibrary::Under(const fs::path& path) {
    const fs::path wanted = fs::weakly_canonical(fs::absolute(path));
    std::vector<const Sheet*> sheets;
    for (auto& [stem, entry] : entries) {
        // For the folder /a/cast, /a/cast/b.svg gives `b.svg` and is inside, while /a/kits/c.svg
        // gives `../kits/c.svg` and is not. The file itself gives `.`, so naming a single sheet
        // works too.
        const fs::path inside = fs::weakly_canonical(entry.file).lexically_relative(wanted);
        if (!inside.empty() && *inside.begin() != "..") sheets.push_back(&Load(entry));
    }
    return sheets;
}

namespace {

/// A flip-book is `fire-1`, `fire-2`... and is played up to its first gap. A set that starts at 0 is a catalogue, as
/// the cast's looks are, and may have gaps.
void CheckFlipBooks(const Sheet& sheet, const fs::path& file, std::vector<std::string>& problems) {
    std::map<std::string, std::map<int, const SheetPicture*>, std::less<>> books;
    for (const SheetPicture& picture : sheet.Pictures()) {
        const std::string& id = picture.Id();
        // Finds the last character that is no digit. For `fire-12` that is the dash at 4, which
        // gives book `fire` and frame 12. The length test allows three digits at most, so
        // std::stoi cannot overflow.
        const auto dash = id.find_last_not_of("0123456789");
        if (dash == std::string::npos || dash + 1 == id.size() || id[dash] != '-' || id.size() - dash > 4) continue;
        books[id.substr(0, dash)][std::stoi(id.substr(dash + 1))] = &picture;
    }
    for (const auto& [book, frames] : books) {
        if (!frames.contains(1) || frames.contains(0)) continue;
        // Gives one message for each gap: with frames 1, 2, 4 and 5 only 4 is reported, since 5
        // has its predecessor.
        for (const auto& [number, picture] : frames)
            if (number > 1 && !frames.contains(number - 1))
                problems.push_back(fmt::format("{}:{}: the flip-book '{}' has no frame {}, so it stops before '{}'; "
                                               "number its frames 1, 2, 3... without a gap",
                                               file.string(), picture->Line(), book, number - 1, picture->Id()));
    }
}

/// An item's own picture in its location's items sheet (`Kite` in park-items.svg) stands on its origin, which is where
/// the item is put and where it rests on what holds it. Drawn far from there, it would hover or sink. Its parts
/// (`Basket-front`) count with it.
void CheckItemsStandOnTheirOrigin(const Sheet& sheet, const fs::path& file, std::vector<std::string>& problems) {
    // In world units, as bounds are.
    constexpr float Reach = 1;
    if (!file.stem().string().ends_with("-items")) return;
    for (const SheetPicture& picture : sheet.Pictures()) {
        const std::string& id = picture.Id();
        if (id.empty() || !std::isupper(static_cast<unsigned char>(id[0])) || id.find('-') != std::string::npos)
            continue;
        // A copy, because the parts widen it. The dash in the prefix lets `Kite-tail` count but
        // not `Kites`, and empty parts are left out so that their bounds do not stretch it.
        Rect bounds = picture.Bounds();
        if (bounds.max.x <= bounds.min.x) continue;
        for (const SheetPicture& part : sheet.Pictures())
            if (part.Id().starts_with(id + "-") && part.Bounds().max.x > part.Bounds().min.x)
                bounds = bounds.Including(part.Bounds().min).Including(part.Bounds().max);
        // Each is the distance from the origin to the nearest edge on that side, and negative
        // where the picture reaches past it. Bounds with y from 1.5 to 3 give above 1.5, which is
        // too far; y from -0.2 to 2 gives -0.2 above and -2 below, which passes.
        const float above = bounds.min.y, below = -bounds.max.y;
        const float aside = std::max(bounds.min.x, -bounds.max.x);
        if (above <= Reach && below <= Reach && aside <= Reach) continue;
        const float units = Picture::UnitsPerWorldUnit;
        const std::string how = above > Reach   ? fmt::format("{:.0f} units above", above * units)
                                : below > Reach ? fmt::format("{:.0f} units below", below * units)
                                                : fmt::format("{:.0f} units beside", aside * units);
        problems.push_back(fmt::format("{}:{}: the item's picture '{}' is drawn {} its origin, so the item would "
                                       "hover or sink where it is put; draw it standing on the origin",
                                       file.string(), picture.Line(), id, how));
    }
}

} // namespace

std::vector<std::string> SheetLibrary::Check() {
    std::vector<std::string> problems = duplicates;
    for (auto& [stem, entry] : entries) {
        const Sheet& sheet = Load(entry);
        problems.insert(problems.end(), sheet.Problems().begin(), sheet.Problems().end());
        for (const SheetPicture& picture : sheet.Pictures()) {
            const Rect& bounds = picture.Bounds();
            if (bounds.max.x <= bounds.min.x || bounds.max.y <= bounds.min.y)
                problems.push_back(
                    fmt::format("{}:{}: the picture '{}' is empty", entry.file.string(), picture.Line(), picture.Id()));
        }
        // Shared sheets are exempt, so gaps in their numbered pictures are not reported.
        if (std::ranges::find(shared, &entry) == shared.end()) CheckFlipBooks(sheet, entry.file, problems);
        CheckItemsStandOnTheirOrigin(sheet, entry.file, problems);
    }
    return problems;
}

// Reads at most one sheet a call, so the caller can spread the work; the call that reads the last
// one still returns true. `readAhead` is changed outside the lock, so calls must not overlap each
// other, though other threads may load sheets meanwhile. isRead has to release the mutex before
// Load takes it, as a std::mutex cannot be locked twice by one thread.
bool SheetLibrary::ReadAheadShared() {
    const auto isRead = [this](const Entry* entry) {
        const std::scoped_lock lock(loading);
        return entry->sheet != nullptr;
    };
    while (readAhead < shared.size() && isRead(shared[readAhead])) ++readAhead;
    if (readAhead == shared.size()) return false;
    Load(*shared[readAhead++]);
    return true;
}

// The lock is held while the file is parsed, so two threads that want the same sheet get one
// object, and a thread that wants another sheet waits as well. The sheet is never replaced, so the
// reference lasts as long as the library.
const Sheet& SheetLibrary::Load(Entry& entry) {
    const std::scoped_lock lock(loading);
    if (!entry.sheet) entry.sheet = std::make_unique<Sheet>(entry.file, palette);
    return *entry.sheet;
}
