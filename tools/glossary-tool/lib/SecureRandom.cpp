/*
 * Fills a caller's buffer with random bytes from the operating system, or returns false with a
 * reason in failure. On Windows a single BCryptGenRandom call does it; elsewhere getrandom is
 * called until the buffer is full, and /dev/urandom takes over where the kernel lacks that call.
 * After a failure the buffer may be partly filled, so its contents must not be used.
 */
#include "SecureRandom.h"

#include <QtGlobal>

#ifdef _WIN32
#include <windows.h>
// bcrypt.h builds on the types of windows.h.
#include <bcrypt.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>
#endif

namespace glossary::tool {

#ifdef _WIN32

bool fillSecureRandom(std::span<std::byte> bytes, QString& failure) {
    const NTSTATUS status =
        BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()),
                        static_cast<ULONG>(bytes.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (status != 0) { // anything but STATUS_SUCCESS
        // The cast to unsigned makes a negative status print as its bit pattern: -1073741823
        // becomes 0xc0000001.
        failure = QStringLiteral("the system's random source failed (status 0x%1)")
                      .arg(static_cast<unsigned long>(status), 8, 16, QLatin1Char('0'));
        return false;
    }
    return true;
}

#else

namespace {

// Where the kernel has no getrandom: the same source through its device.
bool readUrandom(std::span<std::byte> bytes, QString& failure) {
    const int device = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (device < 0) {
        failure = QStringLiteral("cannot open /dev/urandom: %1").arg(qt_error_string(errno));
        return false;
    }
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // A read may return less than was asked: with 20 of 32 bytes filled, the next one asks for
        // 12 at offset 20.
        const ssize_t got = ::read(device, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero means end of file and sets no errno, hence the separate reason; without this exit
        // the loop would never end.
        if (got <= 0) {
            failure = QStringLiteral("cannot read /dev/urandom: %1")
                          .arg(got < 0 ? qt_error_string(errno) : QStringLiteral("no data"));
            ::close(device);
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(device);
    return true;
}

} // namespace

bool fillSecureRandom(std::span<std::byte> bytes, QString& failure) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // Flags of 0 select the same source as /dev/urandom, but wait until the kernel has seeded
        // it.
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        // A signal arrived before any bytes were delivered, so filled stays as it is and the call
        // is repeated.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && errno == ENOSYS) {
            return readUrandom(bytes.subspan(filled), failure);
        }
        if (got < 0) {
            failure =
                QStringLiteral("the system's random source failed: %1").arg(qt_error_string(errno));
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

#endif

} // namespace glossary::tool
