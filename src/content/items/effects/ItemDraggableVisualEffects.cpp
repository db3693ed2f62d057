/*
 * Changes an item's looks and keeps them aligned with its pictures, which come from
 * SetRenderController; tinting, positions and sorting do nothing without it. Browning, steam and
 * dripping each keep their own state but share one routine, RunTimers, which advances whatever is
 * timed and stops steam and dripping when their time is up. Wrapping brings its own picture and
 * collider box and is announced through OnWrapEffectToggled. Only the wrapping goes into the save
 * data.
 */
#include "content/items/effects/ItemDraggableVisualEffects.h"

#include "common/drag/QZDrag2D.h"
#include "common/sound/SoundPlayer.h"
#include "content/items/effects/EffectController.h"
#include "core/saving/records/ItemSaveData.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/sorting/SortedRendererController.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

namespace {

using Effects = ItemDraggableVisualEffects;

constexpr float SteamSecondsAfterCooking = 3;
/// How much larger than its item a fitted wrapping is, as a share of its own size.
constexpr float WrappingMargin = 0.1f;

void PlayIfAny(Ref<EffectController> effect) {
    if (effect) effect->Play();
}

void StopIfAny(Ref<EffectController> effect) {
    if (effect) effect->Stop();
}

Ref<SoundPlayer> SceneSounds() {
    const auto scene = LocalSceneManager::Find();
    return scene ? scene->GetSoundPlayer() : nullptr;
}

} // namespace

void Effects::Describe(Type<Effects>& type) {
    type.Base<Component>()
        .Optional("bakedColor", &Effects::bakedColor)
        .Optional("bakeTime", &Effects::bakeTime)
        .Derived("steamEffect", &Effects::steamEffect)
        .Derived("drippingEffect", &Effects::drippingEffect)
        .Derived("sparkleEffect", &Effects::sparkleEffect)
        .Derived("draggingEffect", &Effects::draggingEffect)
        .Derived("wrappingSVG", &Effects::wrappingSVG)
        .Derived("wrapEffect", &Effects::wrapEffect)
        .Optional("wrapEffectTypes", &Effects::wrapEffectTypes)
        .Optional("canWrap", &Effects::canWrap);
}

void Effects::SetRenderController(Ref<SortedRendererController> controller) {
    // Visits the pictures of whichever controller is current, so the same helper unsubscribes from
    // the old one and, after the assignment, subscribes to the new one.
    const auto forEachPicture = [this](const auto& visit) {
        for (const auto& renderer : renderController->Renderers())
            if (const auto sprite = renderer.As<VectorSprite>()) visit(sprite->OnPictureChanged);
    };
    if (renderController) {
        renderController->OnControllerUpdated.RemoveAll(this);
        forEachPicture([this](Event<Picture>& changed) { changed.RemoveAll(this); });
    }
    renderController = controller;
    if (renderController) {
        // The wrapping shows exactly when the item's own pictures do not, so it cannot be one of them.
        renderController->RemoveRenderer(wrappingSVG);
        renderController->OnControllerUpdated.Add(this, &Effects::SortWrapping);
        forEachPicture([this](Event<Picture>& changed) { changed.Add(this, &Effects::UpdateEffectPositions); });
    }
    for (const auto& effect : {steamEffect, drippingEffect, sparkleEffect, draggingEffect, wrapEffect})
        if (effect) effect->SetSortingRendererController(controller);
    UpdateEffectPositions();
}

// Steam goes to the top of the pictures, drips to the bottom and sparkle to the middle: bounds
// from 0 to 2 give 2, 0 and 1. Runs again whenever a picture changes.
void Effects::UpdateEffectPositions() {
    if (!renderController) return;
    const Rect pictures = renderController->PictureBounds();
    PlaceAt(steamEffect, pictures.max.y);
    PlaceAt(drippingEffect, pictures.min.y);
    PlaceAt(sparkleEffect, pictures.Center().y);
}

void Effects::PlaceAt(Ref<EffectController> effect, float y) {
    if (effect) effect->Self()->SetLocalPosition(Vec2(effect->Self()->LocalPosition().x, y));
}

void Effects::ResetToDefault() {
    // The flag is cleared directly, since StopCookingEffect would let the steam run on for a
    // while.
    isCooking = false;
    StopCookingSound();
    bakeTimer = 0;
    // White gives back the raw tints, so this must come before rawTints is cleared; the next
    // browning then records them afresh.
    SetItemColor(Color::White());
    rawTints.clear();
    StopDrippingEffect();
    StopSteamingEffect();
    for (const auto& effect : GetAllInChildren<EffectController>(Inactive::Include)) effect->Clear();
    if (isWrapped) UnWrapItem(true);
}

// The timers run only while something is timed, and pause while the item is hidden.

