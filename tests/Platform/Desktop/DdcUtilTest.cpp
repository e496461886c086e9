// No test machine has a monitor on an I2C bus, so the functions below take the library's place in
// this program. They test our side: which display is chosen, the byte order, and the errors.
#include "Platform/Desktop/DdcUtil.h"

#include <ddcutil_c_api.h>
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <cstring>

#include "tests/support/CapturedLog.h"
#include "tests/support/Paths.h"

namespace {

// One pretended monitor. The functions below report its EDID, value and status, and is_open shows
// whether the caller has closed it again.
struct Device {
  std::uint8_t edid_fill = 0;
  DDCA_Status status = 0;
  DDCA_Non_Table_Vcp_Value value{};
  bool is_open = false;
};

// Global because the C functions receive no object of the test; SetUp() resets it.
std::vector<Device> devices;
int searches = 0;

// Display references and handles are both the address of a Device, so one cast serves them all.
Device& DeviceOf(void* p_handle) { return *static_cast<Device*>(p_handle); }

}  // namespace

DDCA_Status ddca_get_display_info_list2(bool, DDCA_Display_Info_List** pp_list) {
  *pp_list = static_cast<DDCA_Display_Info_List*>(
      std::calloc(1, sizeof(DDCA_Display_Info_List) + devices.size() * sizeof(DDCA_Display_Info)));
  // The zeroed block starts with a count of 0, which doubles as the next free index.
  for (Device& device : devices) {
    DDCA_Display_Info& info = (*pp_list)->info[(*pp_list)->ct++];
    std::memset(info.edid_bytes, device.edid_fill, sizeof(info.edid_bytes));
    // Points into the vector, so a reference from an earlier search is invalid once the vector
    // reallocates.
    info.dref = &device;
  }
  return 0;
}

void ddca_free_display_info_list(DDCA_Display_Info_List* p_list) { std::free(p_list); }

DDCA_Status ddca_redetect_displays() {
  ++searches;
  return 0;
}

DDCA_Status ddca_open_display2(DDCA_Display_Ref reference, bool, DDCA_Display_Handle* p_handle) {
  DeviceOf(reference).is_open = true;
  *p_handle = reference;
  return 0;
}

DDCA_Status ddca_close_display(DDCA_Display_Handle handle) {
  DeviceOf(handle).is_open = false;
  return 0;
}

DDCA_Status ddca_get_non_table_vcp_value(DDCA_Display_Handle handle, DDCA_Vcp_Feature_Code,
                                         DDCA_Non_Table_Vcp_Value* p_value) {
  *p_value = DeviceOf(handle).value;
  return DeviceOf(handle).status;
}

DDCA_Status ddca_set_non_table_vcp_value(DDCA_Display_Handle handle, DDCA_Vcp_Feature_Code,
                                         std::uint8_t high, std::uint8_t low) {
  // The bytes are stored even when the status is an error, so a test must not read them as proof
  // of success.
  DeviceOf(handle).value.sh = high;
  DeviceOf(handle).value.sl = low;
  return DeviceOf(handle).status;
}

DDCA_Status ddca_get_capabilities_string(DDCA_Display_Handle, char** pp_text) {
  *pp_text = strdup("(vcp(10))");
  return 0;
}

namespace {

class DdcUtilTest : public testing::Test {
 protected:
  void SetUp() override {
    // The second monitor matches the display. Its bytes give a maximum of 0 * 256 + 100 = 100 and
    // a current value of 1 * 256 + 2 = 258, which is 0x0102.
    devices = {{.edid_fill = 1}, {.edid_fill = 2, .value = {0, 100, 1, 2}}};
    searches = 0;
    // An empty file stands in for a bus device in the folder that is searched for them.
    WriteFile(folder_.filePath("i2c-3"), {});
  }

  QTemporaryDir folder_;
  // Takes its path from folder_, which therefore has to be declared first.
  Platform::DdcUtil ddc_{folder_.path()};
  // These are 256 bytes, while the library reports the first 128, so a match has to go by the part
  // that both have.
  Platform::Display display_{"DP-1", "DP-1", {}, std::vector<std::uint8_t>(256, 2)};
  Platform::VcpValue value_;
};

TEST_F(DdcUtilTest, TalksToTheMonitorWithTheDisplaysEdid) {
  ASSERT_FALSE(ddc_.GetVcp(display_, 0x10, value_));
  EXPECT_EQ(value_.current, 0x0102);
  EXPECT_EQ(value_.maximum, 100);
  ASSERT_FALSE(ddc_.SetVcp(display_, 0x10, 0x0304));
  EXPECT_EQ(devices[1].value.sh, 3);
  EXPECT_EQ(devices[1].value.sl, 4);
  EXPECT_EQ(devices[0].value.sl, 0);
  // The first search needs no renewed detection; after ForgetDisplays() exactly one takes place.
  EXPECT_EQ(searches, 0);

  ddc_.ForgetDisplays();
  std::string capabilities;
  ASSERT_FALSE(ddc_.GetCapabilities(display_, capabilities));
  EXPECT_EQ(capabilities, "(vcp(10))");
  EXPECT_EQ(searches, 1);
}

TEST_F(DdcUtilTest, GivesTheCauseOfAFailure) {
  devices[1].status = -EBUSY;
  EXPECT_EQ(ddc_.SetVcp(display_, 0x10, 5), std::errc::device_or_resource_busy);
  // This status is no errno value that could be passed on, so it becomes a general I/O error.
  devices[1].status = -3010;
  EXPECT_EQ(ddc_.GetVcp(display_, 0x10, value_), std::errc::io_error);
  // A failed call has to close the display as well.
  EXPECT_FALSE(devices[1].is_open);

  // With two equal EDIDs the right monitor cannot be told, so neither is written to.
  devices = {{.edid_fill = 2}, {.edid_fill = 2}};
  EXPECT_EQ(ddc_.SetVcp(display_, 0x10, 5), std::errc::no_such_device) << "twins";
  devices.pop_back();
  display_.edid.clear();
  EXPECT_EQ(ddc_.SetVcp(display_, 0x10, 5), std::errc::no_such_device) << "no EDID";

  // The display still has no EDID, so the missing bus must be noticed before that to give this
  // other error. The log has to name the kernel module.
  QFile::remove(folder_.filePath("i2c-3"));
  CapturedLog log;
  EXPECT_EQ(ddc_.SetVcp(display_, 0x10, 5), std::errc::no_such_file_or_directory);
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("i2c-dev")));
}

}  // namespace
