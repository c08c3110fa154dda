/*
 * Builds the title screen's world strip from the save record and the stage table. Setup() sets
 * both icons, asks WorldRows() which table rows belong to the current world and rents one pooled
 * cell for each. It only adds cells, so TearDown() has to hand the old ones back before another
 * Setup(), or both sets would show. Without a content root, the cells hang under this object's own
 * transform.
 */
#include "game/screens/world_progress.h"

#include "engine/core/log.h"
#include "game/content/master/master_data_manager.h"
#include "game/frame/pool/list_stack.h"
#include "game/progression/ui_atlas.h"
#include "game/screens/screen_util.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(WorldProgress)

std::vector<int32_t> WorldProgress::WorldRows(const std::vector<MasterData_StageTable::StageTable>& rows,
                                              int32_t current) {
  std::vector<int32_t> out;
  if (current < 0 || size_t(current) >= rows.size()) return out;
  // A row with is_end closes its world. With is_end at positions 2 and 6 and current 4, first
  // steps back to 3 and stops because row 2 ends the world before; last steps on to 6, giving 3,
  // 4, 5, 6. Without a closing row the run goes on to the end of the table.
  int32_t first = current;
  while (first > 0 && !rows[size_t(first - 1)].is_end) --first;
  int32_t last = current;
  if (!rows[size_t(current)].is_end)
    while (size_t(last + 1) < rows.size() && !rows[size_t(last)].is_end) ++last;
  for (int32_t i = first; i <= last; ++i) out.push_back(i);
  return out;
}

void WorldProgress::Setup() {
  SystemSaveData& data = screen::Data();
  if (eng::Image* icon = _current_world_icon.get())
    icon->sprite = UIAtlas::GetSprite(screen::WorldIconName(data.world.currentWorldId));
  if (eng::Image* icon = _next_world_icon.get())
    icon->sprite = UIAtlas::GetSprite(screen::WorldIconName(data.world.nextCandidateWorldId));

  const auto* table = MasterDataManager::Table<MasterData_StageTable>();
  if (!table) {
    eng::Log::Debug("WorldProgress: no stage table");
    return;
  }
  const auto& rows = table->rows();
  const std::vector<int32_t> shown = WorldRows(rows, data.stage);
  // WorldRows() answers with an empty list when the saved stage lies outside the table, so past
  // this point data.stage is a valid index.
  if (shown.empty()) return;
  const int32_t current_id = rows[size_t(data.stage)].id;
  Content_ResultListItem* current_cell = nullptr;
  for (int32_t index : shown) {
    auto* cell = StagePool::Rent<Content_ResultListItem>(Content_ResultListItem::kPoolName);
    if (!cell) {
      eng::Log::Debug("WorldProgress: no \"{}\" in the pool", Content_ResultListItem::kPoolName);
      return;
    }
    const auto& row = rows[size_t(index)];
    // The state is judged by id, not by position, which relies on ids rising in table order within
    // a world.
    const auto state = row.id < current_id    ? Content_ResultListItem::eStageState::Cleared
                       : row.id == current_id ? Content_ResultListItem::eStageState::Current
                                              : Content_ResultListItem::eStageState::Uncleared;
    cell->Setup(row, state);
    cell->transform()->SetParent(_list_content_root ? _list_content_root.get() : transform(), false);
    // Keeps the strip in table order, whatever order the pool hands the cells out in.
    cell->transform()->SetAsLastSibling();
    cell->gameObject()->SetActive(true);
    if (state == Content_ResultListItem::eStageState::Current) current_cell = cell;
  }
  if (current_cell) current_cell->PlayActiveTween();
}

void WorldProgress::TearDown() {
  eng::Transform* root = _list_content_root ? _list_content_root.get() : transform();
  // The cells are collected first, because returning one may move it to another parent and change
  // the child list being walked.
  auto cells = ListStack<Content_ResultListItem*>::Get();
  for (eng::Transform* child : root->children())
    if (auto* cell = child->GetComponent<Content_ResultListItem>()) cells->push_back(cell);
  for (Content_ResultListItem* cell : *cells) {
    cell->TearDown();
    StagePool::Return(cell);
  }
  ListStack<Content_ResultListItem*>::Release(std::move(cells));
}

// Leaves out cells that are switched off, whereas TearDown() takes those too.
std::vector<Content_ResultListItem*> WorldProgress::Cells() const {
  std::vector<Content_ResultListItem*> out;
  const eng::Transform* root = _list_content_root ? _list_content_root.get() : transform();
  for (eng::Transform* child : root->children())
    if (auto* cell = child->GetComponent<Content_ResultListItem>(); cell && cell->gameObject()->activeSelf())
      out.push_back(cell);
  return out;
}

}  // namespace Orvane
