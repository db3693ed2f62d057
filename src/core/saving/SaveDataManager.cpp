#include "core/saving/SaveDataManager.h"

#include "content/characters/Animal.h"
#include "core/saving/DataStorage.h"
#include "core/saving/SaveDataParseManager.h"
#include "core/saving/WorldUpgrade.h"
#include "core/scenes/LinkerGameGlobalManager.h"
#include "core/scenes/ids/UniqueIDGenerator.h"
#include "engine/assets/Assets.h"
#include "engine/data/Settings.h"
#include "shell/game/family/AppFamily.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/family/QZApplicationLinkerManager.h"
#include "shell/game/services/OddmerePlayerPrefsHelper.h"

namespace {

struct State {
    std::shared_ptr<SaveDatabase> saveDatabaseCache;
    /// This app's starting world as its file gives it, read straight into a fresh database each time that one is
    /// asked for: the text is a fraction of the size of its tree.
    std::optional<std::string> defaultText;
    std::shared_ptr<const SaveDatabase> sharedDefaults;
    /// The file could not be understood, and no copy of it exists yet.
    bool isFileUnkept = false;
    /// Most of the world is as it was at the last save.
    PrintedRecords printed;
};

constinit PerRun<State> state;

std::string SharedPath(std::string_view name) {
    QZApplicationLinkerManager::AndroidMigrateSaveFile(name);
    const std::string group = Settings::Get("saving.groupIdentifier").AsText();
    return fmt::format("{}/{}", QZApplicationLinkerManager::GetSharedFolderPath(group), name);
}

/// Named after its contents, so that meeting one damaged file again and again makes one copy.
std::filesystem::path KeptPath(std::string_view seed) {
    return std::filesystem::path(SaveDataManager::GetSavePath())
        .replace_filename(fmt::format("savedata.kept-{}.json", UniqueIDGenerator::DeriveID(seed)));
}

/// For a file that cannot be copied, because it cannot be read or the disk is full.
bool MoveSaveFileAside() {
    std::filesystem::path aside;
    do aside = KeptPath(UniqueIDGenerator::GenerateID());
    while (Files::Exists(aside));
    std::error_code error;
    std::filesystem::rename(SaveDataManager::GetSavePath(), aside, error);
    return !error;
}

std::shared_ptr<SaveDatabase> Parse(std::string text) {
    try {
        auto database =
            DataStorage::LoadObjectFromString<SaveDatabase>(SaveDataParseManager::TryParseSaveData(std::move(text)));
        if (database) database->Validate();
        // What an older build saved goes where this one's scenes and kits have it now.
        if (database) WorldUpgrade::Apply(*database);
        return database;
    } catch (const std::exception& failure) {
        Log::Warning("Failed to load savedata : {}", failure.what());
        return nullptr;
    }
}

/// Removes this app's world when an older version of this app wrote it, after keeping a copy of the file. Another
/// game's version says nothing about this one's, and a sibling's data is never this app's to remove.
void TryCleanOldGameData(SaveDatabase& database) {
    int highest = SaveDataManager::GameDataVersion;
    for (const Games game : AppFamily::Areas())
        highest = std::max(highest, database.signature.TryGetGameDataVersion(game).value_or(0));
    Log::Info("SaveDataManager: highest game data version is {}.", highest);

    const Games own = OddmereGameName::GameName();
    const std::optional<int> version = database.signature.TryGetGameDataVersion(own);
    if (!version || *version >= SaveDataManager::GameDataVersion) return;
    Log::Info("SaveDataManager: save data of {} ({}) is out of date, clean old game data.", EnumName(own), *version);
    if (!SaveDataManager::KeepCopyOfSaveFile()) {
        Log::Warning("SaveDataManager: the old data of {} stays, as no copy of it can be kept.", EnumName(own));
        return;
    }
    database.RemoveDataOfGame(EnumName(own));
}

/// Keeps a file that has loaded well beside the save, unless the copy there has its bytes already. The save is on
/// the disk, so the copy need not wait for it.
void KeepAsLastGood(const std::string& text) {
    const std::string path = SaveDataManager::GetLastGoodPath();
    if (Files::Read(path) == text) return;
    if (const FileResult kept = Files::WriteAtomically(path, text, Durability::BetweenProcesses); !kept)
        Log::Warning("SaveDataManager: the save that loaded well cannot be kept. {}", kept.error);
}

/// The last file that loaded well, for a save that is damaged.
std::shared_ptr<SaveDatabase> ReadLastGood() {
    std::optional<std::string> text = Files::Read(SaveDataManager::GetLastGoodPath());
    if (!text) return nullptr;
    auto database = Parse(std::move(*text));
    if (database)
        Log::Warning("SaveDataManager: the save file is damaged; the last one that loaded well is loaded instead.");
    return database;
}

void ReadSaveFile() {
    Log::Info("Reading savedata...");
    std::error_code error;
    std::optional<std::string> text = Files::Read(SaveDataManager::GetSavePath(), error);
    if (!text) {
        state->isFileUnkept = error != std::errc::no_such_file_or_directory;
        Log::Write(state->isFileUnkept ? LogLevel::Warning : LogLevel::Info,
                   "Failed to load savedata : " + error.message());
        if (state->isFileUnkept) state->saveDatabaseCache = ReadLastGood();
        return;
    }

    state->saveDatabaseCache = Parse(*text);
    if (state->saveDatabaseCache) {
        KeepAsLastGood(*text);
    } else {
        // The damaged file is kept aside, as it is, before anything is written over it.
        state->isFileUnkept = !SaveDataManager::KeepCopyOfSaveFile();
        state->saveDatabaseCache = ReadLastGood();
        if (!state->saveDatabaseCache)
            Log::Warning("SaveDataManager: Error loading savedata, resetting to defaultData.");
    }
    if (state->saveDatabaseCache) TryCleanOldGameData(*state->saveDatabaseCache);
}

void FilterOutInvalidGameData(SaveDatabase& database) {
    for (const std::string& name : std::vector(database.SavedGames)) {
        const std::optional<Games> game = ParseEnum<Games>(name);
        // Whether the app of a game that only a newer app knows is there, this one cannot tell.
        if (!game || game == Games::Shared || game == OddmereGameName::GameName()) continue;
        if (QZApplicationLinkerManager::HasApplicationInstalled(OddmereApplicationLinkerHelper::GetAppURL(*game)))
            continue;
        Log::Info("User does not have game {}, removing relevant data from savefile.", name);
        database.RemoveDataOfGame(name);
    }
}

void ForgetDiscoveries() {
    Animal::SecretAnimalDictionary().clear();
    OddmerePlayerPrefsHelper::Instance().SaveFirstlyOpenShareMap(true);
    OddmerePlayerPrefsHelper::Instance().SaveLookPetsShareMapTimes(0);
}

void AssureDatabaseContainsNativeGameData(SaveDatabase& database) {
    if (Contains(database.SavedGames, SaveDataManager::CurrentGameName())) {
        Log::Info("Savedata possessess native game data, continuing.");
        return;
    }
    Log::Info("Savedata does not possess native game data.");
    ForgetDiscoveries();
    Log::Info("Loading in default game data.");
    database.InsertDefaultGameData(std::move(*SaveDataManager::LoadDefaultData()));
}

void AssureDatabaseContainsNativeAnimals(SaveDatabase& database) {
    Log::Info("Assuring database contains all native animals.");
    if (database.LacksSomethingOf(*SaveDataManager::DefaultData()))
        database.CompleteFrom(std::move(*SaveDataManager::LoadDefaultData()));
}

} // namespace

