/*
 * Builds UI hierarchies, from a JSON document and from code, and checks what the engine derives
 * from them. The first test follows a document through loading, saving and instantiating, with its
 * sprite name and object references resolved on the way. The second rebuilds the canvas system and
 * reads the resulting vertices and batches. The third runs a frame so that canvases attach to
 * cameras, then collects the triangles due on each camera. Rebuilding or running a frame has to
 * come before reading the output, since both produce what is read.
 */
#include "canvas_fixture.h"
#include "engine/canvas/atlas_builder.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/core/prefab.h"
#include "engine/render/overlay.h"

using namespace eng;
using canvas_test::CanvasTest;
using canvas_test::Element;
using canvas_test::RT;

TEST_F(CanvasTest, MenusLoadFromPrefabDocuments) {
  // The document refers to its sprite by name alone, so the atlas must be installed as a locator
  // before the load for the Image to find it.
  auto atlas = BuildSpriteAtlas("UIAtlas", {{"icon40_rewardMoney", Texture::Create("s", 8, 8), {}, {}}}, {});
  SpriteAtlas::InstallLocators({atlas});
  // Enum fields are stored as numbers: image type 3 loads as Filled, fillMethod 4 as Radial360,
  // alignment 5 as MiddleRight and movementType 2 as Clamped. Reordering one of those enums would
  // change the meaning of stored documents. A ref gives a path from the root object plus a
  // component type, so the button inside Coin still names "Coin" to reach the Image beside it.
  Json doc = Json::parse(R"({
    "name": "Canvas_Coin",
    "transform": {"$type": "eng.RectTransform"},
    "components": [
      {"$type": "eng.Canvas", "renderMode": 0, "sortingOrder": 3},
      {"$type": "eng.CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1},
      {"$type": "eng.CanvasGroup", "alpha": 0.5}
    ],
    "children": [
      {"name": "Coin", "transform": {"$type": "eng.RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                                     "pivot": [0, 1], "anchoredPosition": [20, -20], "sizeDelta": [96, 96]},
       "components": [
         {"$type": "eng.Image", "sprite": "icon40_rewardMoney", "type": 3, "fillMethod": 4, "fillOrigin": 2,
          "fillAmount": 0.25, "color": [1, 0.8, 0, 1]},
         {"$type": "eng.Button", "targetGraphic": {"ref": "Coin", "component": "eng.Image"}, "pressScale": 0.9}
       ]},
      {"name": "CoinNum", "transform": {"$type": "eng.RectTransform", "sizeDelta": [400, 80]},
       "components": [{"$type": "eng.Text", "text": "12345", "fontSize": 60, "alignment": 5}]},
      {"name": "List", "transform": {"$type": "eng.RectTransform"},
       "components": [
         {"$type": "eng.Image"}, {"$type": "eng.RectMask2D"},
         {"$type": "eng.ScrollRect", "content": {"ref": "List/Content", "component": "eng.RectTransform"}, "horizontal": false, "movementType": 2}
       ],
       "children": [{"name": "Content", "transform": {"$type": "eng.RectTransform"},
                     "components": [{"$type": "eng.VerticalLayoutGroup", "spacing": 12,
                                     "padding": {"left": 4, "top": 8}},
                                    {"$type": "eng.ContentSizeFitter", "verticalFit": 2}]}]},
      {"name": "Gauge", "transform": {"$type": "eng.RectTransform"},
       "components": [{"$type": "eng.Slider", "maxValue": 10, "value": 4, "wholeNumbers": true}]},
      {"name": "Sound", "transform": {"$type": "eng.RectTransform"},
       "components": [{"$type": "eng.Toggle", "isOn": false}]}
    ]})");
  // Capture has to start before the load. The check below searches the log for the document's
  // name, so a message that mentions it fails the test even when an object is returned.
  ScopedLogCapture log;
  GameObject* root = Prefab::Load(doc, "Canvas_Coin.prefab.json");
  ASSERT_TRUE(root);
  EXPECT_FALSE(log.contains("Canvas_Coin.prefab.json")) << log.text();
  EXPECT_TRUE(RT(root));
  EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 3);
  EXPECT_EQ(root->GetComponent<CanvasScaler>()->matchWidthOrHeight, 1.0f);
  GameObject* coin = root->transform()->Find("Coin")->gameObject();
  auto* img = coin->GetComponent<Image>();
  EXPECT_EQ(img->sprite, atlas->GetSprite("icon40_rewardMoney"));
  EXPECT_EQ(img->imageType, Image::Type::Filled);
  EXPECT_EQ(img->fillMethod, Image::FillMethod::Radial360);
  EXPECT_EQ(coin->GetComponent<Button>()->targetGraphic.get(), img);
  EXPECT_EQ(RT(coin)->anchoredPosition, Vector2(20, -20));
  auto* text = root->transform()->Find("CoinNum")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(text->alignment, TextAnchor::MiddleRight);
  auto* scroll = root->transform()->Find("List")->gameObject()->GetComponent<ScrollRect>();
  // The ref was written on List but points at its child, which is created further down the
  // document, so references must resolve to objects that appear later.
  EXPECT_EQ(scroll->content.get(), RT(root->transform()->Find("List/Content")->gameObject()));
  EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
  EXPECT_EQ(root->transform()->Find("List/Content")->gameObject()->GetComponent<VerticalLayoutGroup>()->padding.top, 8);
  EXPECT_EQ(root->transform()->Find("Gauge")->gameObject()->GetComponent<Slider>()->value(), 4.0f);
  EXPECT_FALSE(root->transform()->Find("Sound")->gameObject()->GetComponent<Toggle>()->isOn());

  // The document survives a save and a copy.
  Json saved = Prefab::Save(root);
  EXPECT_EQ(saved["transform"]["$type"], "eng.RectTransform");
  // Indexing by position also checks that saving keeps the order of children and components, and
  // that the enum goes back out as the number it was read from.
  EXPECT_EQ(saved["children"][0]["components"][0]["type"], 3);
  GameObject* copy = Instantiate(root);
  // Just the root's name gains the suffix here: the lookup of "Coin" in the copy relies on that
  // child keeping its own name.
  EXPECT_EQ(copy->name(), "Canvas_Coin(Clone)");
  EXPECT_TRUE(RT(copy->transform()->Find("Coin")->gameObject()));
  EXPECT_EQ(copy->transform()->Find("Coin")->gameObject()->GetComponent<Image>()->fillAmount, 0.25f);
  // Locators are registered per type outside the fixture's objects, so both are removed here to
  // keep later tests from resolving names through this atlas.
  AssetLocator::Uninstall(typeid(Sprite));
  AssetLocator::Uninstall(typeid(SpriteAtlas));
}