void Effects::OnActivated() {
    if (steam.isOn) PlayIfAny(steamEffect);
    if (drip.isOn) PlayIfAny(drippingEffect);
    WakeTimers();
}

bool Effects::Spell::IsTimed() const {
    return isOn && time != Endless;
}

// The check comes before the frame is added, so a spell ends one call after its timer reaches the
// time, and a time of 0 ends on the first call.
bool Effects::Spell::RunsOut() {
    if (!IsTimed()) return false;
    if (timer >= time) return true;
    timer += Time::Delta();
    return false;
}

// With a bakeTime of 0 this is never true, so RunTimers does not divide by it.
bool Effects::IsBrowning() const {
    return isCooking && bakeTimer < bakeTime;
}

void Effects::WakeTimers() {
    if (!timers && IsActiveAndEnabled()) timers = StartRoutine(RunTimers());
}

Routine Effects::RunTimers() {
    while (IsBrowning() || steam.IsTimed() || drip.IsTimed()) {
        co_await NextFrame{};
        if (IsBrowning()) {
            bakeTimer += Time::Delta();
            // Halfway through the default 10 seconds, white and the default baked (0.8, 0.6, 0.25)
            // give (0.9, 0.8, 0.625).
            SetItemColor(Lerp(Color::White(), bakedColor, bakeTimer / bakeTime));
        }
        if (steam.RunsOut()) StopSteamingEffect();
        if (drip.RunsOut()) {
            // Dripping that runs its full time ends in a sparkle; stopping it early does not.
            StopDrippingEffect();
            ShowSparkleEffect();
        }
    }
}

// Cooking, steam, dripping and sparkle

void Effects::StartCookingEffect(bool playSound) {
    if (isCooking) return;
    isCooking = true;
    if (playSound) cookingSound.PlayAsItem("Cooking"_sound, Self());
    StartSteamingEffect(Endless);
}

void Effects::StopCookingEffect() {
    if (!std::exchange(isCooking, false)) return;
    StopCookingSound();
    // The endless steam of cooking becomes a timed one, which RunTimers can end.
    steam.time = SteamSecondsAfterCooking;
    steam.timer = 0;
    WakeTimers();
}

void Effects::StopCookingSound() {
    if (cookingSound.IsTracked() && !Engine::IsQuitting()) cookingSound.StopAsItem();
}

void Effects::SetItemColor(Color color) {
    if (!renderController || (rawTints.empty() && color == Color::White())) return;
    for (const auto& renderer : renderController->Renderers()) {
        const auto sprite = renderer.As<VectorSprite>();
        if (!sprite || sprite->Get<IgnoreChangeColor>()) continue;
        // The first tint seen is kept as the raw one, and each step multiplies that instead of the
        // current tint, or the browning would compound. A raw (1, 0.5, 0.5) times (0.8, 0.6, 0.25)
        // gives (0.8, 0.3, 0.125). Alpha is taken from the sprite as it is now.
        const Color raw = rawTints.try_emplace(sprite, sprite->Tint()).first->second;
        sprite->SetTint((raw * color).WithAlpha(sprite->Alpha()));
    }
}

void Effects::StartSteamingEffect(float time) {
    if (drip.isOn) StopDrippingEffect();
    if (!steam.isOn) PlayIfAny(steamEffect);
    // Assigning the whole spell also puts its timer back to 0, so a repeated start begins the time
    // anew without replaying the particles.
    steam = {true, time};
    WakeTimers();
}

void Effects::StopSteamingEffect() {
    StopIfAny(steamEffect);
    steam.isOn = false;
}

void Effects::StartDrippingEffect(float time) {
    if (!drip.isOn && drippingEffect) {
        drippingEffect->Play();
        dripSound.Play(SceneSounds(), "WaterDripping"_sound, Self());
    }
    drip = {true, time};
    WakeTimers();
}

void Effects::StopDrippingEffect() {
    dripSound.Stop();
    StopIfAny(drippingEffect);
    drip.isOn = false;
}

// Endless dripping gives -1 as well, since its time is -1 and its timer stays at 0.
float Effects::GetDrippingLeftTime() const {
    return drip.isOn ? drip.time - drip.timer : -1;
}

void Effects::ShowSparkleEffect() {
    PlayIfAny(sparkleEffect);
}

void Effects::StopSparkleEffect() {
    StopIfAny(sparkleEffect);
}

void Effects::InitializeDraggingEffects(Ref<QZDrag2D> drag) {
    // Binding only when there is a draggingEffect lets the two handlers use it without a check.
    if (!draggingEffect) return;
    drag->OnDragStart.Bind(this, &Effects::HandleDragStart);
    drag->OnDragEnd.Bind(this, &Effects::HandleDragEnd);
}

