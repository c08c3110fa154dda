/*
 * Emits, moves and draws particles on the CPU. Enabled systems sit in a per-world list that is
 * advanced after LateUpdate; each advance first emits what the elapsed time calls for, then ages
 * and moves the particles and removes the expired ones. Playback state and the emitting flag are
 * separate, so a stopped system lets its remaining particles live out while a paused one freezes
 * them. Drawing turns the particles into one batch of world-space quads or mesh copies. Particles
 * are stored in world or local space as the settings say, and bounds and drawing convert through
 * the same matrix.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/default_assets.h"

namespace eng {

ENG_REGISTER(ParticleSystem)

namespace {

// The enabled systems of a world, advanced after every LateUpdate.
struct ParticlePass {
  std::vector<ParticleSystem*> systems;
  // 0 until the pass has been added to the world's frame systems.
  int systemId = 0;
  void Tick() {
    // Advancing never enables or disables systems, but copy anyway: a system's
    // object may be destroyed by a hook between frames, never during this loop.
    for (ParticleSystem* ps : systems) {
      float dt = ps->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
      // A negative speed is treated as 0, which Advance ignores.
      ps->Advance(dt * std::max(0.0f, ps->main.simulationSpeed));
    }
  }
};

uint32_t NextSeed() {
  static uint32_t counter = 0x9E3779B9u;
  counter = counter * 1664525u + 1013904223u;
  // The low bit is forced on because a seed of 0 would leave the xorshift generator stuck at 0,
  // and 0 also marks rng_ as not yet seeded.
  return counter | 1u;
}

}  // namespace

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  World& w = World::current();
  ParticlePass& pass = w.service<ParticlePass>();
  // The first system enabled in a world registers the pass, and later ones only join the list. The
  // lambda holds a reference, so the pass must stay at the same address while it is registered.
  if (!pass.systemId) pass.systemId = w.AddSystem(FramePhase::AfterLateUpdate, [&pass] { pass.Tick(); });
  pass.systems.push_back(this);
  if (!rng_) rng_ = randomSeed ? randomSeed : NextSeed();
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Looks the world and pass up without requiring either, as a system can be disabled when there
  // is no current world.
  if (World* w = World::currentOrNull())
    if (ParticlePass* pass = w->findService<ParticlePass>()) std::erase(pass->systems, this);
  // An effect switched off leaves nothing on screen, and starts over when it comes back.
  particles_.clear();
  state_ = State::Stopped;
  emitting_ = false;
}

void ParticleSystem::ForEachChild(bool withChildren, void (*fn)(ParticleSystem&)) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>()) fn(*ps);
}

// Does nothing if already playing. A paused system that is still emitting or has particles resumes
// where it was; otherwise the timeline starts again from 0 with its delay and bursts. Particles
// left over from an earlier Stop are kept and live on beside the new ones.
void ParticleSystem::Play(bool withChildren) {
  ForEachChild(withChildren, [](ParticleSystem& ps) {
    if (ps.state_ == State::Playing) return;
    if (ps.state_ == State::Paused && (ps.emitting_ || !ps.particles_.empty())) {
      ps.state_ = State::Playing;
      return;
    }
    ps.state_ = State::Playing;
    ps.emitting_ = true;
    // A fixed seed replays the same effect every time it starts.
    if (ps.randomSeed) ps.rng_ = ps.randomSeed;
    ps.time_ = 0;
    ps.delayLeft_ = std::max(0.0f, ps.main.startDelay);
    ps.emitAccumulator_ = 0;
    ps.burstFired_.assign(ps.emission.bursts.size(), 0);
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEachChild(withChildren, [](ParticleSystem& ps) { ps.state_ = State::Paused; });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    ForEachChild(withChildren, [](ParticleSystem& ps) {
      ps.state_ = State::Stopped;
      ps.emitting_ = false;
      ps.particles_.clear();
    });
  } else {
    // Particles already out stay and go on ageing, since Advance skips only paused systems.
    ForEachChild(withChildren, [](ParticleSystem& ps) {
      ps.state_ = State::Stopped;
      ps.emitting_ = false;
    });
  }
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachChild(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// Works in any playback state, and stops adding particles once maxParticles is reached.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  std::vector<ParticleSystem*> list;
  if (withChildren) list = gameObject()->GetComponentsInChildren<ParticleSystem>();
  else list.push_back(this);
  for (ParticleSystem* ps : list) {
    if (restart) {
      ps->particles_.clear();
      ps->state_ = State::Stopped;
    }
    if (ps->state_ != State::Playing) {
      ps->state_ = State::Stopped;
      ps->Play(false);
    }
    // Long spans are cut into fixed steps so motion and emission stay close to normal play. For
    // 0.05 s that is one step of 1/30 s and one of the remaining 1/60 s. The system is left
    // paused, so the frame pass does not move it on.
    const float step = 1.0f / 30.0f;
    for (float t = 0; t < seconds; t += step) ps->Advance(std::min(step, seconds - t) * ps->main.simulationSpeed);
    ps->state_ = State::Paused;
  }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  // A paused system that is still emitting counts as alive, and so does a stopped one until its
  // last particle is gone.
  auto alive = [](const ParticleSystem& ps) {
    return !ps.particles_.empty() || (ps.state_ != State::Stopped && ps.emitting_);
  };
  if (!withChildren) return alive(*this);
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>())
    if (alive(*ps)) return true;
  return false;
}

float ParticleSystem::Random01() {
  // xorshift32: cheap, and separate from the game's random numbers.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and always
  // below 1.
  return float(rng_ >> 8) / float(1u << 24);
}

void ParticleSystem::EmitOne() {
  if (int(particles_.size()) >= std::max(0, main.maxParticles)) return;
  // Emit may be called before OnEnable has seeded the generator.
  if (!rng_) rng_ = randomSeed ? randomSeed : NextSeed();
  // A random direction, even over the whole sphere: z is uniform in -1 to 1, and the circle at
  // that height has radius sqrt(1 - z²).
  auto unit = [this] {
    float z = Random01() * 2 - 1, a = Random01() * 2 * Mathf::PI, r = std::sqrt(std::max(0.0f, 1 - z * z));
    return Vector3(r * std::cos(a), r * std::sin(a), z);
  };
  Vector3 pos(0.0f), dir(0, 0, 1);
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleSystemShapeType::Sphere:
      case ParticleSystemShapeType::Hemisphere:
        dir = unit();
        if (shape.shapeType == ParticleSystemShapeType::Hemisphere) dir.z = std::fabs(dir.z);
        // The cube root fills the volume evenly; a plain random radius would crowd particles at
        // the centre.
        pos = dir * shape.radius * std::cbrt(Random01());
        break;
      case ParticleSystemShapeType::Cone: {
        // The square root spreads particles evenly over the base disc. The tilt grows with
        // distance from the axis: at angle 30 and k = 0.5 a particle leaves at 15 degrees. With no
        // radius there is no such distance, so a separate random number sets the tilt.
        float k = std::sqrt(Random01()), phi = Random01() * 2 * Mathf::PI;
        float spread = Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad * (shape.radius > 0 ? k : Random01());
        pos = Vector3(std::cos(phi), std::sin(phi), 0) * (shape.radius * k);
        dir = Vector3(std::sin(spread) * std::cos(phi), std::sin(spread) * std::sin(phi), std::cos(spread));
        break;
      }
      case ParticleSystemShapeType::Box:
        pos = (Vector3(Random01(), Random01(), Random01()) - 0.5f) * shape.boxSize;
        break;
      case ParticleSystemShapeType::Circle: {
        float phi = Random01() * 2 * Mathf::PI;
        dir = Vector3(std::cos(phi), std::sin(phi), 0);
        pos = dir * shape.radius * std::sqrt(Random01());
        break;
      }
      case ParticleSystemShapeType::Point: dir = unit(); break;
    }
  }
  Particle p;
  // Never 0, because Collect divides the age by the lifetime.
  p.lifetime = std::max(1e-3f, main.startLifetime.Lerp(Random01()));
  p.startSize = main.startSize.Lerp(Random01());
  p.rotation = main.startRotation.Lerp(Random01());
  // Equal colours draw no random number, so making them differ changes the random sequence for
  // everything after, even with a fixed seed.
  p.startColor = main.startColor == main.startColor2 ? main.startColor : Lerp(main.startColor, main.startColor2, Random01());
  p.axis = unit();
  Vector3 vel = dir * main.startSpeed.Lerp(Random01());
  // World particles are placed once, here, and no longer follow the object. Only its rotation is
  // applied to the velocity, so its scale does not change their speed.
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
    p.position = transform()->TransformPoint(pos);
    p.velocity = transform()->rotation() * vel;
  } else {
    p.position = pos;
    p.velocity = vel;
  }
  particles_.push_back(p);
}

void ParticleSystem::Advance(float dt) {
  if (state_ == State::Paused || dt <= 0) return;
  if (state_ == State::Playing && emitting_) {
    float emitDt = dt;
    // Only the part of the step after the delay emits: with 0.1 s of delay left and dt = 0.25,
    // emission runs for 0.15 s.
    if (delayLeft_ > 0) {
      delayLeft_ -= dt;
      emitDt = delayLeft_ < 0 ? -delayLeft_ : 0.0f;
      delayLeft_ = std::max(0.0f, delayLeft_);
    }
    if (emitDt > 0) {
      // The lower limit also ends the loop below: with a looping duration of 0, end would never
      // shrink.
      float duration = std::max(1e-3f, main.duration);
      float end = time_ + emitDt;
      // One pass per cycle crossed, so a long frame still fires every burst.
      while (emitting_) {
        float stop = std::min(end, duration);
        if (emission.enabled) {
          // The fraction is carried over so that low rates still emit: 10 per second over 0.25 s
          // adds 2.5, which emits 2 and keeps 0.5.
          emitAccumulator_ += emission.rateOverTime * (stop - time_);
          int n = int(emitAccumulator_);
          emitAccumulator_ -= float(n);
          Emit(n);
          // Bursts may have been added or removed since Play sized this list; new ones start with
          // no shots fired.
          burstFired_.resize(emission.bursts.size(), 0);
          for (size_t i = 0; i < emission.bursts.size(); ++i) {
            const ParticleBurst& b = emission.bursts[i];
            // burstFired_ counts the shots fired in this cycle, so each comes once. A burst at
            // time 0 with 3 cycles 0.5 s apart has fired twice by 0.6 s; the third waits for 1.0.
            while (burstFired_[i] < std::max(1, b.cycles) &&
                   b.time + float(burstFired_[i]) * std::max(1e-3f, b.repeatInterval) <= stop) {
              Emit(b.count);
              ++burstFired_[i];
            }
          }
        }
        time_ = stop;
        if (end < duration) break;
        if (!main.loop) {
          // Ends emission only. The state stays Playing until the last particle has died, at the
          // end of this method.
          emitting_ = false;
          break;
        }
        end -= duration;
        time_ = 0;
        // Every burst may fire again in the new cycle.
        std::fill(burstFired_.begin(), burstFired_.end(), 0);
        // The step ended exactly on the cycle's end, so bursts at time 0 wait for the next
        // advance.
        if (end <= 0) break;
      }
    }
  }
  // Gravity pulls down in the world, whatever the simulation space.
  Vector3 g(0, -9.81f * main.gravityModifier, 0);
  // Local particles keep local velocities, so world gravity is turned into the object's space
  // before it is added.
  if (main.simulationSpace == ParticleSystemSimulationSpace::Local) g = transform()->InverseTransformDirection(g);
  // Drag removes a share of the velocity: drag 2 over 0.1 s keeps 0.8 of it. The limit at 0 stops
  // a long step from reversing the motion.
  float damp = std::max(0.0f, 1.0f - overLifetime.drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so this step already moves by the new velocity.
    p.velocity = (p.velocity + g * dt) * damp;
    p.position += p.velocity * dt;
    p.rotation += overLifetime.rotationSpeed * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

Matrix4x4 ParticleSystem::SimulationToWorld() const {
  return main.simulationSpace == ParticleSystemSimulationSpace::World ? Matrix4x4(1.0f)
                                                                       : transform()->localToWorldMatrix();
}

Bounds ParticleSystem::bounds() const {
  Matrix4x4 m = SimulationToWorld();
  if (particles_.empty()) return Renderer::bounds();
  // Starts from the first particle, not the origin, which would stretch the box towards a place
  // where there may be no particles.
  Bounds b(Vector3(m * Vector4(particles_.front().position, 1.0f)), Vector3(0.0f));
  float maxSize = 0;
  for (const Particle& p : particles_) {
    b.Encapsulate(Vector3(m * Vector4(p.position, 1.0f)));
    maxSize = std::max(maxSize, p.startSize);
  }
  // The box so far holds only particle centres, so it is widened for their drawn size, including
  // stretched quads.
  b.Expand(maxSize * std::max(1.0f, lengthScale));
  return b;
}

void ParticleSystem::Collect(const Camera& camera, DrawList& out) {
  if (particles_.empty()) return;
  // Mesh mode without a usable mesh falls through to quads that face the camera, with the matching
  // default material.
  bool meshMode = renderMode == ParticleSystemRenderMode::Mesh && mesh && mesh->vertexCount() > 0;
  const Material* mat = sharedMaterial() ? sharedMaterial().get()
                                         : (meshMode ? DefaultAssets::LitParticleMaterial() : DefaultAssets::ParticleMaterial());
  Matrix4x4 m = SimulationToWorld();
  Vector3 right = camera.transform()->right(), up = camera.transform()->up();
  Vector3 camPos = camera.transform()->position();
  auto& vs = out.dynamicVertices();
  auto& is = out.dynamicIndices();
  // Vertices and indices must be appended between BeginDynamic and EndDynamic. Indices count from
  // the start of the shared vertex array, hence the vs.size() taken before each particle.
  uint32_t base = out.BeginDynamic();
  Vector3 center(0.0f);
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    float size = p.startSize * (overLifetime.sizeEnabled ? overLifetime.size.Evaluate(t) : 1.0f);
    Color c = p.startColor;
    if (overLifetime.colorEnabled) {
      Color k = overLifetime.color.Evaluate(t);
      c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
    }
    Color32 c32 = Color32::From(c);
    // The matrix moves only the centre; size is used as it is, so the object's scale does not
    // enlarge a particle.
    Vector3 pos = Vector3(m * Vector4(p.position, 1.0f));
    center += pos;
    if (meshMode) {
      Quaternion q = glm::angleAxis(p.rotation * Mathf::Deg2Rad, p.axis);
      const auto& mv = mesh->vertices();
      uint32_t first = uint32_t(vs.size());
      for (const Vector3& v : mv) vs.push_back({pos + q * (v * size), Vector3(0.0f), {0, 0}, c32});
      // Only the mesh's first sub-mesh is drawn.
      for (uint32_t i : mesh->GetTriangles(0)) is.push_back(first + i);
      continue;
    }
    Vector3 a, b;  // half axes of the quad
    if (renderMode == ParticleSystemRenderMode::HorizontalBillboard) {
      float r = p.rotation * Mathf::Deg2Rad;
      // Lies flat in the XZ plane, whatever the camera does, and turns about the vertical axis.
      a = Vector3(std::cos(r), 0, -std::sin(r)) * (size * 0.5f);
      b = Vector3(std::sin(r), 0, std::cos(r)) * (size * 0.5f);
    } else if (renderMode == ParticleSystemRenderMode::Stretch) {
      // The w of 0 leaves out the object's translation, which must not affect a velocity.
      Vector3 vel = main.simulationSpace == ParticleSystemSimulationSpace::World ? p.velocity
                                                                                : Vector3(m * Vector4(p.velocity, 0.0f));
      Vector3 dir = Vec3::Normalized(vel);
      // A particle at rest has no direction, and one moving straight along the line of sight has
      // no sideways axis. The camera's axes stand in, so the quad does not collapse.
      if (dir == Vec3::zero) dir = up;
      Vector3 side = Vec3::Normalized(glm::cross(dir, camPos - pos));
      if (side == Vec3::zero) side = right;
      a = side * (size * 0.5f);
      b = dir * (size * 0.5f * std::max(1.0f, lengthScale));
    } else {
      float r = p.rotation * Mathf::Deg2Rad, cr = std::cos(r), sr = std::sin(r);
      // Turns the camera's axes within its view plane: at 90 degrees a points along -up and b
      // along right.
      a = (right * cr - up * sr) * (size * 0.5f);
      b = (right * sr + up * cr) * (size * 0.5f);
    }
    uint32_t first = uint32_t(vs.size());
    // The a axis runs along u and b along v. Four corners serve two triangles that share the
    // diagonal from the first to the third.
    vs.push_back({pos - a - b, Vector3(0.0f), {0, 0}, c32});
    vs.push_back({pos - a + b, Vector3(0.0f), {0, 1}, c32});
    vs.push_back({pos + a + b, Vector3(0.0f), {1, 1}, c32});
    vs.push_back({pos + a - b, Vector3(0.0f), {1, 0}, c32});
    is.insert(is.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  (void)base;
  // The mean particle position stands for the whole batch. The division is valid because an empty
  // system returned at the top.
  out.EndDynamic(mat, center / float(particles_.size()), sortingOrder);
}

}  // namespace eng
