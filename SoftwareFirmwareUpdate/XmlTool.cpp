#include "SoftwareFirmwareUpdate/XmlTool.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

constexpr std::size_t kManifestCapacity = 128;

void Advance(QXmlStreamReader& reader) {
  while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
  }
}

bool IsAt(const QXmlStreamReader& reader, const UpdateManifestItem& item) {
  return reader.isStartElement() &&
         reader.name().compare(item.element_name, Qt::CaseInsensitive) == 0;
}

void ReadEntry(QXmlStreamReader& reader, UpdateManifestItem& entry) {
  Advance(reader);
  if (!entry.attribute_name.isEmpty()) {
    entry.value = reader.isStartElement()
                      ? reader.attributes().value(entry.attribute_name).toString()
                      : QString();
  }
  if (!IsAt(reader, entry)) {
    return;
  }
  for (UpdateManifestItem& child : entry.children) {
    Advance(reader);
    if (IsAt(reader, child) && reader.readNext() == QXmlStreamReader::Characters) {
      child.value = reader.text().toString();
    }
  }
}

}  // namespace

QString UpdateManifestItem::ChildValue(const QString& name) const {
  for (const UpdateManifestItem& child : children) {
    if (child.element_name.compare(name, Qt::CaseInsensitive) == 0) {
      return child.value;
    }
  }
  return {};
}

namespace XmlTool {

std::vector<UpdateManifestItem> MakeManifestForm() {
  UpdateManifestItem entry{.element_name = "name", .attribute_name = "file"};
  for (const char* name :
       {"filename", "fileversion", "filelastmodified", "filesize", "folder", "replace_target"}) {
    entry.children.push_back({.element_name = name});
  }
  return std::vector(kManifestCapacity, entry);
}

bool ParseXmlItemWithFile(const QString& target_path, std::vector<UpdateManifestItem>& form_items) {
  QFile file(target_path);
  if (!file.open(QIODevice::ReadOnly)) {
    return false;
  }
  QXmlStreamReader reader(&file);
  Advance(reader);  // The document element, whose name does not matter.
  for (UpdateManifestItem& entry : form_items) {
    ReadEntry(reader, entry);
  }
  return true;
}

}  // namespace XmlTool
