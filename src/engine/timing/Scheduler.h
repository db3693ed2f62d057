#pragma once

#include "engine/timing/Routine.h"

#include <optional>
#include <string_view>

/// Keeps the started routines and the delayed calls, and runs those that are due in the order they were made.
namespace Scheduler {

Pending Start(Keeper owner, Routine routine);
Pending Call(Wait wait, Callback<> call, std::string_view name = {}, std::optional<float> repeatSeconds = {});

bool IsPending(Life job);
void Cancel(Life job);
void StopRoutines(const Keeper& owner);
/// With no name, all of the owner's delayed calls.
void CancelCalls(const Keeper& owner, std::optional<std::string_view> name);
bool HasCall(const Keeper& owner, std::string_view name);

void RunDue();
void RunEndOfFrame();

} // namespace Scheduler
