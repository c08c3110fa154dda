/*
 * Runs the character through a stage: it dresses it in the equipped skins, drives its movement
 * each frame and plays the sword and special-attack scenes. _SetUp builds the parts and clears the
 * flags, then Execute loops until a stop, a game over or certain finish games end it. Stage code
 * steers that loop from outside by setting flags such as _is_stop, which Execute reads on its next
 * frame. Models and trails are rented from the pool and must go back to it, while the slasher is a
 * private clone that is destroyed.
 */
#include "game/stage/player.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/stage/cleaner.h"
#include "game/stage/extend_trail_renderer.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_hud.h"
#include "game/stage/stage_services.h"
#include "game/stage/thrown_weapon.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Player)

bool Player::IsGameOver() const {
  const PlayerGameOver* g = _game_over.get();
  return g && g->IsGameOver;
}

void Player::_SetUp(const CleanerSetUpInfo* info) {
  StageObjectBase::_SetUp(info);
  if (info)
    if (eng::Transform* p = info->point.get()) transform()->SetPositionAndRotation(p->position(), p->rotation());

  if (!_main_camera) _main_camera = StageServices::GetCamera("MainCamera");
  if (!_ui_camera) _ui_camera = StageServices::GetCamera("UICamera");
  // The tweens are collected once and kept; later set-ups only pause them again.
  if (_tweens.empty()) _tweens = TweenUtility::GetTweens(transform());

  IsPlayingFinishGame = false;
  IsClear = false;
  _state = eState::None;
  TweenUtility::Pause(_tweens);
  _is_stop = false;
  _is_battle_boss = false;
  _is_hit_ray = false;
  _current_finish_game_kind = eFinishGameType::None;

  // The slasher is cloned afresh for each set-up, so raised strength and added listeners do not
  // carry over from the previous stage.
  if (SlasherBase* origin = _slasher_origin.get()) {
    if (SlasherBase* old = _slasher.get()) eng::Destroy(old->gameObject());
    _slasher = eng::Instantiate(origin);
    if (SlasherBase* s = _slasher.get()) {
      // The origin is switched off below, so a clone taken from it on a later set-up may start
      // inactive and has to be switched on.
      s->gameObject()->SetActive(true);
      s->SetUp();
      if (auto* thrown = s->gameObject()->GetComponentInChildren<IThrownWeapon>(true)) thrown->SetUp();
    }
    origin->gameObject()->SetActive(false);
  }

  Cleaner* cleaner = Cleaner::instance();
  if (PlayerSlowField* f = _slow_field.get()) cleaner->SetUp(f);
  if (PlayerGameOver* g = _game_over.get()) cleaner->SetUp(g);
  if (SwordAnimation* s = _sword_anim.get()) cleaner->SetUp(s);
  if (PlayableMovement* m = _move.get()) cleaner->SetUp(m);

  // Hidden only after its own set-up has run; the sword scenes show it when needed.
  if (SwordAnimation* s = _sword_anim.get()) s->gameObject()->SetActive(false);
  if (eng::Transform* root = _model_root.get()) root->gameObject()->SetActive(true);

  SetUpTrailEffect();
  SetUpCharacter();
}

void Player::_TearDown() {
  StageObjectBase::_TearDown();
  // Set before the parts go away, so OnTriggerEnter ignores contacts from here on.
  IsClear = true;
  if (PlayableMovement* m = _move.get()) Cleaner::instance()->TearDown(m);
  if (eng::TrailRenderer* t = _trail_renderer.get()) StagePool::Return(t);
  _trail_renderer.reset();
  if (SkinCharacterModel* model = _chara_model.get()) {
    // The model is torn down before it returns to the pool, as the next renter may receive the
    // same object.
    model->TearDown();
    StagePool::Return(model);
  }
  _chara_model.reset();
  if (SlasherBase* s = _slasher.get()) eng::Destroy(s->gameObject());
  _slasher.reset();
}

// ---- skins --------------------------------------------------------------

