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
    /// The file as this app last read or wrote it: empty when there was none. The document is this and what the
    /// child has done since.
    std::optional<std::string> syncedText;
    /// The bytes of a file found damaged, which are no sibling's save.
    std::optional<std::string> damagedText;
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

/// Keeps a save that has been written and read back whole beside the save, unless the copy there has its bytes
/// already. The save is on the disk, so the copy need not wait for it.
void KeepAsLastGood(const std::string& text) {
    const std::string path = SaveDataManager::GetLastGoodPath();
    if (Files::Read(path) == text) return;
    if (const FileResult kept = Files::WriteAtomically(path, text, Durability::BetweenProcesses); !kept)
        Log::Warning("SaveDataManager: the save that loaded well cannot be kept. {}", kept.error);
}

/// A text that reads as a document but has no world in it, such as an empty map, is no save: every app that writes
/// one stamps it and puts its locations in it.
bool HoldsAWorld(const SaveDatabase& database) {
    const SaveDataSignature& signature = database.signature;
    const bool isStamped = !signature.timeStamp.value_or("").empty() || signature.dataVersionNo != 0 ||
                           signature.gameDataVersionDictionary;
    return isStamped &&
           std::ranges::any_of(database.HierarchyData, [](const auto& entry) { return entry.first != DockLocationId; });
}

std::shared_ptr<SaveDatabase> ParseWorld(std::string text) {
    auto database = Parse(std::move(text));
    if (database && !HoldsAWorld(*database)) {
        Log::Warning("Failed to load savedata : the file holds no world");
        return nullptr;
    }
    return database;
}

/// The last save that was written and read back whole, for one that is damaged or gone.
std::shared_ptr<SaveDatabase> ReadLastGood(std::string_view why) {
    std::optional<std::string> text = Files::Read(SaveDataManager::GetLastGoodPath());
    if (!text) return nullptr;
    auto database = ParseWorld(*text);
    if (!database) return nullptr;
    Log::Warning("SaveDataManager: the save file is {}; the last one that was saved whole is loaded instead.", why);
    state->syncedText = std::move(*text);
    return database;
}

/// Held while the file is written or read, so that two apps of the family never write at once and an app that reads
/// waits for a save under way. A killed app holds it no longer.
FileLock LockTheSave(std::string_view doing) {
    FileLock lock(SaveDataManager::GetLockPath(),
                  std::chrono::milliseconds(int(SaveDataManager::LongestLockWait * 1000)));
    if (!lock.IsHeld())
        Log::Warning("SaveDataManager: the save was not free after {} s, {} all the same. {}",
                     SaveDataManager::LongestLockWait, doing, lock.Error());
    return lock;
}

/// Reads the save, or the last good copy in its place, the lock being held.
void ReadSaveFile() {
    Log::Info("Reading savedata...");
    state->syncedText = "";
    state->damagedText.reset();
    std::error_code error;
    std::optional<std::string> text = Files::Read(SaveDataManager::GetSavePath(), error);
    if (!text) {
        const bool isMissing = error == std::errc::no_such_file_or_directory;
        state->isFileUnkept = !isMissing;
        Log::Write(isMissing ? LogLevel::Info : LogLevel::Warning, "Failed to load savedata : " + error.message());
        // A save that has gone while the last good one is there is a save lost, not a new world.
        state->saveDatabaseCache = ReadLastGood(isMissing ? "gone" : "unreadable");
    } else if ((state->saveDatabaseCache = ParseWorld(*text))) {
        // One that an earlier build wrote may have no copy yet.
        if (!Files::Exists(SaveDataManager::GetLastGoodPath())) KeepAsLastGood(*text);
        state->syncedText = std::move(*text);
    } else {
        // The damaged file is kept aside, as it is, before anything is written over it.
        state->isFileUnkept = !SaveDataManager::KeepCopyOfSaveFile();
        state->damagedText = std::move(*text);
        state->saveDatabaseCache = ReadLastGood("damaged");
        if (!state->saveDatabaseCache)
            Log::Warning("SaveDataManager: Error loading savedata, resetting to defaultData.");
    }
    if (state->saveDatabaseCache) TryCleanOldGameData(*state->saveDatabaseCache);
}

