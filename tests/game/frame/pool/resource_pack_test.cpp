/*
 * Exercises ResourcePack, which rents objects out of pools by name, takes them back, and looks up
 * atlases by name. The fixture builds pools by hand from a library template, a holder object that
 * serves as parent, and a list of inactive ready objects. A single-instance pool keeps its object
 * listed while it is out; a multi-instance pool unlists it on Rent and lists it again on Return.
 * The closing tests load a pack from a scene document and check when instance() becomes empty.
 */
#include "game/frame/pool/resource_pack.h"

#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "engine/core/world.h"

namespace pooltest {
// Registered so that the JSON templates can name it as "pooltest.Door"; the tests use it to rent
// and return by component.
class Door : public eng::Component {
  ENG_COMPONENT(Door, eng::Component)
 public:
  int opened = 0;
  ENG_FIELDS(Door, opened)
};
ENG_REGISTER(Door)

class Atlas : public eng::Asset {};
}  // namespace pooltest

namespace {

using eng::GameObject;
using eng::Json;
using Orvane::ResourcePack;
using pooltest::Door;

// A resource scene in miniature: templates in the library, a pack with one
// holder object per pool.
class ResourcePackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& lib = eng::PrefabLibrary::current();
    // The library key carries a path, but the template's own name is just "Door", and that short
    // name is what Rent matches.
    lib.Add("Prefabs/Door", Json::parse(R"({"components": [{"$type": "pooltest.Door"}]})"));
    lib.Add("Prefabs/Menu", Json::parse(R"({"components": []})"));
    packObject = GameObject::Create("ResourcePack");
    pack = packObject->AddComponent<ResourcePack>();
    // AddPool hands out references into the table; keep them valid.
    pack->_resource_table.reserve(8);
  }

  // Builds one pool under the pack: "Prefabs/Door" gets a holder named "DoorPool" with `ready`
  // inactive copies below it. The returned reference holds for up to eight pools, the capacity
  // reserved in SetUp; a ninth would move the table.
  ResourcePack::ObjectPool& AddPool(const std::string& name, bool multi, int ready) {
    ResourcePack::ObjectPool p;
    p.prefab = eng::PrefabLibrary::current().Get(name);
    GameObject* holder = GameObject::Create(p.prefab->name() + "Pool");
    holder->transform()->SetParent(packObject->transform());
    p.parent = holder->transform();
    p.is_enable_multi_instance = multi;
    for (int i = 0; i < ready; ++i) {
      GameObject* g = eng::Instantiate(p.prefab.get(), holder->transform());
      g->SetActive(false);
      p.list.emplace_back(g);
    }
    pack->_resource_table.push_back(std::move(p));
    return pack->_resource_table.back();
  }

  // Built with the fixture, before SetUp creates the first object in it. The raw pointers below do
  // not own what they point to.
  eng::World world;
  GameObject* packObject = nullptr;
  ResourcePack* pack = nullptr;
};

TEST_F(ResourcePackTest, SingleInstancePoolHandsOutItsOneObjectEveryTime) {
  struct Case {
    const char* what;
    int ready;
  };
  for (const Case& c : {Case{"filled in the scene", 1}, Case{"made on the first rent", 0}}) {
    SCOPED_TRACE(c.what);
    // clear() keeps the reserved capacity, so the reference from AddPool stays valid in the second
    // case as well. The world is shared by both cases; only the table starts over.
    pack->_resource_table.clear();
    auto& pool = AddPool("Prefabs/Menu", false, c.ready);
    GameObject* first = pack->Rent("Menu");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pack->Rent("Menu"), first);
    EXPECT_EQ(pack->Rent<GameObject>("Menu"), first);
    // With ready = 0 the list began empty, so the first Rent must also have listed the object it
    // made; otherwise the second Rent could not find it again.
    EXPECT_EQ(pool.list.size(), 1u);
    EXPECT_EQ(first->transform()->parent(), pool.parent.get());
    if (c.ready) {
      EXPECT_FALSE(first->activeSelf()) << "handed out as it is; the caller activates it";
    }
  }
}

TEST_F(ResourcePackTest, MultiInstancePoolMakesANewCopyWhenItsReadyObjectIsOut) {
  auto& pool = AddPool("Prefabs/Door", true, 1);
  GameObject* ready = pool.list[0].get();
  GameObject* first = pack->Rent("Door");
  EXPECT_EQ(first, ready);
  // The list of a multi-instance pool holds only what is free to rent, so taking its one object
  // leaves it empty and the next Rent has to instantiate.
  EXPECT_TRUE(pool.list.empty());
  GameObject* second = pack->Rent("Door");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->name(), "Door(Clone)");
  EXPECT_EQ(second->transform()->parent(), pool.parent.get());
  EXPECT_TRUE(pool.list.empty()) << "a new copy is rented out, not kept";
}

