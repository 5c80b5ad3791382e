// The files the core tests read, from the fixtures folder the build names.
#pragma once

#include <string>

namespace amarovelis::essais {

// The sample grid.
inline const std::string kZoo = std::string(AMAROVELIS_FIXTURES) + "/zoo.GRD";

}  // namespace amarovelis::essais
