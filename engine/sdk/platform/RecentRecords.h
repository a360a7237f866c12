#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace engine::sdk {

// The most recent records a stand-in sent, kept in memory for tests and the front end: at most kKept of
// them, oldest first, beside the count of every one sent in the run. The stand-in's JSON-lines file keeps
// them all, so a long play does not grow the memory.
template <typename T>
class RecentRecords {
public:
    static constexpr size_t kKept = 512;
    using const_iterator = typename std::deque<T>::const_iterator;
    using const_reverse_iterator = typename std::deque<T>::const_reverse_iterator;

    void Add(T record) {
        records_.push_back(std::move(record));
        ++count_;
        if (records_.size() > kKept) records_.pop_front();
    }
    // Every record sent in the run, also those no longer kept.
    uint64_t Count() const { return count_; }
    // The records kept that were sent after the first `count` of the run.
    std::vector<T> Since(uint64_t count) const {
        const uint64_t newer = count_ > count ? count_ - count : 0;
        const size_t kept = newer < records_.size() ? static_cast<size_t>(newer) : records_.size();
        return {records_.end() - static_cast<std::ptrdiff_t>(kept), records_.end()};
    }

    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const T& operator[](size_t i) const { return records_[i]; }
    const T& back() const { return records_.back(); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }
    const_reverse_iterator rbegin() const { return records_.rbegin(); }
    const_reverse_iterator rend() const { return records_.rend(); }

private:
    std::deque<T> records_;
    uint64_t count_ = 0;
};

}  // namespace engine::sdk
