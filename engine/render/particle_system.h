#pragma once
// Particle systems: emission over time and in bursts, a lifetime, start
// speed, size, rotation and colour, gravity, colour and size over the
// lifetime, looping or one shot, and a simulation speed. Particles are drawn
// as camera-facing quads or as small meshes (lit, for the faceted confetti
// look). The simulation advances after every LateUpdate by the frame's
// scaled time × simulationSpeed (or unscaled time when asked), and uses its
// own random numbers so effects never change the game's random sequence.
//
// States: Play starts (or resumes) emission; Pause freezes everything; Stop
// ends emission and lets living particles finish (or clears them). A one-shot
// system that has emitted for its duration stays "playing" until its last
// particle dies, so callers can wait for it to end.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace eng {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Circle = 10, Point = 100 };
enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1, HorizontalBillboard = 2, Mesh = 4 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleBurst {
  float time = 0;   // seconds into the cycle
  int count = 10;
  int cycles = 1;   // how many times it fires
  float repeatInterval = 0.1f;
  ENG_FIELDS(ParticleBurst, time, count, cycles, repeatInterval)
};

struct ParticleMainModule {
  float duration = 5;
  bool loop = true;
  float startDelay = 0;
  RangeF startLifetime{5};
  RangeF startSpeed{5};
  RangeF startSize{1};
  RangeF startRotation{0};  // degrees
  Color startColor = Color::white();
  Color startColor2 = Color::white();  // a random blend between the two when they differ
  float gravityModifier = 0;
  float simulationSpeed = 1;
  int maxParticles = 1000;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  ENG_FIELDS(ParticleMainModule, duration, loop, startDelay, startLifetime, startSpeed, startSize, startRotation,
             startColor, startColor2, gravityModifier, simulationSpeed, maxParticles, playOnAwake, useUnscaledTime,
             simulationSpace)
};

struct ParticleEmissionModule {
  bool enabled = true;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  ENG_FIELDS(ParticleEmissionModule, enabled, rateOverTime, bursts)
};

struct ParticleShapeModule {
  bool enabled = true;
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  float radius = 1;
  float angle = 25;  // cone half angle, degrees
  Vector3 boxSize{1, 1, 1};
  ENG_FIELDS(ParticleShapeModule, enabled, shapeType, radius, angle, boxSize)
};

struct ParticleLifetimeModule {
  bool colorEnabled = false;
  Gradient color;                 // multiplies the start colour
  bool sizeEnabled = false;
  LinearCurve size;               // multiplies the start size
  float rotationSpeed = 0;        // degrees a second
  float drag = 0;                 // fraction of speed lost a second
  ENG_FIELDS(ParticleLifetimeModule, colorEnabled, color, sizeEnabled, size, rotationSpeed, drag)
};

struct Particle {
  Vector3 position{0, 0, 0};  // in the simulation space
  Vector3 velocity{0, 0, 0};
  Vector3 axis{0, 1, 0};      // mesh particles turn about it
  float rotation = 0;         // degrees
  float startSize = 1;
  float lifetime = 1;
  float age = 0;
  Color startColor = Color::white();
};

class ParticleSystem : public Renderer {
  ENG_COMPONENT(ParticleSystem, Renderer)
 public:
  ParticleMainModule main;
  ParticleEmissionModule emission;
  ParticleShapeModule shape;
  ParticleLifetimeModule overLifetime;
  ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
  std::shared_ptr<Mesh> mesh;  // for the Mesh render mode
  float lengthScale = 2;       // for Stretch: length per unit of speed
  uint32_t randomSeed = 0;     // 0: a different seed per system
  ENG_FIELDS(ParticleSystem, main, emission, shape, overLifetime, renderMode, mesh, lengthScale, randomSeed)

  void OnEnable() override;
  void OnDisable() override;

  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emits at once, whatever the state.
  void Emit(int count);
  // Advances by `seconds` as if that much time had passed (restart: from the beginning).
  void Simulate(float seconds, bool withChildren = true, bool restart = true);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  // Has living particles or will emit more (children too when asked).
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return int(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // One simulation step; the particle pass calls it for every system.
  void Advance(float dt);

  Bounds bounds() const override;
  void Collect(const Camera& camera, DrawList& out) override;

 private:
  enum class State { Stopped, Playing, Paused };
  void ForEachChild(bool withChildren, void (*fn)(ParticleSystem&));
  void EmitOne();
  float Random01();
  Matrix4x4 SimulationToWorld() const;

  State state_ = State::Stopped;
  bool emitting_ = false;
  float time_ = 0;
  float delayLeft_ = 0;
  float emitAccumulator_ = 0;
  std::vector<int> burstFired_;
  std::vector<Particle> particles_;
  uint32_t rng_ = 0;
};

}  // namespace eng
