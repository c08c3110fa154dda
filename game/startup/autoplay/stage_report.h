#pragma once
// What the autoplay bot records of each stage it plays, and the report it
// writes at the end:
//
//   {"seed": 7, "stages": [{"index": 0, "type": "Normal", "world": 0, "won": true,
//     "coins": 120, "cuts": 9, "cut_total": 9, "keys": 0, "hits_taken": 0,
//     "finish_game": "Bamboo", "frames": 1480, "seconds": 24.67}, ...],
//    "totals": {"stages": 1, "won": 1, "coins": 120},
//    "coins_in_save": 120, "save_file": "/home/me/.local/share/orvane/m....dat"}
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "game/frame/settings/enums.h"

namespace Orvane {

struct StageRecord {
  int32_t index = 0;  // position in the stage table
  eStageType type = eStageType::Normal;
  int32_t world = 0;
  bool won = false;
  int32_t coins = 0;
  int32_t cuts = 0;
  int32_t cut_total = 0;
  int32_t keys = 0;
  int32_t hits_taken = 0;
  eFinishGameType finish_game = eFinishGameType::None;
  int64_t frames = 0;
  double seconds = 0;
  // The bot gave up on the stage after its time limit.
  bool timed_out = false;
};

struct StageReport {
  uint32_t seed = 0;
  std::vector<StageRecord> stages;
  int32_t coins_in_save = 0;
  std::string save_file;

  eng::Json ToJson() const;
  static eng::Json ToJson(const StageRecord& r);
  // "stage 3  Normal  won  coins 120  cuts 9/9" for the attract mode.
  static std::string Line(const StageRecord& r);

  static std::string_view TypeName(eStageType type);
  static std::string_view FinishGameName(eFinishGameType type);
};

}  // namespace Orvane
