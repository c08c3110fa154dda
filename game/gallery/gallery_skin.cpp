/*
 * Dresses one pedestal with a character or weapon model and keeps its look in step with the save
 * data. Setup reads the skin table, rents the model and places it; UpdateSkinModel then picks the
 * gold, regular or grey look, and has to be called again when ownership or gold changes. The lock
 * is separate: its flag is read from the save in Setup and cleared by BreakLock, while the
 * pedestal does the showing.
 */
#include "game/gallery/gallery_skin.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/skin_table.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/skins/skin_character_model.h"
#include "game/skins/skin_weapon.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(GallerySkin)

namespace {

void ShowObject(const eng::Ref<eng::Transform>& t, bool show) {
  if (eng::Transform* x = t.get()) x->gameObject()->SetActive(show);
}

// Gives null for a weapon as well as for a missing model, so callers test the result before
// playing a state.
PlayerSkinAnimation* AnimOf(SkinBase* skin) {
  auto* chara = dynamic_cast<SkinCharacterModel*>(skin);
  return chara ? chara->Anim() : nullptr;
}

}  // namespace

// The id is stored before the table lookup, so a skin without a row can still be found by id, only
// with no model and no camera point. Without save data the skin starts unlocked.
void GallerySkin::Setup(int32_t master_id, bool is_top, eng::Vector3 pos, eng::Vector3 angle, float scale) {
  _master_id = master_id;
  _is_top = is_top;
  const auto* table = MasterDataManager::Table<MasterData_Skin>();
  const MasterData_Skin::Skin* row = table ? table->Find(master_id) : nullptr;
  if (!row) {
    eng::Log::Debug("gallery: skin {} is not in the skin table; its pedestal stays empty", master_id);
    return;
  }
  _type = row->type;
  _camera_point = is_top ? _top_camera_point : _normal_camera_point;
  _is_lock = SaveDataHolder::IsAvailable() && SaveDataHolder::instance()->system_data.IsSkinLockByGallery(master_id);
  if (Pedestal* p = _pedestal.get()) {
    p->Setup();
    p->SetState(_type, is_top, _is_lock);
  }
  // The model has to exist before it is placed, and its type and resource come from the table row.
  // If the rent failed, the pedestal and collider are still set up and only the placing is
  // skipped.
  CreateSkinModel(_type, row->resource_id);
  UpdateCollider(is_top);
  if (SkinBase* model = _skin.get()) {
    AdjustSkinTransForm(_type == eSkinType::Weapon, model->transform(), pos, angle, scale);
    model->gameObject()->SetActive(true);
  }
}

// Pool names carry the resource id padded to two digits: 7 gives "Skin07" or "SkinWeapon07", 12
// gives "Skin12". A failed rent leaves _skin null, which the methods that use the model check for.
void GallerySkin::CreateSkinModel(eSkinType type, int32_t resource_id) {
  if (type == eSkinType::Character) {
    const std::string name = fmt::format("Skin{:02}", resource_id);
    auto* model = StagePool::Rent<SkinCharacterModel>(name);
    if (!model) eng::Log::Debug("gallery: no character model \"{}\"", name);
    if (model) model->SetUp();
    _skin = model;
  } else if (type == eSkinType::Weapon) {
    const std::string name = fmt::format("SkinWeapon{:02}", resource_id);
    auto* model = StagePool::Rent<SkinWeapon>(name);
    if (!model) eng::Log::Debug("gallery: no weapon model \"{}\"", name);
    _skin = model;
  }
}

void GallerySkin::AdjustSkinTransForm(bool isWeapon, eng::Transform* model, eng::Vector3 pos, eng::Vector3 angle,
                                      float scale) {
  if (!model) return;
  // Each kind stands on its own base: weapons float over the column, characters stand on the plinth.
  eng::Transform* root = isWeapon ? _weapon_root.get() : _character_root.get();
  // If the root of the model's kind is not set, the weapon root stands in, and failing that the
  // pedestal object itself.
  if (!root) root = _weapon_root ? _weapon_root.get() : transform();
  model->SetParent(root, true);
  // Position, rotation and scale are all written after the reparenting, because they are relative
  // to the new root.
  model->localPosition = pos;
  model->localRotation = eng::Quat::identity;
  model->setLocalEulerAngles(angle);
  model->localScale = eng::Vector3(scale, scale, scale);
}

