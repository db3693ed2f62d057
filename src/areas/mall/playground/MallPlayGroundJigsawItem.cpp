/*
 * Draws a jigsaw piece from the picture set that jigsawType selects, and scatters the piece over
 * its drag plane. Initialize, ApplySaveData and RestJigsawItem each call SetSVGRenderer so that
 * the picture follows the type. A true bRightPosition marks a locked piece, which RestPosition
 * leaves where it is. SetDragPlane must have supplied a plane before scattering has any effect.
 */
#include "areas/mall/playground/MallPlayGroundJigsawItem.h"

#include "areas/mall/playground/PlayGroundJigsawAreaSlot.h"
#include "common/drag/QZPlane.h"
#include "content/props/OddmereTrashbin.h"
#include "engine/drawing/VectorSprite.h"

void JigsawItemType::Describe(Type<JigsawItemType>& type) {
    type.Optional("jigsawType", &JigsawItemType::jigsawType).Required("jigsawSVG", &JigsawItemType::jigsawSVG);
}

void MallPlayGroundJigsawItem::Describe(Type<MallPlayGroundJigsawItem>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Mall.JigsawSaveData")
        .Saved("JigsawType", &MallPlayGroundJigsawItem::jigsawType)
        .Saved("JigsawIndex", &MallPlayGroundJigsawItem::jigsawIndex)
        .Saved("RightPosition", &MallPlayGroundJigsawItem::bRightPosition)
        .Optional("jigsawType", &MallPlayGroundJigsawItem::jigsawType)
        .Optional("jigsawIndex", &MallPlayGroundJigsawItem::jigsawIndex)
        .Required("jigsawRenderer", &MallPlayGroundJigsawItem::jigsawRenderer)
        .Optional("jigsawItemAsset", &MallPlayGroundJigsawItem::jigsawItemAsset)
        .Action("RestPosition", &MallPlayGroundJigsawItem::RestPosition)
        .Action("RestJigsawItem", &MallPlayGroundJigsawItem::RestJigsawItem);
}

void MallPlayGroundJigsawItem::Initialize() {
    ItemDraggable::Initialize();
    SetSVGRenderer();
}

void MallPlayGroundJigsawItem::SetSVGRenderer() {
    // The first asset of the matching type wins; with none, an error is logged and the piece gets
    // an empty picture.
    for (const JigsawItemType& asset : jigsawItemAsset)
        if (asset.jigsawType == jigsawType) return jigsawRenderer->SetPicture(asset.jigsawSVG);
    Log::Error(" don't find {} type asset", EnumName(jigsawType));
    jigsawRenderer->SetPicture({});
}

void MallPlayGroundJigsawItem::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // The save can bring another jigsawType than the one Initialize drew, so the picture is chosen
    // again.
    SetSVGRenderer();
}

void MallPlayGroundJigsawItem::SetDragPlane(Ref<QZPlane> dragPlane) {
    ItemDraggable::SetDragPlane(dragPlane);
    // Kept for RestPosition, which needs the plane's position and size.
    cacheQZPlene = dragPlane;
}

bool MallPlayGroundJigsawItem::CanAttachArea(Ref<ActionArea> area) const {
    // A piece goes on the board and the floor, never into a thing.
    if (area->GetInParents<ItemDraggable>()) return false;
    return ItemDraggable::CanAttachArea(area);
}

void MallPlayGroundJigsawItem::RestPosition() {
    if (bRightPosition || !cacheQZPlene) return;
    const Vec2 middle = cacheQZPlene->Self()->Position();
    // The plane's position is taken as its centre: at (2, 1) with width 8 and height 4, half is
    // (4, 2), so x falls between -2 and 6 and y between -1 and 3.
    const Vec2 half = Vec2(cacheQZPlene->width, cacheQZPlene->height) / 2.f;
    const Vec2 point{Random::Range(middle.x - half.x, middle.x + half.x),
                     Random::Range(middle.y - half.y, middle.y + half.y)};
    // The listed types are places to avoid, not places to look for.
    TryToAttach({&TypeOf<PlayGroundJigsawAreaSlot>(), &TypeOf<OddmereTrashbin>()}, point, true);
}

void MallPlayGroundJigsawItem::RestJigsawItem(JigsawTypeEnum type) {
    jigsawType = type;
    SetSVGRenderer();
    // A piece that was locked in its slot can be picked up again.
    if (bRightPosition) ToggleObjectChecked(ObjectState::Active, true);
    // Must be cleared before RestPosition, which returns at once for a locked piece.
    bRightPosition = false;
    RestPosition();
}
