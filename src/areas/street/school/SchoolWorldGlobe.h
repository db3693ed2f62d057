#pragma once

#include "common/sound/SoundName.h"

#include "core/items/ItemDraggable.h"

class QZRaycastReceiver;
class StreetSVGAnimator;
struct QZRaycastHit;

/// A globe on its stand, which a touch sets spinning.
class SchoolWorldGlobe : public ItemDraggable {
public:
    static void Describe(Type<SchoolWorldGlobe>& type);

    void Initialize() override;
    void PlayAnimation();

protected:
    void OnObjectDestroyed() override;

private:
    void OnTouched(const QZRaycastHit& hit);

    Ref<StreetSVGAnimator> mAnimator;
    Ref<QZRaycastReceiver> mReceiver;
    SoundName tapSound;
    /// Kept for the record; the sound is never stopped.
};
