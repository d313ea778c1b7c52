// Reference counting and the end-of-frame release pool.
#include "engine/Ref.h"

#include "engine/Assert.h"
#include "engine/Engine.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    MQ_ASSERT(references_ > 0, "retain of a destroyed object");
    ++references_;
}

void Ref::release() {
    MQ_ASSERT(references_ > 0, "release of a destroyed object");
    if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
    Engine::get().releasePool().add(this);
    return this;
}

ReleasePool::~ReleasePool() { drain(); }

void ReleasePool::add(Ref* object) {
    MQ_ASSERT(object != nullptr, "null object handed to the release pool");
    objects_.push_back(object);
}

void ReleasePool::drain() {
    // Destructors may hand further objects to the pool; keep going until it stays empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
    }
}

}  // namespace engine
