/*
 * Talks to the X server through xcb on a connection of its own, apart from Qt's. The constructor
 * connects only on Qt's xcb platform and records which extensions are there; without a connection
 * or RandR 1.5 the queries return empty results. Outputs is the source of the Output values that
 * the gamma calls take, so those calls rely on a live connection. Each request waits for its
 * answer, which costs a round trip to the server.
 */
#include "Platform/Desktop/XServer.h"

#include <xcb/randr.h>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <span>

namespace Platform {
namespace {

// The protocol counts lengths in words of four bytes.
constexpr std::uint32_t kMaxEdidWords = 256 * 128 / 4;
// 4194304 words, or 16 MiB.
constexpr std::uint32_t kMaxPropertyWords = 1 << 22;
constexpr std::uint32_t kRequestHeaderWords = 8;

// xcb hands out replies and errors allocated with malloc, which the caller must free.
template <typename Reply>
auto Own(Reply* p_reply) {
  return std::unique_ptr<Reply, decltype(&std::free)>(p_reply, &std::free);
}

// Makes a request and waits for its reply, which is null after an error.
#define ASK(request, p_connection, ...) \
  Own(request##_reply(p_connection, request(p_connection, __VA_ARGS__), nullptr))

// Takes the cookie of a _checked request, since only those report their error here. A broken
// connection can yield no error object, so its state is asked for as well.
bool Succeeds(xcb_connection_t* p_connection, xcb_void_cookie_t request) {
  const auto p_error = Own(xcb_request_check(p_connection, request));
  if (p_error) qWarning("The X server refused a request with error %d", p_error->error_code);
  return !p_error && xcb_connection_has_error(p_connection) == 0;
}

// A request to an extension that is missing would end the connection.
bool Has(xcb_connection_t* p_connection, xcb_extension_t& extension) {
  // This data belongs to xcb's cache for the connection and must not be freed.
  const auto* const p_data = xcb_get_extension_data(p_connection, &extension);
  return p_data != nullptr && p_data->present != 0;
}

bool HasRandrMonitors(xcb_connection_t* p_connection) {
  if (!Has(p_connection, xcb_randr_id)) return false;
  const auto p_version = ASK(xcb_randr_query_version, p_connection, 1, 5);
  // Version 1.4 fails, while 1.5 and 2.0 pass. The monitor list that Outputs asks for came with
  // 1.5.
  return p_version && (p_version->major_version > 1 || p_version->minor_version >= 5);
}

}  // namespace

XServer::XServer() {
  // On other platforms the connection stays null and both extension flags keep their defaults.
  if (QGuiApplication::platformName() != "xcb") return;
  int screen_number = 0;
  p_connection_.reset(xcb_connect(nullptr, &screen_number), xcb_disconnect);
  xcb_connection_t* const p_x = p_connection_.get();
  // xcb_connect returns an object even when it fails, so the error state tells, not a null
  // pointer. Resetting it disconnects, and the other methods then see that there is no server.
  if (xcb_connection_has_error(p_x) != 0) {
    qWarning("Cannot connect to the X server");
    p_connection_.reset();
    return;
  }
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(p_x));
  // Steps to the screen that DISPLAY names: ":0.1" gives number 1 and moves on once.
  for (; screen_number > 0; --screen_number) xcb_screen_next(&screens);
  root_ = screens.data->root;
  has_randr_ = HasRandrMonitors(p_x);
  // Has comes first, so the version is asked only of an extension that is present.
  has_screen_saver_ = Has(p_x, xcb_screensaver_id) && ASK(xcb_screensaver_query_version, p_x, 1, 1);
  if (!has_randr_) qWarning("The X server lacks RandR 1.5: no EDIDs, gamma ramps or profiles");
}

// True for a native Wayland client and also for an X11 client served by Xwayland, where Qt's
// platform is still "xcb".
bool XServer::IsWayland() const {
  if (QGuiApplication::platformName().startsWith("wayland")) return true;
  // Without an X server only what the session says of itself is left; a compositor's clients find
  // it by WAYLAND_DISPLAY. An X server that answers decides by itself, since those variables also
  // reach programs that run in an X11 session, such as one started from a Wayland terminal.
  if (!p_connection_) {
    return qgetenv("XDG_SESSION_TYPE") == "wayland" ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  }
  // Newer Xwayland servers have an extension of this name; older ones call their outputs so.
  const std::string mark = "XWAYLAND";
  const auto p_extension = ASK(xcb_query_extension, p_connection_.get(), mark.size(), mark.data());
  return (p_extension && p_extension->present != 0) ||
         std::ranges::any_of(Outputs(),
                             [&](const Output& output) { return output.name.starts_with(mark); });
}

std::vector<XServer::Output> XServer::Outputs() const {
  if (!has_randr_) return {};
  xcb_connection_t* const p_x = p_connection_.get();
  // The 1 asks for active monitors only.
  const auto p_monitors = ASK(xcb_randr_get_monitors, p_x, root_, 1);
  if (!p_monitors) return {};

  std::vector<Output> outputs;
  auto monitor = xcb_randr_get_monitors_monitors_iterator(p_monitors.get());
  // The number counts monitors, not outputs: two outputs that mirror each other in one monitor
  // share it. It moves on even when an output is skipped, so later monitors keep their place.
  // DesktopColorManagement builds its property names from it.
  for (int number = 0; monitor.rem > 0; xcb_randr_monitor_info_next(&monitor), ++number) {
    for (const auto id :
         std::span(xcb_randr_monitor_info_outputs(monitor.data), monitor.data->nOutput)) {
      const auto p_info = ASK(xcb_randr_get_output_info, p_x, id, XCB_CURRENT_TIME);
      // An output without a CRTC is switched off and has no gamma ramp to set.
      if (!p_info || p_info->crtc == XCB_NONE) continue;
      // The name is not null-terminated, so its length comes from the reply.
      const std::uint8_t* const p_name = xcb_randr_get_output_info_name(p_info.get());
      outputs.push_back({{p_name, p_name + p_info->name_len}, p_info->crtc, number, Edid(id)});
    }
  }
  return outputs;
}

// The result is a snapshot. Its CRTC may change when the screens are rearranged, so callers look
// the output up again for each operation.
std::optional<XServer::Output> XServer::FindOutput(const std::string& name) const {
  if (!p_connection_) {
    qWarning("No X server for the output \"%s\": the program runs on the platform \"%s\"",
             name.c_str(), qPrintable(QGuiApplication::platformName()));
    return std::nullopt;
  }
  if (!has_randr_) {
    qWarning("The X server lacks RandR 1.5, so the output \"%s\" is out of reach", name.c_str());
    return std::nullopt;
  }
  const std::vector<Output> outputs = Outputs();
  const auto found = std::ranges::find(outputs, name, &Output::name);
  if (found != outputs.end()) return *found;
  qWarning("The X server has no output \"%s\" that is switched on", name.c_str());
  return std::nullopt;
}

std::size_t XServer::RampSize(const Output& output) const {
  const auto p_reply = ASK(xcb_randr_get_crtc_gamma_size, p_connection_.get(), output.crtc);
  // 0 stands for no answer, which RandrDisplays treats as having no ramp.
  return p_reply ? p_reply->size : 0;
}

bool XServer::SetRamps(const Output& output, const Ramps& ramps) const {
  // Lets one ramp at a time through to the server when several threads set them.
  const std::lock_guard lock(ramp_mutex_);
  xcb_connection_t* const p_x = p_connection_.get();
  // Only the first channel's length is sent, so the three must be equally long. The server refuses
  // a length other than the CRTC's own, which is why callers ask RampSize first.
  return Succeeds(
      p_x, xcb_randr_set_crtc_gamma_checked(p_x, output.crtc, ramps[0].size(), ramps[0].data(),
                                            ramps[1].data(), ramps[2].data()));
}

// Empty bytes stand for a missing property as well as for a failed request. The length limit is in
// words, and anything beyond it is cut off.
QByteArray XServer::GetRootProperty(const std::string& name) const {
  if (!p_connection_) return {};
  const auto p_property = ASK(xcb_get_property, p_connection_.get(), 0, root_, Atom(name),
                              XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxPropertyWords);
  if (!p_property) return {};
  return {static_cast<const char*>(xcb_get_property_value(p_property.get())),
          xcb_get_property_value_length(p_property.get())};
}

bool XServer::SetRootProperty(const std::string& name, const QByteArray& bytes) const {
  xcb_connection_t* const p_x = p_connection_.get();
  if (p_x == nullptr) return false;
  // Empty bytes remove the property instead of storing an empty one. Removing one that is not
  // there succeeds too.
  if (bytes.isEmpty()) return Succeeds(p_x, xcb_delete_property_checked(p_x, root_, Atom(name)));
  // Both sides count in words: 4000 bytes need 1000, plus 8 set aside for the header. The check
  // comes before sending because xcb closes the connection on a request that is too long.
  if (bytes.size() / 4 + kRequestHeaderWords > xcb_get_maximum_request_length(p_x)) {
    qWarning("%d bytes are too many for the X property %s", bytes.size(), name.c_str());
    return false;
  }
  // Format 8 marks the data as single bytes, so the length is a byte count and no byte order
  // applies.
  return Succeeds(p_x,
                  xcb_change_property_checked(p_x, XCB_PROP_MODE_REPLACE, root_, Atom(name),
                                              XCB_ATOM_CARDINAL, 8, bytes.size(), bytes.data()));
}

bool XServer::SuspendScreenSaver(bool is_suspended) const {
  xcb_connection_t* const p_x = p_connection_.get();
  return has_screen_saver_ && Succeeds(p_x, xcb_screensaver_suspend_checked(p_x, is_suspended));
}

std::uint32_t XServer::Atom(const std::string& name) const {
  // The 0 lets the server create an atom for a name it does not know yet, so a new property can be
  // written.
  const auto p_atom = ASK(xcb_intern_atom, p_connection_.get(), 0, name.size(), name.data());
  return p_atom ? p_atom->atom : std::uint32_t{XCB_ATOM_NONE};
}

std::vector<std::uint8_t> XServer::Edid(std::uint32_t output) const {
  const auto p_property = ASK(xcb_randr_get_output_property, p_connection_.get(), output,
                              Atom("EDID"), XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxEdidWords, 0, 0);
  // An output without an EDID answers with format 0. At format 8 an item is one byte, so num_items
  // below is the length in bytes.
  if (!p_property || p_property->format != 8) return {};
  const std::uint8_t* const p_bytes = xcb_randr_get_output_property_data(p_property.get());
  return {p_bytes, p_bytes + p_property->num_items};
}

}  // namespace Platform
