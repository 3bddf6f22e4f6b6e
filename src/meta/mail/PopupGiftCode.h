#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/ItemPackage.h"
#include "data/rewards/RewardRecords.h"
#include "data/shop/IAPPackage.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Button;
class TextField;

/// Takes a gift code from the player and keeps it. No service redeems codes yet, so nothing is sent or granted;
/// the handlers of an answer are ready for one.
class PopupGiftCode final : public UICanvas {
public:
    static constexpr float CLOSE_SECONDS = 0.25f;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnClose() override;

    void Send();
    void OnComplete(const ItemGiftPackage& package);
    void OnComplete(bool isSuccess);
    void SaveItem(const std::vector<ItemPackage>& items);

    const std::string& GiftCode() const { return giftCode; }

private:
    Ref<Button> m_ButtonSend;
    Ref<TextField> m_InputGiftCode;
    Ref<Node> m_PanelInfor, m_PanelInsert, m_PanelWrong;
    std::string giftCode;
    /// The pack of the last code; no service answers yet, so it stays empty.
    std::shared_ptr<IAPPackage> giftcodePackage;
};

}  // namespace qv
