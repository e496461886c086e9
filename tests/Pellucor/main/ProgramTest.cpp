// The built program, as a process of its own.
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/ipc.h>
#include <sys/prctl.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <optional>

#include "tests/support/EventLoop.h"
#include "tests/support/Paths.h"

namespace {

using testing::HasSubstr;

// The tests wait for this line in the log. Several copies may write to one log, so they count its
// occurrences instead of merely looking for it.
constexpr char kStarted[] = "The start-up is complete.";
constexpr int kLimitMs = 120'000;

// A user who does not run the tests. Only root can act as another user.
struct User {
  uid_t id;
  gid_t group;
};

std::optional<User> Nobody() {
  const passwd* p_user = getpwnam("nobody");
  // An account with number 0 would be root again and not another user. The fields are copied at
  // once because getpwnam() returns storage that a later call may overwrite.
  if (geteuid() != 0 || p_user == nullptr || p_user->pw_uid == 0) return std::nullopt;
  return User{p_user->pw_uid, p_user->pw_gid};
}

// A user whom the system does not know, as a user of a shared machine may be to the others.
constexpr User kStranger{54'321, 54'321};

// The order matters: setuid() gives up the privilege that setgroups() and setgid() need. For root
// it also changes the saved user, so there is no way back and this may run just in a child
// process.
bool BecomeUser(User user) {
  return setgroups(0, nullptr) == 0 && setgid(user.group) == 0 && setuid(user.id) == 0;
}

// A copy of the program that another user runs.
class OtherUsersProcess : public QProcess {
 public:
  explicit OtherUsersProcess(User user) : user_(user) {}

 private:
  // QProcess calls this in the child between fork and exec, so the test itself stays root.
  void setupChildProcess() override {
    // The switch has to come before prctl(), because the kernel clears the death signal when a
    // process changes its user. _exit() leaves without running the exit handlers copied from the
    // test.
    if (!BecomeUser(user_)) _exit(126);
    // The copy must not outlive a test that crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
  }

  User user_;
};

// Another user's home, runtime and temporary folders, outside the sandbox, which is closed to
// other users.
class OtherUsersFolders {
 public:
  OtherUsersFolders(User user, const QString& bench) : user_(user) {
    // Root writes this file before the loop hands the folder to the user, and the program finds it
    // through PELLUCOR_BENCH.
    WriteFile(root_.filePath("bench.ini"), ReadFile(bench));
    environment_.insert("PELLUCOR_BENCH", root_.filePath("bench.ini"));
    for (const auto& [variable, folder] : {std::pair{"HOME", ""},
                                           {"XDG_CONFIG_HOME", ".config"},
                                           {"XDG_DATA_HOME", ".local/share"},
                                           {"XDG_CACHE_HOME", ".cache"},
                                           {"XDG_RUNTIME_DIR", "run"},
                                           {"TMPDIR", "tmp"}}) {
      // HOME has an empty folder name and so stands for the root folder itself, which is handed
      // over first. Of a nested path such as .local/share, just the last folder changes its owner.
      environment_.insert(variable, MakeOwn(root_.filePath(folder), S_IRWXU));
    }
  }

  // Serves folders and existing files alike: for a file, mkpath() fails without touching it, and
  // the owner and mode are still set. The | runs both calls and gives 0 only if both returned 0.
  [[nodiscard]] QString MakeOwn(const QString& path, mode_t mode) const {
    QDir().mkpath(path);
    const QByteArray name = QFile::encodeName(path);
    EXPECT_EQ(chown(name.constData(), user_.id, user_.group) | chmod(name.constData(), mode), 0);
    return path;
  }
  [[nodiscard]] QProcessEnvironment Environment() const { return environment_; }
  [[nodiscard]] QString TemporaryFolder() const { return root_.filePath("tmp"); }
  [[nodiscard]] QString LogPath() const { return TemporaryFolder() + "/Pellucor/runtime_log.txt"; }

