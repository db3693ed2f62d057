#pragma once

#include "engine/ui/UIRect.h"

#include <vector>

/// A panel that opens over others: while it is shown, the ones it covers are hidden, with their dims and close
/// buttons, so that one dim and one close button are on the screen. They come back as they were when it goes.
class UICovering : public Component {
public:
    static void Describe(Type<UICovering>& type);

    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::vector<Ref<UIRect>> covers;
    std::vector<Ref<UIRect>> hidden;
};
