#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pools/MiniPool.h"
#include "engine/scene/Component.h"

namespace qv {

class IAPPackage;
class Label;
class UIItemRecipe;

/// What a running sale puts in the place of a regular pack, and the word on its frame.
struct SaleInPlace {
    std::shared_ptr<IAPPackage> pack;
    std::string label;
};

/// The day's sale, else the super sale, that discounts the regular pack; none when neither does.
std::optional<SaleInPlace> SaleInPlaceOf(const std::string& productID);

/// A pack of the catalogue, chosen on the template by its product id. A sale that discounts it takes its place.
class UIIAPPackage final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Setup(); }

    void Setup();
    void ShowFrameSale(bool isShown);
    void SetTextSale(const std::string& text);

    const std::shared_ptr<IAPPackage>& Shown() const { return m_IAPPackage; }

private:
    std::string m_ProductID;
    Ref<Label> m_TextPrice, m_TextEarn, m_TxtSale, m_TextVipPoint;
    Ref<Node> m_FrameSaleObj;
    std::shared_ptr<IAPPackage> m_IAPPackage;
};

/// A pack of recipes of every hero.
class UIIAPPackageRecipe final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const IAPPackage& pack);

    const std::shared_ptr<IAPPackage>& Shown() const { return m_IAPPackage; }

private:
    Ref<Label> m_TxtPrice, m_TxtSale;
    Ref<Node> m_FrameSale;
    Ref<UIItemRecipe> m_UIItemRecipe;
    std::shared_ptr<IAPPackage> m_IAPPackage;
    std::string m_ProductID;
};

/// The catalogue's recipe packs, filled again each time the list shows.
class UIShopRecipe final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Setup(); }
    void Setup();

private:
    std::vector<std::shared_ptr<IAPPackage>> m_RecipeList;
    Template m_UIIAPRecipePrefab;
    Ref<Node> m_Root;
    MiniPool<UIIAPPackageRecipe> m_Pool;
};

}  // namespace qv