 private:
  User user_;
  // The absolute template keeps this folder independent of TMPDIR. It is deleted with its content
  // when the object goes.
  QTemporaryDir root_{"/tmp/pellucor-other-XXXXXX"};
  // Starts from the environment of the tests, so whatever the constructor does not replace reaches
  // the program unchanged.
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

// Qt keys its System V objects by ftok() of a file in the temporary folder. These are the files
// for the program's key hashes, with and without the user's number, as that user would make them.
std::vector<key_t> KeysOfTheProgramsNames(const OtherUsersFolders& folders, uid_t user) {
  const QByteArray temporary = qgetenv("TMPDIR");
  // nativeKey() builds its path from the temporary folder of this process, so TMPDIR has to point
  // to the other user's folder while the names are made.
  qputenv("TMPDIR", QFile::encodeName(folders.TemporaryFolder()));
  std::vector<key_t> keys;
  for (const char* salt : {"semaphore_key_", "shared_memory_key_"}) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray("Pellucor") + salt, QCryptographicHash::Sha1).toHex();
    // Two salts, two names each and two files per name give eight keys.
    for (const QString& name : {QString(hash), hash + '_' + QString::number(user)}) {
      const QString segment_file = QSharedMemory(name).nativeKey();
      // Both files of a name differ just in their prefix, so the semaphore's path is derived from
      // the segment's.
      for (const QString& file :
           {segment_file, QString(segment_file).replace("qipc_sharedmemory_", "qipc_systemsem_")}) {
        // The file must exist before ftok(), which works from its device and inode numbers.
        // Deleting and remaking it could change the key.
        WriteFile(file, "");
        keys.push_back(ftok(QFile::encodeName(folders.MakeOwn(file, S_IRUSR | S_IWUSR)), 'Q'));
      }
    }
  }
  // Programs started later inherit TMPDIR, and the fixture derives its log path from it.
  qputenv("TMPDIR", temporary);
  return keys;
}

// The argument of semctl(), which the caller declares.
union SemaphoreArgument {
  // Has to stay the first member, because SemaphoreArgument{1} fills the first one.
  int value;
  semid_ds* p_status;
  unsigned short* p_values;
};

// A semaphore and a segment of another user under each key, closed to everybody else and removed
// at the end of the scope. The semaphores are free, so that not even root would wait for them.
class ForeignObjects {
 public:
  // The objects are made in a child since their owner must be the other user, and a process that
  // has become that user cannot return to root. The constructor waits for the child, so the
  // objects exist when it ends.
  ForeignObjects(User owner, std::vector<key_t> keys) : keys_(std::move(keys)) {
    // A child that only makes system calls is safe after a fork.
    const pid_t child = fork();
    if (child == 0) {
      bool is_made = BecomeUser(owner);
      for (const key_t key : keys_) {
        // IPC_EXCL turns an object that is already there into a failure, where it would otherwise
        // be taken for the foreign one.
        const int semaphore = semget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
        is_made = is_made && semaphore >= 0 &&
                  semctl(semaphore, 0, SETVAL, SemaphoreArgument{1}) == 0 &&
                  shmget(key, 8, IPC_CREAT | IPC_EXCL | 0600) >= 0;
      }
      // The exit status is the child's one answer. _exit() also keeps it from running destructors
      // and the rest of the tests in its copy of the process.
      _exit(is_made ? 0 : 1);
    }
    // A status of 1 reads as an end by a signal, so is_made_ stays false if waitpid() never fills
    // it in, as after a failed fork(). A 0 would read as success.
    int status = 1;
    is_made_ = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  // Runs as root, which may remove the objects of others. A lookup with size 0 and no flags
  // creates nothing; for a missing key it gives -1 and the removal fails without effect.
  ~ForeignObjects() {
    for (const key_t key : keys_) {
      semctl(semget(key, 0, 0), 0, IPC_RMID);
      shmctl(shmget(key, 0, 0), IPC_RMID, nullptr);
    }
  }
  // A copy would remove the objects while the original still relies on them.
  ForeignObjects(const ForeignObjects&) = delete;
  ForeignObjects& operator=(const ForeignObjects&) = delete;

  [[nodiscard]] bool IsMade() const { return is_made_; }

 private:
  std::vector<key_t> keys_;
  bool is_made_ = false;
};

// Starts the program, follows it through its log and collects its exit code. Start() does not wait
// for anything: a test calls WaitForLog() before it relies on a running copy, and ExitCode() after
// it has ended one. Leaving a test early is covered by the QProcess destructor, which kills a
// program that still runs.
class Program : public testing::Test {
 protected:
  Program() {
    // Lines are counted from the start of the file, so the log of an earlier test would spoil the
    // counts.
    QFile::remove(log_path_);
    WriteFile(bench_, ReadFile(SourcePath("Bench/wide.ini")).replace("= real", "= virtual"));
  }

