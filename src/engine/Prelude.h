#pragma once

// What nearly every game class needs. It is precompiled.
#include "engine/Engine.h"
#include "engine/assets/Template.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/objects/Component.h"
#include "engine/objects/Singletons.h"
#include "engine/timing/Time.h"
#include "engine/tweens/Tweens.h"

#include <deque>
#include <map>
#include <set>
#include <span>
#include <unordered_set>
