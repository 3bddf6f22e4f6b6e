#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class LineRenderer;

/// A flickering bolt between two moving points. It stays where it is once either is gone.
class ThunderEffect final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void SetUp(Ref<Node> start, Ref<Node> end);
    /// Lines have one layer, so only the order counts.
    void SetOrderLayer(const std::string& layerName, int z);

    Vec3 m_StartPos{0};
    Vec3 m_EndPos{0};
    /// Markers at the two ends.
    Ref<Node> m_StartObject;
    Ref<Node> m_EndObject;
    Ref<Node> m_StartTrans;
    Ref<Node> m_EndTrans;
    /// Turned and stretched between the ends.
    Ref<Node> m_LineObject;
    Ref<LineRenderer> m_LineRenderer;
    /// The frames of the bolt.
    std::vector<std::string> m_SpriteList;
    /// Lifts the bolt from the feet of the fighters that it joins.
    Vec3 m_Offset{0};
    float m_Timer = 0;
    int currentIndex = 0;

private:
    void Span();
    void ShowFrame(int index);
};

}  // namespace qv
