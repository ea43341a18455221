#pragma once
// The configuration reader stands in the platform, so the local service reads its settings with it too.
#include "platform/core/quick_config.h"
