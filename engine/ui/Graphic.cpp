#include "engine/ui/Graphic.h"

#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

void Graphic::Populate(UiMesh& mesh, const Rect& r) {
    mesh.AddRect(RectMath::Min(r), RectMath::Max(r), {0, 0}, {1, 1});
}

// The base's quad depends on the rectangle alone.
void Graphic::DescribeMesh(UiDrawCache::Key& /*key*/) const {}

void Graphic::Populate(UiMesh& mesh) { Populate(mesh, rectTransform()->rect()); }

} // namespace engine