void Player::SetUpTrailEffect() {
  // The old trail goes back first, which lets the pool hand out the same object again if the skin
  // has not changed.
  if (eng::TrailRenderer* t = _trail_renderer.get()) StagePool::Return(t);
  _trail_renderer = StagePool::Rent<eng::TrailRenderer>(
      PlayData::TemplateName("Trail", PlayData::EquippedResourceId(eSkinType::SlashEffect)));
  if (eng::TrailRenderer* t = _trail_renderer.get()) {
    t->gameObject()->SetActive(true);
    ExtendTrailRenderer::Reset(t);
  }
}

// Swaps the model for the equipped one and can be called again after a skin change. The weapon is
// attached to the model, so it is set up last and not at all when the model template is missing.
void Player::SetUpCharacter() {
  if (SkinCharacterModel* old = _chara_model.get()) {
    old->TearDown();
    StagePool::Return(old);
  }
  _chara_model = StagePool::Rent<SkinCharacterModel>(
      PlayData::TemplateName("Skin", PlayData::EquippedResourceId(eSkinType::Character)));
  SkinCharacterModel* model = _chara_model.get();
  if (!model) return;
  model->gameObject()->SetActive(true);
  model->transform()->SetParent(_model_root.get(), false);
  model->SetUp();
  SetUpWeapon();
}

void Player::SetUpWeapon() {
  SkinCharacterModel* model = _chara_model.get();
  if (!model) return;
  SkinWeapon* weapon = StagePool::Rent<SkinWeapon>(
      PlayData::TemplateName("SkinWeapon", PlayData::EquippedResourceId(eSkinType::Weapon)));
  if (!weapon) return;
  weapon->gameObject()->SetActive(true);
  if (SkinAttachment* a = model->Attachment())
    Co::Run(a->Attach(eng::Ref<ItemAttachment>(weapon->ItemAttachment()), SkinAttachment::eAttachMethod::Normal));
  ApplyModelMaterial();
}

// Walks from model to attachment to held item and gives nullptr as soon as one link is missing, so
// callers can ask for a hand that holds nothing.
SkinWeapon* Player::_GetWeapon(eAttachmentType attachment_type) const {
  const SkinCharacterModel* model = _chara_model.get();
  const SkinAttachment* a = model ? model->Attachment() : nullptr;
  const ItemAttachment* item = a ? a->GetAttachment(attachment_type) : nullptr;
  return item ? item->GetComponent<SkinWeapon>() : nullptr;
}

void Player::ApplyModelMaterial() {
  using M = SkinBase::eMaterialType;
  if (SkinCharacterModel* model = _chara_model.get())
    model->ValidateMaterial(PlayData::IsEquippedGold(eSkinType::Character) ? M::Gold : M::Default);
  // Both hands share one look, because gold belongs to the equipped weapon skin and not to a hand.
  const M weaponLook = PlayData::IsEquippedGold(eSkinType::Weapon) ? M::Gold : M::Default;
  if (SkinWeapon* right = _GetWeapon(eAttachmentType::RightHand)) right->ValidateMaterial(weaponLook);
  if (SkinWeapon* left = _GetWeapon(eAttachmentType::LeftHand)) left->ValidateMaterial(weaponLook);
}

void Player::SetActiveModel(bool is_activate) {
  if (eng::Transform* root = _model_root.get()) root->gameObject()->SetActive(is_activate);
}

void Player::FightBoss(bool is_activate) {
  SetActiveModel(is_activate);
  if (SkinCharacterModel* model = _chara_model.get())
    if (PlayerSkinAnimation* anim = model->Anim()) anim->SetState(is_activate ? 1 : 0);
}

// ---- the stage's calls -------------------------------------------------------

void Player::Stop() {
  // Execute sees this on its next frame and ends; meanwhile the view swings back to straight ahead
  // over 0.2 s.
  _is_stop = true;
  if (PlayableMovement* m = _move.get()) Co::Run(m->ResetLookAt(0.2f));
}

void Player::ResetHP() {
  if (PlayerGameOver* g = _game_over.get()) g->ResetHP();
}

// Without a kind nothing changes. Otherwise the wind is latched off, the view stops following its
// look target, and the kind is stored for the stop test in Execute.
void Player::SetFinishGame(std::optional<eFinishGameType> kind) {
  if (!kind) return;
  if (PlayableMovement* m = _move.get()) {
    m->StopWind(false);
    m->SetFinishGame();
  }
  _current_finish_game_kind = *kind;
}

