#pragma once

#include "engine/Prelude.h"

class ActionAreaAttach;
class Animal;
class VectorSprite;

/// The blanket of a bed. Over whoever sleeps under it, it rises in a hump of its own colour along the body, so that a
/// body shows under it with the head out on the pillow.
class Blanket : public Component {
public:
    static void Describe(Type<Blanket>& type);

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    Ref<Animal> Sleeper() const;
    /// Where the hump over the sleeper stands in the blanket's space, or none where too little of its body lies under
    /// the blanket.
    std::optional<Rect> Hump(const Animal& sleeper) const;

    /// The place under the blanket; by default the sleeping place that the blanket's parent has or holds.
    Ref<ActionAreaAttach> bed;
    Ref<VectorSprite> picture;
    /// The one whose cover this shapes.
    Ref<Animal> covered;
    Color colour = Color::White();
};
