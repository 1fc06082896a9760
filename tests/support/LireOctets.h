#pragma once
// A file's bytes as they are on disk; empty when it cannot be read.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tn::test {

inline std::string LireOctets(const std::filesystem::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(flux), {});
}

}  // namespace tn::test
