// Every timed action kind and the easings, for code that builds animations.
#pragma once

#include "engine/CompositeActions.h"
#include "engine/Easing.h"
#include "engine/InstantActions.h"
#include "engine/PropertyActions.h"
#include "engine/TimedAction.h"
