/*
 * Runs an automatic play session with synthetic fingers. StartTest gathers the areas and items
 * that fit the settings and schedules the first steps by name; these pick an item and an area and
 * put a finger down. OnFrame then moves each finger, lifts it at its goal, and schedules the next
 * step, so the run keeps itself going until StopTest lifts the fingers and cancels what is
 * pending. Apart from that, log entries are collected while the component is active, with an extra
 * folder for an error and a session file at deactivation.
 */
#include "services/guard/qa/QATest.h"

#include "common/input/QZInput.h"
#include "content/characters/Animal.h"
#include "content/characters/dock/AnimalDock.h"
#include "content/characters/dock/AnimalDockArea.h"
#include "content/characters/dock/AnimalDockButton.h"
#include "content/items/wearables/ItemGlasses.h"
#include "content/items/wearables/ItemHat.h"
#include "content/items/wearables/ItemWearable.h"
#include "core/areas/ActionAreaDestroy.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/areas/character/ActionAreaAnimalMouth.h"
#include "core/areas/character/ActionAreaChangeHair.h"
#include "core/areas/character/ActionAreaGlasses.h"
#include "core/areas/character/ActionAreaHat.h"
#include "core/areas/character/ActionAreaWear.h"
#include "core/areas/kitchen/ActionAreaCombineFood.h"
#include "core/camera/CameraController.h"
#include "core/items/ItemDraggableFrontPlan.h"
#include "core/items/food/ItemConsumable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/device/Device.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/services/Files.h"

namespace {

using Classes = std::vector<const TypeInfo*>;

// The names under which steps are scheduled; StopTest cancels pending calls by the same names.
constexpr std::string_view DragRandomItemName = "DragRandomItem";
constexpr std::string_view TryTakeAnimalName = "TryTakeAnimalFromDock";
constexpr std::string_view TakeAnimalName = "TakeAnimalFromDock";
constexpr float FirstDragSeconds = 1;
constexpr float DragStaggerSeconds = 0.5f;
constexpr float DockSeconds = 5;
constexpr float DockOpenSeconds = 1;
constexpr float NextDragSeconds = 1;
// Lower bound for the divisor in DragRandomItem, so a drag speed of 0 gives a long drag and no
// division by zero.
constexpr float SmallestDragSpeed = 0.01f;
constexpr int FirstFingerId = -2;
// Grace time past a drag's planned end before the finger gives up on a target it can't reach.
constexpr float StuckSeconds = 2;
constexpr std::string_view Rule = "----------------------------------------------";

template <class... T> Classes ClassesOf() {
    return {&TypeOf<T>()...};
}

/// Which classes take part for a target; none stands for all.
Classes AreaClassesFor(QATest::TestTarget target) {
    using Target = QATest::TestTarget;
    switch (target) {
    case Target::Clothes: return ClassesOf<ActionAreaWear>();
    case Target::Food: return ClassesOf<ActionAreaAnimalMouth, ActionAreaCombineFood, ActionAreaDestroy>();
    case Target::Animal:
        return ClassesOf<ActionAreaAnimalMouth, ActionAreaAnimalHandSlot, ActionAreaWear, ActionAreaGlasses,
                         ActionAreaHat, ActionAreaChangeHair>();
    case Target::Accessoires:
        return ClassesOf<ActionAreaWear, ActionAreaGlasses, ActionAreaHat, ActionAreaChangeHair>();
    default: return {};
    }
}

// Animal has no case here, so it ends in the default and keeps all draggable items; that target
// narrows the areas alone.
Classes ItemClassesFor(QATest::TestTarget target) {
    using Target = QATest::TestTarget;
    switch (target) {
    case Target::Clothes: return ClassesOf<ItemWearable>();
    case Target::Food: return ClassesOf<ItemConsumable>();
    case Target::Accessoires: return ClassesOf<ItemHat, ItemGlasses, ItemWearable>();
    default: return {};
    }
}

// Matches through IsA and not by equal type, so one entry in the list can stand for a family of
// classes.
bool IsOfAny(const Component& component, const Classes& classes) {
    return std::ranges::any_of(classes, [&](const TypeInfo* type) { return component.GetType().IsA(*type); });
}

// An empty class list leaves the entries untouched instead of removing them all. Random, and
// Custom with its filter off, rely on this.
template <class T> void KeepOf(std::vector<Ref<T>>& list, const Classes& classes) {
    if (!classes.empty()) std::erase_if(list, [&](const Ref<T>& entry) { return !IsOfAny(*entry, classes); });
}

// Null when there is no scene manager, so callers test the result before they use it.
Ref<AnimalDock> DockOfScene() {
    const Ref<LocalSceneManager> manager = LocalSceneManager::Find();
    return manager ? manager->GetAnimalDock() : nullptr;
}

/// Where a finger takes the item: a little above its origin.
Vec2 StartPoint(const Camera& camera, const Ref<ItemDraggable>& item) {
    return camera.WorldToScreen(item->Self()->Position() + Vec3(0, QATest::LiftUnits, 0));
}

/// The nearest point that a finger can reach.
Vec2 OnScreen(Vec2 point) {
    // The last reachable pixel is one less than the size: on a 1280 by 720 screen, a point at
    // (1300, -5) becomes (1279, 0).
    return glm::clamp(point, Vec2(0), Screen::Size() - Vec2(1));
}

std::string NameOf(const Ref<ItemDraggable>& item) {
    return item ? item->Self()->Name() : "nothing";
}

} // namespace

