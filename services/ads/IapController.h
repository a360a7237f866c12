#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/sdk/ads/StoreService.h"
#include "services/ads/DataShopIap.h"
#include "services/ads/InAppProduct.h"
#include "services/ads/InfoPrice.h"

namespace Pelican {

// Sells the four no-ads passes and the five star packs through the store-purchasing service. A purchase is
// granted once per transaction (also when the store hands it over again after a restart) and completed at
// the store only after its rewards are granted and saved; each granted transaction is one saved row. A
// consumable is completed as soon as it is granted, so the store can hand it back only after a kill in
// between, at the next start and before any new purchase: only the rows of the last kRecentConsumables
// consumables are kept. Other products stay marked for good (a restore hands them back at any time). A
// product that matches no pack, or a pack without rewards, stays pending at the store and is logged. One
// purchase runs at a time, until its outcome or a time-out. Receipts and purchase tokens never reach the log.
class IapController : public engine::Component {
public:
    using Store = engine::sdk::StoreService;
    static constexpr const char* kGrantedKey = "IapGrantedTransactions";
    static constexpr const char* kReportedKey = "IapReportedTransactions";
    static constexpr int kRecentConsumables = 32;
    // The store's public key for the app (Base64 of an RSA key), handed to the attribution service's
    // purchase validation. A setting of the build; never logged.
    static constexpr const char* kStorePublicKey =
        "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAql41tLaEx90ZsxXvvd5VGrzwCLeIJsOFV9hAFTrKOE9XkZzizNbOgLS9"
        "WfIFhPDjLD5j20x0oInGklwpkyYcs2GwcDEfkv/IhxL9JM15jUVZDdk6/"
        "lS8TPZPo5nlBhjrVMkfneLbHNXNCAUdPPSJTue94kLPjasvmqxKoiysha85cb+wFJmgl+"
        "bzivwz1kMLQPw1HCbD4n25PWd7OQ29T8eQrB7u9ga8SEUKHOmvGfhwNUUBEZDiV7bFsIg3yiY6gCL1y22QGKpdcf+"
        "7ZqEFoTTKAuFmB6YMq4+IZC4HgZ2UM3z6b+NAfqzxIXYtun8zSy+ZsF9N6TCj9uyl70DP1wIDAQAB";

    DataShopIap data = DataShopIap::Default();
    std::vector<InAppProduct> productList = InAppProduct::DefaultList();
    std::map<IdPack, InfoPrice> DictInfoPricePack;
    int numPack = kIdPackCount;
    engine::Event<IdPack, bool> EventPurchaseSuccess;
    bool m_IsGooglePlayStoreSelected = false;
    bool m_IsSamsungAppsStoreSelected = false;
    bool m_PurchaseInProgress = false;
    // Seconds after which a purchase that got no answer stops blocking the next ones (real time).
    float purchaseTimeoutSeconds = 120.0f;
    std::string storePublicKey = kStorePublicKey;

    IapController();
    void Awake() override;

    const std::vector<InAppProduct>& ProductList() const { return productList; }
    const DataShopIap& Data() const { return data; }
    bool IsInitialized() const { return initialized_; }

    void PurchaseProduct(IdPack id);
    std::string GetIDPack(int index) const;
    std::optional<Store::ProductMetadata> GetProductMetadata(const std::string& sku) const;
    // Grants the pack's rewards; false when the pack has none listed.
    bool SetItemBuySuccessed(IdPack idPack);
    void SetRewardPurchase(const DataElementGift& reward, const std::string& analytic);
    void RestoreButtonClick();
    bool NeedRestoreButton() const;

    // Store listener.
    void OnInitialized();
    void OnInitializeFailed(Store::InitializationFailureReason reason);
    Store::ProcessingResult ProcessPurchase(const Store::Product& purchase);
    void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason);

private:
    Store& StoreService() const;
    void GetAllPricePackage();
    void LogTracking(const Store::Product& purchase);
    bool IsGranted(const std::string& transactionId) const;
    // Marks the purchase's transaction granted (inside the grant's store transaction); past the last
    // kRecentConsumables consumables, the oldest one's rows go.
    void MarkGranted(const Store::Product& purchase);
    void LoadRecentConsumables();
    void ForgetOldConsumables();
    engine::Routine PurchaseTimeout(uint64_t attempt, float seconds);
    bool initialized_ = false;
    uint64_t purchaseAttempt_ = 0;
    // The consumable transactions still marked, oldest first, and the place of the newest.
    std::deque<std::string> recentConsumables_;
    int lastConsumable_ = 0;
};

}  // namespace Pelican
