// Values that QSettings would decode as one of its own types rather than as text, written in each
// way that it reads them: plain, through escapes, behind escapes that leave nothing, behind
// quotes, spaces and commas, and across a continued line. Every reader of our INI files must refuse
// them all. Each is a value, the text after "key=".
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>

// A list of two thousand million values, as a stream that the file chooses the type of.
inline const QByteArray kHugeList = R"((\0\0\0\t\0\x7f\xff\xff\xff))";

inline const QByteArray kValuesOtherThanText[] = {
    "@Variant" + kHugeList,
    R"(\x40Variant(\0\0\0\x9\0\x7f\xff\xff\xff))",
    R"(\100Variant)" + kHugeList,
    R"(\0100Variant)" + kHugeList,
    R"(\x0040Variant)" + kHugeList,
    R"(\x10040Variant)" + kHugeList,
    R"(\200100Variant)" + kHugeList,
    "@DateTime(\\0\\0\\0\\x1)",
    "@ByteArray(bytes)",
    "\\x40\\x42yteArray(bytes)",
    "@Rect(1 2 3 4)",
    "@Size(1 2)",
    "@Point(1 2)",
    "@Invalid()",
    "\t  @Rect(1 2 3 4)",
    "\\q@Rect(1 2 3 4)",
    "\\x@Rect(1 2 3 4)",
    "\\;@Size(1 2)",
    "\\\n@Point(1 2)",
    "\\\r\n\\x40Point(1 2)",
    "\"\"@Rect(1 2 3 4)",
    "\"\" \\x40Rect(1 2 3 4)",
    "text, @Size(1 2)",
    "text,\\100Size(1 2)",
    "text, \"@Point(1 2)\"",
    "\"a, b\", @Point(1 2)",
    "text\\\n, @Rect(1 2 3 4)",
    "@Rect(1 2 3 4)   ",
};

// Values that only look so: each reads as this text.
inline const std::pair<QByteArray, QString> kTextsThatLookOtherwise[] = {
    {"@@Rect(1 2 3 4)", "@Rect(1 2 3 4)"},
    {"\" @Rect(1 2 3 4)\"", " @Rect(1 2 3 4)"},
    {"\\t@Rect(1 2 3 4)", "\t@Rect(1 2 3 4)"},
    {"\\x65e5@Rect(1 2 3 4)", QString::fromUtf8("日@Rect(1 2 3 4)")},
    {"mail@Rect(1 2 3 4)", "mail@Rect(1 2 3 4)"},
    {"\"a, @Rect(1 2 3 4)\"", "a, @Rect(1 2 3 4)"},
    {"a ; @Rect(1 2 3 4)", "a"},
    {"\\\"@Rect(1 2 3 4)", "\"@Rect(1 2 3 4)"},
    {"@String(text)", "text"},
    // "B" is a hex digit too.
    {"\\x40ByteArray(bytes)", QString::fromUtf8("\u040ByteArray(bytes)")},
};
