/*
 * Shows a chosen value and a popup list of option buttons to change it. The children of
 * `m_Options` are the options, and their position is their value, so there is no second list to
 * keep in step. Clicks on options go through SetValue, which updates the display and then
 * announces a change; opening the popup places the list anew.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace qv {

namespace {

constexpr float LIST_GAP = 8;
/// The child of an option that shows while it is the chosen one.
constexpr std::string_view CHOSEN_MARK = "Chosen";

}  // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("m_Value", m_Value);
    fields("m_Caption", m_Caption);
    fields("m_Popup", m_Popup);
    fields("m_Outside", m_Outside);
    fields("m_List", m_List);
    fields("m_Options", m_Options);
    fields("m_OptionTemplate", m_OptionTemplate);
    fields("m_MaxListHeight", m_MaxListHeight);
}

void Dropdown::OnCreate() {
    m_Outside->m_OnClick.Add(this, [this] { SetOpen(false); });
    ListenToOptions();
    SetOpen(false);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    if (m_Popup) SetOpen(false);
}

void Dropdown::OnLateUpdate() {
    // Repeated each frame, so the caption follows an option's text when that changes.
    ShowValue();
}

void Dropdown::SetOptions(const std::vector<std::string>& texts) {
    // The old options must be gone at once, because the calls below count and number the children.
    for (const Ref<Node>& old : m_Options->Self().Children()) old->DestroyNow();
    for (size_t i = 0; i < texts.size(); ++i) {
        const Ref<Node> option = m_OptionTemplate.Instantiate(m_Options->GetNode());
        option->SetName("Option" + std::to_string(i + 1));
        option->GetComponentInChildren<Label>()->SetText(texts[i]);
    }
    ListenToOptions();
    // Brings the old choice into the new range without telling listeners: value 4 with three
    // options becomes 2, and with none it becomes 0.
    SetValue(m_Value, false);
}

int Dropdown::OptionCount() const {
    return m_Options->Self().ChildCount();
}

void Dropdown::SetValue(int value, bool notify) {
    value = std::clamp(value, 0, std::max(OptionCount() - 1, 0));
    const bool hasChanged = std::exchange(m_Value, value) != value;
    // The display is brought up to date first, so listeners already find the new value and
    // caption.
    ShowValue();
    if (hasChanged && notify) Announce(m_OnValueChanged, value);
}

bool Dropdown::IsOpen() const {
    return m_Popup->TakesPointer();
}

void Dropdown::SetOpen(bool isOpen) {
    m_Popup->SetAlpha(isOpen ? 1 : 0);
    m_Popup->SetTakesPointer(isOpen);
    if (isOpen) PlaceList();
}

void Dropdown::ListenToOptions() {
    for (int i = 0; i < OptionCount(); ++i) {
        Signal<>& clicked = m_Options->Self().Child(i)->GetComponent<Button>()->m_OnClick;
        // This runs again whenever options are set, and removing first keeps a button from being
        // heard twice. Each option needs a Button, and its index is fixed here, so reordering the
        // children calls for listening anew.
        clicked.Remove(this);
        clicked.Add(this, [this, i] {
            SetOpen(false);
            SetValue(i);
        });
    }
}

void Dropdown::ShowValue() {
    for (int i = 0; i < OptionCount(); ++i) {
        const Ref<Node> option = m_Options->Self().Child(i);
        if (const Ref<Node> mark = option->FindChild(CHOSEN_MARK)) mark->SetActive(i == m_Value);
        if (i == m_Value) m_Caption->SetText(option->GetComponentInChildren<Label>()->Text());
    }
}

/// Below the control, or above it where there is more room.
void Dropdown::PlaceList() {
    // The height of the options is read below, so their layout must be current.
    m_Options->RebuildLayout();
    const Rect control = GetRect()->WorldRect(), screen = Canvas::ScreenRect();
    const float below = control.min.y - screen.min.y - 2 * LIST_GAP,
                above = screen.max.y - control.max.y - 2 * LIST_GAP;
    const Ref<ScrollView> view = m_Options->Self().GetComponentInParent<ScrollView>();
    // What the list needs around its viewport, such as borders; it is added to the height of the
    // options.
    const float frame = m_List->Size().y - RectTransform::LocalRectOf(*m_Options->Self().Parent()).Size().y;
    const float wanted = std::min(m_Options->Size().y + frame, m_MaxListHeight);
    // With 244 units below, 1544 above and 500 wanted, the list opens upwards. If 300 fit below
    // and 200 above, it stays below and is cut to 300.
    const bool opensUp = wanted > below && above > below;
    const float edge = opensUp ? 1 : 0;
    m_List->SetAnchors({0, edge}, {1, edge});
    // The pivot is opposite to the anchors, so the list grows away from the control.
    m_List->SetPivot({0.5f, 1 - edge});
    m_List->SetAnchoredPosition({0, opensUp ? LIST_GAP : -LIST_GAP});
    m_List->SetSizeDelta({m_List->SizeDelta().x, std::min(wanted, opensUp ? above : below)});
    const Ref<Node> chosen = m_Options->Self().Child(m_Value);
    if (view && chosen) view->ScrollTo(*chosen);
}

}  // namespace qv
