#pragma once

namespace engine {

// The factors of the classic blend equation: result = source × src + destination × dst.
enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;

    // Straight-alpha pictures over what is there.
    static constexpr BlendFunc normal() {
        return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
    }
    // Light effects: source alpha, one.
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    // One, one minus source alpha; drawn as normal where the renderer cannot compose it.
    static constexpr BlendFunc premultiplied() {
        return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
    }
};

}  // namespace engine
