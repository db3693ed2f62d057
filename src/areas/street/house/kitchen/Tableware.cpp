#include "areas/street/house/kitchen/Tableware.h"

#include "content/items/effects/EffectController.h"
#include "core/saving/records/areas/HouseRecords.h"
#include "engine/drawing/VectorSprite.h"

void Tableware::Describe(Type<Tableware>& type) {
    type.Base<ItemDraggable>()
        .Required("visual", &Tableware::visual)
        .Optional("svgAssetList", &Tableware::svgAssetList);
}

void Tableware::ShowDesign(int index) {
    if (HasIndex(svgAssetList, index)) visual->SetPicture(svgAssetList[index]);
}

void StreetHouse1Fork::Describe(Type<StreetHouse1Fork>& type) {
    type.Base<Tableware>().Optional("currentForkType", &StreetHouse1Fork::currentForkType);
}

void StreetHouse1Fork::Initialize() {
    Tableware::Initialize();
    ShowDesign(int(currentForkType));
}

std::shared_ptr<SaveData> StreetHouse1Fork::GetSaveData() {
    const auto record = Extend<StreetHouse1ForkSaveData>(Tableware::GetSaveData());
    record->forkType = int(currentForkType);
    return record;
}

void StreetHouse1Fork::ApplySaveData(std::shared_ptr<SaveData> data) {
    Tableware::ApplySaveData(data);
    if (const auto record = std::dynamic_pointer_cast<StreetHouse1ForkSaveData>(data))
        currentForkType = ForkType(record->forkType);
    ShowDesign(int(currentForkType));
}

void StreetHouse1Plate::Describe(Type<StreetHouse1Plate>& type) {
    type.Base<Tableware>().Optional("currentPlateType", &StreetHouse1Plate::currentPlateType);
}

void StreetHouse1Plate::Initialize() {
    Tableware::Initialize();
    ShowDesign(int(currentPlateType));
}

std::shared_ptr<SaveData> StreetHouse1Plate::GetSaveData() {
    const auto record = Extend<StreetHouse1PlateSaveData>(Tableware::GetSaveData());
    record->plateType = int(currentPlateType);
    return record;
}

void StreetHouse1Plate::ApplySaveData(std::shared_ptr<SaveData> data) {
    Tableware::ApplySaveData(data);
    if (const auto record = std::dynamic_pointer_cast<StreetHouse1PlateSaveData>(data))
        currentPlateType = PlateType(record->plateType);
    ShowDesign(int(currentPlateType));
}

void StreetHouse1SaltPepperBottle::Describe(Type<StreetHouse1SaltPepperBottle>& type) {
    type.Base<ItemRotateWhenDrag>().Required("particle", &StreetHouse1SaltPepperBottle::particle);
}

void StreetHouse1SaltPepperBottle::PlaySound(const std::string&) {
    ItemRotateWhenDrag::PlaySound(std::string("Pepper"_sound));
}

void StreetHouse1SaltPepperBottle::PlayParticle() {
    ItemRotateWhenDrag::PlayParticle();
    particle->Play();
}

void StreetHouse1SaltPepperBottle::StopParticel() {
    ItemRotateWhenDrag::StopParticel();
    particle->Stop();
}
