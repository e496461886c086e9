#include "Pellucor/Tool/SingleInstanceGuard.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <optional>

#include "Pellucor/Tool/TemporaryFolder.h"
#include "tests/support/ObeyPermissions.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"

namespace {

using testing::HasSubstr;

// Sets or, with a null value, unsets an environment variable for the scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const QString& value)
      : name_(name), was_set_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name)) {
    value.isNull() ? qunsetenv(name) : qputenv(name, QFile::encodeName(value));
  }
  ~ScopedVariable() { was_set_ ? qputenv(name_, before_) : qunsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  bool was_set_;
  QByteArray before_;
};

QString MakeFolder(const QString& path, mode_t mode) {
  QDir().mkpath(path);
  chmod(QFile::encodeName(path).constData(), mode);
  return path;
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                QDir::System);
}

// A user who is not the one running the tests; only root can act as another.
std::optional<passwd> OtherUser() {
  const passwd* p_user = getpwnam("nobody");
  if (geteuid() != 0 || p_user == nullptr || p_user->pw_uid == 0) return std::nullopt;
  return *p_user;
}

class SingleInstance : public testing::Test {
 protected:
  // System V objects made here neither meet nor disturb those of other programs on the machine.
  static void SetUpTestSuite() { has_own_ipc_ = unshare(CLONE_NEWIPC) == 0; }

  static bool has_own_ipc_;
};

bool SingleInstance::has_own_ipc_ = false;

TEST_F(SingleInstance, AdmitsOneOwnerAtATime) {
  SingleInstanceGuard first("Pellucor");
  ASSERT_TRUE(first.TryToRun());
  EXPECT_FALSE(SingleInstanceGuard("Pellucor").TryToRun());
  // The copy that was turned away has taken nothing with it.
  SingleInstanceGuard third("Pellucor");
  EXPECT_FALSE(third.TryToRun());
  first.Release();
  EXPECT_TRUE(third.TryToRun());
}

TEST_F(SingleInstance, RefusesASecondCopyOfTheUserWhateverItsTemporaryAndRuntimeFolders) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString other = MakeFolder(QDir::home().filePath("other"), S_IRWXU);
  struct Case {
    const char* variable;
    QString first;
    QString second;
  };
  for (const auto& [variable, first_value, second_value] : {Case{"TMPDIR", QDir::tempPath(), other},
                                                            {"XDG_RUNTIME_DIR", runtime, QString()},
                                                            {"XDG_RUNTIME_DIR", QString(), runtime},
                                                            {"XDG_RUNTIME_DIR", runtime, other}}) {
    std::optional<ScopedVariable> value;
    value.emplace(variable, first_value);
    SingleInstanceGuard first("Pellucor");
    ASSERT_TRUE(first.TryToRun());
    value.emplace(variable, second_value);
    SingleInstanceGuard second("Pellucor");
    EXPECT_FALSE(second.TryToRun()) << variable << " " << second_value.toStdString();
    EXPECT_EQ(second.Failure(), "");
  }
}

TEST_F(SingleInstance, KeepsNothingInTheTemporaryFolderNorAnySystemVObject) {
  const QStringList files = Entries(QDir::tempPath());
  const QByteArray semaphores = ReadFile("/proc/sysvipc/sem");
  const QByteArray segments = ReadFile("/proc/sysvipc/shm");
  SingleInstanceGuard first("Pellucor");
  ASSERT_TRUE(first.TryToRun());
  EXPECT_FALSE(SingleInstanceGuard("Pellucor").TryToRun());

  EXPECT_EQ(Entries(QDir::tempPath()), files);
  if (!has_own_ipc_)
    GTEST_SKIP() << "Without an IPC namespace of its own, other programs' "
                    "System V objects come and go in the same lists.";
  EXPECT_EQ(ReadFile("/proc/sysvipc/sem"), semaphores);
  EXPECT_EQ(ReadFile("/proc/sysvipc/shm"), segments);
}

