#pragma once

#include "engine/base/Ref.h"

/// The debug console as the test mode and the game see it. Commands and the log are DebugConsole's.
class QZConsole {
public:
    /// For a Tracked. One that is destroyed is no longer told.
    class IQZConsoleListener {
    public:
        virtual ~IQZConsoleListener() = default;
        virtual void HandleOnConsoleToggled(bool isVisible) = 0;
    };

    static bool IsVisible();
    static bool IsVisibleAndMaximized();
    /// True offers the console's button; false takes it away and closes the console.
    static void Toggle(bool isVisible);

    /// The last one registered is told first.
    static void RegisterListener(Ref<IQZConsoleListener> listener);
    static void UnregisterListener(Ref<IQZConsoleListener> listener);

private:
    static void Load();
};
