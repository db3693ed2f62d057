/*
 * Shows the normal or the in-hand picture of a book's kind and fits the colliders to it. SetInHand
 * changes the state, redraws and plays a sound, while loading and applying a save only redraw.
 */
#include "core/items/kinds/ItemBook.h"

#include "content/items/BookManager.h"
#include "core/items/ItemSoundManager.h"
#include "engine/drawing/VectorSprite.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {

std::string_view PageSound(BookItemTypes type, bool isOpen) {
    // The range takes in the values 5 to 7. These and the newspaper sound the same opened or
    // closed; only the last line looks at isOpen.
    if (type >= BookItemTypes::Magazine01 && type <= BookItemTypes::Magazine03) return "Magazine"_sound;
    if (type == BookItemTypes::Newspaper01) return "Newspaper"_sound;
    return isOpen ? "BookOpen"_sound : "BookClose"_sound;
}

} // namespace

void ItemBook::Describe(Type<ItemBook>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.BookSaveData")
        .Saved("bookType", &ItemBook::bookType)
        .Optional("bookType", &ItemBook::bookType)
        .Required("visual", &ItemBook::visual);
}

void ItemBook::OnLoaded() {
    ItemDraggable::OnLoaded();
    UpdateVisual();
}

void ItemBook::Reset() {
    ItemDraggable::Reset();
    isInHand = false;
}

void ItemBook::UpdateVisual() {
    const BookItemData book = BookManager::GetBookItemData(bookType);
    const Picture picture = isInHand ? book.svgInHand : book.svgNormal;
    // A kind that lacks the picture for this state keeps the one it shows, and its colliders.
    if (!picture) return;
    visual->SetPicture(picture);
    FitColliders(StandingBox(picture.Size()));
}

void ItemBook::SetInHand(bool inHand) {
    isInHand = inHand;
    UpdateVisual();
    PlayOpenCloseSound(inHand);
}

void ItemBook::PlayOpenCloseSound(bool isOpen) {
    // The picture has changed by now; only the sound is held back.
    if (Self()->IsDoomed() || Engine::IsQuitting() || IsWrapped() || OddmereLoader::IsLoading()) return;
    ItemSoundManager::Instance()->PlayCustomItemSound(PageSound(bookType, isOpen), Self());
}

void ItemBook::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // The base call restores bookType, so the redraw has to come after it.
    UpdateVisual();
}
