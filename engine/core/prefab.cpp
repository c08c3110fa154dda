/*
 * Writes a tree of game objects as a JSON document and builds trees back from one. Saving recurses
 * through SaveObject, whose context turns object pointers into paths, prefab names or ids. Loading
 * recurses through BuildObject, which queues references; they are looked up once the whole tree
 * exists, before construction is ended. PrefabLibrary keeps templates by name together with their
 * documents, and loads absent ones through its source. Instantiate is itself a load, of a
 * template's stored document or of one freshly saved from the original.
 */
#include "engine/core/prefab.h"

#include <iterator>
#include <sstream>

#include "engine/core/file_text.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {
namespace {

// ---- paths ----------------------------------------------------------------

std::string Segment(const Transform* child) {
  // A path element is the child's name, with #k added when k earlier siblings share it: three
  // children named B become B, B#1 and B#2.
  const Transform* p = child->parent();
  const std::string& name = child->gameObject()->name();
  int k = 0;
  if (p)
    for (const Transform* s : p->children()) {
      if (s == child) break;
      if (s->gameObject()->name() == name) ++k;
    }
  // A name that itself contains '#' gets a suffix even for k = 0. "A#2" is written "A#2#0", which
  // ParseSegment splits at the last '#' back into "A#2" and 0.
  if (k == 0 && name.find('#') == std::string::npos) return name;
  return name + "#" + std::to_string(k);
}

// Splits "B#1" into ("B", 1); a name without a numeric suffix is taken whole.
std::pair<std::string_view, int> ParseSegment(std::string_view s) {
  size_t hash = s.rfind('#');
  if (hash != std::string_view::npos && hash + 1 < s.size()) {
    int k = 0;
    bool digits = true;
    for (char c : s.substr(hash + 1)) {
      // The limit on k keeps the int from overflowing: a further digit is refused once k exceeds
      // 100000, and the text is then taken whole as a name.
      if (c < '0' || c > '9' || k > 100000) {
        digits = false;
        break;
      }
      k = k * 10 + (c - '0');
    }
    // "B#" and "B#x" do not get here with digits set, so they are names in full.
    if (digits) return {s.substr(0, hash), k};
  }
  return {s, 0};
}

// Walks down one segment at a time and returns null at the first segment without a match. An empty
// path is the root itself.
GameObject* FindByPath(GameObject* root, std::string_view path) {
  GameObject* cur = root;
  while (cur && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    auto [name, k] = ParseSegment(seg);
    GameObject* next = nullptr;
    // k counts down only on children whose name matches, so "B#1" passes over the first B and
    // takes the second.
    for (Transform* c : cur->transform()->children())
      if (c->gameObject()->name() == name && k-- == 0) {
        next = c->gameObject();
        break;
      }
    cur = next;
  }
  return cur;
}

// Uses the same numbering as Segment, counted among the components of one type on the object.
// FindComponent reads it back.
std::string ComponentSpec(const Component* c) {
  const GameObject* g = c->gameObject();
  const std::string& tn = c->type()->name;
  int k = 0;
  for (const auto& o : g->components()) {
    if (o.get() == c) break;
    if (o->type() && o->type()->name == tn) ++k;
  }
  return k == 0 ? tn : tn + "#" + std::to_string(k);
}

// A number is a position in components(); a text is a full or short type name with an optional #k.
// Null means that nothing matched.
Component* FindComponent(GameObject* g, const Json& spec) {
  if (spec.is_number_integer()) {
    int64_t i = spec.get<int64_t>();
    // The range is checked on the signed 64-bit value, before the cast to size_t could turn a
    // negative into a huge index.
    return (i >= 0 && i < int64_t(g->components().size())) ? g->components()[size_t(i)].get() : nullptr;
  }
  if (!spec.is_string()) return nullptr;
  auto [name, k] = ParseSegment(spec.get_ref<const std::string&>());
  for (const auto& c : g->components()) {
    const TypeInfo* t = c->type();
    if (t && (t->name == name || t->shortName == name) && k-- == 0) return c.get();
  }
  return nullptr;
}

// ---- writing --------------------------------------------------------------

class PrefabSaveContext : public SaveContext {
 public:
  // copy decides what becomes of a reference that leads neither into the tree nor to a template:
  // kept as an id when true, dropped when false.
  PrefabSaveContext(const GameObject* root, bool copy) : root_(root), copy_(copy) {}

