// Update packages: a 4-byte big-endian length and a zlib stream, with a detached signature.
#pragma once

#include <QByteArray>
#include <QString>

namespace Raisewell {

constexpr char kSignatureSuffix[] = ".sig";

// What a package must have been signed with and for. The names are part of the signed message, so
// a genuine package cannot be installed under another name.
struct PackageIdentity {
  QByteArray public_key;
  QString base_name;
  QString package_name;
};

// Empty unless the stream is whole and gives exactly the stated length, at most 256 MiB.
[[nodiscard]] QByteArray Unpack(const QByteArray& package);

// Replaces `target` by the content of the package `source`, if the signature beside it is right.
[[nodiscard]] bool DecompressFile(const QString& source, const QString& target,
                                  const PackageIdentity& identity);

}  // namespace Raisewell
