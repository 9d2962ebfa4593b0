/*
 * Implements the guard with signal dispositions on Windows and with the calling thread's signal
 * mask elsewhere; the constructor saves the earlier state and the destructor puts it back.
 */
#include "DeferredInterruption.h"

#include <csignal>
#include <initializer_list>

#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#endif

namespace glossary::tool {

#ifdef _WIN32

DeferredInterruption::DeferredInterruption()
    : m_previousInterrupt(std::signal(SIGINT, SIG_IGN)),
      m_previousTerminate(std::signal(SIGTERM, SIG_IGN)),
      m_previousBreak(std::signal(SIGBREAK, SIG_IGN)) {}

DeferredInterruption::~DeferredInterruption() {
    std::signal(SIGINT, m_previousInterrupt);
    std::signal(SIGTERM, m_previousTerminate);
    std::signal(SIGBREAK, m_previousBreak);
}

#else

DeferredInterruption::DeferredInterruption() {
    sigset_t requests;
    sigemptyset(&requests);
    for (const int request : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaddset(&requests, request);
    }
    // A blocked signal stays pending instead of being lost.
    pthread_sigmask(SIG_BLOCK, &requests, &m_previousMask);
}

DeferredInterruption::~DeferredInterruption() {
    // Restoring the whole mask, not unblocking the four signals, keeps blocked whatever the caller
    // had blocked before.
    pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
}

#endif

} // namespace glossary::tool
