/*
 * Builds animator controllers from JSON and computes the hashes by which states and parameters are
 * looked up. A registered loader parses the asset text and hands it to FromJson, which reads
 * leniently: a bad entry is skipped or given a default, and reading goes on. State exits are
 * collected while a layer is read and linked once its states are known. Finish then sets the
 * hashes and adds the state and speed parameters if needed, so lookups by hash work only after it
 * has run.
 */
#include "engine/anim/animator_controller.h"

#include "engine/assets/asset_types.h"
#include "engine/core/log.h"

namespace eng {

// Hashes byte by byte with unsigned arithmetic that wraps on overflow. The result is reinterpreted
// as signed, so a valid id can be negative and its sign says nothing. Bytes are taken as they are,
// which makes names case-sensitive.
int AnimatorNameHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return int(int32_t(h));
}

// Accepts either form of name: in a layer called Base Layer, both Base Layer.Walk and Walk find
// the same state. The first match in list order wins.
int AnimatorLayerDef::FindState(int hash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].fullPathHash == hash || states[i].nameHash == hash) return int(i);
  return -1;
}

// Numbers are not checked for duplicates on reading; the first state holding the number wins.
int AnimatorLayerDef::FindNumber(int number) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].number == number) return int(i);
  return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].nameHash == nameHash) return int(i);
  return -1;
}

void AnimatorController::Finish() {
  for (auto& p : parameters) p.nameHash = AnimatorNameHash(p.name);
  auto ensure = [this](const std::string& name, AnimatorParameterType type, float def) {
    // A declared parameter keeps its own type and default, and an empty name adds nothing. The
    // search compares hashes, so those of the declared parameters must be set before this runs.
    if (name.empty() || FindParameter(AnimatorNameHash(name)) >= 0) return;
    AnimatorParameter p;
    p.name = name;
    p.nameHash = AnimatorNameHash(name);
    p.type = type;
    p.defaultFloat = def;
    parameters.push_back(p);
  };
  ensure(stateParameter, AnimatorParameterType::Int, 0);
  // The default of 1 leaves playback at its normal rate until something writes the parameter.
  ensure(speedParameter, AnimatorParameterType::Float, 1);
  for (auto& layer : layers)
    for (auto& s : layer.states) {
      s.fullPath = layer.name + "." + s.name;
      s.nameHash = AnimatorNameHash(s.name);
      s.fullPathHash = AnimatorNameHash(s.fullPath);
    }
}

namespace {

float Number(const Json& j, const char* key, float def, const std::string& where) {
  if (!j.contains(key)) return def;
  if (!j[key].is_number()) {
    Log::Warning("{}: \"{}\" must be a number", where, key);
    return def;
  }
  return float(j[key].get<double>());
}

std::string Text(const Json& j, const char* key, const std::string& def, const std::string& where) {
  if (!j.contains(key)) return def;
  if (!j[key].is_string()) {
    Log::Warning("{}: \"{}\" must be a text", where, key);
    return def;
  }
  return j[key].get<std::string>();
}

bool ReadParameter(const Json& j, const std::string& where, AnimatorParameter& p) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
    Log::Warning("{}: a parameter needs a name", where);
    return false;
  }
  p.name = j["name"].get<std::string>();
  std::string type = Text(j, "type", "float", where);
  if (type == "float") {
    p.type = AnimatorParameterType::Float;
    p.defaultFloat = Number(j, "default", 0, where);
  } else if (type == "int") {
    p.type = AnimatorParameterType::Int;
    // Fractions are cut off toward zero: 2.7 becomes 2.
    p.defaultInt = int(Number(j, "default", 0, where));
  } else if (type == "bool" || type == "trigger") {
    p.type = type == "bool" ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger;
    p.defaultBool = j.contains("default") && j["default"].is_boolean() && j["default"].get<bool>();
  } else {
    Log::Warning("{}: unknown parameter type \"{}\"", where, type);
    return false;
  }
  return true;
}

// A text looks up a clip asset; an object is read in place and given the state's name. Null is
// accepted without a warning, and the state then has no clip and shows the default values.
std::shared_ptr<AnimationClip> ReadClip(const Json& j, const std::string& stateName, const std::string& where) {
  if (j.is_string()) {
    auto clip = AssetLocator::Get<AnimationClip>(j.get<std::string>());
    if (!clip) Log::Warning("{}: missing clip \"{}\"", where, j.get<std::string>());
    return clip;
  }
  if (j.is_object()) return AnimationClip::FromJson(j, stateName, where);
  if (!j.is_null()) Log::Warning("{}: \"clip\" names a clip or holds one", where);
  return nullptr;
}

