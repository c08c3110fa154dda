#pragma once
// The gallery's overlay "Canvas_Gallery": the home, back and page buttons,
// the page marks, and for a focused skin the buttons that unlock it for
// coins or an advert, upgrade it, or switch it between its gold and regular
// look, with the texts that explain a locked skin. It decides nothing: each
// button raises an event the gallery controller handles, and the controller
// tells the menu what to show.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/event.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/game_object.h"
#include "game/content/master/skin_table.h"
#include "game/content/save/save_data_records.h"
#include "game/gallery/routine_event.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_Gallery : public MenuBase {
  ENG_COMPONENT(Menu_Gallery, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_Gallery";

  eng::Ref<eng::GameObject> _homeButtonRoot;
  eng::Ref<eng::GameObject> _returnButtonRoot;
  eng::Ref<eng::GameObject> _storeButtonRoot;
  eng::Ref<eng::GameObject> _pageButtonRoot;
  eng::Ref<eng::GameObject> _bottomRoot;
  eng::Ref<eng::Button> _homeButton;
  eng::Ref<eng::Button> _returnButton;
  // Goes to the character skin shop.
  eng::Ref<eng::Button> _storeButton;
  eng::Ref<eng::Button> _nextButton;
  eng::Ref<eng::Button> _prevButton;
  eng::Ref<eng::Button> _unlockCoinButton;
  eng::Ref<eng::Button> _unlockAdsButton;
  eng::Ref<eng::Button> _upgradeButton;
  eng::Ref<eng::Button> _changeGoldButton;
  eng::Ref<eng::Button> _changeRegularButton;
  eng::Ref<eng::GameObject> _topLockText;
  eng::Ref<eng::GameObject> _unlockGuideToSkin;
  eng::Ref<eng::Text> _unlockCoinText;
  eng::Ref<eng::Image> _coinIcon;
  eng::Ref<eng::Button> _buy_button;
  eng::Color _invalidColor{0.5f, 0.5f, 0.5f, 1.0f};
  eng::Color _validColor{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Color _validCoinTextCoror{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Ref<eng::GameObject> _pagebar_origin;
  ENG_FIELDS(Menu_Gallery, _homeButtonRoot, _returnButtonRoot, _storeButtonRoot, _pageButtonRoot, _bottomRoot,
             _homeButton, _returnButton, _storeButton, _nextButton, _prevButton, _unlockCoinButton, _unlockAdsButton,
             _upgradeButton, _changeGoldButton, _changeRegularButton, _topLockText, _unlockGuideToSkin,
             _unlockCoinText, _coinIcon, _buy_button, _invalidColor, _validColor, _validCoinTextCoror,
             _pagebar_origin)

  eng::Event<> onBackHome;
  RoutineEvent<> onBackChest;
  RoutineEvent<> onNextPage;
  RoutineEvent<> onPrevPage;
  RoutineEvent<> onUnlockForCoin;
  RoutineEvent<> onUnlockForAds;
  RoutineEvent<> onUpgradeSkin;
  eng::Event<> onChangeGolden;
  eng::Event<> onChangeRegular;

  Routine Initialize() override;
  Routine Open() override;

  // The first page's buttons and marks, with nothing focused. The next
  // button shows only when there is a page after `page_num`.
  void Setup(bool isFirstPage, int32_t page_num);
  void AfterPrevPage(bool isFirst, int32_t page_num);
  void AfterNextPage(bool isLast, int32_t page_num);
  void UpdateChangePage(int32_t page_num);

  void BeforeFocusChest();
  Routine AfterFocusChest(int32_t skin_master_id, bool is_lock);
  Routine BeforeLeaveChest();
  void AfterLeaveChest();

  void UpdateMainButton(int32_t skin_master_id, bool is_lock);
  void HideAllMainButton();
  void UpdateBuyButton(const SaveData_Skin& skin_data, bool is_lock);
  void UpdateUpgradeButton(const SaveData_Skin& skin_data);
  void UpdateChangeGoldButton(const SaveData_Skin& skin_data);
  void UpdateChangeRegularButton(const SaveData_Skin& skin_data);
  void UpdateTopLockText(bool is_lock);
  // Whether the skin leads some gallery page.
  static bool IsTop(int32_t skin_master_id);
  void ClearCallBack();

  void OnClickHome();
  void OnClickBack();
  void OnClickNextPage();
  void OnClickPrevPage();
  void OnClickUnlockForCoin();
  void OnClickUnlockForAds();
  void OnClickUpgrade();
  void OnClickGolden();
  void OnClickRegular();
  void OnClickStore();

  int32_t max_page_num() const { return _max_page_num; }
  const std::vector<eng::Ref<eng::GameObject>>& pagebar_list() const { return _pagebar_list; }

 private:
  // Runs a button's routine on the per-frame list, one at a time per button.
  void _Run(const RoutineEvent<>& event, Routine& running);

  std::vector<eng::Ref<eng::GameObject>> _pagebar_list;
  int32_t _max_page_num = 0;
  bool _initialized = false;
  Routine _back_routine, _next_routine, _prev_routine, _coin_routine, _ads_routine, _upgrade_routine;
};

}  // namespace Orvane
