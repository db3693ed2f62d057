/*
 * Ties the height and size of the ice cream drawn in the tub to the number of balls its pool still
 * holds. The level is worked out once when the scene is ready and again after each ball generated,
 * and every change glides there by tween.
 */
#include "areas/pets/ice_cream/OddmereIcecreamContainer.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/LocalSceneManager.h"

void OddmereIcecreamContainer::Describe(Type<OddmereIcecreamContainer>& type) {
    type.Base<ItemTapGenerator>()
        .Required("maxCount", &OddmereIcecreamContainer::maxCount)
        .Required("icecreamVisual", &OddmereIcecreamContainer::icecreamVisual)
        .Required("icecreamMaxReference", &OddmereIcecreamContainer::icecreamMaxReference)
        .Required("icecreamEmptyReference", &OddmereIcecreamContainer::icecreamEmptyReference);
}

void OddmereIcecreamContainer::OnLoaded() {
    ItemTapGenerator::OnLoaded();
    // maxCount is the divisor of the progress, so zero must be turned down here, before any level
    // is computed.
    if (maxCount <= 0) Fail("the tub's maxCount is {}, and must be above 0", maxCount);
}

void OddmereIcecreamContainer::DoInitialize() {
    ItemTapGenerator::DoInitialize();
    OnItemGenerated.Bind(this, &OddmereIcecreamContainer::CheckProgress);
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &OddmereIcecreamContainer::OnSceneInitialized);
}

void OddmereIcecreamContainer::OnSceneInitialized() {
    // Unbinds itself first, so the opening level is set once and later levels come only from
    // generated balls.
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &OddmereIcecreamContainer::OnSceneInitialized);
    CheckProgress();
}

float OddmereIcecreamContainer::GetCurrentProgress() const {
    // Both counts are cast before dividing, as whole numbers would give 0 for a part-full tub: 3
    // of 4 gives 0.75, and 5 of 4 gives 1.25.
    return float(itemPool->PossessedCount()) / float(maxCount);
}

void OddmereIcecreamContainer::SetVisualProgress(float progress) {
    // A pull may come while the last glide still runs; killing it keeps two tweens from steering
    // the same object.
    Tweens::Kill(icecreamVisual);
    // An overstocked tub, at 1.25 say, is drawn at the full pose and not beyond it.
    const float share = Clamp01(progress);
    const Vec3 position = Lerp(icecreamEmptyReference->Position(), icecreamMaxReference->Position(), share);
    const Vec3 scale = Lerp(icecreamEmptyReference->LocalScale(), icecreamMaxReference->LocalScale(), share);
    // The change of size sets the pace: a whole tub takes about a second.
    const float seconds = std::abs(scale.x - icecreamVisual->LocalScale().x);
    Tweens::Move(icecreamVisual, position, seconds);
    Tweens::Scale(icecreamVisual, scale, seconds);
}
