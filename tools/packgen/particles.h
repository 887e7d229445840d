// Particle descriptions: XML property lists with the usual particle-designer keys.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pg {

struct ParticleFile {
  std::string name;
  std::string texture;                                 // a PNG of the pack
  std::vector<std::pair<const char*, double>> values;  // numeric keys, written as <real>
};

std::vector<ParticleFile> all_particles();
bool write_particles(const ParticleFile& p, const std::string& dir);

}  // namespace pg
