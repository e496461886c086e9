/*
 * Installs a downloaded package once its content is unpacked and its signature verified.
 * DecompressFile reads the package into memory, unpacks it, checks the result against the detached
 * signature and only then replaces the target. The signature covers the unpacked content, so
 * unpacking has to come first and is bounded by a size limit. Failures to read or unpack travel as
 * empty arrays.
 */
#include "Raisewell/Commands/Package.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <QFile>
#include <QtEndian>
#include <memory>

#include "Raisewell/Commands/Files.h"

namespace Raisewell {
namespace {

constexpr int kLengthSize = 4;
constexpr quint32 kLargestContent = quint32{256} << 20;

const unsigned char* Bytes(const QByteArray& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.constData());
}

QByteArray ReadWhole(const QString& path) {
  QFile file(path);
  // An unreadable file looks like an empty one, which fails as a package in Unpack and as a
  // signature in IsAuthentic.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsAuthentic(const QByteArray& content, const QByteArray& signature,
                 const PackageIdentity& identity) {
  // A key of the wrong length yields a null pointer here, and the package is refused.
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> p_key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(identity.public_key),
                                  identity.public_key.size()),
      EVP_PKEY_free);
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> p_context(EVP_MD_CTX_new(),
                                                                          EVP_MD_CTX_free);
  // The zero bytes keep the names apart: "ab" with "c" and "a" with "bc" give different messages.
  // The signer must build exactly the same bytes.
  const QByteArray message =
      identity.base_name.toUtf8() + '\0' + identity.package_name.toUtf8() + '\0' + content;
  return p_key && p_context &&
         EVP_DigestVerifyInit(p_context.get(), nullptr, nullptr, nullptr, p_key.get()) == 1 &&
         EVP_DigestVerify(p_context.get(), Bytes(signature), signature.size(), Bytes(message),
                          message.size()) == 1;
}

}  // namespace

QByteArray Unpack(const QByteArray& package) {
  if (package.size() <= kLengthSize) {
    return {};
  }
  const auto stated_length = qFromBigEndian<quint32>(package.constData());
  // This comes before the allocation, as the length is not yet verified, and it keeps the cast to
  // int in range.
  if (stated_length > kLargestContent) {
    return {};
  }
  // zlib stops with an error when the stream holds more than the buffer takes.
  QByteArray content(static_cast<int>(stated_length), Qt::Uninitialized);
  // uncompress takes the buffer size here and leaves the number of bytes written. A smaller number
  // would mean an uninitialized tail, so the lengths must match.
  uLongf length = stated_length;
  const int status = uncompress(reinterpret_cast<Bytef*>(content.data()), &length,
                                Bytes(package) + kLengthSize, package.size() - kLengthSize);
  return status == Z_OK && length == stated_length ? content : QByteArray();
}

bool DecompressFile(const QString& source, const QString& target, const PackageIdentity& identity) {
  const QByteArray content = Unpack(ReadWhole(source));
  return !content.isEmpty() &&
         IsAuthentic(content, ReadWhole(source + kSignatureSuffix), identity) &&
         ReplaceFile(QFile::encodeName(target).constData(),
                     {content.constData(), static_cast<std::size_t>(content.size())});
}

}  // namespace Raisewell
