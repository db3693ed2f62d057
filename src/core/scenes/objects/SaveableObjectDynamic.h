#pragma once

#include "core/scenes/objects/SaveableObject.h"

/// A saveable object that is made while the game runs: every item and character.
class SaveableObjectDynamic : public SaveableObject {
public:
    static void Describe(Type<SaveableObjectDynamic>& type);

    /// One that no area holds at a save is saved on the floor. What is meant to vanish, such as a blot, answers false.
    virtual bool IsKeptWhenStranded() const { return true; }

protected:
    std::shared_ptr<SaveData> NewSaveData() override;
};
