#pragma once

#include "engine/drawing/Picture.h"
#include "engine/objects/Component.h"

/// One loading picture: up to three flip-books on top of each other.
struct LoaderAnimationData {
    static void Describe(Type<LoaderAnimationData>& type);

    std::vector<Picture> MainAnimation;
    std::vector<Picture> SecondryAnimation;
    std::vector<Picture> ThirdAnimation;
    /// A clip of the loading scene that moves them, if any.
    std::string Clip;
};

/// What an area shows on the loading screen: its template "<Area>/OddmereLoaderAnimation".
class OddmereLoaderAnimation : public Component {
public:
    static void Describe(Type<OddmereLoaderAnimation>& type);

    /// That of this app's area.
    static Ref<OddmereLoaderAnimation> Instance();
    static LoaderAnimationData GetAnimationData() { return Instance()->GetRandomAnimation(); }

    virtual LoaderAnimationData GetRandomAnimation() const = 0;

    // Behind every picture; either may be empty.
    Picture backdrop;
    Picture disc;
};

/// Picks one of some flip-books, each given by a frame of it.
class OddmereLoaderFrameAnimation : public OddmereLoaderAnimation {
public:
    static void Describe(Type<OddmereLoaderFrameAnimation>& type);

    LoaderAnimationData GetRandomAnimation() const override;

private:
    std::vector<Picture> datas;
};

/// Picks one of some whole loading pictures.
class OddmereLoaderMultipleAnimation : public OddmereLoaderAnimation {
public:
    static void Describe(Type<OddmereLoaderMultipleAnimation>& type);

    LoaderAnimationData GetRandomAnimation() const override;

private:
    std::vector<LoaderAnimationData> datas;
};
