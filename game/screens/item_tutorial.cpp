/*
 * Freezes the scene, places a prompt over a world position and records that kind as learnt.
 * WaitTutorial raises IsWaitTutorial ahead of the prompt, PopUp starts the _PopUp routine, and
 * that ends in Success, which may also be called sooner from outside. The flags are offered to
 * stage play through the hooks set in Awake, and the learnt marks live in the save record, where
 * IsInvalid reads them to turn a repeated call into nothing.
 */
#include "game/screens/item_tutorial.h"

#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/screens/screen_util.h"
#include "game/stage/stage_object_base.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(Item_Tutorial)

namespace {
int32_t Index(Item_Tutorial::eTutorialKind kind) { return static_cast<int32_t>(kind); }
}  // namespace

void Item_Tutorial::Awake() {
  // Stage play holds its input and timers through these.
  StageServices& hooks = StageServices::current();
  // A hook that is already set is kept.
  if (!hooks.isWaitTutorial) hooks.isWaitTutorial = [] { return Item_Tutorial::IsWaitTutorial; };
  if (!hooks.isTutorialPlaying) hooks.isTutorialPlaying = [] { return Item_Tutorial::IsPlaying; };
}

bool Item_Tutorial::IsInvalid(eTutorialKind kind) {
  const int32_t i = Index(kind);
  if (i < 0 || i >= kKindCount) return true;
  const auto& learnt = screen::Data().tutorialSuccessfulList;
  // A list too short to hold the kind counts as not learnt.
  return size_t(i) < learnt.size() && learnt[size_t(i)];
}

void Item_Tutorial::SetUp(const CleanerSetUpInfo*) {
  if (!_ui_camera) _ui_camera = StageServices::GetCamera("UICamera");
  if (!_main_camera) _main_camera = StageServices::GetCamera("MainCamera");
  SystemSaveData& data = screen::Data();
  _current_tutorial_index = data.currentTutorialIndex;
  IsWaitTutorial = false;
  IsPlaying = false;
  // Prompts show only when they pop up; the item wakes with each of them.
  _HideAll();
  gameObject()->SetActive(false);
  while (data.tutorialSuccessfulList.size() < size_t(kKindCount)) data.tutorialSuccessfulList.push_back(false);
}

void Item_Tutorial::TearDown() {
  // The routine has to end first, or it would wake later and record a dropped prompt as learnt.
  Co::End(_pop_up_co);
  _HideAll();
  IsWaitTutorial = false;
  IsPlaying = false;
}

eng::RectTransform* Item_Tutorial::_ParentCanvasRect() {
  if (!_parent_canvas_rect) {
    if (eng::Canvas* canvas = GetComponentInParent<eng::Canvas>(true))
      _parent_canvas_rect = dynamic_cast<eng::RectTransform*>(canvas->transform());
  }
  return _parent_canvas_rect.get();
}

Routine Item_Tutorial::WaitTutorial(float duration, eTutorialKind kind) {
  if (IsInvalid(kind)) co_return;
  // Ending the wait does not clear this flag: _PopUp, Success or TearDown does, so a PopUp should
  // follow.
  IsWaitTutorial = true;
  _ParentCanvasRect();
  co_yield Wait::Seconds(duration);
}

void Item_Tutorial::PopUp(eng::Vector3 pos, eTutorialKind kind) {
  if (IsInvalid(kind)) return;
  // Only one prompt routine runs at a time; a newer prompt replaces the one in progress.
  Co::End(_pop_up_co);
  _pop_up_co = Co::Run(_PopUp(pos, kind));
}

Routine Item_Tutorial::_PopUp(eng::Vector3 pos, eTutorialKind kind) {
  const size_t i = size_t(Index(kind));
  TutorialCore* core = i < _cores.size() ? _cores[i].get() : nullptr;
  if (!core) eng::Log::Debug("Item_Tutorial: no prompt for kind {}", Index(kind));
  if (core) {
    const auto local = screen::WorldToCanvasLocal(pos, _main_camera.get(), _ParentCanvasRect(), _ui_camera.get());
    if (eng::RectTransform* rect = core->SelfRectTrans(); rect && local) {
      // The prompt's position is expressed in the canvas, wherever it sits.
      eng::Vector3 world_point = _ParentCanvasRect()->TransformPoint({local->x, local->y, 0});
      rect->setPosition(world_point);
      rect->AdoptLocalPosition();
    }
  }
  gameObject()->SetActive(true);
  if (core) core->PopUp();
  if (i < _operation_texts.size())
    if (eng::GameObject* text = _operation_texts[i].get()) text->SetActive(true);

  // Zero stops the stage objects until Success sets another scale.
  StageObjectBase::WholeSlowScale = 0;
  IsPlaying = true;
  co_yield Wait::Seconds(FREEZE_SECONDS);
  // Success may have come during the freeze; the prompt is then already hidden and must not
  // animate.
  if (IsInvalid(kind)) co_return;

  if (core) core->PlayAnim();
  IsWaitTutorial = false;
  co_yield Wait::Seconds(ANIMATION_SECONDS);
  // The boss's own attack decides when the freeze ends for its sword.
  Success(kind, kind != eTutorialKind::BossSword, 1.0f);
}

void Item_Tutorial::Success(eTutorialKind kind, bool is_release_slow, float release_slow_scale) {
  if (IsInvalid(kind)) return;
  const size_t i = size_t(Index(kind));
  if (i < _cores.size())
    if (TutorialCore* core = _cores[i].get()) core->Hide();
  if (i < _operation_texts.size())
    if (eng::GameObject* text = _operation_texts[i].get()) text->SetActive(false);
  SystemSaveData& data = screen::Data();
  while (data.tutorialSuccessfulList.size() <= i) data.tutorialSuccessfulList.push_back(false);
  data.tutorialSuccessfulList[i] = true;
  // The check at the top lets each kind count once, so starting from 0 the index reaches 6 when
  // all are learnt, and IsCompleted holds as 6 > 5.
  ++_current_tutorial_index;
  data.currentTutorialIndex = _current_tutorial_index;
  if (is_release_slow) StageObjectBase::WholeSlowScale = release_slow_scale;
  gameObject()->SetActive(false);
  IsPlaying = false;
  // A success that comes before the prompt animated would otherwise leave
  // the stage waiting for a prompt that is already over.
  IsWaitTutorial = false;
}

void Item_Tutorial::_HideAll() {
  for (const auto& c : _cores)
    if (TutorialCore* core = c.get()) core->Hide();
  for (const auto& t : _operation_texts)
    if (eng::GameObject* g = t.get()) g->SetActive(false);
}

}  // namespace Orvane
