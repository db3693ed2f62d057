/*
 * Builds an effect from its template when it is first needed, then drives all its particle systems
 * together. Play, SetColor and Effect go through CreatEffectInstance, which also ties the effect
 * to a sorting controller, so that later changes there reach UpdateRenderOrder. A play on an
 * inactive object is remembered in playEffectWhenEnabled until OnActivated makes up for it.
 */
#include "content/items/effects/EffectController.h"

#include "core/sorting/SortedRendererController.h"
#include "core/sorting/SortedRendererStaticValues.h"
#include "engine/Prelude.h"

using Reach = ParticleSystem::Reach;

void EffectController::Describe(Type<EffectController>& type) {
    type.Base<Component>()
        .Optional("fxPrefab", &EffectController::fxPrefab)
        .Optional("attachFXpoint", &EffectController::attachFXpoint)
        .Optional("playOnAwake", &EffectController::playOnAwake)
        .Optional("sortingRenderer", &EffectController::sortingRenderer)
        .Optional("renderer", &EffectController::renderer)
        .Optional("sortingOrderOffset", &EffectController::sortingOrderOffset)
        .Optional("isResetRotation", &EffectController::isResetRotation)
        .Optional("isResetScale", &EffectController::isResetScale)
        .Optional("color", &EffectController::color)
        .Action("Play", &EffectController::PlayNow)
        .Action("Stop", &EffectController::Stop)
        .Action("Toggle", &EffectController::Toggle)
        .Action("SetColor", &EffectController::SetColor);
}

void EffectController::OnLoaded() {
    // An effect is otherwise first built when it is played, too late to learn that its data is wrong.
    if (fxPrefab && !fxPrefab.Peek<EffectData>()) Fail("{} is no effect", fxPrefab.Name());
}

// Until the effect has been built, OnFirstFrame takes care of playOnAwake; after that, each
// activation starts it again here.
void EffectController::OnActivated() {
    const bool resumes = playOnAwake && newEffectInstance;
    if (std::exchange(playEffectWhenEnabled, false) || resumes) PlayEffect();
}

void EffectController::OnFirstFrame() {
    if (playOnAwake) Play();
}

// The effect is built at once even when the play is delayed. An immediate play leaves a pending
// one standing, while another delayed play replaces it.
void EffectController::Play(float delay) {
    CreatEffectInstance();
    if (delay == 0) return PlayEffect();
    currentInvoke.Cancel();
    currentInvoke = CallAfter(delay, {this, &EffectController::PlayEffect});
}

void EffectController::Play(Color tintColor, float delay) {
    SetColor(tintColor);
    Play(delay);
}

void EffectController::PlayEffect() {
    playEffectWhenEnabled = !Self()->IsActiveInScene();
    if (playEffectWhenEnabled) return;
    UpdateRenderOrder();
    // Systems lists the nested ones too, so each is addressed alone and none gets the call twice.
    for (const auto& system : Systems()) system->Play(Reach::Alone);
}

void EffectController::Stop() {
    playEffectWhenEnabled = false;
    for (const auto& system : Systems()) system->Stop(Reach::Alone);
}

void EffectController::Clear() {
    // Stop leaves a delayed play pending; without this the effect would start again after being
    // cleared.
    currentInvoke.Cancel();
    Stop();
    for (const auto& system : Systems()) system->Clear(Reach::Alone);
}

bool EffectController::IsPlaying() const {
    return !Systems().empty() && Systems().front()->IsPlaying();
}

bool EffectController::IsEmitting() const {
    return !Systems().empty() && Systems().front()->IsEmitting();
}

// The tint goes to the present instance only: after UpdateEffect the new one starts with `color`
// or its own colours.
void EffectController::SetColor(Color newColor) {
    CreatEffectInstance();
    for (const auto& system : Systems()) system->SetStartColor(newColor);
}

void EffectController::UpdateEffect(Template effect) {
    // The old instance must be let go first, as CreatEffectInstance does nothing while there is
    // one.
    if (newEffectInstance) std::exchange(newEffectInstance, nullptr)->Self()->Destroy();
    fxPrefab = std::move(effect);
    CreatEffectInstance();
}

const FX* EffectController::Effect() {
    CreatEffectInstance();
    return newEffectInstance ? &newEffectInstance->GetFxData() : nullptr;
}

std::span<const Ref<ParticleSystem>> EffectController::Systems() const {
    if (!newEffectInstance) return {};
    return newEffectInstance->GetFxData().particles;
}

void EffectController::CreatEffectInstance() {
    if (newEffectInstance || !fxPrefab) return;
    newEffectInstance = fxPrefab.Instantiate<EffectData>(attachFXpoint ? attachFXpoint : Self());
    const Ref<Object> object = newEffectInstance->Self();
    object->SetLocalPosition(Vec3(0));
    if (isResetRotation) object->SetLocalEuler(Vec3(0));
    if (isResetScale) object->SetLocalScale(1.f);
    // SetColor calls back into this method, which returns at once because newEffectInstance is
    // already set.
    if (color) SetColor(*color);
    SetSortingRendererController(sortingRenderer || renderer ? sortingRenderer
                                                             : GetInParents<SortedRendererController>());
}

void EffectController::SetSortingRendererController(Ref<SortedRendererController> controller) {
    // Unsubscribing first keeps a repeated call with the same controller from subscribing twice.
    // Without an instance the controller is only noted, and CreatEffectInstance calls again with
    // it.
    if (sortingRenderer) sortingRenderer->OnControllerUpdated.RemoveAll(this);
    sortingRenderer = controller;
    if (!newEffectInstance) return;
    // A followed renderer moves when its own object is sorted.
    if (!sortingRenderer && renderer) sortingRenderer = renderer->GetInParents<SortedRendererController>();
    if (sortingRenderer) sortingRenderer->OnControllerUpdated.Add(this, &EffectController::UpdateRenderOrder);
    UpdateRenderOrder();
}

// `renderer` wins over the controller, and with neither the effect gets SortingOrderMax in
// Range_04. The offset is added in each case: a top order of 12 and an offset of 2 give 14.
void EffectController::UpdateRenderOrder() {
    SortingLayer layer = SortingLayer::Range_04;
    int order = SortedRendererStaticValues::SortingOrderMax;
    if (renderer) {
        layer = renderer->GetSortingLayer();
        order = renderer->Order();
    } else if (sortingRenderer && !sortingRenderer->Renderers().empty()) {
        layer = SortingLayerAt(sortingRenderer->GetTopSortingLayerValue());
        order = sortingRenderer->GetTopOrderInLayer();
    }
    for (const auto& system : Systems()) system->SetSorting(layer, order + sortingOrderOffset);
}
