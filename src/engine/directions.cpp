/*
 * Finds a direction by comparing the exact JSON name with each kDirections entry.
 */
#include "engine/directions.h"

namespace qx::engine {

std::optional<Direction> directionNamed(std::string_view jsonName) {
  for (const DirectionInfo& d : kDirections)
    if (d.jsonName == jsonName) return d.direction;
  return std::nullopt;
}

}  // namespace qx::engine
