#include "shell/game/texts/LocalizedPictures.h"

#include "engine/drawing/VectorSprite.h"

void ShowInDeviceLanguage(Ref<VectorSprite> sprite, const LocalizedPictures& pictures) {
    const QZBaseLanguage language = QZBaseLanguage::English; // PENDING(QZBaseLanguageChecker): GetLanguage()
    auto found = pictures.find(language);
    if (found == pictures.end()) found = pictures.find(QZBaseLanguage::English);
    if (found != pictures.end()) sprite->SetPicture(found->second);
}
