/*
 * Simulates an app store whose purchases survive a restart. Initialize builds the product list and
 * then hands over again each purchase still pending. InitiatePurchase turns a queued outcome into
 * a failure or a transaction, Deliver offers a pending transaction to the listener, and Finish
 * closes it, moving anything but a consumable to the owned list. Changes to these records are
 * saved before the app is told of them, and answers to the app go through the callback queue, so
 * queued steps look their product or transaction up again by id instead of keeping pointers.
 */
#include "engine/sdk/ads/SimulatedStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/sdk/ads/StoreReceipt.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonInteger.h"

namespace engine::sdk {
namespace {

// The alphabet must not be empty, since its length is the divisor that picks each character.
std::string RandomText(std::mt19937_64& rng, const char* alphabet, size_t length) {
    const size_t n = std::char_traits<char>::length(alphabet);
    std::string text(length, ' ');
    for (char& c : text) c = alphabet[rng() % n];
    return text;
}

}  // namespace

SimulatedStore::SimulatedStore(MainThreadDispatcher& dispatcher, DataFolder& data, const Clock& clock)
    : queue_(dispatcher), data_(data), clock_(clock) {
    LoadFile();
}

// --- Kept transactions ---

void SimulatedStore::LoadFile() {
    // With no file the store starts empty, and the first save creates it.
    if (!data_.Exists(kFileName)) return;
    std::optional<std::string> text = data_.ReadText(kFileName);
    if (!text) {
        // An I/O error is not damage: the file stays as it is and this run writes nothing over it.
        keepsFile_ = false;
        Log::Error(
            "[Store] kept purchases file cannot be read; purchases of this run are kept in memory only");
        return;
    }
    std::string reason;
    // Text that does not parse becomes a null document, which fails the object test below and is
    // handled like any other damage.
    nlohmann::json doc = TryParseJson(*text, reason).value_or(nlohmann::json());
    // The object test comes first because value() throws on anything else. A missing array counts
    // as empty and is not damage; one of the wrong type is.
    bool ok = doc.is_object() && doc.value("transactions", nlohmann::json::array()).is_array() &&
              doc.value("owned", nlohmann::json::array()).is_array();
    if (ok) {
        // One entry with a missing or wrongly typed field throws and rejects the whole file,
        // rather than dropping that purchase silently.
        try {
            // Counted up by one a purchase: any count the file may hold leaves room for that.
            sequence_ = std::clamp(JsonInteger(doc, "sequence", int64_t{0}), int64_t{0}, int64_t{1} << 62);
            for (const auto& t : doc.value("transactions", nlohmann::json::array())) {
                Transaction tx;
                tx.productId = t.at("productId").get<std::string>();
                tx.transactionId = t.at("transactionId").get<std::string>();
                tx.receipt = t.at("receipt").get<std::string>();
                // Any text other than "deferred", or no state at all, is read as pending, so such
                // a purchase is offered to the app again.
                tx.state = t.value("state", "pending") == "deferred" ? TxState::Deferred : TxState::Pending;
                transactions_.push_back(std::move(tx));
            }
            for (const auto& o : doc.value("owned", nlohmann::json::array())) {
                owned_.push_back(Owned{o.at("productId").get<std::string>(),
                                       o.at("transactionId").get<std::string>(),
                                       o.at("receipt").get<std::string>()});
            }
        } catch (const nlohmann::json::exception&) {
            ok = false;
        }
    }
    if (ok) return;
    // Keep the unreadable text beside the new file so that no purchase record is thrown away.
    transactions_.clear();
    // Entries read before the faulty one are already in the lists; they are dropped too, so the
    // run does not start from half a file.
    owned_.clear();
    sequence_ = 0;
    const std::string aside = std::string(kFileName) + ".corrupt";
    // The original is removed only once its copy has been written; if the write fails, && skips
    // the removal.
    const bool kept = data_.WriteTextSyncedLater(aside, *text) && data_.Remove(kFileName);
    Log::Error("[Store] kept purchases file is unreadable; " +
               (kept ? "moved aside to " + aside : std::string("could not be moved aside")));
}

// Writes the full state each time, so call it after every change to transactions_ or owned_. A new
// field of either record has to be added both here and in LoadFile.
void SimulatedStore::SaveFile() const {
    if (!keepsFile_) return;
    nlohmann::json transactions = nlohmann::json::array();
    for (const Transaction& tx : transactions_) {
        transactions.push_back({{"productId", tx.productId},
                                {"transactionId", tx.transactionId},
                                {"receipt", tx.receipt},
                                {"state", tx.state == TxState::Deferred ? "deferred" : "pending"}});
    }
    nlohmann::json owned = nlohmann::json::array();
    for (const Owned& o : owned_) {
        owned.push_back(
            {{"productId", o.productId}, {"transactionId", o.transactionId}, {"receipt", o.receipt}});
    }
    nlohmann::json doc = {
        {"version", 1}, {"sequence", sequence_}, {"transactions", transactions}, {"owned", owned}};
    if (!data_.WriteTextSyncedLater(kFileName, doc.dump(2))) {
        Log::Error("[Store] could not write the kept purchases file in the data folder");
    }
}

// --- Products ---

void SimulatedStore::Initialize(std::vector<ProductDefinition> products, Listener listener) {
    // Replaced at once, while the products follow after the latency; queued answers from earlier
    // calls therefore go to the new listener.
    listener_ = std::move(listener);
    queue_.Post(knobs_.initLatency, [this, definitions = std::move(products)]() {
        // Callbacks are called through a copy, because the app may call Initialize from inside one
        // and so replace listener_ while its function is still running.
        Listener l = listener_;
        if (knobs_.initFailure) {
            Log::Warning(std::string("[Store] initialisation failed: ") + ReasonName(*knobs_.initFailure));
            if (l.onInitializeFailed) l.onInitializeFailed(*knobs_.initFailure, "Simulated store failure");
            return;
        }
        // Rebuilding the list invalidates every pointer that Lookup has returned before.
        products_.clear();
        bool anyAvailable = false;
        for (ProductDefinition def : definitions) {
            // From here on each product has a store-specific id, which the catalogue search and
            // the receipts rely on.
            if (def.storeSpecificId.empty()) def.storeSpecificId = def.id;
            Product p;
            p.definition = def;
            auto entry = std::find_if(catalogue_.begin(), catalogue_.end(), [&](const CatalogueEntry& e) {
                return e.storeSpecificId == def.storeSpecificId;
            });
            // With an empty catalogue the defaults of CatalogueEntry apply: product "coins" is
            // sold at $0.99 under the title "coins". With a filled one, a product that has no
            // entry still joins the list but is not marked as available, and InitiatePurchase
            // refuses it.
            if (catalogue_.empty() || entry != catalogue_.end()) {
                CatalogueEntry e;
                if (entry != catalogue_.end()) e = *entry;
                p.metadata = ProductMetadata{e.localizedPriceString, e.title.empty() ? def.id : e.title,
                                             e.description, e.currencyCode, e.price};
                p.availableToPurchase = true;
                anyAvailable = true;
            }
            products_.push_back(std::move(p));
        }
        // One available product is enough to succeed. This return comes before initialized_ is
        // set, and kept purchases are not handed over.
        if (!anyAvailable) {
            Log::Warning("[Store] initialisation failed: no products available");
            if (l.onInitializeFailed) {
                l.onInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                     "No products available");
            }
            return;
        }
        initialized_ = true;
        Log::Info("[Store] initialised with " + std::to_string(products_.size()) + " products");
        if (l.onInitialized) l.onInitialized();
        // Purchases charged earlier and never completed by the app come back now.
        for (const Transaction& tx : transactions_) {
            // Deferred purchases wait for the payer's answer and are not handed over here.
            if (tx.state != TxState::Pending) continue;
            std::string id = tx.transactionId;
            // Queued by id, so the app hears onInitialized first. If it confirms the purchase in
            // that callback, Deliver no longer finds the transaction and does nothing.
            queue_.Post(0.0, [this, id]() { Deliver(id); });
        }
    });
}

