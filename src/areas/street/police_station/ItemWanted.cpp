/*
 * Keeps a photo as encoded bytes next to the bitmap decoded from them, and reveals a new one by
 * shrinking a cover over it. Print is the way in for the default drawing and for restored saves
 * alike: it stores and decodes the bytes, then either hides the cover at once or animates it. The
 * bytes are what gets saved, so the bitmap has to be rebuilt after loading.
 */
#include "areas/street/police_station/ItemWanted.h"

#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/BitmapSprite.h"
#include "engine/tweens/Tweens.h"

namespace {

/// Photos hang from their bottom edge.
constexpr Vec2 PicturePivot{0.5f, 0};

bool IsAuthoring() {
    const auto scene = LocalSceneManager::Find();
    return scene && scene->IsAuthoring();
}

} // namespace

void ItemWanted::Describe(Type<ItemWanted>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.CameraPictureSaveData")
        .Saved("picture", &ItemWanted::picture)
        .Required("pictureSprite", &ItemWanted::pictureSprite)
        .Required("printEffectSprite", &ItemWanted::printEffectSprite)
        .Optional("saveDefaultPicture", &ItemWanted::saveDefaultPicture)
        .Optional("defaultPicture", &ItemWanted::defaultPicture);
}

void ItemWanted::Initialize() {
    ItemDraggable::Initialize();
    ResetPicture();
    // This comes after the reset, which would otherwise wipe the default picture again. A speed of
    // 0 shows it without the cover.
    if (IsAuthoring() && saveDefaultPicture) Print(DefaultPicture(), 0);
}

void ItemWanted::Reset() {
    ItemDraggable::Reset();
    ResetPicture();
}

void ItemWanted::ResetData() {
    ItemDraggable::ResetData();
    ResetPicture();
}

void ItemWanted::ResetPicture() {
    picture.clear();
    pictureSprite->SetBitmap(nullptr);
}

bool ItemWanted::IsShowingPicture() const {
    return pictureSprite->GetBitmap() != nullptr;
}

void ItemWanted::SetSpriteFromBytes(const Bytes& bytes) {
    // The bytes are kept before any check, so a photo that cannot be shown still reaches the save.
    // Clearing the bitmap first means that each early return below leaves the poster blank instead
    // of showing the previous photo.
    picture = bytes;
    pictureSprite->SetBitmap(nullptr);
    // The size limit is 4 << 20 = 4194304 bytes, and a file of just that size still passes. The
    // pixel limit can be tested only after decoding: an image 2049 wide is decoded and then
    // dropped.
    if (bytes.empty() || bytes.size() > MaxPictureBytes) return;
    std::optional<Bitmap> image = Bitmap::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!image || image->Width() > MaxPictureSide || image->Height() > MaxPictureSide) return;
    pictureSprite->SetPivot(PicturePivot);
    pictureSprite->SetBitmap(std::make_shared<const Bitmap>(std::move(*image)));
}

void ItemWanted::Print(const Bytes& bytes, float printSpeed) {
    SetSpriteFromBytes(bytes);
    // An earlier print must end here, or its completion would hide the cover of the new one
    // halfway.
    printTween.Kill();
    if (printSpeed <= 0) return DisablePrintEffect();
    printEffectSprite->SetActive(true);
    printEffectSprite->SetLocalScale(Vec3(1));
    // Despite its name, printSpeed is a duration: at 2 the cover's height goes from 1 to 0 in two
    // seconds, so a larger value prints more slowly.
    printTween = Tweens::Scale(printEffectSprite, Axis::Y, 0, printSpeed)
                     .SetEase(Ease::Linear)
                     .OnComplete({this, &ItemWanted::DisablePrintEffect});
}

void ItemWanted::DisablePrintEffect() {
    printTween = {};
    printEffectSprite->SetLocalScale(Vec3(0));
    printEffectSprite->SetActive(false);
}

ItemWanted::Bytes ItemWanted::DefaultPicture() const {
    const std::string png = defaultPicture.ToBitmap(pictureSprite->PixelsPerUnit()).EncodePng();
    return {png.begin(), png.end()};
}

void ItemWanted::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // A copy is passed because Print assigns its argument to picture, and the member should not be
    // its own source.
    if (!picture.empty()) Print(Bytes(picture), 0);
}

void ItemWanted::OnObjectDestroyed() {
    // A running print is brought to its end before the tween is dropped, so nothing calls back
    // into a destroyed poster.
    if (printTween.IsActive()) printTween.Complete();
    printTween.Kill();
}
