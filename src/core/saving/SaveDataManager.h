#pragma once

#include "core/saving/SaveDatabase.h"

/// Owns the save file that the family's apps share, the note beside it that says who wrote last, and this app's
/// default data. A file that cannot be understood is never overwritten before its bytes are kept under another name,
/// and the last save that was written whole, kept beside it, is loaded in its place. Apps of the family that run at
/// once take turns at the file, and each save takes in what a sibling wrote since this app last read it.
class SaveDataManager {
public:
    static constexpr std::string_view SaveDataStartState = "Start";
    static constexpr std::string_view SaveDataEndState = "End";
    static constexpr std::string_view SaveDataName = "savedata.json";
    static constexpr std::string_view SaveDataModifierName = "savedatamodifier.json";
    /// The last save file that loaded well, which a damaged one falls back on.
    static constexpr std::string_view SaveDataLastGoodName = "savedata.lastgood.json";
    /// Held by the app that writes or reads the save.
    static constexpr std::string_view SaveDataLockName = "savedata.lock";
    /// How long an app waits for a sibling's save.
    static constexpr float LongestLockWait = 5;
    /// Data of a game with a lower version than any other game's is removed.
    static constexpr int GameDataVersion = 8;

    static std::string CurrentGameName();
    static std::string GetSavePath();
    static std::string GetModifierSavePath();
    static std::string GetLastGoodPath();
    static std::string GetLockPath();

    /// The document in use, completed with this app's default data. A reload makes a new one.
    static std::shared_ptr<SaveDatabase> LoadData(bool reload = false);
    /// False when the document is not safely on the disk.
    static bool SaveData(const std::shared_ptr<SaveDatabase>& database);
    /// Starts the world of all four apps afresh.
    static void DeleteSaveData();
    /// Keeps the file's bytes under a name of their own in the same folder. True too when there is no file.
    static bool KeepCopyOfSaveFile();

    /// Tells the running siblings that this app starts or has finished writing. It need not last through a power cut.
    static void SaveDataModifier(std::string_view saveState);
    /// The game that wrote last; this app's when that is not known.
    static Games LoadDataModifier();
    static bool IsDataModifiedOutside();
    static bool IsFinishSaveData();
    /// A text that is another one after any app has written.
    static std::string WriteStamp();

    /// A new copy of this app's default data.
    static std::shared_ptr<SaveDatabase> LoadDefaultData();
    /// The run's own copy, to read from.
    static std::shared_ptr<const SaveDatabase> DefaultData();
    /// For tools and tests: this run's default data, in place of the packaged file.
    static void UseDefaultData(std::string_view json);
    static std::string DefaultDataFileName();
    /// That of any app of the family, by its name.
    static std::string DefaultDataFileName(std::string_view gameName);
    /// Stamps default data and gives the text of its file.
    static std::string SerializeDefaultData(SaveDatabase& defaults);
};
