/*
 * Pairs each member of the curl function table with its exported name, so easy_init goes with
 * "curl_easy_init", and hands out the table that the library loader provides.
 */
#include "engine/net/curl_library.h"

#include "engine/core/console.h"
#include "engine/core/shared_library.h"

namespace engine::Http {

template <class Visit>
void ForEachFunction(CurlLibrary& curl, Visit visit) {
#define LEXIVO_CURL_VISIT(name) visit(curl.name, "curl_" #name);
  LEXIVO_CURL_FUNCTIONS(LEXIVO_CURL_VISIT)
#undef LEXIVO_CURL_VISIT
}

void CurlLibrary::Unavailable(const std::string& why) { Console::Error("The network is out of use: {}", why); }

const CurlLibrary* Curl() { return Library<CurlLibrary>(); }

}  // namespace engine::Http
