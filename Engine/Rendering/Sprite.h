/*
 * Couples a texture with a rectangle, a pivot and a scale. All four are given at construction and
 * no setter changes them; the Ref refers to the texture, so several sprites can show parts of the
 * same one.
 */
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Texture2D.h"

namespace Engine {

// A rectangle of a texture shown by UI images.
class Sprite : public Asset {
public:
    Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100)
        : texture(texture), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}

    Ref<Texture2D> GetTexture() const { return texture; }
    Rect GetRect() const { return rect; }
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    Ref<Texture2D> texture;
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit;
};

} // namespace Engine
