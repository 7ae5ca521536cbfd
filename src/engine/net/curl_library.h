#pragma once

#include <curl/curl.h>

#include <string>

namespace engine::Http {

// The transfer library, with the two dozen libraries beneath it, is opened on the first transfer rather than at
// start-up: most runs make none, and loading them all held up the first frame.
struct CurlLibrary {
  static constexpr char kFile[] = "libcurl.so.4";
  static void Unavailable(const std::string& why);

// clang-format off
#define LEXIVO_CURL_FUNCTIONS(X) \
  X(global_init) \
  X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_nextheader) X(easy_strerror) X(easy_cleanup) \
  X(slist_append) X(slist_free_all) \
  X(multi_init) X(multi_add_handle) X(multi_remove_handle) X(multi_perform) X(multi_poll) X(multi_wakeup) \
  X(multi_info_read) X(multi_cleanup) \
  X(url) X(url_set) X(url_get) X(url_cleanup) X(free)
// clang-format on
// The argument names a member, which parentheses would break.
#define LEXIVO_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
  LEXIVO_CURL_FUNCTIONS(LEXIVO_CURL_MEMBER)
#undef LEXIVO_CURL_MEMBER
};

// Null when the library is not installed or lacks a function.
const CurlLibrary* Curl();

}  // namespace engine::Http
