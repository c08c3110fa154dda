// Copying a prefab of 50 objects and 150 components.
#include <benchmark/benchmark.h>

#include "engine/core/prefab.h"
#include "engine/core/world.h"

namespace {

// Times eng::Instantiate on two kinds of source: a template held by the prefab library and an
// object loaded into the world. MakeDocument gives both the same tree, and Spinner and Tint mix
// numbers, a vector, a colour, a string, a list and an object reference so that a copy meets
// varied field types. Each copy is destroyed inside the timed loop, so the figures include
// destruction and the world does not grow.
class Spinner : public eng::Component {
  ENG_COMPONENT(Spinner, eng::Component)
 public:
  float speed = 90;
  eng::Vector3 axis{0, 1, 0};
  eng::Ref<eng::GameObject> target;
  std::vector<int> phases{1, 2, 3};
  ENG_FIELDS(Spinner, speed, axis, target, phases)
};
ENG_REGISTER(Spinner)

class Tint : public eng::Component {
  ENG_COMPONENT(Tint, eng::Component)
 public:
  eng::Color color = eng::Color::white();
  std::string label = "tint";
  bool flag = true;
  ENG_FIELDS(Tint, color, label, flag)
};
ENG_REGISTER(Tint)

// A root with 49 descendants in a few branches; every object has a Spinner and
// a Tint (plus its transform): 150 components.
eng::Json MakeDocument() {
  auto node = [](int i) {
    eng::Json n;
    n["name"] = "Node" + std::to_string(i);
    n["transform"] = {{"localPosition", {i, 0, 0}}};
    n["components"] = eng::Json::array(
        {{{"$type", "Spinner"}, {"speed", i}, {"target", {{"ref", ""}}}}, {{"$type", "Tint"}, {"label", "t"}}});
    n["children"] = eng::Json::array();
    return n;
  };
  eng::Json root = node(0);
  // Seven branches of one node and six children, plus the root, make 1 + 7 * 7 = 50 objects. The
  // last branch, b = 6, holds Node43 to Node49. A branch gets its children before it is pushed,
  // because push_back stores a copy.
  for (int b = 0; b < 7; ++b) {
    eng::Json branch = node(1 + b * 7);
    for (int k = 1; k < 7; ++k) branch["children"].push_back(node(1 + b * 7 + k));
    root["children"].push_back(branch);
  }
  return root;
}

void BM_InstantiateTemplate(benchmark::State& state) {
  eng::World world;
  eng::GameObject* tpl = eng::PrefabLibrary::current().Add("Tree", MakeDocument());
  for (auto _ : state) {
    eng::GameObject* g = eng::Instantiate(tpl);
    benchmark::DoNotOptimize(g);
    world.DestroyImmediate(g);
  }
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

void BM_InstantiateLiveObject(benchmark::State& state) {
  eng::World world;
  eng::GameObject* live = eng::Prefab::Load(MakeDocument(), "tree");
  for (auto _ : state) {
    eng::GameObject* g = eng::Instantiate(live);
    benchmark::DoNotOptimize(g);
    world.DestroyImmediate(g);
  }
}
BENCHMARK(BM_InstantiateLiveObject)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
