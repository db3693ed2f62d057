#pragma once

#include "engine/web/Browser.h"

#include <chrono>
#include <memory>

/// Whether oddmere-browser lies beside this program and has a display to connect to.
bool CanStartBrowserProcess();

/// A real browser, in a process of its own. One that cannot start reports that it is gone. Where frames run faster
/// than the clock, `patience` is how long each waits for it.
std::unique_ptr<Browser> StartBrowserProcess(bool isInspectable, std::chrono::milliseconds patience = {});
