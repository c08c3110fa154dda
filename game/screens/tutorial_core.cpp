/*
 * Switches one tutorial prompt between still, animated and hidden. PlayAnim() does not activate
 * the prompt's own object, so PopUp() has to come first.
 */
#include "game/screens/tutorial_core.h"

namespace Orvane {

ENG_REGISTER(TutorialCore)

eng::RectTransform* TutorialCore::SelfRectTrans() {
  // Looked up on first use and then kept; without a RectTransform it stays empty and the next call
  // tries again.
  if (!_self_rect_trans) _self_rect_trans = dynamic_cast<eng::RectTransform*>(transform());
  return _self_rect_trans.get();
}

void TutorialCore::PopUp() {
  gameObject()->SetActive(true);
  if (eng::Animation* a = _anim.get()) a->Stop();
  for (const auto& o : _objs)
    if (eng::GameObject* g = o.get()) g->SetActive(false);
}

void TutorialCore::PlayAnim() {
  for (const auto& o : _objs)
    if (eng::GameObject* g = o.get()) g->SetActive(true);
  if (eng::Animation* a = _anim.get()) a->Play();
}

void TutorialCore::Hide() { gameObject()->SetActive(false); }

}  // namespace Orvane
