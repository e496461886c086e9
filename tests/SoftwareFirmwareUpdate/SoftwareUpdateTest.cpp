/*
 * Checks how the software update decides between "update", "current" and a reason for not knowing,
 * using manifests and flag files from a web server inside the test. The fixture points the
 * settings at that server, and its Check() runs one whole update check and turns the outcome into
 * a word that the tests compare. The flag file is requested before the manifest, and a maintenance
 * flag or a flag file that takes too long ends the check before the manifest is asked for. The
 * last test compares version strings directly, without a server.
 */
#include "SoftwareFirmwareUpdate/SoftwareUpdate.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QElapsedTimer>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Calibration/Tool/Logger.h"

#include "Platform/UserFolders.h"
#include "SoftwareFirmwareUpdate/VersionTool.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ValuesOtherThanText.h"
#include "tests/support/WebServer/WebServer.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The folder in this path has to match software_folder in the fixture's settings, or no check
// finds the manifest.
const QByteArray kManifestPath = "/Pellucor/ServerManifestNoOTA.xml";

// Inserts its arguments unescaped, so a file name must not contain a single quote.
QByteArray Entry(const QByteArray& file, const QByteArray& version, const QByteArray& folder = "") {
  return "<NAME file='" + file + "'><filename>x</filename><FileVersion>" + version +
         "</FileVersion><filelastmodified/><filesize>1</filesize><folder>" + folder +
         "</folder><replace_target/></NAME>\n";
}

// Raisewell lies beside the test program and stands for an installed file.
QByteArray InstalledVersion() {
  std::string version;
  // A failure here does not stop the calling test, which goes on with whatever the string then
  // holds.
  EXPECT_TRUE(
      VersionTool::GetApplicationVersion(BuildPath("bin/Raisewell").toStdWString(), version));
  return version.c_str();
}

class UpdateCheck : public testing::Test {
 protected:
  UpdateCheck() {
    settings_.server_base_folder = server_.BaseUrl();
    settings_.software_folder = "Pellucor";
  }

  // "update", "current", or why no versions were compared.
  QString Check(SoftwareUpdate::Deadlines deadlines = SoftwareUpdate::kOnRequest) {
    using enum SoftwareUpdate::Failure;
    // Each call builds a new object, so no failure or result carries over from an earlier check in
    // the same test.
    SoftwareUpdate update(settings_, deadlines);
    const bool need = update.IsNeedUpdate();
    // Whatever the outcome, the check must leave no downloaded file behind. A folder that does not
    // exist gives an empty list too.
    EXPECT_TRUE(QDir(Platform::UserFolders::Data() + "/Pellucor").entryList(QDir::Files).isEmpty());
    EXPECT_EQ(update.HasComparedVersions(), update.GetFailure() == None);
    switch (update.GetFailure()) {
      case None:
        return need ? "update" : "current";
      case NoServer:
        return "no server";
      case UnderMaintenance:
        return "maintenance";
      case DownloadFailed:
        return "not downloaded";
      case TimedOut:
        return "too slow";
      case UnreadableManifest:
        return "unreadable";
    }
    // Reached only by a value that is none of the enumerators; the null string then matches no
    // expected word.
    return {};
  }

  WebServer server_;
  UpdateSettings settings_;
};

TEST_F(UpdateCheck, AnswersByTheManifest) {
  const QByteArray current = Entry("Raisewell", InstalledVersion());
  const std::pair<QByteArray, const char*> cases[] = {
      {current, "current"},
      {Entry("Raisewell", "0.9.9.9"), "current"},
      {Entry("Raisewell", ""), "current"},
      {Entry("Raisewell", InstalledVersion() + "1"), "update"},
      {current + Entry("Missing", ""), "update"},
      {Entry("Raisewell", InstalledVersion(), "\n  sub\\.. \n"), "current"},
      {current + Entry("", "99.0"), "current"},
      {current.repeated(127) + Entry("Missing", "1"), "update"},
      {current.repeated(128) + Entry("Missing", "1"), "current"},
      {Entry("Missing", "1") + "<<<", "update"},
      {current + Entry("CMakeCache.txt", "99", "..") + Entry("../CMakeCache.txt", "99") +
           Entry("passwd", "99", QByteArray("..\\").repeated(20) + "etc"),
       "current"},
      {"<h1>Sign in to this network</h1>", "unreadable"},
  };
  for (const auto& [entries, expected] : cases) {
    server_.Serve(kManifestPath, "<any>" + entries + "</any>");
    // Cuts the message short, since some manifests repeat an entry more than a hundred times.
    EXPECT_EQ(Check(), expected) << entries.left(400).constData();
  }
}

TEST_F(UpdateCheck, ClaimsNothingWithoutServerOrManifestOrDuringMaintenanceAndSaysWhich) {
  // Neither file is served yet. A missing flag file does not stop the check, as the later tests
  // show, so the manifest is what fails here.
  EXPECT_EQ(Check(), "not downloaded");

  // With a file that is not installed, the answer is "update" whenever the flag file lets the
  // check go on.
  server_.Serve(kManifestPath, "<any>" + Entry("Missing", "1") + "</any>");
  server_.Serve("/Pellucor/_flag.ini", "[SoftwareUpdate]\nmaintenance=FALSE\n");
  EXPECT_EQ(Check(), "update");
  // A list of two thousand million values, which must not be unpacked.
  server_.Serve("/Pellucor/_flag.ini",
                "[SoftwareUpdate]\n"
                R"(maintenance=\x40Variant(\0\0\0\t\x7f\xff\xff\xff))");
  EXPECT_EQ(Check(), "update");
  for (const QByteArray& value : kValuesOtherThanText) {
    server_.Serve("/Pellucor/_flag.ini", "[SoftwareUpdate]\nmaintenance=" + value + "\n");
    EXPECT_EQ(Check(), "update") << value.toStdString();
  }

  // Forgets the earlier requests, so that the list at the end covers only the next two checks.
  server_.requests.clear();
  server_.Serve("/Pellucor/_flag.ini", "[SoftwareUpdate]\nmaintenance=true\n");
  EXPECT_EQ(Check(), "maintenance");
  settings_.server_base_folder.clear();
  EXPECT_EQ(Check(), "no server");
  // One request for two checks: maintenance ended the first before the manifest, and the empty
  // server address ended the second before any request.
  EXPECT_EQ(server_.requests, QByteArrayList{"/Pellucor/_flag.ini"});
}

