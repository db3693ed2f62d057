/*
 * Turns stored file bytes into the photo on show and runs the print effect, a cover that shrinks
 * away from it. New photos and restored ones both go through Print, which decodes first and then
 * either animates the cover or hides it at once. The bytes stay the record of the photo even when
 * they cannot be decoded, while both resets empty bytes and sprite together.
 */
#include "areas/mall/shops/CameraPicture.h"

#include "engine/drawing/BitmapSprite.h"

void CameraPicture::Describe(Type<CameraPicture>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.CameraPictureSaveData")
        .Saved("picture", &CameraPicture::picture)
        .Required("pictureSprite", &CameraPicture::pictureSprite)
        .Required("printEffectSprite", &CameraPicture::printEffectSprite)
        .Optional("saveDefaultPicture", &CameraPicture::saveDefaultPicture);
}

void CameraPicture::Print(std::vector<std::uint8_t> bytes, float printSpeed) {
    SetSpriteFromBytes(std::move(bytes));
    // An earlier print may still be shrinking the same cover and would pull against the new one.
    printTween.Kill();
    if (printSpeed <= 0) return DisablePrintEffect();
    const Ref<Object> cover = printEffectSprite->Self();
    // The last print left the cover at scale zero, so it must be full size before it can shrink
    // again.
    cover->SetLocalScale(Vec3(1));
    printEffectSprite->SetEnabled(true);
    printTween = Tweens::Scale(cover, Axis::Y, 0, printSpeed).OnComplete({this, &CameraPicture::DisablePrintEffect});
}

void CameraPicture::SetSpriteFromBytes(std::vector<std::uint8_t> bytes) {
    picture = std::move(bytes);
    std::optional<Bitmap> image;
    // The limit itself still passes: 16,777,216 bytes are decoded, one more is not.
    if (!picture.empty() && picture.size() <= MaxBytes)
        image = Bitmap::Decode({reinterpret_cast<const char*>(picture.data()), picture.size()});
    // Empty bytes mean that there is no photo, so they give a blank one without a warning.
    if (!image && !picture.empty())
        Log::Warning("{}: the photo's {} bytes are no picture that it can show.", Self()->Path(), picture.size());
    pictureSprite->SetBitmap(image ? std::make_shared<const Bitmap>(std::move(*image)) : nullptr);
    pictureSprite->SetPivot({0.5f, 0});
    // At 100 pixels to a unit, a picture 512 pixels high stands 5.12 units tall above its
    // bottom-centre pivot.
    pictureSprite->SetPixelsPerUnit(PixelsPerUnit);
}

bool CameraPicture::ShowsPicture() const {
    return pictureSprite->GetBitmap() != nullptr;
}

void CameraPicture::DisablePrintEffect() {
    printTween = {};
    printEffectSprite->Self()->SetLocalScale(Vec3(0));
    printEffectSprite->SetEnabled(false);
}

void CameraPicture::Clear() {
    picture.clear();
    pictureSprite->SetBitmap(nullptr);
}

void CameraPicture::Reset() {
    ItemDraggable::Reset();
    Clear();
}

void CameraPicture::ResetData() {
    ItemDraggable::ResetData();
    Clear();
}

void CameraPicture::OnObjectDestroyed() {
    ItemDraggable::OnObjectDestroyed();
    printTween.Kill();
}

void CameraPicture::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // Speed 0 skips the effect, so a restored photo appears already printed.
    if (!picture.empty()) Print(picture, 0);
}