TEST_F(SingleInstance, TakesItsLockWhereOnlyThisUserCanAndSaysWhyWhereItCannot) {
  // Files where the folders should be: not even root can make anything in them.
  const QString file = QDir::home().filePath("file");
  WriteFile(file, "");
  const QString open_folder = MakeFolder(QDir::home().filePath("open"), 0777);
  const QString others_folder = MakeFolder(QDir::home().filePath("others"), S_IRWXU);
  const std::optional<passwd> other_user = OtherUser();
  if (other_user) chown(QFile::encodeName(others_folder).constData(), other_user->pw_uid, 0);

  struct Case {
    QString runtime;
    const char* named_as;
  };
  std::vector<Case> unusable_runtimes{
      {QString(), "XDG_RUNTIME_DIR"}, {file, "file"}, {open_folder, "open"}};
  if (other_user) unusable_runtimes.push_back({others_folder, "others"});
  for (const auto& [runtime, named_as] : unusable_runtimes) {
    const ScopedVariable runtime_folder("XDG_RUNTIME_DIR", runtime);
    {
      SingleInstanceGuard first("Pellucor");
      EXPECT_TRUE(first.TryToRun()) << named_as;
      EXPECT_FALSE(SingleInstanceGuard("Pellucor").TryToRun()) << named_as;
      if (!runtime.isEmpty() && runtime != file) {
        EXPECT_EQ(Entries(runtime), QStringList());
      }
    }
    const ScopedVariable configuration_folder("XDG_CONFIG_HOME", file);
    SingleInstanceGuard lost("Pellucor");
    EXPECT_FALSE(lost.TryToRun()) << named_as;
    EXPECT_THAT(lost.Failure().toStdString(), HasSubstr(named_as));
    EXPECT_THAT(lost.Failure().toStdString(), HasSubstr(file.toStdString() + "/Pellucor"));
  }

  // The runtime folder alone is enough where the configuration folder cannot be used.
  const ScopedVariable configuration_folder("XDG_CONFIG_HOME", file);
  SingleInstanceGuard first("Pellucor");
  EXPECT_TRUE(first.TryToRun()) << first.Failure().toStdString();
  SingleInstanceGuard second("Pellucor");
  EXPECT_FALSE(second.TryToRun());
  EXPECT_EQ(second.Failure(), "");
}

TEST_F(SingleInstance, TakesItsLockInAFolderThatHasBecomeReadOnlyOnceTheLockFileIsThere) {
  const ScopedVariable runtime_folder("XDG_RUNTIME_DIR", QString());
  const QString configuration =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
      "/Pellucor/Pellucor+";
  {
    SingleInstanceGuard earlier("Pellucor");
    ASSERT_TRUE(earlier.TryToRun());
  }
  const QStringList files = Entries(configuration);
  MakeFolder(configuration, S_IRUSR | S_IXUSR);
  {
    const ObeyPermissions as_a_user;
    SingleInstanceGuard first("Pellucor");
    EXPECT_TRUE(first.TryToRun()) << first.Failure().toStdString();
    EXPECT_FALSE(SingleInstanceGuard("Pellucor").TryToRun());
  }

  // Without the file, the folder can hold no lock.
  MakeFolder(configuration, S_IRWXU);
  for (const QString& file : files) ASSERT_TRUE(QFile::remove(configuration + '/' + file));
  MakeFolder(configuration, S_IRUSR | S_IXUSR);
  {
    const ObeyPermissions as_a_user;
    SingleInstanceGuard lost("Pellucor");
    EXPECT_FALSE(lost.TryToRun());
    EXPECT_THAT(lost.Failure().toStdString(),
                HasSubstr((configuration + " (" + qt_error_string(EACCES) + ")").toStdString()));
  }
  chmod(QFile::encodeName(configuration).constData(), S_IRWXU);
}

TEST_F(SingleInstance, WorksInTheCacheFolderThatStandsInForAMissingTemporaryFolder) {
  const QByteArray temporary = qgetenv("TMPDIR");
  const QString usable = QDir::tempPath();
  EXPECT_EQ(ReplaceUnusableTemporaryFolder(), "");
  EXPECT_EQ(QDir::tempPath(), usable);

  const QString missing = QDir::home().filePath("missing");
  qputenv("TMPDIR", QFile::encodeName(missing));
  EXPECT_EQ(ReplaceUnusableTemporaryFolder(), missing);
  EXPECT_EQ(QDir::tempPath(),
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
  {
    SingleInstanceGuard first("Pellucor");
    EXPECT_TRUE(first.TryToRun());
    SingleInstanceGuard second("Pellucor");
    EXPECT_FALSE(second.TryToRun());
    EXPECT_EQ(second.Failure(), "");
  }
  qputenv("TMPDIR", temporary);
}

TEST_F(SingleInstance, DerivesItsKeysWithSha1) {
  EXPECT_EQ(SingleInstanceGuard::GenerateKeyHash("a", "bc"),
            "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
