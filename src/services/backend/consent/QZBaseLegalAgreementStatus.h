#pragma once

#include "engine/data/Enum.h"

/// The outcome of asking for consent. It is stored as its number.
NAMED_ENUM(QZBaseLegalAgreementStatus, None, Accepted, Decline, NoNeeded);
