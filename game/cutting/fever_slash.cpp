#include "game/cutting/fever_slash.h"

#include "game/frame/routine/wait.h"
#include "game/stage/player.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"
#include "game/stage/stage_services.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(FeverSlash)

void FeverSlash::Awake() {
  if (_in_tweens.empty()) _in_tweens = TweenUtility::GetTweens(transform(), "in");
  if (_slash_tweens.empty()) _slash_tweens = TweenUtility::GetTweens(transform(), "slash");
  if (!_sword_anime)
    if (eng::Transform* model = transform()->Find("SwordModel"))
      _sword_anime = model->gameObject()->GetComponent<SwordAnimation>();
  if (SwordAnimation* sword = _sword_anime.get()) {
    sword->SetUp(nullptr);
    sword->gameObject()->SetActive(false);
  }
  _is_playing = false;
}

void FeverSlash::_FaceCamera() {
  const eng::Camera* camera = StageServices::GetCamera("MainCamera");
  if (!camera) return;
  const eng::Transform* eye = camera->transform();
  transform()->SetPositionAndRotation(eye->position() + eye->forward() * _camera_distance, eye->rotation());
}

Routine FeverSlash::Play(Player* player) {
  if (_is_playing) co_return;
  _is_playing = true;
  gameObject()->SetActive(true);
  _FaceCamera();
  const eSlowMode before = StageObjectBase::SlowMode;
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::Fever);
  // Once shown, the fever's own sword model is a registered slowable too: frozen
  // with the rest, its drawing would never end and the stage would stay frozen.
  if (SwordAnimation* sword = _sword_anime.get()) sword->SetAnimSpeed(1.0f);

  const eng::Ref<Player> held(player);
  if (Player* p = held.get()) {
    Routine drawn = p->DrawnSwordReaction(_sword_anime, false);
    co_yield drawn;
  }
  TweenUtility::PlayForward(_in_tweens, "in");
  Routine sweep = TweenUtility::PlayWhileEnd(_slash_tweens, "slash", false);
  co_yield sweep;
  co_yield Wait::Seconds(kEndWait);

  TweenUtility::Reset(_slash_tweens, "slash", false);
  gameObject()->SetActive(false);
  if (Player* p = held.get()) p->AllSlash();

  // The wave may have ended meanwhile: then nothing is slowed any more.
  SlowObjectsHolder::instance()->SlowAll(StageObjectBase::SlowMode == eSlowMode::Fever ? before : eSlowMode::None);
  _is_playing = false;
}

}  // namespace Orvane
