#pragma once
// The scene component that carries the designers' GameSettings, and the
// game-wide constants.
//
// settings() is the record the whole game reads. It holds the class defaults
// of GameSettings until either a GameConstant is created in a scene (its
// `_parameter` is copied in as it wakes) or a settings file is loaded with
// LoadSettingsFile; the last of these wins and stays in force after its
// scene is gone, so code outside a scene (tools, tests) always reads a
// complete record.
#include <cstdint>
#include <filesystem>

#include "engine/core/component.h"
#include "engine/core/type.h"
#include "game/frame/settings/game_settings.h"

namespace Orvane {

class GameConstant : public eng::Component {
  ENG_COMPONENT(GameConstant, eng::Component)
 public:
  // Sound-effect ids given to the sound manager.
  enum class eSE : int32_t {
    None = 0,
    Shoot = 1,
    Swing = 2,
    Slash = 3,
    DrawnSword = 4,
    StorageSword = 5,
    StorageSwordEnd = 6,
    BossDefeat = 7,
    PlayerDamage = 8,
    InGameClear = 9,
    GameOver = 10,
  };

  // The reference screen of positions given in designer units.
  static constexpr float SCREEN_WIDTH = 1080;
  static constexpr float SCREEN_HEIGHT = 1920;
  static constexpr int32_t INVALID = -1;

  // Screen width in pixels / 100, taken once on first use: a horizontal drag
  // in pixels divided by it (and clamped to -1 .. 1) is a steering value.
  static float INPUT_X_SCALE();

  static const GameSettings& settings() { return _settings; }
  static void SetSettings(const GameSettings& s) { _settings = s; }
  // Back to the class defaults.
  static void ResetSettings() { _settings = GameSettings{}; }
  // Reads a settings file (JSON, the GameSettings members by name) over the
  // class defaults and makes it the settings in force. False, with the
  // settings unchanged, when the file is absent or unreadable.
  static bool LoadSettingsFile(const std::filesystem::path& file);

  GameSettings _parameter;
  ENG_FIELDS(GameConstant, _parameter)

  void Awake() override;
  bool ReceivesUpdates() const override { return false; }

 private:
  static inline GameSettings _settings{};
};

static_assert(static_cast<int32_t>(GameConstant::eSE::None) == 0 &&
              static_cast<int32_t>(GameConstant::eSE::Shoot) == 1 &&
              static_cast<int32_t>(GameConstant::eSE::Swing) == 2 &&
              static_cast<int32_t>(GameConstant::eSE::Slash) == 3 &&
              static_cast<int32_t>(GameConstant::eSE::DrawnSword) == 4 &&
              static_cast<int32_t>(GameConstant::eSE::StorageSword) == 5 &&
              static_cast<int32_t>(GameConstant::eSE::StorageSwordEnd) == 6 &&
              static_cast<int32_t>(GameConstant::eSE::BossDefeat) == 7 &&
              static_cast<int32_t>(GameConstant::eSE::PlayerDamage) == 8 &&
              static_cast<int32_t>(GameConstant::eSE::InGameClear) == 9 &&
              static_cast<int32_t>(GameConstant::eSE::GameOver) == 10);

}  // namespace Orvane
