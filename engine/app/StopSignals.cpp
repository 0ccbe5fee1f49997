#include "engine/app/StopSignals.h"

#include <pthread.h>

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t gReceived = 0;

void OnSignal(int signal) {
    gReceived = signal;
}

sigset_t Set() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
    return set;
}

}  // namespace

void StopSignals::Hold() {
    const sigset_t set = Set();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int StopSignals::received() {
    return gReceived;
}

StopSignals::StopSignals(bool interruptCaller) {
    const sigset_t set = Set();
    if (interruptCaller) {
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
        pthread_sigmask(SIG_UNBLOCK, &set, &previousMask_);
        return;
    }
    pthread_sigmask(SIG_BLOCK, &set, &previousMask_);
    watcher_ = std::thread([this, set] {
        // Woken now and then to see whether it is still wanted.
        const timespec tick{0, 100'000'000};
        while (!done_)
            if (const int signal = sigtimedwait(&set, nullptr, &tick); signal > 0 && !done_)
                gReceived = signal;
    });
}

StopSignals::~StopSignals() {
    done_ = true;
    if (watcher_.joinable()) {
        // Woken at once rather than at its next tick: an exit would otherwise wait for it.
        pthread_kill(watcher_.native_handle(), SIGHUP);
        watcher_.join();
    }
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

}  // namespace engine
