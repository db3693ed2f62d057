/*
 * Keeps the static ids of each location and the doors at which arriving characters come out, and
 * checks that doors between locations pair up. The registry is read from a packaged JSON file, and
 * a location's container is made on demand when something is added to it. An id has to be in its
 * container before it can be flagged as a door. The doors passed to NoteDoor are a second list,
 * which is not part of the JSON; ReportDoorsWithoutWayBack judges that list alone, so it makes
 * sense only after the locations have noted their doors.
 */
#include "core/scenes/ids/SceneUidHelper.h"

#include "core/saving/records/SaveData.h"
#include "core/scenes/ids/Games.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/UniqueIDGenerator.h"
#include "engine/assets/Assets.h"
#include "engine/data/Json.h"
#include "shell/game/family/OddmereGameName.h"

void DoorAreaID::Describe(Type<DoorAreaID>& type) {
    type.Optional("Name", &DoorAreaID::Name)
        .Optional("UID", &DoorAreaID::UID)
        .Optional("TargetSceneID", &DoorAreaID::TargetSceneID);
}

void SceneUidContainer::Describe(Type<SceneUidContainer>& type) {
    type.Optional("sceneId", &SceneUidContainer::sceneId)
        .Optional("uids", &SceneUidContainer::uids)
        .Optional("doorAreaIDs", &SceneUidContainer::doorAreaIDs);
}

// Draws ids until AddUid accepts one, so the id returned is already registered. It is unique
// within this container; other locations are not consulted.
std::string SceneUidContainer::GetUid() {
    while (true) {
        std::string uid = SaveDataHelper::CreateStaticID(UniqueIDGenerator::GenerateID());
        if (AddUid(uid)) return uid;
    }
}

bool SceneUidContainer::AddUid(const std::string& uid) {
    return AddUnique(uids, uid);
}

// Flags a registered id as a door. An id that this container does not know is logged and ignored,
// so AddUid or GetUid has to come first.
void SceneUidContainer::TryAddDoorFlag(const std::string& uid, int targetSceneID, std::string name) {
    if (!Contains(uids, uid)) {
        Log::Info("SceneUidContainer({}): does not contain uid {}", sceneId, uid);
        return;
    }
    // An id has one door entry at most, so flagging it again replaces its name and target. The new
    // entry goes to the end, which matters when several doors share a target, as the lookups below
    // take the first match.
    std::erase_if(doorAreaIDs, [&](const DoorAreaID& door) { return door.UID == uid; });
    doorAreaIDs.push_back({std::move(name), uid, targetSceneID});
    Log::Info("SceneUidContainer({}): add uid {} into doorAreaIDs", sceneId, uid);
}

// The pointer leads into doorAreaIDs and holds only until the next TryAddDoorFlag, which erases
// and appends there. TryGetDoorAreaUID does the same search but hands out a copy of the id.
const DoorAreaID* SceneUidContainer::FindDoorTo(int targetSceneID) const {
    const auto door = std::ranges::find(doorAreaIDs, targetSceneID, &DoorAreaID::TargetSceneID);
    return door == doorAreaIDs.end() ? nullptr : &*door;
}

std::optional<std::string> SceneUidContainer::TryGetDoorAreaUID(int targetSceneID) const {
    const auto door = std::ranges::find(doorAreaIDs, targetSceneID, &DoorAreaID::TargetSceneID);
    return door == doorAreaIDs.end() ? std::nullopt : std::optional(door->UID);
}

void SceneUidHelper::Describe(Type<SceneUidHelper>& type) {
    type.Optional("uidContainers", &SceneUidHelper::uidContainers);
}

SceneUidHelper& SceneUidHelper::Instance() {
    struct Packaged {
        // Without the file the registry is read from an empty JSON object, which works because
        // each described field is optional: the result is a helper with no containers.
        SceneUidHelper helper = Json::Read<SceneUidHelper>(Assets::ReadText(FileName()).value_or("{}"));
    };
    return RunValue<Packaged>().helper;
}

std::string SceneUidHelper::FileName() {
    return fmt::format("sceneuids{}.json", EnumName(OddmereGameName::GameName()));
}

