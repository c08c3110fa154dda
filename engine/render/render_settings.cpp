/*
 * Looks up the render settings kept as a service of a given or current world.
 */
#include "engine/render/render_settings.h"

#include "engine/core/world.h"

namespace eng {

RenderSettings& RenderSettings::Of(World& world) { return world.service<RenderSettings>(); }
RenderSettings& RenderSettings::current() { return Of(World::current()); }

}  // namespace eng