TEST_F(CanvasTest, DrawListsBatchByTextureAndClipAndCarryGroupAlpha) {
  Canvas* c = canvas_test::MakeCanvas("Canvas");
  auto tex = Texture::Create("atlas", 64, 64);
  auto sprite = Sprite::Create("s", tex, Rect(0, 0, 32, 32));
  GameObject* a = Element("a", c->gameObject(), {0, 0}, {100, 100});
  canvas_test::AddImage(a, Color(1, 0, 0, 1));
  GameObject* b = Element("b", c->gameObject(), {0, 0}, {100, 100});
  canvas_test::AddImage(b);  // same white texture: joins the batch of a
  GameObject* s = Element("s", c->gameObject(), {0, 0}, {100, 100});
  // A different texture ends the batch shared by a and b.
  canvas_test::AddImage(s)->sprite = sprite;
  GameObject* view = Element("view", c->gameObject(), {0, 0}, {200, 200});
  view->AddComponent<RectMask2D>();
  // The group sits on the parent, which has no image of its own, so its alpha can show up solely
  // in the vertices of the child.
  view->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* inside = Element("inside", view, {0, 0}, {50, 50});
  canvas_test::AddImage(inside);
  GameObject* hidden = Element("hidden", c->gameObject(), {0, 0}, {10, 10});
  canvas_test::AddImage(hidden);
  // An inactive object must add no geometry; were it drawn, there would be 30 vertices instead of
  // 24.
  hidden->SetActive(false);

  CanvasSystem::current().Rebuild();
  const auto& lists = CanvasSystem::current().drawLists();
  ASSERT_EQ(lists.size(), 1u);
  const CanvasDrawList& l = lists[0];
  // The batches are a with b, then s, then inside. The last uses the white texture again but
  // cannot join the first batch: it is clipped, and s is drawn between them.
  ASSERT_EQ(l.batches.size(), 3u);
  EXPECT_EQ(l.batches[0].vertexCount, 12u);
  EXPECT_EQ(l.batches[0].texture, Texture::white());
  EXPECT_EQ(l.batches[1].texture, tex);
  EXPECT_TRUE(l.batches[2].clipped);
  // The clip rect is in screen pixels: the 200 x 200 view is centred at (540, 960), so it starts
  // at (540 - 100, 960 - 100).
  EXPECT_EQ(l.batches[2].clipRect, Rect(440, 860, 200, 200));
  // Four visible images at six vertices each. In drawing order a holds 0 to 5, b 6 to 11, s 12 to
  // 17 and inside 18 to 23, which is why the alpha check reads vertex 18.
  EXPECT_EQ(l.vertices.size(), 24u);
  EXPECT_EQ(l.vertices[0].color, Color32(255, 0, 0, 255));
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(l.vertices[18].color.a, 128);
  // Overlay positions are screen pixels.
  EXPECT_EQ(l.vertices[0].position, Vector3(490, 1010, 0));
}