void QATest::Describe(Type<QATest>& type) {
    // The two filter switches and their type lists are not described here; they are set through
    // their setters.
    type.Base<Component>()
        .Optional("dragSpeed", &QATest::dragSpeed)
        .Optional("multiTouch", &QATest::multiTouch)
        .Optional("inScreenItemsOnly", &QATest::inScreenItemsOnly)
        .Optional("randomPosInArea", &QATest::randomPosInArea)
        .Optional("involveDock", &QATest::involveDock)
        .Optional("involveTaps", &QATest::involveTaps)
        .Optional("testTarget", &QATest::testTarget)
        .Action("StartTest", &QATest::StartTest)
        .Action("StopTest", &QATest::StopTest);
}

std::filesystem::path QATest::LogsFolder() {
    return Device::PersistentFolder() / QAPath;
}

// Starting and stopping

void QATest::StartTest() {
    const Ref<LocalSceneManager> manager = LocalSceneManager::Find();
    if (isRunning || !manager) return;
    // Saving a scene ends the test first, so fingers are lifted and carried items are released
    // before the save goes on.
    manager->OnScenePreparingSave.Bind(this, &QATest::StopTest);
    Initialize();
    isRunning = true;
}

// Resets the per-run state and takes a snapshot of areas and items. What appears in the scene
// later is not picked until the next start. The error counter is left alone, so error folder
// numbers run on from one run to the next.
void QATest::Initialize() {
    currentDrags.clear();
    finishedDrags.clear();
    const DateTime now = Time::Local();
    sessionDatePath = fmt::format("{}-{}-{}-{}:{}/", now.day, now.month, now.year, now.hour, now.minute);
    logs.clear();
    GetTargetAreas();
    GetTargetItems();
    // One chain of drags per finger, staggered so they don't all land together: with multiTouch at
    // 3, the first drags start after 1, 1.5 and 2 seconds.
    for (int i = 0; i < multiTouch; ++i)
        CallLater(DragRandomItemName, FirstDragSeconds + DragStaggerSeconds * float(i),
                  {this, &QATest::DragRandomItem});
    if (involveDock) CallLater(TryTakeAnimalName, DockSeconds, {this, &QATest::TryTakeAnimalFromDock});
}

void QATest::StopTest() {
    // Makes a second stop harmless, for instance when a save comes after the test was stopped by
    // hand.
    if (!isRunning) return;
    if (const Ref<LocalSceneManager> manager = LocalSceneManager::Find())
        manager->OnScenePreparingSave.Remove(this, &QATest::StopTest);
    const Ref<Camera> camera = MainCamera();
    // Each finger takes one last step along its way and is lifted there, since OnFrame no longer
    // handles it once the list is cleared. Without a camera the target is the finger's own
    // position, so it lifts where it is.
    for (FakeDragData& drag : currentDrags) {
        const Vec2 target = camera ? camera->WorldToScreen(drag.targetPosition) : drag.position;
        const float t = std::clamp((drag.lerpTimer + Time::Delta()) / drag.timeToLerp, 0.f, 1.f);
        drag.touch->Update(false, OnScreen(Lerp(drag.position, target, t)));
    }
    currentDrags.clear();
    if (const Ref<ItemDraggableFrontPlan> frontPlan = ItemDraggableFrontPlan::GetInstance())
        frontPlan->ReleaseAllDraggedItemDraggables();
    // The steps themselves don't check isRunning. A call left pending would put down a finger that
    // OnFrame never moves or lifts.
    for (const std::string_view name : {DragRandomItemName, TryTakeAnimalName, TakeAnimalName}) CancelCalls(name);
    isRunning = false;
}

