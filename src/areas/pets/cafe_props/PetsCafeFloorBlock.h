#pragma once

#include "common/sound/SoundInfo.h"
#include "engine/Prelude.h"

class ActionAreaLink;
class Renderer;

/// A stone of the cafe's road that rings a bell and lights up when it is tapped or something is put down on it.
class PetsCafeFloorBlock : public Component {
public:
    static void Describe(Type<PetsCafeFloorBlock>& type);

    void OnLoaded() override;
    void OnFirstFrame() override;
    void OnDestroyed() override { KillAlphaTween(); }

    /// Lights up, stays lit for a while and fades; again from where it stands when it is lit already.
    void PlayInteract();

private:
    void StartAlphaTweenTo(float targetAlpha, float delay, Callback<> callback);
    void SetAlpha(float alpha);
    void KillAlphaTween() { colorTweener.Kill(); }
    void FadeOut() { StartAlphaTweenTo(0, LitSeconds, {}); }

    static constexpr float SecondsPerAlpha = 0.5f;
    static constexpr float LitSeconds = 3;

    Ref<Renderer> lightRender;
    Ref<ActionAreaLink> linkToTrigger;
    /// The road's bell unless told.
    SoundInfo soundName;

    Tween colorTweener;
};