  // Tries the forms in order: a path inside the saved tree, then a prefab name, then an id for
  // copies, else null. The path comes first so that a loaded copy refers to its own objects rather
  // than to the original's.
  Json WriteReference(const Object* target) override {
    if (!target) return nullptr;
    const GameObject* g = dynamic_cast<const GameObject*>(target);
    const Component* comp = nullptr;
    if (!g) {
      comp = dynamic_cast<const Component*>(target);
      if (!comp) return nullptr;
      g = comp->gameObject();
    }
    Json j = Json::object();
    if (g->transform()->IsChildOf(root_->transform())) {
      j["ref"] = PathBelow(root_, g);
    } else if (std::string name = TemplateOf(g, j); !name.empty()) {
      // j now holds the prefab name and, for a descendant, its path
    } else if (copy_) {
      j = Json::object();
      // The id names the target itself, even when that is a component, so no "component" member is
      // added. It means something only in this process and while the target lives.
      j["id"] = target->instanceId();
      return j;
    } else {
      Log::Debug("{}: a reference to {} outside the prefab is not saved", root_->name(), g->name());
      return nullptr;
    }
    if (comp) j["component"] = ComponentSpec(comp);
    return j;
  }

  static std::string PathBelow(const GameObject* root, const GameObject* g) {
    std::string path;
    // Climbs from g and puts each parent's segment in front. For the root the path stays empty,
    // which FindByPath reads as the starting object.
    for (const Transform* t = g->transform(); t && t != root->transform(); t = t->parent())
      path = path.empty() ? Segment(t) : Segment(t) + "/" + path;
    return path;
  }

 private:
  // Fills j only when g belongs to a template of the library, and returns an empty name otherwise.
  // A hand two levels below the root of "orc" gives {"prefab": "orc", "ref": "Arm/Hand"}.
  std::string TemplateOf(const GameObject* g, Json& j) {
    PrefabLibrary* lib = World::current().findService<PrefabLibrary>();
    if (!lib) return {};
    const GameObject* top = g->transform()->root()->gameObject();
    std::string name = lib->NameOf(top);
    if (name.empty()) return {};
    j["prefab"] = name;
    if (top != g) j["ref"] = PathBelow(top, g);
    return name;
  }

  const GameObject* root_;
  bool copy_;
};

// Writes one object and, through recursion, everything below it. Components and children keep
// their order, because the #k suffixes in references count along it.
Json SaveObject(const GameObject* g, SaveContext& ctx) {
  Json j = Json::object();
  j["name"] = g->name();
  j["tag"] = g->tag();
  j["layer"] = g->layer();
  j["active"] = g->activeSelf();
  Json t = Json::object();
  const Transform* tr = g->transform();
  // Written only for a type other than the plain Transform; BuildObject takes a missing "$type" to
  // mean the plain one.
  if (tr->type() != &Transform::StaticType()) t["$type"] = tr->type()->name;
  SaveFieldsTo(tr, tr->type()->FieldChain(), t, ctx);
  j["transform"] = std::move(t);
  Json comps = Json::array();
  for (const auto& c : g->components()) {
    // The transform has its own member above, and a component without a registered type has no
    // name by which loading could find it.
    if (c.get() == tr || !c->type()) continue;
    Json cj = Json::object();
    cj["$type"] = c->type()->name;
    cj["$enabled"] = c->enabled();
    SaveFieldsTo(c.get(), c->type()->FieldChain(), cj, ctx);
    comps.push_back(std::move(cj));
  }
  j["components"] = std::move(comps);
  Json kids = Json::array();
  for (const Transform* ch : tr->children()) kids.push_back(SaveObject(ch->gameObject(), ctx));
  j["children"] = std::move(kids);
  return j;
}

// ---- reading --------------------------------------------------------------

class PrefabLoadContext : public LoadContext {
 public:
  explicit PrefabLoadContext(std::string source) : LoadContext(std::move(source), LogLevel::Warning) {}

