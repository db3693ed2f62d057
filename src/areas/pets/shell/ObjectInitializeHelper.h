#pragma once

#include "core/scenes/objects/ObjectInitializer.h"

/// A branch of the location's set-up that also runs what the data wires to it: once when it is set up, and once
/// when the location has been rebuilt from the save.
class ObjectInitializeHelper : public ObjectInitializer {
public:
    static void Describe(Type<ObjectInitializeHelper>& type);

    void Initialize() override;

    Event<> InitialAction;
    Event<> SceneInitializeAction;

private:
    void OnSceneInitialized();
};
