#pragma once
// The atlas's sprites, drawn by code: the screens' interface icons and one
// icon for every skin of the skin table, each kind in its own style.
#include <string>
#include <vector>

#include "engine/canvas/atlas_builder.h"
#include "engine/core/json.h"
#include "tools/uiatlas/painter.h"

namespace uiatlas {

// Adds one sprite drawn on a fresh canvas of the given size.
void Add(std::vector<eng::AtlasSource>& out, const std::string& name, int width, int height,
         const std::function<void(Canvas&)>& draw, eng::Vector4 border = {0, 0, 0, 0});

// Coins, keys, stat badges, boxes, markers, confetti, arrows, tab glyphs.
void DrawInterface(std::vector<eng::AtlasSource>& out);
// "trailIcon", "SpecialIcon", "backgroundIcon", "playerSkinIcon" and
// "weaponIcon" + two-digit resource id for every row of the skin table.
// Returns false, saying why, when the table is not what it should be.
bool DrawSkins(const eng::Json& skin_table, std::vector<eng::AtlasSource>& out, std::string* error);

// Shapes several drawings share.
Sdf CoinShape(V2 c, float r);
void DrawCoin(Canvas& cv, V2 c, float r);
Sdf KeyShape();
Sdf HeartShape(V2 c, float s);
Sdf BoltShape(V2 c, float s);
Sdf SwordGlyph();
// Half-planes: everything above, or below, the height y.
Sdf Above(float y);
Sdf Below(float y);
// A four-pointed glint.
void Sparkle(Canvas& cv, V2 c, float s, Col col);

constexpr float kPi = 3.14159265f;
inline const Col kWhite = {1, 1, 1, 1};

}  // namespace uiatlas