  void ReadReference(const Json& j, std::function<void(Object*)> assign) override {
    // Null is assigned at once. A malformed reference is reported and also assigned null; anything
    // else waits, as its target may not be built yet.
    if (j.is_null()) {
      assign(nullptr);
      return;
    }
    if (!j.is_object() || !(j.contains("ref") || j.contains("prefab") || j.contains("id"))) {
      Report("expected a reference ({\"ref\": path}, {\"prefab\": name} or null)");
      assign(nullptr);
      return;
    }
    // Path() is stored as well, so that a report made later still names the place where the
    // reference was read.
    pending_.push_back({j, std::move(assign), Path()});
  }

  void Resolve(GameObject* root) {
    for (auto& p : pending_) {
      Push(p.path);
      // Target may load another prefab. That load has a context of its own, so this list is not
      // changed by it.
      p.assign(Target(root, p.json));
      Pop();
    }
    pending_.clear();
  }

 private:
  Object* Target(GameObject* root, const Json& j) {
    if (j.contains("id")) {
      // The parser stores non-negative integers as unsigned, and instanceId() is unsigned too, so
      // a negative or fractional id is refused here.
      if (!j["id"].is_number_unsigned()) {
        Report("bad object id");
        return nullptr;
      }
      // An id whose object has since been destroyed resolves to null without a report.
      return Object::Resolve(ObjectId::FromPacked(j["id"].get<uint64_t>()));
    }
    // "ref" is followed from the root being loaded or, when "prefab" is given, from that
    // template's root. {"prefab": "orc"} alone therefore means the root object of the template.
    GameObject* base = root;
    if (j.contains("prefab")) {
      if (!j["prefab"].is_string()) {
        Report("prefab name must be a text");
        return nullptr;
      }
      // Get loads the prefab if needed, so resolving one reference can pull in a chain of others.
      // A prefab that names itself while loading gets null.
      base = PrefabLibrary::current().Get(j["prefab"].get<std::string>());
      if (!base) {
        Report(fmt::format("missing prefab \"{}\"", j["prefab"].get<std::string>()));
        return nullptr;
      }
    }
    GameObject* g = base;
    if (j.contains("ref")) {
      if (!j["ref"].is_string()) {
        Report("reference path must be a text");
        return nullptr;
      }
      g = FindByPath(base, j["ref"].get<std::string>());
      if (!g) {
        Report(fmt::format("no object at \"{}\"", j["ref"].get<std::string>()));
        return nullptr;
      }
    }
    if (j.contains("component")) {
      Component* c = FindComponent(g, j["component"]);
      if (!c) Report(fmt::format("no component {} on \"{}\"", j["component"].dump(), g->name()));
      return c;
    }
    return g;
  }