void Player::StopWind(bool is_deactivate) {
  if (PlayableMovement* m = _move.get()) m->StopWind(is_deactivate);
}

void Player::ReleaseSlashPause() {
  if (SlasherBase* s = _slasher.get()) Co::Run(s->ReleasePause());
}

// Call this after _SetUp: the listener goes on the current slasher clone, and the next set-up
// replaces that clone.
void Player::SetDefeatAction(DefeatAction on_defeat) {
  if (SlasherBase* s = _slasher.get()) s->OnCut.AddListener(std::move(on_defeat));
}

void Player::SetDamageAction(std::function<void()> on_damage) {
  // An assignment, so a second call replaces the first callback, unlike the listeners added for
  // defeats and hits.
  if (PlayerGameOver* g = _game_over.get()) g->onDamage = std::move(on_damage);
}

void Player::SetHitAction(std::function<void(eSlowMode)> on_hit) {
  if (PlayerSlowField* f = _slow_field.get()) f->OnHit.AddListener(std::move(on_hit));
}

// Halts the movement and blocks further goal contacts, but does not end Execute, which tests other
// flags.
void Player::GameClear() {
  IsClear = true;
  if (PlayableMovement* m = _move.get()) m->Clear();
}

void Player::OnTriggerEnter(eng::Collider* other) {
  if (IsClear || !other) return;
  // Only marks that the goal was reached; whether the run ends there depends on the finish game
  // kind.
  if (other->CompareTag("GoalArea")) IsPlayingFinishGame = true;
}

// ---- routines -------------------------------------------------------------

Routine Player::Execute() {
  if (PlayableMovement* m = _move.get()) m->PlayWind();
  // The weapon's power can raise the slash strength but never lower it: strength 5 with power 3
  // stays 5, and with power 8 becomes 8.
  if (SlasherBase* s = _slasher.get())
    if (const auto* row = PlayData::EquippedSkinRow(eSkinType::Weapon))
      s->slashStrength = std::max(s->slashStrength, row->power);
  for (;;) {
    // Both the goal contact and one of these two kinds are needed; with other kinds the loop
    // carries on through the finish game.
    const bool finishStops = IsPlayingFinishGame && (_current_finish_game_kind == eFinishGameType::Connect ||
                                                     _current_finish_game_kind == eFinishGameType::Firewood);
    if (_is_stop || IsGameOver() || finishStops) {
      StopWind(true);
      co_return;
    }
    // _is_battle_boss makes the sword drawing start once per set-up, although the slow mode may
    // stay at Boss for many frames. It is started on the side, so the loop keeps running during
    // the scene.
    if (SlowMode == eSlowMode::Boss && !_is_battle_boss) {
      Co::Run(DrawnSwordReaction(true));
      _is_battle_boss = true;
    }
    PlayableMovement* m = _move.get();
    if (m) m->SlowScale = _slow_scale;
    // Input is handled before the movement component's Execute, so a slash is judged before the
    // view turns in this frame.
    _UpdateMouseEvent();
    if (m) m->Execute();
    co_yield nullptr;
  }
}

// Marks the state for the whole scene, then leaves the work to the overload, which takes the sword
// as an argument and does not touch _state.
Routine Player::DrawnSwordReaction(bool is_show_slash_text) {
  _state = eState::DrawnSword;
  co_yield DrawnSwordReaction(_sword_anim, is_show_slash_text);
  _state = eState::None;
}

Routine Player::DrawnSwordReaction(eng::Ref<SwordAnimation> sword_anime, bool is_show_slash_text) {
  if (!sword_anime) co_return;
  sword_anime->gameObject()->SetActive(true);
  co_yield TweenUtility::PlayWhileEnd(_tweens, "InSword", false);
  if (sword_anime) sword_anime->SetState(int32_t(SwordAnimation::eState::DrawnSword));
  StageServices::PlaySE(GameConstant::eSE::DrawnSword);
  // One frame passes before the animation is polled, giving the new state time to begin; asked at
  // once, it could still report the old state and end the wait early.
  co_yield nullptr;
  while (sword_anime && sword_anime->IsPlaying(int32_t(SwordAnimation::eState::DrawnSword))) co_yield nullptr;
  // The sword stays visible until the slash text has finished, because the hide step comes after
  // this wait.
  if (is_show_slash_text)
    if (IInGameHud* hud = StagePool::Rent<IInGameHud>(IInGameHud::kPoolName)) co_yield hud->ProdBossSlash();
  if (sword_anime) sword_anime->gameObject()->SetActive(false);
}

