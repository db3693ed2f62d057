#pragma once

#include "common/input/TouchSimulators.h"
#include "engine/Prelude.h"

#include <filesystem>

class ActionArea;
class Camera;
class ItemDraggable;

/// Lets the game play itself for testers: it drags random items onto random drop areas with synthetic fingers that
/// go the way of real ones, now and then only taps them, and can take characters out of the dock. Each error that is
/// logged meanwhile leaves a screenshot and the lines before it in a folder of QALogs/; when it is switched off, the
/// whole log goes to a session file there.
class QATest : public Component {
public:
    NESTED_ENUM(TestTarget, Clothes, Food, Animal, Accessoires, Random, Custom);

    /// A synthetic finger on its way from an item to its target.
    struct FakeDragData {
        Ref<ItemDraggable> item;
        /// In the world.
        Vec3 targetPosition{0};
        /// Where the finger is, in screen pixels.
        Vec2 position{0};
        std::shared_ptr<SimulatedFinger> touch;
        float timeToLerp = 0;
        float lerpTimer = 0;
        /// -1 for a drag, else the frames left until the finger lifts.
        int tap = -1;
    };

    static constexpr std::string_view QAPath = "QALogs/";
    static constexpr int TapFrames = 5;
    static constexpr int MostPickTries = 50;
    static constexpr float ReleasePixels = 5;
    static constexpr float LiftUnits = 0.5f;
    static constexpr int LinesBeforeError = 7;

    static void Describe(Type<QATest>& type);

    void StartTest();
    void StopTest();
    bool IsRunning() const { return isRunning; }

    float DragSpeed() const { return dragSpeed; }
    void SetDragSpeed(float speed) { dragSpeed = speed; }
    int MultiTouch() const { return multiTouch; }
    void SetMultiTouch(int count) { multiTouch = count; }
    bool InScreenItemsOnly() const { return inScreenItemsOnly; }
    void SetInScreenItemsOnly(bool on) { inScreenItemsOnly = on; }
    bool RandomPosInArea() const { return randomPosInArea; }
    void SetRandomPosInArea(bool on) { randomPosInArea = on; }
    bool InvolveDock() const { return involveDock; }
    void SetInvolveDock(bool on) { involveDock = on; }
    bool InvolveTaps() const { return involveTaps; }
    void SetInvolveTaps(bool on) { involveTaps = on; }
    TestTarget GetTestTarget() const { return testTarget; }
    void SetTestTarget(TestTarget target) { testTarget = target; }
    bool FilterAreas() const { return filterAreas; }
    void SetFilterAreas(bool on) { filterAreas = on; }
    bool FilterItems() const { return filterItems; }
    void SetFilterItems(bool on) { filterItems = on; }
    const std::vector<const TypeInfo*>& TargetItemTypes() const { return targetItemTypes; }
    void SetTargetItemTypes(std::vector<const TypeInfo*> types) { targetItemTypes = std::move(types); }
    const std::vector<const TypeInfo*>& TargetAreaTypes() const { return targetAreaTypes; }
    void SetTargetAreaTypes(std::vector<const TypeInfo*> types) { targetAreaTypes = std::move(types); }

    // What a run found to play with, and where it is.
    const std::vector<Ref<ActionArea>>& SceneAreas() const { return sceneAreas; }
    const std::vector<Ref<ItemDraggable>>& SceneItems() const { return sceneItems; }
    const std::vector<FakeDragData>& CurrentDrags() const { return currentDrags; }
    const std::string& SessionDatePath() const { return sessionDatePath; }
    /// Where the logs go: QALogs/ in the app's own folder.
    static std::filesystem::path LogsFolder();

    // The scheduled steps, by their names.
    void DragRandomItem();
    void TryTakeAnimalFromDock();
    void TakeAnimalFromDock();

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    void Initialize();
    void GetTargetAreas();
    void GetTargetItems();
    Ref<ItemDraggable> GetRandomActiveItem() const;
    Ref<ActionArea> GetRandomTargetArea() const;
    /// Whether a pick may be taken: active, shown, and in view when that is asked for.
    bool IsPickable(const Component& candidate, bool isActiveState) const;
    Vec3 TargetIn(Ref<ActionArea> area) const;
    void StartDrag(Ref<ItemDraggable> item, Vec3 target, float timeToLerp, int tap);
    /// A finger id that no live touch and no drag of this test has.
    int FreeFingerId() const;
    static Ref<Camera> MainCamera();
    void HandleLog(LogLevel level, const std::string& message);
    Routine CaptureScreen(std::filesystem::path file);
    void WriteSessionLog();

    float dragSpeed = 1;
    int multiTouch = 1;
    bool inScreenItemsOnly = false;
    bool randomPosInArea = false;
    bool involveDock = false;
    bool involveTaps = false;
    TestTarget testTarget = TestTarget::Random;
    bool filterAreas = false;
    bool filterItems = false;
    std::vector<const TypeInfo*> targetItemTypes;
    std::vector<const TypeInfo*> targetAreaTypes;

    std::vector<FakeDragData> currentDrags;
    std::vector<FakeDragData> finishedDrags;
    std::vector<Ref<ActionArea>> sceneAreas;
    std::vector<Ref<ItemDraggable>> sceneItems;
    int errorCounter = 0;
    std::string sessionDatePath;
    std::vector<std::string> logs;
    bool isRunning = false;
    bool isWritingError = false;
};