  // A reference that has been read but not yet looked up, with its own copy of the JSON.
  struct Pending {
    Json json;
    std::function<void(Object*)> assign;
    std::string path;
  };
  std::vector<Pending> pending_;
};

// Deeper than any real object tree; a document nested past it (a broken or
// hostile file) would otherwise exhaust the stack of every walk of the tree.
constexpr int kMaxTreeDepth = 256;

// Creates the object for j and then its subtree. Null is returned only when j is not a JSON
// object; other bad members are reported and skipped, and the rest still loads.
GameObject* BuildObject(const Json& j, Transform* parent, Scene* scene, PrefabLoadContext& ctx,
                        const std::string& fallbackName, int depth = 0) {
  if (!j.is_object()) {
    ctx.Report("expected an object");
    return nullptr;
  }
  static const std::initializer_list<std::string_view> kObjectKeys = {"name",      "tag",        "layer",   "active",
                                                                      "transform", "components", "children"};
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (std::string_view k : kObjectKeys) known |= it.key() == k;
    if (!known) {
      ctx.Push(it.key());
      ctx.Report("unknown member of an object");
      ctx.Pop();
    }
  }
  std::string name = fallbackName;
  if (j.contains("name")) {
    if (j["name"].is_string()) name = j["name"].get<std::string>();
    else ctx.Report("name must be a text");
  }
  // The transform type has to be settled first, because CreateObject takes it. A "$type" that is
  // unknown, not a transform or not creatable is reported, and the plain Transform is used.
  const TypeInfo* ttype = &Transform::StaticType();
  const Json* tj = j.contains("transform") ? &j["transform"] : nullptr;
  if (tj && tj->is_object() && tj->contains("$type")) {
    const Json& tn = (*tj)["$type"];
    const TypeInfo* t = tn.is_string() ? TypeRegistry::Find(tn.get<std::string>()) : nullptr;
    if (t && t->IsA(Transform::StaticType()) && t->create) ttype = t;
    else ctx.Report(fmt::format("{}: unknown transform type {}", name, tn.dump()));
  }
  GameObject* g = World::current().CreateObject(name, scene, ttype);
  ctx.Push(name);
  if (j.contains("tag")) {
    if (j["tag"].is_string()) g->setTag(j["tag"].get<std::string>());
    else ctx.Report("tag must be a text");
  }
  if (j.contains("layer")) {
    const Json& l = j["layer"];
    // The range is tested on the 64-bit value, so a huge number cannot wrap into a valid layer in
    // the cast to int.
    if (l.is_number_integer() && l.get<int64_t>() >= 0 && l.get<int64_t>() < 32) g->setLayer(int(l.get<int64_t>()));
    else ctx.Report("layer must be a number from 0 to 31");
  }
  if (parent) g->transform()->SetParent(parent, false);
  if (tj) {
    ctx.Push("transform");
    if (tj->is_object()) LoadFieldsFrom(g->transform(), ttype->FieldChain(), *tj, ctx, {"$type"});
    else ctx.Report("expected an object");
    ctx.Pop();
  }
  if (j.contains("active")) {
    if (j["active"].is_boolean()) g->SetActive(j["active"].get<bool>());
    else ctx.Report("active must be true or false");
  }
  if (j.contains("components")) {
    const Json& comps = j["components"];
    if (!comps.is_array()) ctx.Report("components must be a list");
    // The array test is repeated in the loop condition because size() of a JSON object counts its
    // members; a wrong kind of value is reported once and not walked.
    for (size_t i = 0; comps.is_array() && i < comps.size(); ++i) {
      const Json& cj = comps[i];
      ctx.Push(fmt::format("components.{}", i));
      // Stays null for an entry that is refused, so one bad component is reported and the ones
      // after it still load.
      const TypeInfo* type = nullptr;
      if (!cj.is_object() || !cj.contains("$type") || !cj["$type"].is_string()) {
        ctx.Report("a component needs a \"$type\"");
      } else if (!(type = TypeRegistry::Find(cj["$type"].get<std::string>()))) {
        ctx.Report(fmt::format("unknown component type \"{}\"", cj["$type"].get<std::string>()));
      } else if (type->IsA(Transform::StaticType())) {
        ctx.Report("a transform belongs in \"transform\"");
        type = nullptr;
      } else if (!type->create) {
        ctx.Report(fmt::format("component type \"{}\" cannot be created", type->name));
        type = nullptr;
      }
      if (type) {
        Component* c = g->AddComponent(*type);
        if (cj.contains("$enabled")) {
          if (cj["$enabled"].is_boolean()) c->setEnabled(cj["$enabled"].get<bool>());
          else ctx.Report("$enabled must be true or false");
        }
        // The two names listed are members handled here, not fields of the component.
        LoadFieldsFrom(c, type->FieldChain(), cj, ctx, {"$type", "$enabled"});
      }
      ctx.Pop();
    }
  }
  if (j.contains("children")) {
    const Json& kids = j["children"];
    if (!kids.is_array()) ctx.Report("children must be a list");
    // The root has depth 0, so objects at depth 255 are the last ones built: their children are
    // reported and left out, which makes 256 levels in all.
    if (kids.is_array() && !kids.empty() && depth + 1 >= kMaxTreeDepth)
      ctx.Report(fmt::format("children nested deeper than {} levels are left out", kMaxTreeDepth));
    else
      for (size_t i = 0; kids.is_array() && i < kids.size(); ++i)
        BuildObject(kids[i], g->transform(), scene, ctx, "GameObject", depth + 1);
  }
  ctx.Pop();
  return g;
}

}  // namespace

