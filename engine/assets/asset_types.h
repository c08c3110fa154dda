#pragma once
// The kinds of asset the asset layer can load, each with the file name endings
// it is stored under and a function that decodes it. The library that owns a
// type registers it (audio clips in engine/audio, textures in engine/render),
// so the asset layer depends on none of them:
//
//   static const eng::AssetTypeRegistrar<AudioClip> kWav(
//       "AudioClip", {".wav"}, [](const eng::AssetSource& s) { return AudioClip::FromWav(s.bytes, s.name); });
//
// A file is loadable as a type when its name ends with one of the type's
// endings; its natural type is the one with the longest matching ending, so
// "Gun.prefab.json" is a prefab while "stage_table.json" is text. Registering
// a type also lets prefab fields of that type (std::shared_ptr<A>) find their
// assets by name through the asset layer.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/asset.h"

namespace eng {

// What a loader is given: the bytes of one stored asset and how to name it.
struct AssetSource {
  std::string path;   // logical path without its ending: "AssetBundles/InApp/Sound/SE_0001"
  std::string name;   // the last component of the path: "SE_0001"
  std::string label;  // where it came from, for messages: a file, or "bundle:entry"
  std::string bytes;
};

using AssetLoader = std::function<std::shared_ptr<Asset>(const AssetSource&)>;

struct AssetTypeInfo {
  std::type_index type = typeid(void);
  std::string name;                     // for messages: "AudioClip"
  std::vector<std::string> extensions;  // with the dot, most specific first: {".prefab.json"}
  AssetLoader load;                     // nullptr (and a message) when the bytes do not decode
};

class AssetTypes {
 public:
  // Adds a type, or replaces the registration of the same C++ type.
  static void Register(AssetTypeInfo info);
  template <class A, class F>
  static void Register(std::string name, std::vector<std::string> extensions, F load) {
    Register(AssetTypeInfo{typeid(A), std::move(name), std::move(extensions),
                           [load = std::move(load)](const AssetSource& s) -> std::shared_ptr<Asset> { return load(s); }});
  }

  static const AssetTypeInfo* Find(std::type_index type);
  template <class A>
  static const AssetTypeInfo* Find() { return Find(typeid(A)); }

  // The length of the ending of `fileName` that makes it loadable as `type`
  // (the longest one), or 0 when it is not.
  static size_t MatchLength(const AssetTypeInfo& type, std::string_view fileName);
  // The natural type of a file, or nullptr when no type takes it.
  static const AssetTypeInfo* ForFile(std::string_view fileName);
  // The file name without the ending of its natural type (or of `type` when given).
  static std::string Stem(std::string_view fileName, const AssetTypeInfo* type = nullptr);

  static std::vector<const AssetTypeInfo*> All();
};

// Registers a type from a static initialiser of the owning library.
template <class A>
struct AssetTypeRegistrar {
  template <class F>
  AssetTypeRegistrar(std::string name, std::vector<std::string> extensions, F load) {
    AssetTypes::Register<A>(std::move(name), std::move(extensions), std::move(load));
  }
};

// Text and binary data: tables, message lists, JSON documents.
class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::string bytes) : bytes_(std::move(bytes)) { setName(std::move(name)); }
  // Exactly as stored.
  const std::string& bytes() const { return bytes_; }
  // The bytes as UTF-8 text, without a leading byte order mark.
  std::string_view text() const;

 private:
  std::string bytes_;
};

}  // namespace eng
