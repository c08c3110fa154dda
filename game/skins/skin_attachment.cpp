/*
 * Keeps a character's mounted items in a map from attachment type to item handle, so a type holds
 * one item at a time. Attach evicts the previous item, records the new one, parents it to the bone
 * found for its type and lets the item place itself for the character's size. Detach and AllDetach
 * undo this, through the pool or by unparenting, and drop the map entries.
 */
#include "game/skins/skin_attachment.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(SkinAttachment)

namespace {
// The type is used as an index into boneNames, so values below 0 or from Max upward have to be
// turned away first.
bool ValidType(eAttachmentType t) { return int32_t(t) >= 0 && int32_t(t) < int32_t(eAttachmentType::Max); }
}  // namespace

ItemAttachment* SkinAttachment::GetAttachment(eAttachmentType attachment_type) const {
  auto it = _attachment_dict.find(attachment_type);
  return it == _attachment_dict.end() ? nullptr : it->second.get();
}

eng::Transform* SkinAttachment::_GetAttachmentRoot(eAttachmentType type) const {
  if (!ValidType(type)) return nullptr;
  const std::string& bone = _settings.boneNames[size_t(type)];
  eng::GameObject* g = bone.empty() ? nullptr : ExtendMethodSceneObject::FindChildObject(this, bone, true);
  if (!g) {
    eng::Log::Debug("{}: no bone \"{}\" for attachment {}; the item hangs on the model itself",
                    gameObject()->name(), bone, int32_t(type));
    return transform();
  }
  return g->transform();
}

Routine SkinAttachment::Attach(eng::Ref<ItemAttachment> target_item, eAttachMethod attach_method) {
  ItemAttachment* item = target_item.get();
  if (!item) co_return;
  const eAttachmentType key = item->AttachmentType();
  if (!ValidType(key)) {
    eng::Log::Debug("{}: item \"{}\" has no attachment type and is not mounted", gameObject()->name(),
                    item->gameObject()->name());
    co_return;
  }
  // Only a different item is evicted; remounting the one already held must not send it to the pool
  // just before it is parented again.
  if (ItemAttachment* present = GetAttachment(key); present && present != item) Detach(key, true);
  // Recorded before the lerp is waited for, so GetAttachment and Detach already find the item
  // while it is still moving into place.
  _attachment_dict[key] = target_item;
  item->transform()->SetParent(_GetAttachmentRoot(key), true);
  if (attach_method == eAttachMethod::Lerp) co_yield item->LerpAttach(_attachment_size);
  else item->Attach(_attachment_size);
}

void SkinAttachment::Detach(eAttachmentType type, bool is_resource_pack) {
  auto it = _attachment_dict.find(type);
  if (it == _attachment_dict.end()) return;
  // The item may be gone while its handle remains; the entry is erased in that case too.
  if (ItemAttachment* item = it->second.get()) {
    if (is_resource_pack) {
      StagePool::Return(item);
      ExtendMethodSceneObject::ResetTransform(item->transform());
    } else {
      item->transform()->SetParent(nullptr, false);
    }
  }
  _attachment_dict.erase(it);
}

void SkinAttachment::AllDetach(bool is_resource_pack) {
  // Entries are only emptied here and cleared together after the loop, because calling Detach
  // would erase from the map being walked.
  for (auto& [type, ref] : _attachment_dict) {
    ItemAttachment* item = ref.get();
    if (!item) continue;
    if (is_resource_pack) {
      StagePool::Return(item);
      ExtendMethodSceneObject::ResetTransform(item->transform());
    } else {
      item->transform()->SetParent(nullptr, false);
      item->gameObject()->SetActive(false);
    }
  }
  _attachment_dict.clear();
}

}  // namespace Orvane
