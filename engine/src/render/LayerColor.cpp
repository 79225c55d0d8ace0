/*
 * A layer that fills its content size with one colour. The colour is not stored as a whole:
 * initWithColor puts red, green and blue in the node's colour and alpha in its opacity, and draw
 * uses the displayed values it is handed. The create functions differ only in which initialiser
 * they run.
 */
#include "engine/render/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create() {
    auto* layer = new LayerColor();
    return finishCreate(layer, layer->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    return finishCreate(layer, layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return finishCreate(layer, layer->initWithColor(color, width, height));
}

// Starts as fully transparent black, so nothing shows until an opacity is set.
bool LayerColor::init() {
    return LayerColor::initWithColor({0, 0, 0, 0});
}

bool LayerColor::initWithColor(const Color4B& color) {
    if (!Layer::init())
        return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The colour goes first because it also runs Layer::init; the given size then replaces
    // whatever size that left.
    if (!LayerColor::initWithColor(color))
        return false;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& toWorld, uint8_t displayedOpacity,
                      Color3B displayedColor) {
    if (!renderer)
        return;
    const Size size = getContentSize();
    // The corners go row by row: for a 100 by 50 layer (0,0), (100,0), (0,50), (100,50). They are
    // transformed one by one, so a rotated layer is drawn rotated.
    renderer->drawColoredQuad(
        {toWorld.apply(Point(0, 0)), toWorld.apply(Point(size.width, 0)),
         toWorld.apply(Point(0, size.height)), toWorld.apply(Point(size.width, size.height))},
        {displayedColor.r, displayedColor.g, displayedColor.b, displayedOpacity}, blend_);
}

}  // namespace engine
