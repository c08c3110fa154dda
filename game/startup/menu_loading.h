#pragma once
// The loading screen "Canvas_Loading" shown while Logo loads the game's
// data. Its bar moves on by itself in unhurried steps that never pass 0.98,
// and only runs to full once LoadCompleate has been called; IsLoadCompleted
// turns true a moment after the bar is full.
#include "engine/canvas/slider.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_Loading : public MenuBase {
  ENG_COMPONENT(Menu_Loading, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_Loading";
  static constexpr const char* kFolder = "AssetBundles/InApp/Part/Loading";
  // The highest the bar goes while loading still runs.
  static constexpr float kMaxWhileLoading = 0.98f;

  eng::Ref<eng::Slider> _progress_ber;
  ENG_FIELDS(Menu_Loading, _progress_ber)

  bool IsLoadCompleted = false;

  Routine Open() override;
  void LoadCompleate();

  bool isLoading() const { return _is_loading; }
  float progress() const;

 private:
  Routine _Execute();
  void _SetProgress(float value);

  bool _is_loading = true;
  // Loading may end before the screen opens; an opening after that must not
  // hold the bar back again, or the end of Logo would wait for ever.
  bool _load_finished = false;
};

}  // namespace Orvane
