#pragma once

#ifndef _WIN32
#include <signal.h>
#endif

namespace glossary::tool {

// Holds back Ctrl+C and termination requests while it lives, so that a temporary file or
// folder is always either finished and moved into place or removed before the tool stops:
// none is left behind, least of all one holding key material. A request that came meanwhile
// takes effect when the guard goes (on Windows, where requests cannot be held, it is
// ignored for that short time). Keep the guarded span to the writing itself.
class DeferredInterruption {
public:
    DeferredInterruption();
    ~DeferredInterruption();
    DeferredInterruption(const DeferredInterruption&) = delete;
    DeferredInterruption& operator=(const DeferredInterruption&) = delete;

private:
#ifdef _WIN32
    void (*m_previousInterrupt)(int) = nullptr;
    void (*m_previousTerminate)(int) = nullptr;
    void (*m_previousBreak)(int) = nullptr;
#else
    sigset_t m_previousMask{};
#endif
};

} // namespace glossary::tool
