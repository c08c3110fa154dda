/*
 * Announces an upcoming boss by showing its pooled model in a cut-in. Open checks the stage table,
 * finds the listed weapon kind, rents and poses the model, swaps its materials, waits, and closes
 * the banner. _PutModelBack undoes this from _model and _material_backup; Open fills both before
 * its first wait, so OnDestroy can also undo a cut-in stopped midway.
 */
#include "game/opponents/boss/cutin/boss_cutin.h"

#include "engine/assets/asset_types.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/stage_table.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_settings.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/stage/camera_shaker.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_services.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(BossCutin)

namespace {

bool IsBossRow(const MasterData_StageTable::StageTable& row) {
  return row.stage_type == eStageType::Boss || row.stage_type == eStageType::MiddleBoss;
}

// Gives null for a missing table, a negative index or one past the last row, so callers can pass
// stage_id + 1 without checking it first.
const MasterData_StageTable::StageTable* RowAt(int32_t index) {
  const auto* table = MasterDataManager::Table<MasterData_StageTable>();
  if (!table || index < 0 || size_t(index) >= table->rows().size()) return nullptr;
  return &table->rows()[size_t(index)];
}

}  // namespace

void BossCutin::AuthoringDefaults() {
  _model_roots.assign(size_t(kTypeCount), {});
  for (int32_t i = 0; i < kTypeCount; ++i)
    if (eng::GameObject* g = ExtendMethodSceneObject::GetChildObject(this, kModelRootPaths[i]))
      _model_roots[size_t(i)] = g->transform();
  _tweens = TweenUtility::GetTweens(transform());
}

BossModelData BossCutin::LoadModelData() {
  BossModelData data;
  auto text = eng::Resources::Load<eng::TextAsset>(BossModelData::kAssetPath);
  if (!text) {
    eng::Log::Debug("boss cut-in: no boss data at {}", BossModelData::kAssetPath);
    return data;
  }
  const eng::Json doc = eng::Json::parse(text->text(), nullptr, false);
  if (doc.is_discarded()) {
    eng::Log::Warning("boss cut-in: {} is not JSON; no boss is announced", BossModelData::kAssetPath);
    return data;
  }
  eng::LoadContext ctx(BossModelData::kAssetPath, eng::LogLevel::Warning);
  eng::FromJson(data, doc, ctx);
  return data;
}

int32_t BossCutin::NextBossIndex(int32_t stage_id) {
  const auto* table = MasterDataManager::Table<MasterData_StageTable>();
  if (!table) return 0;
  const auto& rows = table->rows();
  // Starts at the row after stage_id but never below 0: stage_id 4 starts at row 5, and -3 starts
  // at row 0.
  for (size_t i = size_t(std::max(stage_id + 1, 0)); i < rows.size(); ++i)
    if (IsBossRow(rows[i])) return int32_t(i);
  return 0;
}

