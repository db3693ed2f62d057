/*
 * Looks up a hat's standing and folded pictures by number and switches between them as the hat is
 * handled. UpdateVisual fetches both and shows the standing one; after that, dragging and the area
 * where the hat ends up choose through Show. It must run again whenever the number changes, as
 * after a save is applied.
 */
#include "content/items/wearables/ItemHat.h"

#include "content/characters/catalogue/AnimalPartsManager.h"
#include "core/areas/character/ActionAreaClothesHanger.h"
#include "core/areas/character/ActionAreaHat.h"
#include "engine/drawing/VectorSprite.h"

void ItemHat::Describe(Type<ItemHat>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.AnimalHatSaveData")
        .Saved("hatType", &ItemHat::hatType)
        .Required("hatSVG", &ItemHat::hatSVG)
        .Optional("hatType", &ItemHat::hatType);
}

void ItemHat::Initialize() {
    ItemDraggable::Initialize();
    UpdateVisual();
}

void ItemHat::UpdateVisual() {
    // An unknown number yields an empty decoration, which clears both stored pictures but leaves
    // the one on show, and the touch box, unchanged.
    const AnimalDecoration hat = AnimalPartsManager::TryGetHat(hatType).value_or(AnimalDecoration{});
    svg = hat.svg;
    foldSvg = hat.foldSvg;
    if (!svg) return;
    Show(svg);
    FitInputCollider(hat.overrideCollider ? Rect::Around(hat.overrideCollider->Offset, hat.overrideCollider->Size)
                                          : StandingBox(svg.Size()));
}

std::string ItemHat::MissingLook() const {
    const auto count = AnimalPartsManager::GetAllHats().size();
    if (AnimalPartsManager::TryGetHat(hatType)) return {};
    return fmt::format("there is no hat {}; the hats are numbered from 0 to {}", hatType, count - 1);
}

void ItemHat::Show(Picture picture) {
    // A hat without a folded picture keeps the picture it has, so a stiff hat needs no special
    // case.
    if (picture) hatSVG->SetPicture(picture);
}

void ItemHat::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    Show(svg);
}

void ItemHat::OnItemTriggeredArea(Ref<ActionArea> area) {
    ItemDraggable::OnItemTriggeredArea(area);
    // On a head or a hanger the hat stands; in any other area it folds. The touch box is not
    // refitted and stays that of the standing hat.
    Show(area.Is<ActionAreaHat>() || area.Is<ActionAreaClothesHanger>() ? svg : foldSvg);
}

void ItemHat::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    UpdateVisual();
}
