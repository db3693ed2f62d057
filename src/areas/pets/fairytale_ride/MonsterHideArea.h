#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A slot whose character peeks out while the camera is near, until someone takes it out for good.
class MonsterHideArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<MonsterHideArea>& type);

    void Initialize() override;
    void OnObjectDestroyed() override;

    void ToggMonsterPosition(bool show);

private:
    void OnSceneInitialized();
    void CheckCamera();

    Ref<Object> checkTransform;
    Ref<Object> cameraTransform;
};
