/*
 * Presents one world with its rewards and passes a click on to the subscribed handler. Initialize
 * collects the tweens that Setup rewinds and plays, so it comes first; the Add methods then fill
 * reward cells. Cells move between a used and a spare list: _TakeCell prefers a spare one and
 * clones the template otherwise, and TearDown returns the used ones for the next world.
 */
#include "game/screens/item_world_select.h"

#include "engine/core/prefab.h"
#include "game/content/message/message_ids.h"
#include "game/content/message/message_manager.h"
#include "game/frame/routine/co.h"
#include "game/progression/ui_atlas.h"
#include "game/screens/screen_util.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Item_WorldSelect)

void Item_WorldSelect::Awake() {
  if (eng::Button* b = _normal_button.get()) b->onClick.AddListener([this] { OnClickNormalButton(); });
  if (eng::Button* b = _gorgeous_button.get()) b->onClick.AddListener([this] { OnClickGorgeousButton(); });
  if (Item_WorldClearReward* original = _world_reward_object_original.get()) original->gameObject()->SetActive(false);
}

void Item_WorldSelect::Initialize() { _tweens = TweenUtility::GetTweens(transform()); }

void Item_WorldSelect::Setup(int32_t world_id, bool is_gorgeous) {
  _world_id = world_id;
  _is_gorgeous = is_gorgeous;
  TweenUtility::Reset(_tweens, "", false);
  TweenUtility::PlayForward(_tweens);
  // The plain button and the video button exclude each other.
  if (eng::Transform* t = _normal_button_root.get()) t->gameObject()->SetActive(!is_gorgeous);
  if (eng::Transform* t = _ads_button_root.get()) t->gameObject()->SetActive(is_gorgeous);
  if (eng::Transform* t = _gorgeous_root.get()) t->gameObject()->SetActive(is_gorgeous);
  if (eng::Image* icon = _world_icon.get()) icon->sprite = UIAtlas::GetSprite(screen::WorldIconName(world_id));
  // World names have consecutive message ids, so world 3 reads WorldStandard + 3.
  if (eng::Text* name = _world_name_text.get(); name && MessageManager::IsAvailable())
    name->text = MessageManager::instance()->GetMessage(MessageId::WorldStandard + world_id);
}

Item_WorldClearReward* Item_WorldSelect::_TakeCell() {
  // Spares that were destroyed in the meantime are dropped here until a live one turns up.
  while (!_unuse_reward_list.empty()) {
    eng::Ref<Item_WorldClearReward> cell = _unuse_reward_list.back();
    _unuse_reward_list.pop_back();
    if (cell) return cell.get();
  }
  Item_WorldClearReward* original = _world_reward_object_original.get();
  if (!original) return nullptr;
  eng::Transform* spare_root = _unuse_reward_object_root ? _unuse_reward_object_root.get() : transform();
  // The template is kept inactive, so callers must activate the cell they get.
  return eng::Instantiate(original, spare_root, false);
}

void Item_WorldSelect::AddSkinReward(int32_t skin_master_id) {
  Item_WorldClearReward* cell = _TakeCell();
  if (!cell) return;
  // The cell is filled before it is activated, so it does not appear with its previous reward.
  cell->Setup(Item_WorldClearReward::eWorldRewardType::Skin, skin_master_id, _use_reward_object_root.get());
  cell->gameObject()->SetActive(true);
  _use_reward_list.emplace_back(cell);
}

void Item_WorldSelect::AddCoinReward(int32_t coin_num) {
  Item_WorldClearReward* cell = _TakeCell();
  if (!cell) return;
  cell->Setup(Item_WorldClearReward::eWorldRewardType::Coin, coin_num, _use_reward_object_root.get());
  cell->gameObject()->SetActive(true);
  _use_reward_list.emplace_back(cell);
}

void Item_WorldSelect::TearDown() {
  eng::Transform* spare_root = _unuse_reward_object_root ? _unuse_reward_object_root.get() : transform();
  while (!_use_reward_list.empty()) {
    // Taking from the back reverses the order: used A, B, C are added to the spares as C, B, A,
    // and _TakeCell, which also takes from the back, hands out A first again.
    eng::Ref<Item_WorldClearReward> cell = _use_reward_list.back();
    _use_reward_list.pop_back();
    if (!cell) continue;
    cell->SetParent(spare_root);
    cell->gameObject()->SetActive(false);
    _unuse_reward_list.push_back(cell);
  }
}

Item_WorldSelect::RewardList Item_WorldSelect::RewardsInOrder() const {
  RewardList out;
  for (const auto& cell : _use_reward_list)
    if (cell) out.push_back(cell->reward());
  return out;
}

void Item_WorldSelect::_Click(bool is_gorgeous) {
  if (!_on_click) return;
  // The handler gets its own list of rewards, so a later TearDown of the cells does not change it.
  Co::Run(_on_click(_world_id, is_gorgeous, RewardsInOrder()));
}

void Item_WorldSelect::OnClickNormalButton() { _Click(false); }
void Item_WorldSelect::OnClickGorgeousButton() { _Click(true); }

}  // namespace Orvane
