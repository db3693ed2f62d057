#pragma once

#include "core/items/ItemDraggable.h"

/// The popcorn bucket: each of its slots holds one piece of popcorn.
class CinemaPopcornBucket : public ItemDraggable {
public:
    static void Describe(Type<CinemaPopcornBucket>& type);

    int GetEmptySlotCount() const;
    /// Puts the first pieces of the list into the empty slots, in order, and takes those it placed off the list.
    void Fill(std::vector<Ref<ItemDraggable>>& items);
    /// Takes the popcorn that lies in an area into the bucket's empty slots.
    void FillFrom(Ref<ActionAreaAttach> area);
};
