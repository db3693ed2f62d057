#include "common/tweens/QZTweenEasing.h"

#include "engine/tweens/Ease.h"

float QZTweenEasing::GetEasingFactor(QZTweenEaseType easeType, float time, float start, float change, float duration) {
    // The In of each family, in the order of QZTweenEaseType from BounceIn on. Strong is Quint again.
    constexpr Ease Families[] = {Ease::InBounce,  Ease::InBack, Ease::InCirc, Ease::InCubic,
                                 Ease::InElastic, Ease::InExpo, Ease::InQuad, Ease::InQuart,
                                 Ease::InQuint,   Ease::InSine, Ease::InQuint};
    constexpr int FormsPerFamily = 3;
    // This curve alone is lowered, so that it does not start with a step.
    constexpr float ExpoInDrop = 0.001f;

    if (!IsNamedValue(easeType)) return 0;
    const float progress = duration > 0 ? time / duration : 1;
    const int index = int(easeType) - int(QZTweenEaseType::BounceIn);
    const Ease ease = index < 0 ? Ease::Linear : Ease(int(Families[index / FormsPerFamily]) + index % FormsPerFamily);
    const float drop = ease == Ease::InExpo && progress > 0 ? ExpoInDrop : 0;
    return start + change * (Evaluate(ease, progress) - drop);
}
