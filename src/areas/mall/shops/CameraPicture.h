#pragma once

#include "core/items/ItemDraggable.h"

class BitmapSprite;
class Renderer;

/// A photo: it shows a picture that it keeps as the bytes of a PNG or JPEG file, and those bytes are what it saves.
class CameraPicture : public ItemDraggable {
public:
    static void Describe(Type<CameraPicture>& type);

    void Reset() override;
    void ResetData() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    /// Shows the picture; with a speed above 0 the print cover shrinks away in so many seconds.
    void Print(std::vector<std::uint8_t> bytes, float printSpeed);
    /// Keeps the bytes whatever they are. Those that are no picture, or too big a one, show a blank photo.
    void SetSpriteFromBytes(std::vector<std::uint8_t> bytes);
    void DisablePrintEffect();

    const std::vector<std::uint8_t>& Picture() const { return picture; }
    bool ShowsPicture() const;

    /// More bytes than this are not decoded.
    static constexpr std::size_t MaxBytes = 16u << 20;
    /// Texture pixels to a world unit.
    static constexpr float PixelsPerUnit = 100;

protected:
    void OnObjectDestroyed() override;

private:
    void Clear();

    Ref<BitmapSprite> pictureSprite;
    Ref<Renderer> printEffectSprite;
    bool saveDefaultPicture = false;
    std::vector<std::uint8_t> picture;
    Tween printTween;
};
