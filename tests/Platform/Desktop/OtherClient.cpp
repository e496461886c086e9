/*
 * Talks to the X server over an xcb connection of its own, so that tests see what the server holds
 * and not what the back-end believes. Requests that concern an output first turn its name into ids
 * by asking the server.
 */
#include "tests/Platform/Desktop/OtherClient.h"

#include <xcb/screensaver.h>

#include <span>
#include <stdexcept>

// Waits for the reply, which xcb allocates with malloc, hence std::free. An error gives a null
// reply and its details are dropped.
#define ASK(request, ...)             \
  std::shared_ptr<request##_reply_t>( \
      request##_reply(p_x_.get(), request(p_x_.get(), __VA_ARGS__), nullptr), &std::free)

// Without a name xcb takes the server from DISPLAY, which must be set by now.
OtherClient::OtherClient()
    : p_x_(xcb_connect(nullptr, nullptr), xcb_disconnect),
      root_(xcb_setup_roots_iterator(xcb_get_setup(p_x_.get())).data->root) {}

std::array<std::vector<int>, 3> OtherClient::Ramps(const std::string& output) const {
  const auto p_gamma = ASK(xcb_randr_get_crtc_gamma, Find(output).crtc);
  const auto channel = [&](const std::uint16_t* p_first) {
    // Copied, because the pointers lead into the reply that p_gamma frees.
    return std::vector<int>(p_first, p_first + p_gamma->size);
  };
  return {channel(xcb_randr_get_crtc_gamma_red(p_gamma.get())),
          channel(xcb_randr_get_crtc_gamma_green(p_gamma.get())),
          channel(xcb_randr_get_crtc_gamma_blue(p_gamma.get()))};
}

void OtherClient::SetEdid(const std::string& output, const std::vector<std::uint8_t>& edid) const {
  const xcb_atom_t name = ASK(xcb_intern_atom, 0, 4, "EDID")->atom;
  // The check waits until the server has handled the change, so a later query sees it.
  std::free(xcb_request_check(p_x_.get(), xcb_randr_change_output_property_checked(
                                              p_x_.get(), Find(output).id, name, XCB_ATOM_INTEGER,
                                              8, XCB_PROP_MODE_REPLACE, edid.size(), edid.data())));
}

bool OtherClient::IsScreenSaverOn() const {
  return ASK(xcb_screensaver_query_info, root_)->state == XCB_SCREENSAVER_STATE_ON;
}

OtherClient::Output OtherClient::Find(const std::string& name) const {
  const auto p_all = ASK(xcb_randr_get_screen_resources, root_);
  for (const auto id :
       std::span(xcb_randr_get_screen_resources_outputs(p_all.get()), p_all->num_outputs)) {
    const auto p_info = ASK(xcb_randr_get_output_info, id, XCB_CURRENT_TIME);
    const std::uint8_t* const p_name = xcb_randr_get_output_info_name(p_info.get());
    // The name in the reply has a length but no terminating zero.
    if (std::string(p_name, p_name + p_info->name_len) == name) return {id, p_info->crtc};
  }
  throw std::runtime_error("no output " + name);
}
