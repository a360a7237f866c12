/*
 * Keeps one process-wide list of objects to park; Prepare takes the list's lock and InParent or
 * InChild releases it, so no object can join or leave while a fork is under way.
 */
#include "engine/storage/ForkParking.h"

#include <pthread.h>

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}

std::vector<ForkParking*>& Registry() {
    static std::vector<ForkParking*> registry;
    return registry;
}

}  // namespace

void ForkParking::JoinForkParking() {
    static std::once_flag handlers;
    // Handlers given to pthread_atfork cannot be taken back, and a second set would make Prepare
    // lock the registry mutex twice on one thread, so they are installed once.
    std::call_once(handlers, [] { ::pthread_atfork(&Prepare, &InParent, &InChild); });
    std::lock_guard<std::mutex> lock(RegistryLock());
    Registry().push_back(this);
}

void ForkParking::LeaveForkParking() {
    std::lock_guard<std::mutex> lock(RegistryLock());
    std::erase(Registry(), this);
}

void ForkParking::Prepare() {
    RegistryLock().lock();
    for (ForkParking* object : Registry()) object->ParkForFork();
}

void ForkParking::InParent() {
    for (ForkParking* object : Registry()) object->ResumeAfterFork(false);
    RegistryLock().unlock();
}

void ForkParking::InChild() {
    for (ForkParking* object : Registry()) object->ResumeAfterFork(true);
    RegistryLock().unlock();
}

}  // namespace engine
