#pragma once

#include "areas/pets/amusement_park/PetsParkMachine.h"
#include "common/sound/SoundPlayer.h"
#include "content/props/PropSound.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

/// The slingshot tower: a start pulls the cabin down and lets it go, and it bounces on its bands less and less until
/// it settles in the middle. A finger pulls the cabin too.
class PetsParkSlingShot : public PetsParkMachine {
public:
    static void Describe(Type<PetsParkSlingShot>& type);

    void Initialize() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void StartPlay();
    void StopPlaying();

    bool IsPlaying() const { return playing; }
    float CurrentDamping() const { return currentDamping; }
    Ref<Object> Cabin() const { return cabin; }

protected:
    void PlayFunction() override;
    void StopFunction() override;
    void OnDragStart() override;
    void OnDragging() override;
    void OnDragEnd() override;

private:
    void CalculateFromCabin();
    void ReturnToMiddle();
    void PlaySwingSound();
    void StartTensionSound();
    void StopTensionSound();
    void Release();

    Ref<Object> cabin;
    Curve curve;
    Ref<Object> bottomPoint;
    Ref<Object> topPoint;
    float period = 0.8f;
    float damping = 0.6f;
    float stopDamping = 0.08f;
    std::vector<Ref<Object>> columns;
    float columnMaxTiltAngle = 10;
    float direction = 1;
    float lerp = 0;
    float currentDamping = 0;
    float middleHeight = 0;
    float heightOffset = 1;
    Vec3 tempPosition{0};
    bool playing = false;
    float dragOffset = 0;
    PropSound tension;
    Tween cabinTween;
};
