/*
 * Passes the play cycle's calls on to the real fill box, key counter and come-back menus, each
 * held in an eng::Ref that is read again on every call. Once a menu is gone, a routine call gives
 * back an empty Routine, a setter does nothing and a getter gives a neutral value.
 */
#include "game/screens/progression_links.h"

namespace Orvane {

void FillBoxLink::Setup(int32_t progress, eFillBoxRewardType type, int32_t value) {
  // The interface and the menu have separate enums that are converted by number, so their values
  // must stay equal.
  if (Menu_FillBox* m = _menu.get()) m->Setup(progress, static_cast<Orvane::eFillBoxRewardType>(type), value);
}

Routine FillBoxLink::OpenFill(int32_t add_progress, float duration) {
  Menu_FillBox* m = _menu.get();
  return m ? m->Open(add_progress, duration) : Routine();
}

Routine FillBoxLink::CloseFill() {
  Menu_FillBox* m = _menu.get();
  return m ? m->Close() : Routine();
}

IFillBoxMenu::eFillBoxRewardType FillBoxLink::rewardType() const {
  const Menu_FillBox* m = _menu.get();
  return m ? static_cast<eFillBoxRewardType>(m->reward_type) : eFillBoxRewardType::Invalid;
}

int32_t FillBoxLink::rewardValue() const {
  const Menu_FillBox* m = _menu.get();
  return m ? m->reward_value : -1;
}

eng::Event<>& FillBoxLink::getRewardAction() {
  Menu_FillBox* m = _menu.get();
  // A reference has to be returned even without a menu, so the link's own event stands in; nothing
  // here raises it.
  return m ? m->get_reward_action : _none;
}

eng::Event<>& FillBoxLink::closeAction() {
  Menu_FillBox* m = _menu.get();
  return m ? m->close_action : _none;
}

Routine ChestKeyLink::OpenKeys(int32_t key_num) {
  Menu_ChestKey* m = _menu.get();
  return m ? m->Open(key_num) : Routine();
}

void ChestKeyLink::SetKeyNum(int32_t key_num) {
  if (Menu_ChestKey* m = _menu.get()) m->SetKeyNum(key_num);
}

Routine ChestKeyLink::CloseKeys() {
  Menu_ChestKey* m = _menu.get();
  return m ? m->Close() : Routine();
}

Routine ComeBackLink::OpenComeBack(bool is_first) {
  Menu_ComeBack* m = _menu.get();
  if (!m) co_return;
  co_yield m->Open(is_first);
  // The menu may be destroyed while Open runs over several frames, so the handle is read again
  // before waiting.
  if ((m = _menu.get())) co_yield m->WaitClose();
}

}  // namespace Orvane
