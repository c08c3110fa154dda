#pragma once
// Assets are shared, named resources (meshes, materials, sprites, clips).
// Prefabs and other documents refer to them by name; the asset layer installs
// a locator per asset type that turns a name into the loaded asset.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace eng {

class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

 private:
  std::string name_;
};

class AssetLocator {
 public:
  using Find = std::function<std::shared_ptr<Asset>(const std::string& name)>;
  // Installs how assets of type A are found by name; replaces an earlier one.
  template <class A>
  static void Install(Find f) { Install(typeid(A), std::move(f)); }
  static void Install(std::type_index type, Find f);
  static void Uninstall(std::type_index type);
  // The asset of type A named `name`, or nothing.
  template <class A>
  static std::shared_ptr<A> Get(const std::string& name) {
    return std::dynamic_pointer_cast<A>(Get(typeid(A), name));
  }
  static std::shared_ptr<Asset> Get(std::type_index type, const std::string& name);

  // Drops cached assets that nothing holds any more; the asset layer installs
  // what that means for its caches.
  static void InstallReleaseUnused(std::function<void()> f);
  static void ReleaseUnused();
};

}  // namespace eng
