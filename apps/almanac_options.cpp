// The almanac tools' shared options and their messages.
#include "almanac_options.h"

namespace ringeye {

std::string ReadZoneOption(const CommandLine& line, std::optional<LocalZone>& zone) {
  if (!line.Has("--tz")) return "";
  // When --tz is given, zone takes the read result even when the read fails, so an earlier value
  // is replaced by an empty one and the message is returned.
  zone = LocalZone::Read(line.Value("--tz"));
  return zone ? "" : "--tz: " + NotAZone(line.Value("--tz"));
}

std::string ReadSiteOption(const CommandLine& line, std::optional<Site>& site) {
  if (!line.Has("--site")) return "";
  site = ReadSite(line.Value("--site"));
  return site ? "" : std::string("--site: not ") + kSiteForm + ": " + line.Value("--site");
}

std::string ReadTwilightOption(const CommandLine& line, Twilight& twilight) {
  if (!line.Has("--twilight")) return "";
  // Unlike the zone and the site, the twilight is written only on success, so a bad value leaves
  // the caller's value in place.
  const std::optional<Twilight> read = ReadTwilight(line.Value("--twilight"));
  if (!read) return "--twilight: not civil, nautical or astronomical: " + line.Value("--twilight");
  twilight = *read;
  return "";
}

}  // namespace ringeye
