#pragma once

#include "core/items/ItemDraggable.h"
#include "core/saving/records/PropRecords.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// The picture of a jigsaw piece in one set.
struct JigsawItemType {
    static void Describe(Type<JigsawItemType>& type);

    JigsawTypeEnum jigsawType{};
    Picture jigsawSVG;
};

/// A numbered jigsaw piece: it locks into the board's slot of its own number.
class MallPlayGroundJigsawItem : public ItemDraggable {
public:
    static void Describe(Type<MallPlayGroundJigsawItem>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    void SetDragPlane(Ref<QZPlane> dragPlane) override;
    bool CanAttachArea(Ref<ActionArea> area) const override;

    void SetSVGRenderer();
    /// Scatters an unlocked piece over its drag plane, never into a slot or a bin.
    void RestPosition();
    void RestJigsawItem(JigsawTypeEnum type);
    void SetRightPositionState(bool locked) { bRightPosition = locked; }

    int JigsawIndex() const { return jigsawIndex; }
    JigsawTypeEnum GetJigsawType() const { return jigsawType; }
    bool IsInRightPosition() const { return bRightPosition; }

private:
    JigsawTypeEnum jigsawType{};
    int jigsawIndex = 0;
    Ref<VectorSprite> jigsawRenderer;
    std::vector<JigsawItemType> jigsawItemAsset;
    Ref<QZPlane> cacheQZPlene;
    bool bRightPosition = false;
};
