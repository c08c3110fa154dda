#include "tools/soundgen/synth/sounds.h"

#include <algorithm>
#include <cstdio>

#include "tools/soundgen/synth/dsp.h"

namespace soundgen {
namespace {

using Buffer = std::vector<float>;

// A gun going off: a falling low thump under a short bright crack, with a
// little gas hiss after it.
Buffer Shoot() {
  Buffer s(size_t(Samples(0.55f)));
  Noise n(0x5407);
  Svf crack, hiss;
  Phase thump;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float w = n.Next();
    float x = 0.9f * Hit(t, 0.002f, 0.07f) * thump.Sine(Glide(210, 52, t, 0.025f));
    x += 0.8f * Decay(t, 0.022f) * crack.Band(w, Glide(4300, 1500, t, 0.02f), 0.9f);
    x += 0.3f * Hit(t, 0.004f, 0.12f) * hiss.Low(w, 900);
    s[i] = x;
  }
  AddRoom(s, 0.15f, 0.6f);
  Finish(s, 0.85f);
  return s;
}

// A blade cutting the air: noise through a band that rises and falls with the
// swing, with a thinner band of air above it.
Buffer Swing() {
  const float len = 0.38f;
  Buffer s(size_t(Samples(len + 0.15f)));
  Noise n(0x5319);
  Svf body, air;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float x = std::min(t / len, 1.0f);
    float arc = std::sin(kPi * std::pow(x, 0.8f));
    float env = t < 0.13f ? SmoothStep(0, 0.13f, t) : Decay(t - 0.13f, 0.075f);
    float w = n.Next();
    float fc = 450 + 2600 * arc;
    s[i] = env * (body.Band(w, fc, 2.8f) + 0.35f * air.Band(w, fc * 2.2f, 3.5f));
  }
  AddRoom(s, 0.12f, 0.7f);
  Finish(s, 0.6f);
  return s;
}

// Rings of a struck blade: inharmonic partials decaying at their own rates,
// two of them close enough to beat.
float Ring(const float* freqs, const float* amps, const float* taus, int n, Phase* ph, float t, float wobble) {
  float v = 0;
  for (int k = 0; k < n; ++k) v += amps[k] * Decay(t, taus[k]) * ph[k].Sine(freqs[k] * (1 + wobble));
  return v;
}

// Cutting through something: a short whoosh into a metallic ring, a hiss of
// the cut and a soft thud of the impact.
Buffer Slash() {
  Buffer s(size_t(Samples(0.75f)));
  Noise n(0x51A5);
  Svf whoosh, cut;
  Phase thud, ring[6];
  const float freqs[6] = {1870, 2980, 3003, 4410, 5830, 7250};
  const float amps[6] = {0.6f, 0.45f, 0.35f, 0.3f, 0.2f, 0.12f};
  const float taus[6] = {0.28f, 0.2f, 0.2f, 0.15f, 0.1f, 0.07f};
  const float hitAt = 0.045f;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float h = t - hitAt;
    float w = n.Next();
    float x = 0.5f * SmoothStep(0, hitAt, t) * (t < hitAt ? 1.0f : Decay(h, 0.02f)) *
              whoosh.Band(w, 800 + 3000 * std::min(t / hitAt, 1.0f), 1.2f);
    if (h >= 0) {
      x += 0.9f * Decay(h, 0.035f) * cut.High(w, 2800);
      x += Hit(h, 0.001f, 1.0f) * Ring(freqs, amps, taus, 6, ring, h, 0);
      x += 0.5f * Decay(h, 0.05f) * thud.Sine(Glide(130, 70, h, 0.03f));
    }
    s[i] = x;
  }
  AddRoom(s, 0.2f, 0.8f);
  Finish(s, 0.9f);
  return s;
}

