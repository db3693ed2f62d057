/*
 * Raises one event straight after the base set-up and a second one when the scene reports that it
 * is initialized.
 */
#include "areas/pets/shell/ObjectInitializeHelper.h"

#include "core/scenes/LocalSceneManager.h"

void ObjectInitializeHelper::Describe(Type<ObjectInitializeHelper>& type) {
    type.Base<ObjectInitializer>()
        .Raises("InitialAction", &ObjectInitializeHelper::InitialAction)
        .Raises("SceneInitializeAction", &ObjectInitializeHelper::SceneInitializeAction);
}

void ObjectInitializeHelper::Initialize() {
    ObjectInitializer::Initialize();
    InitialAction.Raise();
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &ObjectInitializeHelper::OnSceneInitialized);
}

void ObjectInitializeHelper::OnSceneInitialized() {
    // Unhooked before raising, so a further report from the scene does not raise the event again.
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &ObjectInitializeHelper::OnSceneInitialized);
    SceneInitializeAction.Raise();
}
