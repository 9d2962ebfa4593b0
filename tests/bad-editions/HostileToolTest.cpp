// glossary-tool used as a careless or hostile user would: folders and files it must not
// replace, inputs too large, too deep, of the wrong kind or read unfaithfully, writes that
// fail, texts that would break the generated source or the terminal, and a command line used
// wrongly. Each case states the exit status and the start of the message (naming file:line
// where there is a file), and the runner checks that every file that existed before is
// byte-identical afterwards but what the case says the tool makes, that nothing else came or
// went, that the tool ends in time, and that nothing it prints holds a raw control character.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QByteArray Glossary = "id\tlang1\tlang2\tnotes\n"
                            "0\tanodo\tanode\t\n"
                            "1\tbatteria\tbattery\tuna riga\\nun'altra\n"
                            "2\tcavo\tcable\t\n";

// The text must keep starting with the two bytes of "{\n": JsonMemberTwice cuts them off with
// sliced(2) to put its own opening and a first EditionKeyHex in front.
const QByteArray Key = "{\n"
                       "    \"EditionKeyHex\": \"0123456789abcdef0123\",\n"
                       "    \"PassPhrasePrefix\": \"Ab3De6Gh9J\"\n"
                       "}\n";

// A folder for one case: "ed" holds a valid two-language edition with a key.
class Workspace {
public:
    // The settings are a copy of the notes edition in the test tree, and several cases expect line
    // numbers in it (24, 26, 32 and 96) or replace exact pieces of its text. Adding or moving a
    // line there means updating those cases. The check is EXPECT_TRUE because the fatal assertions
    // of googletest cannot be used in a constructor.
    Workspace() {
        QFile edition(QStringLiteral(TEST_EDITIONS_DIR "/notes/edition.json"));
        EXPECT_TRUE(edition.open(QIODevice::ReadOnly));
        write("ed/edition.json", edition.readAll());
        write("ed/key.json", Key);
        write("ed/glossary.tsv", Glossary);
    }

    // An empty name gives the workspace folder itself, which is what the runner gets for a case
    // that leaves workingFolder at its default.
    QString path(const QString& relative = QString()) const {
        return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
    }

