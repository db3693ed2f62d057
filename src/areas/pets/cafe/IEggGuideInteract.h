#pragma once

#include "engine/Prelude.h"

/// A station of the cafe's egg road, which the guide leads the child to and hears from when it has been used.
class IEggGuideInteract {
public:
    using InteractDelegate = Callback<Ref<IEggGuideInteract>>;

    virtual ~IEggGuideInteract() = default;

    /// One listener; a new one takes the place of the old.
    virtual void ListenToInteract(InteractDelegate callback) = 0;
    /// Where the guide points.
    virtual Vec3 GetPosition() const = 0;
    /// Lights or darkens the station's glow.
    virtual void ToggleHint(bool on) = 0;
};
