#pragma once

#include "content/items/effects/EffectData.h"
#include "engine/assets/Template.h"

class SortedRendererController;

/// Plays a particle effect where it stands, drawn just above what it decorates: `{from: effect, fxPrefab: fx-steam}`.
/// That is `renderer` or `sortingRenderer`; with neither, the nearest controller on or above its object; with none,
/// the effect lies in front of the scene. The effect's objects are made at the first need.
class EffectController : public Component {
public:
    static void Describe(Type<EffectController>& type);

    /// Of several delayed plays only the last happens.
    void Play(float delay = 0);
    void Play(Color tintColor, float delay = 0);
    /// A delayed play still happens.
    virtual void Stop();
    void Toggle() { IsEmitting() ? Stop() : Play(); }
    /// Stops, forgets a delayed play, and removes the particles in the air.
    void Clear();
    /// Also while the last particles fade after Stop.
    bool IsPlaying() const;
    bool IsEmitting() const;
    void SetColor(Color newColor);

    void SetSortingRendererController(Ref<SortedRendererController> controller);
    /// Replaces the effect with a new, idle one.
    void UpdateEffect(Template effect);
    /// Null without a template.
    const FX* Effect();

    void OnLoaded() override;
    void OnActivated() override;
    void OnFirstFrame() override;

protected:
    /// On an inactive object, waits until it is activated.
    virtual void PlayEffect();

private:
    void CreatEffectInstance();
    void UpdateRenderOrder();
    void PlayNow() { Play(); }
    std::span<const Ref<ParticleSystem>> Systems() const;

    Template fxPrefab;
    Ref<Object> attachFXpoint;
    bool playOnAwake = false;
    Ref<SortedRendererController> sortingRenderer;
    Ref<Renderer> renderer;
    int sortingOrderOffset = 0;
    bool isResetRotation = true;
    bool isResetScale = true;
    /// In place of the effect's own colours.
    std::optional<Color> color;

    Ref<EffectData> newEffectInstance;
    Pending currentInvoke;
    bool playEffectWhenEnabled = false;
};
