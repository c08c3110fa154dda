#pragma once
// The screens the play cycle opens that are built beside it: the fill box,
// the key counter, the boss cut-in, the come-back bonus, and the bullet
// registry a world change rebuilds. They are reached through these small
// interfaces; each world has one set of hooks that the start-up (or a test)
// fills in. An empty hook falls back to the menu of that canvas name in the
// resource pack when its component offers the interface, and otherwise the
// call does nothing and the play cycle goes on.
#include <cstdint>
#include <functional>

#include "engine/canvas/event.h"
#include "engine/core/object.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

// Each interface names the scene object whose life bounds it, so that
// callers can hold it across frames.

// "Canvas_FillBox": the gift box that fills after every won stage.
class IFillBoxMenu {
 public:
  enum class eFillBoxRewardType : int32_t { Invalid = -1, Skin = 0, Coin = 1 };
  virtual ~IFillBoxMenu() = default;
  virtual const eng::Object* linkOwner() const = 0;
  virtual void Setup(int32_t progress, eFillBoxRewardType type, int32_t value) = 0;
  // Fills by `add_progress` percent over `duration` seconds and, at 100 %,
  // shows the reward.
  virtual Routine OpenFill(int32_t add_progress, float duration) = 0;
  virtual Routine CloseFill() = 0;
  virtual eFillBoxRewardType rewardType() const = 0;
  virtual int32_t rewardValue() const = 0;
  // The claim button and the close button.
  virtual eng::Event<>& getRewardAction() = 0;
  virtual eng::Event<>& closeAction() = 0;
};

// "Canvas_ChestKey": the keys held, shown during play.
class IChestKeyMenu {
 public:
  virtual ~IChestKeyMenu() = default;
  virtual const eng::Object* linkOwner() const = 0;
  virtual Routine OpenKeys(int32_t key_num) = 0;
  virtual void SetKeyNum(int32_t key_num) = 0;
  virtual Routine CloseKeys() = 0;
};

// The boss cut-in before a boss stage; `stage_id` is the index of the stage
// before the boss stage.
class IBossCutin {
 public:
  virtual ~IBossCutin() = default;
  virtual const eng::Object* linkOwner() const = 0;
  virtual Routine OpenCutin(int32_t stage_id) = 0;
};

// "Canvas_ComeBack": the offline-earnings bonus of the first title opening.
class IComeBackMenu {
 public:
  virtual ~IComeBackMenu() = default;
  virtual const eng::Object* linkOwner() const = 0;
  virtual Routine OpenComeBack(bool is_first) = 0;
};

// A handle on a link that reads empty once its object is gone.
template <class I>
eng::Ref<I> LinkRef(I* link) {
  return link ? eng::Ref<I>(link, link->linkOwner()) : eng::Ref<I>();
}

struct ScreenLinks {
  static constexpr const char* kFillBox = "Canvas_FillBox";
  static constexpr const char* kChestKey = "Canvas_ChestKey";
  static constexpr const char* kBossCutin = "BossCutin";
  static constexpr const char* kComeBack = "Canvas_ComeBack";

  std::function<IFillBoxMenu*()> fillBox;
  std::function<IChestKeyMenu*()> chestKey;
  std::function<IBossCutin*()> bossCutin;
  std::function<IComeBackMenu*()> comeBack;
  // Makes the current world's bullets the ones guns fire.
  std::function<void()> rebuildBulletRegistry;

  // The current world's hooks.
  static ScreenLinks& current();

  static IFillBoxMenu* FillBox();
  static IChestKeyMenu* ChestKey();
  static IBossCutin* BossCutin();
  static IComeBackMenu* ComeBack();
  static void RebuildBulletRegistry();
};

}  // namespace Orvane
