#pragma once
// The bamboo finish game: a row of wave points, each with a group of stalks
// of one look (bamboo, cucumbers, carrots, metal rods, curtains, noodles)
// that the user cuts with the ordinary stroke; the character walks on once
// every stalk of the wave is down.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/cutting/mesh_combine_object.h"
#include "game/opponents/finish/bamboo_group.h"
#include "game/opponents/finish/finish_game_base.h"

namespace Orvane {

class BambooSlashGame : public FinishGameBase {
  ENG_COMPONENT(BambooSlashGame, FinishGameBase)
 public:
  struct BambooSlashWavePoint : WavePointBase {
    using FieldBase = WavePointBase;
    std::vector<eng::Ref<MeshCombineObject>> bamboos;
    ENG_FIELDS(BambooSlashWavePoint, bamboos)
  };
  struct BambooIndexData {
    int32_t dirIndex = 0;
    int32_t kindIndex = 0;
    bool operator==(const BambooIndexData&) const = default;
  };

  static constexpr std::array<const char*, 6> _variants = {"BambooPattern05_", "CucumberPattern05_",
                                                           "CarrotPattern05_", "MetalRodPattern05_",
                                                           "CurtainPattern05_", "NoodlePattern05_"};

  std::vector<BambooSlashWavePoint> _wave_points;
  int32_t _max_bamboo_dir_num = 4;
  int32_t _max_bamboo_kind_num = 4;
  std::vector<int32_t> _variant_ids = {0, 1, 2, 3, 4, 5};
  ENG_FIELDS(BambooSlashGame, _wave_points, _max_bamboo_dir_num, _max_bamboo_kind_num, _variant_ids)

  eFinishGameType Kind() const override { return eFinishGameType::Bamboo; }
  std::vector<WavePointBase*> WavePointsBase() override;
  void SetUp(IMovable* player_movable) override;
  Routine Execute() override;
  void TearDown() override;

  // The group template of a variant and a pair: "CarrotPattern05_02_01".
  static std::string GroupName(int32_t variant, const BambooIndexData& pair);

  int32_t currentVariant() const { return _current_variant; }
  const std::vector<BambooIndexData>& chosenPairs() const { return _chosen_pairs; }
  BambooGroup* group(size_t wave) const { return wave < _groups.size() ? _groups[wave].get() : nullptr; }
  bool IsWaveDefeated(size_t wave) const;

 private:
  std::vector<eng::Ref<BambooGroup>> _groups;
  std::vector<BambooIndexData> _chosen_pairs;
  int32_t _current_variant = -1;
};

}  // namespace Orvane
