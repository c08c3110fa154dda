/*
 * Dresses one cell of the strip for a stage row and its state. Setup rewrites the scale, badges,
 * gauge and colours, so a cell can be used again for another row. It also pauses the tweens, so
 * PlayActiveTween has to come after it.
 */
#include "game/screens/content_result_list_item.h"

#include "engine/canvas/graphic.h"
#include "game/screens/screen_util.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Content_ResultListItem)

namespace {

void Paint(const eng::Ref<eng::GameObject>& root, const eng::Color& color) {
  if (const eng::GameObject* g = root.get())
    for (eng::Graphic* graphic : g->GetComponentsInChildren<eng::Graphic>(true)) graphic->color = color;
}

}  // namespace

void Content_ResultListItem::_ShowIcon(eIcon icon, bool show) {
  const size_t i = size_t(icon);
  if (i < _icons.size())
    if (eng::GameObject* g = _icons[i].get()) g->SetActive(show);
}

void Content_ResultListItem::Setup(const MasterData_StageTable::StageTable& row, eStageState stage_state) {
  _state = stage_state;
  isGlayOut = stage_state == eStageState::Uncleared;
  if (eng::Transform* t = _self_transform ? _self_transform.get() : transform()) t->localScale = {1, 1, 1};
  TweenUtility::Pause(_tweens);
  _ShowIcon(eIcon::Boss, false);
  _ShowIcon(eIcon::Bonus, false);
  if (row.stage_type == eStageType::Bonus) _ShowIcon(eIcon::Bonus, true);
  if (screen::IsBossStageType(row.stage_type)) _ShowIcon(eIcon::Boss, true);
  // Tested against Normal alone, so a newly added stage type gets the long gauge without a change
  // here.
  const bool is_long = row.stage_type != eStageType::Normal;
  if (eng::GameObject* g = _long_gauge.get()) g->SetActive(is_long);
  if (eng::GameObject* g = _short_gauge.get()) g->SetActive(!is_long);
  const size_t s = size_t(stage_state);
  // The state is the index into the colours: Uncleared is 2, so a list with fewer than three
  // entries leaves both gauges in their previous colour.
  if (s < _gauge_color_list.size()) {
    Paint(_short_gauge, _gauge_color_list[s]);
    Paint(_long_gauge, _gauge_color_list[s]);
  }
}

void Content_ResultListItem::PlayActiveTween() { TweenUtility::PlayForward(_tweens, "active"); }

void Content_ResultListItem::TearDown() {
  // Setup does not colour the badges, so they are put back to white here, while the gauges are
  // repainted there.
  for (const auto& icon : _icons) Paint(icon, eng::Color::white());
}

}  // namespace Orvane
