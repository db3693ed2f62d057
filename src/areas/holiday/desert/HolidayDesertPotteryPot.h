#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class BoxCollider;
class EffectController;
class StreetSVGAnimator;
class VectorSprite;

/// Pictures of one print band, by pattern and then by colour; colour 0 is the unpainted one and shows nothing.
struct printColor {
    std::vector<Picture> colorList;
};

struct printData {
    std::vector<printColor> typeList;
};

/// All the pictures of one shape of pot.
struct HolidayDesertPotteryPotSVGData {
    std::vector<Picture> basicColorList;
    printData topPrint;
    printData middlePrint;
    printData bottomPrint;
    std::vector<Picture> bakedBasicColorList;
    printData bakedTopPrint;
    printData bakedMiddlePrint;
    printData bakedBottomPrint;
    std::vector<Picture> creatingSVGList;
    /// By body colour, the heaps of shards to choose from.
    std::vector<printColor> brokenSVGList;
};

/// The potter's pot: a lump of clay that the wheel shapes, the colour pots and brushes paint, the kiln bakes and the
/// hammer breaks, and the tub of water turns back into clay. Its pictures are named after the shape, the colour and
/// the band in its sheet, as `desert-pottery#pot1-baked-band0-2-3`.
class HolidayDesertPotteryPot : public ItemDraggable {
public:
    static constexpr int Bands = 3;
    static constexpr int Colors = 4;
    static constexpr int Patterns = 3;

    static void Describe(Type<HolidayDesertPotteryPot>& type);

    void OnLoaded() override;
    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    bool IsChangingShape() const;
    bool IsInClayState() const { return typeList[0] == -1; }
    bool CanChangeShape() const;
    bool CanBrush() const { return !IsInClayState() && !baked && !IsChangingShape(); }
    bool IsBaked() const { return baked; }
    bool IsBroken() const { return broken; }
    const std::vector<int>& TypeList() const { return typeList; }
    const std::vector<int>& ColorList() const { return colorList; }

    bool ChangeShape();
    void BrushPot(int colorIndex);
    void BrushPaint(int colorIndex);
    void Bake();
    void OnHit();
    void Revert();
    void UpdateVisual(bool withAnimation);

protected:
    void OnItemTap() override;

private:
    void BuildPictures();
    void UpdatePrint(Ref<VectorSprite> render, const printData& printdata, int type, int color);
    /// Out-of-range saved values are put back to the unworked clay, band by band.
    void KeepInRange();
    void PlaySound(std::string_view name);

    bool baked = false;
    bool broken = false;
    Ref<Object> pivot;
    Ref<StreetSVGAnimator> creatingAnimator;
    Ref<BoxCollider> checkingCollider;
    std::vector<int> typeList{-1, -1, -1, -1};
    std::vector<int> colorList{0, 0, 0, 0};
    std::vector<Ref<VectorSprite>> renderList;
    std::vector<Picture> mudSVGList;
    std::vector<HolidayDesertPotteryPotSVGData> svgDataList;
    Ref<EffectController> breakEffect;
    HolidayDesertPotteryPotSVGData curSVGData;
    std::string sheet = "desert-pottery";
    int shapes = 2;
};
