#pragma once

#include "engine/Prelude.h"

/// The back of a lounger, beside the place where a sleeper lies: it rises from the head end of the top, and a sleeper
/// leans on it with its seat in the corner and its legs along the top.
class RaisedBack : public Component {
public:
    static void Describe(Type<RaisedBack>& type);

    /// Degrees up from the top.
    float Recline() const { return recline; }
    /// From the corner to its top, up its slope.
    float Length() const { return length; }

private:
    float recline = 30;
    float length = 6;
};
