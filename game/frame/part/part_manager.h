#pragma once
// Switches between the app's parts: ends the live one, then makes and sets up
// the next. The game has two parts, Logo (loading) and Main, and never leaves
// Main.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "game/frame/part/part_base.h"
#include "game/frame/part/part_definitions.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class PartManager : public eng::Component {
  ENG_COMPONENT(PartManager, eng::Component)
 public:
  using OnInitializedPart = std::function<Routine()>;
  using OnTerminatePart = std::function<Routine()>;

  // The manager in the scene, or a new one on an object "PartManager".
  static PartManager* instance();

  PartDefinitions::ePart startPart = PartDefinitions::ePart::Logo;
  // Kept for scene data; there is no collector to run between parts.
  bool callGC = true;
  ENG_FIELDS(PartManager, startPart, callGC)

  eng::Ref<PartBase> currentExecutePart;  // empty during a transition
  PartDefinitions::ePart currentPart = PartDefinitions::ePart::Logo;
  PartDefinitions::ePart previewPart = PartDefinitions::ePart::Logo;
  PartDefinitions::ePart nextPart = PartDefinitions::ePart::Logo;
  bool isTransiting = false;

  void setCallbackOnInitializePart(OnInitializedPart cb) { _callback_on_initialized_part = std::move(cb); }
  void setCallbackOnTerminatePart(OnTerminatePart cb) { _callback_on_terminate_part = std::move(cb); }

  // Records `next`; starts a transition unless one runs (requests made during
  // a transition are not queued).
  void RequestTransition(PartDefinitions::ePart next, PartArguments arguments = {});
  Routine TransitPart(PartDefinitions::ePart next, PartArguments arguments);

  // Part classes by name ("Part_Logo"). A name not registered here is looked
  // up as the registered component type "Orvane.<name>".
  static void RegisterPartClass(const std::string& name, const eng::TypeInfo* type);
  static const eng::TypeInfo* FindPartClass(const std::string& name);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool) override {}

 private:
  static std::unordered_map<std::string, const eng::TypeInfo*>& _part_classes();
  static inline eng::Ref<PartManager> _instance;
  OnInitializedPart _callback_on_initialized_part;
  OnTerminatePart _callback_on_terminate_part;
};

}  // namespace Orvane
