/*
 * Copies this component's settings over the current world's render settings, on enabling or on
 * request.
 */
#include "game/stage/stage_atmosphere.h"

#include "engine/core/world.h"

namespace Orvane {

ENG_REGISTER(StageAtmosphere)

void StageAtmosphere::Apply() const { eng::RenderSettings::Of(eng::World::current()) = _settings; }

}  // namespace Orvane