// Steel scraping along a sheath: resonant noise whose band slides with the
// blade, roughened by the chatter of the edge.
float Scrape(Noise& n, Svf& f, float t, float from, float to, float len, float chatterHz) {
  float x = std::min(t / len, 1.0f);
  float fc = from * std::pow(to / from, x);
  float chatter = 0.55f + 0.45f * std::fabs(std::sin(2 * kPi * chatterHz * t + 0.8f * n.Next()));
  return chatter * f.Band(n.Next(), fc, 4.0f);
}

// Drawing the sword: the scrape rising out of the sheath, ending in a long
// bright ring.
Buffer DrawnSword() {
  Buffer s(size_t(Samples(1.3f)));
  Noise n(0xD4A3);
  Svf band;
  Phase ring[5];
  const float freqs[5] = {2637, 3520, 4186, 5274, 6645};
  const float amps[5] = {0.55f, 0.4f, 0.32f, 0.22f, 0.14f};
  const float taus[5] = {0.55f, 0.45f, 0.35f, 0.25f, 0.18f};
  const float slide = 0.32f;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float x = 0;
    if (t < slide + 0.03f) {
      float env = SmoothStep(0, 0.04f, t) * (1 - SmoothStep(slide - 0.01f, slide + 0.03f, t));
      x += 0.8f * env * Scrape(n, band, t, 1200, 5200, slide, 38);
    }
    float h = t - slide + 0.01f;
    if (h >= 0) x += Hit(h, 0.005f, 1.0f) * Ring(freqs, amps, taus, 5, ring, h, 0.003f * std::sin(2 * kPi * 6 * h));
    s[i] = x;
  }
  AddRoom(s, 0.25f, 0.9f);
  Finish(s, 0.75f);
  return s;
}

// Putting the sword away: the scrape sliding down into the sheath.
Buffer StorageSword() {
  const float slide = 0.42f;
  Buffer s(size_t(Samples(0.6f)));
  Noise n(0x5707);
  Svf band, low;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float env = SmoothStep(0, 0.03f, t) * (1 - SmoothStep(slide * 0.6f, slide, t));
    float x = env * Scrape(n, band, t, 4200, 900, slide, 30);
    s[i] = x + 0.3f * env * low.Low(x, 1500);
  }
  AddRoom(s, 0.15f, 0.7f);
  Finish(s, 0.55f);
  return s;
}

// The guard meeting the sheath: two quick knocks of wood and metal.
Buffer StorageSwordEnd() {
  Buffer s(size_t(Samples(0.4f)));
  Noise n(0x5E0D);
  Svf tick;
  Phase low;
  const float freqs[3] = {820, 2260, 3900};
  const float taus[3] = {0.05f, 0.03f, 0.02f};
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float x = 0;
    for (float at : {0.0f, 0.018f}) {
      float h = t - at;
      if (h < 0) continue;
      float g = at == 0 ? 0.7f : 1.0f;
      x += g * Decay(h, 0.006f) * tick.Band(n.Next(), 3200, 2.0f);
      for (int k = 0; k < 3; ++k) x += g * 0.35f * Decay(h, taus[k]) * std::sin(2 * kPi * freqs[k] * h);
    }
    x += 0.4f * Decay(t, 0.03f) * low.Sine(140);
    s[i] = x;
  }
  AddRoom(s, 0.18f, 0.6f);
  Finish(s, 0.7f);
  return s;
}

// The boss blowing apart: a crack, a deep boom with a falling sub, smaller
// blasts after it and debris crackling away.
Buffer BossDefeat() {
  Buffer s(size_t(Samples(2.6f)));
  Noise n(0xB055), debris(0xDEB1);
  Svf boom[3], crackle;
  Phase sub[3];
  const float at[3] = {0.0f, 0.34f, 0.71f};
  const float gain[3] = {1.0f, 0.55f, 0.35f};
  float spark = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float w = n.Next();
    float x = 0;
    for (int k = 0; k < 3; ++k) {
      float h = t - at[k];
      if (h < 0) continue;
      x += gain[k] * Decay(h, 0.03f) * w;
      x += 1.2f * gain[k] * Hit(h, 0.003f, 0.6f) * boom[k].Low(w, 120 + 1500 * Decay(h, 0.15f), 0.7f);
      x += 0.8f * gain[k] * Decay(h, 0.5f) * sub[k].Sine(Glide(92, 32, h, 0.2f));
    }
    // Sparse clicks, thinning out as the debris settles.
    float rate = 5 + 55 * Decay(t, 0.5f);
    if (debris.Unit() < rate / kRate) spark = 0.3f + 0.5f * debris.Unit();
    spark *= 0.996f;
    x += Decay(t, 0.8f) * spark * crackle.High(debris.Next(), 2500);
    s[i] = std::tanh(1.5f * x);
  }
  AddRoom(s, 0.35f, 1.3f, 0.82f);
  Finish(s, 0.95f);
  return s;
}

