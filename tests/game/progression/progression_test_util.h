#pragma once
// Shared by the progression tests: the menu world (the two menu cameras,
// the resource pack the screens find each other in, the real designer
// tables, messages and atlas, a progress record that saves into a scratch
// folder, an advert service whose answers a test chooses) with the clock,
// the network and the other hooks the progression screens ask for.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "game/content/master/master_data_manager.h"
#include "game/ui/menu/menu_base.h"
#include "tests/game/progression/menu_world.h"

namespace Orvane::progtest {

using menutest::FakeAds;
using menutest::kFrame;
using menutest::ScratchDir;

class ProgressionTest : public menutest::MenuWorld {
 protected:
  void SetUp() override;

  // The menu of a canvas name from its document, through the resource pack
  // as the game takes it, initialised and closed.
  template <class T>
  T* Menu(const std::string& canvas_name) {
    MenuBase* base = _RentMenu(canvas_name);
    return base ? dynamic_cast<T*>(base) : nullptr;
  }
  template <class T>
  T* Table() {
    return MasterDataManager::instance()->Get<T>();
  }
  // Replaces a table by rows given in the test.
  template <class T>
  T* SetTable(std::unique_ptr<T> table) {
    T* t = table.get();
    MasterDataManager::instance()->Set(std::move(table));
    return t;
  }

  int64_t now_ticks = 0;  // what the clock reads; set by the test

 private:
  MenuBase* _RentMenu(const std::string& canvas_name);
};

}  // namespace Orvane::progtest
