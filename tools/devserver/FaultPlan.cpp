/*
 * Keeps a queue of faults per endpoint under one mutex and gives each request a copy of the one in
 * front.
 */
#include "FaultPlan.h"

namespace devserver {

void FaultPlan::add(const std::string& endpoint, const Fault& fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_[endpoint].push_back(fault);
}

void FaultPlan::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.clear();
}

std::optional<Fault> FaultPlan::take(const std::string& endpoint) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = faults_.find(endpoint);
    if (found == faults_.end() || found->second.empty())
        return std::nullopt;
    Fault& next = found->second.front();
    Fault taken = next;
    // With times 2, the first take leaves 1 and the second removes the fault. With times 0 nothing
    // is counted down, so the fault stays in front and holds back those added after it until
    // clear().
    if (next.times > 0 && --next.times == 0)
        found->second.pop_front();
    return taken;
}

}  // namespace devserver
