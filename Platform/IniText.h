// What QSettings would make of the text of an INI file, told before QSettings reads it.
#pragma once

#include <QByteArray>

namespace Platform {

// Whether QSettings would read some value of this text as something other than a text or a list of
// texts. It takes a value, or an element of a list, that begins with "@" once its escapes are
// resolved for one of its own types: "@Variant(" and "@DateTime(" as a binary stream whose lengths
// it trusts, "@ByteArray(", "@Rect(", "@Size(", "@Point(" and "@Invalid()" as others. Its writer
// puts "@@" before a text that begins with "@", and "@String(" around one that holds a zero; both
// read as texts. Where the text leaves a doubt, the answer is yes.
[[nodiscard]] bool HoldsValueOtherThanText(const QByteArray& ini_text);

// Whether the text holds only what a writer of INI files leaves: printable characters, tabs and
// line ends. QSettings writes every other character as an escape.
[[nodiscard]] bool IsPlainIniText(const QByteArray& ini_text);

}  // namespace Platform
