// Every action of the engine, for game code that uses many of them.
#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PointArray.h"
