#pragma once
// <regex> for the tests that read sources and logs with patterns. GCC 12 at -O2 with the
// sanitizers takes members of std::regex's states for "maybe uninitialized" as they are moved: a
// false positive of the compiler (GCC bug 105616), silenced here for this header alone.

// Another compiler does not know the warning's name: it reads the header alone.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>  // IWYU pragma: export
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
