// Carries tag entries into and out of a Little CMS profile.
#pragma once

#include <lcms2.h>

#include <memory>

#include "Calibration/ICCProfile/TagDataEntry.h"

namespace TagCodec {

// Empty when the tag's data is damaged. `bytes` is the whole tag, starting with its type.
[[nodiscard]] std::shared_ptr<TagDataEntry> Read(cmsHPROFILE profile, IccSignature tag,
                                                 std::vector<std::uint8_t> bytes);

[[nodiscard]] bool Write(cmsHPROFILE profile, IccSignature tag, const TagDataEntry& entry);

}  // namespace TagCodec
