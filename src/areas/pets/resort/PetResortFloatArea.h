#pragma once

#include "common/sound/SoundName.h"
#include "core/areas/ActionAreaAttach.h"

class IFloatingBehaviour;

/// The water where light things bob: what is put here is washed, and floats unless it is heavy. A pet or a character
/// swims instead, in the area that it falls back to.
class PetResortFloatArea : public ActionAreaAttach {
public:
    static void Describe(Type<PetResortFloatArea>& type);

    void Initialize() override;
    void OnFrame() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

    void TryStartFloating(Ref<ItemDraggable> item);
    void PlaySound(Ref<Object> position);
    /// Puts every floating thing at rest, so that a save finds it where it lies.
    void OnScenePreparingSave();
    bool IsFloating(Ref<ItemDraggable> item) const { return diveBehaviourDIctionary.contains(item); }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    SoundName floatSoundName{"DeepSea_WaterSurface_Splash"_sound};
    std::map<Ref<ItemDraggable>, std::shared_ptr<IFloatingBehaviour>> diveBehaviourDIctionary;
};