  // On the desktop when `bench` is empty.
  static std::unique_ptr<QProcess> Start(const QString& bench, const QString& temporary = {}) {
    QProcessEnvironment environment = Environment(bench);
    // An empty name keeps the temporary folder of the tests, which is where log_path_ points.
    if (!temporary.isEmpty()) environment.insert("TMPDIR", temporary);
    return Start(environment);
  }
  // The caller may pass its own process object, such as one that changes the user in the child.
  static std::unique_ptr<QProcess> Start(
      const QProcessEnvironment& environment,
      std::unique_ptr<QProcess> p_process = std::make_unique<QProcess>()) {
    p_process->setProcessEnvironment(environment);
    p_process->start(BuildPath("bin/Pellucor"), QStringList());
    return p_process;
  }
  static QProcessEnvironment Environment(const QString& bench) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!bench.isEmpty()) environment.insert("PELLUCOR_BENCH", bench);
    return environment;
  }

  // Negative after a crash, and when it does not end.
  static int ExitCode(QProcess& process) {
    const bool has_ended =
        RunEventsUntil([&] { return process.state() == QProcess::NotRunning; }, kLimitMs);
    // A kill by a signal is not a normal exit, so it gives -1 and cannot be mistaken for a code of
    // the program.
    return has_ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

  [[nodiscard]] bool WaitForLog(const char* text, int count = 1) const {
    return WaitForLog(log_path_, text, count);
  }
  [[nodiscard]] static bool WaitForLog(const QString& path, const char* text, int count = 1) {
    return RunEventsUntil([&] { return ReadFile(path).count(text) >= count; }, kLimitMs);
  }

  const QString log_path_ = QDir::tempPath() + "/Pellucor/runtime_log.txt";
  const QString bench_ = QDir::homePath() + "/bench.ini";
};

TEST_F(Program, ASecondCopyWakesTheFirstAndAKilledOneKeepsNobodyOut) {
  // The first round ends with a kill and the second with an orderly stop. Both write to the same
  // log, so each expected line has occurred once after round 1 and twice after round 2.
  for (const int round : {1, 2}) {
    const auto p_first = Start(bench_);
    ASSERT_TRUE(WaitForLog(kStarted, round));

    EXPECT_EQ(ExitCode(*Start(bench_)), 1);
    EXPECT_TRUE(WaitForLog("event type: 64", round));
    // The second copy has ended by now, and the number of banners shows that it wrote none.
    EXPECT_EQ(ReadFile(log_path_).count("Start Pellucor+"), round);

    round == 1 ? p_first->kill() : p_first->terminate();
    EXPECT_EQ(ExitCode(*p_first), round == 1 ? -1 : 0);
  }
}

TEST_F(Program, ASecondCopyWakesTheFirstWhateverItsTemporaryAndRuntimeFolders) {
  const QString other = QDir::home().filePath("other");
  ASSERT_TRUE(QDir().mkpath(other));
  const QString other_log = other + "/Pellucor/runtime_log.txt";
  // Either the temporary folder differs between the copies or the second one has no runtime
  // folder; an empty value means that the variable is removed.
  for (const auto& [variable, value] : {std::pair{"TMPDIR", other}, {"XDG_RUNTIME_DIR", ""}}) {
    const auto p_first = Start(bench_);
    ASSERT_TRUE(WaitForLog(kStarted));
    QProcessEnvironment environment = Environment(bench_);
    value.isEmpty() ? environment.remove(variable) : environment.insert(variable, value);
    EXPECT_EQ(ExitCode(*Start(environment)), 1) << variable;
    EXPECT_TRUE(WaitForLog("event type: 64")) << variable;
    EXPECT_FALSE(QFile::exists(other_log));

    // A copy that was killed leaves its lock file, which keeps nobody out.
    p_first->kill();
    EXPECT_EQ(ExitCode(*p_first), -1);
    const auto p_next = Start(environment);
    // Without a runtime folder the log stays the same file and already holds the line of the
    // killed copy, so the second occurrence counts. With another TMPDIR the log is new and the
    // first one does.
    const bool is_same_log = value.isEmpty();
    ASSERT_TRUE(WaitForLog(is_same_log ? log_path_ : other_log, kStarted, is_same_log ? 2 : 1))
        << variable;
    p_next->terminate();
    EXPECT_EQ(ExitCode(*p_next), 0);
    // The next case waits for a first occurrence again and needs empty logs.
    QFile::remove(log_path_);
    QFile::remove(other_log);
  }
}

