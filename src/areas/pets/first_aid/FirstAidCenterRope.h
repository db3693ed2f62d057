#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class LineRenderer;

/// A rope or tube drawn as a line through its points, which follows them wherever they move. With `slack`, each
/// stretch is that much longer than it first spans and hangs down between its ends, until it is pulled taut.
class FirstAidCenterRope : public Component, public IInitializeable {
public:
    static void Describe(Type<FirstAidCenterRope>& type);

    void Initialize() override;
    void OnLateFrame() override;

private:
    void UpdateLine();
    int Bends() const { return slack > 0 ? 12 : 1; }

    Ref<LineRenderer> lineRender;
    std::vector<Ref<Object>> points;
    /// World units.
    float slack = 0;
    /// The length of each stretch, from one point to the next.
    std::vector<float> lengths;
};
