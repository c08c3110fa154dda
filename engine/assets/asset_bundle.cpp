/*
 * Reads zip archives and turns their entries into shared assets on demand. Opening scans the
 * archive once into an entry table that holds a stem name and natural type for each usable entry;
 * lookups by name search that table, and loads end in LoadEntryAs, which keeps what it decoded in
 * taken_. The asynchronous requests are queued with the current Assets and call the same
 * synchronous functions from their Step. Open registers a bundle with Assets and Unload takes it
 * out again, after which the entry table remains but nothing more can be loaded.
 */
#include "engine/assets/asset_bundle.h"

#include <zip.h>

#include "engine/assets/asset_path.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {
namespace {
// No single asset of ours comes near this; a larger entry is a damaged or hostile archive.
constexpr uint64_t kMaxEntrySize = uint64_t(1) << 30;
}  // namespace

// zip_discard closes without writing anything back. archive_ is already null after Unload. Assets
// needs no notice here, since its weak pointer simply expires.
AssetBundle::~AssetBundle() {
  if (archive_) zip_discard(archive_);
}

// Natural types are settled here, from the types registered at this moment; a type registered
// later does not become the natural type of an entry in a bundle that is already open.
std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file) {
  Assets& assets = Assets::current();
  if (auto open = assets.OpenBundleOf(file)) {
    Log::Debug("bundle {} is already open", file.string());
    return open;
  }
  int err = 0;
  zip* a = zip_open(file.string().c_str(), ZIP_RDONLY, &err);
  if (!a) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    Log::Debug("bundle {}: cannot open: {}", file.string(), zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return nullptr;
  }
  // The constructor is private, out of reach of make_shared. Once archive_ is set below, the
  // destructor closes the archive on every way out.
  std::shared_ptr<AssetBundle> b(new AssetBundle());
  b->file_ = file;
  b->archive_ = a;
  zip_int64_t n = zip_get_num_entries(a, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(a, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) continue;
    std::string raw = st.name;
    if (!raw.empty() && raw.back() == '/') continue;  // a folder
    auto path = AssetPath::Normalize(raw);
    if (!path || path->empty()) {
      Log::Warning("bundle {}: entry \"{}\" has an unusable name; skipped", file.string(), raw);
      continue;
    }
    Entry e;
    e.file = *path;
    e.natural = AssetTypes::ForFile(AssetPath::FileName(e.file));
    // Only the last component loses its ending, so a dot in a folder name does no harm: with
    // ".prefab.json" registered, "v1.2/Gun.prefab.json" becomes "v1.2/Gun".
    std::string leafStem = AssetTypes::Stem(AssetPath::FileName(e.file), e.natural);
    e.name = AssetPath::Join(AssetPath::Parent(e.file), leafStem);
    e.index = zip_uint64_t(i);
    e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    b->entries_.push_back(std::move(e));
  }
  // Assets holds the bundle weakly; the pointers given to callers are what keep it open.
  assets.AddBundle(b);
  return b;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) { return Open(file); }

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& file) {
  auto req = std::make_shared<AssetBundleCreateRequest>(file);
  Assets::current().Enqueue(req);
  return req;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_) out.push_back(e.name);
  return out;
}

// Goes through the table twice, so an exact match late in the archive beats a case-insensitive one
// near its start; within a pass the first entry wins. The pointer stays good for the bundle's
// life, because entries_ is filled only in Open.
const AssetBundle::Entry* AssetBundle::FindEntry(std::string_view name) const {
  auto matches = [name](const Entry& e, bool anyCase) {
    auto same = [anyCase](std::string_view a, std::string_view b) {
      return anyCase ? AssetPath::EqualsNoCase(a, b) : a == b;
    };
    if (same(e.name, name)) return true;
    // The last components, for a name given without the entry's folders.
    if (name.find('/') == std::string_view::npos) return same(AssetPath::FileName(e.name), name);
    // The character before the tail must be a slash, so that whole components match. For
    // "Kind/Gun" (8 characters), "a/Kind/Gun" (10) has its slash at index 1 and matches, while
    // "MyKind/Gun" has 'y' there and does not. The size test comes first because the index would
    // wrap below zero for a shorter entry.
    return e.name.size() > name.size() && e.name[e.name.size() - name.size() - 1] == '/' &&
           same(std::string_view(e.name).substr(e.name.size() - name.size()), name);
  };
  for (bool anyCase : {false, true})
    for (const Entry& e : entries_)
      if (matches(e, anyCase)) return &e;
  return nullptr;
}

bool AssetBundle::Contains(std::string_view name) const { return FindEntry(name) != nullptr; }

