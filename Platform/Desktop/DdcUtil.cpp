/*
 * Carries DDC/CI calls to a monitor by way of libddcutil. Each call checks the I2C device nodes,
 * finds the one monitor whose EDID equals the display's, opens it, runs the caller's lambda and
 * closes it again, all within WithDisplay. Nothing is kept open between calls, and the library's
 * reference is looked up anew each time. A library status becomes a std::error_code, with a
 * warning in the log for each failure.
 */
#include "Platform/Desktop/DdcUtil.h"

#include <ddcutil_c_api.h>

#include <QDir>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace Platform {
namespace {

// The library's status is a negated errno value, or one of its own codes below that range.
constexpr DDCA_Status kLowestErrnoStatus = -999;

std::error_code Failure(std::errc error, const char* cause, const Display& display) {
  qWarning("No DDC/CI for %s: %s", display.name.c_str(), cause);
  return std::make_error_code(error);
}

// Zero is success. With the limit at -999, a status of -13 becomes the errc of value 13, while
// -3000 lies below the errno range and becomes io_error. A positive status is also an io_error.
std::error_code Outcome(DDCA_Status status, const Display& display) {
  if (status == 0) return {};
  const bool is_errno = status < 0 && status >= kLowestErrnoStatus;
  return Failure(is_errno ? static_cast<std::errc>(-status) : std::errc::io_error,
                 ddca_rc_desc(status), display);
}

// Without this the library would only find no display, and not say why.
std::error_code CheckDeviceNodes(const QString& folder, const Display& display) {
  // Device nodes are neither regular files nor folders, so QDir lists them only with the System
  // filter.
  const QFileInfoList nodes = QDir(folder).entryInfoList({"i2c-*"}, QDir::System | QDir::Files);
  if (nodes.isEmpty()) {
    return Failure(std::errc::no_such_file_or_directory,
                   "there are no I2C device nodes; load the kernel module i2c-dev", display);
  }
  const auto is_usable = [](const QFileInfo& node) {
    return node.isReadable() && node.isWritable();
  };
  // One usable node is enough to go on, since which bus the monitor hangs on is not known yet.
  if (std::ranges::none_of(nodes, is_usable)) {
    return Failure(std::errc::permission_denied,
                   "no access to the I2C device nodes; join the group i2c", display);
  }
  return {};
}

// Succeeds only when exactly one monitor matches. After a failure the reference may still hold one
// of several twins, so it must not be used then.
std::error_code FindByEdid(const Display& display, DDCA_Display_Ref& reference) {
  DDCA_Display_Info_List* p_found = nullptr;
  if (const auto error = Outcome(ddca_get_display_info_list2(false, &p_found), display))
    return error;
  // The list is freed on return; only the reference copied from it goes on to the caller.
  const std::unique_ptr<DDCA_Display_Info_List, decltype(&ddca_free_display_info_list)> p_list(
      p_found, &ddca_free_display_info_list);

  int matches = 0;
  for (int index = 0; index < p_list->ct; ++index) {
    const DDCA_Display_Info& info = p_list->info[index];
    // The library reports a fixed-size EDID, while the display's may go on with extension blocks,
    // so only the leading bytes are compared. The size check comes first because a display without
    // an EDID would otherwise be read past its end.
    if (display.edid.size() >= std::size(info.edid_bytes) &&
        std::equal(std::begin(info.edid_bytes), std::end(info.edid_bytes), display.edid.begin())) {
      reference = info.dref;
      ++matches;
    }
  }
  if (matches == 1) return {};
  // A guess between twins could change the brightness of the wrong one.
  return Failure(std::errc::no_such_device,
                 matches == 0 ? "no monitor with its EDID answers on an I2C bus"
                              : "several monitors have its EDID",
                 display);
}

std::uint16_t Word(std::uint8_t high, std::uint8_t low) {
  return static_cast<std::uint16_t>(high << 8 | low);
}

}  // namespace

DdcUtil::DdcUtil(QString device_folder) : device_folder_(std::move(device_folder)) {}

std::error_code DdcUtil::GetVcp(const Display& display, std::uint8_t code, VcpValue& value) {
  return WithDisplay(display, [&](DDCA_Display_Handle handle) {
    DDCA_Non_Table_Vcp_Value answer{};
    const DDCA_Status status = ddca_get_non_table_vcp_value(handle, code, &answer);
    // The current value arrives in sh and sl, the maximum in mh and ml. Bytes 0x01 and 0x2C make
    // 0x012C, or 300. After a failure the caller's value stays as it was.
    if (status == 0) value = {Word(answer.sh, answer.sl), Word(answer.mh, answer.ml)};
    return status;
  });
}

std::error_code DdcUtil::SetVcp(const Display& display, std::uint8_t code, std::uint16_t value) {
  return WithDisplay(display, [&](DDCA_Display_Handle handle) {
    // A monitor's own OSD values do not read back as they were written.
    ddca_enable_verify(false);
    // The value goes out as high and low byte: 300 is sent as 1 and 44.
    return ddca_set_non_table_vcp_value(handle, code, value >> 8, value & 0xFF);
  });
}

std::error_code DdcUtil::GetCapabilities(const Display& display, std::string& capabilities) {
  return WithDisplay(display, [&](DDCA_Display_Handle handle) {
    char* p_text = nullptr;
    const DDCA_Status status = ddca_get_capabilities_string(handle, &p_text);
    // The library allocates the text and the caller frees it. Owning it before the status is
    // looked at covers the failure path too, and a null pointer is never handed to free.
    const std::unique_ptr<char, decltype(&std::free)> p_owned(p_text, &std::free);
    if (status == 0) capabilities = p_owned ? p_owned.get() : "";
    return status;
  });
}

std::error_code DdcUtil::WithDisplay(const Display& display,
                                     const std::function<int(void*)>& call) {
  if (const auto error = CheckDeviceNodes(device_folder_, display)) return error;
  // The first call searches the buses anyway, so a new search is asked for only after that. The
  // exchange clears the flag before the search starts, so a ForgetDisplays during it is kept for
  // the next call. It must come before FindByEdid, because a new search makes older references
  // invalid.
  if (is_stale_.exchange(false) && has_searched_) ddca_redetect_displays();
  has_searched_ = true;

  DDCA_Display_Ref reference = nullptr;
  if (const auto error = FindByEdid(display, reference)) return error;
  DDCA_Display_Handle handle = nullptr;
  if (const auto error = Outcome(ddca_open_display2(reference, false, &handle), display)) {
    return error;
  }
  // The status is kept until the handle is closed, so a failed call closes the display as well.
  const DDCA_Status status = call(handle);
  ddca_close_display(handle);
  return Outcome(status, display);
}

}  // namespace Platform