std::string SaveDataManager::CurrentGameName() {
    return EnumName(OddmereGameName::GameName());
}

std::string SaveDataManager::GetSavePath() {
    return SharedPath(SaveDataName);
}

std::string SaveDataManager::GetLastGoodPath() {
    return SharedPath(SaveDataLastGoodName);
}

std::string SaveDataManager::GetModifierSavePath() {
    return SharedPath(SaveDataModifierName);
}

std::shared_ptr<SaveDatabase> SaveDataManager::LoadData(bool reload) {
    auto& cache = state->saveDatabaseCache;
    if (cache && !reload) {
        Log::Info("Reading cached savedata...");
        return cache;
    }
    ReadSaveFile();
    if (!cache) cache = std::make_shared<SaveDatabase>();
    FilterOutInvalidGameData(*cache);
    AssureDatabaseContainsNativeGameData(*cache);
    AssureDatabaseContainsNativeAnimals(*cache);
    return cache;
}

bool SaveDataManager::SaveData(const std::shared_ptr<SaveDatabase>& database) {
    Log::Info("Writing savedata...");
    state->saveDatabaseCache = database;
    if (state->isFileUnkept && !KeepCopyOfSaveFile() && !MoveSaveFileAside()) {
        Log::Error("Problem during saving, current process not saved.\nThe unreadable save file cannot be set aside.");
        return false;
    }
    state->isFileUnkept = false;

    const LinkerGameGlobalManager::Globals& globals = LinkerGameGlobalManager::Values();
    database->CurrentSeason = globals.CurrentSeason;
    database->CurrentSeasonVersion = globals.CurrentSeasonVersion;
    database->ShowAtlantisAndDesert = globals.ShowAtlantisAndDesert;
    database->ShowAtlantisAndDesertVersion = globals.ShowAtlantisAndDesertVersion;
    database->SetSignature(GameDataVersion);

    SaveDataModifier(SaveDataStartState);
    const bool isWritten = DataStorage::StoreObjectToFile(*database, GetSavePath(), state->printed);
    SaveDataModifier(SaveDataEndState);
    return isWritten;
}

