/*
 * Turns a location name into a place on the map that answers taps, with a pulsing label that can
 * be moved and shrunk from outside. OnLoaded resolves the name once; Initialize then wires the tap
 * and nests the label's parts. SetLabelPositionX does nothing until that nesting exists.
 */
#include "shell/game/hub/SharedStreetPortal.h"

#include "core/scenes/ids/LocationTypeHelper.h"
#include "core/scenes/touch/QZTapChecker.h"

void SharedStreetPortal::Describe(Type<SharedStreetPortal>& type) {
    type.Base<Component>()
        .Required("location", &SharedStreetPortal::location)
        .Optional("visual", &SharedStreetPortal::visual)
        .Optional("barrier", &SharedStreetPortal::barrier);
}

void SharedStreetPortal::OnLoaded() {
    const std::optional<int> sceneId = LocationTypeHelper::FindLocationId(location);
    if (!sceneId) Fail("there is no location '{}'", location);
    portalInfo = {.sceneId = *sceneId, .zoomInPoint = Self()};
}

void SharedStreetPortal::Initialize(const Callback<const PortalInfo&>& onTap) {
    GetInChildren<QZTapChecker>()->OnTap.Add(this, [this, onTap] { onTap(portalInfo); });
    if (!visual) return;

    // The camera scales what is inside the label, so that it does not fight with the pulse.
    originalPositionX = visual->Position().x;
    // Listed before ScaleParent is created, so that the new object is not among the parts and is
    // not moved into itself.
    const auto parts = visual->Children();
    scaleTransform = Object::Create("ScaleParent", visual);
    for (const Ref<Object>& part : parts) part->SetParent(scaleTransform);
    Tweens::Scale(visual, 1.1f, 1).SetEase(Ease::InOutQuad).SetLoops(Tween::Endless, LoopType::Yoyo);
}

void SharedStreetPortal::Disable() {
    Self()->SetActive(false);
    if (visual) visual->SetActive(false);
}

void SharedStreetPortal::PutUpBarrier() {
    Disable();
    if (barrier) barrier->SetActive(true);
}

void SharedStreetPortal::SetLabelPositionX(float positionX, float scale) {
    if (!scaleTransform) return;
    // With 0.4 the label goes to positionX at 0.4 of its size; with 1.2 it returns to its original
    // x at full size.
    const bool isPinned = scale >= 0 && scale <= 1;
    visual->SetPosition(Vec2(isPinned ? positionX : originalPositionX, visual->Position().y));
    scaleTransform->SetLocalScale(isPinned ? scale : 1);
}
