#include "game/frame/settings/game_constant.h"

#include <optional>

#include "engine/core/world.h"
#include "game/frame/settings/record_file.h"

namespace Orvane {

ENG_REGISTER(GameConstant)

void GameConstant::Awake() { _settings = _parameter; }

float GameConstant::INPUT_X_SCALE() {
  static std::optional<float> scale;
  if (scale) return *scale;
  eng::World* world = eng::World::currentOrNull();
  // Before any screen exists, answer for the reference screen without
  // fixing the value, so the real width is still taken later.
  if (!world) return SCREEN_WIDTH / 100.0f;
  int width = world->screen().width;
  // A zero width would turn every drag into a division by zero.
  scale = (width > 0 ? float(width) : SCREEN_WIDTH) / 100.0f;
  return *scale;
}

bool GameConstant::LoadSettingsFile(const std::filesystem::path& file) {
  std::optional<GameSettings> s = LoadRecordFile<GameSettings>(file);
  if (!s) return false;
  _settings = std::move(*s);
  return true;
}

}  // namespace Orvane
