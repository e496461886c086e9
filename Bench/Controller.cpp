/*
 * Plays the firmware of a monitor. A hub frame goes through CommandOfFrame, which checks its shape
 * against a table, and Execute then hands its arguments to Perform for a write or to Answer for a
 * read; VCP codes from either route end in the same GetVcp and SetVcp. Calibration tables and
 * gains are uploaded first and change the picture later: Apply builds a slot's scaler from its
 * memory, and UniformitySave moves an upload into its slot. Light then shows a signal through the
 * active slot. The later steps index arguments without checking their number, relying on the table
 * for it.
 */
#include "Bench/Controller.h"

#include <algorithm>

namespace Bench {
namespace {

namespace Hub = Platform::HubProtocol;
using Arguments = Controller::Arguments;
using Bytes = Controller::Bytes;

constexpr int kFullBrightness = 100;
constexpr int kFactoryBrightness = 75;
// The scale is reversed: 1 means that energy saving is off, and any other written value turns it
// on.
constexpr std::uint16_t kEnergySavingOff = 1;
constexpr char kCompactModel[] = "QX5102";

// Length, direction and command before the arguments, and the end mark after them.
constexpr std::size_t kArgumentsOffset = 3;
constexpr std::size_t kEnvelopeSize = 4;

// One kind of frame that is understood. The sizes are what lets Perform and Answer index their
// arguments unchecked, so a change to either side needs a change to the other.
struct FrameKind {
  Hub::Direction direction;
  Hub::Command code;
  std::size_t size;  // Of the arguments, without the data that may follow them.
  bool has_data;
  Command command;
};

// The first argument tells the commands of kVcp and kOperation apart.
constexpr FrameKind kFrameKinds[] = {
    {Hub::kWrite, Hub::kVcp, 3, false, Command::Unknown},
    {Hub::kRead, Hub::kVcp, 1, false, Command::Unknown},
    {Hub::kWrite, Hub::kOperation, 1, false, Command::Unknown},
    {Hub::kRead, Hub::kCapabilities, 2, false, Command::Capabilities},
    {Hub::kWrite, Hub::kOsdLock, 1, false, Command::OsdLock},
    {Hub::kWrite, Hub::kEnterSlot, 1, false, Command::EnterSlot},
    {Hub::kWrite, Hub::kPreGamma, 4, true, Command::PreGamma},
    {Hub::kWrite, Hub::kMatrix, 20, false, Command::Matrix},
    {Hub::kRead, Hub::kMatrix, 1, false, Command::ReadMatrix},
    {Hub::kWrite, Hub::kPostGamma, 5, true, Command::PostGamma},
    {Hub::kWrite, Hub::kTime, 1 + Hub::kTimeSize, false, Command::SetTime},
    {Hub::kRead, Hub::kTime, 1, false, Command::GetTime},
    {Hub::kWrite, Hub::kUniformityStart, 1, false, Command::UniformityStart},
    {Hub::kWrite, Hub::kUniformityGains, 3, true, Command::UniformityGains},
    {Hub::kWrite, Hub::kUniformitySave, 0, false, Command::UniformitySave},
    {Hub::kWrite, Hub::kUniformitySwitch, 2, false, Command::UniformitySwitch},
};

bool IsWellFormed(const Bytes& frame) {
  // The length byte counts all but itself and the end mark: three arguments make a frame of 7
  // bytes and a length of kLengthMark + 5. The size is tested first, because the later terms and
  // Fits index and subtract on the strength of it.
  return frame.size() >= kEnvelopeSize && frame[0] == Hub::kLengthMark + frame.size() - 2 &&
         frame.back() == Hub::kEndMark;
}

// Expects a frame that has passed IsWellFormed; a shorter one would make the subtraction wrap
// round.
bool Fits(const FrameKind& kind, const Bytes& frame) {
  const std::size_t size = frame.size() - kEnvelopeSize;
  return frame[1] == kind.direction && frame[2] == kind.code &&
         (kind.has_data ? size > kind.size : size == kind.size);
}

Bytes Reply(std::uint8_t command, const Bytes& data) {
  // Counts direction, command, the two zero bytes and the data, so four bytes of data give
  // kLengthMark + 8 in a reply of 11 bytes.
  const auto length = static_cast<std::uint8_t>(Hub::kLengthMark + 4 + data.size());
  Bytes reply{Hub::kReplyMark, length, Hub::kRead, command, 0, 0};
  std::ranges::copy(data, std::back_inserter(reply));
  reply.push_back(Hub::kEndMark);
  return reply;
}

// The arguments are an offset and the bytes that belong there.
bool StoreChunk(Bytes& table, Arguments arguments) {
  const std::size_t offset = Hub::WordAt(arguments, 0);
  const Arguments data = arguments.subspan(2);
  // The table keeps its size, so a chunk must end within it: in a table of 256 bytes, 16 bytes fit
  // at offset 240 but not at 241.
  if (offset + data.size() > table.size()) return false;
  std::ranges::copy(data, table.data() + offset);
  return true;
}

// The arguments start with the format, which must be the scaler's own.
bool StoreTable(ScalerMemory& memory, Command command, Arguments arguments) {
  if (arguments[0] != memory.format.code) return false;
  if (command == Command::PreGamma) return StoreChunk(memory.pre_gamma, arguments.subspan(1));
  if (command == Command::PostGamma) {
    // The second argument picks one of the post-gamma tables, and is checked before it is used as
    // an index.
    return arguments[1] < memory.post_gamma.size() &&
           StoreChunk(memory.post_gamma[arguments[1]], arguments.subspan(2));
  }
  // Only Matrix is left here. Its frame has exactly 20 arguments, so 18 bytes remain after slot
  // and format, and the matrix must have room for them.
  std::ranges::copy(arguments.subspan(1), memory.matrix.begin());
  return true;
}

}  // namespace

Controller::Slot::Slot(const MonitorSettings& settings)
    : brightness(kFactoryBrightness),
      memory(settings.model == kCompactModel ? Hub::kCompactFormat : Hub::kStandardFormat),
      gains(settings.pixels) {}

// The slots are built from settings_, not from the parameter, which has been moved from by then.
// This relies on settings_ being declared before slots_.
Controller::Controller(MonitorSettings settings)
    : settings_(std::move(settings)), slots_(Hub::kSlotCount, Slot(settings_)) {}

// The one list of known codes, shared by frames, GetVcp and SetVcp. A code added here must also be
// handled in those two, or it is recognised and then refused.
Command Controller::CommandOfVcp(std::uint8_t code) {
  switch (code) {
    case 0x10:
      return Command::Brightness;
    case 0xC9:
      return Command::Firmware;
    case 0xCA:
      return Command::OsdStatus;
    case 0xF5:
      return Command::EnergySaving;
    default:
      return Command::Unknown;
  }
}

// Only names the command and changes nothing. A named command can still be refused later, as a
// write to Firmware is.
Command Controller::CommandOfFrame(const Bytes& frame) {
  if (!IsWellFormed(frame)) return Command::Unknown;
  const auto* const p_kind =
      std::ranges::find_if(kFrameKinds, [&](const FrameKind& kind) { return Fits(kind, frame); });
  if (p_kind == std::end(kFrameKinds)) return Command::Unknown;

  // Always within the frame, but in a UniformitySave, which has no arguments, this is the end
  // mark. It is used only for kinds that have at least one argument.
  const std::uint8_t first = frame[kArgumentsOffset];
  if (p_kind->code == Hub::kVcp) return CommandOfVcp(first);
  if (p_kind->code == Hub::kOperation && first == Hub::kInitialize) return Command::Initialize;
  if (p_kind->code == Hub::kOperation && first == Hub::kApply) return Command::Apply;
  return p_kind->command;
}

std::optional<Platform::VcpValue> Controller::GetVcp(std::uint8_t code) const {
  const auto value = [](int current, int maximum) {
    return Platform::VcpValue{static_cast<std::uint16_t>(current),
                              static_cast<std::uint16_t>(maximum)};
  };
  switch (CommandOfVcp(code)) {
    case Command::Brightness:
      return value(slots_[active_].brightness, kFullBrightness);
    case Command::Firmware:
      // Major number in the high byte: firmware 1.2 reads as 0x0102.
      return value(settings_.firmware_major << 8 | settings_.firmware_minor, 0xFFFF);
    case Command::OsdStatus:
      return value(osd_status_, 0xFF);
    case Command::EnergySaving:
      return value(energy_saving_ ? 0 : kEnergySavingOff, kEnergySavingOff);
    default:
      return std::nullopt;
  }
}

bool Controller::SetVcp(std::uint8_t code, std::uint16_t value) {
  switch (CommandOfVcp(code)) {
    case Command::Brightness:
      // Too high a value is accepted and cut down, so writing 250 sets 100.
      slots_[active_].brightness = std::min<int>(value, kFullBrightness);
      return true;
    case Command::OsdStatus:
      osd_status_ = value;
      return true;
    case Command::EnergySaving:
      energy_saving_ = value != kEnergySavingOff;
      return true;
    // Firmware ends here as well, since it can only be read.
    default:
      return false;
  }
}

std::string Controller::Capabilities() const {
  // The vcp list repeats the codes of CommandOfVcp in hexadecimal and must be kept in step with
  // it.
  return "(prot(monitor)type(LCD)model(" + settings_.model +
         ")cmds(01 02 03 F3)vcp(10 C9 CA(02 04 05 08) F5(00 01))mccs_ver(2.2))";
}

std::optional<Bytes> Controller::Execute(const Bytes& frame) {
  const Command command = CommandOfFrame(frame);
  if (command == Command::Unknown) return std::nullopt;
  // Drops the three leading bytes and the end mark, so a frame of 7 bytes leaves 3 arguments.
  const auto arguments = Arguments(frame).subspan(kArgumentsOffset, frame.size() - kEnvelopeSize);
  if (frame[1] == Hub::kWrite) {
    return Perform(command, arguments) ? std::optional(Bytes()) : std::nullopt;
  }
  const auto data = Answer(command, arguments);
  return data ? std::optional(Reply(frame[2], *data)) : std::nullopt;
}

bool Controller::SelectSlot(int number) {
  if (FindSlot(number) == nullptr) return false;
  active_ = number - 1;
  return true;
}

MonitorState Controller::State() const {
  MonitorState state;
  state.brightness = slots_[active_].brightness;
  state.osd_status = osd_status_;
  state.osd_locked = osd_locked_;
  state.energy_saving = energy_saving_;
  state.slot = static_cast<int>(active_) + 1;
  state.calibrated = slots_[active_].scaler.has_value();
  state.uniformity_on = slots_[active_].uniformity_on;
  return state;
}

Xyz Controller::Light(const Channels& signal, Position position) const {
  const Slot& slot = slots_[active_];
  // Until a calibration is applied the signal reaches the panel unchanged, and with uniformity off
  // every gain is 1.
  return PanelLight(settings_.panel, slot.scaler ? slot.scaler->Process(signal) : signal,
                    slot.brightness, position,
                    slot.uniformity_on ? slot.gains.At(position) : Channels{1, 1, 1});
}

Controller::Slot* Controller::FindSlot(int number) {
  // Numbers come straight from frames, where a byte may be 0 or 255, so callers must test for
  // null.
  return number >= 1 && number <= Hub::kSlotCount ? &slots_[number - 1] : nullptr;
}

std::optional<Bytes> Controller::Answer(Command command, Arguments arguments) {
  if (command == Command::Capabilities) {
    const std::string text = Capabilities();
    Bytes chunk(Hub::kCapabilitiesChunkSize);
    // Held to the length of the text, because substr throws beyond it. An offset at or past the
    // end yields a chunk of zeros, and a last short piece is followed by zeros.
    const std::size_t offset = std::min<std::size_t>(Hub::WordAt(arguments, 0), text.size());
    std::ranges::copy(text.substr(offset, chunk.size()), chunk.begin());
    return chunk;
  }
  if (command == Command::GetTime || command == Command::ReadMatrix) {
    const Slot* const p_slot = FindSlot(arguments[0]);
    if (p_slot == nullptr) return std::nullopt;
    // The matrix is read from the memory, so it shows what was last stored even if that has not
    // been applied.
    return command == Command::GetTime ? Bytes(p_slot->time.begin(), p_slot->time.end())
                                       : p_slot->memory.matrix;
  }
  const auto value = GetVcp(arguments[0]);
  if (!value) return std::nullopt;
  Bytes data;
  // The maximum goes before the current value.
  Hub::AppendWord(data, value->maximum);
  Hub::AppendWord(data, value->current);
  return data;
}

bool Controller::Perform(Command command, Arguments arguments) {
  Slot& slot = slots_[active_];
  switch (command) {
    case Command::Brightness:
    case Command::OsdStatus:
    case Command::EnergySaving:
    case Command::Firmware:
      return SetVcp(arguments[0], Hub::WordAt(arguments, 1));
    case Command::OsdLock:
      osd_locked_ = arguments[0] != 0;
      return true;
    case Command::EnterSlot:
      return SelectSlot(arguments[0]);
    case Command::Initialize:
      // Clears what is in effect but leaves the stored tables and gains, so a later Apply can use
      // them again. Brightness goes to 100, not to the factory 75.
      slot.scaler.reset();
      slot.uniformity_on = false;
      slot.brightness = kFullBrightness;
      return true;
    case Command::Apply:
      slot.scaler.emplace(slot.memory);
      return true;
    case Command::UniformitySave:
      // Goes to the slot that the upload was started for, which need not be the active one. The
      // upload is kept, so saving again succeeds too.
      if (upload_) slots_[upload_->slot - 1].gains = upload_->gains;
      return upload_.has_value();
    default:
      // What remains names its slot in the first argument and works on that slot, whichever is
      // active.
      return PerformOnSlot(command, arguments[0], arguments.subspan(1));
  }
}

bool Controller::PerformOnSlot(Command command, int number, Arguments arguments) {
  Slot* const p_slot = FindSlot(number);
  if (p_slot == nullptr) return false;
  switch (command) {
    case Command::SetTime:
      std::ranges::copy(arguments, p_slot->time.begin());
      return true;
    case Command::UniformityStart:
      // Replaces any upload under way, saved or not. Gains start at 1, so nodes that are not sent
      // stay neutral.
      upload_ = GainUpload{number, GainGrid(settings_.pixels)};
      return true;
    case Command::UniformityGains:
      // Refused before a start or for another slot than the started one; the upload must be known
      // to exist before its slot is read.
      return upload_ && upload_->slot == number &&
             upload_->gains.Store(Hub::WordAt(arguments, 0), arguments.subspan(2));
    case Command::UniformitySwitch:
      p_slot->uniformity_on = arguments[0] != 0;
      return true;
    default:
      return StoreTable(p_slot->memory, command, arguments);
  }
}

}  // namespace Bench