// Only peeks at the record: a skin with no record, or no save data at all, counts as not owned.
bool GallerySkin::IsOpen() const {
  if (!SaveDataHolder::IsAvailable()) return false;
  const SaveData_Skin* s = SaveDataHolder::instance()->system_data.PeekSkin(_master_id);
  return s && s->isOpen;
}

// Chooses the look from the save record. The effect can only play on the way to gold; the regular
// and grey looks ignore play_effect.
void GallerySkin::UpdateSkinModel(bool play_effect) {
  SkinBase* model = _skin.get();
  if (!model) return;
  PlayerSkinAnimation* anim = AnimOf(model);
  if (IsOpen()) {
    const SaveData_Skin* s = SaveDataHolder::instance()->system_data.PeekSkin(_master_id);
    if (s && s->isGold()) ChangeGold(play_effect);
    else ChangeRegular();
    // Owned characters idle and the others hold a pose. Weapons have no animation and change only
    // their materials.
    if (anim) anim->Play(int32_t(PlayerSkinAnimation::eState::Idle01));
  } else {
    model->ValidateMaterial(SkinBase::eMaterialType::Gray);
    _ShowOwnColours(false);
    if (anim) anim->Play(int32_t(PlayerSkinAnimation::eState::Pose00));
  }
}

// Changes only what is shown; whether the skin is gold in the save is not written here.
void GallerySkin::ChangeGold(bool playe_effect) {
  _is_gold = true;
  if (SkinBase* model = _skin.get()) model->ValidateMaterial(SkinBase::eMaterialType::Gold);
  _ShowOwnColours(true);
  if (playe_effect) Co::Run(PlayBrigthEffect());
}

void GallerySkin::ChangeRegular() {
  _is_gold = false;
  if (SkinBase* model = _skin.get()) model->ValidateMaterial(SkinBase::eMaterialType::Default);
  _ShowOwnColours(true);
}

void GallerySkin::_ShowOwnColours(bool in_colour) {
  SkinBase* model = _skin.get();
  if (!model) return;
  // Without its colours the skin's grey tint would leave it a dark shape
  // under the hall's lights; a lighter one keeps it a grey figure.
  if (!in_colour) model->_SetMaterialColor(kLockedTint, model->_default_materials);
  // Saturation 1 draws the materials in full colour, 0 in grey. Empty material slots are skipped.
  for (const auto& m : model->_default_materials)
    if (m) m->setSaturation(in_colour ? 1.0f : 0.0f);
}

// Exactly one of the two colliders is on at a time, so a tap meets the shape that fits the
// pedestal.
void GallerySkin::UpdateCollider(bool is_top) {
  ShowObject(_top_collider, is_top);
  ShowObject(_normal_collider, !is_top);
}

void GallerySkin::SetParent(eng::Transform* parent) { transform()->SetParent(parent, false); }

void GallerySkin::SetLocalTransform(eng::Vector3 position, eng::Quaternion rotation) {
  transform()->localPosition = position;
  transform()->localRotation = rotation;
}

// Falls back to the skin's own transform, so the result is never null and PlayBrigthEffect can
// read its position unchecked.
eng::Transform* GallerySkin::effect_position() const {
  eng::Transform* at = _type == eSkinType::Weapon ? _weapon_effect_position.get() : _character_effect_position.get();
  return at ? at : transform();
}

Routine GallerySkin::ReleaseLock(bool is_immidiate) {
  // The sense is turned round: the pedestal is told whether to play the effect, so an immediate
  // release passes false.
  if (Pedestal* p = _pedestal.get()) co_yield p->ReleaseLock(!is_immidiate);
}

Routine GallerySkin::BreakLock() {
  if (!_is_lock) co_return;
  // Cleared before the pedestal is touched, so a second call returns at the check above and the
  // lock breaks once.
  _is_lock = false;
  if (Pedestal* p = _pedestal.get()) p->SetBreakLock();
}

Routine GallerySkin::PlayBrigthEffect() { return Pedestal::PlayBrigthEffect(effect_position()->position()); }

// Ends at once: a click has no reaction of its own on the skin.
Routine GallerySkin::OnClickSkin() { co_return; }

}  // namespace Orvane
