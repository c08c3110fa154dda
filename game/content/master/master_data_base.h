#pragma once
// The base of every designer table, and the row operations all tables share.
//
// A table class derives from MasterDataTable<Self> and names its rows:
//
//   class MasterData_FirewoodData final : public MasterDataTable<MasterData_FirewoodData> {
//    public:
//     struct FirewoodData { int32_t id = 0; std::vector<int32_t> array_pattern; ENG_FIELDS(...) };
//     using Row = FirewoodData;
//     std::vector<FirewoodData> firewoodData;
//     std::vector<Row>& rows() { return firewoodData; }
//     const std::vector<Row>& rows() const { return firewoodData; }
//     ENG_FIELDS(MasterData_FirewoodData, firewoodData)
//   };
#include <algorithm>
#include <cstdint>
#include <vector>

namespace Orvane {

class MasterData_Base {
 public:
  virtual ~MasterData_Base() = default;
  // Merges a table of the same class into this one; the base merges nothing.
  virtual void Append(const MasterData_Base& data) { (void)data; }
};

template <class Self>
class MasterDataTable : public MasterData_Base {
 public:
  // The first row with this id, in array order; nullptr when none.
  template <class S = Self>
  const typename S::Row* Find(int32_t id) const {
    for (const auto& row : self().rows())
      if (row.id == id) return &row;
    return nullptr;
  }
  template <class S = Self>
  typename S::Row* Find(int32_t id) {
    for (auto& row : self().rows())
      if (row.id == id) return &row;
    return nullptr;
  }

  // Drops every row with this id, keeping the others in order; false (and
  // nothing changed) when no row has it.
  bool Remove(int32_t id) {
    auto& rows = self().rows();
    const auto first = std::remove_if(rows.begin(), rows.end(), [id](const auto& row) { return row.id == id; });
    if (first == rows.end()) return false;
    rows.erase(first, rows.end());
    return true;
  }

  // Rows of `data` replace the rows with their id in place; the others are
  // added at the end, in their order. A table of another class changes
  // nothing.
  void Append(const MasterData_Base& data) override {
    const auto* other = dynamic_cast<const Self*>(&data);
    if (!other) return;
    // Copied first: a table may be merged into itself.
    const auto incoming = other->rows();
    auto& rows = self().rows();
    std::vector<typename Self::Row> added;
    for (const auto& row : incoming) {
      if (auto* existing = Find(row.id)) *existing = row;
      else added.push_back(row);
    }
    rows.insert(rows.end(), added.begin(), added.end());
  }

  std::size_t size() const { return self().rows().size(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace Orvane
