/*
 * Finds assets for one world, in its open bundles first and then in the resource folders, and runs
 * queued loads at the start of each frame. The first call to Assets::current() in a world attaches
 * the service, which adds Tick to the frame and makes the service the source of the world's prefab
 * documents. The completion logic of asynchronous operations is here too, shared by the frame tick
 * and by callers that wait for a result.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <system_error>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/prefab_asset.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"

namespace eng {
namespace {
// Compares resolved paths, so a relative and an absolute spelling of one file count as the same.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

// The engine's "release unused assets" goes to the current world's asset layer.
const bool kReleaseHook = [] {
  AssetLocator::InstallReleaseUnused([] {
    if (World::currentOrNull()) Assets::current().UnloadUnusedAssets();
  });
  return true;
}();
}  // namespace

Assets::~Assets() {
  // The system's function captures `this`, so it must go before the object does. world_ is null if
  // the service was never attached.
  if (world_) world_->RemoveSystem(system_);
}

Assets& Assets::current() {
  World& w = World::current();
  Assets& a = w.service<Assets>();
  if (!a.world_) a.Attach(w);
  return a;
}

void Assets::Attach(World& world) {
  // Set first because current() takes a null world_ as "not attached"; a call to it from the steps
  // below must not attach again.
  world_ = &world;
  Configure(settings_);
  system_ = world.AddSystem(FramePhase::FrameStart, [this] { Tick(); });
  world.service<PrefabLibrary>().SetSource(
      [this](const std::string& name) -> std::optional<std::pair<Json, std::string>> {
        // A prefab that TemplateOf is serving right now goes before the search by name.
        if (auto it = pendingPrefabs_.find(name); it != pendingPrefabs_.end())
          return std::make_pair(it->second->document(), it->second->label());
        auto p = Find<PrefabAsset>(name);
        if (!p) return std::nullopt;
        return std::make_pair(p->document(), p->label());
      });
}

void Assets::Configure(AssetSettings settings) {
  // Stored before the rest, because streamingAssetsPath() below reads settings_.
  settings_ = std::move(settings);
  std::vector<std::filesystem::path> roots{settings_.resourcesRoot};
  roots.insert(roots.end(), settings_.extraResourceRoots.begin(), settings_.extraResourceRoots.end());
  resources_.SetRoots(std::move(roots));
  resources_.SetExcluded(streamingAssetsPath());
}

std::filesystem::path Assets::streamingAssetsPath() const {
  return settings_.streamingAssetsPath.empty() ? settings_.resourcesRoot / "StreamingAssets"
                                               : settings_.streamingAssetsPath;
}

std::shared_ptr<Asset> Assets::Find(std::type_index type, std::string_view name) {
  const AssetTypeInfo* info = nullptr;
  if (type != typeid(Asset)) {
    info = AssetTypes::Find(type);
    if (!info) {
      Log::Debug("assets: no loader for {} (\"{}\")", type.name(), name);
      return nullptr;
    }
  }
  // Bundles are tried in the order they were added. One that has the name but cannot load it as
  // this type does not end the search; later bundles and the resource folders still get their
  // turn.
  for (const auto& b : loadedBundles())
    if (b->Contains(name))
      if (auto a = b->LoadAsset(name, type)) return a;
  return resources_.Find(name, info);
}

GameObject* Assets::LoadPrefab(std::string_view name) {
  auto p = Find<PrefabAsset>(name);
  return p ? p->Template() : nullptr;
}

GameObject* Assets::TemplateOf(const PrefabAsset& prefab) {
  // The library asks its source for the document; this makes it the document
  // of exactly this asset, whichever bundle or file the name would find now.
  pendingPrefabs_[prefab.path()] = &prefab;
  // The entry in pendingPrefabs_ is a raw pointer meant for this call alone, hence the erase right
  // after it.
  GameObject* g = PrefabLibrary::current().Get(prefab.path());
  pendingPrefabs_.erase(prefab.path());
  return g;
}

// Returns owning pointers in a list of its own, so callers can load from the bundles while
// bundles_ changes, and no bundle disappears halfway through.
std::vector<std::shared_ptr<AssetBundle>> Assets::loadedBundles() const {
  std::vector<std::shared_ptr<AssetBundle>> out;
  for (const auto& w : bundles_)
    if (auto b = w.lock(); b && b->isLoaded()) out.push_back(std::move(b));
  return out;
}

std::shared_ptr<AssetBundle> Assets::OpenBundleOf(const std::filesystem::path& file) const {
  for (const auto& b : loadedBundles())
    if (SameFile(b->file(), file)) return b;
  return nullptr;
}

void Assets::AddBundle(const std::shared_ptr<AssetBundle>& bundle) {
  // Bundles dropped without Unload leave expired pointers behind; they are cleared out here.
  std::erase_if(bundles_, [](const std::weak_ptr<AssetBundle>& w) { return w.expired(); });
  bundles_.push_back(bundle);
}

void Assets::RemoveBundle(const AssetBundle* bundle) {
  std::erase_if(bundles_, [bundle](const std::weak_ptr<AssetBundle>& w) {
    auto b = w.lock();
    return !b || b.get() == bundle;
  });
}

void Assets::Enqueue(std::shared_ptr<AsyncOperation> op) {
  // Tick passes over an operation until the frame number exceeds this: one queued in frame 7 takes
  // its first step in frame 8.
  op->startFrame_ = world_ ? world_->time().frameCount : 0;
  ops_.push_back(std::move(op));
}

void Assets::Tick() {
  const int64_t frame = world_->time().frameCount;
  // Operations queued by completion callbacks start next frame.
  const size_t n = ops_.size();
  // The size is tested again on each pass because a completion callback may call CompleteAll,
  // which empties ops_.
  for (size_t i = 0; i < n && i < ops_.size(); ++i) {
    // A copy, not a reference: a callback may queue more operations and make the vector
    // reallocate.
    std::shared_ptr<AsyncOperation> op = ops_[i];
    if (op->done_ || op->startFrame_ >= frame) continue;
    // Stays true if Step throws, so a failed operation is finished instead of being stepped again
    // every frame.
    bool finished = true;
    try {
      finished = op->Step();
    } catch (const std::exception& e) {
      Log::Error("asynchronous load failed: {}", e.what());
    }
    if (finished) op->Finish();
  }
  // Removal waits until after the loop, so that the indices above do not shift.
  std::erase_if(ops_, [](const std::shared_ptr<AsyncOperation>& op) { return op->done_; });
}

void Assets::CompleteAll() {
  while (!ops_.empty()) {
    std::vector<std::shared_ptr<AsyncOperation>> ops;
    // Takes the whole queue out first. Operations that callbacks add land in the empty ops_ and
    // are handled by the next round, so the call returns only when none are left.
    ops.swap(ops_);
    for (auto& op : ops) op->Complete();
  }
}

size_t Assets::UnloadUnusedAssets() {
  size_t n = resources_.ReleaseUnused();
  for (const auto& b : loadedBundles()) n += b->ReleaseUnused();
  return n;
}

// ---- operations -----------------------------------------------------------

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> f) {
  if (!f) return;
  // Registering after the end calls back at once, so no caller waits for an event that has passed.
  if (done_) f(*this);
  else onCompleted_.push_back(std::move(f));
}

// Blocks the caller, stepping without regard to frames until the operation is done; one already
// done returns at once.
void AsyncOperation::Complete() {
  while (!done_) {
    bool finished = true;
    try {
      finished = Step();
    } catch (const std::exception& e) {
      Log::Error("load failed: {}", e.what());
    }
    if (finished) Finish();
  }
}

void AsyncOperation::Finish() {
  // Set before the callbacks run, so that one which calls Complete or OnCompleted on this
  // operation finds it finished.
  done_ = true;
  progress_ = 1;
  // Moved into a local so the callbacks are destroyed on return, which releases any handle to this
  // operation that they captured.
  auto callbacks = std::move(onCompleted_);
  onCompleted_.clear();
  // Keeps the operation alive while its callbacks drop their handles to it.
  auto self = weak_from_this().lock();
  for (auto& f : callbacks) f(*this);
}

// Loads in one step, so the whole cost falls within a single frame.
bool ResourceRequest::Step() {
  const AssetTypeInfo* t = type_ == typeid(Asset) ? nullptr : AssetTypes::Find(type_);
  asset_ = Assets::current().resources().Load(path_, t);
  return true;
}

}  // namespace eng
