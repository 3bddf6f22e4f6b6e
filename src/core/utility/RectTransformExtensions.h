#pragma once

#include "engine/ui/RectTransform.h"

/// Each sets how far one edge of a stretched rectangle lies inside its parent's.
namespace qv::RectTransformExtensions {

inline void SetLeft(RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

inline void SetRight(RectTransform& rect, float right) {
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

inline void SetTop(RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

inline void SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

}  // namespace qv::RectTransformExtensions
