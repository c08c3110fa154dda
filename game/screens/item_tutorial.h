#pragma once
// The tutorial prompts: the first time the player meets each kind of threat
// the scene freezes and a prompt is placed over it with an instruction for
// that kind. A prompt is learnt once for the life of the progress record: as
// soon as the player does what it asks (the object reports success) or,
// failing that, six seconds after it appeared. One pooled item
// ("Item_Tutorial") under the in-game display holds the six prompts.
//
//   co_yield tutorial->WaitTutorial(0.5f, Item_Tutorial::eTutorialKind::NormalBullet);
//   tutorial->PopUp(bullet->transform()->position(), Item_Tutorial::eTutorialKind::NormalBullet);
//   ...
//   tutorial->Success(kind, true, 1.0f);   // the bullet was slashed
#include <cstdint>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/frame/routine/routine.h"
#include "game/screens/tutorial_core.h"
#include "game/stage/cleanable.h"

namespace Orvane {

class Item_Tutorial : public eng::Component, public ICleanable {
  ENG_COMPONENT(Item_Tutorial, eng::Component)
 public:
  static constexpr const char* kPoolName = "Item_Tutorial";
  enum class eTutorialKind : int32_t {
    None = -1,
    NormalBullet = 0,
    Bomb = 1,
    Bomb2 = 2,
    BossSword = 3,
    BlockingBarrier = 4,
    ObstacleSplash = 5,
    Max = 6
  };
  static constexpr int32_t kKindCount = static_cast<int32_t>(eTutorialKind::Max);
  // Seconds the scene stays frozen before the prompt animates, and how long
  // the animation runs before the prompt counts as learnt.
  static constexpr float FREEZE_SECONDS = 1.0f;
  static constexpr float ANIMATION_SECONDS = 5.0f;

  // By kind.
  std::vector<eng::Ref<TutorialCore>> _cores;
  std::vector<eng::Ref<eng::GameObject>> _operation_texts;
  eng::Ref<eng::Camera> _ui_camera;
  eng::Ref<eng::Camera> _main_camera;
  eng::Ref<eng::RectTransform> _parent_canvas_rect;
  ENG_FIELDS(Item_Tutorial, _cores, _operation_texts, _ui_camera, _main_camera, _parent_canvas_rect)

  // A prompt is about to appear: its object holds still and input is held.
  static inline bool IsWaitTutorial = false;
  // A prompt is showing.
  static inline bool IsPlaying = false;

  bool ReceivesUpdates() const override { return false; }
  void Awake() override;

  // Takes the cameras, reads the progress, clears both flags, hides the
  // prompts and texts (and the item until a prompt pops up) and gives the
  // progress record one learnt flag per kind.
  void SetUp(const CleanerSetUpInfo* info) override;
  // Leaving a stage: a prompt that was waiting or showing is dropped (not
  // learnt) and both flags clear, so nothing stays held into the next play.
  void TearDown() override;

  // Ends at once for a kind that is none or already learnt.
  Routine WaitTutorial(float duration, eTutorialKind kind);
  // Starts the prompt of that kind over the world position; ignored for a
  // kind that is none or learnt.
  void PopUp(eng::Vector3 pos, eTutorialKind kind);
  // The prompt is learnt: hidden, recorded, and the freeze released to
  // `release_slow_scale` when `is_release_slow`.
  void Success(eTutorialKind kind, bool is_release_slow, float release_slow_scale);

  bool IsCompleted() const { return _current_tutorial_index > kKindCount - 1; }
  int32_t currentTutorialIndex() const { return _current_tutorial_index; }
  // A kind that is none, out of range or already learnt.
  static bool IsInvalid(eTutorialKind kind);
  const Routine& popUpRoutine() const { return _pop_up_co; }

 private:
  Routine _PopUp(eng::Vector3 pos, eTutorialKind kind);
  void _HideAll();
  eng::RectTransform* _ParentCanvasRect();

  int32_t _current_tutorial_index = 0;
  Routine _pop_up_co;
};

}  // namespace Orvane
