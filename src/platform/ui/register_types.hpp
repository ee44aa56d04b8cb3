#pragma once

namespace plat {

class TypeRegistry;

// "RectTransform" (a transform type: an object's "rect"), the canvas, its scaler and raycaster,
// the graphics, the controls, the layout and scroll components and the event system; the text
// types the labels use ("FontAsset", "TextSettings").
void register_ui_types(TypeRegistry& registry);

}  // namespace plat
