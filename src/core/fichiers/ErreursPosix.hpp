// The French words for the system's error numbers.
#pragma once

namespace amarovelis {

// The words for an error number of the system's C library, or null for a
// number it does not define.
const char* MotsErreurPosix(int erreur);

}  // namespace amarovelis