Json Prefab::Save(const GameObject* root) {
  if (!root) return nullptr;
  // With copy false, a reference that leads outside the tree and to no template is saved as null,
  // because an id would mean nothing in another run.
  PrefabSaveContext ctx(root, false);
  return SaveObject(root, ctx);
}

Json Prefab::SaveForCopy(const GameObject* root) {
  if (!root) return nullptr;
  // References to outside objects are kept as ids, so the copy points at the same objects as the
  // original. Such a document is for immediate loading, not for a file.
  PrefabSaveContext ctx(root, true);
  return SaveObject(root, ctx);
}

GameObject* Prefab::Load(const Json& doc, const std::string& source, const PrefabLoadOptions& options) {
  World& world = World::current();
  // This is the one case in which BuildObject returns null, so root can be used below without a
  // check.
  if (!doc.is_object()) {
    Log::Warning("{}: a prefab must be an object", source);
    return nullptr;
  }
  Scene* scene = options.scene;
  // An explicit scene wins, then the parent's scene, then the active one.
  if (!scene) scene = options.parent ? options.parent->gameObject()->scene() : world.activeScene();
  PrefabLoadContext ctx(source);
  // There must be no return between here and EndConstruction. The pairs can nest, because
  // resolving a reference may load another prefab.
  world.BeginConstruction();
  GameObject* root = BuildObject(doc, options.parent, scene, ctx, options.name.value_or("GameObject"));
  // BuildObject uses the option only as a fallback, so it is set again here to override a name in
  // the document.
  if (options.name) root->setName(*options.name);
  // Applied after the transform fields have been loaded, so that the caller's placement wins.
  if (options.position) root->transform()->setPosition(*options.position);
  if (options.rotation) root->transform()->setRotation(*options.rotation);
  // Needs the complete tree, since a reference may point to an object that comes later in the
  // document.
  ctx.Resolve(root);
  world.EndConstruction(root);
  return root;
}

namespace {
// The document of a file, or nothing (with the reason in the log); `missing`
// is whether the file could not be read at all.
std::optional<Json> ReadDocument(const std::filesystem::path& file, bool* missing = nullptr) {
  const std::string label = file.string();
  std::string text;
  // Not logged here, because callers differ: LoadFile warns, while the library reports a missing
  // prefab at debug level.
  if (!ReadWholeFile(file, text)) {
    if (missing) *missing = true;
    return std::nullopt;
  }
  if (JsonNestingDepth(text) > kMaxJsonDepth) {
    Log::Warning("{}: nested deeper than {} levels; not read", label, kMaxJsonDepth);
    return std::nullopt;
  }
  // The last argument turns exceptions off; bad text then gives a discarded value, which is tested
  // next.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    Log::Warning("{}: not valid JSON", label);
    return std::nullopt;
  }
  return doc;
}
}  // namespace

GameObject* Prefab::LoadFile(const std::filesystem::path& file, const PrefabLoadOptions& options) {
  bool missing = false;
  auto doc = ReadDocument(file, &missing);
  // Only the unreadable file is reported here; ReadDocument has already logged the other failures.
  if (missing) Log::Warning("{}: cannot open prefab", file.string());
  return doc ? Load(*doc, file.string(), options) : nullptr;
}

// ---- library --------------------------------------------------------------

PrefabLibrary& PrefabLibrary::current() { return World::current().service<PrefabLibrary>(); }

void PrefabLibrary::SetDirectory(std::filesystem::path dir) {
  // The directory is captured by value and nothing is read until Get asks for a name. A name may
  // contain slashes: "enemies/orc" is looked up as enemies/orc.prefab.json below dir.
  source_ = [dir](const std::string& name) -> std::optional<std::pair<Json, std::string>> {
    std::filesystem::path file = dir / (name + ".prefab.json");
    auto doc = ReadDocument(file);
    if (!doc) return std::nullopt;
    return std::make_pair(std::move(*doc), file.string());
  };
}

