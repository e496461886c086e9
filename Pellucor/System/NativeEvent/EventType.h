// What the event filter reports to the application. Receivers test bits.
#pragma once

enum class EventType : int {
  UsbAdd = 0x02,     // A USB device arrived or left.
  UsbRemove = 0x04,  // The named instrument left; the filter never sends it.
  UsbHub = 0x08,     // A USB hub, and with it perhaps a monitor's bridge, arrived or left.
  DisplayChange = 0x31,
  ShowWindow = 0x40,  // Another copy of the program was started.
};

constexpr bool HasAnyBit(EventType type, EventType bits) {
  return (static_cast<int>(type) & static_cast<int>(bits)) != 0;
}
