/*
 * Holds the settings of three particle bursts as key and number pairs, and writes one such set out
 * as an XML property list. all_particles builds the table in memory; write_particles takes a
 * single entry and turns each pair into a key element followed by a real element, in table order,
 * with the texture's file name as the last key. The two share no state, so the caller decides
 * which entries are written and into which folder. A further numeric setting needs only another
 * pair in the table, because the writer treats the keys alike.
 */
#include "particles.h"

#include <cstdio>

namespace pg {

// Each call builds a new table. The keys are bare char pointers that own nothing: they stay valid
// because they point at string literals, and a key put together at run time would have to outlive
// the returned entries.
std::vector<ParticleFile> all_particles() {
  // A value and its variance give a range, value - variance to value + variance. An angle of 90
  // with variance 180 runs from -90 to 270, a full circle, while variance 70 gives 20 to 160, a
  // fan that opens upwards. A lifespan of 0.9 with variance 0.3 lasts 0.6 to 1.2 seconds.
  // finishColorAlpha is 0 in each set, so particles fade out instead of vanishing at once.
  return {
      // The celebration: a short, colourful burst of stars falling a little.
      {"ToolCompleteParticle.plist",
       "particle_star.png",
       {{"maxParticles", 60},
        {"duration", 0.2},
        {"emitterType", 0},
        {"angle", 90},
        {"angleVariance", 180},
        {"speed", 330},
        {"speedVariance", 120},
        {"gravityx", 0},
        {"gravityy", -420},
        {"particleLifespan", 0.9},
        {"particleLifespanVariance", 0.3},
        {"startParticleSize", 38},
        {"startParticleSizeVariance", 12},
        {"finishParticleSize", 12},
        {"finishParticleSizeVariance", 4},
        {"startColorRed", 1},
        {"startColorGreen", 0.8},
        {"startColorBlue", 0.25},
        {"startColorAlpha", 1},
        {"startColorVarianceRed", 0},
        {"startColorVarianceGreen", 0.2},
        {"startColorVarianceBlue", 0.25},
        {"startColorVarianceAlpha", 0},
        {"finishColorRed", 1},
        {"finishColorGreen", 0.45},
        {"finishColorBlue", 0.7},
        {"finishColorAlpha", 0},
        {"finishColorVarianceRed", 0},
        {"finishColorVarianceGreen", 0.3},
        {"finishColorVarianceBlue", 0.3},
        {"finishColorVarianceAlpha", 0},
        {"sourcePositionVariancex", 20},
        {"sourcePositionVariancey", 20},
        {"blendFuncSource", 770},       // source alpha
        {"blendFuncDestination", 771},  // one minus source alpha
        {"radialAcceleration", 0},
        {"tangentialAcceleration", 0},
        {"maxRadius", 0},
        {"minRadius", 0},
        {"rotatePerSecond", 0}}},
      // The xylophone slide: a small, quick sparkle on the bar.
      {"Tap_particle.plist",
       "particle_dot.png",
       {{"maxParticles", 14},
        {"duration", 0.12},
        {"emitterType", 0},
        {"angle", 90},
        {"angleVariance", 70},
        {"speed", 150},
        {"speedVariance", 50},
        {"gravityx", 0},
        {"gravityy", -200},
        {"particleLifespan", 0.45},
        {"particleLifespanVariance", 0.15},
        {"startParticleSize", 20},
        {"startParticleSizeVariance", 6},
        {"finishParticleSize", 4},
        {"finishParticleSizeVariance", 2},
        {"startColorRed", 1},
        {"startColorGreen", 1},
        {"startColorBlue", 0.7},
        {"startColorAlpha", 1},
        {"startColorVarianceRed", 0},
        {"startColorVarianceGreen", 0.1},
        {"startColorVarianceBlue", 0.3},
        {"startColorVarianceAlpha", 0},
        {"finishColorRed", 1},
        {"finishColorGreen", 0.9},
        {"finishColorBlue", 0.4},
        {"finishColorAlpha", 0},
        {"finishColorVarianceRed", 0},
        {"finishColorVarianceGreen", 0},
        {"finishColorVarianceBlue", 0},
        {"finishColorVarianceAlpha", 0},
        {"sourcePositionVariancex", 10},
        {"sourcePositionVariancey", 30},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 1},  // additive: a glow
        {"radialAcceleration", 0},
        {"tangentialAcceleration", 0},
        {"maxRadius", 0},
        {"minRadius", 0},
        {"rotatePerSecond", 0}}},
      // The bomb's blast: a short, hot burst of sparks in every direction.
      {"Blast_plist.plist",
       "particle_dot.png",
       {{"maxParticles", 90},
        {"duration", 0.25},
        {"emitterType", 0},
        {"angle", 90},
        {"angleVariance", 180},
        {"speed", 420},
        {"speedVariance", 160},
        {"gravityx", 0},
        {"gravityy", -250},
        {"particleLifespan", 0.6},
        {"particleLifespanVariance", 0.25},
        {"startParticleSize", 56},
        {"startParticleSizeVariance", 18},
        {"finishParticleSize", 10},
        {"finishParticleSizeVariance", 4},
        {"startColorRed", 1},
        {"startColorGreen", 0.75},
        {"startColorBlue", 0.2},
        {"startColorAlpha", 1},
        {"startColorVarianceRed", 0},
        {"startColorVarianceGreen", 0.2},
        {"startColorVarianceBlue", 0.1},
        {"startColorVarianceAlpha", 0},
        {"finishColorRed", 0.85},
        {"finishColorGreen", 0.2},
        {"finishColorBlue", 0.05},
        {"finishColorAlpha", 0},
        {"finishColorVarianceRed", 0.1},
        {"finishColorVarianceGreen", 0.1},
        {"finishColorVarianceBlue", 0},
        {"finishColorVarianceAlpha", 0},
        {"sourcePositionVariancex", 25},
        {"sourcePositionVariancey", 25},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 1},  // additive: a glow
        {"radialAcceleration", 0},
        {"tangentialAcceleration", 0},
        {"maxRadius", 0},
        {"minRadius", 0},
        {"rotatePerSecond", 0}}},
  };
}

// Replaces a file of the same name; the folder must already exist, as fopen makes none. Keys and
// the texture name go in without XML escaping, so they have to be free of & and <.
bool write_particles(const ParticleFile& p, const std::string& dir) {
  std::string path = dir + "/" + p.name;
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  // This text is itself the format string: a percent sign added to it would have to be doubled.
  std::fprintf(f,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
               "<plist version=\"1.0\">\n<dict>\n");
  // %g keeps six significant digits and drops trailing zeros, so 330 is written as 330 and 0.45 as
  // 0.45; 1234567 would come out as 1.23457e+06.
  for (const auto& [key, value] : p.values)
    std::fprintf(f, "\t<key>%s</key>\n\t<real>%g</real>\n", key, value);
  // The closing tags go out with the last key, so anything else meant for the dictionary has to be
  // written before this call.
  std::fprintf(f, "\t<key>textureFileName</key>\n\t<string>%s</string>\n</dict>\n</plist>\n", p.texture.c_str());
  // fclose first writes out what is still buffered, so an error in that last write also makes the
  // result false.
  return std::fclose(f) == 0;
}

}  // namespace pg
