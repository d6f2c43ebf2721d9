#pragma once
// Cutting geometry to the visible part of the target before SDL's software renderer sees it.
// SDL copies an upright textured quad as a rectangle, but one that is scaled (or mirrored) and
// crosses the edge of the target is first stretched whole into a temporary picture of its full
// size on screen: a picture ten million pixels tall costs gigabytes and seconds. Triangles are
// cut against the rectangle (position, colour and texture coordinates interpolated), upright
// quads are cut as rectangles so that they keep the rectangle copy, and what lies wholly outside
// is left out. Internal to src/platform/render.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PixelTypes.h"
#include "platform/render/Vertex.h"

namespace sea {

/// What ClipToRect did with a call.
enum class ClipOutcome {
    Inside,   // everything lies inside: draw the call as given
    Outside,  // nothing lies inside: draw nothing
    Cut       // draw the vertices and indices written out instead
};

/// Counts of one clipping pass.
struct ClipCounts {
    int quadsCut = 0;
    int trianglesCut = 0;
    int left = 0;  // triangles left out, lying outside
};

/// Cuts n vertices drawn by ni indices (every three vertices when indices is null) to target (in
/// output pixels). texture is the size of the texture drawn (0 x 0 for solid colour): an upright
/// textured quad is cut only when SDL would stretch or mirror it; one copied pixel for pixel is
/// clipped by SDL itself.
ClipOutcome ClipToRect(const Rect& target, const Vertex* v, int n, const int* indices, int ni, IntSize texture,
                       std::vector<Vertex>& outVertices, std::vector<int>& outIndices, ClipCounts& counts);

/// SDL copies an upright quad as a rectangle from the texture coordinates of its top left and
/// bottom right corners alone, so one whose texture runs across it (turned by a quarter turn)
/// comes out mirrored instead of turned. When the call has such quads, writes the vertices out
/// with those a thousandth of a pixel off upright (so that SDL rasterises them) and says true.
bool UnturnQuarterTurnedQuads(const Vertex* v, int n, const int* indices, int ni, std::vector<Vertex>& out);

/// True for one upright quad of one colour, corners in cycle from the top left on screen, drawn
/// as the two triangles 0 1 2 and 0 2 3 (the form SDL's software renderer copies as a rectangle).
bool IsUprightQuad(const Vertex* v, int n, const int* indices, int ni);

}  // namespace sea
