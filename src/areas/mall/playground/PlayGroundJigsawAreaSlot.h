#pragma once

#include "core/areas/ActionAreaAttachSlot.h"
#include "core/saving/records/PropRecords.h"

class MallPlayGroundJigsawItem;

/// A numbered slot of the jigsaw board: the piece of its own number locks in with a click.
class PlayGroundJigsawAreaSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<PlayGroundJigsawAreaSlot>& type);

    void RestJigsawItem(JigsawTypeEnum type);
    int JigsawIndex() const { return jigsawIndex; }

    Callback<int> OnCompleteGroup;

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    int jigsawIndex = 0;
    Ref<MallPlayGroundJigsawItem> jigsawItem;
};
