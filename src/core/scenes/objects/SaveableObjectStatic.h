#pragma once

#include "core/scenes/objects/SaveableObject.h"

/// A saveable object that is part of its scene. It is saved only as a direct child of a holding area.
class SaveableObjectStatic : public SaveableObject {
public:
    static void Describe(Type<SaveableObjectStatic>& type);

    void Initialize() override;
    bool MarkedForSaving() const override { return saveCustomData; }

    /// Takes a fresh id when it has none, or when forced.
    virtual void RefreshStaticID(bool forceOverwrite);
    /// Gives an object without an authored id one that follows from its path in the scene.
    void DeriveStaticID(std::string_view pathInScene);
    /// For a door: the location it leads to. Characters who come from there arrive in this object's first holding area.
    virtual std::optional<int> DoorTargetSceneID() const { return std::nullopt; }
    /// For a door: whether it is a way back for those who come from its place. A ride that only leaves is none, and
    /// needs no door of its own at the other end.
    virtual bool IsWayBack() const { return true; }

protected:
    std::shared_ptr<SaveData> NewSaveData() override;

    /// Whether its record is saved. A class with a record of its own sets this in its constructor.
    bool saveCustomData = false;

private:
    std::string staticDataID;
};
