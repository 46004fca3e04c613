#include "framework/services/AnalyticControl.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "framework/services/AnalyticsClientImpl.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

// The back-end in use is published through an atomic pointer, so that a report from another
// thread sees either the old or the new back-end whole. A replaced back-end is kept until
// the next world reset, as a report running on another thread may still be inside it.
struct Holder {
    std::mutex lock;
    std::atomic<AnalyticsImpl*> current{nullptr};
    std::vector<std::unique_ptr<AnalyticsImpl>> owned;
    bool hooked = false;
};

Holder& TheHolder() {
    static Holder holder;
    return holder;
}

AnalyticsImpl* InstallLocked(Holder& holder, std::unique_ptr<AnalyticsImpl> backEnd) {
    if (!holder.hooked) {
        holder.hooked = true;
        Engine::World::AddResetHook([] {
            Holder& reset = TheHolder();
            std::lock_guard guard(reset.lock);
            reset.current.store(nullptr);
            reset.owned.clear();
            reset.hooked = false;
        });
    }
    if (!backEnd)
        backEnd = std::make_unique<AnalyticsClientImpl>();
    AnalyticsImpl* installed = backEnd.get();
    holder.owned.push_back(std::move(backEnd));
    holder.current.store(installed);
    return installed;
}

}  // namespace

AnalyticsImpl& AnalyticControl::impl() {
    Holder& holder = TheHolder();
    if (AnalyticsImpl* current = holder.current.load())
        return *current;
    std::lock_guard guard(holder.lock);
    if (AnalyticsImpl* current = holder.current.load())
        return *current;
    return *InstallLocked(holder, nullptr);
}

void AnalyticControl::SetImpl(std::unique_ptr<AnalyticsImpl> backEnd) {
    Holder& holder = TheHolder();
    std::lock_guard guard(holder.lock);
    InstallLocked(holder, std::move(backEnd));
}

}  // namespace Korvo
