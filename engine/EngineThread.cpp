// The engine's thread and its queue of handed-over work.
#include "engine/EngineThread.h"

#include <utility>

#include "engine/Assert.h"

namespace engine {

void EngineThread::claim() {
    const std::thread::id self = std::this_thread::get_id();
    std::lock_guard lock(mutex_);
    MQ_ASSERT(!owner_ || *owner_ == self, "the engine runs on one thread");
    owner_ = self;
}

bool EngineThread::isCurrent() const {
    std::lock_guard lock(mutex_);
    return owner_ == std::this_thread::get_id();
}

void EngineThread::run(Task task) {
    {
        std::lock_guard lock(mutex_);
        if (owner_ != std::this_thread::get_id()) {
            waiting_.push_back(std::move(task));
            return;
        }
    }
    // Outside the lock: the task may hand over more work itself.
    task();
}

void EngineThread::runWaiting() {
    std::deque<Task> batch;
    {
        std::lock_guard lock(mutex_);
        MQ_ASSERT(owner_ == std::this_thread::get_id(), "waiting work runs on the engine's thread");
        batch.swap(waiting_);
    }
    for (Task& task : batch) task();
}

}  // namespace engine
