#pragma once

#include "engine/data/Type.h"

/// A static object of a location at which characters from another location arrive.
struct DoorAreaID {
    static void Describe(Type<DoorAreaID>& type);

    std::string Name;
    std::string UID;
    int TargetSceneID = 0;
};

/// The static ids and the doors of one location.
class SceneUidContainer {
public:
    static void Describe(Type<SceneUidContainer>& type);

    SceneUidContainer() = default;
    explicit SceneUidContainer(int sceneId) : sceneId(sceneId) {}

    int SceneID() const { return sceneId; }
    /// A fresh id, which is registered.
    std::string GetUid();
    /// False when the id is taken.
    bool AddUid(const std::string& uid);
    void TryAddDoorFlag(const std::string& uid, int targetSceneID, std::string name);
    std::optional<std::string> TryGetDoorAreaUID(int targetSceneID) const;
    /// The door at which characters from that location arrive, its suffix added; null for none.
    const DoorAreaID* FindDoorTo(int targetSceneID) const;

private:
    int sceneId = 0;
    std::vector<std::string> uids;
    std::vector<DoorAreaID> doorAreaIDs;
};

/// The static ids of all locations of this app. The build gathers them from the scenes, beside the default save.
class SceneUidHelper {
public:
    static void Describe(Type<SceneUidHelper>& type);

    static SceneUidHelper& Instance();
    /// The name of the generated file that holds this app's registry.
    static std::string FileName();

    /// Null when the location has none.
    SceneUidContainer* GetUidContainer(int sceneId);
    /// The location's container, made when it is missing.
    SceneUidContainer& Container(int sceneId);

    std::string GetUid(int sceneId) { return Container(sceneId).GetUid(); }
    /// The id of the door in the target location that leads back to the current one.
    std::optional<std::string> TryGetDoorAreaUID(int currentSceneID, int targetSceneID);

    /// A door of a location, at `where` in the data; its target carries the suffix of its pair.
    void NoteDoor(int sceneId, int targetSceneID, std::string where, std::string name, bool isWayBack = true);
    /// Logs an error for each door whose place has no door back, for each second door to one place while the place
    /// has one door back (whoever comes back comes out of the first), and for each second door while the place has
    /// two doors back, too (characters that go through a second door would come out at the first one of the other
    /// end). Only places whose doors were noted are judged, and the ways back only with `isWholeApp`: a world of
    /// some locations may lack them.
    void ReportDoorsWithoutWayBack(bool isWholeApp) const;

private:
    struct Door {
        int sceneId, targetSceneID;
        std::string where, name;
        bool isWayBack = true;
    };
    std::vector<SceneUidContainer> uidContainers;
    std::vector<Door> doors;
};
