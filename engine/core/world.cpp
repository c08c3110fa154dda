/*
 * Owns the scenes and objects of one world and drives their components through waking, frame
 * passes and destruction. Components enter pass_ when they first wake, and each frame's
 * FixedUpdate, Update and LateUpdate calls walk that list in waking order. Hooks may create,
 * disable or destroy things at nearly any moment, so loops go by index, flags are set before the
 * hook they guard, and state is checked again afterwards. Destroy only queues; the deletion
 * happens near the end of the frame, while DestroyImmediate acts at once.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace eng {
namespace {
// Set by the World constructor, which remembers the former value, so worlds can nest.
World* g_current = nullptr;

const char* TypeNameOf(const Component* c) { return c->type() ? c->type()->name.c_str() : "component"; }

// A failing hook is reported with the object it belongs to, and the frame goes on.
template <class F>
void Guarded(const Component* c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("{} ({}): {} failed: {}", c->gameObject() ? c->gameObject()->name() : "?", TypeNameOf(c), hook, e.what());
  } catch (...) {
    Log::Error("{} ({}): {} failed", c->gameObject() ? c->gameObject()->name() : "?", TypeNameOf(c), hook);
  }
}
}  // namespace

// Scans every object of the current world. The result is a snapshot, and its order is not creation
// order once DeleteTree has moved entries of objects_.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  if (World* w = World::currentOrNull())
    for (GameObject* g : w->objects())
      if (g->scene() == this && !g->transform()->parent()) out.push_back(g);
  return out;
}

World::World() : previous_(g_current) {
  g_current = this;
  scenes_.push_back(std::make_unique<Scene>());
  scenes_.back()->name_ = "Main";
  // The first scene must stay at the front, because UnloadScene falls back to it.
  activeScene_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>());
  scenes_.back()->name_ = "Templates";
  // Objects created in a hidden scene start inactive, so templates do not wake.
  scenes_.back()->hidden_ = true;
  templateScene_ = scenes_.back().get();
}

World::~World() {
  tearingDown_ = true;
  World* saved = g_current;
  // Hooks that run during teardown must reach this world through current(), even if another one
  // was active.
  g_current = this;
  // Roots first, newest first, so that managers made early outlive their users.
  while (!objects_.empty()) {
    GameObject* g = objects_.back();
    while (g->transform()->parent()) g = g->transform()->parent()->gameObject();
    DestroyObjectNow(g);
  }
  while (!services_.empty()) services_.pop_back();
  // Goes back to the previous world only if this one was current; otherwise the current world
  // stays.
  g_current = (saved == this) ? previous_ : saved;
}

World& World::current() {
  if (!g_current) {
    Log::Error("no world exists; creating one");
    static World fallback;
  }
  return *g_current;
}

World* World::currentOrNull() { return g_current; }

GameObject* World::CreateObject(std::string name, Scene* scene, const TypeInfo* transformType) {
  auto* g = new GameObject();
  g->setName(std::move(name));
  g->scene_ = scene ? scene : activeScene_;
  // Remembers the slot in objects_, which lets DeleteTree remove the object without a search.
  g->worldIndex_ = objects_.size();
  objects_.push_back(g);
  g->activeInHierarchy_ = !g->scene_->hidden();
  Transform* t = nullptr;
  // A given type is used only if it can be created and derives from Transform; otherwise the
  // object gets a plain one.
  if (transformType && transformType->create && transformType->IsA(Transform::StaticType()))
    t = static_cast<Transform*>(transformType->create());
  else
    t = new Transform();
  g->transform_ = t;
  g->Attach(t);
  return g;
}

Scene* World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>());
  scenes_.back()->name_ = std::move(name);
  return scenes_.back().get();
}

Scene* World::GetSceneByName(std::string_view name) const {
  // Unloaded scenes remain in the list, so they are skipped here. Of several with the same name,
  // the oldest wins.
  for (const auto& s : scenes_)
    if (s->loaded_ && s->name_ == name) return s.get();
  return nullptr;
}

void World::UnloadScene(Scene* scene) {
  if (!scene || scene == templateScene_) return;
  // This only queues the roots; their objects exist until destruction is next processed.
  for (GameObject* g : scene->GetRootGameObjects()) Destroy(g);
  scene->loaded_ = false;
  if (activeScene_ == scene) activeScene_ = scenes_.front().get();
}

void World::MoveToScene(GameObject* root, Scene* scene) {
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = scene;
    for (Transform* c : g->transform()->children()) stack.push_back(c->gameObject());
  }
}

void World::OnComponentAttached(Component* c) {
  // During construction waking is put off until EndConstruction, so that Awake sees the finished
  // tree.
  if (!constructing() && c->gameObject()->activeInHierarchy()) ActivateComponent(c);
}

void World::ActivateComponent(Component* c) {
  if (c->destroyQueued_ || c->destroyed_) return;
  if (!c->awoken_) {
    // Set before the hook, so that an activation started from within Awake does not run it again.
    c->awoken_ = true;
    c->wokenFrame_ = time_.frameCount;
    if (c->ReceivesUpdates()) {
      c->passIndex_ = int32_t(pass_.size());
      pass_.push_back(c);
    }
    Guarded(c, "Awake", [c] { c->Awake(); });
  }
  // Awake may have disabled or destroyed the component or deactivated its object, so everything is
  // checked again.
  if (c->enabled_ && !c->enabledCalled_ && !c->destroyQueued_ && c->gameObject()->activeInHierarchy()) {
    c->enabledCalled_ = true;
    Guarded(c, "OnEnable", [c] { c->OnEnable(); });
  }
}

void World::DeactivateComponent(Component* c) {
  // Pairs the hooks: OnDisable runs only after an OnEnable, and once for each.
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::EndConstruction(GameObject* root) {
  // Constructions nest and only the outermost end wakes anything: at a depth of 2, the first call
  // leaves 1 and wakes nothing.
  if (constructing_ > 0) --constructing_;
  if (constructing_ == 0 && root) Wake(root);
}

void World::Wake(GameObject* g) {
  if (!g->activeInHierarchy()) return;
  // The size is read on each turn, because a hook may add components.
  for (size_t i = 0; i < g->components_.size(); ++i) ActivateComponent(g->components_[i].get());
  // Works on a copy, because hooks may change the child list. An object's components wake before
  // its children do.
  std::vector<Transform*> kids = g->transform()->children();
  for (Transform* k : kids) Wake(k->gameObject());
}

void World::Destroy(Object* o, float delay) {
  if (!o) return;
  if (auto* g = dynamic_cast<GameObject*>(o)) {
    // Objects on their way out get no more updates this frame.
    if (delay <= 0) {
      std::vector<GameObject*> tree{g};
      for (size_t i = 0; i < tree.size(); ++i) {
        tree[i]->destroyQueued_ = true;
        for (auto& c : tree[i]->components_) c->destroyQueued_ = true;
        for (Transform* ch : tree[i]->transform()->children()) tree.push_back(ch->gameObject());
      }
    }
  } else if (auto* c = dynamic_cast<Component*>(o)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("{}: a transform cannot be destroyed; destroy its object", c->gameObject()->name());
      return;
    }
    if (delay <= 0) c->destroyQueued_ = true;
  } else {
    return;
  }
  // Keeps the id instead of a pointer, as the object may be gone by then. The due time is in
  // scaled time: a delay of 2 at time 10 falls due at 12, and a time scale of 0 holds it back.
  pendingDestroy_.push_back({o->id(), time_.time + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object* o) {
  if (!o) return;
  if (auto* g = dynamic_cast<GameObject*>(o)) DestroyObjectNow(g);
  else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
}

void World::ProcessDestruction() {
  // Hooks may destroy more; bounded so a hook that always destroys cannot hang the frame.
  for (int round = 0; round < 32 && !pendingDestroy_.empty(); ++round) {
    std::vector<ObjectId> due;
    // Compacts in place: entries not yet due slide forward over the due ones. With A and C due and
    // B waiting, B moves to the front and the rest is cut off.
    auto keep = pendingDestroy_.begin();
    for (auto& p : pendingDestroy_) {
      if (p.due <= time_.time) due.push_back(p.id);
      else *keep++ = p;
    }
    pendingDestroy_.erase(keep, pendingDestroy_.end());
    if (due.empty()) break;
    // Hooks called from here may append to pendingDestroy_, which is why the due ids sit in a list
    // of their own. The next round picks up the additions.
    for (ObjectId id : due) DestroyImmediate(Object::Resolve(id));
  }
}

void World::DestroyObjectNow(GameObject* root) {
  if (!root || !Object::IsAlive(root->id())) return;
  std::vector<GameObject*> tree{root};
  // The tree is gathered first, parents before children, so that every OnDisable in it runs before
  // the first OnDestroy.
  for (size_t i = 0; i < tree.size(); ++i)
    for (Transform* c : tree[i]->transform()->children()) tree.push_back(c->gameObject());
  for (GameObject* g : tree) {
    g->destroyQueued_ = true;
    for (auto& c : g->components_) c->destroyQueued_ = true;
  }
  for (GameObject* g : tree)
    if (g->activeInHierarchy_) {
      g->activeInHierarchy_ = false;
      for (size_t i = 0; i < g->components_.size(); ++i) DeactivateComponent(g->components_[i].get());
    }
  for (GameObject* g : tree)
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      // Components that never woke get no OnDestroy. The flag is set before the hook, so a nested
      // destruction cannot call it twice.
      if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
      }
    }
  // A hook may already have destroyed the root itself.
  if (Object::IsAlive(root->id())) DeleteTree(root);
}

void World::DeleteTree(GameObject* g) {
  // A copy is needed because each deleted child erases itself from this list.
  std::vector<Transform*> kids = g->transform()->children();
  for (Transform* k : kids) DeleteTree(k->gameObject());
  Transform* t = g->transform();
  if (Transform* p = t->parent()) {
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
  }
  t->parent_ = nullptr;
  t->children_.clear();
  for (auto& c : g->components_) {
    if (c->passIndex_ >= 0) {
      // The slot is emptied, not erased, because a pass may be walking the list by index. EndFrame
      // closes the holes.
      pass_[size_t(c->passIndex_)] = nullptr;
      ++passHoles_;
      c->passIndex_ = -1;
    }
    c->ReleaseId();
  }
  size_t i = g->worldIndex_;
  // The last object fills the gap: removing slot 2 of five moves slot 4 there and updates its
  // index. If the object is itself the last, it is simply popped.
  objects_[i] = objects_.back();
  objects_[i]->worldIndex_ = i;
  objects_.pop_back();
  g->ReleaseId();
  delete g;
}

void World::DestroyComponentNow(Component* c) {
  if (!c || !Object::IsAlive(c->id()) || dynamic_cast<Transform*>(c)) return;
  c->destroyQueued_ = true;
  DeactivateComponent(c);
  if (c->awoken_ && !c->destroyed_) {
    c->destroyed_ = true;
    Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  // The hooks above may have destroyed the component, and then nothing is left to unlink.
  if (!Object::IsAlive(c->id())) return;
  if (c->passIndex_ >= 0) {
    pass_[size_t(c->passIndex_)] = nullptr;
    ++passHoles_;
  }
  auto& list = c->gameObject()->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == c) {
      c->ReleaseId();
      list.erase(it);
      break;
    }
}

template <class F>
void World::RunPass(F&& f) {
  // The size is fixed at the start, so components woken during a pass wait for the next one.
  size_t n = pass_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = pass_[i];
    if (!c || c->destroyQueued_ || !c->isActiveAndEnabled()) continue;
    if (!c->started_) {
      // Start waits for a later frame than the waking: a component woken in frame 10 starts in the
      // first pass of frame 11 that finds it active, which may be a fixed step.
      if (c->wokenFrame_ == time_.frameCount) continue;
      c->started_ = true;
      Guarded(c, "Start", [c] { c->Start(); });
      // Start may have deleted the component. The slot is compared first, because a deleted
      // component leaves it null and must not be read.
      if (pass_[i] != c || c->destroyQueued_ || !c->isActiveAndEnabled()) continue;
    }
    f(c);
  }
}

void World::BeginFrame(float unscaledDelta) {
  if (!(unscaledDelta >= 0)) unscaledDelta = 0;  // also catches NaN
  time_.unscaledDeltaTime = unscaledDelta;
  // The cap applies before the scale: a frame of 0.5 s at scale 2 advances scaled time by 2/3 s,
  // while unscaled time takes the full 0.5.
  time_.deltaTime = std::min(unscaledDelta, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaledDelta;
  ++time_.frameCount;
  RunSystems(FramePhase::FrameStart);
}

void World::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  const float step = time_.fixedDeltaTime;
  // The small margin lets a step run when rounding leaves the sum just short. What remains carries
  // over: 0.05 with a step of 0.02 gives two steps and keeps 0.01, if the cap allows two.
  while (fixedAccumulator_ + 1e-6f >= step) {
    if (steps == maxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;  // a slow frame must not make the next ones slower
      break;
    }
    time_.inFixedStep = true;
    time_.fixedTime += step;
    RunPass([](Component* c) { Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
    RunSystems(FramePhase::PhysicsStep);
    time_.inFixedStep = false;
    fixedAccumulator_ -= step;
    ++steps;
  }
}

void World::RunUpdate() {
  RunPass([](Component* c) { Guarded(c, "Update", [c] { c->Update(); }); });
  RunSystems(FramePhase::AfterUpdate);
}

void World::RunLateUpdate() {
  RunPass([](Component* c) { Guarded(c, "LateUpdate", [c] { c->LateUpdate(); }); });
  RunSystems(FramePhase::AfterLateUpdate);
}

void World::EndFrame() {
  RunSystems(FramePhase::Render);
  // Runs after the Render systems, so objects queued during the frame still exist for them.
  ProcessDestruction();
  // Closes the holes between passes, keeping the order: A, null, B becomes A, B, and B's index
  // changes from 2 to 1.
  if (passHoles_ > 0) {
    size_t out = 0;
    for (Component* c : pass_)
      if (c) {
        c->passIndex_ = int32_t(out);
        pass_[out++] = c;
      }
    pass_.resize(out);
    passHoles_ = 0;
  }
  RunSystems(FramePhase::EndOfFrame);
}

void World::Frame(float unscaledDelta) {
  BeginFrame(unscaledDelta);
  RunFixedSteps();
  RunUpdate();
  RunLateUpdate();
  EndFrame();
}

int World::AddSystem(FramePhase phase, std::function<void()> fn) {
  int id = nextSystemId_++;
  systems_.push_back({id, phase, std::make_shared<std::function<void()>>(std::move(fn))});
  return id;
}

void World::RunSystems(FramePhase phase) {
  // By index, holding each function while it runs: a system may add or remove
  // systems (an animator woken by a load finishing) and move the list.
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase != phase) continue;
    std::shared_ptr<std::function<void()>> fn = systems_[i].fn;
    try {
      (*fn)();
    } catch (const std::exception& e) {
      Log::Error("engine system failed: {}", e.what());
    } catch (...) {
      Log::Error("engine system failed");
    }
  }
}

void World::RemoveSystem(int id) {
  systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [id](const System& s) { return s.id == id; }),
                 systems_.end());
}

void World::SendApplicationPause(bool paused) {
  // Unlike RunPass, this reads the size on each turn and does not wait for Start, so components
  // woken by one of these hooks are told too.
  for (size_t i = 0; i < pass_.size(); ++i)
    if (Component* c = pass_[i]; c && c->isActiveAndEnabled())
      Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
  for (size_t i = 0; i < pass_.size(); ++i)
    if (Component* c = pass_[i]; c && c->isActiveAndEnabled())
      Guarded(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
}

}  // namespace eng