void Effects::HandleDragStart() {
    if (!isWrapped) draggingEffect->Play();
}

void Effects::HandleDragEnd() {
    draggingEffect->Stop();
}

// Wrapping

void Effects::InitializeWrapEffect(Ref<Collider> collider) {
    dragCollider = collider.As<BoxCollider>();
}

// Pictures listed in wrapEffectTypes take the place of those found by prefix. The index, drawn or
// given, is kept in wrapSVGIndex so that a save brings back the same picture; one outside the list
// gives an empty picture, at which WrapItem stops.
Picture Effects::GetWrapSVG(WrapEffectType wrapType, int index) {
    const auto own = wrapEffectTypes.find(wrapType);
    const std::vector<Picture> pictures =
        own != wrapEffectTypes.end() ? own->second : Picture::WithPrefix("wrappings#" + EnumName(wrapType) + "-");
    if (pictures.empty()) return {};
    wrapSVGIndex = index < 0 ? Random::Range(0, Count(pictures)) : index;
    return HasIndex(pictures, wrapSVGIndex) ? pictures[wrapSVGIndex] : Picture();
}

void Effects::WrapItem(WrapEffectType wrapType, bool keepAspect, int index, bool runtime) {
    const Picture picture = GetWrapSVG(wrapType, index);
    if (!picture || !canWrap) return;
    if (!wrappingSVG)
        return Log::Error("{}: this item is missing wrappingSVG, probably because it has its own custom "
                          "EffectsManager. Please copy WrappingSvg from prefab into this item.",
                          renderController->Self()->Name());
    // Only the first wrapping records the box, as on a change of wrapping the collider already has
    // the wrapping's size.
    if (!isWrapped && dragCollider) unwrappedBox = Rect::Around(dragCollider->Offset(), dragCollider->Size());
    maintainAspect = keepAspect;
    isWrapped = true;
    currentWrapType = wrapType;
    wrappingSVG->SetPicture(picture);
    // SortWrapping needs isWrapped and UpdateColliderSize needs the new picture, so both follow
    // the assignments.
    SortWrapping();
    UpdateColliderSize(true);
    OnWrapEffectToggled.Raise(true, !runtime);
}

void Effects::UnWrapItem(bool fromData) {
    if (!fromData) PlayWrapEffect();
    if (wrappingSVG) wrappingSVG->SetPicture({});
    // The box is given back only if the item was wrapped, but the event is raised in either case.
    if (std::exchange(isWrapped, false)) UpdateColliderSize(false);
    OnWrapEffectToggled.Raise(false, fromData);
}

void Effects::PlayWrapEffect() {
    PlayIfAny(wrapEffect);
}

void Effects::SortWrapping() {
    if (!isWrapped || !renderController) return;
    wrappingSVG->SetSorting(SortingLayerAt(renderController->GetTopSortingLayerValue()),
                            renderController->GetTopOrderInLayer() + 1);
}

void Effects::UpdateColliderSize(bool wrapped) {
    if (!dragCollider) return;
    if (!wrapped) return dragCollider->SetRect(unwrappedBox);
    const Vec2 size = wrappingSVG->GetPicture().Size();
    // The wrapping's position counts as its bottom centre, so the box is centred half a height
    // above it: a foot at (0, 0) and a size of 2 by 3 give a box from y 0 to 3.
    const Vec2 foot = dragCollider->Self()->WorldToLocal(wrappingSVG->Self()->Position());
    dragCollider->SetRect(Rect::Around(foot + Vec2(0, size.y / 2), size));
}

void Effects::UpdateWrappingSVGSize() {
    if (!renderController || !wrappingSVG || !wrappingSVG->GetPicture()) return;
    const Rect pictures = renderController->PictureBounds();
    // Pictures of 2 by 3 and a wrapping of 4 by 4 give 0.5 and 0.75, with the margin 0.6 and 0.85.
    // When the aspect is kept, both axes take the larger, 0.85, so that the item stays covered.
    const Vec2 scale = pictures.Size() / wrappingSVG->GetPicture().Size() + WrappingMargin;
    const Ref<Object> wrapping = wrappingSVG->Self();
    wrapping->SetLocalScale(maintainAspect ? Vec3(std::max(scale.x, scale.y)) : Vec3(scale, 1));
    wrapping->SetLocalPosition(Vec2(wrapping->LocalPosition().x, pictures.min.y));
}

EffectSaveData Effects::GetSaveData() const {
    return {isWrapped, currentWrapType, wrapSVGIndex};
}

void Effects::ApplySaveData(const EffectSaveData& data) {
    if (data.IsWrapped)
        WrapItem(data.WrapType, true, data.WrapSVGIndex, false);
    else
        UnWrapItem(true);
}
