/*
 * Starts the attribution service with the key and debug flag of the settings component beside it.
 */
#include "game/services/attribution_app.h"

#include "game/services/vantry_sdk.h"

namespace Orvane {

ENG_REGISTER(AttributionSettings)
ENG_REGISTER(AttributionApp)

void AttributionApp::Start() {
  const AttributionSettings* s = GetComponent<AttributionSettings>();
  // The component's presence alone decides: its devKey is passed on as it stands, without falling
  // back to the constants.
  const std::string key = s ? s->devKey : VantrySDK::customConstants().AttributionCustomKey;
  auto& sdk = VantrySDK::Attribution();
  sdk.InitSDK(key);
  sdk.StartSDK();
  sdk.SetIsDebug(s && s->isDebug);
}

}  // namespace Orvane
