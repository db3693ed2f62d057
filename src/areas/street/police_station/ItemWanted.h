#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

#include <cstdint>

class BitmapSprite;

/// The wanted poster on the station's wall. It shows a photo, kept in the save as the encoded image.
class ItemWanted : public ItemDraggable {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// Larger files are not decoded: the poster stays blank.
    static constexpr std::size_t MaxPictureBytes = 4 << 20;
    /// Nor are larger images, in pixels on a side.
    static constexpr int MaxPictureSide = 2048;

    static void Describe(Type<ItemWanted>& type);

    void Initialize() override;
    void Reset() override;
    void ResetData() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    /// Shows the photo under the printing cover, which rolls up in `printSpeed` seconds (at once for none).
    void Print(const Bytes& bytes, float printSpeed);
    /// Keeps the bytes whatever they are, and shows them when they are an image that can be shown.
    void SetSpriteFromBytes(const Bytes& bytes);
    void DisablePrintEffect();
    void ResetPicture();

    const Bytes& PictureBytes() const { return picture; }
    bool IsShowingPicture() const;

protected:
    void OnObjectDestroyed() override;

private:
    Bytes DefaultPicture() const;

    Ref<BitmapSprite> pictureSprite;
    Ref<Object> printEffectSprite;
    /// While the default save is made, the poster shows this drawing and stores it as its photo.
    bool saveDefaultPicture = false;
    ::Picture defaultPicture;
    Bytes picture;
    Tween printTween;
};
