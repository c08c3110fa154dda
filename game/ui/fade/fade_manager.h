#pragma once
// Holds the fades by type. FadeStart switches the fade's object on and
// covers the screen; FadeEnd uncovers it and switches the object off, so the
// fade object is inactive whenever the screen is clear. A fade's canvas is
// drawn over every camera and every menu, whatever it was authored as.
#include <vector>

#include "game/frame/singleton_component.h"
#include "game/ui/fade/fade_base.h"

namespace Orvane {

class FadeManager : public SingletonComponent<FadeManager> {
  ENG_COMPONENT(FadeManager, SingletonComponent<FadeManager>)
 public:
  // One slot per fade type.
  std::vector<eng::Ref<FadeBase>> _fades;
  ENG_FIELDS(FadeManager, _fades)

  // The sorting order a fade's canvas is given, above any menu's.
  static constexpr int kFadeSortingOrder = 30000;

  bool ReceivesUpdates() const override { return false; }

  Routine FadeStart(eFadeType type = eFadeType::Color);
  Routine FadeEnd(eFadeType type = eFadeType::Color);

  // Any fade, or the one in that slot, active and enabled.
  bool IsFade() const;
  bool IsFade(int fade) const;
  // The first active and enabled fade, or Max.
  int GetFadeType() const;
  template <class T>
  T* GetFade(eFadeType type) const {
    FadeBase* f = _Slot(type);
    return f ? dynamic_cast<T*>(f) : nullptr;
  }
  void AddFade(eFadeType type, FadeBase* fade);
  void RemoveFade(eFadeType type);

 protected:
  void OnAwake() override;

 private:
  FadeBase* _Slot(eFadeType type) const;
};

}  // namespace Orvane