GameObject* PrefabLibrary::Add(const std::string& name, Json doc, const std::string& source) {
  // Adding a name again replaces its template. The old tree is destroyed, so handles to it read
  // empty, and its id is removed from names_.
  if (auto it = entries_.find(name); it != entries_.end()) {
    if (GameObject* old = it->second.root.get()) {
      names_.erase(old->instanceId());
      World::current().DestroyImmediate(old);
    }
    entries_.erase(it);
  }
  // Marks the name for the length of the load, so that Get can refuse a prefab that refers to
  // itself instead of recursing without end.
  loading_[name] = true;
  PrefabLoadOptions o;
  o.scene = World::current().templateScene();
  // The last part of the name: "enemies/orc" gives "orc", and a name without a slash is used
  // whole.
  std::string stem = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
  if (!doc.contains("name")) o.name = stem;
  GameObject* root = Prefab::Load(doc, source.empty() ? name : source, o);
  loading_.erase(name);
  if (!root) return nullptr;
  names_[root->instanceId()] = name;
  // The document is moved only now, after Load has read it, and is kept so that copies can be
  // built from it.
  entries_[name] = Entry{Ref<GameObject>(root), std::move(doc)};
  return root;
}

GameObject* PrefabLibrary::Get(const std::string& name) {
  // An entry whose object was destroyed elsewhere has an empty handle; it falls through and is
  // loaded anew, and Add replaces the stale entry.
  if (auto it = entries_.find(name); it != entries_.end() && it->second.root) return it->second.root.get();
  if (loading_.count(name)) {
    Log::Warning("prefab \"{}\" refers to itself while loading", name);
    return nullptr;
  }
  if (!source_) {
    Log::Debug("no prefab source for \"{}\"", name);
    return nullptr;
  }
  auto found = source_(name);
  if (!found) {
    Log::Debug("missing prefab \"{}\"", name);
    return nullptr;
  }
  return Add(name, std::move(found->first), found->second);
}

// Gives a document only for the root of a current template, not for its descendants. The pointer
// leads into entries_, so do not keep it across Add or Clear. It holds the document as added,
// without later changes to the template object.
const Json* PrefabLibrary::DocumentOf(const GameObject* root) const {
  if (!root) return nullptr;
  auto n = names_.find(root->instanceId());
  if (n == names_.end()) return nullptr;
  auto e = entries_.find(n->second);
  return (e != entries_.end() && e->second.root.get() == root) ? &e->second.doc : nullptr;
}

// Empty for null and for an object that is not a template root; TemplateOf relies on this to tell
// templates from ordinary objects.
std::string PrefabLibrary::NameOf(const GameObject* root) const {
  if (!root) return {};
  auto n = names_.find(root->instanceId());
  return n == names_.end() ? std::string() : n->second;
}

void PrefabLibrary::Clear() {
  // A template may already have been destroyed by other code, in which case its handle gives null
  // and is skipped.
  for (auto& [name, e] : entries_)
    if (GameObject* g = e.root.get()) World::current().DestroyImmediate(g);
  entries_.clear();
  names_.clear();
}

// ---- copies ---------------------------------------------------------------

namespace {
GameObject* Copy(const GameObject* original, PrefabLoadOptions o) {
  World& world = World::current();
  PrefabLibrary* lib = world.findService<PrefabLibrary>();
  // Templates keep their document, so copying one skips writing it out again.
  const Json* doc = lib ? lib->DocumentOf(original) : nullptr;
  // Declared outside the branch because doc may point to it until Load returns.
  Json copy;
  if (!doc) {
    copy = Prefab::SaveForCopy(original);
    doc = &copy;
  }
  o.name = original->name() + "(Clone)";
  // With a parent the scene is left unset, and Load takes the parent's.
  if (original->scene() == world.templateScene() && !o.parent) o.scene = world.activeScene();
  return Prefab::Load(*doc, original->name(), o);
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original) return nullptr;
  PrefabLoadOptions o;
  o.parent = parent;
  const Transform* t = original->transform();
  // Placement is carried over when a parented original is copied without a parent, or when the
  // caller asks for it under a new parent. Otherwise the transform values in the document stand as
  // they are.
  if ((!parent && t->parent()) || (parent && worldPositionStays)) {
    o.position = t->position();
    o.rotation = t->rotation();
  }
  return Copy(original, o);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  if (!original) return nullptr;
  PrefabLoadOptions o;
  o.parent = parent;
  // Load applies these after the document's own transform, so they replace it.
  o.position = position;
  o.rotation = rotation;
  return Copy(original, o);
}

}  // namespace eng
