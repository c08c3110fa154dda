/*
 * Turns a clip's name into a channel kind and a number when the sound is built. The constructor
 * splits the name at its single underscore and passes the pieces to ParseType and ParseId; a
 * failure in either leaves a state that isEnable rejects.
 */
#include "game/sound/sound_data.h"

#include <charconv>
#include <string>

namespace Orvane {

namespace {

void EraseAll(std::string& s, std::string_view what) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

}  // namespace

SoundData::SoundData(std::shared_ptr<eng::AudioClip> clip, float volume) : _clip(std::move(clip)) {
  // Without a clip the id stays at -1, so the sound is not enabled although its kind still reads
  // BGM.
  if (!_clip) return;
  const std::string_view name = _clip->name();
  const size_t split = name.find('_');
  // A second underscore makes the split ambiguous, so "SE_00_03" is refused just like a name with
  // none.
  if (split == std::string_view::npos || name.find('_', split + 1) != std::string_view::npos) {
    _type = eAudioClipType::Invalid;
    return;
  }
  _type = ParseType(name.substr(0, split));
  if (_type == eAudioClipType::Invalid) return;
  _id = ParseId(name.substr(split + 1));
  if (_id >= 0) _volume = volume;
}

bool SoundData::isEnable() const {
  return _clip && _id >= 0 && _type != eAudioClipType::Invalid && _volume > 0;
}

int32_t SoundData::ParseId(std::string_view piece) {
  std::string digits(piece);
  EraseAll(digits, "[A]");
  EraseAll(digits, "[R]");
  const char* first = digits.data();
  const char* last = first + digits.size();
  // from_chars does not accept a leading plus sign, so it is stepped over here.
  if (first != last && *first == '+') ++first;
  int32_t value = -1;
  auto [end, ec] = std::from_chars(first, last, value);
  // The whole piece has to be a number: "0003" gives 3, while "3b", an empty piece or a value too
  // large for 32 bits gives -1.
  if (ec != std::errc() || end != last || first == last) return -1;
  return value;
}

eAudioClipType SoundData::ParseType(std::string_view piece) {
  if (piece == "BGM") return eAudioClipType::BGM;
  if (piece == "SE") return eAudioClipType::SE;
  if (piece == "Voice") return eAudioClipType::Voice;
  return eAudioClipType::Invalid;
}

}  // namespace Orvane
