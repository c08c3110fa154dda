/*
 * Prepares a door that opens when its circles are connected, and plays its opening. SetUp copies
 * the circles from a template and starts cutting the door into pieces, which may still be pending
 * when it returns; IsPreCutDone tells when the door can be shown. Touches then fill ConnectList
 * through OnEnterTargetPoint, and Collapse sends the weapon along that list before it swaps the
 * whole door for the pieces. TearDown destroys the circles and pieces, so the door can be set up
 * again.
 */
#include "game/opponents/finish/connect_slash_door.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/skins/skin_weapon.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_hud.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(ConnectSlashDoor)

void ConnectSlashDoor::SetUp() {
  if (eng::Canvas* canvas = _canvas.get()) canvas->worldCamera = StageServices::GetCamera("MainCamera");
  // Circles left from an earlier use go first, since the loop below appends a new set.
  for (const auto& t : _targets)
    if (ConnectTarget* target = t.get()) eng::Destroy(target->gameObject());
  _targets.clear();
  ConnectList.clear();
  _is_locked = false;

  const int32_t locators = int32_t(_target_locators.size());
  // Never more targets than places for them.
  const int32_t count = std::min(locators, locators > _min_target_num ? eng::Random::Range(_min_target_num, locators)
                                                                      : _min_target_num);
  ConnectTarget* origin = _target_origin.get();
  // The template itself is never a target; it stays hidden and only its copies enter _targets.
  if (origin) origin->gameObject()->SetActive(false);
  for (int32_t i = 0; origin && i < count; ++i) {
    eng::Transform* locator = _target_locators[size_t(i)].get();
    if (!locator) continue;
    eng::GameObject* copy = eng::Instantiate(origin->gameObject(), origin->transform()->parent(), false);
    // Copies stay hidden until ShowTargets, so no circle shows before the door is ready for input.
    copy->SetActive(false);
    _PlaceOn(copy->transform(), locator);
    auto* target = copy->GetComponent<ConnectTarget>();
    if (!target) continue;
    target->SetUp(this);
    _targets.emplace_back(target);
  }

  if (DoorCutter* door = _door_cutter.get()) {
    door->ResetCutNum();
    door->gameObject()->SetActive(true);
  }
  if (MeshSlicer* cutter = _cutter.get()) {
    cutter->Initialize();
    cutter->SetUp();
    // The cutter is initialised and set up before it is handed over, and the door was switched on
    // above, ahead of the cut.
    if (DoorCutter* door = _door_cutter.get()) door->MeshCut(cutter);
  }
}

void ConnectSlashDoor::_PlaceOn(eng::Transform* t, eng::Transform* locator) {
  // A door just rented has not been through a canvas pass: bring the
  // locator's rectangles up to date before reading where it is.
  if (auto* rect = dynamic_cast<eng::RectTransform*>(locator)) rect->ForceUpdateRectTransforms();
  t->setPosition(locator->position());
  // A fresh copy would otherwise take its template's anchored position at
  // its first canvas pass, and every circle would sit on the template's.
  if (auto* rect = dynamic_cast<eng::RectTransform*>(t)) rect->AdoptLocalPosition();
}

void ConnectSlashDoor::TearDown() {
  if (MeshSlicer* cutter = _cutter.get()) cutter->SetUp();
  if (eng::Transform* root = _cutted_root.get()) {
    // The children are gathered first, so that destroying them cannot disturb the list being
    // walked.
    std::vector<eng::GameObject*> pieces;
    for (eng::Transform* c : root->children()) pieces.push_back(c->gameObject());
    for (eng::GameObject* g : pieces) eng::Destroy(g);
    root->gameObject()->SetActive(false);
  }
  for (const auto& t : _targets)
    if (ConnectTarget* target = t.get()) eng::Destroy(target->gameObject());
  _targets.clear();
  ConnectList.clear();
  if (DoorCutter* door = _door_cutter.get()) {
    door->ResetCutNum();
    door->gameObject()->SetActive(true);
  }
}

bool ConnectSlashDoor::IsPreCutDone() const {
  const MeshSlicer* cutter = _cutter.get();
  return !cutter || cutter->pendingCount() == 0;
}

// A door without targets (a content fault) counts as complete, so the game goes on.
bool ConnectSlashDoor::IsComplete() const {
  for (const auto& t : _targets)
    if (const ConnectTarget* target = t.get(); target && !target->IsMouseHit) return false;
  return true;
}

void ConnectSlashDoor::ShowDoorModel() {
  if (eng::GameObject* model = doorModel()) model->SetActive(true);
  if (eng::Transform* root = _cutted_root.get()) root->gameObject()->SetActive(false);
}