// The player being hit: a dull thump and crunch under a rough falling buzz.
Buffer PlayerDamage() {
  Buffer s(size_t(Samples(0.6f)));
  Noise n(0xDA3A);
  Svf crunch, tone;
  Phase thump, saw;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float x = 0.8f * Decay(t, 0.06f) * thump.Sine(Glide(160, 60, t, 0.04f));
    x += 0.6f * Decay(t, 0.05f) * crunch.Low(n.Next(), 2500);
    float rough = 1 - 0.35f * (0.5f + 0.5f * std::sin(2 * kPi * 18 * t));
    float f = Glide(330, 140, t, 0.12f);
    x += 0.5f * Hit(t, 0.005f, 0.12f) * rough * tone.Low(saw.Saw(f), Glide(2200, 600, t, 0.15f));
    s[i] = x;
  }
  AddRoom(s, 0.12f, 0.6f);
  Finish(s, 0.85f);
  return s;
}

// A plucked bell-like note with a few harmonics; `vibrato` from `vibratoAt` on.
struct Voice {
  Voice(float at_, float hz_, float gain_, float tau_, float vibrato_ = 0, float vibratoAt_ = 0)
      : at(at_), hz(hz_), gain(gain_), tau(tau_), vibrato(vibrato_), vibratoAt(vibratoAt_) {}
  float at, hz, gain, tau;
  float vibrato;
  float vibratoAt;
  Phase ph[4];
  float Next(float t) {
    float h = t - at;
    if (h < 0) return 0;
    float f = hz * (1 + vibrato * SmoothStep(vibratoAt, vibratoAt + 0.2f, h) * std::sin(2 * kPi * 5.5f * h));
    const float harm[4] = {1.0f, 0.45f, 0.25f, 0.12f};
    float v = 0;
    for (int k = 0; k < 4; ++k) v += harm[k] * Decay(h, tau / (1 + 0.6f * k)) * ph[k].Sine(f * float(k + 1));
    return gain * Hit(h, 0.004f, 1e9f) * v;
  }
};

// Stage cleared: a rising arpeggio onto a held chord, with chimes over it.
Buffer InGameClear() {
  Buffer s(size_t(Samples(2.0f)));
  Voice v[] = {
      {0.00f, 523.25f, 0.8f, 0.25f},
      {0.09f, 659.26f, 0.8f, 0.25f},
      {0.18f, 783.99f, 0.8f, 0.25f},
      {0.27f, 1046.5f, 1.0f, 0.8f, 0.004f, 0.2f},
      {0.27f, 1318.5f, 0.45f, 0.7f, 0.004f, 0.2f},
      {0.27f, 783.99f, 0.4f, 0.7f},
  };
  // Chimes: each its own short ping, so one starting never cuts another.
  struct Chime {
    float at, hz;
    Phase ph;
  };
  std::vector<Chime> chimes;
  Noise n(0xC1EA);
  for (float t = 0.3f; t < 1.1f; t += 0.04f + 0.09f * n.Unit()) chimes.push_back({t, 2200 + 2800 * n.Unit(), {}});
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float x = 0;
    for (Voice& voice : v) x += voice.Next(t);
    float fade = 0.12f * (1 - SmoothStep(0.3f, 1.4f, t));
    for (Chime& c : chimes)
      if (t >= c.at && t < c.at + 0.6f) x += fade * Hit(t - c.at, 0.002f, 0.08f) * c.ph.Sine(c.hz);
    s[i] = x;
  }
  AddRoom(s, 0.3f, 1.0f);
  Finish(s, 0.8f);
  return s;
}

