#pragma once

#include "engine/Prelude.h"

class ItemDraggable;
class Renderer;

/// A thing's own look of the night, drawn over it on and under this object: it shows as far as the location that
/// the thing is in has turned to night. A location's night list names only its own props, not what is carried in
/// and out of it. Without a picture of its own it takes that of the thing under it. What a hand can carry keeps its
/// day colours, as the characters do: only a thing too big to carry (an airship, a snowmobile) or a prop takes it.
/// A light of the thing's own (a candle's flame) is no colour: with `glows` it shines by night whatever the size.
/// With `evenHandHeld` a thing a hand can carry dusks as a prop does: a float that lies out on the sea is as much a
/// part of the water as the boat beside it.
class NightLook : public Component {
public:
    static void Describe(Type<NightLook>& type);

    void OnLateFrame() override;

private:
    /// A light rather than a darker look: shown by night on what a hand carries too.
    bool glows = false;
    /// Dusks by night though a hand can carry it.
    bool evenHandHeld = false;
    std::vector<Ref<Renderer>> renderers;
    /// That of the thing under it, whose own fading this follows.
    Ref<Renderer> dayLook;
    bool found = false;
    /// Drawn with the picture of the thing under it, as it has none of its own.
    bool ownless = false;
    /// The thing to carry that this is on, if any.
    Ref<ItemDraggable> item;
};
