/*
 * Encrypts and decrypts whole byte blocks and looks after the key file that both need. Seal and
 * Open run through one Transform, whose two directions differ in when the tag is handled: set
 * before the final step, or fetched after it. Open finds the parts of a file by their fixed sizes
 * alone, so the sizes and their order must stay the same as in Seal. Failures come back as no
 * value, without a reason.
 */
#include "Calibration/Record/RecordCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "Platform/WholeFile.h"

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

enum class Direction { Decrypt = 0, Encrypt = 1 };

constexpr char kFormatMark[] = "PLR1";
constexpr int kMarkSize = sizeof(kFormatMark) - 1;
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

const unsigned char* In(const QByteArray& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* Out(QByteArray& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::optional<QByteArray> RandomBytes(int count) {
  QByteArray bytes(count, '\0');
  if (RAND_bytes(Out(bytes), count) != 1) return std::nullopt;
  return bytes;
}

// Transforms `data` in place. Encrypting fills `tag`; decrypting checks it.
bool Transform(Direction direction, const QByteArray& key, const QByteArray& nonce,
               const QString& name, QByteArray& data, QByteArray& tag) {
  const Context p_context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* p = p_context.get();
  const QByteArray associated = name.toUtf8();
  const bool encrypts = direction == Direction::Encrypt;
  unsigned char* p_data = Out(data);
  int size = 0;
  // The chain stops at the first call that fails. The key size is checked because OpenSSL reads 32
  // bytes whatever the array holds; the nonce needs no length call, as 12 bytes is the GCM
  // default. The name goes in without an output buffer, which makes it associated data. After a
  // failed decryption `data` already holds unverified text and must be dropped.
  return p != nullptr && key.size() == kKeySize &&
         EVP_CipherInit_ex(p, EVP_aes_256_gcm(), nullptr, In(key), In(nonce),
                           static_cast<int>(direction)) == 1 &&
         EVP_CipherUpdate(p, nullptr, &size, In(associated), associated.size()) == 1 &&
         EVP_CipherUpdate(p, p_data, &size, p_data, data.size()) == 1 &&
         (encrypts || EVP_CIPHER_CTX_ctrl(p, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
         EVP_CipherFinal_ex(p, p_data + size, &size) == 1 &&
         (!encrypts || EVP_CIPHER_CTX_ctrl(p, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
}

}  // namespace

namespace RecordCipher {

std::optional<QByteArray> ReadKey(const QString& path) {
  std::optional<QByteArray> key = Platform::ReadWholeFile(path, kKeySize);
  return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<QByteArray> ReadOrMakeKey(const QString& path) {
  if (const QFileInfo file(path); file.exists()) {
    // A key of the right size that can't be read gives no value and is not replaced, since files
    // sealed under it need that same key.
    if (file.size() == kKeySize) return ReadKey(path);
    // A damaged key must not block all saving, but its owner may still be able to repair it.
    const QString aside = Platform::DamagedFilePath(path);
    qWarning("The record key is damaged; it is set aside and a new one is made.");
    if (!QFile::rename(path, aside)) return std::nullopt;
  }
  std::optional<QByteArray> key = RandomBytes(kKeySize);
  // The key is handed out only once it is on disk; otherwise a file could be sealed under a key
  // that is then lost.
  if (!key || Platform::ReplaceFile(path, *key, Platform::FileAccess::OwnerOnly) !=
                  Platform::WriteOutcome::Written) {
    return std::nullopt;
  }
  return key;
}

std::optional<QByteArray> Seal(const QByteArray& plain, const QByteArray& key,
                               const QString& name) {
  const std::optional<QByteArray> nonce = RandomBytes(kNonceSize);
  // Shares its bytes with `plain` until Out asks for a writable pointer, which detaches it, so the
  // caller's text stays as it was.
  QByteArray data = plain;
  QByteArray tag(kTagSize, '\0');
  if (!nonce || !Transform(Direction::Encrypt, key, *nonce, name, data, tag)) return std::nullopt;
  return QByteArray(kFormatMark + *nonce + data + tag);
}

std::optional<QByteArray> Open(const QByteArray& file, const QByteArray& key, const QString& name) {
  // An empty plain text gives 4 + 12 + 16 = 32 bytes and a data size of 0, which is valid. A
  // shorter file turns this negative and is refused before it is cut up.
  const int data_size = file.size() - kMarkSize - kNonceSize - kTagSize;
  if (data_size < 0 || !file.startsWith(kFormatMark)) return std::nullopt;
  QByteArray data = file.mid(kMarkSize + kNonceSize, data_size);
  QByteArray tag = file.right(kTagSize);
  if (!Transform(Direction::Decrypt, key, file.mid(kMarkSize, kNonceSize), name, data, tag)) {
    return std::nullopt;
  }
  return data;
}

}  // namespace RecordCipher
