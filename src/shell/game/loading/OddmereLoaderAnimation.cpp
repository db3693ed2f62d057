/*
 * Supplies the pictures of the loading screen from the template of the app's area. The caller asks
 * for one random LoaderAnimationData and need not know which of the two subclasses answers: one
 * builds it from a single picked frame, the other holds finished sets.
 */
#include "shell/game/loading/OddmereLoaderAnimation.h"

#include "shell/game/family/AreaContent.h"

void LoaderAnimationData::Describe(Type<LoaderAnimationData>& type) {
    type.Required("MainAnimation", &LoaderAnimationData::MainAnimation)
        .Optional("SecondryAnimation", &LoaderAnimationData::SecondryAnimation)
        .Optional("ThirdAnimation", &LoaderAnimationData::ThirdAnimation)
        .Optional("Clip", &LoaderAnimationData::Clip);
}

void OddmereLoaderAnimation::Describe(Type<OddmereLoaderAnimation>& type) {
    type.Base<Component>()
        .Optional("backdrop", &OddmereLoaderAnimation::backdrop)
        .Optional("disc", &OddmereLoaderAnimation::disc);
}

Ref<OddmereLoaderAnimation> OddmereLoaderAnimation::Instance() {
    return AreaContent::Find("OddmereLoaderAnimation").Peek<OddmereLoaderAnimation>();
}

void OddmereLoaderFrameAnimation::Describe(Type<OddmereLoaderFrameAnimation>& type) {
    type.Base<OddmereLoaderAnimation>().Required("datas", &OddmereLoaderFrameAnimation::datas);
}

LoaderAnimationData OddmereLoaderFrameAnimation::GetRandomAnimation() const {
    // Only MainAnimation is filled. The other lists and Clip stay empty, at which OddmereLoader
    // leaves those sprites and its clip player alone.
    return {.MainAnimation = Random::Pick(datas).FlipBook()};
}

void OddmereLoaderMultipleAnimation::Describe(Type<OddmereLoaderMultipleAnimation>& type) {
    type.Base<OddmereLoaderAnimation>().Required("datas", &OddmereLoaderMultipleAnimation::datas);
}

LoaderAnimationData OddmereLoaderMultipleAnimation::GetRandomAnimation() const {
    return Random::Pick(datas);
}
