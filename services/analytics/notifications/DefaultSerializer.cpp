/*
 * Turns the list of pending notifications into bytes and back, and keeps those bytes in one file
 * of the data folder. Encode and Decode work on memory only, through a small Writer and Reader,
 * while Serialize and Deserialize add the file access. Both directions must handle the fields in
 * the same order, because the format carries no field names. Any read error inside Decode rejects
 * the whole list, and Deserialize then removes the file so that it is not parsed again.
 */
#include "services/analytics/notifications/DefaultSerializer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "services/analytics/notifications/GameNotificationsPlatform.h"

namespace Pelican::Notifications {

namespace {

// The file counts 100 ns ticks while the conversion goes through milliseconds, so 1500 ms is
// stored as 15000000. On reading, the division drops any part below a millisecond.
constexpr int64_t kTicksPerMillisecond = 10000;
// 9999-12-31 23:59:59.999 in 100 ns ticks: the largest delivery time a file may hold.
constexpr int64_t kMaxTicks = 3155378975999999999LL;

class Writer {
public:
    void Byte(uint8_t b) { out_.push_back(b); }
    void Int32(int32_t v) { Fixed(static_cast<uint32_t>(v), 4); }
    void Int64(int64_t v) { Fixed(static_cast<uint64_t>(v), 8); }
    void Text(const std::string& s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        // Seven bits go out per byte, lowest first, and the high bit says that more follow: a
        // length of 300 becomes 0xAC, 0x02.
        while (n >= 0x80) {
            Byte(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<uint8_t>(n));
        out_.insert(out_.end(), s.begin(), s.end());
    }
    std::vector<uint8_t> Take() { return std::move(out_); }

private:
    void Fixed(uint64_t v, int bytes) {
        // Shifting the value, instead of copying its memory, gives the same byte order on every
        // processor.
        for (int i = 0; i < bytes; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t> out_;
};

// Reads the file; every read past the end or implausible value throws, and Decode turns that into a
// logged error.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& in) : in_(in) {}
    size_t Remaining() const { return in_.size() - pos_; }
    uint8_t Byte() {
        Need(1);
        return in_[pos_++];
    }
    int32_t Int32() { return static_cast<int32_t>(Fixed(4)); }
    int64_t Int64() { return static_cast<int64_t>(Fixed(8)); }
    bool Bool() {
        uint8_t b = Byte();
        if (b > 1) throw std::runtime_error("a flag byte holds " + std::to_string(b));
        return b == 1;
    }
    std::string Text() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes (shifts 0 to 28) are enough for a 32-bit length. A sixth is refused
            // before it is read, as a shift of 35 would exceed the width of the integer.
            if (shift > 28) throw std::runtime_error("a text length is malformed");
            uint8_t b = Byte();
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        // The length comes from the file, so it must be checked before the iterators below are
        // formed from it.
        Need(length);
        std::string s(in_.begin() + static_cast<long>(pos_), in_.begin() + static_cast<long>(pos_ + length));
        pos_ += length;
        return s;
    }

private:
    void Need(size_t n) const {
        // Comparing with what is left avoids an overflow that adding n to the position could
        // cause. The position moves only after this check, so Remaining cannot wrap below zero.
        if (Remaining() < n) throw std::runtime_error("the file ends early");
    }
    uint64_t Fixed(int bytes) {
        Need(static_cast<size_t>(bytes));
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(in_[pos_++]) << (8 * i);
        return v;
    }
    const std::vector<uint8_t>& in_;
    size_t pos_ = 0;
};

}  // namespace

DefaultSerializer::DefaultSerializer(engine::DataFolder& folder, std::string filename)
    : folder_(folder), filename_(std::move(filename)) {}

std::vector<uint8_t> DefaultSerializer::Encode(const std::vector<PendingNotificationPtr>& notifications,
                                               uint8_t version) {
    Writer w;
    w.Byte(version);
    int32_t count = 0;
    // This filter must match the one in the loop below; otherwise the stored count would disagree
    // with the entries that follow it.
    for (const auto& p : notifications)
        if (p && p->Notification) ++count;
    w.Int32(count);
    for (const auto& p : notifications) {
        if (!p || !p->Notification) continue;
        const GameNotification& n = *p->Notification;
        w.Byte(n.Id ? 1 : 0);
        if (n.Id) w.Int32(*n.Id);
        w.Text(n.Title);
        w.Text(n.Body);
        if (version > 0) w.Text(n.Data);
        w.Int32(n.BadgeNumber);
        w.Int64(p->DeliveryTime.TotalMilliseconds() * kTicksPerMillisecond);
    }
    return w.Take();
}

std::optional<std::vector<PendingNotificationPtr>> DefaultSerializer::Decode(
    const std::vector<uint8_t>& bytes, GameNotificationsPlatform* platform) {
    try {
        Reader r(bytes);
        uint8_t version = r.Byte();
        if (version > kVersion) throw std::runtime_error("unknown version " + std::to_string(version));
        int32_t count = r.Int32();
        // The smallest entry: has-id, three (or two) empty texts, badge and time.
        size_t smallest = 1 + (version > 0 ? 3 : 2) + 4 + 8;
        // Bounds the count before memory is reserved for it. A version 1 entry takes at least 16
        // bytes, so 40 remaining bytes allow a count of 2 at most.
        if (count < 0 || static_cast<size_t>(count) > r.Remaining() / smallest)
            throw std::runtime_error("the entry count " + std::to_string(count) + " does not fit the file");
        std::vector<PendingNotificationPtr> list;
        list.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            // The channel is not part of the file: a platform fills it in here, and without one it
            // stays empty.
            auto n = platform ? platform->CreateNotification() : std::make_shared<GameNotification>();
            if (r.Bool()) n->Id = r.Int32();
            n->Title = r.Text();
            n->Body = r.Text();
            if (version > 0) n->Data = r.Text();
            n->BadgeNumber = r.Int32();
            int64_t ticks = r.Int64();
            // The range is checked before the date is built, and one bad time discards the entire
            // list.
            if (ticks < 0 || ticks > kMaxTicks) throw std::runtime_error("a delivery time is out of range");
            engine::DateTime when = engine::DateTime().AddMilliseconds(ticks / kTicksPerMillisecond);
            list.push_back(std::make_shared<PendingNotification>(std::move(n), when));
        }
        if (r.Remaining() > 0)
            engine::Log::Warning("Notification queue file: " + std::to_string(r.Remaining()) +
                                 " bytes after the last entry are ignored");
        return list;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Notification queue file is corrupt and is discarded: ") + e.what());
        return std::nullopt;
    }
}

void DefaultSerializer::Serialize(const std::vector<PendingNotificationPtr>& notifications) {
    if (!folder_.WriteBytesAtomic(filename_, Encode(notifications)))
        engine::Log::Error("Notification queue file '" + filename_ + "' could not be written");
}

std::optional<std::vector<PendingNotificationPtr>> DefaultSerializer::Deserialize(
    GameNotificationsPlatform& platform) {
    if (!folder_.Exists(filename_)) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = folder_.ReadBytes(filename_);
    // A failed read leaves the file in place, unlike corrupt content, which is removed below.
    if (!bytes) {
        engine::Log::Error("Notification queue file '" + filename_ + "' could not be read");
        return std::nullopt;
    }
    auto list = Decode(*bytes, &platform);
    if (!list) folder_.Remove(filename_);
    return list;
}

}  // namespace Pelican::Notifications