// Accepts the app's id or the store-specific one, and the first match in list order wins. The
// pointer leads into products_ and is good only until the next Initialize rebuilds that list.
const StoreService::Product* SimulatedStore::Lookup(const std::string& id) const {
    for (const Product& p : products_) {
        if (p.definition.id == id || p.definition.storeSpecificId == id) return &p;
    }
    return nullptr;
}

std::vector<StoreService::Product> SimulatedStore::GetProducts() const {
    std::vector<Product> result;
    for (const Product& p : products_) {
        // Goes through FindProduct so that owned products carry their receipts; the entries of
        // products_ themselves hold none.
        if (auto withReceipt = FindProduct(p.definition.id)) result.push_back(*withReceipt);
    }
    return result;
}

// Receipts come from owned_ alone, so a purchase that is still pending or deferred shows none
// here.
std::optional<StoreService::Product> SimulatedStore::FindProduct(const std::string& id) const {
    const Product* p = Lookup(id);
    if (!p) return std::nullopt;
    Product result = *p;
    for (const Owned& o : owned_) {
        if (o.productId == p->definition.id) {
            result.hasReceipt = true;
            result.receipt = o.receipt;
            result.transactionId = o.transactionId;
        }
    }
    return result;
}

// Takes the receipt from the open transaction, as the purchase is not in owned_ until Finish has
// run.
StoreService::Product SimulatedStore::WithReceipt(const Product& product, const Transaction& tx) const {
    Product result = product;
    result.hasReceipt = true;
    result.receipt = tx.receipt;
    result.transactionId = tx.transactionId;
    return result;
}

