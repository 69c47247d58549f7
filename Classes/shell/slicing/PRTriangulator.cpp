/*
 * Supplies the base triangulator's empty answer, which subclasses override.
 */
#include "shell/slicing/PRTriangulator.h"

PointTexts PRTriangulator::triangulateVertices(const PointTexts& vertices) {
    (void)vertices;
    return {};
}