void SaveDataManager::DeleteSaveData() {
    Log::Info("Deleting local savedata...");
    DataStorage::DeleteFile(GetSavePath());
    DataStorage::DeleteFile(GetLastGoodPath());
    DataStorage::DeleteFile(GetModifierSavePath());
    state->saveDatabaseCache = nullptr;
    ForgetDiscoveries();
}

bool SaveDataManager::KeepCopyOfSaveFile() {
    std::error_code error;
    const std::optional<std::string> bytes = Files::Read(GetSavePath(), error);
    if (!bytes) return error == std::errc::no_such_file_or_directory;

    const std::filesystem::path copy = KeptPath(*bytes);
    const FileResult kept = Files::WriteAtomically(copy, *bytes);
    if (kept)
        Log::Warning("SaveDataManager: the save file is kept as {}.", copy.string());
    else
        Log::Warning("SaveDataManager: no copy of the save file can be made. {}", kept.error);
    return bool(kept);
}

void SaveDataManager::SaveDataModifier(std::string_view saveState) {
    Log::Info("Writing savedata modifier...");
    // Only a running sibling reads the note, to tell who wrote last and whether a save is under way. After a power
    // cut none runs, and an old note or an empty one (read as this app's own) is what siblings meet already. The
    // world file that it speaks of is on the disk before the note says that the save is done.
    DataStorage::StoreText(fmt::format("{}_{}", CurrentGameName(), saveState), GetModifierSavePath(),
                           Durability::BetweenProcesses);
}

Games SaveDataManager::LoadDataModifier() {
    Log::Info("Reading savedata modifier...");
    std::error_code error;
    const std::optional<std::string> text = Files::Read(GetModifierSavePath(), error);
    if (!text) {
        Log::Info("Failed to load savedata modifier: {}", error.message());
        return OddmereGameName::GameName();
    }
    const std::string name = text->substr(0, text->find('_'));
    if (const auto game = ParseEnum<Games>(name, true)) return *game;
    if (const auto number = ParseInt(name)) return Games(*number);
    Log::Info("Failed to parse loaded modifier : {} to game enum, using current game.", *text);
    return OddmereGameName::GameName();
}

bool SaveDataManager::IsDataModifiedOutside() {
    return LoadDataModifier() != OddmereGameName::GameName();
}

bool SaveDataManager::IsFinishSaveData() {
    return ContainsText(Files::Read(GetModifierSavePath()).value_or(""), SaveDataEndState);
}

std::string SaveDataManager::WriteStamp() {
    std::error_code ignored;
    const std::string path = GetSavePath();
    return fmt::format("{} {} {}", Files::Read(GetModifierSavePath()).value_or(""),
                       std::filesystem::file_size(path, ignored),
                       std::filesystem::last_write_time(path, ignored).time_since_epoch().count());
}

std::shared_ptr<SaveDatabase> SaveDataManager::LoadDefaultData() {
    if (!state->defaultText) state->defaultText = Assets::ReadText(DefaultDataFileName()).value_or("");
    if (auto defaults = DataStorage::LoadObjectFromString<SaveDatabase>(*state->defaultText)) return defaults;
    Log::Error("Error: No default data found of this game.");
    return std::make_shared<SaveDatabase>();
}

std::shared_ptr<const SaveDatabase> SaveDataManager::DefaultData() {
    if (!state->sharedDefaults) state->sharedDefaults = LoadDefaultData();
    return state->sharedDefaults;
}

void SaveDataManager::UseDefaultData(std::string_view json) {
    state->defaultText = std::string(json);
    state->sharedDefaults = nullptr;
}

std::string SaveDataManager::DefaultDataFileName() {
    return DefaultDataFileName(CurrentGameName());
}

std::string SaveDataManager::DefaultDataFileName(std::string_view gameName) {
    return fmt::format("defaultsavedata{}.json", gameName);
}

std::string SaveDataManager::SerializeDefaultData(SaveDatabase& defaults) {
    Log::Info("Writing default savedata...");
    defaults.SetSignature(GameDataVersion);
    // Who built the game is none of a player's business, and would make two builds differ.
    defaults.signature.modifier = "";
    return Json::WriteValue(defaults, Json::Layout::Indented);
}