// Lets a failure be reported with a product even when the id is unknown or the list has not been
// built yet.
StoreService::Product SimulatedStore::StubProduct(const std::string& productId) const {
    if (const Product* p = Lookup(productId)) return *p;
    Product stub;
    stub.definition.id = productId;
    stub.definition.storeSpecificId = productId;
    return stub;
}

// --- Purchases ---

SimulatedStore::Transaction SimulatedStore::NewTransaction(const Product& product) {
    ++sequence_;
    // Mixing in the sequence gives two purchases in the same millisecond different seeds: the
    // multiplier is odd, so distinct sequence numbers stay distinct in 64 bits. The clock
    // separates runs that start again from the same sequence, for instance after the file was
    // lost.
    std::mt19937_64 rng(static_cast<uint64_t>(sequence_) * 0x9E3779B97F4A7C15ull ^
                        static_cast<uint64_t>(clock_.UtcNow().ToUnixMilliseconds()));
    StoreReceipt::PurchaseData data;
    data.orderId = "SIM." + RandomText(rng, "0123456789", 4) + "-" + RandomText(rng, "0123456789", 4) + "-" +
                   RandomText(rng, "0123456789", 4) + "-" + RandomText(rng, "0123456789", 5);
    data.packageName = knobs_.packageName;
    // The receipt names the product by its store-specific id, while the transaction below keeps
    // the app's id, which the checks for open and owned purchases compare.
    data.productId = product.definition.storeSpecificId;
    data.purchaseTime = clock_.UtcNow().ToUnixMilliseconds();
    data.purchaseToken =
        RandomText(rng, "abcdefghijklmnopqrstuvwxyz", 24) + "." +
        RandomText(rng, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 100);
    // Random text that is not computed from the receipt data. The 342 characters and the two
    // padding signs make 344, a multiple of four as in padded Base64.
    const std::string signature =
        RandomText(rng, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", 342) + "==";
    Transaction tx;
    tx.productId = product.definition.id;
    // The purchase token doubles as the transaction id, by which Deliver and Finish find the
    // record: 24 characters, a dot and 100 more, 125 in all.
    tx.transactionId = data.purchaseToken;
    tx.receipt = StoreReceipt::Build(knobs_.storeName, tx.transactionId, data, signature);
    return tx;
}

void SimulatedStore::Fail(const std::string& productId, PurchaseFailureReason reason,
                          const std::string& message) {
    Log::Info(std::string("[Store] purchase of ") + productId + " failed: " + ReasonName(reason));
    // The failure details are stored before the callback is queued, so the app can query them from
    // inside onPurchaseFailed. A later success does not clear them; they describe the last
    // failure, not the last purchase.
    lastFailure_ = FailureDescription{productId, reason, message};
    lastErrorCode_ = std::string("SIMULATED_") + ReasonName(reason);
    Product product = StubProduct(productId);
    queue_.Post(0.0, [this, product, reason]() {
        Listener l = listener_;
        if (l.onPurchaseFailed) l.onPurchaseFailed(product, reason);
    });
}

// The checks run from the store as a whole to the single product, and the first that fails decides
// the reason. Each refusal goes through Fail, so the app is answered by callback and not by a
// return value. The developer payload is ignored.
void SimulatedStore::InitiatePurchase(const std::string& productId, const std::string&) {
    if (!initialized_) {
        Fail(productId, PurchaseFailureReason::PurchasingUnavailable, "The store is not initialised");
        return;
    }
    const Product* product = Lookup(productId);
    if (!product || !product->availableToPurchase) {
        Fail(productId, PurchaseFailureReason::ProductUnavailable, "The store does not sell this product");
        return;
    }
    // The caller may have passed the store-specific id; the comparisons below need the app's id,
    // which transactions_ and owned_ hold.
    const std::string id = product->definition.id;
    if (purchaseInFlight_) {
        Fail(id, PurchaseFailureReason::ExistingPurchasePending, "Another purchase is in progress");
        return;
    }
    // Pending and deferred purchases both block a new one. A consumable can thus be bought again
    // only after the app has completed the previous purchase.
    bool open = std::any_of(transactions_.begin(), transactions_.end(),
                            [&](const Transaction& tx) { return tx.productId == id; });
    if (open) {
        Fail(id, PurchaseFailureReason::ExistingPurchasePending,
             "An earlier purchase of this product is not finished");
        return;
    }
    // Finish puts no consumables in owned_, so this refuses only products that are bought once and
    // kept.
    bool owned = std::any_of(owned_.begin(), owned_.end(), [&](const Owned& o) { return o.productId == id; });
    if (owned) {
        Fail(id, PurchaseFailureReason::DuplicateTransaction, "The product is already owned");
        return;
    }
    // A queued outcome is used up only by a purchase that passed all the checks; a refused one
    // leaves the queue as it is.
    PurchaseOutcome outcome;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    Log::Info("[Store] purchase of " + id + " started");
    purchaseInFlight_ = true;
    // purchaseInFlight_ stays true for the rest of this store's life, so each later purchase that
    // reaches that check fails with ExistingPurchasePending.
    if (outcome.outcome == Outcome::NeverAnswers) return;
    queue_.Post(knobs_.purchaseLatency, [this, id, outcome]() {
        // Cleared before any callback, so the listener can start the next purchase from inside
        // one.
        purchaseInFlight_ = false;
        // Looked up again, since an Initialize during the latency may have rebuilt products_ and
        // left the earlier pointer dangling.
        const Product* p = Lookup(id);
        if (!p) return;
        switch (outcome.outcome) {
            case Outcome::Success: {
                Transaction tx = NewTransaction(*p);
                // The id is copied out first, because the next line moves the transaction away.
                std::string txId = tx.transactionId;
                transactions_.push_back(std::move(tx));
                SaveFile();  // charged: kept before the app hears of it
                Deliver(txId);
                break;
            }
            case Outcome::UserCancelled:
                Fail(id, PurchaseFailureReason::UserCancelled, "The user cancelled the purchase");
                break;
            case Outcome::Failure:
                Fail(id, outcome.reason, "Simulated purchase failure");
                break;
            case Outcome::Deferred: {
                Transaction tx = NewTransaction(*p);
                tx.state = TxState::Deferred;
                transactions_.push_back(std::move(tx));
                // Saved without a call to Deliver: the payer has not answered, and
                // ApproveDeferredPurchase is what makes the purchase pending.
                SaveFile();
                Log::Info("[Store] purchase of " + id + " deferred");
                Product deferred = *p;
                Listener l = listener_;
                if (l.onPurchaseDeferred) l.onPurchaseDeferred(deferred);
                break;
            }
            case Outcome::NeverAnswers:
                break;
        }
    });
}

void SimulatedStore::Deliver(const std::string& transactionId) {
    auto it = std::find_if(transactions_.begin(), transactions_.end(),
                           [&](const Transaction& tx) { return tx.transactionId == transactionId; });
    // A purchase can be queued for delivery more than once, for example by two Initialize calls.
    // Once it is finished, the later delivery ends here.
    if (it == transactions_.end() || it->state != TxState::Pending) return;
    const Product* product = Lookup(it->productId);
    if (!product) {
        Log::Warning("[Store] a kept purchase names a product that is not in the catalogue; kept for later");
        return;
    }
    // Copied before the app is called, because processPurchase may confirm or start purchases and
    // so invalidate both the iterator and the product pointer.
    Product withReceipt = WithReceipt(*product, *it);
    Listener l = listener_;
    if (!l.processPurchase) {
        Log::Warning("[Store] no purchase listener; the purchase stays pending");
        return;
    }
    Log::Info("[Store] purchase of " + withReceipt.definition.id + " handed to the app");
    // Any other answer leaves the purchase pending until ConfirmPendingPurchase or the next
    // Initialize. Finish searches by id again, so it does no harm if the app confirmed the
    // purchase inside the callback and then returned Complete.
    if (l.processPurchase(withReceipt) == ProcessingResult::Complete) Finish(transactionId);
}

void SimulatedStore::Finish(const std::string& transactionId) {
    auto it = std::find_if(transactions_.begin(), transactions_.end(),
                           [&](const Transaction& tx) { return tx.transactionId == transactionId; });
    if (it == transactions_.end()) return;
    const Product* product = Lookup(it->productId);
    if (product && product->definition.kind != ProductKind::Consumable) {
        // Has to come before the erase below, which destroys the record these fields are read
        // from.
        owned_.push_back(Owned{it->productId, it->transactionId, it->receipt});
    }
    Log::Info("[Store] purchase of " + it->productId + " finished");
    // ConfirmPendingPurchase passes the id held in this very record, so transactionId must not be
    // read after this line. The single save that follows writes the removal and the new ownership
    // together.
    transactions_.erase(it);
    SaveFile();
}

void SimulatedStore::ConfirmPendingPurchase(const std::string& productId) {
    const Product* product = Lookup(productId);
    // An id that is not in the product list is used as it stands, so a kept purchase of a product
    // no longer offered can still be confirmed.
    const std::string id = product ? product->definition.id : productId;
    auto it = std::find_if(transactions_.begin(), transactions_.end(), [&](const Transaction& tx) {
        return tx.productId == id && tx.state == TxState::Pending;
    });
    if (it == transactions_.end()) {
        Log::Warning("[Store] no pending purchase of " + id + " to confirm");
        return;
    }
    Finish(it->transactionId);
}

// Compares the app's product id directly, without Lookup. The new state is saved before delivery,
// so an approval is kept even if the game ends during the latency.
bool SimulatedStore::ApproveDeferredPurchase(const std::string& productId) {
    auto it = std::find_if(transactions_.begin(), transactions_.end(), [&](const Transaction& tx) {
        return tx.productId == productId && tx.state == TxState::Deferred;
    });
    if (it == transactions_.end()) return false;
    it->state = TxState::Pending;
    SaveFile();
    // Before initialisation there is nothing more to do: the purchase is now pending, and
    // Initialize hands it over.
    if (initialized_) {
        std::string txId = it->transactionId;
        queue_.Post(knobs_.purchaseLatency, [this, txId]() { Deliver(txId); });
    }
    return true;
}

// The record is gone and saved before the app hears of it, so the product can be bought again from
// inside the failure callback.
bool SimulatedStore::DeclineDeferredPurchase(const std::string& productId) {
    auto it = std::find_if(transactions_.begin(), transactions_.end(), [&](const Transaction& tx) {
        return tx.productId == productId && tx.state == TxState::Deferred;
    });
    if (it == transactions_.end()) return false;
    transactions_.erase(it);
    SaveFile();
    // Before initialisation the refusal is silent; the app gets no callback and the last failure
    // stays unchanged.
    if (initialized_)
        Fail(productId, PurchaseFailureReason::PaymentDeclined, "The payer declined the purchase");
    return true;
}

void SimulatedStore::RestoreTransactions(std::function<void(bool success, const std::string& error)> onDone) {
    queue_.Post(knobs_.purchaseLatency, [this, cb = std::move(onDone)]() {
        // Both conditions are tested after the latency, so a restore requested shortly before
        // initialisation completes can still succeed.
        if (!initialized_ || knobs_.restoreFails) {
            if (cb) cb(false, initialized_ ? "Simulated restore failure" : "The store is not initialised");
            return;
        }
        Listener l = listener_;
        // Loops over a copy, because the listener may finish other purchases and so make owned_
        // grow during the loop. Products that are not in the current list are skipped, and the
        // restore still counts as a success.
        for (const Owned& o : std::vector<Owned>(owned_)) {
            const Product* product = Lookup(o.productId);
            if (!product || !l.processPurchase) continue;
            Product withReceipt = *product;
            withReceipt.hasReceipt = true;
            withReceipt.receipt = o.receipt;
            withReceipt.transactionId = o.transactionId;
            l.processPurchase(withReceipt);  // already finished at the store; the answer changes nothing
        }
        // Comes after the last product was handed over, so the app can treat it as the end of the
        // restore. With nothing owned it still reports success.
        if (cb) cb(true, "");
    });
}

// Reads the records in memory, oldest first, so it also covers purchases of a run that does not
// write the file.
std::vector<std::string> SimulatedStore::PendingProductIds() const {
    std::vector<std::string> ids;
    for (const Transaction& tx : transactions_) {
        if (tx.state == TxState::Pending) ids.push_back(tx.productId);
    }
    return ids;
}

std::vector<std::string> SimulatedStore::DeferredProductIds() const {
    std::vector<std::string> ids;
    for (const Transaction& tx : transactions_) {
        if (tx.state == TxState::Deferred) ids.push_back(tx.productId);
    }
    return ids;
}

std::vector<std::string> SimulatedStore::OwnedProductIds() const {
    std::vector<std::string> ids;
    for (const Owned& o : owned_) ids.push_back(o.productId);
    return ids;
}

}  // namespace engine::sdk