// Game over: a soft, hollow tone falling through a minor line onto a long,
// sagging last note over a low drone.
Buffer GameOver() {
  Buffer s(size_t(Samples(2.4f)));
  struct Step {
    float at, len, hz;
  };
  const Step steps[4] = {{0.0f, 0.22f, 392.0f}, {0.25f, 0.22f, 311.13f}, {0.5f, 0.22f, 261.63f}, {0.75f, 1.0f, 246.94f}};
  Phase ph[4][4], drone;
  Svf soft;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float x = 0;
    for (int k = 0; k < 4; ++k) {
      float h = t - steps[k].at;
      if (h < 0) continue;
      bool last = k == 3;
      float env = Note(h, 0.012f, steps[k].len, last ? 0.35f : 0.05f);
      if (env < 1e-4f) continue;
      float f = steps[k].hz;
      if (last) f *= (1 - 0.03f * SmoothStep(0.3f, 1.4f, h)) * (1 + 0.006f * std::sin(2 * kPi * 4.5f * h));
      // Odd harmonics: the hollow sound of a square wave, softened.
      float v = 0;
      for (int j = 0; j < 4; ++j) v += ph[k][j].Sine(f * float(2 * j + 1)) / float(2 * j + 1);
      x += 0.7f * env * v;
    }
    x = soft.Low(x, 1800);
    x += 0.25f * SmoothStep(0, 0.4f, t) * (1 - SmoothStep(1.0f, 2.2f, t)) * drone.Sine(130.81f);
    s[i] = x;
  }
  AddRoom(s, 0.3f, 1.1f);
  Finish(s, 0.75f);
  return s;
}

struct Recipe {
  const char* description;
  Buffer (*make)();
};

const Recipe kRecipes[kLastId] = {
    {"shot", Shoot},
    {"swing", Swing},
    {"slash", Slash},
    {"sword drawn", DrawnSword},
    {"sword stored", StorageSword},
    {"sword stored end", StorageSwordEnd},
    {"boss defeat", BossDefeat},
    {"player damage", PlayerDamage},
    {"stage clear", InGameClear},
    {"game over", GameOver},
};

void Put16(std::string& s, uint16_t v) {
  s += char(v & 0xFF);
  s += char(v >> 8);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, uint16_t(v & 0xFFFF));
  Put16(s, uint16_t(v >> 16));
}

}  // namespace

Sound Make(int id) {
  Sound out;
  out.id = id;
  if (id < kFirstId || id > kLastId) return out;
  char name[16];
  std::snprintf(name, sizeof name, "SE_%04d", id);
  out.name = name;
  out.description = kRecipes[id - 1].description;
  out.samples = kRecipes[id - 1].make();
  return out;
}

std::vector<Sound> MakeAll() {
  std::vector<Sound> all;
  for (int id = kFirstId; id <= kLastId; ++id) all.push_back(Make(id));
  return all;
}

std::string EncodeWav(const std::vector<float>& samples, int rate) {
  std::string s;
  uint32_t bytes = uint32_t(samples.size() * 2);
  s += "RIFF";
  Put32(s, 36 + bytes);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, 1);
  Put32(s, uint32_t(rate));
  Put32(s, uint32_t(rate * 2));
  Put16(s, 2);
  Put16(s, 16);
  s += "data";
  Put32(s, bytes);
  // Triangular dither, seeded, so quiet tails fade into noise rather than steps.
  Noise dither(0xD17E);
  for (float x : samples) {
    float d = (dither.Unit() - dither.Unit()) / 32768.0f;
    float v = std::clamp(x + d, -1.0f, 1.0f);
    Put16(s, uint16_t(int16_t(std::lround(v * 32767.0f))));
  }
  return s;
}

}  // namespace soundgen
