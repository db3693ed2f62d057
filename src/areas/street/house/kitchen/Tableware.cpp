/*
 * Shows forks and plates in one picture out of svgAssetList, chosen by an index that each subclass
 * keeps as its own saved field. Initialize shows the configured design, and ApplySaveData shows
 * the design again from the loaded record. The salt and pepper bottle stands apart: it extends
 * ItemRotateWhenDrag with a particle effect and a fixed sound.
 */
#include "areas/street/house/kitchen/Tableware.h"

#include "content/items/effects/EffectController.h"
#include "engine/drawing/VectorSprite.h"

void Tableware::Describe(Type<Tableware>& type) {
    type.Base<ItemDraggable>()
        .Required("visual", &Tableware::visual)
        .Optional("svgAssetList", &Tableware::svgAssetList);
}

void Tableware::ShowDesign(int index) {
    // With five pictures the indexes 0 to 4 can be shown; a 5 changes nothing on screen, though
    // the subclass keeps the number.
    if (HasIndex(svgAssetList, index)) visual->SetPicture(svgAssetList[index]);
}

// One field has two keys: forkType in the save record and currentForkType for the configured
// value.
void StreetHouse1Fork::Describe(Type<StreetHouse1Fork>& type) {
    type.Base<Tableware>()
        .Record("QZ.Oddmere.Street.StreetHouse1ForkSaveData")
        .Saved("forkType", &StreetHouse1Fork::currentForkType)
        .Optional("currentForkType", &StreetHouse1Fork::currentForkType);
}

void StreetHouse1Fork::Initialize() {
    Tableware::Initialize();
    ShowDesign(currentForkType);
}

void StreetHouse1Fork::ApplySaveData(std::shared_ptr<SaveData> data) {
    Tableware::ApplySaveData(std::move(data));
    // This follows the base call so that it reads the index as the record left it.
    ShowDesign(currentForkType);
}

void StreetHouse1Plate::Describe(Type<StreetHouse1Plate>& type) {
    type.Base<Tableware>()
        .Record("QZ.Oddmere.Street.StreetHouse1PlateSaveData")
        .Saved("plateType", &StreetHouse1Plate::currentPlateType)
        .Optional("currentPlateType", &StreetHouse1Plate::currentPlateType);
}

void StreetHouse1Plate::Initialize() {
    Tableware::Initialize();
    ShowDesign(currentPlateType);
}

void StreetHouse1Plate::ApplySaveData(std::shared_ptr<SaveData> data) {
    Tableware::ApplySaveData(std::move(data));
    ShowDesign(currentPlateType);
}

void StreetHouse1SaltPepperBottle::Describe(Type<StreetHouse1SaltPepperBottle>& type) {
    type.Base<ItemRotateWhenDrag>().Required("particle", &StreetHouse1SaltPepperBottle::particle);
}

void StreetHouse1SaltPepperBottle::PlaySound(const std::string&) {
    // The requested name is dropped, whichever it is.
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
