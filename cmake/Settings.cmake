# What a maker fills in for a release. An empty address means that no request is sent.

set(PELLUCOR_UPDATE_SERVER "" CACHE STRING "The update server's base folder: https, ending in /")
set(PELLUCOR_UPDATE_KEY "" CACHE STRING "The Ed25519 public key of update packages: 64 hex digits")
set(PELLUCOR_HOME_PAGE_URL "" CACHE STRING "The page that a click on the maker's logo opens")
set(PELLUCOR_DOWNLOAD_PAGE "" CACHE STRING "The page that offers a newer version: https")
set(PELLUCOR_MAKER_USB_VENDOR_ID 0xFFF0 CACHE STRING "The maker's own USB vendor id")
