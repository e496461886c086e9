// The encryption of detail files: AES-256-GCM under a key that is made once per user.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace RecordCipher {

// No value when the key file is missing, unreadable or damaged.
[[nodiscard]] std::optional<QByteArray> ReadKey(const QString& path);

// Where there is no key yet, makes a random one in a file that only its owner can read.
[[nodiscard]] std::optional<QByteArray> ReadOrMakeKey(const QString& path);

// The file is a format mark, a random nonce, the cipher text and the authentication tag. The tag
// also covers `name`, so that one record's file cannot pass for another's.
[[nodiscard]] std::optional<QByteArray> Seal(const QByteArray& plain, const QByteArray& key,
                                             const QString& name);

// No value when the file is cut or altered, or was sealed under another key or name.
[[nodiscard]] std::optional<QByteArray> Open(const QByteArray& file, const QByteArray& key,
                                             const QString& name);

}  // namespace RecordCipher