SceneUidContainer* SceneUidHelper::GetUidContainer(int sceneId) {
    const auto found = std::ranges::find(uidContainers, sceneId, &SceneUidContainer::SceneID);
    return found == uidContainers.end() ? nullptr : &*found;
}

// May append to uidContainers, which can move the containers. A pointer or reference obtained
// earlier, from here or from GetUidContainer, must not be used after a call for a location that
// had none.
SceneUidContainer& SceneUidHelper::Container(int sceneId) {
    SceneUidContainer* const found = GetUidContainer(sceneId);
    return found ? *found : uidContainers.emplace_back(sceneId);
}

// A door counts as known when location, target and name agree, and then the first `where` and
// `isWayBack` stay. The order of noting is kept, as the report treats the earliest door to a
// target as the one at which people come out.
void SceneUidHelper::NoteDoor(int sceneId, int targetSceneID, std::string where, std::string name, bool isWayBack) {
    // A location's ids are gone through again each time it is set up.
    if (std::ranges::any_of(doors, [&](const Door& door) {
            return door.sceneId == sceneId && door.targetSceneID == targetSceneID && door.name == name;
        }))
        return;
    doors.push_back({sceneId, targetSceneID, std::move(where), std::move(name), isWayBack});
}

void SceneUidHelper::ReportDoorsWithoutWayBack(bool isWholeApp) const {
    // The key of a door is its target plus its suffix; the way back has the same suffix.
    const auto firstTo = [&](int sceneId, int targetSceneID) -> const Door* {
        const auto found = std::ranges::find_if(
            doors, [&](const Door& door) { return door.sceneId == sceneId && door.targetSceneID == targetSceneID; });
        return found == doors.end() ? nullptr : &*found;
    };
    const auto count = [&](int sceneId, int targetSceneID) {
        return std::ranges::count_if(
            doors, [&](const Door& door) { return door.sceneId == sceneId && door.targetSceneID == targetSceneID; });
    };
    for (const Door& door : doors) {
        // Splits the target into a place and a suffix, then puts the same suffix on the way back.
        // If IdsPerScene were 1000, a door from 3000 to 5002 would have suffix 2 and place 5000,
        // and its partner would be a door from 5000 to 3002.
        const int suffix = door.targetSceneID % IdsPerScene;
        const int place = door.targetSceneID - suffix;
        const int back = door.sceneId + suffix;
        const std::string placeName = ItemTypeHelper::GetSceneName(place);
        const Door* const first = firstTo(door.sceneId, door.targetSceneID);
        const auto backs = count(place, back);
        // A place without a container in the registry is passed over, whatever its doors.
        if (std::ranges::find(uidContainers, place, &SceneUidContainer::SceneID) == uidContainers.end()) continue;
        // In a partial world the partner's location may be absent, so none or one door back proves
        // nothing there. Two doors back are enough to judge even then.
        if (!isWholeApp && backs < 2) continue;
        if (backs == 0)
            Log::Error("{}: {} leads to {}, which has no door back; give {} a door `to: {}`{}", door.where, door.name,
                       placeName, placeName, ItemTypeHelper::GetSceneName(door.sceneId),
                       suffix == 0 ? "" : fmt::format(" with `sceneIDSuffix: {}`", suffix));
        else if (first != &door && backs == 1 && first->isWayBack && door.isWayBack)
            Log::Error("{}: {} and {} lead to the same place, which has one door back, so whoever comes back comes "
                       "out of {}; give {} a `sceneIDSuffix` and the other end a second door with the same one",
                       door.where, first->name, door.name, first->name, door.name);
        else if (first != &door && backs > 1)
            Log::Error("{}: {} and {} lead to the same place, which has two doors back; give each pair a "
                       "`sceneIDSuffix` of its own, the same at both ends.",
                       door.where, first->name, door.name);
    }
}

// The roles swap here: the search is in the target's container, for the door that leads to the
// current location. It uses GetUidContainer and not Container, so asking about an unknown location
// does not add an empty one.
std::optional<std::string> SceneUidHelper::TryGetDoorAreaUID(int currentSceneID, int targetSceneID) {
    const SceneUidContainer* container = GetUidContainer(targetSceneID);
    return container ? container->TryGetDoorAreaUID(currentSceneID) : std::nullopt;
}
