// Reads the update manifest into a fixed form of entries.
#pragma once

#include <QString>
#include <vector>

struct UpdateManifestItem {
  // The value of the first child of this name, ignoring case; empty when there is none.
  [[nodiscard]] QString ChildValue(const QString& name) const;

  QString element_name = {};
  // The attribute that fills `value`; empty for a child, whose value is its text.
  QString attribute_name = {};
  QString value = {};
  std::vector<UpdateManifestItem> children = {};
};

namespace XmlTool {

// 128 empty "name" entries with their six children.
[[nodiscard]] std::vector<UpdateManifestItem> MakeManifestForm();

// Pairs entries and elements in lock step. False only when the file cannot be opened: a malformed
// document gives the values up to its first error.
[[nodiscard]] bool ParseXmlItemWithFile(const QString& target_path,
                                        std::vector<UpdateManifestItem>& form_items);

}  // namespace XmlTool
