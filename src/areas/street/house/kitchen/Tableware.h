#pragma once

#include "content/items/ItemRotateWhenDrag.h"
#include "engine/drawing/Picture.h"

class EffectController;
class VectorSprite;

/// An item that comes in several designs, of which its record names one.
class Tableware : public ItemDraggable {
public:
    static void Describe(Type<Tableware>& type);

protected:
    /// With no picture for that design, the present one stays.
    void ShowDesign(int index);

private:
    Ref<VectorSprite> visual;
    std::vector<Picture> svgAssetList;
};

class StreetHouse1Fork : public Tableware {
public:
    NESTED_ENUM(ForkType, Fork01, Fork02);

    static void Describe(Type<StreetHouse1Fork>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

private:
    /// A ForkType, saved as its number.
    int currentForkType = int(ForkType::Fork01);
};

class StreetHouse1Plate : public Tableware {
public:
    NESTED_ENUM(PlateType, Plate01, Plate02, Plate03, Plate04, Plate05);

    static void Describe(Type<StreetHouse1Plate>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

private:
    /// A PlateType, saved as its number.
    int currentPlateType = int(PlateType::Plate01);
};

/// The salt or the pepper; both sound like pepper.
class StreetHouse1SaltPepperBottle : public ItemRotateWhenDrag {
public:
    static void Describe(Type<StreetHouse1SaltPepperBottle>& type);

protected:
    void PlaySound(const std::string& name) override;
    void PlayParticle() override;
    void StopParticel() override;

private:
    Ref<EffectController> particle;
};