// Puts the sword away: the animation plays to its end, then a second sound and a short random
// camera shake mark the close. The sword is hidden 0.1 s later, and _state returns to None only
// after that.
Routine Player::StorageSwordReaction() {
  _state = eState::StorageSword;
  constexpr int32_t kPut = int32_t(SwordAnimation::eState::PutSword);
  if (SwordAnimation* s = _sword_anim.get()) {
    s->gameObject()->SetActive(true);
    s->Play(kPut);
    s->SetState(kPut);
  }
  if (ParticleEmitter* e = _put_sword_effect.get()) Co::Run(e->PlayWhileEnd(-1.0f, false));
  StageServices::PlaySE(GameConstant::eSE::StorageSword);
  co_yield nullptr;
  while (_sword_anim && _sword_anim->IsPlaying(kPut)) co_yield nullptr;
  StageServices::PlaySE(GameConstant::eSE::StorageSwordEnd);
  if (MainCameraController::IsAvailable())
    MainCameraController::instance()->Shake(eng::Random::Range(0.05f, 0.1f), eng::Random::Range(0.05f, 0.15f));
  co_yield Wait::Seconds(0.1f);
  if (SwordAnimation* s = _sword_anim.get()) s->gameObject()->SetActive(false);
  _state = eState::None;
}

Routine Player::FeverSlash() {
  // A slash asked for while fever slow motion is already on is dropped.
  if (SlowMode == eSlowMode::Fever) co_return;
  const std::string name =
      PlayData::TemplateName("FeverSlash", PlayData::EquippedResourceId(eSkinType::SpecialSkill));
  IFeverSlash* fever = StagePool::Rent<IFeverSlash>(name);
  auto* component = dynamic_cast<eng::Component*>(fever);
  if (!fever || !component) co_return;
  // The interface pointer cannot tell whether its object still exists after the wait, so a
  // reference to the game object is held and tested before the return.
  eng::Ref<eng::GameObject> held(component->gameObject());
  co_yield fever->Play(this);
  if (held) StagePool::Return(held.get());
}

Routine Player::OnUpdateWave(StageWave::WaveInfo waveinfo) {
  if (PlayerSlowField* f = _slow_field.get()) f->OnUpdateWave(!PlayData::HasLegendarySkill(eSkinType::Character, 26));
  if (!PlayData::HasLegendarySkill(eSkinType::Weapon, 59)) co_return;
  // The throw is a chance per wave: with a rate of 0.25, a roll of 0.1 goes on and a roll of 0.6
  // ends here.
  if (!(eng::Random::value() < _legendSkillTriggerRate)) co_return;
  std::vector<eng::Ref<IGun>> guns;
  for (const auto& g : waveinfo.guns)
    if (g) guns.push_back(g);
  if (guns.empty()) co_return;
  // Waits until all the collected guns have a bullet, so the random pick below has one to aim at
  // whichever gun it lands on.
  for (;;) {
    bool all = true;
    for (const auto& g : guns)
      if (!g || !g->bullet()) all = false;
    if (all) break;
    // A gun gone for good would hold the throw forever.
    if (std::any_of(guns.begin(), guns.end(), [](const eng::Ref<IGun>& g) { return !g; })) co_return;
    co_yield nullptr;
  }
  // The index relies on the integer range leaving out its upper bound: three guns give 0, 1 or 2.
  // The list cannot be empty here.
  IGun* pick = guns[size_t(eng::Random::Range(0, int(guns.size())))].get();
  // Looked up after the wait and not before, since a tear-down or new set-up in between replaces
  // the slasher. A slasher without a thrown weapon simply throws nothing.
  SlasherBase* s = _slasher.get();
  auto* thrown = s ? s->gameObject()->GetComponentInChildren<IThrownWeapon>(true) : nullptr;
  if (pick && thrown) thrown->ShootMove(pick->bullet(), transform()->position());
}

}  // namespace Orvane