// What takes part

void QATest::GetTargetAreas() {
    sceneAreas = Object::FindAll<ActionArea>();
    // The area on the object named SceneRoot is never a target, whatever the test target is.
    std::erase_if(sceneAreas, [](const Ref<ActionArea>& area) { return area->Self()->Name() == "SceneRoot"; });
    // With the filter off, or on with no types chosen, the class list is empty and every area left
    // in the list takes part.
    if (testTarget == TestTarget::Custom)
        KeepOf(sceneAreas, filterAreas ? targetAreaTypes : Classes{});
    else
        KeepOf(sceneAreas, AreaClassesFor(testTarget));
}

void QATest::GetTargetItems() {
    // Rebuilt from the manager's active items; those that are not ItemDraggable are left out, as a
    // finger has nothing to carry there.
    sceneItems.clear();
    if (const Ref<LocalSceneManager> manager = LocalSceneManager::Find())
        for (const Ref<ItemBase>& item : manager->ActiveItems())
            if (const Ref<ItemDraggable> draggable = item.Cast<ItemDraggable>()) sceneItems.push_back(draggable);
    if (testTarget == TestTarget::Custom)
        KeepOf(sceneItems, filterItems ? targetItemTypes : Classes{});
    else
        KeepOf(sceneItems, ItemClassesFor(testTarget));
}

// Looked up anew at each call and null while the manager, its camera controller or the camera is
// missing.
Ref<Camera> QATest::MainCamera() {
    const Ref<LocalSceneManager> manager = LocalSceneManager::Find();
    const Ref<CameraController> controller = manager ? manager->GetCameraController() : nullptr;
    return controller ? controller->MainCamera() : nullptr;
}

bool QATest::IsPickable(const Component& candidate, bool isActiveState) const {
    if (!isActiveState || !candidate.Self()->IsActiveInScene()) return false;
    // The camera is needed only for the on-screen check; if that check is on and there is no
    // camera, nothing is pickable.
    if (!inScreenItemsOnly) return true;
    const Ref<Camera> camera = MainCamera();
    if (!camera) return false;
    const Vec3 view = camera->WorldToViewport(candidate.Self()->Position());
    // Viewport coordinates run from 0 to 1 across the screen, and a positive z lies in front of
    // the camera. An object exactly on the edge doesn't count as in view.
    return view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1 && view.z > 0;
}

Ref<ItemDraggable> QATest::GetRandomActiveItem() const {
    const Ref<Camera> camera = MainCamera();
    // Draws at random instead of filtering the list first, so it can return null although a
    // pickable item exists. The limit on tries keeps a scene with nothing pickable from looping
    // forever.
    for (int tries = 0; tries < MostPickTries && !sceneItems.empty() && camera; ++tries) {
        const Ref<ItemDraggable> item = Random::Pick(sceneItems);
        // A finger can only land on the screen; off it, a touch would reach what no child can.
        if (item && IsPickable(*item, item->CurrentState() == ObjectState::Active) &&
            OnScreen(StartPoint(*camera, item)) == StartPoint(*camera, item))
            return item;
    }
    return nullptr;
}

Ref<ActionArea> QATest::GetRandomTargetArea() const {
    // The same bounded draw as for items, but without the start point check, since a finger
    // doesn't land on the area and OnScreen holds it at the edge on the way.
    for (int tries = 0; tries < MostPickTries && !sceneAreas.empty(); ++tries) {
        const Ref<ActionArea> area = Random::Pick(sceneAreas);
        if (area && IsPickable(*area, area->CurrentState() == ObjectState::Active)) return area;
    }
    return nullptr;
}

// The fingers

Vec3 QATest::TargetIn(Ref<ActionArea> area) const {
    Vec3 target = area->Self()->Position();
    // Without a collider there is no size to spread over, so the target stays at the area's
    // position.
    if (randomPosInArea && area->AreaCollider()) {
        const Vec2 size = area->AreaCollider()->Bounds().Size();
        target.x += Random::Range(-size.x, size.x);
        target.y += Random::Range(-size.y, size.y);
    }
    return target;
}

int QATest::FreeFingerId() const {
    const auto isTaken = [&](int id) {
        return QZInput::GetTouch(id) || std::ranges::any_of(currentDrags, [&](const FakeDragData& drag) {
                   return drag.touch->FingerId() == id;
               });
    };
    // Counts downwards past ids in use: with -2 and -3 taken, the result is -4. Both the live
    // touches and this test's own drags are asked, so two drags never share an id.
    int id = FirstFingerId;
    while (isTaken(id)) --id;
    return id;
}