    // A missing or unopenable file comes back as an empty array, just like an empty file. The
    // callers that look for a text in the result then fail on the missing text.
    QByteArray read(const char* relative) const {
        QFile file(path(QLatin1String(relative)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Missing parent folders are made first, so a case can write "gen/main.cpp" or
    // "out/key.json/inside" directly. Old content is dropped. Opening follows symbolic links, so
    // writing to a linked name would change the link's target. The method can be const because it
    // changes files on disk and not the object, and the set-up functions get a const Workspace.
    void write(const char* relative, const QByteArray& content) const {
        const QString target = path(QLatin1String(relative));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative;
        ASSERT_EQ(file.write(content), content.size());
    }

    // Replaces each occurrence of the text. Callers include enough of the surroundings to hit one
    // place, such as the tabs in "\tcavo\t", which tie the match to a whole column.
    void replace(const char* relative, const QByteArray& from, const QByteArray& to) const {
        QByteArray content = read(relative);
        // Without this check, a case whose text no longer occurs in the file would run against an
        // unaltered edition and fail later with a puzzling message, or pass for the wrong reason.
        ASSERT_TRUE(content.contains(from)) << from.toStdString();
        write(relative, content.replace(from, to));
    }

    // The name must be free, because QFile::link does not overwrite: cases that put a link in
    // place of an edition file remove that file first.
    void link(const char* relative, [[maybe_unused]] const QString& target) const {
#ifndef _WIN32
        // QFile::link takes the existing target first and the new link's name second, the reverse
        // of this method's parameters.
        ASSERT_TRUE(QFile::link(target, path(QLatin1String(relative)))) << relative;
#else
        GTEST_SKIP() << "QFile::link makes a shell shortcut here, and a symbolic link needs a "
                        "right that a test run does not have: "
                     << relative;
#endif
    }

    // Makes parents as needed and also succeeds when the folder is already there, so "a/b" needs
    // one call.
    void makeFolder(const char* relative) const {
        ASSERT_TRUE(QDir().mkpath(path(QLatin1String(relative))));
    }

    // A file that claims size bytes without taking them on disk.
    void sparse(const char* relative, qint64 size) const {
        QFile file(path(QLatin1String(relative)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Growing the file by resize writes no data, so on a file system with holes four gibibytes
        // cost next to nothing. The snapshot does not read such a file back either, as it is over
        // the 64 MiB bound there.
        ASSERT_TRUE(file.resize(size));
    }

    void fifo([[maybe_unused]] const char* relative) const {
#ifndef _WIN32
        // The name must be free, as mkfifo fails on an existing path. Opening a pipe for reading
        // normally blocks until a writer comes, so a tool that simply opened this file would hang
        // until runTool's time limit ends it.
        ASSERT_EQ(mkfifo(QFile::encodeName(path(QLatin1String(relative))).constData(), 0600), 0);
#else
        GTEST_SKIP() << "no named pipes in the file system here";
#endif
    }

    // Everything under the folder: each file's bytes, each link's target, each folder.
    std::map<QString, QByteArray> snapshot() const {
        std::map<QString, QByteArray> entries;
        // Hidden brings in dot files, such as a temporary file left behind by a failed write.
        // System brings in pipes and broken links, which Qt leaves out otherwise. Links to folders
        // are not descended into, since FollowSymlinks is not given, so a link cannot lead the
        // walk outside the workspace or round in a circle.
        QDirIterator it(path(),
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // Names are relative with forward slashes, such as "ed/glossary.tsv". The entries of
            // HostileCase::made are compared with them and must be written in the same form.
            const QString name = QDir(path()).relativeFilePath(info.filePath());
            // This test must come before the others: isDir and isFile look through a link at its
            // target, so a link to /dev/zero or /proc/kmsg would otherwise be judged, and perhaps
            // read, as what it points to. Recording the target also shows up a link that was
            // replaced by a plain file with the same content.
            if (info.isSymLink()) {
                entries[name] = "link to " + QFile::encodeName(info.symLinkTarget());
            } else if (info.isDir()) {
                entries[name] = "folder";
            } else if (info.isFile() && info.size() < 64 * 1024 * 1024) {
                QFile file(info.filePath());
                entries[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable";
            } else {
                // Pipes land here because opening one could block the test itself. Regular files
                // of 64 MiB or more land here to keep the map small, and are compared by size.
                entries[name] = "special or large, " + QByteArray::number(info.size());
            }
        }
        return entries;
    }

private:
    // Removes the folder with its contents when the workspace goes out of scope, so each case
    // starts from a fresh one.
    QTemporaryDir m_dir;
};

// The cases fill this struct by position, so the order of the fields matters and a new one belongs
// at the end with a default. Reading the tail of BuildPastFileSizeLimit after its message: {} is
// standardInput, "" workingFolder, then {} for made, afterwards and environment, false for
// outputToFullDevice and 1000 for fileSizeLimit.
struct HostileCase {
    // Becomes part of the test's name through caseName, so it may hold just letters, digits and
    // underscores and must be unique within its instantiation.
    const char* name;
    // Runs before the first snapshot, so what it creates counts as existing and must survive the
    // run. It is called without a check for emptiness, hence the function nothing for cases that
    // need no preparation.
    std::function<void(const Workspace&)> setUp;
    QStringList arguments; // "%W" stands for the workspace folder
    // Also selects the stream that message is compared with. Any status but 0 further requires
    // that standard output stayed empty.
    int exitCode;
    const char* message; // the start of standard error ("%W" as above), or of standard output
                         // for a status of 0
    QByteArray standardInput = {};
    // Relative arguments are resolved against this folder, which must exist by the time setUp has
    // ended. With "a/b" here, the argument ".." means the folder a.
    const char* workingFolder = ""; // under the workspace
    // Names relative to the workspace, as the snapshot gives them. They permit a change without
    // demanding one; a case that wants proof of the change adds a check in afterwards.
    QStringList made = {};          // what the run may make or replace, with all inside it
    std::function<void(const Workspace&)> afterwards = {}; // checks of what it made
    QStringList environment = {};                          // NAME=value for the run
    bool outputToFullDevice = false;                       // standard output goes to /dev/full
    long fileSizeLimit = 0; // bytes a file may grow to (ulimit -f), 0 for none
};

// googletest finds this by argument-dependent lookup when it prints a parameter. Without it,
// failures would show the raw bytes of the struct.
void PrintTo(const HostileCase& hostile, std::ostream* out) {
    *out << hostile.name;
}

// An exitCode of -1 stands for a run that crashed or was killed. The cases expect 0 or 1, so such
// a run cannot pass for an expected one.
struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

ToolRun runTool(const HostileCase& hostile, const QStringList& arguments,
                const QString& workingFolder) {
    QProcess tool;
    tool.setWorkingDirectory(workingFolder);
    // The run inherits the surroundings of the test, with the case's own settings laid over them,
    // so a setting such as LC_ALL replaces the value that the test was started with.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : hostile.environment) {
        // The first "=" alone separates name and value; later ones stay in the value.
        // "LC_ALL=tr_TR.UTF-8" gives the name LC_ALL and the value tr_TR.UTF-8.
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    tool.setProcessEnvironment(environment);
    if (hostile.outputToFullDevice) {
        // With the output sent to a file, QProcess has nothing to collect, so standardOutput is
        // empty for these runs. That agrees with the runner's rule that a failed run leaves
        // standard output empty.
        tool.setStandardOutputFile(QStringLiteral("/dev/full"));
    }
#ifndef _WIN32
    if (hostile.fileSizeLimit > 0) {
        const rlim_t limit = static_cast<rlim_t>(hostile.fileSizeLimit);
        // The modifier runs in the child process between fork and exec, so the limit binds the
        // tool and not the test program. Code in this place must keep to async-signal-safe calls.
        // The number is captured by value, which needs no memory allocation there.
        tool.setChildProcessModifier([limit] {
            // Soft and hard limit are set alike, so the tool cannot raise it again without
            // privilege. A write past the limit sends SIGXFSZ, which ends a process by default;
            // where that signal is ignored, the write fails with "File too large". The cases
            // expect the second outcome, with exit status 1.
            const rlimit bound{limit, limit};
            setrlimit(RLIMIT_FSIZE, &bound);
        });
    }
#endif
    tool.start(QStringLiteral(GLOSSARY_TOOL_PATH), arguments);
    EXPECT_TRUE(tool.waitForStarted(30000));
    // QProcess buffers these bytes and passes them on while it waits below. A tool that stops
    // reading early, as KeyFromEndlessStandardInput expects of an input of 1 MiB against a bound
    // of 65536 bytes, therefore does not block the test here.
    tool.write(hostile.standardInput);
    // The channel closes once the buffered bytes are out. A tool reading standard input to its end
    // would otherwise wait for more until the time limit.
    tool.closeWriteChannel();
    ToolRun run;
    // While waiting, QProcess also takes in both output streams, so a tool that prints a lot does
    // not stall on a full pipe.
    run.finished = tool.waitForFinished(60000);
    if (!run.finished) {
        tool.kill();
        // Waiting again after the kill lets the process go away before its output is read and the
        // workspace is removed.
        tool.waitForFinished(5000);
    }
    // exitCode() means nothing after a crash, so a run ended by a signal is mapped to -1 and fails
    // the comparison with the expected status.
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.standardOutput = tool.readAllStandardOutput();
    run.standardError = tool.readAllStandardError();
    return run;
}

// Line feed and tab are let through because ordinary output uses them. Escape (0x1B), bell (0x07),
// carriage return and delete (0x7F) count as control characters.
bool holdsRawControl(const QByteArray& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        // char may be signed. Without the cast, a UTF-8 byte such as 0xC3 would be negative, hence
        // below 0x20, and ordinary accented text would be reported as a control character.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F;
    });
}

// Holds no state of its own: the instantiations below share the one test body, and their prefixes,
// such as NeverDestroy, sort the cases by theme.
class HostileUse : public ::testing::TestWithParam<HostileCase> {};

// The order is fixed: set-up, first snapshot, run, second snapshot, then the case's own checks.
// The workspace is a local of the test, so it outlives the tool's run and is still there for those
// checks.
TEST_P(HostileUse, IsAnsweredAsExpectedAndChangesNothing) {
    const HostileCase& hostile = GetParam();
    const Workspace workspace;
    hostile.setUp(workspace);
    // GTEST_SKIP in a set-up function returns from that function alone. Without this test the body
    // would go on and run the tool against a workspace that was only partly prepared.
    if (::testing::Test::IsSkipped()) {
        return;
    }
    const std::map<QString, QByteArray> before = workspace.snapshot();
    QStringList arguments = hostile.arguments;
    // The placeholder is replaced wherever it occurs inside an argument, so "%W/ed" becomes the
    // full path of the edition. The same is done for the expected message below.
    arguments.replaceInStrings(QStringLiteral("%W"), workspace.path());

    const ToolRun run =
        runTool(hostile, arguments, workspace.path(QLatin1String(hostile.workingFolder)));

    // Fatal, because the status and the output of a run that had to be killed say nothing about
    // the case.
    ASSERT_TRUE(run.finished) << "the tool did not end within a minute";
    EXPECT_EQ(run.exitCode, hostile.exitCode) << run.standardError.toStdString();
    const QString expected =
        QString::fromUtf8(hostile.message).replace(QStringLiteral("%W"), workspace.path());
    const QString shown =
        QString::fromUtf8(hostile.exitCode == 0 ? run.standardOutput : run.standardError);
    // An empty expectation matches whatever was printed; the successful builds use it, as their
    // result is checked in the files. Comparing just the start lets a message go on with detail
    // that a case does not fix, such as the random end of a temporary name after "%W/new/.out-".
    EXPECT_TRUE(expected.isEmpty() || shown.startsWith(expected))
        << "expected: " << expected.toStdString() << "\ngot: " << shown.left(400).toStdString();
    EXPECT_FALSE(holdsRawControl(run.standardOutput)) << run.standardOutput.toStdString();
    EXPECT_FALSE(holdsRawControl(run.standardError)) << run.standardError.toStdString();
    // Keeps a partial result out of a pipeline: whoever reads the output of a failed command gets
    // nothing.
    if (hostile.exitCode != 0) {
        EXPECT_TRUE(run.standardOutput.isEmpty()) << run.standardOutput.toStdString();
    }
    // The slash keeps neighbours apart: made "out" covers "out" and "out/key.json", but not "out2"
    // or "output/x".
    const auto isMade = [&hostile](const QString& name) {
        return std::any_of(hostile.made.begin(), hostile.made.end(), [&name](const QString& made) {
            return name == made || name.startsWith(made + u'/');
        });
    };
    const std::map<QString, QByteArray> after = workspace.snapshot();
    // Finds files that changed or vanished. A name covered by made is exempt from both, so
    // replacing an edition folder may also drop files in it.
    for (const auto& [name, content] : before) {
        const auto now = after.find(name);
        EXPECT_TRUE(isMade(name) || (now != after.end() && now->second == content))
            << name.toStdString() << " changed or went";
    }
    // The other direction: a name that was not there before is a failure unless the case allows
    // it. This is what catches temporary files left over after a refused or failed write.
    for (const auto& entry : after) {
        EXPECT_TRUE(before.count(entry.first) == 1 || isMade(entry.first))
            << entry.first.toStdString() << " came";
    }
    // Most cases leave this empty, and calling an empty std::function throws.
    if (hostile.afterwards) {
        hostile.afterwards(workspace);
    }
}

void nothing(const Workspace&) {}

void needsDeviceFiles(const Workspace&) {
#ifdef _WIN32
    GTEST_SKIP() << "no device files in the file system here";
#endif
}

// How the system says that a file is not there, as the tool passes it on.
#ifdef _WIN32
#define NO_SUCH_FILE "File not found."
#else
// A macro and not a constant, so that the compiler can join it with the string literals around it,
// as KeyTypedInPlaceOfPath does.
#define NO_SUCH_FILE "No such file or directory"
#endif

// Gives the tests readable names in place of the running numbers that googletest would use, so one
// case can be picked by name with a filter.
std::string caseName(const ::testing::TestParamInfo<HostileCase>& caseInfo) {
    return caseInfo.param.name;
}

// A synth edition already in place, which synth may replace.
void earlierSynth(const Workspace& workspace) {
    // Makes 3 pairs with seed 7, while the runs under test ask for 5 pairs with seed 1, so the
    // folder differs from what the new run would write. It calls the tool directly because it runs
    // inside setUp, where there is no case to pass to runTool; the path is therefore a real one
    // and not "%W".
    QProcess synth;
    synth.start(QStringLiteral(GLOSSARY_TOOL_PATH),
                {QStringLiteral("synth"), QStringLiteral("--pairs"), QStringLiteral("3"),
                 QStringLiteral("--seed"), QStringLiteral("7"),
                 workspace.path(QStringLiteral("out"))});
    ASSERT_TRUE(synth.waitForFinished(60000));
    ASSERT_EQ(synth.exitCode(), 0) << synth.readAllStandardError().toStdString();
}

// An edition folder copied by hand, which synth did not write.
void copiedEdition(const Workspace& workspace) {
    // The files come from a valid edition and lack just the synth-manifest.txt. The case using it
    // shows that a sound edition is not enough for synth to replace a folder.
    for (const char* name : {"edition.json", "key.json", "glossary.tsv"}) {
        workspace.write((QByteArray("out/") + name).constData(),
                        workspace.read((QByteArray("ed/") + name).constData()));
    }
}

#ifndef _WIN32
// Owner and mode of a file or folder, as the system tells them.
QString ownerAndMode(const QString& path) {
    // The keyword struct is needed because a function of the same name hides the type. stat
    // follows links, so a link would be described by its target.
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        return QStringLiteral("missing");
    }
    // The mask keeps the permission bits with set-user-ID, set-group-ID and sticky, and drops the
    // file type. Four octal digits with leading zeros give, for example, "1234:4321 0640".
    // keepsOwnerAndMode builds its expectation in the same format, so the two must change
    // together.
    return QStringLiteral("%1:%2 %3")
        .arg(status.st_uid)
        .arg(status.st_gid)
        .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
}
#endif

// Gives a file or folder another owner (when the tests run as root) and an unusual mode.
void belongsToAnother([[maybe_unused]] const Workspace& workspace,
                      [[maybe_unused]] const char* relative, [[maybe_unused]] unsigned mode) {
#ifndef _WIN32
    const QByteArray path = QFile::encodeName(workspace.path(QLatin1String(relative)));
    // Giving a file away needs root. Other users keep their own ids, and the case then tests the
    // mode alone. The numbers need not belong to existing accounts, but must equal those in
    // keepsOwnerAndMode.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.constData(), 1234, 4321), 0);
    }
    // The mode is set last because a change of owner may clear some of its bits.
    ASSERT_EQ(chmod(path.constData(), mode), 0);
#else
    GTEST_SKIP() << "owners and modes are access control lists here";
#endif
}

// A check that the file or folder still has the owner and mode it had before the run.
std::function<void(const Workspace&)> keepsOwnerAndMode([[maybe_unused]] const char* relative,
                                                        [[maybe_unused]] unsigned mode) {
    // The check runs long after this function has returned, so it holds copies. For relative that
    // is a copy of the pointer, so callers must pass a string literal or something equally
    // lasting.
    return [=]([[maybe_unused]] const Workspace& workspace) {
#ifndef _WIN32
        // Works out the ids by the same rule as belongsToAnother: the foreign ones when running as
        // root, otherwise those of the test process. The mode has to be the one that the case's
        // set-up gave to the file.
        const QString expected = QStringLiteral("%1:%2 %3")
                                     .arg(geteuid() == 0 ? 1234U : geteuid())
                                     .arg(geteuid() == 0 ? 4321U : getegid())
                                     .arg(mode, 4, 8, QLatin1Char('0'));
        EXPECT_EQ(ownerAndMode(workspace.path(QLatin1String(relative))), expected) << relative;
#endif
    };
}

// A check that a file holds one text and not another.
std::function<void(const Workspace&)> holds(const char* relative, QByteArray wanted,
                                            QByteArray unwanted = {}) {
    // The texts are usually temporaries in the table of cases, so the lambda keeps its own copies.
    // The file name is kept as a pointer and must be a literal.
    return [=](const Workspace& workspace) {
        const QByteArray content = workspace.read(relative);
        EXPECT_TRUE(content.contains(wanted)) << content.toStdString();
        // The test for emptiness is needed because every byte array contains the empty one:
        // without it, cases that give no unwanted text would fail.
        EXPECT_TRUE(unwanted.isEmpty() || !content.contains(unwanted)) << content.toStdString();
    };
}

void needsKernelLog(const Workspace& workspace) {
    // Opened only, never read: reading it takes messages from the kernel's log.
    QFile log(QStringLiteral("/proc/kmsg"));
    // Opening the log usually takes privileges that a test run lacks, so the case is skipped
    // there. Unbuffered keeps QFile from reading ahead.
    if (!log.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        GTEST_SKIP() << "/proc/kmsg cannot be opened here";
    }
    // The key file has to go first, since a link needs a free name. /proc/kmsg presents itself as
    // a regular file, unlike /dev/zero, so its type does not give it away, and reading it waits
    // for new messages instead of coming to an end.
    QFile::remove(workspace.path(QStringLiteral("ed/key.json")));
    workspace.link("ed/key.json", QStringLiteral("/proc/kmsg"));
}

// runTool applies fileSizeLimit on POSIX systems alone. On Windows the run would go through
// unhindered and the expected failure would not come, hence the skip.
void needsFileSizeLimit(const Workspace&) {
#ifdef _WIN32
    GTEST_SKIP() << "no file-size limit for a process here";
#endif
}

// Two columns without a header, and the term under test is lang1 of the second line, so complaints
// about it name "in:2". When the term is acceptable, the import yields two pairs, with albero as
// id 0 and the term as id 1.
QByteArray catTsvWithTerm(const QByteArray& term) {
    return "albero\tshaft\n" + term + "\tvalve\n";
}

void needsPosixPaths(const Workspace& workspace) {
#ifdef _WIN32
    GTEST_SKIP() << "paths are bounded and reported differently here";
#endif
    // Reached where the case is not skipped, as GTEST_SKIP returns at once. The input is valid, so
    // that the overlong target is the one thing wrong.
    workspace.write("in", catTsvWithTerm("valvola"));
}

QByteArray tbxWith(const QByteArray& entries, const QByteArray& declaration = {}) {
    return declaration + "<martif><text><body>\n" + entries + "\n</body></text></martif>\n";
}

// Nothing is escaped, on purpose: cases pass markup such as nested "<hi>" elements or an entity
// reference like "caff&egrave;" as the term. The entry adds no line breaks of its own.
QByteArray tbxEntry(const QByteArray& lang1, const QByteArray& lang2, const QByteArray& tag1 = "it",
                    const QByteArray& tag2 = "en") {
    return "<termEntry><langSet xml:lang=\"" + tag1 + "\"><tig><term>" + lang1 +
           "</term></tig></langSet><langSet xml:lang=\"" + tag2 + "\"><tig><term>" + lang2 +
           "</term></tig></langSet></termEntry>";
}

// The apostrophe in the comment is the point. A scanner that takes it for the start of a quoted
// literal would look for the closing quote past the end of the DOCTYPE and overlook the markup
// that follows. The final line break pushes what comes after down by one line.
const QByteArray HiddenBySubsetComment = "<!DOCTYPE martif [ <!-- don't --> ]>\n";

// The names are numbered (a0, a1 and so on) because XML forbids repeating an attribute in one
// element, and that error could come before the limit on their number.
QByteArray manyAttributes(int count) {
    QByteArray attributes;
    for (int i = 0; i < count; ++i) {
        attributes += " a" + QByteArray::number(i) + "=\"1\"";
    }
    return attributes;
}

// importTbx overwrites the items at positions 2, 4 and 6, the values after --format, --lang1 and
// --lang2. Keep this order, or change the indexes there too.
const QStringList ImportTsv = {
    QStringLiteral("import"),  QStringLiteral("--format"), QStringLiteral("tsv"),
    QStringLiteral("--lang1"), QStringLiteral("it"),       QStringLiteral("--lang2"),
    QStringLiteral("en"),      QStringLiteral("%W/in"),    QStringLiteral("%W/ed")};

QStringList importTbx(const QString& lang1 = QStringLiteral("it"),
                      const QString& lang2 = QStringLiteral("en")) {
    // Works on a copy, so the shared list for TSV stays as it is.
    QStringList arguments = ImportTsv;
    arguments[2] = QStringLiteral("tbx");
    arguments[4] = lang1;
    arguments[6] = lang2;
    return arguments;
}

// The text travels as one argument without a shell, so spaces or special characters in it need no
// quoting.
QStringList search(const QString& text) {
    return {QStringLiteral("search"), QStringLiteral("%W/ed"), text};
}

// A path longer than the system takes.
const QByteArray LongPath = QByteArray("/") + QByteArray("a").repeated(5000);
// Kept as an object of its own because HostileCase::message is a bare pointer: the case points
// into these bytes, and a temporary would be gone by the time the test runs.
const QByteArray LongPathMessage = LongPath + ": File name too long";

const QStringList Verify = {QStringLiteral("verify"), QStringLiteral("%W/ed")};

// The symbol also names the output file: "main" is expected to lead to gen/main.cpp, and the
// default here to gen/compiledEdition.cpp. BuildPastFileSizeLimit leaves the option out and
// expects that same file name.
QStringList build(const QString& symbol = QStringLiteral("compiledEdition")) {
    return {QStringLiteral("build"), QStringLiteral("%W/ed"), QStringLiteral("%W/gen"),
            QStringLiteral("--symbol"), symbol};
}

// The folder is passed on as written, so "." and ".." are resolved by the tool against the case's
// workingFolder.
QStringList synth(const QString& outDir) {
    return {QStringLiteral("synth"),  QStringLiteral("--pairs"), QStringLiteral("5"),
            QStringLiteral("--seed"), QStringLiteral("1"),       outDir};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NeverDestroy, HostileUse, ::testing::Values(
    HostileCase{"SynthIntoFolderWithOtherFiles",
        [](const Workspace& w) { earlierSynth(w); w.write("out/thesis.odt", "years of work"); },
        synth("%W/out"), 1, "glossary-tool: %W/out holds thesis.odt, which synth did not write"},
    HostileCase{"SynthIntoCurrentFolder", [](const Workspace& w) { w.write("a/notes.txt", "x"); },
        synth("."), 1, "glossary-tool: . names no folder synth could make", {}, "a"},
    HostileCase{"SynthIntoParentFolder", [](const Workspace& w) { w.makeFolder("a/b"); },
        synth(".."), 1, "glossary-tool: .. names no folder synth could make", {}, "a/b"},
    HostileCase{"SynthThroughLinkToFolder",
        [](const Workspace& w) { earlierSynth(w); w.link("link", w.path("out")); },
        synth("%W/link"), 1, "glossary-tool: %W/link is a symbolic link"},
    HostileCase{"SynthOverCopiedEdition", copiedEdition, synth("%W/out"), 1,
        "glossary-tool: %W/out has no readable synth-manifest.txt"},
    HostileCase{"SynthOverChangedEarlierSynth",
        [](const Workspace& w) { earlierSynth(w); w.write("out/key.json", Key); },
        synth("%W/out"), 1, "glossary-tool: %W/out holds files that differ from its synth-manifest.txt"},
    HostileCase{"SynthReplacesItsOwnKeepingOwnerAndMode",
        [](const Workspace& w) { earlierSynth(w); belongsToAnother(w, "out", 0755); },
        synth("%W/out"), 0, "", {}, "", {QStringLiteral("out")}, keepsOwnerAndMode("out", 0755)},
    HostileCase{"BuildOverHandWrittenFile",
        [](const Workspace& w) { w.write("gen/main.cpp", "int main() { return 0; }\n"); },
        build(QStringLiteral("main")), 1, "%W/gen/main.cpp was not written by glossary-tool"},
    HostileCase{"ImportKeepsOwnerAndMode",
        [](const Workspace& w) { belongsToAnother(w, "ed/glossary.tsv", 0640); w.write("in", catTsvWithTerm("valvola")); },
        ImportTsv, 0, "pairs: 2\n", {}, "", {QStringLiteral("ed/glossary.tsv")},
        keepsOwnerAndMode("ed/glossary.tsv", 0640)},
    HostileCase{"BuildPastFileSizeLimit", needsFileSizeLimit,
        {QStringLiteral("build"), QStringLiteral("%W/ed"), QStringLiteral("%W/new/gen")}, 1,
        "cannot write %W/new/gen/compiledEdition.cpp: File too large", {}, "", {}, {}, {}, false, 1000},
    HostileCase{"SynthPastFileSizeLimit", needsFileSizeLimit, synth("%W/new/out"), 1,
        "glossary-tool: cannot write %W/new/.out-", {}, "", {}, {}, {}, false, 1000},
    HostileCase{"SynthOverLinkedEditionFile",
        [](const Workspace& w) {
            // The folder is synth's own work in every respect but one: key.json has become a link
            // to the key of another edition. The case expects a refusal although the file name is
            // one that synth uses, and the snapshot watches the link's target as well.
            earlierSynth(w);
            QFile::remove(w.path("out/key.json"));
            w.link("out/key.json", w.path("ed/key.json"));
        },
        synth("%W/out"), 1, "glossary-tool: %W/out holds key.json, which synth did not write"},
    HostileCase{"SynthOverAFile", [](const Workspace& w) { w.write("out", "mine"); },
        synth("%W/out"), 1, "glossary-tool: %W/out exists and is not a folder"},
    HostileCase{"SynthWithFolderNamedLikeItsFile",
        [](const Workspace& w) { w.write("out/key.json/inside", "mine"); },
        synth("%W/out"), 1, "glossary-tool: %W/out holds key.json, which synth did not write"},
    HostileCase{"BuildOverLinkedOutput",
        [](const Workspace& w) { w.makeFolder("gen"); w.link("gen/compiledEdition.cpp", w.path("ed/glossary.tsv")); },
        build(), 1, "%W/gen/compiledEdition.cpp is a symbolic link"},
    HostileCase{"BuildOverAFolder", [](const Workspace& w) { w.write("gen/compiledEdition.cpp/x", "mine"); },
        build(), 1, "%W/gen/compiledEdition.cpp exists and is not a regular file"},
    HostileCase{"ImportOverLinkedGlossary",
        [](const Workspace& w) {
            // Both the link's target and the import file are valid, so the link is the only reason
            // left to refuse. other.tsv lies inside the workspace, so a write that went through
            // the link would show up in the snapshot.
            w.write("other.tsv", Glossary);
            QFile::remove(w.path("ed/glossary.tsv"));
            w.link("ed/glossary.tsv", w.path("other.tsv"));
            w.write("in", catTsvWithTerm("valvola"));
        },
        ImportTsv, 1, "glossary-tool: %W/ed/glossary.tsv is a symbolic link"}),
    caseName);

// None of these cases lists anything in made, so a refused import must leave glossary.tsv byte for
// byte as it was, even when the bad line follows a good one. Positions in messages count from 1:
// in "val" followed by an escape character the offender is at 4. The notes case lies just past its
// limit, with 8001 code units against 8000.
INSTANTIATE_TEST_SUITE_P(ImportChecksFirst, HostileUse, ::testing::Values(
    HostileCase{"TenMillionCharacterTerm",
        [](const Workspace& w) { w.write("in", catTsvWithTerm(QByteArray(10000000, 'v'))); },
        ImportTsv, 1, "%W/in:2: lang1 term too long: 10000000 UTF-16 code units, at most 200"},
    HostileCase{"ControlCharacterInTerm",
        [](const Workspace& w) { w.write("in", catTsvWithTerm("val\x1B]0;owned\x07vola")); },
        ImportTsv, 1, "%W/in:2: lang1 term holds the control character \\u001B at position 4"},
    HostileCase{"TermInNoLetterGroup",
        [](const Workspace& w) { w.write("in", catTsvWithTerm("3-way valve")); },
        ImportTsv, 1, "%W/in:2: lang1 term \"3-way valve\" does not begin with a letter a to z"},
    HostileCase{"NotesTooLong",
        [](const Workspace& w) { w.write("in", "albero\tshaft\t" + QByteArray(8001, 'n') + "\n"); },
        ImportTsv, 1, "%W/in:1: notes too long: 8001 UTF-16 code units, at most 8000"},
    HostileCase{"TbxTermOnItsOwnLine",
        [](const Workspace& w) {
            w.write("in", tbxWith(tbxEntry("albero", "shaft") + "\n" + tbxEntry("val\nvola", "valve")));
        },
        importTbx(), 1, "%W/in:3: lang1 term holds the control character \\u000A"},
    HostileCase{"TwoLanguagesIntoOneLanguageEdition",
        [](const Workspace& w) {
            w.replace("ed/edition.json", "\"LanguageCount\": 2", "\"LanguageCount\": 1");
            w.write("in", catTsvWithTerm("valvola"));
        },
        ImportTsv, 1, "%W/in:1: an edition with one language repeats the lang1 term"},
    HostileCase{"EditionWithoutSettings",
        [](const Workspace& w) { QFile::remove(w.path("ed/edition.json")); w.write("in", catTsvWithTerm("valvola")); },
        ImportTsv, 1, "%W/ed/edition.json: cannot read the file"}),
    caseName);

// Each case exceeds one bound or uses a source without a usable end, and runTool's time limit
// catches a tool that tries to read on. The numbers follow from the inputs: 300 MiB is 314572800
// bytes against 268435456 allowed, and a line of "3" followed by 40000000 tabs has 40000001
// columns. That line is number 5, after the header and three records.
INSTANTIATE_TEST_SUITE_P(BoundedResources, HostileUse, ::testing::Values(
    HostileCase{"GlossaryIsEndlessDevice",
        [](const Workspace& w) { QFile::remove(w.path("ed/glossary.tsv")); w.link("ed/glossary.tsv", QStringLiteral("/dev/zero")); },
        Verify, 1, "%W/ed/glossary.tsv: not a regular file"},
    HostileCase{"GlossaryIsPipe",
        [](const Workspace& w) { QFile::remove(w.path("ed/glossary.tsv")); w.fifo("ed/glossary.tsv"); },
        Verify, 1, "%W/ed/glossary.tsv: not a regular file"},
    HostileCase{"SettingsAreAFolder",
        [](const Workspace& w) { QFile::remove(w.path("ed/edition.json")); w.makeFolder("ed/edition.json"); },
        Verify, 1, "%W/ed/edition.json: this is a folder, not a file"},
    HostileCase{"SparseKeyFile",
        [](const Workspace& w) { w.sparse("ed/key.json", qint64{4} * 1024 * 1024 * 1024); },
        Verify, 1, "%W/ed/key.json: the file has 4294967296 bytes, more than the 65536 allowed"},
    HostileCase{"SparseGlossary",
        [](const Workspace& w) { w.sparse("ed/glossary.tsv", qint64{300} * 1024 * 1024); },
        Verify, 1, "%W/ed/glossary.tsv: the file has 314572800 bytes, more than the 268435456 allowed"},
    HostileCase{"KeyFromEndlessStandardInput", nothing,
        {QStringLiteral("encrypt"), QStringLiteral("--key"), QStringLiteral("-"), QStringLiteral("x")},
        1, "<standard input>: the input is larger than the 65536 bytes allowed",
        QByteArray(1024 * 1024, ' ')},
    HostileCase{"ImportFromDevice", needsDeviceFiles,
        {QStringLiteral("import"), QStringLiteral("--format"), QStringLiteral("tbx"), QStringLiteral("--lang1"),
         QStringLiteral("it"), QStringLiteral("--lang2"), QStringLiteral("en"), QStringLiteral("/dev/zero"), QStringLiteral("%W/ed")},
        1, "/dev/zero: not a regular file"},
    HostileCase{"TbxNestedFiftyThousandDeep",
        [](const Workspace& w) {
            w.write("in", tbxWith("\n" + tbxEntry(QByteArray("<hi>").repeated(50000) + "x" +
                                                 QByteArray("</hi>").repeated(50000), "x")));
        },
        importTbx(), 1, "%W/in:3: markup nested deeper than 100 elements"},
    HostileCase{"TbxTwoHundredThousandAttributes",
        [](const Workspace& w) {
            QByteArray attributes;
            for (int i = 0; i < 200000; ++i) {
                attributes += " a" + QByteArray::number(i) + "=\"1\"";
            }
            w.write("in", "<martif\n" + attributes + "/>\n");
        },
        importTbx(), 1, "%W/in:1: an element with more than 64 attributes"},
    HostileCase{"TbxNestingBehindSubsetComment",
        [](const Workspace& w) {
            w.write("in", tbxWith("\n" + tbxEntry(QByteArray("<hi>").repeated(50000) + "x" +
                                                 QByteArray("</hi>").repeated(50000), "x"),
                                  HiddenBySubsetComment));
        },
        importTbx(), 1, "%W/in:4: markup nested deeper than 100 elements"},
    HostileCase{"TbxAttributesBehindSubsetComment",
        [](const Workspace& w) {
            w.write("in", HiddenBySubsetComment + "<martif\n" + manyAttributes(80000) + "/>\n");
        },
        importTbx(), 1, "%W/in:2: an element with more than 64 attributes"},
    HostileCase{"FortyMillionTabs",
        [](const Workspace& w) { w.write("ed/glossary.tsv", Glossary + "3" + QByteArray(40000000, '\t') + "\n"); },
        Verify, 1, "%W/ed/glossary.tsv:5: extra columns: 40000001 instead of 4"},
    HostileCase{"KeyIsKernelFile", needsKernelLog, Verify, 1,
        "%W/ed/key.json: not a file that can be read to its end"},
    HostileCase{"TbxEntityExpansion",
        [](const Workspace& w) {
            w.write("in", "<?xml version=\"1.0\"?>\n<!DOCTYPE martif [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<martif>&b;</martif>\n");
        },
        importTbx(), 1, "%W/in:2: the DOCTYPE declares entities"}),
    caseName);

// An input is to be taken for exactly what it says or refused. Where the expected status is 0, the
// import cases therefore check the stored line through holds, not just the number of pairs.
// "\xC3\xA8" is an e with grave as one character and "e\xCC\x80" is the same letter with a
// combining accent; the two count as one term.
INSTANTIATE_TEST_SUITE_P(ReadFaithfully, HostileUse, ::testing::Values(
    HostileCase{"TbxUndeclaredEntityWithExternalDtd",
        [](const Workspace& w) {
            // With an external DTD named, an XML parser that does not load it may pass over an
            // undeclared entity instead of reporting an error. The term would then lose its last
            // letter and be stored as "caff".
            w.write("in", tbxWith(tbxEntry("caff&egrave;", "coffee"),
                                  "<!DOCTYPE martif SYSTEM \"TBXcoreStructV02.dtd\">\n"));
        },
        importTbx(), 1, "%W/in:3: the entity &egrave; is not declared in the file"},
    HostileCase{"RegionalTagTakesNoOtherRegion",
        [](const Workspace& w) { w.write("in", tbxWith(tbxEntry("albero", "shaft", "it", "en-US"))); },
        importTbx(QStringLiteral("it"), QStringLiteral("en-GB")), 1, "%W/in: no usable term pairs"},
    HostileCase{"TwoRegionalForms",
        [](const Workspace& w) { w.write("in", tbxWith(tbxEntry("elevator", "lift", "EN-us", "en-GB"))); },
        importTbx(QStringLiteral("en-US"), QStringLiteral("en-gb")), 0, "pairs: 1\n", {}, "",
        {QStringLiteral("ed/glossary.tsv")}, holds("ed/glossary.tsv", "0\televator\tlift\t")},
    HostileCase{"PrimaryTagTakesRegionalForm",
        [](const Workspace& w) { w.write("in", tbxWith(tbxEntry("albero", "shaft", "it-IT", "en-GB"))); },
        importTbx(), 0, "pairs: 1\n", {}, "", {QStringLiteral("ed/glossary.tsv")},
        holds("ed/glossary.tsv", "0\talbero\tshaft\t")},
    HostileCase{"TermInForeignNamespace",
        [](const Workspace& w) {
            // The foreign element comes first and has the same local name, so a reader that
            // ignores namespaces would take "sbagliato" as the term. The check wants "albero" and
            // rejects the other word anywhere in the glossary.
            w.write("in", tbxWith("<termEntry><langSet xml:lang=\"it\"><tig><h:term "
                                  "xmlns:h=\"http://www.w3.org/1999/xhtml\">sbagliato</h:term>"
                                  "<term>albero</term></tig></langSet><langSet xml:lang=\"en\">"
                                  "<tig><term>shaft</term></tig></langSet></termEntry>"));
        },
        importTbx(), 0, "pairs: 1\n", {}, "", {QStringLiteral("ed/glossary.tsv")},
        holds("ed/glossary.tsv", "0\talbero\tshaft\t", "sbagliato")},
    HostileCase{"EncodingDeclaredAfterByteOrderMark",
        [](const Workspace& w) {
            w.write("in", tbxWith(tbxEntry("citt\xE0", "city"),
                                  "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"));
        },
        importTbx(), 1, "%W/in:1: the file declares the encoding \"ISO-8859-1\""},
    HostileCase{"EncodingDeclaredPastFiveHundredCharacters",
        [](const Workspace& w) {
            w.write("in", tbxWith(tbxEntry("citt\xE0", "city"), "<?xml version=\"1.0\"" +
                                  QByteArray(600, ' ') + "encoding=\"UTF-16\"?>\n"));
        },
        importTbx(), 1, "%W/in:1: the file declares the encoding \"UTF-16\" but its bytes are not UTF-16"},
    HostileCase{"SameTermComposedAndDecomposed",
        [](const Workspace& w) { w.write("in", "caff\xC3\xA8\tcoffee\ncaffe\xCC\x80\tespresso\n"); },
        ImportTsv, 1, "%W/in:2: language-1 term \"caff\xC3\xA8\" already appears on line 1"},
    HostileCase{"DecomposedTermInGlossary",
        [](const Workspace& w) { w.replace("ed/glossary.tsv", "\tcavo\t", "\tcaffe\xCC\x80\t"); },
        Verify, 1, "%W/ed/glossary.tsv:4: lang1 term \"caffe\xCC\x80\" is not in Unicode normalization form C"},
    HostileCase{"DecomposedQueryFindsComposedTerm",
        [](const Workspace& w) { w.replace("ed/glossary.tsv", "\tcavo\t", "\tcaff\xC3\xA8\t"); },
        search(QStringLiteral("caffe\u0300")), 0, "caff\xC3\xA8\tcable\n"},
    HostileCase{"CatHeaderInOtherCase",
        [](const Workspace& w) { w.write("in", "IT-it\tEN\nalbero\tshaft\n"); },
        ImportTsv, 0, "pairs: 1\n", {}, "", {QStringLiteral("ed/glossary.tsv")},
        holds("ed/glossary.tsv", "0\talbero\tshaft\t", "IT-it")},
    HostileCase{"JsonMemberTwice",
        [](const Workspace& w) {
            w.write("ed/key.json", "{\n    \"EditionKeyHex\": \"not hex\",\n" + Key.sliced(2));
        },
        Verify, 1, "%W/ed/key.json:3: bad JSON: the member \"EditionKeyHex\" appears twice in one object"},
    HostileCase{"IntegerWithFraction",
        [](const Workspace& w) { w.replace("ed/edition.json", "\"MaxResults\": 2000", "\"MaxResults\": 2000.0"); },
        Verify, 1, "%W/ed/edition.json:24: setting \"MaxResults\" must be a whole number"},
    HostileCase{"IntegerWithExponent",
        [](const Workspace& w) { w.replace("ed/edition.json", "\"MaxResults\": 2000", "\"MaxResults\": 2e3"); },
        Verify, 1, "%W/ed/edition.json:24: setting \"MaxResults\" must be a whole number"},
    HostileCase{"SearchBoxHoldsNothing",
        [](const Workspace& w) { w.replace("ed/edition.json", "\"SearchTextMaxLength\": 40", "\"SearchTextMaxLength\": 0"); },
        Verify, 1, "%W/ed/edition.json:26: SearchTextMaxLength must be at least 1"},
    HostileCase{"MinimumAboveMaximumSearchLength",
        [](const Workspace& w) { w.replace("ed/edition.json", "\"MinSearchLength\": 3", "\"MinSearchLength\": 41"); },
        Verify, 1, "%W/ed/edition.json:32: MinSearchLength (41) is above SearchTextMaxLength (40)"}),
    caseName);

// Standard output that cannot be written: the run must fail with the system's reason.
#ifdef _WIN32
#define FULL_DEVICE_SETUP needsDeviceFiles
#else
// Names a function, so it serves both as the setUp of a case and, in ImportToFullDisk, as a call
// inside a lambda.
#define FULL_DEVICE_SETUP nothing
#endif
// The last part is the system's own text for a full device, which the tool is expected to pass on.
#define NO_SPACE "glossary-tool: cannot write to standard output: No space left on device"

// The final true in each case sends standard output to /dev/full, where writes fail for lack of
// space. ImportToFullDisk lists the glossary in made because its output can fail after the file
// has been replaced; the status must be 1 all the same.
INSTANTIATE_TEST_SUITE_P(NoFailureReportedAsSuccess, HostileUse, ::testing::Values(
    HostileCase{"SearchToFullDisk", FULL_DEVICE_SETUP, search(QStringLiteral("cavo")), 1, NO_SPACE,
        {}, "", {}, {}, {}, true},
    HostileCase{"VerifyToFullDisk", FULL_DEVICE_SETUP, Verify, 1, NO_SPACE, {}, "", {}, {}, {}, true},
    HostileCase{"EncryptToFullDisk", FULL_DEVICE_SETUP,
        {QStringLiteral("encrypt"), QStringLiteral("--key"), QStringLiteral("%W/ed/key.json"), QStringLiteral("x")},
        1, NO_SPACE, {}, "", {}, {}, {}, true},
    HostileCase{"DecryptToFullDisk", FULL_DEVICE_SETUP,
        {QStringLiteral("decrypt"), QStringLiteral("--key"), QStringLiteral("%W/ed/key.json"), QStringLiteral("AAAA")},
        1, NO_SPACE, {}, "", {}, {}, {}, true},
    HostileCase{"ImportToFullDisk", [](const Workspace& w) { FULL_DEVICE_SETUP(w); w.write("in", catTsvWithTerm("valvola")); },
        ImportTsv, 1, NO_SPACE, {}, "", {QStringLiteral("ed/glossary.tsv")}, {}, {}, true},
    HostileCase{"HelpToFullDisk", FULL_DEVICE_SETUP, {QStringLiteral("--help")}, 1, NO_SPACE,
        {}, "", {}, {}, {}, true}),
    caseName);

// Refusals here name the source line, and accepted symbols are checked in the generated file,
// where "class" turns up as glossary_class. In TenMegabyteNotes the ten million letters replace
// "una riga", the break counts as two units and "un'altra" has eight, which gives 10000010. The
// symbol "con" is a valid identifier but would name the output file after a Windows device.
INSTANTIATE_TEST_SUITE_P(CompilerTakesWhatVerifyAccepts, HostileUse, ::testing::Values(
    HostileCase{"LoneSurrogateInSettings",
        [](const Workspace& w) { w.replace("ed/edition.json", "\"About...\"", "\"About\\ud800\""); },
        build(), 1, "%W/ed/edition.json:96: setting \"AboutText\" holds an unpaired surrogate \\uD800"},
    HostileCase{"ReversedSurrogatesInSettings",
        [](const Workspace& w) { w.replace("ed/edition.json", "\"About...\"", "\"\\udc00\\ud800\""); },
        Verify, 1, "%W/ed/edition.json:96: setting \"AboutText\" holds an unpaired surrogate \\uDC00"},
    HostileCase{"TenMegabyteSettingsText",
        [](const Workspace& w) { w.replace("ed/edition.json", "\"About...\"", '"' + QByteArray(1000000, 'a') + '"'); },
        Verify, 1, "%W/ed/edition.json:96: setting \"AboutText\" too long: 1000000 UTF-16 code units, at most 4000"},
    HostileCase{"SettingsFileOverItsBound",
        [](const Workspace& w) { w.replace("ed/edition.json", "\"About...\"", '"' + QByteArray(2000000, 'a') + '"'); },
        Verify, 1, "%W/ed/edition.json: the file has "},
    HostileCase{"TenMegabyteNotes",
        [](const Workspace& w) { w.replace("ed/glossary.tsv", "una riga", QByteArray(10000000, 'n')); },
        build(), 1, "%W/ed/glossary.tsv:3: notes too long: 10000010 UTF-16 code units, at most 8000"},
    // Any such name is taken: the code uses it only behind a prefix (tests/tool compiles them).
    HostileCase{"SymbolIsKeyword", nothing, build(QStringLiteral("class")), 0, "", {}, "",
        {QStringLiteral("gen")}, holds("gen/class.cpp", "const Edition& glossary_class() {")},
    HostileCase{"SymbolUsedByGeneratedCode", nothing, build(QStringLiteral("notes")), 0, "", {}, "",
        {QStringLiteral("gen")}, holds("gen/notes.cpp", "const Edition& glossary_notes() {")},
    HostileCase{"SymbolIsQtMacro", nothing, build(QStringLiteral("qDebug")), 0, "", {}, "",
        {QStringLiteral("gen")}, holds("gen/qDebug.cpp", "const Edition& glossary_qDebug() {")},
    HostileCase{"SymbolIsWindowsDevice", nothing, build(QStringLiteral("con")), 1,
        "glossary-tool: --symbol \"con\" is a device name on Windows"},
    HostileCase{"SymbolReservedUnderscore", nothing, build(QStringLiteral("_Edition")), 1,
        "glossary-tool: --symbol \"_Edition\" is not a C++ identifier"},
    HostileCase{"SymbolWithDoubleUnderscore", nothing, build(QStringLiteral("my__edition")), 1,
        "glossary-tool: --symbol \"my__edition\" holds \"__\""},
    HostileCase{"SymbolNotAscii", nothing, build(QStringLiteral("edizione\u00E8")), 1,
        "glossary-tool: --symbol \"edizione\u00E8\" is not a C++ identifier"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(TerminalSafety, HostileUse, ::testing::Values(
    HostileCase{"EscapeSequenceInTerm",
        [](const Workspace& w) { w.replace("ed/glossary.tsv", "\tcavo\t", "\tca\x1B[2Jvo\t"); },
        Verify, 1, "%W/ed/glossary.tsv:4: lang1 term holds the control character \\u001B at position 3"},
    HostileCase{"RawControlInJsonString",
        [](const Workspace& w) { w.replace("ed/edition.json", "\"About...\"", "\"About\x1B]0;owned\x07\""); },
        Verify, 1, "%W/ed/edition.json:"},
    HostileCase{"EscapedControlInJsonString",
        [](const Workspace& w) { w.replace("ed/edition.json", "\"About...\"", "\"About\\u001b[2J\""); },
        Verify, 1, "%W/ed/edition.json:96: setting \"AboutText\" holds the control character \\u001B at position 6"},
    HostileCase{"LoneLineFeedInSettings",
        [](const Workspace& w) { w.replace("ed/edition.json", "\"About...\"", "\"About\\n\""); },
        Verify, 1, "%W/ed/edition.json:96: setting \"AboutText\" holds the control character \\u000A at position 6 (a line break must be CR LF)"},
    HostileCase{"CarriageReturnInNotes",
        [](const Workspace& w) { w.replace("ed/glossary.tsv", "una riga", "una\rriga"); },
        Verify, 1, "%W/ed/glossary.tsv:3: notes holds the control character \\u000D at position 4"},
    HostileCase{"EscapeSequenceInPathAndOption", nothing,
        {QStringLiteral("verify"), QStringLiteral("--\x1B[2J")}, 1,
        "glossary-tool: unknown option --\\u001B[2J"},
    HostileCase{"EscapeSequenceAsCommand", nothing, {QStringLiteral("\x1B]0;owned\x07")}, 1,
        "glossary-tool: unknown command \"\\u001B]0;owned\\u0007\""},
    HostileCase{"DirectionOverrideInSearchedTerm",
        [](const Workspace& w) { w.replace("ed/glossary.tsv", "\tcable\t", "\tca\xE2\x80\xAE" "ble\t"); },
        {QStringLiteral("search"), QStringLiteral("%W/ed"), QStringLiteral("cavo")}, 0,
        "cavo\tca\\u202Eble\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(CommandLine, HostileUse, ::testing::Values(
    HostileCase{"HelpOption", nothing, {QStringLiteral("--help")}, 0, "usage:\n"},
    HostileCase{"ShortHelpOption", nothing, {QStringLiteral("-h")}, 0, "usage:\n"},
    HostileCase{"HelpCommand", nothing, {QStringLiteral("help")}, 0, "usage:\n"},
    HostileCase{"HelpOnACommand", nothing, {QStringLiteral("help"), QStringLiteral("import")}, 0,
        "usage: glossary-tool import"},
    HostileCase{"CommandHelp", nothing, {QStringLiteral("synth"), QStringLiteral("--help")}, 0,
        "usage: glossary-tool synth"},
    HostileCase{"RepeatedOption", nothing,
        {QStringLiteral("search"), QStringLiteral("%W/ed"), QStringLiteral("--in"), QStringLiteral("1"),
         QStringLiteral("--in"), QStringLiteral("2"), QStringLiteral("cavo")},
        1, "glossary-tool: --in is given more than once"},
    HostileCase{"RepeatedKey", [](const Workspace& w) { w.write("other.json", Key); },
        {QStringLiteral("encrypt"), QStringLiteral("--key"), QStringLiteral("%W/ed/key.json"),
         QStringLiteral("--key"), QStringLiteral("%W/other.json"), QStringLiteral("x")},
        1, "glossary-tool: --key is given more than once"},
    HostileCase{"KeyTypedInPlaceOfPath", nothing,
        {QStringLiteral("decrypt"), QStringLiteral("--key"), QStringLiteral("0123456789abcdef0123"), QStringLiteral("AAAA")},
        1, "<--key file>: cannot read the file: " NO_SUCH_FILE "\n"},
    HostileCase{"KeyFileNotJson", [](const Workspace& w) { w.write("k", "0123456789abcdef0123"); },
        {QStringLiteral("decrypt"), QStringLiteral("--key"), QStringLiteral("%W/k"), QStringLiteral("AAAA")},
        1, "<--key file>:1: bad JSON"},
    HostileCase{"DecryptNotBase64", nothing,
        {QStringLiteral("decrypt"), QStringLiteral("--key"), QStringLiteral("%W/ed/key.json"),
         QStringLiteral("AAAA"), QStringLiteral("not base64!")},
        1, "glossary-tool: stored text 2 is not Base64"},
    HostileCase{"WriteIntoAFile", [](const Workspace& w) { w.write("gen", "a file"); },
        build(), 1, "cannot create the folder of %W/gen/compiledEdition.cpp: "},
    HostileCase{"OptionValuesAfterEquals", [](const Workspace& w) { w.write("in", catTsvWithTerm("valvola")); },
        {QStringLiteral("import"), QStringLiteral("--format=tsv"), QStringLiteral("--lang1=it"),
         QStringLiteral("--lang2=en"), QStringLiteral("%W/in"), QStringLiteral("%W/ed")},
        0, "pairs: 2\n", {}, "", {QStringLiteral("ed/glossary.tsv")}},
    HostileCase{"UnknownFormatAfterEquals", nothing,
        {QStringLiteral("import"), QStringLiteral("--format=xml"), QStringLiteral("--lang1=it"),
         QStringLiteral("--lang2=en"), QStringLiteral("%W/in"), QStringLiteral("%W/ed")},
        1, "glossary-tool: --format must be tbx or tsv\n"},
    HostileCase{"FlagGivenAValue", nothing,
        {QStringLiteral("search"), QStringLiteral("%W/ed"), QStringLiteral("--whole-words=yes"), QStringLiteral("cavo")},
        1, "glossary-tool: --whole-words takes no value\n"},
    HostileCase{"ImportFromStandardInput", nothing,
        {QStringLiteral("import"), QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("--lang1"),
         QStringLiteral("it"), QStringLiteral("--lang2"), QStringLiteral("en"), QStringLiteral("-"), QStringLiteral("%W/ed")},
        0, "pairs: 2\n", catTsvWithTerm("valvola"), "", {QStringLiteral("ed/glossary.tsv")},
        holds("ed/glossary.tsv", "1\tvalvola\tvalve\t")},
    HostileCase{"ImportFileNamedDash", [](const Workspace& w) { w.write("-", catTsvWithTerm("valvola")); },
        {QStringLiteral("import"), QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("--lang1"),
         QStringLiteral("it"), QStringLiteral("--lang2"), QStringLiteral("en"), QStringLiteral("./-"), QStringLiteral("ed")},
        0, "pairs: 2\n", {}, "", {QStringLiteral("ed/glossary.tsv")}, holds("ed/glossary.tsv", "1\tvalvola\tvalve\t")},
    HostileCase{"ImportIntoOverlongPath", needsPosixPaths,
        {QStringLiteral("import"), QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("--lang1"),
         QStringLiteral("it"), QStringLiteral("--lang2"), QStringLiteral("en"), QStringLiteral("%W/in"),
         QString::fromLatin1(LongPath)},
        1, LongPathMessage.constData()},
    HostileCase{"SearchUnderTurkishLocale", nothing, search(QStringLiteral("BATTERIA")), 0,
        "batteria\tbattery\n", {}, "", {}, {}, {QStringLiteral("LC_ALL=tr_TR.UTF-8")}},
    HostileCase{"TbxDeclaresLatin1",
        [](const Workspace& w) {
            w.write("in", tbxWith(tbxEntry("citt\xC3\xA0", "city"), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"));
        },
        importTbx(), 1, "%W/in:1: the file declares the encoding \"ISO-8859-1\""},
    HostileCase{"TbxLatin1BytesWithoutDeclaration",
        [](const Workspace& w) { w.write("in", tbxWith("\n" + tbxEntry("citt\xE0", "city"))); },
        importTbx(), 1, "%W/in:3: invalid UTF-8"},
    HostileCase{"TbxUtf8BytesDeclaredUtf16",
        [](const Workspace& w) {
            // The file has one byte per character, so it cannot be the UTF-16 it claims to be.
            // Decoding it by the declaration would pair up unrelated letters.
            w.write("in", tbxWith(tbxEntry("albero", "shaft"), "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"));
        },
        importTbx(), 1, "%W/in:1: the file declares the encoding \"UTF-16\" but its bytes are not UTF-16"}),
    caseName);
// clang-format on

} // namespace
