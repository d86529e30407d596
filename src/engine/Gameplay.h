#pragma once

// What nearly every piece of game logic uses.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Pop.h"
#include "engine/tween/TransformTweens.h"