void QATest::StartDrag(Ref<ItemDraggable> item, Vec3 target, float timeToLerp, int tap) {
    const Ref<Camera> camera = MainCamera();
    // Without a camera the item has no screen position, so no finger is put down.
    if (!camera) return;
    FakeDragData drag{item, target};
    drag.timeToLerp = timeToLerp;
    drag.tap = tap;
    drag.position = OnScreen(StartPoint(*camera, item));
    drag.touch = std::make_shared<SimulatedFinger>(FreeFingerId());
    // The finger touches down on the item right away; OnFrame moves it from the next step on.
    drag.touch->Update(true, drag.position);
    currentDrags.push_back(std::move(drag));
}

void QATest::DragRandomItem() {
    const Ref<ItemDraggable> item = GetRandomActiveItem();
    const Ref<ActionArea> area = GetRandomTargetArea();
    // No drag is started when either pick fails. After a drag that did start, OnFrame schedules
    // the next call when the finger lifts.
    if (!item || !area) return;
    const Vec3 target = TargetIn(area);
    // The speed is in world units per second: 6 units at a speed of 2 take 3 seconds.
    const float timeToLerp = glm::distance(item->Self()->Position(), target) / std::max(dragSpeed, SmallestDragSpeed);
    // About half of the steps become taps when taps are on. A tap also gets a target and drifts
    // towards it for its few frames.
    const bool isTap = involveTaps && Random::Range(0, 100) < 50;
    if (isTap)
        Log::Info("Tap {}", NameOf(item));
    else
        Log::Info("Drag {} to area : {}", NameOf(item), area->Self()->Name());
    StartDrag(item, target, timeToLerp, isTap ? TapFrames : -1);
}

void QATest::TryTakeAnimalFromDock() {
    const Ref<AnimalDock> dock = DockOfScene();
    // An empty dock is left closed. OnFrame schedules another attempt when a drag that carried an
    // Animal ends.
    if (!dock || !dock->GetAnimalDockArea() || dock->GetAnimalDockArea()->IsEmpty()) return;
    dock->GetAnimalDockButton()->OnTouch();
    Log::Info("Open dock.");
    // The dock gets a second to open before an animal is taken out of it.
    CallLater(TakeAnimalName, DockOpenSeconds, {this, &QATest::TakeAnimalFromDock});
}

void QATest::TakeAnimalFromDock() {
    const Ref<AnimalDock> dock = DockOfScene();
    // Checked again, because the dock may have been emptied or gone away in the second since it
    // was opened.
    if (!dock || !dock->GetAnimalDockArea() || dock->GetAnimalDockArea()->IsEmpty()) return;
    Log::Info("Try to drag animal from dock.");
    const std::vector<Ref<SaveableObject>> held = dock->GetAnimalDockArea()->PossessedObjects();
    // Takes the one in the middle of the list: index 2 of 5, index 0 of 1.
    const Ref<ItemDraggable> animal = held[held.size() / 2].Cast<ItemDraggable>();
    const Ref<ActionArea> area = GetRandomTargetArea();
    if (!animal || !area) return;
    Log::Info("Drag {} to area : {}", NameOf(animal), area->Self()->Name());
    const Vec3 target = TargetIn(area);
    // Characters are carried at a distance's worth of seconds, whatever the drag speed.
    StartDrag(animal, target, glm::distance(animal->Self()->Position(), target), 0);
}