// exits is scratch space reused from layer to layer: it must arrive empty, and is emptied again
// once its entries are linked.
void ReadLayer(const Json& j, size_t index, const std::string& label, AnimatorLayerDef& layer,
               std::vector<std::pair<size_t, Json>>& exits) {
  std::string where = fmt::format("{}: layers.{}", label, index);
  layer.name = Text(j, "name", index == 0 ? "Base Layer" : fmt::format("Layer {}", index), where);
  layer.weight = Number(j, "weight", 1, where);
  if (!j.contains("states") || !j["states"].is_array()) {
    Log::Warning("{}: a layer needs a list of states", where);
    return;
  }
  for (size_t i = 0; i < j["states"].size(); ++i) {
    const Json& s = j["states"][i];
    std::string at = fmt::format("{}.states.{}", where, i);
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
      Log::Warning("{}: a state needs a name", at);
      continue;
    }
    AnimatorStateDef st;
    st.name = s["name"].get<std::string>();
    bool duplicate = false;
    // Exits and the default state refer to states by name, so names within a layer must stay
    // unique.
    for (const auto& other : layer.states) duplicate |= other.name == st.name;
    if (duplicate) {
      Log::Warning("{}: a second state named \"{}\" is ignored", at, st.name);
      continue;
    }
    if (s.contains("number")) {
      if (s["number"].is_number_integer()) st.number = s["number"].get<int>();
      else Log::Warning("{}: \"number\" must be an integer", at);
    }
    st.speed = Number(s, "speed", 1, at);
    st.blend = Number(s, "blend", -1, at);
    if (s.contains("clip")) st.clip = ReadClip(s["clip"], st.name, at + ".clip");
    // Stores the index the state is about to get, so this must come before push_back. The loop
    // index would not do: if entry 0 was skipped, entry 1 is stored as state 0.
    if (s.contains("exit")) exits.emplace_back(layer.states.size(), s["exit"]);
    layer.states.push_back(std::move(st));
  }
  // Exits name states that may come later in the list.
  for (auto& [stateIndex, e] : exits) {
    AnimatorStateDef& st = layer.states[stateIndex];
    std::string at = fmt::format("{}: state \"{}\" exit", where, st.name);
    std::string to = e.is_object() ? Text(e, "to", "", at) : "";
    int target = -1;
    for (size_t k = 0; k < layer.states.size(); ++k)
      if (layer.states[k].name == to) target = int(k);
    if (target < 0) {
      Log::Warning("{}: no state \"{}\" to go to", at, to);
      continue;
    }
    AnimatorStateDef::Exit x;
    x.target = target;
    // Left out, the exit is taken at normalised time 1, after one full pass, and a blend of -1
    // defers to the target state's blend and then the controller's.
    x.at = Number(e, "at", 1, at);
    x.blend = Number(e, "blend", -1, at);
    st.exit = x;
  }
  exits.clear();
  std::string def = Text(j, "defaultState", "", where);
  if (!def.empty()) {
    layer.defaultState = -1;
    for (size_t k = 0; k < layer.states.size(); ++k)
      if (layer.states[k].name == def) layer.defaultState = int(k);
    if (layer.defaultState < 0) {
      Log::Warning("{}: no default state \"{}\"; the first is used", where, def);
      layer.defaultState = 0;
    }
  }
}

}  // namespace

// Returns null only for a document that is not an object; other mistakes still give a controller,
// if perhaps an empty one.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& doc, std::string name,
                                                                 const std::string& label) {
  if (!doc.is_object()) {
    Log::Warning("{}: a controller is an object", label);
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  c->setName(std::move(name));
  c->stateParameter = Text(doc, "stateParameter", c->stateParameter, label);
  c->speedParameter = Text(doc, "speedParameter", c->speedParameter, label);
  c->defaultBlend = Number(doc, "blend", c->defaultBlend, label);
  if (doc.contains("parameters") && doc["parameters"].is_array())
    for (size_t i = 0; i < doc["parameters"].size(); ++i) {
      AnimatorParameter p;
      if (ReadParameter(doc["parameters"][i], fmt::format("{}: parameters.{}", label, i), p))
        c->parameters.push_back(std::move(p));
    }
  if (doc.contains("layers") && doc["layers"].is_array()) {
    std::vector<std::pair<size_t, Json>> exits;
    for (size_t i = 0; i < doc["layers"].size(); ++i) {
      // A skipped entry takes no layer index, so the number in messages can differ from the
      // layer's index at run time.
      if (!doc["layers"][i].is_object()) {
        Log::Warning("{}: layers.{} is not an object", label, i);
        continue;
      }
      AnimatorLayerDef layer;
      ReadLayer(doc["layers"][i], i, label, layer, exits);
      c->layers.push_back(std::move(layer));
    }
  }
  if (c->layers.empty()) Log::Warning("{}: a controller without layers animates nothing", label);
  c->Finish();
  return c;
}

namespace {
const AssetTypeRegistrar<AnimatorController> kController(
    "AnimatorController", {".controller.json"}, [](const AssetSource& s) {
      // The last argument turns exceptions off, so malformed text comes back as a discarded value
      // to test for.
      Json doc = Json::parse(s.bytes, nullptr, false);
      if (doc.is_discarded()) {
        Log::Warning("{}: not valid JSON", s.label);
        return std::shared_ptr<AnimatorController>();
      }
      return AnimatorController::FromJson(doc, s.name, s.label);
    });
}  // namespace

}  // namespace eng
