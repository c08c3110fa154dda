#pragma once
// The game's routine scheduler: three routine lists, ticked by the frame
// passes this component takes part in. Reached through `Co`.
//
// A routine that throws is not caught here: the failure leaves the tick and
// reaches the engine's frame pass, which logs it with this object's name and
// goes on with the frame. The failed routine drops out on its list's next tick.
#include <array>
#include <cstdint>
#include <memory>

#include "game/frame/routine/mini_coroutine.h"
#include "game/frame/singleton_component.h"

namespace Orvane {

class CoroutineManager : public SingletonComponent<CoroutineManager> {
  ENG_COMPONENT(CoroutineManager, SingletonComponent<CoroutineManager>)

 public:
  enum class eType : int32_t {
    Update = 0,       // ticked once per frame, in the per-frame pass
    LateUpdate = 1,   // once per frame, after every per-frame update
    FixedUpdate = 2,  // on each physics step
    Max = 3,
  };

  // While set, no list advances; first steps still run when routines start.
  bool isPause = false;

  Routine Run(Routine routine, eType type = eType::Update);
  bool End(Routine& routine, eType type = eType::Update);
  // Asks the per-frame, late and physics lists in that order.
  bool IsRun(const Routine& routine);
  bool IsRun(const Routine& routine, eType type);
  int32_t totalRunNum();

  // One list, for inspection and for tools that tick it themselves.
  MiniCoroutine& coroutines(eType type);

 protected:
  void OnAwake() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void _Create();

  // Made on awakening; until then (an instance found on an inactive object)
  // the first use makes them.
  std::unique_ptr<std::array<MiniCoroutine, size_t(eType::Max)>> _coroutines;
};

}  // namespace Orvane