Routine BossCutin::Open(int32_t stage_id) {
  // Read only while the list is empty, so authored data takes precedence and later calls reuse
  // what was loaded.
  if (_boss_master_data.modelDatas.empty()) _boss_master_data = LoadModelData();
  if (!_menu_boss_cutin) _menu_boss_cutin = StagePool::Rent<Menu_BossCutin>(Menu_BossCutin::kCanvasName);

  // The stage about to be played, the one after `stage_id`, must hold a boss.
  const auto* upcoming = RowAt(stage_id + 1);
  if (!upcoming || !IsBossRow(*upcoming)) co_return;
  // The upcoming row is already known to be a boss row, so this gives its index: with stage_id 4
  // and a boss in row 5, n is 5 and the model entry with stageId 5 is looked for.
  const int32_t n = NextBossIndex(stage_id);
  const BossModelData::ModelInfo* info = nullptr;
  for (const auto& m : _boss_master_data.modelDatas)
    if (m.stageId == n) {
      info = &m;
      break;
    }
  const auto* row = RowAt(n);
  if (!info || !row) {
    eng::Log::Debug("boss cut-in: no model listed for stage index {}", n);
    co_return;
  }
  const eBossWeaponKind weapon_kind = info->weaponKind;
  const eBossCutinType type = row->boss_cutin_type;
  // In world 2, a Boss row gives "BossModel_02_01" and a MiddleBoss row "BossModel_02_00".
  const std::string name = BossModel::TemplateName(PlayData::System().world.currentWorldId, row->stage_type);

  BossModel* model = StagePool::Rent<BossModel>(name);
  const size_t root_index = size_t(type);
  eng::Transform* root = root_index < _model_roots.size() ? _model_roots[root_index].get() : nullptr;
  if (!model) {
    eng::Log::Debug("boss cut-in: no boss model \"{}\" in the pool", name);
    co_return;
  }
  _model = model;
  model->SetUp();
  // This has to follow model->SetUp(), which puts the weapons on the cut layer; in the other order
  // they would not stay on the UI layer with the rest of the model.
  ExtendMethodSceneObject::SetLayerchildren(model, int32_t(GameSettings::eLayer::UI));
  model->transform()->SetParent(root ? root : transform(), false);
  model->gameObject()->SetActive(true);
  const bool sword = type == eBossCutinType::Sword;
  // SetUp has just hidden every weapon. A sword cut-in shows those of the listed kind and hides
  // the gun part; any other type leaves them hidden and shows the gun part.
  for (const auto& w : model->GetWeapon(weapon_kind))
    if (CommonDefeatObject* weapon = w.get()) weapon->gameObject()->SetActive(sword);
  if (eng::Transform* gun = model->GetParts(BossModel::eParts::Gun)) gun->gameObject()->SetActive(!sword);
  BossAnimation* anim = model->Anim();
  if (anim) anim->SetUp(nullptr);
  gameObject()->SetActive(true);
  const BossAnimation::eState pose = sword ? BossAnimation::eState::Cutin00 : BossAnimation::eState::Cutin01;
  if (anim) {
    anim->SetState(pose);
    anim->Play(pose);
  }

  _material_backup.clear();
  if (_cutin_material)
    for (eng::Renderer* r : model->gameObject()->GetComponentsInChildren<eng::Renderer>(true)) {
      // The full list is copied before its slots are overwritten. Replacing slot by slot keeps the
      // number of materials per renderer; without a cut-in material the model keeps its own and
      // nothing is backed up.
      _material_backup.push_back({eng::Ref<eng::Renderer>(r), r->sharedMaterials});
      for (auto& m : r->sharedMaterials) m = _cutin_material;
    }

  TweenUtility::PlayForward(_tweens);
  // Started alongside rather than yielded, so the banner opens while the waits below run. Close is
  // yielded instead, which keeps the model on show until the banner has finished closing.
  if (Menu_BossCutin* menu = _menu_boss_cutin.get()) Co::Run(menu->Open());
  co_yield Wait::Seconds(0.15f);
  _ShakeUiCamera();
  // With the default of 2 seconds, closing starts about 2.15 seconds after the banner began to
  // open.
  co_yield Wait::Seconds(_show_time);
  if (Menu_BossCutin* menu = _menu_boss_cutin.get()) co_yield menu->Close();
  _PutModelBack(true);
}

void BossCutin::_ShakeUiCamera() {
  eng::Camera* ui = StageServices::GetCamera("UICamera");
  if (!ui) return;
  CameraShaker* shaker = ui->GetComponent<CameraShaker>();
  // The shaker is added on the first shake and found again on later ones.
  if (!shaker) shaker = ui->gameObject()->AddComponent<CameraShaker>();
  shaker->Shake(kUiShakeMagnitude, kUiShakeDuration);
}

// Open passes true to switch the cut-in off after the show; OnDestroy passes false, leaving the
// active state of the dying object alone.
void BossCutin::_PutModelBack(bool hide) {
  if (hide) gameObject()->SetActive(false);
  // Materials go back before the model returns to the pool, so its next user does not get the
  // cut-in material.
  for (const MaterialBackup& b : _material_backup)
    if (eng::Renderer* r = b.renderer.get()) r->sharedMaterials = b.materials;
  _material_backup.clear();
  BossModel* model = _model.get();
  // Cleared before the null test, so a second call, such as OnDestroy after a finished Open, does
  // not return the model twice.
  _model.reset();
  if (!model) return;
  // This covers the weapons too; the next BossModel::SetUp moves them to the cut layer again.
  ExtendMethodSceneObject::SetLayerchildren(model, int32_t(GameSettings::eLayer::Char));
  StagePool::Return(model);
  if (SkinAttachment* a = model->attachment()) a->AllDetach(false);
  eng::Transform* t = model->transform();
  t->localRotation = eng::Quat::identity;
  t->localPosition = eng::Vec3::zero;
  t->localScale = eng::Vec3::one;
  if (BossAnimation* anim = model->Anim()) anim->Play(BossAnimation::eState::Idle);
}

void BossCutin::OnDestroy() { _PutModelBack(false); }

}  // namespace Orvane