/// Writes the world that this app has made from its defaults, as neither the save nor the last good copy gave one,
/// while it still holds the lock that it read under: a sibling that starts at the same moment then finds this world
/// and takes it up, and the two never begin a world each. Nothing has been played in it yet, so the file need not
/// outlast a power cut.
void WriteFirstWorld(SaveDatabase& database) {
    Log::Info("Writing the first savedata...");
    database.SetSignature(SaveDataManager::GameDataVersion);
    SaveDataManager::SaveDataModifier(SaveDataManager::SaveDataStartState);
    std::string text;
    const bool isWritten = DataStorage::StoreObjectToFile(database, SaveDataManager::GetSavePath(), state->printed,
                                                          &text, Durability::BetweenProcesses);
    SaveDataManager::SaveDataModifier(SaveDataManager::SaveDataEndState);
    if (isWritten)
        state->syncedText = std::move(text);
    else
        Log::Warning("SaveDataManager: the new world cannot be written yet; the next save tries again.");
}

/// What is to be written: this app's document, with what a sibling wrote since this app last read the file or saved
/// taken in, so that the save undoes none of it. The document itself stays this app's own, and `own` is given its
/// text, which the next save compares with: a part that this app changes no more goes on being the sibling's.
std::shared_ptr<SaveDatabase> WithSiblingsChanges(const std::shared_ptr<SaveDatabase>& ours,
                                                  std::optional<std::string>& own) {
    std::optional<std::string> now = Files::Read(SaveDataManager::GetSavePath());
    if (!now || !state->syncedText || *now == *state->syncedText || now == state->damagedText) return ours;
    const std::string writer = EnumName(SaveDataManager::LoadDataModifier());
    auto theirs = ParseWorld(std::move(*now));
    if (!theirs) {
        Log::Warning("SaveDataManager: the save that {} left cannot be read; this app's world is written over it.",
                     writer);
        return ours;
    }
    std::shared_ptr<SaveDatabase> base = state->syncedText->empty() ? nullptr : Parse(*state->syncedText);
    if (!base) base = std::make_shared<SaveDatabase>();
    own = Json::WriteValue(*ours);
    auto merged = Parse(*own);
    if (!merged) return ours;
    const SaveDatabase::SiblingChanges changes = merged->TakeChangesOfSibling(*base, std::move(*theirs));
    Log::Info("SaveDataManager: {} parts of the world that {} changed are taken in.", changes.taken, writer);
    if (!changes.kept.empty())
        Log::Warning("SaveDataManager: {} fell between the parts that this app and {} changed, and are kept.",
                     Join(changes.kept, ", "), writer);
    if (!changes.clashes.empty())
        Log::Warning("SaveDataManager: {} changed both here and by {}, stays as this app has it.",
                     Join(changes.clashes, ", "), writer);
    return merged;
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

std::string SaveDataManager::GetLockPath() {
    return SharedPath(SaveDataLockName);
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
    // Held until a world made here is in the file.
    const FileLock lock = LockTheSave("reading it");
    ReadSaveFile();
    // A damaged file that could not be kept aside is written over by no one.
    const bool isNewWorld = !cache && !state->isFileUnkept;
    if (!cache) cache = std::make_shared<SaveDatabase>();
    FilterOutInvalidGameData(*cache);
    AssureDatabaseContainsNativeGameData(*cache);
    AssureDatabaseContainsNativeAnimals(*cache);
    if (isNewWorld) WriteFirstWorld(*cache);
    return cache;
}

bool SaveDataManager::SaveData(const std::shared_ptr<SaveDatabase>& database) {
    Log::Info("Writing savedata...");
    state->saveDatabaseCache = database;
    const FileLock lock = LockTheSave("writing it");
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
    std::optional<std::string> own;
    const std::shared_ptr<SaveDatabase> written = WithSiblingsChanges(database, own);
    database->SetSignature(GameDataVersion);
    if (written != database) written->SetSignature(GameDataVersion);

    SaveDataModifier(SaveDataStartState);
    std::string text;
    const bool isWritten = DataStorage::StoreObjectToFile(*written, GetSavePath(), state->printed, &text);
    SaveDataModifier(SaveDataEndState);
    if (!isWritten) return false;
    if (Files::Read(GetSavePath()) != text) {
        Log::Error("Problem during saving, current process not saved.\nThe save file does not read back as written.");
        return false;
    }
    KeepAsLastGood(text);
    state->syncedText = own ? std::move(*own) : std::move(text);
    return true;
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
    if (ContainsText(Files::Read(GetModifierSavePath()).value_or(""), SaveDataEndState)) return true;
    // A writer holds the lock until the note says that it has finished; one that was stopped while writing holds it
    // no longer.
    return !FileLock::IsTaken(GetLockPath());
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
