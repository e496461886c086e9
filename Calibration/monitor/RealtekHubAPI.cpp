/*
 * Turns monitor controls and scaler commands into frames and exchanges them over the hub link that
 * Open obtains. Requests pass through Write or Read, which hold the shared bridge mutex for the
 * whole exchange and fail while there is no link. A calibration starts with CalibrationInitialize,
 * which marks the slot in the ledger as having lost its calibration; writing a time afterwards
 * takes that mark away. Arguments are checked before a frame is built, so a refused value sends
 * nothing.
 */
#include "Calibration/monitor/RealtekHubAPI.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/CapabilityList.h"
#include "Calibration/monitor/Timing.h"
#include "Calibration/monitor/VcpWrite.h"
#include "Platform/HubProtocol.h"

namespace Hub = Platform::HubProtocol;
using namespace MonitorTiming;

// The header spells out these two values itself; should they ever differ from the protocol's, the
// build stops here.
static_assert(RealtekHubAPI::kInitialize == Hub::kInitialize);
static_assert(RealtekHubAPI::kApply == Hub::kApply);

namespace {

constexpr int kFullBrightness = 100;
constexpr int kYear2000 = 100;  // In std::tm's count.

// One for all back-ends, since an old and a new one may lead to the same bridge. It keeps a request
// and its reply together.
std::mutex bridge_mutex;

RealtekHubAPI::Bytes Frame(Hub::Direction direction, std::uint8_t command,
                           const RealtekHubAPI::Bytes& arguments) {
  // The length counts the direction, the command and the arguments, but neither itself nor the end
  // mark. EnterSlot has one argument: the length is the mark plus 3, and the frame has five bytes.
  // The sum must fit in one byte, which limits how much a frame can carry.
  RealtekHubAPI::Bytes frame{static_cast<std::uint8_t>(Hub::kLengthMark + 2 + arguments.size()),
                             direction, command};
  std::ranges::copy(arguments, std::back_inserter(frame));
  frame.push_back(Hub::kEndMark);
  return frame;
}

// Keeps the low eight bits, so callers check the range first.
std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

bool Within(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

// Each field must survive the journey as one byte. The year 2024 is 124 in std::tm and travels as
// 24. An all-zero time fails, because its day is 0.
bool FitsInSlot(const std::tm& time) {
  return Within(time.tm_mday, 1, 31) && Within(time.tm_mon, 0, 11) &&
         Within(time.tm_year, kYear2000, kYear2000 + 255) && Within(time.tm_hour, 0, 23) &&
         Within(time.tm_min, 0, 59);
}

}  // namespace

RealtekHubAPI::RealtekHubAPI(std::string display_key) : display_key_(std::move(display_key)) {}

bool RealtekHubAPI::Open() {
  const auto p_bridge = Platform::HubBridgeSeam().Get();
  const std::lock_guard lock(bridge_mutex);
  // A link that is already open is kept, so opening again is harmless.
  if (!p_link_ && p_bridge) p_link_ = p_bridge->Open(display_key_);
  return p_link_ != nullptr;
}

void RealtekHubAPI::Close() {
  // Waits for an exchange under way, so that the link does not vanish between a request and its
  // reply.
  const std::lock_guard lock(bridge_mutex);
  p_link_.reset();
}

bool RealtekHubAPI::GetVCP(VcpCode code, int& value) {
  const auto data = Read(Hub::kVcp, {static_cast<std::uint8_t>(code)}, 4);
  // The value is the second of the two words in the reply. On failure the caller's variable stays
  // as it was.
  if (data) value = Hub::WordAt(*data, 2);
  return data.has_value();
}

bool RealtekHubAPI::SetVCP(VcpCode code, int value) {
  // Negative values and those above 65535 would be cut to another value by the two-byte word.
  RETURN_FALSE_IF_FAILED(std::in_range<std::uint16_t>(value));
  Bytes arguments{static_cast<std::uint8_t>(code)};
  Hub::AppendWord(arguments, value);
  return Write(Hub::kVcp, arguments);
}

bool RealtekHubAPI::GetCapabilityString(std::string& capabilities) {
  std::string text;
  while (text.size() <= CapabilityList::kMaxStringSize) {
    Bytes offset;
    // The next offset is the number of characters gathered so far, so each request carries on
    // where the last chunk ended. A zero byte ends the string, and what follows it in the chunk is
    // dropped.
    Hub::AppendWord(offset, text.size());
    const auto chunk = Read(Hub::kCapabilities, offset, Hub::kCapabilitiesChunkSize);
    if (!chunk) return false;
    const auto end = std::ranges::find(*chunk, 0);
    text.append(chunk->begin(), end);
    if (end != chunk->end()) {
      // Assigned only once the end is found; a failed read halfway leaves the caller's string
      // untouched.
      capabilities = text;
      return true;
    }
  }
  LOG_RED_LINE("The capability string has no end.");
  return false;
}

bool RealtekHubAPI::SetOSDLock(bool is_locked) { return Write(Hub::kOsdLock, {Byte(is_locked)}); }

bool RealtekHubAPI::SetBrightness(int brightness) {
  return WriteVcpWithRetries(*this, VcpCode::Luminance, brightness);
}

bool RealtekHubAPI::EnterSlot(int mode) {
  RETURN_FALSE_IF_FAILED(IsSlot(mode));
  return Write(Hub::kEnterSlot, {Byte(mode)});
}

bool RealtekHubAPI::CalibrationInitialize(int mode) {
  // A failure here returns before the ledger is marked, since no initialise frame has been sent
  // yet.
  RETURN_FALSE_IF_FAILED(EnterSlot(mode));
  // A refused frame may still have arrived.
  p_ledger_->NoteInitialised(mode);
  RETURN_FALSE_IF_FAILED(OpCalInitOrApply(kInitialize));
  // The slot is ready without this: initialising has already turned the brightness up. The time
  // waits for a calibration that is whole, so that a run that stops names none.
  LOG_IF_FAILED(SetBrightness(kFullBrightness));
  return true;
}

bool RealtekHubAPI::OpCalInitOrApply(int operation) {
  RETURN_FALSE_IF_FAILED(operation == kInitialize || operation == kApply);
  RETURN_FALSE_IF_FAILED(Write(Hub::kOperation, {Byte(operation)}));
  // The two operations have waits of their own. A refused write returns above without waiting.
  Pause(operation == kApply ? kApplyWait : kInitializeWait);
  return true;
}

bool RealtekHubAPI::SetCalibrationTime(int mode, const std::tm& time) {
  RETURN_FALSE_IF_FAILED(IsSlot(mode) && FitsInSlot(time));
  // 5 March 2024, 14:30 in slot 2 goes out as 2, 5, 3, 24, 14, 30: std::tm counts months from 0,
  // the monitor from 1.
  RETURN_FALSE_IF_FAILED(
      Write(Hub::kTime, {Byte(mode), Byte(time.tm_mday), Byte(time.tm_mon + 1),
                         Byte(time.tm_year - kYear2000), Byte(time.tm_hour), Byte(time.tm_min)}));
  // Reached only after a successful write, so a failed one leaves the slot marked as having lost
  // its calibration.
  p_ledger_->NoteTimeWritten(mode);
  return true;
}

bool RealtekHubAPI::SetCalibrationTime(int mode) {
  const std::time_t now = std::time(nullptr);
  std::tm time{};
  localtime_r(&now, &time);
  return SetCalibrationTime(mode, time);
}

std::tm RealtekHubAPI::GetCalibrationTime(int mode) {
  // A mode that is no slot takes the same path as a monitor that does not answer, without a
  // request being sent.
  const auto data = IsSlot(mode) ? Read(Hub::kTime, {Byte(mode)}, Hub::kTimeSize) : std::nullopt;
  if (!data) {
    LOG_RED_LINE("Failed to read the calibration time of slot ", mode);
    return {};
  }
  std::tm time{};
  time.tm_mday = (*data)[0];
  // A month byte of 0 becomes -1 here, which the range check below turns into an all-zero time.
  time.tm_mon = (*data)[1] - 1;
  time.tm_year = (*data)[2] + kYear2000;
  time.tm_hour = (*data)[3];
  time.tm_min = (*data)[4];
  return FitsInSlot(time) ? time : std::tm{};
}

bool RealtekHubAPI::HasLostItsCalibration(int mode) const {
  // Answered from the ledger, without asking the monitor.
  return p_ledger_->HasLostItsCalibration(mode);
}

bool RealtekHubAPI::UniformityStart(int mode) {
  RETURN_FALSE_IF_FAILED(IsSlot(mode));
  return WriteUniformityCommand(Hub::kUniformityStart, {Byte(mode)});
}

bool RealtekHubAPI::UniformitySave() { return WriteUniformityCommand(Hub::kUniformitySave, {}); }

bool RealtekHubAPI::UniformityOnOff(int mode, int is_on) {
  RETURN_FALSE_IF_FAILED(IsSlot(mode));
  // Any non-zero switch value is sent as 1.
  return WriteUniformityCommand(Hub::kUniformitySwitch, {Byte(mode), Byte(is_on != 0)});
}

bool RealtekHubAPI::IsSlot(int mode) { return Within(mode, 1, Hub::kSlotCount); }

bool RealtekHubAPI::Write(std::uint8_t command, const Bytes& arguments) {
  const std::lock_guard lock(bridge_mutex);
  RETURN_FALSE_IF_NULL(p_link_);
  const bool is_written = p_link_->Write(Frame(Hub::kWrite, command, arguments));
  if (!is_written) LOG_LINE("\033[31mFailed to write I2C!\033[0m");
  return is_written;
}

std::optional<RealtekHubAPI::Bytes> RealtekHubAPI::Read(std::uint8_t command,
                                                        const Bytes& arguments,
                                                        std::size_t data_size) {
  const std::lock_guard lock(bridge_mutex);
  const std::size_t data_end = Hub::kReplyHeaderSize + data_size;
  Bytes reply;
  if (p_link_ && p_link_->Write(Frame(Hub::kRead, command, arguments))) {
    // Both steps run under one lock; otherwise another back-end's request could come between them
    // and its reply be taken for this one.
    reply = p_link_->Read(data_end + sizeof(Hub::kEndMark));
  }
  // An absent link, a refused request and a short reply all end here, the first two with an empty
  // reply.
  if (reply.size() < data_end) {
    LOG_RED_LINE("Failed to read I2C!");
    return std::nullopt;
  }
  return Bytes(reply.data() + Hub::kReplyHeaderSize, reply.data() + data_end);
}

bool RealtekHubAPI::WriteUniformityCommand(std::uint8_t command, const Bytes& arguments) {
  const bool is_written = Write(command, arguments);
  // The wait follows a failed write too.
  Pause(kUniformityCommandWait);
  return is_written;
}