TEST_F(ResourcePackTest, ReturnFindsThePoolByTheNameWithoutCloneSuffixes) {
  auto& pool = AddPool("Prefabs/Door", true, 0);
  // Copying a copy appends the suffix twice. Return has to reduce "Door(Clone)(Clone)" to "Door"
  // before it can match the pool, and the object was never rented from this pool at all.
  GameObject* g = eng::Instantiate(eng::Instantiate(pool.prefab.get()));
  ASSERT_EQ(g->name(), "Door(Clone)(Clone)");
  GameObject* elsewhere = GameObject::Create("Stage");
  g->transform()->SetParent(elsewhere->transform());
  g->SetActive(true);

  EXPECT_TRUE(pack->Return(g));
  EXPECT_FALSE(g->activeSelf());
  EXPECT_EQ(g->transform()->parent(), pool.parent.get());
  ASSERT_EQ(pool.list.size(), 1u);
  // The second return still reports success, because the pool is known; it merely finds the object
  // already listed.
  EXPECT_TRUE(pack->Return(g->GetComponent<Door>())) << "by a component, twice";
  EXPECT_EQ(pool.list.size(), 1u) << "returned twice, listed once";
  // The first Rent takes g off the list. The second finds the list empty and makes a new copy; had
  // g been listed twice, it would be handed to two callers.
  EXPECT_EQ(pack->Rent("Door"), g);
  EXPECT_NE(pack->Rent("Door"), g);
}

TEST_F(ResourcePackTest, ReturnToASingleInstancePoolDoesNotListTheObjectAgain) {
  auto& pool = AddPool("Prefabs/Menu", false, 1);
  GameObject* menu = pack->Rent("Menu");
  // Moved out and activated first, so that the checks on parent and active state show Return's
  // work and not the state the object started in.
  menu->transform()->SetParent(nullptr);
  menu->SetActive(true);
  EXPECT_TRUE(pack->Return(menu));
  EXPECT_EQ(pool.list.size(), 1u);
  EXPECT_EQ(menu->transform()->parent(), pool.parent.get());
  EXPECT_FALSE(menu->activeSelf());
}

TEST_F(ResourcePackTest, RentOfAComponentType) {
  auto& doors = AddPool("Prefabs/Door", true, 1);
  auto& menus = AddPool("Prefabs/Menu", true, 1);
  Door* d = pack->Rent<Door>("Door");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->gameObject()->name(), "Door(Clone)");
  EXPECT_TRUE(doors.list.empty());

  // Counted after the successful rent, so that any growth can only come from the two failing ones
  // below. The first meets a ready object without a Door, the second an empty list and a template
  // without a Door.
  const size_t objects = world.objects().size();
  EXPECT_EQ(pack->Rent<Door>("Menu"), nullptr);
  EXPECT_EQ(menus.list.size(), 1u) << "an object without the component stays in its pool";
  // Dropping the list entry does not destroy the object, so the world's count is unaffected by
  // this line.
  menus.list.clear();
  EXPECT_EQ(pack->Rent<Door>("Menu"), nullptr);
  EXPECT_EQ(world.objects().size(), objects) << "and no copy is made that nobody holds";
}

TEST_F(ResourcePackTest, UnknownNamesGiveNothingAndTouchNothing) {
  AddPool("Prefabs/Door", true, 1);
  GameObject* stray = GameObject::Create("Window(Clone)");
  GameObject* holder = GameObject::Create("holder");
  stray->transform()->SetParent(holder->transform());
  // Matching is exact: "door" differs in case, and "Door(Clone)" fails because Rent, unlike
  // Return, does not strip the suffix.
  for (const char* name : {"Window", "", "door", "Door(Clone)"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(pack->Rent(name), nullptr);
    EXPECT_EQ(pack->Rent<Door>(name), nullptr);
  }
  // "Window(Clone)" reduces to "Window", for which there is no pool. A refused object must keep
  // its parent and stay active, since the caller still has it.
  EXPECT_FALSE(pack->Return(stray));
  EXPECT_TRUE(stray->activeSelf());
  EXPECT_EQ(stray->transform()->parent(), holder->transform());
  EXPECT_FALSE(pack->Return(static_cast<GameObject*>(nullptr)));
  // The template's name does match a pool, so the name alone is not enough to accept an object.
  // Listing the template would let Rent hand it out in place of a copy.
  EXPECT_FALSE(pack->Return(pack->_resource_table[0].prefab.get())) << "the template stays a template";
}

TEST_F(ResourcePackTest, ADestroyedReadyObjectIsNotHandedOut) {
  auto& pool = AddPool("Prefabs/Door", true, 2);
  GameObject* second = pool.list[1].get();
  // The entry stays in the list but no longer leads to an object, so Rent has to pass over it and
  // take the next one.
  world.DestroyImmediate(pool.list[0].get());
  EXPECT_EQ(pack->Rent("Door"), second);
}

TEST_F(ResourcePackTest, FirstPoolOfANameWins) {
  // Both pools answer to "Door"; the order of the table decides, so the second one is never
  // reached by name.
  auto& a = AddPool("Prefabs/Door", false, 1);
  AddPool("Prefabs/Door", false, 1);
  EXPECT_EQ(pack->Rent("Door"), a.list[0].get());
}

TEST_F(ResourcePackTest, StripCloneSuffixes) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The suffix is removed wherever it stands, not only at the end: "A(Clone)B" becomes "AB".
  // Nothing else is trimmed, so "Door (Clone)" keeps its space, and a bare "(Clone)" leaves an
  // empty name.
  for (const Case& c : {Case{"Door", "Door"}, Case{"Door(Clone)", "Door"}, Case{"Door(Clone)(Clone)", "Door"},
                        Case{"(Clone)", ""}, Case{"A(Clone)B", "AB"}, Case{"Door (Clone)", "Door "}}) {
    EXPECT_EQ(Orvane::StripCloneSuffixes(c.in), c.out) << c.in;
  }
}

