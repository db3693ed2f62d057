#pragma once

#include "areas/pets/resort/PetsResortCakeTools.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

NAMED_ENUM(PastryBagTypeEnum, PastryBag01, PastryBag02, PastryBag03, PastryBag04, PastryBag05, PastryBag06);

/// A bag of icing: it tips over while dragged, and held over a plain big cake it pipes its own pattern on it.
class PetsResortCakePastryBag : public PetsResortCakeTools {
public:
    static void Describe(Type<PetsResortCakePastryBag>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    void OnAttachedToArea(Ref<ActionArea> area) override;

    PastryBagTypeEnum CurrentPastryBagType() const { return pastryBagType; }
    void RotateToPouring();
    void RotateToDefault();

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnObjectDestroyed() override;

private:
    void ShowBag();

    PastryBagTypeEnum pastryBagType = PastryBagTypeEnum::PastryBag01;
    /// As saved; checked against the pictures before use.
    int PastryBagIndex = 0;
    Ref<VectorSprite> pastryBagSVG;
    std::vector<Picture> pastryBagAsset;
    float rotateAngle = 145;
    float rotateToPouringTime = 0.3f;
    float rotateToDefaultTime = 0.3f;
};
