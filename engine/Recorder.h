// The common part of the engine's records: entries kept in order, each also passed to a sink.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Keeps every entry for tests and hands each new one to an optional sink (the runner prints it).
template <class Entry>
class Recorder {
public:
    /// Called with each new entry after it is recorded.
    using Sink = std::function<void(const Entry& entry)>;

    /// Every entry so far, oldest first.
    const std::vector<Entry>& getEntries() const { return entries_; }
    /// Forgets the recorded entries; the sink stays.
    void clear() { entries_.clear(); }
    /// Replaces the sink; an empty function removes it.
    void setSink(Sink sink) { sink_ = std::move(sink); }

protected:
    void record(Entry entry) {
        entries_.push_back(std::move(entry));
        // A copy, so that a sink that records again cannot pull the entry from under itself.
        if (sink_) sink_(Entry(entries_.back()));
    }

private:
    std::vector<Entry> entries_;
    Sink sink_;
};

}  // namespace engine