TEST_F(ResourcePackTest, GetAtlasByName) {
  auto a = std::make_shared<pooltest::Atlas>();
  a->setName("UIAtlas");
  auto b = std::make_shared<pooltest::Atlas>();
  b->setName("UIAtlas");
  auto other = std::make_shared<eng::Asset>();
  other->setName("FxAtlas");
  // The null entry comes first to show that the search steps over it. Of the two assets named
  // "UIAtlas" the earlier one, a, is returned.
  pack->_sprite_atlass = {nullptr, other, a, b};
  EXPECT_EQ(pack->GetAtlas<pooltest::Atlas>("UIAtlas"), a);
  EXPECT_EQ(pack->GetAtlas<pooltest::Atlas>("FxAtlas"), nullptr) << "not an atlas of that type";
  EXPECT_EQ(pack->GetAtlas<eng::Asset>("FxAtlas"), other);
  EXPECT_EQ(pack->GetAtlas<eng::Asset>("Missing"), nullptr);
}

TEST(ResourcePackScene, LoadsFromTheResourceSceneDocument) {
  eng::World world;
  eng::PrefabLibrary::current().Add("Door", Json::parse(R"({"components": [{"$type": "pooltest.Door"}]})"));
  auto atlas = std::make_shared<pooltest::Atlas>();
  atlas->setName("UIAtlas");
  // Has to be installed before Load, which turns the name in "_sprite_atlass" into an asset
  // through it. It is removed again right after Load and ahead of the assertions, so a failing one
  // cannot leave it behind for other tests.
  eng::AssetLocator::Install<eng::Asset>(
      [atlas](const std::string& name) -> std::shared_ptr<eng::Asset> { return name == "UIAtlas" ? atlas : nullptr; });
  eng::ScopedLogCapture log;
  // The "ref" paths start at the root object: "Doors" is the pool's parent and "Doors/Door" the
  // inactive ready object below it. Both are children declared in this same document.
  GameObject* root = eng::Prefab::Load(Json::parse(R"({
    "name": "resource",
    "components": [{"$type": "Orvane.ResourcePack",
      "_sprite_atlass": ["UIAtlas"],
      "_resource_table": [
        {"prefab": {"prefab": "Door"}, "parent": {"ref": "Doors", "component": "eng.Transform"}, "is_enable_multi_instance": true,
         "list": [{"ref": "Doors/Door"}]}]}],
    "children": [{"name": "Doors", "children": [{"name": "Door", "active": false,
                                                  "components": [{"$type": "pooltest.Door"}]}]}]
  })"), "resource");
  eng::AssetLocator::Uninstall(typeid(eng::Asset));
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(log.contains("resource:")) << log.text();
  ResourcePack* pack = ResourcePack::instance();
  ASSERT_EQ(pack, root->GetComponent<ResourcePack>());
  EXPECT_EQ(pack->GetAtlas<pooltest::Atlas>("UIAtlas"), atlas);
  GameObject* ready = root->transform()->Find("Doors/Door")->gameObject();
  EXPECT_EQ(pack->Rent("Door"), ready);
  // The only ready object is already out, so this Rent instantiates the library template and
  // places the copy under the parent that the document named.
  Door* made = pack->Rent<Door>("Door");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform()->parent(), root->transform()->Find("Doors"));
}

TEST(ResourcePackScene, InstanceReadsEmptyOnceThePackIsGone) {
  {
    eng::World world;
    GameObject::Create("pack")->AddComponent<ResourcePack>();
    EXPECT_NE(ResourcePack::instance(), nullptr);
  }
  // The closing brace destroyed the world and the pack with it; instance() must then give nullptr
  // and not a dangling pointer.
  EXPECT_EQ(ResourcePack::instance(), nullptr);
}

}  // namespace
