#pragma once

#include "engine/Prelude.h"

class UIImage;

/// A ring of dots whose shades walk round while the services are asked.
class QZAnalyticsLoadingCircle : public Component {
public:
    static void Describe(Type<QZAnalyticsLoadingCircle>& type);

    /// Takes one step: every dot gets the circle's colour with the shade of the dot before it.
    void Step();
    void Dispose();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    Routine Spin();

    float framerate = 0.1f; // seconds per step
    Color color = Color::White();
    std::vector<Ref<UIImage>> images;
    Pending spinning;
};