TEST_F(Program, StartsWhileAnotherUserHoldsSystemVObjectsUnderItsKeys) {
  const std::optional<User> nobody = Nobody();
  if (!nobody) GTEST_SKIP() << "Only root can act as two other users.";
  // The objects made here neither meet nor disturb those of other programs on the machine.
  if (unshare(CLONE_NEWIPC) != 0) std::fputs("Shares the machine's System V objects.\n", stderr);
  const OtherUsersFolders folders(kStranger, bench_);
  // One user owns the objects and a different one runs the program, so the mode 0600 shuts the
  // program out. The folders must come first and stay, as the keys belong to files in them. The
  // program starts in the same IPC namespace and therefore meets the objects.
  const ForeignObjects objects(*nobody, KeysOfTheProgramsNames(folders, kStranger.id));
  ASSERT_TRUE(objects.IsMade());

  const auto p_program =
      Start(folders.Environment(), std::make_unique<OtherUsersProcess>(kStranger));
  ASSERT_TRUE(WaitForLog(folders.LogPath(), kStarted)) << ReadFile(folders.LogPath()).toStdString();
  p_program->terminate();
  EXPECT_EQ(ExitCode(*p_program), 0);
}

TEST_F(Program, TwoUsersRunAtOnce) {
  const std::optional<User> nobody = Nobody();
  if (!nobody) GTEST_SKIP() << "Only root can start a copy as another user.";
  const OtherUsersFolders folders(*nobody, bench_);
  const auto p_mine = Start(bench_);
  ASSERT_TRUE(WaitForLog(kStarted));
  const auto p_theirs = Start(folders.Environment(), std::make_unique<OtherUsersProcess>(*nobody));
  EXPECT_TRUE(WaitForLog(folders.LogPath(), kStarted))
      << p_theirs->readAllStandardError().toStdString();
  // Both copies are still running here, so each has to end with 0 on its own.
  for (QProcess* p_process : {p_mine.get(), p_theirs.get()}) {
    p_process->terminate();
    EXPECT_EQ(ExitCode(*p_process), 0);
  }
}

TEST_F(Program, KeepsToOneCopyAndLogsInTheCacheFolderWhileTheTemporaryFolderIsMissing) {
  // Nothing creates this folder, so the log has to be looked for below the cache folder instead.
  const QString missing = QDir::home().filePath("missing");
  const QString log_path = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           "/Pellucor/runtime_log.txt";
  const auto p_first = Start(bench_, missing);
  ASSERT_TRUE(WaitForLog(log_path, kStarted));
  EXPECT_EQ(ExitCode(*Start(bench_, missing)), 1);
  p_first->terminate();
  EXPECT_EQ(ExitCode(*p_first), 0);
  EXPECT_THAT(
      ReadFile(log_path).toStdString(),
      HasSubstr(QString("The temporary folder \"%1\" cannot be used").arg(missing).toStdString()));
}

TEST_F(Program, StartsOnABareDesktopAndReplacesAStaleLogByItsBanner) {
  WriteFile(log_path_, "stale\n");
  QFile log(log_path_);
  // Qt sets a file time just on an open file. The log becomes 15 days old, which is what makes it
  // stale here.
  ASSERT_TRUE(
      log.open(QIODevice::ReadOnly) &&
      log.setFileTime(QDateTime::currentDateTime().addDays(-15), QFile::FileModificationTime));

  const auto p_program = Start("");
  ASSERT_TRUE(WaitForLog(kStarted));
  p_program->terminate();
  EXPECT_EQ(ExitCode(*p_program), 0);

  const QByteArray text = ReadFile(log_path_);
  const QList<QByteArray> lines = text.split('\n');
  // The banner in the very first line shows that the old log was replaced and not continued.
  EXPECT_THAT(lines[0].toStdString(), HasSubstr("-- Start Pellucor+ --"));
  EXPECT_THAT(lines[4].toStdString(),
              testing::ContainsRegex(R"(App Version: "([0-9]+\.){3}[0-9]+")"));
  EXPECT_TRUE(text.contains("-- Quit Pellucor+ --"));
  EXPECT_FALSE(text.contains("stale") || text.contains("BENCH0001"));
}

TEST_F(Program, RefusesABadBenchFileInsteadOfUsingTheRealMachine) {
  // The key stays and its number becomes a word, so the file can be read but not understood. The
  // second case names a file that does not exist.
  WriteFile(bench_, ReadFile(bench_).replace("contrast = 1200", "contrast = much"));
  for (const auto& [file, reason] :
       {std::pair{bench_, "contrast"}, {QDir::homePath() + "/none.ini", "none.ini"}}) {
    const auto p_program = Start(file);
    // The code differs from the 1 of a second copy, and the error output has to name the cause.
    EXPECT_EQ(ExitCode(*p_program), 2);
    EXPECT_THAT(p_program->readAllStandardError().toStdString(), HasSubstr(reason));
  }
}

}  // namespace
