/*
 * Switches the debug console for the test mode and passes its visibility on to registered
 * listeners. The console is made at the first Toggle(true); until then the queries answer false.
 */
#include "shell/framework/console/QZConsole.h"

#include "shell/framework/console/DebugConsole.h"

#include <ranges>

namespace {

PerRun<std::vector<Ref<QZConsole::IQZConsoleListener>>> consoleListeners;

Ref<DebugConsole> Console() {
    return ExistingSingleton<DebugConsole>();
}

void TellListeners(bool isVisible) {
    // A copy, so that a listener may register or unregister while it is being told.
    const auto listeners = *consoleListeners;
    for (const auto& listener : listeners | std::views::reverse)
        if (listener) Guard(listener, [&] { listener->HandleOnConsoleToggled(isVisible); });
}

} // namespace

bool QZConsole::IsVisible() {
    return Console() && Console()->IsVisible();
}

bool QZConsole::IsVisibleAndMaximized() {
    return IsVisible() && Console()->IsMaximized();
}

void QZConsole::Load() {
    KeptSingleton<DebugConsole>()->OnVisibilityChanged.Add(nullptr, &TellListeners);
}

void QZConsole::Toggle(bool isVisible) {
    // Loading only when there is no console also keeps TellListeners from being attached twice.
    if (isVisible && !Console()) Load();
    if (!Console()) return;
    Console()->SetOffered(isVisible);
    // Closing an open console raises its event, so the listeners hear of it; offering one tells
    // them nothing.
    if (!isVisible) Console()->SetVisible(false);
}

void QZConsole::RegisterListener(Ref<IQZConsoleListener> listener) {
    AddUnique(*consoleListeners, listener);
}

void QZConsole::UnregisterListener(Ref<IQZConsoleListener> listener) {
    RemoveFirst(*consoleListeners, listener);
}
