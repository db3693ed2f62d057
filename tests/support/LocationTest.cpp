/*
 * Plays a location by building a default save, starting the app on it, opening the scene and
 * feeding touches. Each start goes through StartApp; Launch then hands over the stored defaults
 * and opens the location. Enter makes those defaults, so it has to come before Relaunch or
 * EnterAgain. Touches are given in world points and turned into screen points by the camera as it
 * stands in that frame. Lookups such as Find and Item fail loudly instead of returning null.
 */
#include "support/LocationTest.h"

#include "common/input/QZRaycastReceiver.h"
#include "common/input/QZRaycaster.h"
#include "content/characters/AnimalSaveData.h"
#include "content/characters/dock/AnimalDock.h"
#include "core/camera/CameraController.h"
#include "core/saving/SaveDataManager.h"
#include "core/saving/records/ItemRecords.h"
#include "core/scenes/LinkerGameGlobalManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "core/scenes/ids/SceneUidHelper.h"
#include "engine/audio/Audio.h"
#include "engine/data/Json.h"
#include "engine/device/Device.h"
#include "engine/drawing/Camera.h"
#include "engine/objects/Scenes.h"
#include "engine/physics/Collider.h"
#include "shell/game/family/AppFamily.h"
#include "shell/game/loading/OddmereLoader.h"

#include <filesystem>

namespace {

Ref<Camera> View() {
    return LocalSceneManager::Instance()->GetCameraController()->MainCamera();
}

bool IsCalled(Ref<ItemDraggable> item, std::string_view name) {
    // An object's own name is tried first, then the animal type or the food type in its save
    // record, so "Apple" finds a food whatever its object is called.
    if (name.empty() || item->Self()->Name() == name) return true;
    const std::shared_ptr<SaveData> record = item->GetSaveData();
    if (const auto* animal = dynamic_cast<AnimalSaveData*>(record.get())) return EnumName(animal->animalType) == name;
    const auto* food = dynamic_cast<ConsumeableSaveData*>(record.get());
    return food && EnumName(food->foodType) == name;
}

} // namespace

void LocationTest::StartApp(const std::string& location) {
    Restart();
    Device::SetAppName(
        AppFamily::AppName(ItemTypeHelper::GetGame(LocationTypeHelper::FindLocationId(location).value())));
    for (const auto& [name, yaml] : inlineScenes) Scenes::Define(name, yaml);
}

void LocationTest::Enter(const std::string& location, const std::vector<std::string>& others) {
    std::vector<std::string> all = others;
    all.push_back(location);
    StartApp(location);
    defaults = DefaultSaveMaker::Make(all, hasDockCast);
    // Relaunch takes its location from the active scene, so that has to be `location` once the
    // defaults are made. The folder is cleared between the two runs because quitting saves, and
    // clearing it earlier would leave that save for the new world.
    Relaunch([this] { std::filesystem::remove_all(folder.Path() + "/shared"); });
    entered = location;
    // Read after Relaunch has raised the seed: from 1 the entered world runs on 2, and EnterAgain
    // must use 2 as well.
    enteredSeed = options.seed;
}

void LocationTest::EnterAgain() {
    engine->Quit();
    std::filesystem::remove_all(folder.Path() + "/shared");
    options.seed = enteredSeed;
    Launch(entered);
}

void LocationTest::EnterInline(const std::string& yaml, const std::string& location) {
    Define(location, yaml);
    Enter(location);
}

void LocationTest::Relaunch(const std::function<void()>& meanwhile) {
    // Copied before Quit, while the scene is still there to ask.
    const std::string location = Scenes::Active()->Name();
    engine->Quit();
    if (meanwhile) meanwhile();
    // Another seed, or the new run would hand out the old one's ids again.
    ++options.seed;
    Launch(location);
}

void LocationTest::Launch(const std::string& location) {
    StartApp(location);
    // Has to follow StartApp, which replaces the engine, and come before Open, which initializes
    // the location.
    SaveDataManager::UseDefaultData(defaults.defaultData);
    SceneUidHelper::Instance() = Json::Read<SceneUidHelper>(defaults.sceneUids);
    Open(location);
}

void LocationTest::GoTo(const std::string& location) {
    // Called while the old scene is still the active one, since its name is passed along.
    LinkerGameGlobalManager::Instance()->HandleSwitchingScene(Scenes::Active()->Name(), location);
    Open(location);
}

void LocationTest::Open(const std::string& location) {
    if (!Scenes::LoadNow(location)) Fail("{} cannot be loaded", location);
    OddmereLoader::SetSceneName(location);
    Manager()->Initialize();
    Step(2);
}

void LocationTest::WaitForLoad() {
    for (int frames = 0; OddmereLoader::IsLoading(); ++frames) {
        // Counts frames rather than real time: 30 seconds of play, however fast the machine runs
        // them.
        if (frames > 30 * Time::FramesPerSecond) Fail("the loading screen does not go");
        Step();
    }
}

Ref<Object> LocationTest::Find(std::string_view path) {
    const Ref<Object> found = Object::Find(path);
    if (!found) Fail("there is no active object {}", path);
    return found;
}

std::vector<Ref<ItemDraggable>> LocationTest::Items(std::string_view name) {
    std::vector<Ref<ItemDraggable>> items;
    for (const Ref<ItemBase>& active : Manager()->ActiveItems()) {
        const auto item = active.As<ItemDraggable>();
        // Characters sitting in the dock are active items too, and would otherwise be counted as
        // being in the room.
        if (item && item->Self()->IsActiveInScene() && !item->GetInParents<AnimalDock>() && IsCalled(item, name))
            items.push_back(item);
    }
    return items;
}

