// Pictures a person has looked at, kept in tests/goldens: where they are, and
// whether this run writes them anew (UPDATE_GOLDENS=1, only when a person
// asks) instead of comparing.
#pragma once

#include <cstdlib>
#include <string>

namespace ringeye::testing {

inline bool UpdatingGoldens() {
  const char* update = std::getenv("UPDATE_GOLDENS");
  return update && std::string(update) == "1";
}

inline std::string GoldenPath(const std::string& name) {
  return std::string(RINGEYE_GOLDENS) + "/" + name;
}

}  // namespace ringeye::testing