void ConnectSlashDoor::ShowTargets() {
  for (const auto& t : _targets)
    if (ConnectTarget* target = t.get()) target->gameObject()->SetActive(true);
}

void ConnectSlashDoor::OnEnterTargetPoint(ConnectTarget* target) {
  // Refusing circles already marked as hit keeps a second pass from adding them to the list and
  // paying the coin rate again. The lock does the same for every circle once the collapse has
  // begun.
  if (!target || target->IsMouseHit || _is_locked) return;
  // A finger cannot hover: on a desktop a mouse passing over a circle
  // without the button held is not a touch.
  if (!eng::Input::GetMouseButton(0) && eng::Input::touchCount() == 0) return;
  StageServices::Vibrate(StageServices::eVibration::Light);
  target->Hit();
  ConnectList.emplace_back(target);
  if (IInGameHud* hud = StagePool::Rent<IInGameHud>(IInGameHud::kPoolName))
    hud->AddBonusCoinRate(target->position(), _coin_rate);
}

Routine ConnectSlashDoor::Collapse() {
  // Stays set until the next SetUp, so no circle can join after the weapon has started.
  _is_locked = true;
  // A copy, because the routine spans many frames and ConnectList can be cleared meanwhile.
  const std::vector<eng::Ref<ConnectTarget>> list = ConnectList;
  const std::string weapon_name =
      PlayData::TemplateName("SkinWeapon", PlayData::EquippedResourceId(eSkinType::Weapon));
  // Held as a Ref and read again after each wait, since the weapon may be destroyed during the
  // flight.
  eng::Ref<SkinWeapon> weapon = StagePool::Rent<SkinWeapon>(weapon_name);
  if (SkinWeapon* w = weapon.get()) {
    w->gameObject()->SetActive(true);
    w->transform()->SetParent(nullptr, false);
  }
  // Each leg joins two neighbours in the list: three circles make two legs of about 0.2 seconds
  // each. Writing i + 1 on the left avoids the unsigned wrap that size() - 1 would give for an
  // empty list. With fewer than two circles, or without a weapon, the door bursts at once.
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    const ConnectTarget* a = list[i].get();
    const ConnectTarget* b = list[i + 1].get();
    SkinWeapon* w = weapon.get();
    if (!a || !b || !w) continue;
    const eng::Vector3 from = a->position(), to = b->position();
    const eng::Vector3 up = -transform()->right();
    w->transform()->setPosition(from);
    // Circles less than about 0.0001 units apart give no usable direction, so the weapon keeps its
    // rotation.
    if (glm::dot(to - from, to - from) > 1e-8f) w->transform()->setRotation(eng::Quat::LookRotation(to - from, up));
    for (float t = 0.0f; t < kWeaponMoveDuration; t += eng::Time::deltaTime()) {
      if (SkinWeapon* live = weapon.get())
        live->transform()->setPosition(
            eng::Vec3::Lerp(from, to, _weapon_move_anim_curve.Evaluate(t / kWeaponMoveDuration)));
      co_yield nullptr;
    }
    // The loop ends before t / kWeaponMoveDuration is evaluated at 1, so the weapon is put exactly
    // on the circle here.
    if (SkinWeapon* live = weapon.get()) live->transform()->setPosition(to);
  }
  if (SkinWeapon* w = weapon.get()) {
    StagePool::Return(w);
    ExtendMethodSceneObject::ResetTransform(w->transform());
  }

  // The pieces come on and the whole door goes off with no yield between, so no frame shows a gap
  // or both.
  if (eng::Transform* root = _cutted_root.get()) root->gameObject()->SetActive(true);
  if (eng::GameObject* model = doorModel()) model->SetActive(false);
  for (const auto& t : _targets)
    if (ConnectTarget* target = t.get()) target->gameObject()->SetActive(false);
  const eng::Vector3 centre = transform()->position();
  if (eng::Transform* root = _cutted_root.get())
    for (eng::Transform* c : root->children()) {
      eng::GameObject* piece = c->gameObject();
      if (!piece->activeSelf()) continue;
      eng::Rigidbody* body = piece->GetComponent<eng::Rigidbody>();
      // A piece may already have a body, which is then used again. Strength and lift are drawn per
      // piece, so the pieces scatter unevenly.
      if (!body) body = piece->AddComponent<eng::Rigidbody>();
      body->AddExplosionForce(eng::Random::Range(5.0f, 8.0f), centre, 10.0f, eng::Random::Range(0.2f, 0.5f),
                              eng::ForceMode::Impulse);
    }
}

}  // namespace Orvane
