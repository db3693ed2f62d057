/*
 * Takes a photo in two steps: TakePhoto flashes and sounds the shutter, and PrintPhoto follows 0.3
 * seconds later. The second step renders the lens's view, moves a photo from the stock to the tray
 * and prints the picture on it.
 */
#include "areas/mall/shops/MallPhotoBooth.h"

#include "areas/mall/shops/CameraPicture.h"
#include "common/sound/SoundPlayer.h"
#include "content/items/effects/EffectController.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Camera.h"

namespace {

/// From the flash to the picture.
constexpr float ShutterSeconds = 0.3f;

} // namespace

void MallPhotoBooth::Describe(Type<MallPhotoBooth>& type) {
    type.Base<Component>()
        .Required("lens", &MallPhotoBooth::lens)
        .Required("stock", &MallPhotoBooth::stock)
        .Required("tray", &MallPhotoBooth::tray)
        .Optional("flash", &MallPhotoBooth::flash)
        .Optional("printSeconds", &MallPhotoBooth::printSeconds)
        .Action("TakePhoto", &MallPhotoBooth::TakePhoto);
}

void MallPhotoBooth::TakePhoto() {
    // Presses during the shutter delay are dropped. The flag falls when PrintPhoto starts, so a
    // new photo can be taken while the last one is still printing.
    if (busy) return;
    busy = true;
    if (flash) flash->Play();
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("Item_PhotoBooth_Shutter"_sound, Self());
    CallLater("PrintPhoto", ShutterSeconds, {this, &MallPhotoBooth::PrintPhoto});
}

void MallPhotoBooth::PrintPhoto() {
    busy = false;
    const auto photo = stock->FirstItem().As<CameraPicture>();
    // With an empty stock, or something else as its first item, the flash and shutter have already
    // played but nothing is printed.
    if (!photo) return;
    const std::string png = lens->RenderToBitmap(PhotoWidth, PhotoHeight).EncodePng();
    // The photo leaves the stock before it gets a new parent, so that the stock does not go on
    // holding a thing that lies in the tray.
    stock->InterruptAction(photo);
    const Ref<Object> object = photo->Self();
    object->SetParent(tray->Self());
    object->SetLocalPosition(Vec3(0));
    object->SetLocalEuler(Vec3(0));
    object->SetActive(true);
    photo->ToggleObjectChecked(ObjectState::Active, true);
    // The photo is already under the tray, so a refusal is overridden.
    if (!tray->TriggerAction(photo, false)) tray->ForceTriggerAction(photo);
    photo->Print({png.begin(), png.end()}, printSeconds);
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("Item_PhotoBooth_Print"_sound, Self());
}
