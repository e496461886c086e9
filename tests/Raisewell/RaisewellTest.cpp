/*
 * Runs the real Raisewell program in a temporary folder and compares the whole tree before and
 * after, so that a side effect anywhere in it shows. Links lead from the folders being changed to
 * a file outside them, which must survive. The update tests add a web server in this thread, a
 * fresh signing key and a variant of the program that takes server and key as arguments. Exit code
 * 0 means done, while 1 and 2 tell two kinds of refusal or failure apart.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <map>

#include "Raisewell/Commands/Files.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WebServer/WebServer.h"

namespace {

// Every file with its content, link with "link", and folder with "folder".
using Tree = std::map<QString, QByteArray>;

class RaisewellProcess : public testing::Test {
 protected:
  RaisewellProcess() {
    WriteFile(Path("outside/precious"), "keep");
    // A carriage return, a line break and a zero byte would betray a copy that treats the content
    // as text.
    WriteFile(Path("source"), QByteArray("a\r\n\0b", 5));
    WriteFile(Path("target/sub/old"), "old");
    QFile::link(Path("outside"), Path("target/sub/folder-link"));
    QFile::link(Path("outside"), Path("folder-link"));
    QFile::link(Path("outside/precious"), Path("file-link"));
  }

  [[nodiscard]] QString Path(const QString& name) const { return root_.filePath(name); }

  [[nodiscard]] Tree Snapshot() const {
    Tree tree;
    // The walk does not follow links, so a link is one entry and what lies behind it is listed
    // just under its own path.
    QDirIterator walk(root_.path(),
                      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
      const QFileInfo entry(walk.next());
      // The link test comes first because isFile() looks through a link. Whatever is neither link
      // nor file counts as "folder"; that includes a named pipe, which is thus never opened and
      // cannot block the walk.
      tree[entry.filePath().mid(root_.path().size() + 1)] = entry.isSymLink() ? "link"
                                                            : entry.isFile()
                                                                ? ReadFile(entry.filePath())
                                                                : "folder";
    }
    return tree;
  }

  // Compares plain text: "target/" drops what is in the folder but keeps the folder, while
  // "target" drops both.
  static Tree Without(Tree tree, const QString& prefix) {
    std::erase_if(tree, [&](const auto& entry) { return entry.first.startsWith(prefix); });
    return tree;
  }

  // Delivers events meanwhile, so that a web server of this thread answers.
  int Execute(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(root_.path());
    // The shell sets the limits and is then replaced by the program, which inherits them and
    // supplies the exit code. "$@" hands on each argument unsplit, so "lib #1" stays one; the
    // second "sh" merely fills $0.
    process.start("sh", QStringList{"-c", limits_ + "exec \"$@\"", "sh", program} + arguments);
    QEventLoop loop;
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    loop.exec();
    // Both output channels are merged, so whatever runs through here has to be silent, scripts
    // included.
    EXPECT_EQ(process.readAll(), "");
    return process.exitCode();
  }

  int Raisewell(const QStringList& arguments) {
    return Execute(BuildPath("bin/Raisewell"), arguments);
  }

  // From now on a write fails once its file has reached 8 KiB.
  void FillDisk() { limits_ = "trap '' XFSZ; ulimit -f 16; "; }

  QTemporaryDir root_;
  QString limits_;
};

TEST_F(RaisewellProcess, CopyLeavesOnlyTheMovedFileInTheFolder) {
  // The earlier content of target goes and the source disappears. This is worked out beforehand,
  // as the source can no longer be read after the move.
  Tree expected = Without(Without(Snapshot(), "target/"), "source");
  expected["target/new"] = ReadFile(Path("source"));
  EXPECT_EQ(Raisewell({"COPY", "source", "target/", "new", "ignored"}), 0);
  EXPECT_EQ(Snapshot(), expected);

  EXPECT_EQ(Raisewell({"copy", "target/new", "a/b/c", "/newer"}), 0);
  EXPECT_EQ(ReadFile(Path("a/b/c/newer")), expected["target/new"]);

  // The link is replaced by a real folder. Had it been followed, the file of the same name behind
  // it would have been overwritten.
  EXPECT_EQ(Raisewell({"copy", "a/b/c/newer", "folder-link/", "precious"}), 0);
  EXPECT_EQ(Snapshot()["folder-link"], "folder");
  EXPECT_EQ(ReadFile(Path("outside/precious")), "keep");
}

TEST_F(RaisewellProcess, CopyKeepsTheSourceWhenTheDiskIsFull) {
  WriteFile(Path("source"), QByteArray(1 << 16, 'x'));
  // With 65536 bytes against a limit of 8192 the copy must fail midway. The target has been
  // emptied by then, but the source stays and no partial file is left.
  const Tree expected = Without(Snapshot(), "target/");
  FillDisk();
  EXPECT_EQ(Raisewell({"copy", "source", "target/", "new"}), 2);
  // A plain comparison keeps 64 KiB of content out of a failure message.
  EXPECT_TRUE(Snapshot() == expected);
}

TEST_F(RaisewellProcess, DeleteRemovesLinksButNothingBehindThem) {
  Tree expected = Without(Snapshot(), "target");
  EXPECT_EQ(Raisewell({"Delete", "target"}), 0);
  // Deleting what is already gone counts as success.
  EXPECT_EQ(Raisewell({"delete", "target"}), 0);
  EXPECT_EQ(Snapshot(), expected);

  expected.erase("folder-link");
  // A slash or /./ after the name makes the system look through the link to the folder behind it;
  // still, just the link may go. The first round finds the link already in place, and later rounds
  // make it again.
  for (const char* name : {"folder-link", "folder-link/", "folder-link/./"}) {
    QFile::link(Path("outside"), Path("folder-link"));
    EXPECT_EQ(Raisewell({"delete", name}), 0) << name;
    EXPECT_EQ(Snapshot(), expected) << name;
  }
}

TEST_F(RaisewellProcess, ARefusedCommandTouchesNothing) {
  ASSERT_EQ(mkfifo(qPrintable(Path("pipe")), 0600), 0);
  QFile::link(Path("target/sub"), Path("way-in"));
  // Code 1 stands for an unknown or incomplete command and for paths and names of a refused form,
  // such as target and new without a slash between them. Code 2 stands for a well-formed command
  // that meets the wrong thing on disk. A source inside the target would be lost when the target
  // is emptied, even if it is reached through a link, as with way-in/old.
  const std::pair<QStringList, int> cases[] = {
      {{}, 1},
      {{"move", "source", "target/", "new"}, 1},
      {{"copy", "source", "target/"}, 1},
      {{"copy", "source", "", "/new"}, 1},
      {{"copy", "source", "target", "new"}, 1},
      {{"copy", "source", "target/", "../outside/precious"}, 1},
      {{"copy", "source", "target/", ".."}, 1},
      {{"copy", "missing", "target/", "new"}, 2},
      {{"copy", "target/sub/old", "target/", "new"}, 2},
      {{"copy", "way-in/old", "outside/../target/", "new"}, 2},
      {{"copy", "file-link", "target/", "new"}, 2},
      {{"copy", "pipe", "target/", "new"}, 2},
      {{"copy", "outside", "target/", "new"}, 2},
      {{"delete"}, 1},
      {{"delete", ""}, 1},
      {{"delete", "target/missing/.."}, 1},
      {{"delete", "missing/../target"}, 1},
      {{"delete", "source"}, 2},
      {{"sw_update", "target/Pellucor"}, 1},
      {{"sw_update", "target/Pellucor", "../source"}, 1},
      {{"sw_update", "target/Pellucor", "a\\b"}, 1},
      {{"sw_update", "target/", "lib"}, 1},
  };
  const Tree before = Snapshot();
  for (const auto& [arguments, code] : cases) {
    EXPECT_EQ(Raisewell(arguments), code) << arguments.join(' ').toStdString();
    EXPECT_EQ(Snapshot(), before) << arguments.join(' ').toStdString();
  }
}

// Copy and delete both clear folders, so the root has to be recognized after the dots are
// resolved: /usr/lib/../../. ends at /, while /usr/lib/.. ends at /usr and is allowed.
TEST(RaisewellPaths, TheRootIsRefusedHoweverItIsWritten) {
  for (const char* path : {"/", "//", "/.", "/..", "/usr/..", "/usr/../", "/usr/lib/../../."}) {
    EXPECT_EQ(Raisewell::Locate(path), std::nullopt) << path;
  }
  EXPECT_EQ(Raisewell::Locate("/usr/lib/.."), "/usr");
}

class RaisewellUpdate : public RaisewellProcess {
 protected:
  RaisewellUpdate() {
    Shell(
        "openssl genpkey -algorithm ed25519 -out private.pem && "
        "openssl pkey -in private.pem -pubout -outform DER -out public.der");
    // The raw Ed25519 key is the last 32 bytes of the DER file; as hex it makes the 64 digits that
    // RaisewellKeyed expects.
    key_ = ReadFile(workshop_.filePath("public.der")).right(32).toHex();
    WriteFile(Path("target/lib #1"), "old library");
  }

  // ASSERT needs a function that returns nothing, which a constructor is not. A failure ends this
  // function but not its caller.
  void Shell(const QString& script) {
    ASSERT_EQ(Execute("sh", {"-ec", "cd " + workshop_.path() + "\n" + script}), 0);
  }

  // Package and signature, made by the very commands that maintainers are given.
  std::pair<QByteArray, QByteArray> Sign(const QString& name, const QByteArray& content) {
    WriteFile(workshop_.filePath(name), content);
    const QString guide = ReadFile(SourcePath("docs/updates.md"));
    // Runs the first sh block of the guide with NAME set in front of it, so a change to the guide
    // is tested too. The match ends at the next backtick, so the block cannot contain one.
    Shell("NAME='" + name + "'\n" + QRegularExpression("```sh\n([^`]+)").match(guide).captured(1));
    return {ReadFile(workshop_.filePath(name + ".Compressed")),
            ReadFile(workshop_.filePath(name + ".Compressed.sig"))};
  }

  // An empty signature is served as 404. In the address the space becomes %20 and # becomes %23,
  // as a bare # would begin a fragment. The last part of target/Pellucor names the folder on the
  // server, and the file is installed in target.
  int Update(const QByteArray& package, const QByteArray& signature) {
    server_.Serve("/Pellucor/lib%20%231.Compressed", package);
    server_.Serve("/Pellucor/lib%20%231.Compressed.sig", signature,
                  signature.isEmpty() ? "404 Not Found" : "200 OK");
    return Execute(BuildPath("bin/RaisewellKeyed"),
                   {server_.BaseUrl(), key_, "Sw_Update", "target/Pellucor", "lib #1"});
  }

  [[nodiscard]] mode_t InstalledMode() const {
    struct stat status {};
    // lstat does not follow a link, so the mode would also reveal that one was left in place.
    lstat(qPrintable(Path("target/lib #1")), &status);
    return status.st_mode;
  }

  WebServer server_;
  QTemporaryDir workshop_;
  QByteArray key_;
};

TEST_F(RaisewellUpdate, InstallsASignedPackageButNotThroughALink) {
  const auto [package, signature] = Sign("lib #1", "new library");
  chmod(qPrintable(Path("target/lib #1")), 0640);
  Tree expected = Snapshot();
  expected["target/lib #1"] = "new library";
  const QStringList temporary_before = QDir::temp().entryList();

  EXPECT_EQ(Update(package, signature), 0);
  EXPECT_EQ(Snapshot(), expected);
  // A replaced file keeps its permissions; below, where a link stood instead, the new file gets
  // 0755.
  EXPECT_EQ(InstalledMode(), S_IFREG | 0640);

  QFile::remove(Path("target/lib #1"));
  QFile::link(Path("outside/precious"), Path("target/lib #1"));
  // This package is compressed by Qt rather than by the guide's commands, and the same signature
  // has to hold for it.
  EXPECT_EQ(Update(qCompress("new library"), signature), 0);
  EXPECT_EQ(Snapshot(), expected);
  EXPECT_EQ(InstalledMode(), S_IFREG | 0755);
  EXPECT_EQ(QDir::temp().entryList(), temporary_before);
}

TEST_F(RaisewellUpdate, GivesUpOnAPackageThatTricklesPastItsDeadline) {
  const auto [package, signature] = Sign("lib #1", "new library");
  const Tree before = Snapshot();
  server_.ServeTrickle("/Pellucor/lib%20%231.Compressed", std::chrono::milliseconds(100));
  // The child process inherits this variable, which must be unset before other tests run.
  qputenv("RAISEWELL_PACKAGE_DEADLINE_MS", "1500");
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(Execute(BuildPath("bin/RaisewellKeyed"),
                    {server_.BaseUrl(), key_, "Sw_Update", "target/Pellucor", "lib #1"}),
            2);
  qunsetenv("RAISEWELL_PACKAGE_DEADLINE_MS");
  // A coarse timer may fire up to 5 % early.
  EXPECT_GE(clock.elapsed(), 1425);
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_TRUE(Snapshot() == before);
  // The signature is not asked for until the package has arrived.
  EXPECT_EQ(server_.requests, QByteArrayList{"/Pellucor/lib%20%231.Compressed"});
}

TEST_F(RaisewellUpdate, KeepsTheOldFileWhenTheDiskIsFull) {
  const auto [package, signature] = Sign("lib #1", QByteArray(1 << 16, 'x'));
  const Tree before = Snapshot();
  FillDisk();
  EXPECT_EQ(Update(package, signature), 2);
  // 65536 equal bytes compress to far less than 8 KiB, so both downloads succeed and the failure
  // comes from writing the unpacked file.
  EXPECT_EQ(server_.requests.size(), 2) << "the package itself fits";
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(RaisewellUpdate, InstallsNothingElse) {
  const auto [package, signature] = Sign("lib #1", "new library");
  const auto [other_package, other_signature] = Sign("other", "new library");
  // A package begins with its unpacked length as four big-endian bytes, which this overwrites in a
  // copy. "new library" has 11 bytes, so 10 and 12 below miss it by one on either side.
  const auto stating = [whole = package](quint32 length) {
    QByteArray lying = whole;
    qToBigEndian(length, lying.data());
    return lying;
  };
  // The renamed package has the right content but was signed under another name, so a signature
  // must also be tied to the file's name.
  const std::tuple<const char*, QByteArray, QByteArray> cases[] = {
      {"unsigned", package, ""},
      {"altered", qCompress("bad library"), signature},
      {"renamed", other_package, other_signature},
      {"no package", "<html>", signature},
      {"cut", package.chopped(3), signature},
      {"states too little", stating(10), signature},
      {"states too much", stating(12), signature},
      {"states 4 GiB", stating(0xFFFFFFFF), signature},
  };
  const Tree before = Snapshot();
  for (const auto& [name, bad_package, bad_signature] : cases) {
    EXPECT_EQ(Update(bad_package, bad_signature), 2) << name;
    EXPECT_EQ(Snapshot(), before) << name;
  }
  // The first key has the proper length of 64 hex digits but did not sign the package; the second
  // is empty, and a missing key must not switch the check off.
  for (const QByteArray& wrong_key : {QByteArray(64, '1'), QByteArray()}) {
    key_ = wrong_key;
    EXPECT_EQ(Update(package, signature), 2);
    EXPECT_EQ(Snapshot(), before);
  }
}

}  // namespace
