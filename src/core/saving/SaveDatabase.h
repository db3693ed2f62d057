#pragma once

#include "content/characters/AnimalType.h"
#include "content/props/daynight/TimeState.h"
#include "core/saving/HierarchyHelper.h"
#include "core/saving/SaveDataSignature.h"
#include "core/saving/records/PortalData.h"

struct AnimalSaveData;

/// The one document of all four apps: each location's records and tree, where each character is, and the items
/// that wait to go home. The public fields are the save file.
class SaveDatabase {
public:
    using Node = HierarchyHelper::Node;

    struct AnimalLocationData {
        static void Describe(Type<AnimalLocationData>& type);

        std::string UniqueDataID;
        int CurrentSceneID = 0;
        /// What a newer app wrote that this one does not know, to be written back.
        UnknownMembers unknownMembers;
    };

    /// A tree with the records of its nodes.
    struct Contents {
        Node hierarchy;
        RecordMap items;
    };

    static void Describe(Type<SaveDatabase>& type);
    /// The kind of character that a record is of; none for a record of anything else.
    static std::optional<AnimalType> CharacterTypeOf(const SaveData* record);

    /// For a document from outside: drops null entries, throws when a tree is no tree, and registers each character
    /// where its record is when the file says otherwise.
    void Validate();

    /// Replaces the location that the tree's root names, or the dock, and registers the characters in it.
    void SaveScene(const Node& hierarchy, const RecordList& records);
    /// As SaveScene. A character who lives in another location stays there, with what it now holds.
    void SaveDock(const Node& hierarchy, const RecordList& records) { SaveScene(hierarchy, records); }
    /// Moves characters, with what they hold, to the locations that doors sent them to.
    void AddPortalData(const std::vector<PortalData>& portals);
    void AddOrphinData(const std::shared_ptr<SaveData>& orphan);
    void RemoveOrphinData(const SaveData& orphan);
    void SaveTimeState(TimeState state);
    void SetSignature(int gameDataVersion);

    // Null when there is none.
    const RecordMap* GetSceneItemData(int sceneId) const { return ItemData.Find(sceneId); }
    const RecordMap* GetDockItemData() const { return GetSceneItemData(DockLocationId); }
    Node GetSceneHierarchyData(int sceneId) const;
    std::shared_ptr<SaveData> FindRecord(int sceneId, const std::string& id) const;
    /// What the dock shows in a location: every character who is not there.
    Contents GetDockData(int sceneId) const;
    /// The records in one game's locations, and the orphans of the running game.
    RecordMap GetGameItemData(int gameId) const;
    TimeState GetCurrentTimeState() const;

    /// Deletes what belongs to a game. Other games' items that were visiting it become orphans.
    void RemoveDataOfGame(const std::string& gameName);
    /// Adds a game's default data, whose records it takes over. Its characters come home from wherever they are.
    void InsertDefaultGameData(SaveDatabase&& defaults);
    /// Adds the default data of the locations that this lacks, and of the characters that it has lost.
    void CompleteFrom(SaveDatabase&& defaults);
    /// Whether CompleteFrom would find anything to do.
    bool LacksSomethingOf(const SaveDatabase& defaults) const;

    struct SiblingChanges {
        /// Parts that another app changed, which this one had left alone.
        int taken = 0;
        /// Parts that both changed, which stay as this app has them.
        std::vector<std::string> clashes;
        /// Things that fell between the parts, put back where the side that moved them has them.
        std::vector<std::string> kept;
    };
    /// Takes in what another app has changed in the file since it was `base`, which is `theirs` now: each part that
    /// only the other changed. What this app changed stays.
    SiblingChanges TakeChangesOfSibling(const SaveDatabase& base, SaveDatabase&& theirs);

    // An entry or record that only a newer app can read is kept as it stands, and written back.
    SaveDataSignature signature;
    KeepingMap<int, RecordMap> ItemData;
    OrderedMap<int, Node> HierarchyData;
    KeepingMap<AnimalType, AnimalLocationData> AnimalData;
    /// By the name of the game that they belong to.
    KeepingMap<std::string, RecordList> OrphanItems;
    std::vector<std::string> SavedGames;
    KeepingMap<Games, TimeState> DayNightData;
    OddmereSeason CurrentSeason = OddmereSeason::Normal;
    int CurrentSeasonVersion = -1;
    bool ShowAtlantisAndDesert = false;
    int ShowAtlantisAndDesertVersion = -1;
    UnknownMembers unknownMembers;

private:
    void AddHierarchy(int sceneId, const Node& hierarchy);
    void AddRecords(int sceneId, const RecordList& records);
    /// Files a record in its place in the location, which already holds one of that id only when the save has it twice.
    void AddData(std::shared_ptr<SaveData>& place, const std::shared_ptr<SaveData>& record);
    /// What filing the records of a location means for the orphans and the characters.
    void Settle(int sceneId, const RecordList& records);
    void ProcessAnimalData(const std::shared_ptr<AnimalSaveData>& animal);
    /// The home of one who is in the dock only as a visitor, or held by one: none for those who live in the dock.
    std::optional<int> VisitedHome(const std::string& id, int previous) const;
    void KeepAnimalAtHome(const std::shared_ptr<AnimalSaveData>& animal, int home);
    void SendThroughPortal(const PortalData& portal);
    void Rename(int sceneId, const std::string& oldId, const std::string& newId);
    /// What this app cannot read of what goes with it stays, on the floor.
    void Remove(int sceneId, const std::string& id, bool withChildren);
    /// Files kept records that have lost their place at the root of the location.
    void KeepOnTheFloor(int sceneId, const RecordMap& kept);
    /// Files again the kept records of a location that has been saved anew, where they were in `before`.
    void PutBack(int sceneId, const Node& before, const RecordMap& kept);
    RecordMap SubtreeRecords(int sceneId, const std::string& id) const;
    void ForgetOrphansIn(const RecordMap& records);
    /// Whether the character is filed where the registry says, with a record that this app can read.
    bool HasAnimal(AnimalType type) const;
    /// Whether the record of the registered character is one that only another app can read.
    bool IsKeptAnimal(AnimalType type) const;
    bool HoldsAnimal(AnimalType type) const;
    void RegisterAnimalsWhereTheyAre();
    static void NoteUnread(const SaveData& record, const std::string& where);

    void MergeLocation(int sceneId, const SaveDatabase& base, const SaveDatabase& theirs, SiblingChanges& changes);
    void KeepEachCharacterOnce();
    void AddSceneData(int sceneId, SaveDatabase& defaults);
    void AddToDock(AnimalType type, const SaveDatabase& defaults);
    void OverwriteAnimalLocationData(AnimalType type, SaveDatabase& defaults);
};