// The key is type plus entry index: asking again gives the same object while taken_ holds it, and
// the same entry read as two types gives two assets. Failures are not remembered, so each new
// request tries again.
std::shared_ptr<Asset> AssetBundle::LoadEntryAs(const Entry& e, const AssetTypeInfo& type) {
  auto key = std::make_pair(type.type, e.index);
  if (auto it = taken_.find(key); it != taken_.end()) return it->second;
  std::string label = file_.string() + ":" + e.file;
  if (!archive_) {
    Log::Debug("{}: the bundle is unloaded", label);
    return nullptr;
  }
  // The size comes from the archive itself, so it is checked before it decides how much memory the
  // resize below asks for.
  if (e.size > kMaxEntrySize) {
    Log::Warning("{}: entry too large ({} bytes)", label, e.size);
    return nullptr;
  }
  zip_file_t* f = zip_fopen_index(archive_, e.index, 0);
  if (!f) {
    Log::Warning("{}: cannot be read: {}", label, zip_strerror(archive_));
    return nullptr;
  }
  AssetSource src;
  src.bytes.resize(size_t(e.size));
  zip_int64_t got = e.size ? zip_fread(f, src.bytes.data(), e.size) : 0;
  zip_fclose(f);
  if (got < 0 || uint64_t(got) != e.size) {
    Log::Warning("{}: damaged entry (read {} of {} bytes)", label, got, e.size);
    return nullptr;
  }
  src.path = e.name;
  src.name = std::string(AssetPath::FileName(e.name));
  // label is empty from here on; later messages use src.label.
  src.label = std::move(label);
  std::shared_ptr<Asset> asset;
  // A loader that throws counts as one that returned nothing, so one bad entry does not stop
  // LoadAllAssets.
  try {
    asset = type.load ? type.load(src) : nullptr;
  } catch (const std::exception& ex) {
    Log::Warning("{}: cannot be loaded as {}: {}", src.label, type.name, ex.what());
  }
  if (!asset) {
    Log::Debug("{}: not loaded as {}", src.label, type.name);
    return nullptr;
  }
  if (asset->name().empty()) asset->setName(src.name);
  taken_[key] = asset;
  return asset;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name, std::type_index type) {
  const Entry* e = FindEntry(name);
  if (!e) {
    Log::Debug("bundle {}: no asset \"{}\"", file_.string(), name);
    return nullptr;
  }
  // The natural type is null when no registered type takes the file, so a plain Asset request can
  // end in the message below too.
  const AssetTypeInfo* t = type == typeid(Asset) ? e->natural : AssetTypes::Find(type);
  if (!t) {
    Log::Debug("bundle {}: no loader for \"{}\" as {}", file_.string(), name, type.name());
    return nullptr;
  }
  // Asked as another type than its own (a prefab as text): its endings must allow it.
  if (t != e->natural && AssetTypes::MatchLength(*t, AssetPath::FileName(e->file)) == 0) {
    Log::Debug("bundle {}: \"{}\" is not a {}", file_.string(), name, t->name);
    return nullptr;
  }
  return LoadEntryAs(*e, *t);
}

std::shared_ptr<Asset> AssetBundle::LoadEntry(size_t index) {
  if (index >= entries_.size() || !entries_[index].natural) return nullptr;
  return LoadEntryAs(entries_[index], *entries_[index].natural);
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets() {
  std::vector<std::shared_ptr<Asset>> out;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (auto a = LoadEntry(i)) out.push_back(std::move(a));
  return out;
}

// The request shares ownership of the bundle, so it cannot be destroyed while the request exists,
// though it can still be unloaded; Step checks for that.
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, std::type_index type) {
  auto req = std::make_shared<AssetBundleRequest>(shared_from_this(), std::string(name), type, false);
  Assets::current().Enqueue(req);
  return req;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync() {
  // The empty name and the Asset type only fill the parameters: with `all` set, Step reads
  // neither.
  auto req = std::make_shared<AssetBundleRequest>(shared_from_this(), std::string(), typeid(Asset), true);
  Assets::current().Enqueue(req);
  return req;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (archive_) {
    zip_discard(archive_);
    archive_ = nullptr;
  }
  // Whoever took an asset holds it; the bundle only lets go of its own hold.
  (void)unloadAllLoadedObjects;
  taken_.clear();
  // Assets::current() needs a current world, and a bundle may be unloaded after the world is gone.
  if (World::currentOrNull()) Assets::current().RemoveBundle(this);
}

size_t AssetBundle::ReleaseUnused() {
  // A count of 1 means that taken_ has the only reference. The next request for such an asset
  // decodes the entry again.
  return std::erase_if(taken_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

// Opens the file in a single step. A failed open also ends the request, with a null bundle.
bool AssetBundleCreateRequest::Step() {
  bundle_ = AssetBundle::LoadFromFile(file_);
  return true;
}

AssetBundleRequest::AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string name, std::type_index type,
                                       bool all)
    : bundle_(std::move(bundle)), name_(std::move(name)), type_(type), all_(all) {}

bool AssetBundleRequest::Step() {
  if (!bundle_ || !bundle_->isLoaded()) {
    Log::Debug("bundle request ended: the bundle is unloaded");
    return true;
  }
  if (!all_) {
    if (auto a = bundle_->LoadAsset(name_, type_)) assets_.push_back(std::move(a));
    return true;
  }
  // At least one entry per step, or a setting of 0 would leave next_ in place and the request
  // would never end. The budget counts entries tried, not assets gained: 10 entries at 4 per step
  // end in the third, with next_ at 4, 8 and 10 and progress at 0.4, 0.8 and 1.
  int budget = std::max(1, Assets::current().settings().asyncAssetsPerFrame);
  for (; budget > 0 && next_ < bundle_->entryCount(); --budget)
    if (auto a = bundle_->LoadEntry(next_++)) assets_.push_back(std::move(a));
  SetProgress(bundle_->entryCount() ? float(next_) / float(bundle_->entryCount()) : 1.0f);
  return next_ >= bundle_->entryCount();
}

}  // namespace eng
