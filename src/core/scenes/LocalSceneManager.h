#pragma once

#include "core/saving/records/PortalData.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

#include <unordered_set>

class AnimalDock;
class CameraController;
class DayNightController;
class ItemBase;
class ItemDraggableFrontPlan;
class QZPlane;
class RefSet;
class SaveDatabase;
class SceneBuilder;
class SoundPlayer;

/// The root and hub of a location: sets it up, rebuilds it from the save, and gathers it into the save again.
/// Its first holding area is the floor, which takes whatever has no other place.
class LocalSceneManager : public SaveableObjectStatic {
public:
    static void Describe(Type<LocalSceneManager>& type);

    /// Logs an error when the scene has none.
    static Ref<LocalSceneManager> Instance();
    /// Empty, without an error, in a scene that is no location.
    static Ref<LocalSceneManager> Find();

    void OnLoaded() override;
    void Initialize() override;
    /// Sets up the scene as it is authored and tells nobody: for making the default save.
    void InitializeForAuthoring();
    std::string HierarchyId() override;

    bool IsInitialized() const { return initialized; }
    /// The scene is being set up for the default save, not for play.
    bool IsAuthoring() const { return authoring; }
    bool SandBoxMode() const { return sandboxMode; }
    bool DontLoadData() const { return dontLoadData; }
    /// Every item that was set up in this scene, pooled ones too.
    const std::vector<Ref<ItemBase>>& ActiveItems() const { return activeItems; }
    Ref<SoundPlayer> GetSoundPlayer() const { return soundPlayer; }
    Ref<CameraController> GetCameraController() const { return cameraController; }
    Ref<AnimalDock> GetAnimalDock() const { return animalDock; }
    /// May be empty.
    Ref<DayNightController> GetDayNightController() const { return dayNightController; }
    Ref<ActionAreaAttach> FloorArea() const { return GetSaveableAreas().at(0); }

    void NotifyItemActivated(Ref<ItemBase> item);
    /// The item lost its place: it goes home at once, or when its home is next entered.
    void NotifyOrphanItem(Ref<ItemDraggable> orphan, bool returnImmediately = false);
    void NotifyCancelledOrphanItem(Ref<ItemDraggable> orphan);
    void NotifyAnimalTriggeredPortal(PortalData portal);

    /// Settles the scene and writes the save file. False when nothing was written.
    bool SaveSceneData();
    /// Ends every drag and lets all that is under way arrive (a meal is eaten, a fall lands), as before a save.
    void SettleScene();
    /// Hands the items back to the pool before the scene goes.
    void CleanDynamicItems();

    // For making the default save.
    void SaveSceneDefaultDataToDatabase(SaveDatabase& database);
    void SaveDefaultDockData(SaveDatabase& database);
    /// Registers the ids and doors of the static objects, and reports those that are not unique.
    void CleanUpStaticUids();

    /// The scene is set up and rebuilt.
    Event<> OnSceneInitialized;
    /// The last moment to settle what is under way.
    Event<> OnScenePreparingSave;

private:
    struct Orphan {
        /// Empty once it is in the pool, from where something else may take it.
        Ref<ItemDraggable> item;
        std::shared_ptr<SaveData> record;
    };

    bool SetsUpItself(Ref<Component> component) const override;
    void SetUpServices();
    void SetUpTree();
    void LoadLocalSaveData();
    void CleanOrphanItems();
    void SaveToDatabase(SaveDatabase& database);
    /// The active items that neither the scene nor the dock holds, as `held` says, nor one of those items.
    std::vector<Ref<ItemDraggable>> StrandedItems(const RefSet& held);

    bool sandboxMode = false;
    bool dontLoadData = false;
    bool logEnterEvent = true;
    Ref<QZPlane> dragPlane;
    Ref<AnimalDock> animalDock;
    Ref<ItemDraggableFrontPlan> frontPlan;
    Ref<SceneBuilder> sceneBuilder;
    Ref<CameraController> cameraController;
    Ref<DayNightController> dayNightController;
    Ref<SoundPlayer> soundPlayer;

    std::vector<Ref<ItemBase>> activeItems;
    std::unordered_set<Ref<ItemBase>> activeItemSet;
    /// Items that are part of the scene's data, and so come back by themselves.
    std::unordered_set<Ref<ItemDraggable>> authoredItems;
    std::vector<Orphan> orphanItems;
    std::vector<PortalData> portalData;
    bool initialized = false;
    bool authoring = false;
    bool curruptedScene = false;
};
