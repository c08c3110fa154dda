#pragma once
// Starts the attribution service when the scene starts, with the settings
// component on its own scene object. The developer key is a setting of the
// scene (empty in our content): it goes to the service and nowhere else.
#include <string>

#include "engine/core/component.h"
#include "engine/core/type.h"
#include "game/frame/singleton_component.h"

namespace Orvane {

class AttributionSettings : public eng::Component {
  ENG_COMPONENT(AttributionSettings, eng::Component)
 public:
  std::string devKey;
  bool isDebug = false;
  ENG_FIELDS(AttributionSettings, devKey, isDebug)

  bool ReceivesUpdates() const override { return false; }
};

class AttributionApp : public SingletonComponent<AttributionApp> {
  ENG_COMPONENT(AttributionApp, SingletonComponent<AttributionApp>)
 public:
  // Without a settings component the key from VantryCustomConstants is used.
  void Start() override;

  // The service's callbacks; the game does nothing with them.
  void onConversionDataSuccess(const std::string&) {}
  void onConversionDataFail(const std::string&) {}
  void onAppOpenAttribution(const std::string&) {}
  void onAppOpenAttributionFailure(const std::string&) {}
};

}  // namespace Orvane