TEST_F(CanvasTest, RendererReceivesCameraCanvasesAfterTheirCameraAndOverlaysLast) {
  GameObject* mainObj = GameObject::Create("MainCamera");
  auto* mainCam = mainObj->AddComponent<Camera>();
  GameObject* uiObj = GameObject::Create("UICamera");
  auto* uiCam = uiObj->AddComponent<Camera>();
  // The greater depth puts this camera after the main one, so the overlay canvas is expected in
  // its list and the main camera's list stays empty.
  uiCam->depth = 5;
  Canvas* hud = canvas_test::MakeCanvas("HUD", RenderMode::ScreenSpaceCamera, 0, uiCam);
  canvas_test::AddImage(Element("bar", hud->gameObject(), {0, 0}, {100, 10}));
  Canvas* top = canvas_test::MakeCanvas("Top");
  canvas_test::AddImage(Element("fade", top->gameObject(), {0, 0}, {1080, 1920}));
  Frame(false, {0, 0});  // the layer hooks itself to the cameras once a frame

  OverlayDrawList mainDraw, uiDraw;
  Overlays::Of(world).Collect(*mainCam, mainDraw);
  Overlays::Of(world).Collect(*uiCam, uiDraw);
  EXPECT_EQ(mainDraw.triangleCount(), 0u);
  // One quad for the bar and one for the fade, two triangles each. They stay separate commands
  // because their positions are in different spaces.
  ASSERT_EQ(uiDraw.triangleCount(), 4u);
  ASSERT_EQ(uiDraw.commands().size(), 2u);
  EXPECT_FALSE(uiDraw.commands()[0].pixelSpace);  // the HUD, in the camera's world
  EXPECT_TRUE(uiDraw.commands()[1].pixelSpace);   // the overlay, over everything

  // A camera that goes away takes its canvases' hook with it; they draw as overlays.
  uiObj->SetActive(false);
  // The hooks are renewed once a frame, so the switched-off camera is noticed here and not at
  // SetActive.
  Frame(false, {0, 0});
  Overlays::Of(world).Collect(*mainCam, mainDraw);
  // The list was empty after the first collection, so these four triangles are the bar and the
  // fade, both now drawn through the main camera.
  EXPECT_EQ(mainDraw.triangleCount(), 4u);
  EXPECT_EQ(hud->effectiveRenderMode(), RenderMode::ScreenSpaceOverlay);
}
