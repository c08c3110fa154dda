#include "game/opponents/bullets/gimmicks/gimmick_number_slash.h"

#include <algorithm>

#include <fmt/format.h>

namespace Orvane {

ENG_REGISTER(GimmickNumberSlash)

void GimmickNumberSlash::SetUp(int32_t max_slash_num) {
  _max_slash_num = max_slash_num;
  _current_slash_num = 0;
  _ShowNumber(max_slash_num);
}

int32_t GimmickNumberSlash::Remaining() const { return std::max(_max_slash_num - _current_slash_num, 0); }

bool GimmickNumberSlash::CanSlash(GimmickConditionsInfo& info) {
  // A weapon without power still counts each slash; otherwise the bullet
  // could never be cut and its wave never cleared.
  _current_slash_num += std::max(info.slashStrength, 1);
  _ShowNumber(Remaining());
  return _current_slash_num >= _max_slash_num;
}

void GimmickNumberSlash::_ShowNumber(int32_t n) {
  if (eng::Text* t = _number_text.get()) t->text = fmt::format("{}", n);
}

}  // namespace Orvane
