#version 440
// RoundedImage: an Image's own texture placed as the Image places it (centred, cropped or fitted)
// and cut to a rectangle with round corners, the edge blended over one pixel.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec2 paintedSize;
    float radius;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 point = qt_TexCoord0 * itemSize;
    vec2 uv = (point - (itemSize - paintedSize) * 0.5) / paintedSize;
    // A fitted picture leaves bands of the item uncovered.
    float inside = step(0.0, uv.x) * step(uv.x, 1.0) * step(0.0, uv.y) * step(uv.y, 1.0);
    // Signed distance to the rounded rectangle's edge, negative inside.
    vec2 corner = abs(point - itemSize * 0.5) - (itemSize * 0.5 - vec2(radius));
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    float coverage = clamp(0.5 - outside, 0.0, 1.0);
    fragColor = texture(source, uv) * (inside * coverage * qt_Opacity);
}
