#pragma once
#include <cstdint>

namespace Orvane {

// The four top-level sub menus of the home screen.
enum class eSubMenuKind : int32_t {
  Home = 0,
  Skin = 1,       // weapon skin list
  CharaSkin = 2,  // character skin list
  Gallery = 3,
};

}  // namespace Orvane
