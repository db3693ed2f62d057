#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// A lotus of the temple pond, which shows one of its pictures, chosen by the scene and kept in the save.
class HolidayDesertTempleLotus : public ItemDraggable {
public:
    static void Describe(Type<HolidayDesertTempleLotus>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    /// Shows picture `index`; an index outside the list keeps what is shown.
    virtual void UpdateVisual();
    int Index() const { return index; }

protected:
    /// The size of the shown picture, when the index is in range.
    std::optional<Vec2> ShownSize() const;

    Ref<VectorSprite> svgRender;
    int index = 0;
    std::vector<Picture> svgList;
};
