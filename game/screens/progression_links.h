#pragma once
// The progression screens seen through the play cycle's links: small
// adapters that forward to the real menus, so that the result and title
// screens reach them the same way whether the start-up or a test supplied
// the link.
#include "game/progression/menu_chest_key.h"
#include "game/progression/menu_come_back.h"
#include "game/progression/menu_fill_box.h"
#include "game/screens/screen_links.h"

namespace Orvane {

class FillBoxLink final : public IFillBoxMenu {
 public:
  explicit FillBoxLink(Menu_FillBox* menu) : _menu(menu) {}
  const eng::Object* linkOwner() const override { return _menu.get(); }
  void Setup(int32_t progress, eFillBoxRewardType type, int32_t value) override;
  Routine OpenFill(int32_t add_progress, float duration) override;
  Routine CloseFill() override;
  eFillBoxRewardType rewardType() const override;
  int32_t rewardValue() const override;
  eng::Event<>& getRewardAction() override;
  eng::Event<>& closeAction() override;
  Menu_FillBox* menu() const { return _menu.get(); }

 private:
  eng::Ref<Menu_FillBox> _menu;
  eng::Event<> _none;
};

class ChestKeyLink final : public IChestKeyMenu {
 public:
  explicit ChestKeyLink(Menu_ChestKey* menu) : _menu(menu) {}
  const eng::Object* linkOwner() const override { return _menu.get(); }
  Routine OpenKeys(int32_t key_num) override;
  void SetKeyNum(int32_t key_num) override;
  Routine CloseKeys() override;

 private:
  eng::Ref<Menu_ChestKey> _menu;
};

class ComeBackLink final : public IComeBackMenu {
 public:
  explicit ComeBackLink(Menu_ComeBack* menu) : _menu(menu) {}
  const eng::Object* linkOwner() const override { return _menu.get(); }
  // Opens the bonus and waits until the player has closed it.
  Routine OpenComeBack(bool is_first) override;

 private:
  eng::Ref<Menu_ComeBack> _menu;
};

}  // namespace Orvane
