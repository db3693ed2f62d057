/*
 * Passes both hand callbacks, attaching and detaching, to SetInHand, with true for the one and
 * false for the other.
 */
#pragma once

#include "core/items/ItemDraggable.h"
#include "core/items/kinds/BookItemTypes.h"

class VectorSprite;

/// A book, magazine, newspaper or menu, which is open while a character holds it.
class ItemBook : public ItemDraggable {
public:
    static void Describe(Type<ItemBook>& type);

    void Reset() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    void OnLoaded() override;

protected:
    // The animal itself is ignored: only the fact that a hand holds the book is passed on.
    void HandleOnAttachedToAnimalHand(Ref<Animal>) override { SetInHand(true); }
    void HandleOnDetachedFromAnimalHand() override { SetInHand(false); }

private:
    void SetInHand(bool inHand);
    void UpdateVisual();
    void PlayOpenCloseSound(bool isOpen);

    bool isInHand = false;
    BookItemTypes bookType = BookItemTypes::Books01;
    Ref<VectorSprite> visual;
};
