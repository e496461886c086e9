/*
 * Puts the desktop's back ends behind the program's seams for as long as a Desktop lives. One X
 * server connection is shared by displays, colours and keep-awake, and a display event makes the
 * DDC/CI back end search its buses again.
 */
#include "Platform/Desktop/Desktop.h"

#include "Platform/Desktop/DdcUtil.h"
#include "Platform/Desktop/DesktopColorManagement.h"
#include "Platform/Desktop/DeviceWatcher.h"
#include "Platform/Desktop/RandrDisplays.h"
#include "Platform/KeepAwake.h"

namespace Platform {
namespace {

// Suspending the screen saver also holds back the displays' power saving.
class ScreenSaverSuspension final : public KeepAwake {
 public:
  explicit ScreenSaverSuspension(std::shared_ptr<const XServer> p_server)
      : p_server_(std::move(p_server)) {}

  void Request() override { Suspend(true); }
  void Withdraw() override { Suspend(false); }

 private:
  // The X server ties a suspension to the connection that asked for it and lifts it when that
  // connection closes.
  void Suspend(bool is_suspended) const {
    if (!p_server_->SuspendScreenSaver(is_suspended)) {
      qWarning("Cannot keep the screen awake: no X server with the screen-saver extension");
    }
  }

  std::shared_ptr<const XServer> p_server_;
};

}  // namespace

// Members are destroyed from the last to the first: the connections go before the objects their
// handler uses, and the seams are released before the shared server and DDC/CI pointers.
struct Desktop::BackEnds {
  std::shared_ptr<XServer> p_server = std::make_shared<XServer>();
  // Kept under its own type, because the event handler calls ForgetDisplays on it.
  std::shared_ptr<DdcUtil> p_ddc = std::make_shared<DdcUtil>();

  ScopedBackEnd<Displays> displays{DisplaysSeam(), std::make_shared<RandrDisplays>(p_server)};
  ScopedBackEnd<DdcCi> ddc{DdcCiSeam(), p_ddc};
  ScopedBackEnd<ColorManagement> colors{ColorManagementSeam(),
                                        std::make_shared<DesktopColorManagement>(p_server)};
  ScopedBackEnd<KeepAwake> awake{KeepAwakeSeam(),
                                 std::make_shared<ScreenSaverSuspension>(p_server)};
  DeviceWatcher watcher;
  QObject connections;
};

Desktop::Desktop() : p_back_ends_(std::make_unique<BackEnds>()) {
  // Connected before the application's own slot, which asks the monitors again.
  QObject::connect(&DeviceEvents::Instance(), &DeviceEvents::SignalDeviceEvent,
                   &p_back_ends_->connections, [this](const DeviceEvent& event) {
                     if (event.kind == DeviceEvent::Kind::Display) {
                       p_back_ends_->p_ddc->ForgetDisplays();
                     }
                   });
}

// Defined here because the unique_ptr needs the complete BackEnds to delete it.
Desktop::~Desktop() = default;

}  // namespace Platform
