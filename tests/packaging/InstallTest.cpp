/*
 * Installs the build into a temporary home and examines the result as its users would meet it:
 * binaries, headers, desktop entry, udev rules and removal. The fixture installs and moves a fresh
 * tree for each test, and the tests reach it through prefix_. External tools go through Run, which
 * checks the exit code and hands back the output for closer inspection. The removal test makes a
 * second installation of its own, because it needs a folder that already has contents.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include "Bench/Wheel/WheelBus.h"
#include "TlLumidexWheel/TlLumidexWheel.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"

namespace {

// The tree is moved after its installation, so that nothing can rely on where that was.
class InstalledTree : public testing::Test {
 protected:
  void SetUp() override {
    // CMake puts DESTDIR in front of the prefix, which would send the files elsewhere.
    // LD_LIBRARY_PATH could let the loader find libraries that the binaries' own search paths
    // miss.
    qunsetenv("DESTDIR");
    qunsetenv("LD_LIBRARY_PATH");
    // Naming the one component spares the build folder's list of what its user has installed.
    Run(R"("$1" --install "$2" --component Unspecified --strip --prefix "$HOME/first")",
        {CMAKE_PROGRAM, BuildPath("")});
    // Run only records a failure and goes on, so this assertion is what stops a test that has no
    // tree to look at.
    ASSERT_TRUE(QDir().rename(QDir::home().filePath("first"), prefix_.path()));
  }

  // Gives the output of a shell command, whose arguments are $1 and so on.
  static QString Run(const QString& command, const QStringList& arguments, int exit_code = 0) {
    // Error output is merged in, so callers can search it for messages. A wrong exit code fails
    // the test with the command and its output, but the output is still returned.
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    // The second "sh" becomes $0, so the first of the arguments is $1. Passing paths this way
    // keeps one with a space, such as "moved here", in one piece.
    shell.start("sh", QStringList{"-c", command, "sh"} + arguments);
    EXPECT_TRUE(shell.waitForFinished(-1));
    const QString output = shell.readAll();
    EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(shell.exitCode(), exit_code) << (command + '\n' + output).toStdString();
    return output;
  }

  // Searches subfolders too and gives full paths. Links are skipped, so a library reached through
  // several links is listed once, under its real file.
  [[nodiscard]] QStringList Files(const QString& folder, const QString& pattern) const {
    QStringList files;
    QDirIterator entry(prefix_.filePath(folder), {pattern}, QDir::Files | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (entry.hasNext()) files << entry.next();
    return files;
  }

  const QDir prefix_{QDir::home().filePath("moved here")};
};

TEST_F(InstalledTree, HasBinariesThatFindTheirLibrariesInItAndKnowNoBuildFolder) {
  EXPECT_EQ(QDir(prefix_.filePath("bin")).entryList(QDir::Files),
            (QStringList{"Pellucor", "Raisewell"}));
  const QDir libraries(prefix_.filePath(LIBRARY_FOLDER));
  // Links count here, unlike in Files, so a library's plain .so name may be a link to a versioned
  // file. The comparison is exact: an additional library fails it as well.
  EXPECT_EQ(libraries.entryList({"*.so"}),
            (QStringList{"libPellucorPlatform.so", "libTessaline.so", "libTlCalcurra.so",
                         "libTlLumidexWheel.so"}));

  // A line "libTessaline.so.1 => /x/libTessaline.so.1 (0x7f)" gives "libTessaline.so" and
  // "/x/libTessaline.so.1". A library reported as "not found" ends at the line break instead, and
  // its canonical path is then empty, which fails the comparison below.
  const QRegularExpression dependency(R"((lib\w+\.so)\S* => (.*?)(?: \(0x|\n))");
  int own_count = 0;
  for (const QString& binary : Files("bin", "*") + Files(LIBRARY_FOLDER, "*.so*")) {
    SCOPED_TRACE(binary.toStdString());
    EXPECT_FALSE(ReadFile(binary).contains(QDir::cleanPath(BuildPath("")).toUtf8()));
    for (auto lines = dependency.globalMatch(Run(R"(ldd "$1")", {binary})); lines.hasNext();) {
      const QRegularExpressionMatch line = lines.next();
      // Libraries of the system have no namesake in the tree and may come from anywhere.
      if (!libraries.exists(line.captured(1))) continue;
      EXPECT_EQ(QFileInfo(line.captured(2)).canonicalPath(), libraries.canonicalPath());
      ++own_count;
    }
  }
  // Without a count, the loop would also pass if the expression matched no line of ldd's output.
  EXPECT_GT(own_count, 0);

  // The program must end with code 2 and name the bench file that it could not use.
  EXPECT_THAT(
      Run(R"(PELLUCOR_BENCH=missing.ini "$1"/bin/Pellucor)", {prefix_.path()}, 2).toStdString(),
      testing::HasSubstr("missing.ini"));
}

TEST_F(InstalledTree, IsAllThatAnotherProgramNeedsToUseTheLibraries) {
  const QString compile = COMPILER " -std=c++20 -Wall -Wextra -Werror";
  QStringList options{"-I", prefix_.filePath("include")};
  // Every installed header is forced into an empty source with warnings as errors, so an include
  // that the given folder and the system cannot satisfy stops the compiler.
  for (const QString& header : Files("include", "*.h")) options << "-include" << header;
  Run(compile + R"( "$@" -fsyntax-only -xc++ /dev/null)", options);
  // Through && the consumer's own exit code becomes that of the shell, so a wrong result fails the
  // test just as a compile error does. The rpath lets the consumer find the libraries at run time.
  Run(compile + R"( "$1" -I "$2" -L "$3" -Wl,-rpath,"$3" -o "$HOME/consumer" \
          -lTlLumidexWheel -lTessaline -lTlCalcurra && "$HOME/consumer")",
      {SourcePath("tests/packaging/Consumer/main.cpp"), prefix_.filePath("include"),
       prefix_.filePath(LIBRARY_FOLDER)});
}

TEST_F(InstalledTree, HasADesktopEntryWhoseProgramAndIconAreThere) {
  const QSettings entry(prefix_.filePath("share/applications/pellucor.desktop"),
                        QSettings::IniFormat);
  // The whole Exec value is taken as a file name in bin, so an argument or a path in the entry
  // would fail here.
  const QFileInfo program(prefix_.filePath("bin/" + entry.value("Desktop Entry/Exec").toString()));
  EXPECT_TRUE(program.isFile() && program.isExecutable());
  // Rendering the icon proves that it exists under the entry's name and is a readable SVG.
  Run(R"(rsvg-convert "$1/share/icons/hicolor/scalable/apps/$2.svg" >/dev/null)",
      {prefix_.path(), entry.value("Desktop Entry/Icon").toString()});
}

TEST_F(InstalledTree, HasAUdevRuleForBothKindsOfWheelThatTheLibraryFinds) {
  // Only a line that matches from start to end puts a device on the bus, so a rule written in
  // another form leaves its wheel out.
  const QRegularExpression rule(R"re(^SUBSYSTEM=="hidraw", ATTRS{idVendor}=="([0-9a-f]{4})", )re"
                                R"re(ATTRS{idProduct}=="([0-9a-f]{4})", TAG\+="uaccess"$)re",
                                QRegularExpression::MultilineOption);
  const auto p_bus = std::make_shared<Bench::WheelBus>();
  const Platform::ScopedBackEnd<Platform::HidBus> hid(Platform::HidSeam(), p_bus);
  const QString rules = ReadFile(prefix_.filePath("lib/udev/rules.d/70-pellucor.rules"));
  for (auto lines = rule.globalMatch(rules); lines.hasNext();) {
    const QRegularExpressionMatch line = lines.next();
    // The ids are hexadecimal text: "0a1f" becomes 2591.
    p_bus->Add({.serial = line.captured(1).toStdString(),
                .vendor_id = line.captured(1).toUShort(nullptr, 16),
                .product_id = line.captured(2).toUShort(nullptr, 16)});
  }

  using Sensor = TlLumidexWheel::SensorHandle;
  std::vector<Sensor> sensors;
  TlLumidexWheel().GetSensorList(sensors);
  // Exactly one sensor of each type must appear, so a missing rule and a surplus one both show.
  EXPECT_THAT(sensors, testing::UnorderedElementsAre(testing::Field(&Sensor::type, 0),
                                                     testing::Field(&Sensor::type, 1)));
}

TEST_F(InstalledTree, LeavesTheFoldersAsTheyWereWhenRemovedAsTheReadmeSays) {
  // Some folders of a new Debian 12's /usr/local, and a library that another program put there.
  const QDir prefix(QDir::home().filePath("usr/local"));
  for (const char* folder : {"bin", "include", "lib/python3.11", "share/fonts", "share/man"}) {
    ASSERT_TRUE(prefix.mkpath(folder));
  }
  WriteFile(prefix.filePath("lib/libother.so"), "");
  const auto tree = [&] {
    QStringList entries;
    QDirIterator entry(prefix.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                       QDirIterator::Subdirectories);
    while (entry.hasNext()) entries << entry.next();
    entries.sort();
    return entries;
  };
  // The listing is sorted, so two of them can be compared whole, whatever order the file system
  // gives.
  const QStringList before = tree();
  Run(R"("$1" --install "$2" --component Unspecified --prefix "$3")",
      {CMAKE_PROGRAM, BuildPath(""), prefix.path()});

  // The list that the build folder keeps of an installation names its files and links.
  QByteArray installed;
  // What is new since the first listing stands in for the manifest. Folders are left out, so the
  // README's commands must deal with them on their own.
  for (const QString& entry : tree()) {
    if (!before.contains(entry) && !QFileInfo(entry).isDir()) installed += entry.toUtf8() + '\n';
  }
  const QString manifest = QDir::home().filePath("install_manifest.txt");
  WriteFile(manifest, installed);
  // Takes the text between the heading and the next blank line, then points its paths at the
  // test's folders and drops sudo. The literal paths here must match the README's, or the commands
  // would act on the real ones.
  QString commands = QString(ReadFile(SourcePath("README.md"))).section("## Uninstall\n\n", 1);
  commands = commands.left(commands.indexOf("\n\n"))
                 .replace("build/release/install_manifest.txt", manifest)
                 .replace("/usr/local", prefix.path())
                 .remove("sudo ");
  // These two speak to the whole system.
  commands.remove(QRegularExpression(R"(^ *(ldconfig|udevadm) .*$|^ *ldconfig$)",
                                     QRegularExpression::MultilineOption));
  // The commands are one argument to bash, so they run as a single bash script whatever sh is.
  Run(R"(bash -c "$1")", {commands});
  EXPECT_EQ(tree(), before);
}

}  // namespace
