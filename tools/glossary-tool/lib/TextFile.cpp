#include "TextFile.h"

#include "EditionSourceError.h"
#include "Utf8.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace glossary::tool {

namespace {

[[noreturn]] void refuse(const QString& path, const QString& problem) {
    throw EditionSourceError(sourceName(path), 0, problem);
}

QString tooLarge(qint64 maxBytes) {
    return QStringLiteral("the input is larger than the %1 bytes allowed").arg(maxBytes);
}

// Reads to the end in pieces, so that memory follows what is there (not the bound) and an
// endless stream is cut off at the bound instead of filling memory.
QByteArray readBounded(QFile& input, const QString& path, qint64 maxBytes) {
    QByteArray bytes;
    char piece[65536];
    for (;;) {
        const qint64 count = input.read(piece, sizeof piece);
        if (count < 0) {
            refuse(path, QStringLiteral("cannot read the file: %1").arg(input.errorString()));
        }
        if (count == 0) {
            return bytes;
        }
        if (bytes.size() + count > maxBytes) {
            refuse(path, tooLarge(maxBytes));
        }
        bytes.append(piece, static_cast<qsizetype>(count));
    }
}

QByteArray readStandardInput(qint64 maxBytes) {
    // Through the descriptor, not the C library's stream: on Windows the stream reports the
    // end of a pipe as a read error, the descriptor as its end.
    constexpr int KStandardInputDescriptor = 0;
    QFile input;
    if (!input.open(KStandardInputDescriptor, QIODevice::ReadOnly)) {
        refuse(StandardInputPath,
               QStringLiteral("cannot read standard input: %1").arg(input.errorString()));
    }
    return readBounded(input, StandardInputPath, maxBytes);
}

#ifndef _WIN32

// Closes a descriptor when the reading ends, thrown or not.
class OpenDescriptor {
public:
    explicit OpenDescriptor(int descriptor) : m_descriptor(descriptor) {}
    ~OpenDescriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    OpenDescriptor(const OpenDescriptor&) = delete;
    OpenDescriptor& operator=(const OpenDescriptor&) = delete;
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

QString notReadableToItsEnd() {
    return QStringLiteral("not a file that can be read to its end (a kernel file, or one that "
                          "would wait for more), so it is never read");
}

// Files of the kernel's own file systems (/proc, /sys, debugfs, tracefs) claim a size they do
// not have, and some wait for events or change as they are read.
bool isKernelFile([[maybe_unused]] int descriptor) {
#ifdef __linux__
    struct statfs system {};
    if (::fstatfs(descriptor, &system) != 0) {
        return false;
    }
    const auto type = static_cast<unsigned long>(system.f_type);
    return type == PROC_SUPER_MAGIC || type == SYSFS_MAGIC || type == DEBUGFS_MAGIC ||
           type == TRACEFS_MAGIC || type == SECURITYFS_MAGIC || type == BPF_FS_MAGIC;
#else
    return false;
#endif
}

// What is open is looked at, not the name, so that a link swapped in meanwhile changes
// nothing. It is opened without waiting, and read without waiting: a pipe, a device or a
// kernel file that would block is refused instead of hanging the tool.
QByteArray readFile(const QString& path, qint64 maxBytes) {
    const OpenDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        refuse(path, QStringLiteral("cannot read the file: %1").arg(qt_error_string(errno)));
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        refuse(path, QStringLiteral("cannot read the file: %1").arg(qt_error_string(errno)));
    }
    if (S_ISDIR(status.st_mode)) {
        refuse(path, QStringLiteral("this is a folder, not a file"));
    }
    if (!S_ISREG(status.st_mode)) {
        refuse(path, QStringLiteral("not a regular file (a device, pipe or socket is never read)"));
    }
    if (isKernelFile(file.get())) {
        refuse(path, notReadableToItsEnd());
    }
    if (status.st_size > maxBytes) {
        refuse(path, QStringLiteral("the file has %1 bytes, more than the %2 allowed")
                         .arg(status.st_size)
                         .arg(maxBytes));
    }
    // Bounded again while reading: the file may have grown since it was measured.
    QByteArray bytes;
    char piece[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), piece, sizeof piece);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            refuse(path,
                   errno == EAGAIN || errno == EWOULDBLOCK
                       ? notReadableToItsEnd()
                       : QStringLiteral("cannot read the file: %1").arg(qt_error_string(errno)));
        }
        if (count == 0) {
            return bytes;
        }
        if (bytes.size() + count > maxBytes) {
            refuse(path, tooLarge(maxBytes));
        }
        bytes.append(piece, static_cast<qsizetype>(count));
    }
}

#else

QByteArray readFile(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        refuse(path, info.isDir() ? QStringLiteral("this is a folder, not a file")
                                  : QStringLiteral("not a regular file (a device, pipe or "
                                                   "socket is never read)"));
    }
    if (info.exists() && info.size() > maxBytes) {
        refuse(path, QStringLiteral("the file has %1 bytes, more than the %2 allowed")
                         .arg(info.size())
                         .arg(maxBytes));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(path, QStringLiteral("cannot read the file: %1").arg(file.errorString()));
    }
    // Bounded again while reading: the file may have grown since it was measured.
    return readBounded(file, path, maxBytes);
}

#endif

} // namespace

QString sourceName(const QString& path) {
    return path == StandardInputPath ? QStringLiteral("<standard input>") : path;
}

QByteArray readInputBytes(const QString& path, qint64 maxBytes) {
    return path == StandardInputPath ? readStandardInput(maxBytes) : readFile(path, maxBytes);
}

void forEachUtf8Line(const QString& path, QByteArrayView bytes,
                     const std::function<void(int lineNumber, QString text)>& take) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    }
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0) {
            end = bytes.size();
        }
        if (end > start && bytes[end - 1] == '\r') {
            --end;
        }
        ++lineNumber;
        const QByteArrayView line = bytes.sliced(start, end - start);
        std::optional<QString> text = decodeUtf8Strictly(
            std::string_view(line.data(), static_cast<std::size_t>(line.size())));
        if (!text) {
            throw EditionSourceError(sourceName(path), lineNumber, QStringLiteral("invalid UTF-8"));
        }
        take(lineNumber, *std::move(text));
        start = next;
    }
}

QStringList readUtf8Lines(const QString& path, qint64 maxBytes) {
    QStringList lines;
    forEachUtf8Line(path, readInputBytes(path, maxBytes),
                    [&lines](int, QString text) { lines.append(std::move(text)); });
    return lines;
}

QString readUtf8Text(const QString& path, qint64 maxBytes) {
    return readUtf8Lines(path, maxBytes).join(QLatin1Char('\n'));
}

} // namespace glossary::tool
