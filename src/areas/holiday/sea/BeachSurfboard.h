#pragma once

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class EffectController;

/// A surfboard: spray flies and the water hisses while it is dragged, and it stays wherever it is let go.
class BeachSurfboard : public ItemDraggable {
public:
    static void Describe(Type<BeachSurfboard>& type);

    void Initialize() override;
    void Reset() override;
    void TryToAttach(const AreaTypes& ignoredAreaTypes = {}, std::optional<Vec2> desiredPosition = {},
                     bool useTween = true) override;

    void PlayEffect();
    void StopEffect();
    void PlaySound(const SoundInfo& sound);
    void StopSound();

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnObjectDestroyed() override;

private:
    std::vector<Ref<EffectController>> boardEffect;
    SoundInfo boardSoundName;
    bool hasAnimal = false;
    PropSound playing;
};
