#pragma once

#include "engine/ui/UIRect.h"

/// Keeps panels clear of notches and system bars. On Android it does so only while switched on.
class QZSafeAreaScaler : public UIElement {
public:
    static void Describe(Type<QZSafeAreaScaler>& type);

    void ForceUpdate();
    // Elsewhere than on Android these do nothing.
    void EnableSafeAreaForAndroid();
    /// The panels get the whole screen.
    void DisableSafeAreaForAndroid();

    void Arrange() override { ForceUpdate(); }

private:
    void Fit(Rect screenArea);

    std::vector<Ref<UIRect>> panelList;
    bool enableOnAndroid = false;
};

/// The scaler under the name that old templates know it by.
class QZSetCanvasBoundsIPhoneX : public QZSafeAreaScaler {
public:
    static void Describe(Type<QZSetCanvasBoundsIPhoneX>& type);

    void OnCreated() override;
};
