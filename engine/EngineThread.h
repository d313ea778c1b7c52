// The engine's thread, and the work that other threads hand to it. A host's libraries answer on
// threads of their own; what they change belongs to the engine's thread, so it waits for a frame.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

/// Knows which thread is the engine's and keeps, in arrival order, the work that other threads
/// give it. The engine's thread is the first one that launches the application or steps a frame;
/// before that none is, so everything waits for the first frame (the thread that loads the
/// library and makes the engine is not always the one that runs it). Owned by the engine: what
/// is still waiting when the engine goes is dropped unrun, so a thread that hands work over must
/// be done before the engine is reset.
class EngineThread {
public:
    using Task = std::function<void()>;

    /// Makes the calling thread the engine's; the engine calls it at launch and at every frame.
    /// Asserts that no other thread is the engine's already.
    void claim();
    /// Whether the calling thread is the engine's. Any thread.
    bool isCurrent() const;
    /// Runs `task` at once on the engine's thread; on any other thread keeps it for the start of
    /// the next frame. The task must own what it reads (copies, never views of the caller's data).
    void run(Task task);
    /// Runs what was kept before this call, in arrival order; what arrives meanwhile waits for the
    /// next call. The engine's thread only, at the start of each frame.
    void runWaiting();

private:
    mutable std::mutex mutex_;
    std::optional<std::thread::id> owner_;
    std::deque<Task> waiting_;
};

}  // namespace engine