Ref<ItemDraggable> LocationTest::Item(std::string_view name, int index) {
    const auto items = Items(name);
    if (!HasIndex(items, index)) Fail("there are {} items called {}", items.size(), name);
    return items[index];
}

std::string LocationTest::HolderOf(Ref<ItemDraggable> item) {
    if (!item->Holder()) return {};
    const Ref<Object> area = item->Holder()->Self();
    return area->Parent() ? area->Parent()->Name() + "/" + area->Name() : area->Name();
}

Ref<Object> LocationTest::PartOf(Ref<ItemDraggable> item, std::string_view name) {
    for (const auto& area : item->OwnedAreas())
        if (area->Self()->Name() == name) return area->Self();
    Fail("{} has no {}", item->Self()->Name(), name);
}

bool LocationTest::WasHeard(const std::string& sound) {
    // Taking the list empties it, so a second question about the same moment finds nothing; run
    // more frames or ask just once.
    return Contains(Audio::TakeStartedSounds(), sound);
}

void LocationTest::LookAt(Vec2 point) {
    // Well inside means the middle half of the width at any height: a point at 0.8 across moves
    // the camera, one at 0.7 does not.
    if (!Rect{{0.25f, 0}, {0.75f, 1}}.Contains(View()->WorldToViewport(point)))
        Manager()->GetCameraController()->SetCameraPosition(point);
}

void LocationTest::Down(Vec2 point, int finger) {
    Input::FeedTouchDown(finger, View()->WorldToScreen(point));
    Step();
}

void LocationTest::Move(Vec2 point, int finger) {
    Input::FeedTouchMove(finger, View()->WorldToScreen(point));
    Step();
}

void LocationTest::Up(int finger) {
    Input::FeedTouchUp(finger);
    Step();
}

Vec2 LocationTest::TouchPoint(Ref<Object> object) {
    for (const Ref<QZRaycastReceiver>& receiver : object->GetAllInChildren<QZRaycastReceiver>()) {
        const Ref<Collider> collider = receiver->Get<Collider>();
        // A thing that changes its shape may have switched this one off for another.
        if (!collider || !collider->IsEnabled()) continue;
        const Rect bounds = collider->Bounds();
        // The camera comes first, because the cast below goes through screen points.
        LookAt(bounds.Center());
        // Tries 25 points, the centre first and the edges last. For bounds from (0, 0) to (4, 2),
        // the second one is (2.8, 1).
        for (const float y : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f})
            for (const float x : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f}) {
                const Vec2 point = bounds.min + bounds.Size() * Vec2(x, y);
                const auto hit = QZRaycaster::Cast(View()->WorldToScreen(point));
                // A hit on another receiver means that something covers this point, so the search
                // goes on.
                if (hit && hit->raycastReceiver == receiver) return point;
            }
        // Once the object's own receiver has been tried in vain, no further parts are tried. If
        // its collider is missing or off, the check above skips this line and the parts get their
        // turn.
        if (receiver->Self() == object) break;
    }
    Fail("no finger reaches {}", object->Path());
}

void LocationTest::Tap(Ref<Object> object) {
    Down(TouchPoint(object));
    // With the frame in Down, the finger rests for three frames before it lifts.
    Step(2);
    Up();
}

void LocationTest::ExpectSwitchesOffAndOn(std::string_view touch, std::string_view shown, const std::string& offSound,
                                          const std::string& onSound) {
    SCOPED_TRACE(touch);
    // Kept for the whole test, because Find sees active objects only and would fail once the light
    // is out.
    const Ref<Object> light = Find(shown);
    ASSERT_TRUE(light->IsActiveInScene());
    TapAndWait(touch);
    EXPECT_FALSE(light->IsActiveInScene());
    EXPECT_TRUE(WasHeard(offSound));
    TapAndWait(touch);
    EXPECT_TRUE(light->IsActiveInScene());
    EXPECT_TRUE(WasHeard(onSound));
}

Vec2 LocationTest::Carry(Ref<ItemDraggable> item, Vec2 to, int finger) {
    Vec2 point = TouchPoint(item->Self());
    // The offset from the item's origin to the finger, needed because callers say where the origin
    // should go, not the finger.
    const Vec2 grip = point - Vec2(item->Self()->Position());
    Down(point, finger);
    // Upwards first, which is how a character leaves the dock.
    Move(point + Vec2(0, 1), finger);
    Move(point + Vec2(0, 2), finger);
    // The camera may jump while the finger is down; the next Move works out the screen point anew.
    LookAt(to);

    // The item trails the finger and may turn in its grip, so the finger makes up for what is left.
    point = to + grip;
    for (int round = 0; round < 4; ++round) {
        // Up to 15 frames a round let the item catch up before the rest is measured. If it stops
        // 0.3 short to the left, the finger goes 0.3 further right in the next round; under 0.02
        // counts as arrived.
        for (int frame = 0; frame < 15; ++frame) Move(point, finger);
        const Vec2 left = to - Vec2(item->Self()->Position());
        if (glm::length(left) < 0.02f) break;
        point += left;
    }
    return point;
}

void LocationTest::Drag(Ref<ItemDraggable> item, Vec2 to, float settleSeconds) {
    Carry(item, to);
    Up();
    Run(settleSeconds);
}

void LocationTest::Drag(Ref<ItemDraggable> item, Ref<Object> target, float settleSeconds) {
    Drag(item, target->GetInChildren<ActionArea>()->AreaCollider()->Bounds().Center(), settleSeconds);
}
