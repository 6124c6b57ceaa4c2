// Compiled once for each target, for speed. No source file may rely on it.
#pragma once

#include "framework/com_object.h"
#include "framework/text.h"
#include "framework/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