void QATest::OnFrame() {
    if (!isRunning) return;
    const Ref<Camera> camera = MainCamera();
    // Without a camera the drags pause: timers stand still and the fingers stay down until one is
    // back.
    if (!camera) return;
    finishedDrags.clear();
    for (FakeDragData& drag : currentDrags) {
        // Projected again each frame, because the camera can move while the world target stays
        // put.
        const Vec2 target = camera->WorldToScreen(drag.targetPosition);
        drag.lerpTimer += Time::Delta();
        // At the screen's edge the finger stops, and the camera comes along with what it carries.
        drag.position = OnScreen(Lerp(drag.position, target, std::clamp(drag.lerpTimer / drag.timeToLerp, 0.f, 1.f)));
        // A tap of 5 reaches 0 on its fifth frame and the finger lifts. A drag from the dock
        // starts with 0, becomes -1 here before the check below, and so runs as a plain drag from
        // its first frame.
        if (drag.tap != -1) --drag.tap;
        // A target beyond the screen's edge may stay out of reach; then the finger lets go where it is.
        const bool isStuck = drag.lerpTimer > drag.timeToLerp + StuckSeconds;
        // The finger stays down while its tap has frames left or it is a drag, it is 5 pixels or
        // more from the target, and it is not overdue. A drag planned for 3 seconds is overdue
        // after 5.
        if (drag.tap != 0 && glm::distance(drag.position, target) >= ReleasePixels && !isStuck) {
            drag.touch->Update(true, drag.position);
            continue;
        }
        drag.touch->Update(false, drag.position);
        finishedDrags.push_back(drag);
    }
    // finishedDrags holds copies, so the drags are matched by their finger, which each drag has to
    // itself. The removal waits until the loop above is done, as erasing inside it would upset the
    // iteration.
    std::erase_if(currentDrags, [&](const FakeDragData& drag) {
        return std::ranges::any_of(finishedDrags, [&](const FakeDragData& done) { return done.touch == drag.touch; });
    });
    // A finished drag may start others, which must not land in the list that is being walked.
    for (const FakeDragData& drag : std::vector(finishedDrags)) {
        // A lifted tap no longer has -1 here, so it logs no release.
        if (drag.tap == -1 && drag.item) Log::Info("Release {}", NameOf(drag.item));
        if (involveDock && drag.item && drag.item.Cast<Animal>())
            CallLater(TryTakeAnimalName, DockSeconds, {this, &QATest::TryTakeAnimalFromDock});
        // Carries the run on: each finger that lifts brings on another random drag a second later.
        CallLater(DragRandomItemName, NextDragSeconds, {this, &QATest::DragRandomItem});
    }
}

// The log

void QATest::OnActivated() {
    // Entries are collected from activation on, whether or not a test runs; starting a test clears
    // them.
    Log::OnEntry().Add(this, &QATest::HandleLog);
}

void QATest::OnDeactivated() {
    // The session log holds what came in since the latest start. Before a first start the session
    // folder name is empty, and the file goes straight into the log folder.
    WriteSessionLog();
    Log::OnEntry().Remove(this, &QATest::HandleLog);
}

void QATest::HandleLog(LogLevel level, const std::string& message) {
    // The exchange guards against re-entry: if writing the report logs an error itself, that
    // nested call skips this block and just adds its line. Other levels never reach the exchange,
    // so they leave the flag alone.
    if (level == LogLevel::Error && !std::exchange(isWritingError, true)) {
        const DateTime now = Time::Local();
        const std::string folder = fmt::format("{}{}Error{}({}:{}{})", QAPath, sessionDatePath, errorCounter, now.hour,
                                               now.minute, now.second);
        // Copied before the banner is added, so the excerpt holds only earlier entries: the last
        // 7, or all of them if there are fewer.
        std::vector<std::string> before(logs.end() - std::min<ptrdiff_t>(Count(logs), LinesBeforeError), logs.end());
        logs.push_back(std::string(Rule));
        logs.push_back("- ERROR (detailed info path : " + folder + "-");
        logs.push_back(std::string(Rule));
        const std::filesystem::path path = Device::PersistentFolder() / folder;
        std::string text;
        for (const std::string& line : before) text += line + "\n";
        // The engine's log keeps no stack traces.
        text += "\n" + message + "\n";
        // The screenshot is taken only if the text could be written to the same folder.
        if (Files::WriteAtomically(path / "Log.txt", text)) StartRoutine(CaptureScreen(path / "Screenshot.png"));
        ++errorCounter;
        isWritingError = false;
    }
    logs.push_back(message);
}

// The path is taken by value because the routine goes on after HandleLog has returned; a reference
// to the caller's temporary would dangle.
Routine QATest::CaptureScreen(std::filesystem::path file) {
    // The frame in which the error came is drawn first.
    co_await EndOfFrame{};
    // Logged as a warning, since an error would make HandleLog open another error folder and ask
    // for another screenshot.
    if (!Drawing::Screenshot().SavePng(file))
        Log::Warning("The tester's screenshot {} cannot be written.", file.string());
}

void QATest::WriteSessionLog() {
    // With nothing collected, no file is written.
    if (logs.empty()) return;
    std::string text;
    for (const std::string& line : logs) text += line + "\n";
    const std::filesystem::path file = LogsFolder() / sessionDatePath / "SessionLog.txt";
    if (const FileResult written = Files::WriteAtomically(file, text); !written) Log::Warning("{}", written.error);
}
