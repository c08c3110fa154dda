/*
 * Turns the state of two finish games into finger input for the bot: a line of screen points to
 * draw through, or a sideways direction to hold. Both functions first check that the stage's
 * finish game is of their kind and being played, so a caller can try either one. Nothing is kept
 * between calls, so the answer has to be asked for again as things move.
 */
#include "game/startup/autoplay/finish_strokes.h"

#include "engine/core/camera.h"
#include <cmath>

#include "engine/core/input.h"
#include "game/stage/stage_base.h"

#if defined(ORVANE_HAVE_ORVANE_FINISH)
#include "game/opponents/finish/connect_slash_game.h"
#include "game/opponents/finish/firewood_slash_game.h"
#endif

namespace Orvane {

std::vector<eng::Vector2> FinishStrokes::ConnectPath(const StageBase& stage, const eng::Camera& camera) {
  std::vector<eng::Vector2> path;
#if defined(ORVANE_HAVE_ORVANE_FINISH)
  auto* game = dynamic_cast<ConnectSlashGame*>(stage.finishGame());
  if (!game || !stage.IsPlayingFinishGame() || game->IsWaveClearRunning()) return path;
  const ConnectSlashDoor* door = game->currentDoor();
  if (!door) return path;
  for (const auto& t : door->targets()) {
    const ConnectTarget* target = t.get();
    if (!target) continue;
    // A circle not yet shown: the door is still coming; wait for all of them.
    if (!target->gameObject()->activeInHierarchy()) return {};
    // Circles already joined are skipped, so a call made halfway through yields just the rest.
    if (target->IsMouseHit) continue;
    const eng::Vector3 at = camera.WorldToScreenPoint(target->position());
    // One circle behind the camera or off the screen empties the whole answer, since a line
    // through the others would leave it out.
    if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > float(eng::Screen::width()) || at.y > float(eng::Screen::height()))
      return {};
    path.emplace_back(at.x, at.y);
  }
#else
  (void)stage;
  (void)camera;
#endif
  return path;
}

bool FinishStrokes::FirewoodSteer(const StageBase& stage, float& steer) {
  steer = 0;
#if defined(ORVANE_HAVE_ORVANE_FINISH)
  auto* game = dynamic_cast<FirewoodSlashGame*>(stage.finishGame());
  if (!game || !stage.IsPlayingFinishGame()) return false;
  const eng::Transform* blade = game->_weapon_root.get();
  // With no blade the game still counts as running, and steer stays 0.
  if (!blade) return true;
  const eng::Vector3 at = blade->position();
  bool found = false;
  float best = 0, best_dx = 0;
  for (const auto& g : game->firewoods()) {
    const FirewoodGroup* group = g.get();
    if (!group) continue;
    for (const auto& o : group->_mesh_combine_objs) {
      const MeshCombineObject* block = o.get();
      if (!block) continue;
      for (const auto& c : block->children()) {
        const MeshCombineChildObject* piece = c.get();
        if (!piece || piece->IsDefeated() || !piece->gameObject()->activeInHierarchy()) continue;
        const eng::Vector3 p = piece->transform()->position();
        if (p.y > at.y + 0.2f) continue;
        // Drop plus sideways offset, lowest wins: from a blade at (0, 5), a piece at (0.5, 4)
        // scores 1.5 and beats one at (0, 3) with 2, so steer becomes 1.
        const float d = at.y - p.y + std::abs(p.x - at.x);
        if (!found || d < best) {
          found = true;
          best = d;
          best_dx = p.x - at.x;
        }
      }
    }
  }
  // Within 0.1 of the piece the blade goes straight, which keeps it from swinging about the
  // target.
  if (found && std::abs(best_dx) > 0.1f) steer = best_dx > 0 ? 1.0f : -1.0f;
#else
  (void)stage;
  return false;
#endif
  return true;
}

}  // namespace Orvane
