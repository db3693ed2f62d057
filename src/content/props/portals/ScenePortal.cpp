/*
 * Takes the player, and a character dropped on a portal, to another location. SwitchScene either
 * has the character put down again or records the portal's key and starts the load. In the new
 * scene, CheckCameraInitPosition compares that key with the one a listening portal makes from its
 * own target, and centres the camera on a match. The key is kept outside the portals because it
 * has to outlast the scene that wrote it.
 */
#include "content/props/portals/ScenePortal.h"

#include "core/camera/CameraController.h"
#include "core/items/ItemDraggable.h"
#include "core/items/ItemTweener.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "core/scenes/ids/SceneUidHelper.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {
struct UsedPortal {
    int key = ScenePortal::NoPortal;
};

/// The app whose locations' data the file is, from its folder under areas/.
std::optional<Games> GameOfFile(const Data& data) {
    if (!data.GetOrigin().file) return std::nullopt;
    const std::vector<std::string> folders = Split(*data.GetOrigin().file, '/');
    const auto areas = std::ranges::find(folders, "areas");
    // The folder right after the first "areas" counts; a path without one, or ending there, gives
    // no game, and FromData then skips its comparison.
    return areas != folders.end() && areas + 1 != folders.end() ? ParseEnum<Games>(*(areas + 1), true) : std::nullopt;
}

} // namespace

ScenePortal::Target ScenePortal::Target::FromData(const Data& data) {
    // A number is used as the id as it stands; the checks below apply to names.
    if (data.IsNumber()) return {data.AsInt()};
    const auto id = LocationTypeHelper::FindLocationId(data.AsText());
    if (!id) data.Reject("there is no location called " + data.AsText());
    // Loaded inside this app, a location of another would be saved under an id that no app knows.
    if (const std::optional<Games> game = GameOfFile(data); game && ItemTypeHelper::GetGame(*id) != *game)
        data.Reject(fmt::format("{} is a location of {}; a door leads only to a location of {}", data.AsText(),
                                ItemTypeHelper::GetGameName(*id), EnumName(*game)));
    return {*id};
}

void ScenePortal::Describe(Type<ScenePortal>& type) {
    type.Base<SaveableObjectStatic>()
        .Optional("targetSceneID", &ScenePortal::targetSceneID)
        .Optional("sceneIDSuffix", &ScenePortal::sceneIDSuffix)
        .Optional("landPoint", &ScenePortal::landPoint)
        .Optional("cameraFocusWhenUsePortal", &ScenePortal::cameraFocusWhenUsePortal)
        .Action("Enter", &ScenePortal::Enter);
}

int& ScenePortal::SwitchScenePortalID() {
    return RunValue<UsedPortal>().key;
}

void ScenePortal::Initialize() {
    SaveableObjectStatic::Initialize();
    if (cameraFocusWhenUsePortal)
        LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &ScenePortal::CheckCameraInitPosition);
}

std::optional<int> ScenePortal::DoorTargetSceneID() const {
    if (GetSaveableAreas().empty()) return std::nullopt;
    return GetSceneIDWithSuffix(TargetSceneID());
}

int ScenePortal::SourceKey() const {
    return GetSceneIDWithSuffix(LocationTypeHelper::GetCurrentLocationId());
}

std::string ScenePortal::TryGetTargetSceneAreaID() const {
    return SceneUidHelper::Instance().TryGetDoorAreaUID(SourceKey(), TargetSceneID()).value_or("");
}

PortalData ScenePortal::GetPortalData(Ref<ItemDraggable> animal) const {
    return {TargetSceneID(), animal ? TryGetTargetSceneAreaID() : "", animal};
}

void ScenePortal::OnAnimalPositioned(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    // A stain that lands in the doorway is not held, and goes nowhere.
    if (area->Holds(item)) SwitchScene(item, area);
}

bool ScenePortal::SwitchScene(Ref<ItemDraggable> animal, Ref<ActionAreaAttach> area) {
    return SwitchScene(GetPortalData(animal), area);
}

bool ScenePortal::SwitchScene(const PortalData& portalData, Ref<ActionAreaAttach> area) {
    // While a load is running or the scene is not ready, no switch happens and a character held by
    // the area is put down instead.
    if (OddmereLoader::IsLoading() || !LocalSceneManager::Instance()->IsInitialized()) {
        RunRoutine(this, CheckAnimalLandState(portalData.targetAnimal, area));
        return false;
    }
    SwitchScene(std::vector{portalData});
    return true;
}

void ScenePortal::SwitchScene(const std::vector<PortalData>& travellers) {
    for (const PortalData& traveller : travellers)
        if (traveller.targetAnimal) LocalSceneManager::Instance()->NotifyAnimalTriggeredPortal(traveller);
    // SourceKey reads the current location, so the key is taken before the load can change it.
    SwitchScenePortalID() = SourceKey();
    OddmereLoader::LoadSceneWithId(TargetSceneID());
}

Routine ScenePortal::CheckAnimalLandState(Ref<ItemDraggable> animal, Ref<ActionAreaAttach> area) {
    co_await NextFrame{};
    // By the next frame the area may no longer hold the character; a tap on a doorway comes with
    // no area at all.
    if (!area || !area->Holds(animal)) co_return;
    area->InterruptAction(animal);
    const auto place = landPoint ? std::optional<Vec2>(landPoint->Position()) : std::nullopt;
    animal->TryToAttach({&TypeOf<ActionAreaDoorPortal>()}, place, true);
    ItemTweener::ScaleDownItemDraggable(animal);
}

void ScenePortal::CheckCameraInitPosition() {
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &ScenePortal::CheckCameraInitPosition);
    // A door from location 12 to 30 leaves the key of 12; in 30, the portal that leads to 12 with
    // the same suffix makes the same key. Others return and leave the key for it.
    if (GetSceneIDWithSuffix(TargetSceneID()) != SwitchScenePortalID()) return;
    FocusCameraOnMe();
    // Cleared so that a later arrival that used no portal does not find this key and move the
    // camera here.
    SwitchScenePortalID() = NoPortal;
}

void ScenePortal::FocusCameraOnMe() {
    LocalSceneManager::Instance()->GetCameraController()->SetCameraPosition(Self()->Position());
}