// The check at start holds up the windows for no longer than its two deadlines.
TEST_F(UpdateCheck, GivesUpOnAServerThatTricklesWithinTheDeadlinesOfTheStart) {
  using namespace std::chrono_literals;
  // Gives milliseconds, the unit of QElapsedTimer::elapsed(), whatever unit the deadline has.
  const auto seconds = [](auto duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
  };
  QElapsedTimer clock;
  server_.ServeTrickle("/Pellucor/_flag.ini", 200ms);
  server_.Serve(kManifestPath, "<any>" + Entry("Missing", "1") + "</any>");
  clock.start();
  EXPECT_EQ(Check(SoftwareUpdate::kAtStart), "too slow");
  EXPECT_LT(clock.elapsed(), seconds(NetworkTool::kFlagFileDeadlineAtStart + 3s));
  // The manifest is served and would give "update", but a flag file that times out ends the check
  // before it is requested.
  EXPECT_EQ(server_.requests, QByteArrayList{"/Pellucor/_flag.ini"});

  server_.requests.clear();
  // A flag file answered with an error, unlike one that is too slow, lets the check go on to the
  // manifest.
  server_.Serve("/Pellucor/_flag.ini", "gone", "404 Not Found");
  server_.ServeTrickle(kManifestPath, 200ms);
  clock.start();
  EXPECT_EQ(Check(SoftwareUpdate::kAtStart), "too slow");
  EXPECT_GE(clock.elapsed(), seconds(NetworkTool::kManifestDeadlineAtStart));
  EXPECT_LT(clock.elapsed(), seconds(NetworkTool::kManifestDeadlineAtStart + 3s));
  // The outer parentheses are needed because the macro would otherwise split its arguments at the
  // comma inside the braces.
  EXPECT_EQ(server_.requests, (QByteArrayList{"/Pellucor/_flag.ini", kManifestPath}));

  // On request the same server is given its own deadlines, here short ones.
  EXPECT_EQ(Check({300ms, 600ms}), "too slow");
}

TEST_F(UpdateCheck, WritesItsLinesUnderItsOwnName) {
  Logger& logger = *Logger::Instance();
  const std::string path = QDir::home().filePath("trace.log").toStdString();
  // The logger is shared by the whole program, so its usual file name must be put back below. An
  // assertion that returned in between would leave later tests logging to this path.
  const std::string usual = std::exchange(logger.file_name_, path);
  const std::string installed = InstalledVersion().toStdString();
  const QByteArray newer = QByteArray::fromStdString(installed + "1");
  server_.Serve(kManifestPath,
                "<any>" + Entry("Missing", "1") + Entry("Raisewell", newer) + "</any>");
  EXPECT_EQ(Check(), "update");
  logger.file_name_ = usual;

  // The downloads write lines of their own.
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.find("NetworkTool::") == std::string::npos) lines.push_back(line);
  }
  // Matches the function name anywhere in the line, but the message only at its end, between a tab
  // and the sequence that resets the terminal colour.
  const auto line = [](const std::string& message) {
    return AllOf(HasSubstr("     SoftwareUpdate::IsNeedUpdate:"),
                 EndsWith("\t" + message + "\033[m"));
  };
  // The order and number of lines must match exactly. Raisewell is logged although the missing
  // file before it already calls for an update, so the check does not stop at the first hit.
  EXPECT_THAT(
      lines, ElementsAre(line("Enter SoftwareUpdate::IsNeedUpdate()"), line("Missingis not exist."),
                         line("Raisewelllast_version version is" + installed + "1" +
                              ", current_version is" + installed),
                         line("Exit SoftwareUpdate::IsNeedUpdate()")));
}

TEST(VersionTool, ComparesFieldByField) {
  // Fields count as numbers, not text: 10 is above 9 in the third field. An empty field counts as
  // 0, so 1..3 beats 1.0.2 by its third field. A fifth field makes nothing newer, and letters can
  // count: "a" ranks above 9, while "x" does not rank above 0.
  const std::tuple<const char*, const char*, bool> cases[] = {{"1.2.1.7", "1.2.1.6", true},
                                                              {"1.2.1.6", "1.2.1.6", false},
                                                              {"1.3", "1.2.9.9", true},
                                                              {"1.2.1", "1.2.1.5", false},
                                                              {"1.2.1.6.1", "1.2.1.6", false},
                                                              {"1.2.10", "1.2.9", true},
                                                              {"1..3", "1.0.2", true},
                                                              {"", "1.0", false},
                                                              {"1.0", "", true},
                                                              {"1.x", "1.0", false},
                                                              {"1.a", "1.9", true},
                                                              {"1.9", "2.0", false}};
  for (const auto& [server, local, newer] : cases) {
    // The server's version comes first, and only a strictly newer one gives true; swapping the
    // arguments would offer older versions as updates.
    EXPECT_EQ(VersionTool::CompareVersion(server, local), newer) << server << " " << local;
  }
}

}  // namespace
