/*
 * Changes a character's hair by what hovers over it: a colour changer sets its colour, a cutter
 * makes it bald. GetHairColor goes the other way and resolves the stored colour and style to a
 * colour that can be drawn.
 */
#include "core/areas/character/ActionAreaChangeHair.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/characters/catalogue/AnimalPartsManager.h"
#include "content/items/wearables/ItemHairColorChanger.h"
#include "content/items/wearables/ItemHairCutter.h"

void ActionAreaChangeHair::Describe(Type<ActionAreaChangeHair>& type) {
    type.Base<ActionArea>().Optional("animalVisual", &ActionAreaChangeHair::animalVisual);
}

void ActionAreaChangeHair::Initialize() {
    ActionArea::Initialize();
    if (!animalVisual) animalVisual = GetInParents<Animal>()->GetAnimalVisual();
}

void ActionAreaChangeHair::OnItemHovering(Ref<ItemDraggable> item) {
    ActionArea::OnItemHovering(item);
    if (const auto spray = item.As<ItemHairColorChanger>())
        animalVisual->SetHairColor(spray->GetColor(), false);
    else if (item.Is<ItemHairCutter>())
        animalVisual->SetHairType(AnimalHairType::Bald);
}

Color ActionAreaChangeHair::GetHairColor() const {
    AnimalHairColorType color = animalVisual->GetHairColor();
    // A default colour defers to the style, and a default style to the character's own: with both
    // at default, the character's defaultHairType supplies the colour. Without hair data the
    // colour stays Default and is looked up as that.
    if (color == AnimalHairColorType::Default) {
        AnimalHairType style = animalVisual->GetHairType();
        const AnimalSVGs* character = AnimalPartsManager::GetSVG(animalVisual->GetAnimalType());
        if (character && style == AnimalHairType::Default) style = character->defaultHairType;
        if (const AnimalHairData* hair = AnimalPartsManager::GetHairData(style)) color = hair->defaultColor;
    }
    return AnimalPartsManager::GetHairColor(color);
}
