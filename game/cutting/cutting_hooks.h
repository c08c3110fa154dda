#pragma once
// What cutting asks of the parts built above it, which implement these: the
// shuriken gimmick, which learns which slasher cut it.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/stage/defeatable.h"

namespace Orvane {

class Slasher;
class SlashableObject;

// Implemented by the shuriken gimmick next to IGimmick.
class IShurikenGimmick {
 public:
  virtual ~IShurikenGimmick() = default;
  virtual void SetUp(Slasher* slasher, SlashableObject* human) = 0;
};

// Cutting several objects by one plane; nothing implements or calls it yet.
class ICuttable {
 public:
  virtual ~ICuttable() = default;
  virtual void Slice(const std::vector<eng::Ref<eng::GameObject>>& objects, const CutPlane& plane) = 0;
};

}  // namespace Orvane
