/*
 * Both Play overloads have empty bodies, so calling either changes nothing.
 */
#include "effects/STypeParticleArray.h"

namespace seaside {

void STypeParticleArray::Play() {}

void STypeParticleArray::Play(sea::Node*) {}

}  // namespace seaside
