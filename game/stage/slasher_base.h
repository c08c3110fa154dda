#pragma once
// What the character asks of its slasher: cut an object under a stroke and
// tell the waves about every defeat object cut. The slash resolution's
// Slasher derives from this and replaces Cut with the mesh slicer's
// asynchronous cut, its effects and its gimmick checks.
//
// This base cuts at once and without pieces, which is what a stroke on an
// object without a mesh to slice (and every test of stage play) needs.
#include <cstdint>
#include <vector>

#include "engine/canvas/event.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/frame/routine/routine.h"
#include "game/stage/defeatable.h"

namespace Orvane {

class Player;

class SlasherBase : public eng::Component {
  ENG_COMPONENT(SlasherBase, eng::Component)
 public:
  // Compared by number-slash gimmicks; raised to the weapon's power by the character.
  int32_t slashStrength = 1;
  ENG_FIELDS(SlasherBase, slashStrength)

  // Pieces, plane and the defeatable, for every defeat object cut.
  eng::Event<const std::vector<eng::Ref<eng::GameObject>>&, const CutPlane&, IDefeatable*> OnCut;

  // Forgets every handler (the character's set-up).
  virtual void SetUp();
  virtual void Cut(eng::GameObject* target, eng::Vector3 hit_pos, eng::Vector3 normal, eng::Vector3 dir,
                   float effect_pause_on_time, bool is_ignore_gimmick);
  // Lets frozen slash effects play out (boss fights).
  virtual Routine ReleasePause();

  bool ReceivesUpdates() const override { return false; }
};

// The special-skill animation that freezes the stage and cuts everything,
// rented as "FeverSlash" + the special skill's resource id.
class IFeverSlash {
 public:
  virtual ~IFeverSlash() = default;
  virtual Routine Play(Player* player) = 0;
};

struct CutRecord;

// Paint left on the floor when an object that carries a splatter gimmick is
// cut. The stage sets `floor` (the current wave's transform); the cutting
// code lays the splats.
struct SplatEffect {
  static inline eng::Ref<eng::Transform> floor;

  static constexpr const char* kTemplatePath = "AssetBundles/InApp/Part/Loading/Splatter";
  static constexpr float kLifetime = 1.0f;
  // A splat for an object at `pos` on a floor with the world angles `rot`;
  // nullptr when there is no template or no floor.
  static eng::GameObject* Spawn(const eng::Vector3& pos, const eng::Vector3& rot, const eng::Color& color);
  // After a successful cut: a splat when the cut object carries the gimmick.
  static void OnCutted(const CutRecord& info);
};

}  // namespace Orvane
