#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pools/MiniPool.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class IAPPackage;
class Label;
class UIItemPackage;

/// The day's sale, in full.
class PopupSpecialOffer final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { LoadSalePack(); }
    void OnUpdate() override;

    void LoadSalePack();
    void LoadSalePackToView();
    /// After the store has granted the pack.
    void OnBuySuccessCallback();

    std::shared_ptr<IAPPackage> pSale;
    std::string m_CurrentSaleID;

private:
    Ref<Label> m_TxtEventTime, m_TxtSalePrice, m_TxtPercentSale, m_TxtVipPoint;
    Template m_UIItemPackagePrefab;
    Ref<Node> m_UIItemParent;
    MiniPool<UIItemPackage> m_UIItemPackages;
    std::string sEndIn;
};

/// The starter pack that was unlocked last.
class PopupStarterPack final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { LoadSalePack(); }

    void LoadSalePack();
    void LoadSalePackToView();
    /// After the store has granted the pack.
    void OnBuySuccessCallback();

    std::shared_ptr<IAPPackage> pSale;
    std::string m_CurrentSaleID;

private:
    Ref<Label> m_TxtTitle, m_TxtSalePrice, m_TxtPercentSale, m_TxtVipPoint;
    Template m_UIItemPackagePrefab;
    Ref<Node> m_UIItemParent;
    MiniPool<UIItemPackage> m_UIItemPackages;
};

/// The running super sale beside the regular pack that it discounts.
class PopupSuperSale final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { LoadSalePack(); }
    void OnUpdate() override;

    void LoadSalePack();
    void LoadSalePackToView();

    std::shared_ptr<IAPPackage> pSale, pNoSale;
    std::string m_CurrentSuperSaleID;

private:
    Ref<Label> m_TxtEventTime, m_TxtSalePrice, m_TxtNonSalePrice, m_TxtPercentSale, m_TxtVipPoint;
    std::vector<Ref<UIItemPackage>> m_Rewards;
    std::string sEndIn;
};

}  // namespace qv
