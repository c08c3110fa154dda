#include "tools/soundgen/synth/dsp.h"

#include <algorithm>

namespace soundgen {

Room::Room(float size, float feedback, float damping) : feedback_(feedback), damping_(damping) {
  // Mutually prime lengths, so the echoes do not line up into a buzz.
  const int combs[4] = {1557, 1617, 1491, 1422};
  const int passes[2] = {556, 225};
  for (int i = 0; i < 4; ++i) combs_[i].buf.assign(size_t(std::max(16, int(combs[i] * size))), 0.0f);
  for (int i = 0; i < 2; ++i) passes_[i].buf.assign(size_t(std::max(16, int(passes[i] * size))), 0.0f);
}

float Room::Process(float x) {
  float out = 0;
  for (Line& c : combs_) {
    float y = c.buf[c.pos];
    c.store = y * (1 - damping_) + c.store * damping_;
    c.buf[c.pos] = x + c.store * feedback_;
    c.pos = (c.pos + 1) % c.buf.size();
    out += y;
  }
  out *= 0.25f;
  for (Line& a : passes_) {
    float b = a.buf[a.pos];
    a.buf[a.pos] = out + b * 0.5f;
    a.pos = (a.pos + 1) % a.buf.size();
    out = b - out * 0.5f;
  }
  return out;
}

void AddRoom(std::vector<float>& s, float wet, float size, float feedback) {
  // Room for the echoes to die away; Finish trims what stays inaudible.
  float tail = 0.25f + 0.6f * size * feedback;
  // Whatever still sounds at the end of the dry part fades rather than stops.
  size_t fade = std::min(s.size(), size_t(Samples(0.04f)));
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / float(fade);
  s.resize(s.size() + size_t(Samples(tail)), 0.0f);
  Room room(size, feedback);
  for (float& x : s) x += wet * room.Process(x);
}

void Finish(std::vector<float>& s, float peak) {
  if (s.empty()) return;
  // Remove any offset: a one-pole high pass at about 20 Hz.
  float prevIn = 0, prevOut = 0;
  const float r = 1.0f - 2 * kPi * 20.0f / kRate;
  for (float& x : s) {
    float y = x - prevIn + r * prevOut;
    prevIn = x;
    prevOut = y;
    x = y;
  }
  float top = 0;
  for (float x : s) top = std::max(top, std::fabs(x));
  if (top > 0)
    for (float& x : s) x *= peak / top;
  // Drop the tail once it is inaudible (below -60 dB of full scale).
  size_t end = s.size();
  while (end > 1 && std::fabs(s[end - 1]) < 0.001f) --end;
  s.resize(std::min(s.size(), end + size_t(Samples(0.01f))));
  // Short raised-cosine fades, so neither end clicks.
  size_t in = std::min(s.size() / 4, size_t(Samples(0.001f)));
  size_t out = std::min(s.size() / 4, size_t(Samples(0.02f)));
  for (size_t i = 0; i < in; ++i) s[i] *= 0.5f - 0.5f * std::cos(kPi * float(i) / float(in));
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * float(i) / float(out));
}

}  // namespace soundgen
