// Precompiled header shared by the engine, the game and the tests: standard headers only,
// plus the JSON library whose header is the heaviest thing we include.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>
