#pragma once

#include "engine/data/Data.h"

/// Numbers with + - * / and brackets. Anything else is rejected at `origin`.
double EvaluateArithmetic(std::string_view text, Origin origin);
