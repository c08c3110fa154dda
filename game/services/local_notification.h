#pragma once
// The reminder the game leaves while it is in the background: scheduled when
// the app goes away (pause or focus lost), cancelled when it comes back.
// No reminder once all seven login-bonus days have been collected.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type.h"

namespace Orvane {

class LocalNotification : public eng::Component {
  ENG_COMPONENT(LocalNotification, eng::Component)
 public:
  static constexpr const char* CHANNEL_ID = "channel_id";
  static constexpr const char* CHANNEL_NAME = "Default Channel";
  static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
  static constexpr int32_t CHANNEL_IMPORTANCE = 3;

  std::string title = "Orvane";
  std::string subtitle;
  std::string content = "Your blade is ready. Come back and slash through the next stage!";
  int32_t delaySeconds = 24 * 60 * 60;
  ENG_FIELDS(LocalNotification, title, subtitle, content, delaySeconds)

  bool isPaused = true;
  bool hasPermission = false;

  // Registers the channel and asks for permission.
  void Awake() override;
  // The app is in front when its scene starts, which also clears any
  // reminder a previous run left behind.
  void Start() override;
  void OnApplicationPause(bool paused) override { CheckStatus(paused); }
  void OnApplicationFocus(bool focused) override { CheckStatus(!focused); }
  bool ReceivesUpdates() const override { return true; }

  // `status`: the app is now in the background.
  void CheckStatus(bool status);
};

}  // namespace Orvane
