#pragma once
// Fills the resource scene's pack from pool lists, so that each subsystem's
// content names its own ready-made objects in one small file:
//
//   { "pools": [ { "prefab": "EffectSlash00", "is_enable_multi_instance": true }, ... ] }
//
// The lists named in `_pool_lists` come first, in order; then, with
// `_discover` set, every other "<something>Pools.json" below "Prefabs/" in
// path order. A template named twice keeps its first pool; a template that
// no resources tree holds is skipped (logged), so the game starts with
// whatever content the build made.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/frame/pool/resource_pack.h"

namespace Orvane {

class ResourcePoolLists : public eng::Component {
  ENG_COMPONENT(ResourcePoolLists, eng::Component)
 public:
  // Logical paths without their ending ("Prefabs/Stage/StagePools").
  std::vector<std::string> _pool_lists;
  bool _discover = true;
  // The pack filled; the one on this object when empty.
  eng::Ref<ResourcePack> _pack;
  // Where idle objects wait; this object when empty.
  eng::Ref<eng::Transform> _pool_root;
  ENG_FIELDS(ResourcePoolLists, _pool_lists, _discover, _pack, _pool_root)

  bool ReceivesUpdates() const override { return false; }
  void Awake() override;

  // Adds the pools of one list document to `pack`; returns how many were
  // added. `source` names the document in messages.
  static int AddPools(ResourcePack& pack, eng::Transform* parent, const std::string& text, const std::string& source);
  // Every pool list below "Prefabs/" in the current resources trees.
  static std::vector<std::string> DiscoverLists();

  int addedCount() const { return _added; }

 private:
  int _added = 0;
};

}  // namespace Orvane
