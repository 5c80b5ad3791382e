// The options of "generer" on the command line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Arguments.hpp"

namespace amarovelis::outil {

// Reads the option at arguments[k] (and its value, moving k past it) into
// options. Nothing when it is read; otherwise why it is refused.
std::optional<std::string> LireOptionGenerer(const std::vector<std::string>& arguments,
                                             std::size_t& k, TOptionsGenerer& options);

}  // namespace amarovelis::outil
