// What the update server sends.

#include <openssl/evp.h>

#include <QXmlStreamWriter>
#include <memory>

#include "Raisewell/Commands/Package.h"
#include "SoftwareFirmwareUpdate/SoftwareUpdate.h"
#include "SoftwareFirmwareUpdate/VersionTool.h"
#include "SoftwareFirmwareUpdate/XmlTool.h"
#include "tests/fuzz/Readers/Readers.h"
#include "tests/fuzz/Readers/Support.h"
#include "tests/support/Paths.h"
#include "tests/support/WebServer/WebServer.h"

namespace Fuzz {
namespace {

// The sizes that Ed25519 fixes: 32 bytes for either key, 64 for a signature.
constexpr int kKeySize = 32;
constexpr int kSignatureSize = 64;

// In the form that the program reads: one file that is installed and one that is missing.
QByteArrayList ManifestSeeds() {
  // The names of elements and attributes come from the program's own form, so the seed follows if
  // the form changes.
  const UpdateManifestItem form = XmlTool::MakeManifestForm().front();
  QByteArray manifest;
  QXmlStreamWriter writer(&manifest);
  writer.writeStartDocument();
  writer.writeStartElement("files");
  for (const char* file : {"Raisewell", "missing"}) {
    writer.writeStartElement(form.element_name);
    writer.writeAttribute(form.attribute_name, file);
    for (const UpdateManifestItem& child : form.children) {
      // The folder is the current one, and each other child gets a version.
      writer.writeTextElement(child.element_name, child.element_name == "folder" ? "." : "1.2.3.4");
    }
    writer.writeEndElement();
  }
  writer.writeEndDocument();
  return {manifest};
}

// The bytes serve as the maintenance flag too.
void CheckForUpdate(const QByteArray& bytes) {
  // Has to outlive the check, since the settings point to its address. Both files are served under
  // the software's folder, where the program asks for them.
  WebServer server;
  UpdateSettings settings;
  settings.server_base_folder = server.BaseUrl();
  for (const QString& file : {settings.flag_file_name, settings.manifest_file_name}) {
    server.Serve(QString("/%1/%2").arg(settings.software_folder, file).toUtf8(), bytes);
  }
  SoftwareUpdate update(settings);
  const bool is_offered = update.IsNeedUpdate();
  // Binds in one direction only: an offer without a comparison breaks the promise, while no offer
  // is fine for any input.
  Require(!is_offered || update.HasComparedVersions(), "an update is offered for a listed file");
}

bool ReadManifest(const QByteArray& bytes) {
  PutFile("manifest.xml", bytes);
  std::vector<UpdateManifestItem> entries = XmlTool::MakeManifestForm();
  // Demanded for any bytes, so the answer speaks of the file and not of its contents. Whether
  // something was read shows in the version below.
  Require(XmlTool::ParseXmlItemWithFile("manifest.xml", entries), "a manifest opens");
  const QString first = entries[0].ChildValue("fileversion");
  const QString second = entries[1].ChildValue("fileversion");
  Require(
      !VersionTool::CompareVersion(first, second) || !VersionTool::CompareVersion(second, first),
      "of two versions at most one is the newer");

  // Starting a server for each input would slow the fuzzer down.
  if (IsSampled(bytes)) CheckForUpdate(bytes);
  return !first.isEmpty();
}

QByteArrayList PackageSeeds() {
  const QByteArray content = ReadFile(SourcePath("Bench/wide.ini"));
  // Level 0 stores the text as it is, so its bytes stay open to changes; level 9 packs it tightly;
  // and the run of one letter shrinks to almost nothing.
  return {qCompress(content, 0), qCompress(content, 9), qCompress(QByteArray(1000, 'a'))};
}

// Signs as the maker would, under a key of its own, and gives the public key.
QByteArray Sign(const QByteArray& message, const QString& signature_path) {
  // The key is always the same and Ed25519 uses no random numbers, so an input gets the same
  // signature in every run.
  const std::vector<std::uint8_t> secret(kKeySize, 1);
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> p_key(
      EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, secret.data(), secret.size()),
      EVP_PKEY_free);
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> p_context(EVP_MD_CTX_new(),
                                                                          EVP_MD_CTX_free);
  std::vector<std::uint8_t> signature(kSignatureSize);
  std::vector<std::uint8_t> public_key(kKeySize);
  std::size_t signature_size = signature.size();
  std::size_t key_size = public_key.size();
  // Ed25519 hashes the message itself, so no digest is named and the whole message goes in with
  // one call. The sizes go in as room and come back as length.
  Require(EVP_DigestSignInit(p_context.get(), nullptr, nullptr, nullptr, p_key.get()) == 1 &&
              EVP_DigestSign(p_context.get(), signature.data(), &signature_size,
                             ToVector(message).data(), message.size()) == 1 &&
              EVP_PKEY_get_raw_public_key(p_key.get(), public_key.data(), &key_size) == 1,
          "a package can be signed");
  PutFile(signature_path, ToByteArray(signature));
  return ToByteArray(public_key);
}

bool ReadPackage(const QByteArray& bytes) {
  // Under the sanitizer a buffer of a large stated length costs as much as a thousand inputs.
  const bool states_large_length = bytes.left(2) != QByteArray(2, '\0');
  if (states_large_length && !IsSampled(bytes)) return false;
  const QString signature_path = QString("package") + Raisewell::kSignatureSuffix;
  const QByteArray content = Raisewell::Unpack(bytes);
  // Most damaged inputs end here. Of those that unpack to nothing, only a sampled one with a small
  // stated length goes on, to show that the installer copes with it.
  if (content.isEmpty() && (states_large_length || !IsSampled(bytes))) return false;
  // The signature covers the folder, the name and the unpacked content, joined by zero bytes, so
  // the content has to be unpacked first. Sign also writes the signature file, which must be there
  // before the package is installed.
  const Raisewell::PackageIdentity identity{
      Sign(QByteArrayList{"base", "package", content}.join('\0'), signature_path), "base",
      "package"};
  PutFile("package", bytes);
  PutFile("installed", "old");
  const bool is_installed = Raisewell::DecompressFile("package", "./installed", identity);
  // "old" was put there just before, so a half-written or emptied file matches neither of the two
  // allowed outcomes.
  Require(ReadFile("installed") == (is_installed ? content : "old"),
          "a file is replaced whole or not at all");

  // The last 64 bytes of the input take the place of the valid signature, while key, name and
  // package stay as they were. Only the signature can therefore cause the refusal.
  PutFile(signature_path, bytes.right(kSignatureSize));
  Require(!Raisewell::DecompressFile("package", "./installed", identity),
          "a forged signature is refused");
  return is_installed;
}

}  // namespace

constexpr Reader kUpdateManifest{"update-manifest", Form::Text, ManifestSeeds, ReadManifest};
constexpr Reader kUpdatePackage{"update-package", Form::Binary, PackageSeeds, ReadPackage};

}  // namespace Fuzz
