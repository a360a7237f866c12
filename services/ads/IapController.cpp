/*
 * Takes a purchase from the store's product list to saved rewards. Awake prepares the saved
 * transaction rows and then registers listeners, through which the store drives OnInitialized,
 * ProcessPurchase and OnPurchaseFailed. PurchaseProduct only starts a purchase; ProcessPurchase
 * grants it and answers Complete or Pending. Two sets of preference rows, granted and reported,
 * carry the state across restarts, while m_PurchaseInProgress and an attempt counter keep
 * purchases from overlapping within a session.
 */
#include "services/ads/IapController.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "core/SharedEnums.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/StoreReceipt.h"
#include "engine/storage/Json.h"
#include "engine/storage/PreferenceStore.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPlayerData.h"
#include "services/ads/AdReports.h"
#include "services/ads/AdSettings.h"
#include "services/analytics/Analytics.h"

namespace Pelican {

using Helper = Utilities::Helper;
using Store = engine::sdk::StoreService;

namespace {

// Receipts and purchase tokens are secrets: a log line tells only their size.
std::string Masked(const std::string& secret) {
    return secret.empty() ? "<none>" : "<" + std::to_string(secret.size()) + " characters, not shown>";
}

// The row that marks a transaction in a set of them: the set's key, a slash and the transaction id.
std::string RowOf(const char* set, const std::string& transactionId) {
    return std::string(set) + "/" + transactionId;
}

// An empty transaction id counts as absent from both sets, so a purchase without an id is never
// taken for one already granted or reported.
bool SetHas(const char* set, const std::string& transactionId) {
    return !transactionId.empty() && engine::Engine::Current()->prefs().HasKey(RowOf(set, transactionId));
}

// A row's value: 0 for a transaction kept for good, else its place among the consumables granted.
void AddToSet(const char* set, const std::string& transactionId, int value = 0) {
    // An existing row keeps its value, so adding an id twice cannot change a consumable's place in
    // the order.
    if (transactionId.empty() || SetHas(set, transactionId)) return;
    engine::Engine::Current()->prefs().SetInt(RowOf(set, transactionId), value);
}

// Earlier saves kept a set as one JSON list of ids under the set's key: its ids become rows, and the list
// goes, in one store transaction. A list that cannot be read is logged and left as it is.
void FoldSavedList(engine::PreferenceStore& prefs, const char* set) {
    // Rows live under the set's key plus a slash, so the bare key exists only while an old list is
    // still to be folded; later starts return here.
    if (!prefs.HasKey(set)) return;
    std::optional<engine::Json> list = engine::ParseJson(prefs.GetString(set, "[]"), set);
    if (!list || !list->is_array()) {
        engine::Log::Error(std::string("The saved list ") + set + " cannot be read; it is kept as it is.");
        return;
    }
    // The new rows and the removal of the list belong to one transaction, so a kill in between
    // cannot lose ids that were in the list but not yet in rows.
    engine::PreferenceStore::Transaction fold(prefs);
    // Folded ids get the value 0 because the list does not tell consumables from other products;
    // LoadRecentConsumables skips such rows, so they are never dropped as old.
    for (const auto& id : *list)
        if (id.is_string() && !id.get_ref<const std::string&>().empty())
            prefs.SetInt(RowOf(set, id.get<std::string>()), 0);
    prefs.DeleteKey(set);
    if (!fold.Commit())
        engine::Log::Error(std::string("The saved list ") + set + " could not be folded yet.");
}

}  // namespace

IapController::IapController() {
    // kIdPackCount includes NONE, so the loop runs over 0 to 8, the nine real packs. Price lookups
    // then find an entry even before the store has answered.
    for (int i = 0; i < kIdPackCount - 1; ++i) DictInfoPricePack[static_cast<IdPack>(i)] = InfoPrice{};
}

Store& IapController::StoreService() const {
    return engine().System<engine::PlatformServices>().store();
}

void IapController::Awake() {
    // Folding and loading must come before Initialize. The store may hand over a pending purchase
    // once it is initialized, and ProcessPurchase then needs the granted rows and the last
    // consumable place to be in memory or in the preferences.
    FoldSavedList(engine().prefs(), kGrantedKey);
    FoldSavedList(engine().prefs(), kReportedKey);
    LoadRecentConsumables();
    std::vector<Store::ProductDefinition> products;
    for (const InAppProduct& p : productList) products.push_back({p.productId, p.productType, p.productId});
    // The listeners hold this reference and test it before use, so a store callback that arrives
    // after the controller is gone does not touch it.
    engine::Ref<IapController> self = this;
    Store::Listener listener;
    listener.onInitialized = [self] {
        if (self) self->OnInitialized();
    };
    listener.onInitializeFailed = [self](Store::InitializationFailureReason reason, const std::string&) {
        if (self) self->OnInitializeFailed(reason);
    };
    listener.processPurchase = [self](const Store::Product& p) {
        // A purchase handed over while no controller lives stays pending for the next one.
        return self ? self->ProcessPurchase(p) : Store::ProcessingResult::Pending;
    };
    listener.onPurchaseFailed = [self](const Store::Product& p, Store::PurchaseFailureReason reason) {
        if (self) self->OnPurchaseFailed(p, reason);
    };
    listener.onPurchaseDeferred = [](const Store::Product& p) {
        engine::Log::Info("Purchase deferred: " + p.definition.id);
    };
    m_IsGooglePlayStoreSelected = true;
    StoreService().Initialize(products, listener);
}

void IapController::OnInitialized() {
    // Set before GetAllPricePackage, because GetProductMetadata returns nothing while this is
    // false and the price table would stay empty.
    initialized_ = true;
    engine::Log::Info("Available items:");
    for (const Store::Product& p : StoreService().GetProducts()) {
        if (!p.availableToPurchase) continue;
        char price[32];
        std::snprintf(price, sizeof price, "%.2f", p.metadata.localizedPrice);
        // The transaction id and the receipt are left out on purpose.
        engine::Log::Info(p.metadata.localizedTitle + " - " + p.metadata.localizedDescription + " - " +
                          p.metadata.isoCurrencyCode + " - " + price + " - " +
                          p.metadata.localizedPriceString);
    }
    GetAllPricePackage();
    for (const Store::Product& p : StoreService().GetProducts())
        engine::Log::Info("id: " + p.definition.id + "\nstore-specific id: " + p.definition.storeSpecificId +
                          "\ntype: " + Store::KindName(p.definition.kind) +
                          "\nenabled: " + (p.availableToPurchase ? "enabled" : "disabled") + "\n");
}

// Copies the store's metadata into the price table by pack value. The second bound stops at index
// 8, so products listed beyond the real packs get no entry; a product the store does not know
// leaves its Metadata empty.
void IapController::GetAllPricePackage() {
    for (size_t i = 0; i < productList.size() && i + 1 < static_cast<size_t>(kIdPackCount); ++i)
        DictInfoPricePack[static_cast<IdPack>(i)].Metadata =
            GetProductMetadata(GetIDPack(static_cast<int>(i)));
}

void IapController::OnInitializeFailed(Store::InitializationFailureReason reason) {
    engine::Log::Info("Billing failed to initialize!");
    switch (reason) {
        case Store::InitializationFailureReason::PurchasingUnavailable:
            engine::Log::Info("Billing disabled!");
            break;
        case Store::InitializationFailureReason::NoProductsAvailable:
            engine::Log::Info("No products available for purchase!");
            break;
        case Store::InitializationFailureReason::AppNotKnown:
            engine::Log::Error("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
}

std::string IapController::GetIDPack(int index) const {
    // NONE has the value -1 and ends up here, so it yields an empty id, which PurchaseProduct
    // refuses.
    if (index < 0 || index >= static_cast<int>(productList.size())) return {};
    return productList[static_cast<size_t>(index)].productId;
}

// Returns nothing both before the store is initialized and for an unknown product id; the log line
// tells the two apart.
std::optional<Store::ProductMetadata> IapController::GetProductMetadata(const std::string& sku) const {
    if (!initialized_) {
        engine::Log::Error("storeController nullll ");
        return std::nullopt;
    }
    std::optional<Store::Product> p = StoreService().FindProduct(sku);
    if (!p) {
        engine::Log::Error("product null");
        return std::nullopt;
    }
    return p->metadata;
}

// Starts a purchase and returns at once; the outcome arrives later through ProcessPurchase or
// OnPurchaseFailed, or the time-out gives up waiting.
void IapController::PurchaseProduct(IdPack id) {
    Helper::IsPausePermission = true;
    if (m_PurchaseInProgress) {
        engine::Log::Info("Please wait, purchase in progress");
        return;
    }
    if (!initialized_) {
        engine::Log::Error("Purchasing is not initialized");
        return;
    }
    std::string productId = GetIDPack(static_cast<int>(id));
    if (productId.empty() || !StoreService().FindProduct(productId)) {
        engine::Log::Error("No product has id " + productId);
        return;
    }
    // Set before InitiatePurchase, so that an answer given during that call clears the flag
    // instead of being overwritten by it.
    m_PurchaseInProgress = true;
    // Each attempt gets its own number, which lets its timer recognize whether it is still the
    // current one.
    StartCoroutine(PurchaseTimeout(++purchaseAttempt_, purchaseTimeoutSeconds));
    StoreService().InitiatePurchase(productId, "");
    AdReports::LogIAPAttempt(productId);
}

// Unblocks purchasing if the attempt it was started for is still unanswered. With 120 seconds, if
// attempt 1 ends at 10 s and attempt 2 starts at 60 s, the first timer wakes at 120 s, finds the
// counter at 2 and leaves the flag alone; attempt 2 keeps its full time until 180 s.
engine::Routine IapController::PurchaseTimeout(uint64_t attempt, float seconds) {
    engine::WaitRealtime wait(seconds);
    co_await wait;
    if (m_PurchaseInProgress && attempt == purchaseAttempt_) {
        engine::Log::Warning("The store gave no answer to the purchase; other purchases may start again.");
        m_PurchaseInProgress = false;
    }
}

bool IapController::IsGranted(const std::string& transactionId) const {
    return SetHas(kGrantedKey, transactionId);
}

// Rebuilds the queue of consumables from the saved rows. Rows with places 5 for B and 3 for A give
// the queue A, B and a last place of 5, so the next consumable is saved with 6.
void IapController::LoadRecentConsumables() {
    engine::PreferenceStore& prefs = engine().prefs();
    const std::string prefix = std::string(kGrantedKey) + "/";
    std::vector<std::pair<int, std::string>> granted;
    for (const std::string& key : prefs.Keys()) {
        // The prefix ends in a slash, so the key of an unfolded list does not match.
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        int place = prefs.GetInt(key, 0);
        // Place 0 marks a transaction kept for good; it must stay out of the queue or it would be
        // deleted in time.
        if (place > 0) granted.emplace_back(place, key.substr(prefix.size()));
    }
    // Pairs sort by place first, which restores the order of granting whatever order the store of
    // preferences returns its keys in.
    std::sort(granted.begin(), granted.end());
    recentConsumables_.clear();
    for (auto& [place, id] : granted) {
        lastConsumable_ = std::max(lastConsumable_, place);
        recentConsumables_.push_back(std::move(id));
    }
    ForgetOldConsumables();
}

// Drops consumables from the front of the queue until 32 remain. When a 33rd is added, the oldest
// one loses both its granted and its reported row, which keeps the saved sets from growing with
// each consumable bought.
void IapController::ForgetOldConsumables() {
    engine::PreferenceStore& prefs = engine().prefs();
    while (recentConsumables_.size() > static_cast<size_t>(kRecentConsumables)) {
        prefs.DeleteKey(RowOf(kGrantedKey, recentConsumables_.front()));
        prefs.DeleteKey(RowOf(kReportedKey, recentConsumables_.front()));
        recentConsumables_.pop_front();
    }
}

// Must run inside the transaction that ProcessPurchase opens, so that the mark is saved together
// with the rewards. An empty id leaves no mark, and an id already granted keeps its place.
void IapController::MarkGranted(const Store::Product& purchase) {
    const std::string& id = purchase.transactionId;
    if (id.empty() || IsGranted(id)) return;
    // Other kinds are saved with the default value 0, outside the queue, since a restore can hand
    // them back long after the purchase.
    if (purchase.definition.kind != Store::ProductKind::Consumable) {
        AddToSet(kGrantedKey, id);
        return;
    }
    // Places start at 1, because 0 means kept for good. The clamp comes before the addition: 7
    // becomes 8, while the largest int is first lowered by one and ends at the same largest int
    // instead of overflowing.
    lastConsumable_ = std::min(lastConsumable_, std::numeric_limits<int>::max() - 1) + 1;
    AddToSet(kGrantedKey, id, lastConsumable_);
    recentConsumables_.push_back(id);
    ForgetOldConsumables();
}

// Decides whether the store may finish a purchase. Complete is returned only when the grant is
// already saved, either now or in an earlier run; each other path returns Pending, so the store
// keeps the purchase.
Store::ProcessingResult IapController::ProcessPurchase(const Store::Product& purchase) {
    Helper::IsPausePermission = true;
    // Falls back to the general product id when the store gives no id of its own; the pack search
    // below accepts either one.
    const std::string& storeId = purchase.definition.storeSpecificId.empty()
                                     ? purchase.definition.id
                                     : purchase.definition.storeSpecificId;
    engine::Log::Info("Purchase OK: " + purchase.definition.id);
    engine::Log::Info("Receipt: " + Masked(purchase.receipt));
    // Cleared before the first return, so whatever the outcome, the next purchase is not blocked.
    m_PurchaseInProgress = false;

    // Checked before the pack search and the grant, so a purchase handed over again is completed
    // without giving its rewards twice.
    if (IsGranted(purchase.transactionId)) {
        engine::Log::Info("This purchase was granted before; completing it at the store.");
        LogTracking(purchase);  // in case a kill came between the grant and its report
        return Store::ProcessingResult::Complete;
    }
    int index = -1;
    // numPack counts NONE and is 10 while the list has nine entries, so the size of the list is
    // the bound that takes effect. The index found is also the pack's value: minigames.stamps.1 at
    // index 4 is PACK_STAMP_1.
    for (int i = 0; i < numPack && i < static_cast<int>(productList.size()); ++i) {
        if (productList[static_cast<size_t>(i)].productId == storeId ||
            productList[static_cast<size_t>(i)].productId == purchase.definition.id) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        engine::Log::Error("The purchased product " + purchase.definition.id +
                           " matches no pack; it stays pending at the store.");
        LogTracking(purchase);
        return Store::ProcessingResult::Pending;
    }
    IdPack pack = static_cast<IdPack>(index);
    {
        // The rewards, the granted mark and the purchase totals are saved together or not at all, so a
        // kill at any point grants once now or once when the store hands the purchase back.
        engine::PreferenceStore::Transaction grant(engine().prefs());
        if (!SetItemBuySuccessed(pack)) {
            // SetItemBuySuccessed returns false before it grants anything, so this commit carries
            // no rewards and ends the transaction before LogTracking writes its own row.
            grant.Commit();
            engine::Log::Error("The pack " + std::string(ToString(pack)) +
                               " has no rewards listed; the purchase stays pending at the store.");
            LogTracking(purchase);
            return Store::ProcessingResult::Pending;
        }
        MarkGranted(purchase);
        EventPurchaseSuccess.Invoke(pack, true);
        PlayerDataManager* store = PlayerDataManager::Instance();
        // Without a PlayerDataManager the preference is read directly; a missing key reads as 0
        // and so counts as a first purchase.
        bool first = store ? store->IsFirstPurchase()
                           : engine().prefs().GetInt(PlayerDataManager::FirstPurchaseKey, 0) == 0;
        if (first) {
            AdReports::LogFirstPurchase(purchase.definition.id);
            if (store) {
                store->SetFirstPurchase();
            } else {
                engine().prefs().SetInt(PlayerDataManager::FirstPurchaseKey, 1);
            }
        }
        AdReports::IncreaseUserIAPValue(purchase.metadata.isoCurrencyCode, purchase.metadata.localizedPrice);
        // The commit has to succeed before Complete is returned, since a completed purchase would
        // not be handed over again to make up for an unsaved grant.
        if (!grant.Commit()) {
            // Not saved: the store keeps the purchase and hands it back on the next start.
            engine::Log::Error("The purchase could not be saved; it stays pending at the store.");
            return Store::ProcessingResult::Pending;
        }
    }
    char line[96];
    std::snprintf(line, sizeof line, "Purchase success: %s   %.2f", purchase.metadata.isoCurrencyCode.c_str(),
                  purchase.metadata.localizedPrice);
    engine::Log::Info(line);
    // Runs after the commit, so trouble in reporting cannot undo rewards that are already saved.
    LogTracking(purchase);
    return Store::ProcessingResult::Complete;
}

// Looks the pack up before touching anything, so a false result means that no gift was applied and
// no event was logged. The event name depends on whether the purchase was started from the ads
// popup or from the shop.
bool IapController::SetItemBuySuccessed(IdPack idPack) {
    engine::Log::Info("buy Success iap");
    auto it = data.dictInfoPackage.find(idPack);
    if (it == data.dictInfoPackage.end()) return false;
    for (const DataElementGift& gift : it->second.listRewardPack) SetRewardPurchase(gift, "iap");
    GameManager* gm = GameManager::Instance();
    bool popup = gm && gm->HOW_BUY_IAP == BuyIAP::POP_UP_ADS;
    Analytics::LogEventByName(popup ? "event_buy_ads_popup_ads" : "event_buy_ads_shop_iap");
    return true;
}

// Applies one gift of a pack. The managers may be null, so each is tested before use; the changes
// are written within the transaction opened by ProcessPurchase.
void IapController::SetRewardPurchase(const DataElementGift& reward, const std::string&) {
    PlayerDataManager* store = PlayerDataManager::Instance();
    GameManager* gm = GameManager::Instance();
    AdManager* ads = AdManager::Instance();
    switch (reward.type) {
        case TypeGift::GOLD:
            // Gold goes through the game's profile when there is one; the player store is changed
            // directly only without it, so the amount is not added twice.
            if (gm && gm->GetProfile()) {
                gm->GetProfile()->AddGold(reward.amount, "iap");
            } else if (store) {
                store->SetGold(store->GetGold() + reward.amount);
            }
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
            break;
        case TypeGift::REMOVE_ADS:
            // Lasting ad removal falls back to writing the preference itself, so it is kept even
            // when no PlayerDataManager exists.
            if (store)
                store->SetNoAds();
            else
                engine().prefs().SetInt(Pelican::PlayerDataManager::NoAdsKey, 1);
            // Hides the banner right away instead of leaving it up until something next checks the
            // no-ads state.
            if (ads) ads->HideBanner();
            break;
        case TypeGift::SKIN:
            // The skin gift unlocks a fixed set of four ids; the gift's amount plays no part.
            if (store)
                for (int id : {0, 2, 5, 8}) store->SetUnlockSkin(TypeEquipment::DO_RE_MI, id);
            break;
        case TypeGift::PET: {
            using Quillo::Minigame::HoriEndless::ScreamChickenDataManager;
            using Quillo::Minigame::HoriEndless::TypeSkin;
            for (TypeSkin skin : {TypeSkin::ROOSTER, TypeSkin::CAPYBARA, TypeSkin::CAT, TypeSkin::PARROT_2})
                ScreamChickenDataManager::SetSkinUnlocked(skin, true);
            break;
        }
        case TypeGift::REMOVE_ADS_7DAYS:
            if (store) store->SetNoAds7Days();
            if (ads) ads->HideBanner();
            break;
        case TypeGift::REMOVE_ADS_30DAYS:
            if (store) store->SetNoAds30Days();
            if (ads) ads->HideBanner();
            break;
        case TypeGift::STAMP:
            // The star award of the hub adds the stars with the top bar's animation and reports the earn.
            if (store) {
                store->AddStar(reward.amount, true);
                Analytics::LogEventEarnStamp(reward.amount, "iap_shop_stamp", store->GetStar());
            }
            break;
        case TypeGift::MINI_CEW:
        case TypeGift::X5_GOLD:
        case TypeGift::HAT:
            break;
    }
    // Reached from each case of the switch, so one gift of any type is enough to mark the player
    // as a buyer.
    AdPlayerData::SetUserType(USER_TYPE::BUYER, "USER_BUYER");
}

// Sends one purchase to the attribution service for validation. ProcessPurchase calls it for
// granted and for unmatched purchases, but not when the commit failed.
void IapController::LogTracking(const Store::Product& purchase) {
    // A purchase kept pending comes back at every start; the attribution service hears of it once.
    if (SetHas(kReportedKey, purchase.transactionId)) return;
    // Marked before sending, so a kill or an exception during the report leads to a missing report
    // and not to a second one. A purchase with an empty id leaves no row and is reported on each
    // call.
    AddToSet(kReportedKey, purchase.transactionId);
    engine::Log::Info("start tracking appsflyer");
    try {
        // Prefers the store's current metadata and uses the purchase's own when the product is not
        // found. The optional must outlive meta, which refers into it.
        std::optional<Store::Product> product = StoreService().FindProduct(purchase.definition.id);
        const Store::ProductMetadata& meta = product ? product->metadata : purchase.metadata;
        // Reports 70 percent of the localized price: 9.99 gives 6.993, formatted as 6.99. The same
        // text is used for af_revenue and for the record's price.
        float revenue = 0.7f * static_cast<float>(meta.localizedPrice);
        char formatted[32];
        std::snprintf(formatted, sizeof formatted, "%.2f", static_cast<double>(revenue));
        engine::sdk::StringTable extra = {{"af_content_id", purchase.definition.id},
                                          {"af_revenue", formatted},
                                          {"af_currency", meta.isoCurrencyCode}};
        // A receipt that parses supplies the purchase data and its signature separately; otherwise
        // the raw receipt is sent with an empty signature.
        std::optional<engine::sdk::StoreReceipt> receipt = engine::sdk::StoreReceipt::Parse(purchase.receipt);
        engine::sdk::PurchaseRecord record;
        record.productId = purchase.definition.id;
        record.price = formatted;
        record.currency = meta.isoCurrencyCode;
        record.transactionId = purchase.transactionId;
        record.receipt = receipt ? receipt->purchaseDataJson : purchase.receipt;
        record.signature = receipt ? receipt->signature : std::string();
        record.publicKey = storePublicKey;
        engine().System<engine::PlatformServices>().attribution().ValidateAndLogPurchase(record, extra, {});
        engine::Log::Info("tracking appflyer");
    } catch (const std::exception& e) {
        // Caught here so that a failed report does not keep ProcessPurchase from returning its
        // result to the store.
        engine::Log::Error(std::string("The purchase report failed: ") + e.what());
    }
}

void IapController::OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) {
    AdReports::LogIAPFailed(product.definition.id, Store::ReasonName(reason));
    engine::Log::Info("Purchase failed: " + product.definition.id + ", " + Store::ReasonName(reason));
    engine::Log::Info("Store specific error code: " + StoreService().LastStoreSpecificErrorCode());
    if (auto failure = StoreService().LastFailureDescription())
        engine::Log::Info("Purchase failure description message: " + failure->message);
    // Frees the next purchase at once instead of making the player wait for the time-out.
    m_PurchaseInProgress = false;
}

void IapController::RestoreButtonClick() {
    // The callback only logs the outcome and grants nothing; purchases are granted through the
    // processPurchase listener alone.
    StoreService().RestoreTransactions([](bool success, const std::string&) {
        engine::Log::Info(std::string("Transactions restored.") + (success ? "True" : "False"));
    });
}

bool IapController::NeedRestoreButton() const {
    return m_IsSamsungAppsStoreSelected;
}

}  // namespace Pelican
