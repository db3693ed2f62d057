/*
 * Upgrades a save as plain text, without building any objects from it. The layout version found in
 * the text picks the first upgrade to run, and each upgrade feeds its result to the next. A text
 * whose version is past the table's end comes back unchanged.
 */
#include "core/saving/SaveDataParseManager.h"

#include <charconv>

namespace {

constexpr std::string_view VersionDataTag = "dataVersionNo";

/// The first layout was indented, and named classes without their namespace.
std::string SaveDataParserV1(std::string text) {
    // The left names must match the old files letter for letter, hence BookSavaData.
    constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"ItemSaveData", "Core.ItemSaveData"},
        {"DrinkableSaveData", "Core.DrinkableSaveData"},
        {"StreetHouse1Sofa+StreetHouse1SofaSaveData", "Street.StreetHouse1SofaSaveData"},
        {"AnimalSaveData", "Core.AnimalSaveData"},
        {"AnimalGlassesSaveData", "Core.AnimalGlassesSaveData"},
        {"ConsumeableSaveData", "Core.ConsumeableSaveData"},
        {"StreetHouse1PlateSaveData", "Street.StreetHouse1PlateSaveData"},
        {"StreetHouse1ForkSaveData", "Street.StreetHouse1ForkSaveData"},
        {"RadioSaveData", "Street.RadioSaveData"},
        {"BookSavaData", "Core.BookSaveData"},
        {"WearableSaveData", "Core.WearableSaveData"},
        {"StreetHouse1WashingMachine+StreetHouse1WashingMachineData", "Street.StreetHouse1WashingMachineData"},
        {"AnimalHatSaveData", "Core.AnimalHatSaveData"},
        {"CameraSaveData", "Core.CameraSaveData"},
        {"ToyBallSaveData", "Street.ToyBallSaveData"},
        {"ToothbrushSaveData", "Street.ToothbrushSaveData"},
        {"DockData", "Core.DockData"},
    };
    Log::Info("Start implementing namespaced at {}", Time::RealNow());
    // The closing quote is part of the pattern, so a name matches only as a whole, and one already
    // rewritten is not matched again: "ItemSaveData" becomes "QZ.Oddmere.Core.ItemSaveData".
    for (const auto& [from, to] : Names)
        text = ReplaceAll(std::move(text), fmt::format(R"("$type": "{}")", from),
                          fmt::format(R"("$type": "QZ.Oddmere.{}")", to));
    Log::Info("Finished implementing namespaced at {}", Time::RealNow());
    return text;
}

using SaveDataParser = std::string (*)(std::string);
/// Each upgrades the layout whose version is its index.
constexpr SaveDataParser Parsers[] = {&SaveDataParserV1};

} // namespace

int SaveDataParseManager::Upgrades() {
    return int(std::size(Parsers));
}

std::string SaveDataParseManager::TryParseSaveData(std::string source) {
    const int version = GetDataVersion(source);
    // Checked before the loop, where a negative number would turn into a huge size_t and skip
    // every upgrade.
    if (version < 0) Fail("there is no layout {}", version);
    for (size_t step = version; step < std::size(Parsers); ++step) source = Parsers[step](std::move(source));
    return source;
}

int SaveDataParseManager::GetDataVersion(std::string_view source) {
    const size_t tag = source.find(VersionDataTag);
    if (tag == source.npos) return 0;
    // With nothing after the tag the search gives npos, which min cuts to the size, leaving an
    // empty view.
    source.remove_prefix(std::min(source.find_first_not_of("\": \t\r\n", tag + VersionDataTag.size()), source.size()));

    int version = 0;
    // A failed read, overflow included, leaves version at 0, so the text then goes through all
    // upgrades.
    if (std::from_chars(source.data(), source.data() + source.size(), version).ec != std::errc())
        Log::Error("Problem reading savedata version : no number follows the tag");
    return version;
}
