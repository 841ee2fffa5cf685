// The month's chart of the moons' east-west wanderings, as PNG or SVG:
//   ringeye-chart --month YYYY-MM [--tz ZONE] [--size WxH] [--mirror]
//                 [--moons precise|classic] OUTPUT.png|OUTPUT.svg
#include <cctype>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "almanac/chart.h"
#include "almanac/chart_picture.h"
#include "almanac_options.h"
#include "command_line.h"
#include "platform/png_file.h"
#include "platform/safe_file.h"
#include "shell/moon_table.h"

namespace {

// The chart defaults to the precise model and takes no verbs and no --config-dir, so --config-dir
// is an unknown option here.
const ringeye::ProgramSpec kProgram{
    "ringeye-chart",
    "usage: ringeye-chart --month YYYY-MM [--tz ZONE] [--size WxH] [--mirror] [--print]\n"
    "                     [--moons-shown MOON,...|all] [--site LAT,LON[,HEIGHT]\n"
    "                     [--twilight civil|nautical|astronomical]] [--moons precise|classic]\n"
    "                     OUTPUT.png|OUTPUT.svg\n"
    "A month's chart of Saturn's moons: time runs down the page, a row a day;\n"
    "the globe and the rings are the band in the middle, to scale; each moon's\n"
    "east-west offset is a curve in its colour, dashed while the globe hides it,\n"
    "with marks at 6h, 12h and 18h; the scale fits the moons shown.\n"
    "\n"
    "  --month YYYY-MM          the month, years 1600 to 2500\n"
    "  --tz ZONE                the days' zone: hours from UT, -12 to 14, whole or in\n"
    "                           quarters (5.5, 5:30, -3:30), or a zone's name\n"
    "                           (Europe/Berlin), its summer time included\n"
    "                           (default 0)\n"
    "  --size WxH               pixels, each 480 to 4000 (default 960x1200)\n"
    "  --print                  for printing: a white page, dark curves each with a\n"
    "                           line style of its own, the site's shading light grey\n"
    "  --mirror                 east on the left, as the naked eye and binoculars\n"
    "                           show it (default: east on the right, as a telescope\n"
    "                           and the window show it)\n"
    "  --moons-shown LIST       the moons drawn, names with commas, or all (default\n"
    "                           Tethys,Dione,Rhea,Titan,Iapetus: what a small\n"
    "                           telescope shows well; Iapetus, shown with others,\n"
    "                           runs off the edges so that the rest get room)\n"
    "  --site LAT,LON[,HEIGHT]  the observer's place (degrees, north and east\n"
    "                           positive): the hours when Saturn is down or the sky\n"
    "                           too bright are shaded in blue\n"
    "  --twilight civil|nautical|astronomical\n"
    "                           how dark is dark: the Sun 6, 12 (the default) or 18\n"
    "                           degrees down\n"
    "  --moons precise|classic  the model of the moons (default precise)\n"
    "  OUTPUT                   a .png picture or an .svg drawing\n"
    "  --help, --version\n"
    "\n"
    "Example: ringeye-chart --month 2027-03 --tz 1 march.png\n",
    {{"--month", true},
     {"--tz", true},
     {"--size", true},
     {"--mirror", false},
     {"--print", false},
     {"--moons-shown", true},
     {"--site", true},
     {"--twilight", true}},
    &ringeye::PreciseSky(),
    false,
    {}};

// Reports a command-line problem under the chart's name and returns exit status 2.
int Fail(const std::string& problem) { return ringeye::CommandLineProblem(kProgram.name, problem); }

// True when the name ends in the extension (".png"), in either case.
bool EndsWith(const std::string& text, const std::string& end) {
  // A name no longer than the extension fails, so ".png" alone is refused; end must be lower case,
  // and "March.PNG" matches ".png".
  if (text.size() <= end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = text[text.size() - end.size() + i];
    if (std::tolower(static_cast<unsigned char>(c)) != end[i]) return false;
  }
  return true;
}

}  // namespace

namespace {

// --month YYYY-MM, which the chart needs; the problem, or "".
std::string ReadMonth(const ringeye::CommandLine& line, ringeye::ChartOptions& options) {
  // The month is required; "2027-03" gives year 2027 and month 3, while "2027-3" fails the length
  // and "2027/03" the dash.
  if (!line.Has("--month")) return "--month YYYY-MM is needed";
  const std::string& month = line.Value("--month");
  if (month.size() != 7 || month[4] != '-' ||
      !ringeye::WholeNumber(month.substr(0, 4), 1600, 2500, options.year) ||
      !ringeye::WholeNumber(month.substr(5), 1, 12, options.month)) {
    return "--month: not a month YYYY-MM from 1600 to 2500: " + month;
  }
  return "";
}

// --size WxH, pixels.
std::string ReadSize(const ringeye::CommandLine& line, ringeye::ChartOptions& options) {
  if (!line.Has("--size")) return "";
  const std::string& size = line.Value("--size");
  // Splits at the first x: "960x1200" gives 960 by 1200, while "960x1200x5" leaves "1200x5" for
  // the height, which fails.
  const auto x = size.find('x');
  if (x == std::string::npos ||
      !ringeye::WholeNumber(size.substr(0, x), 480, 4000, options.width) ||
      !ringeye::WholeNumber(size.substr(x + 1), 480, 4000, options.height)) {
    return "--size: not WxH with each from 480 to 4000: " + size;
  }
  return "";
}

// --moons-shown NAME,NAME... or all.
std::string ReadMoonsShown(const ringeye::CommandLine& line, ringeye::ChartOptions& options) {
  if (!line.Has("--moons-shown")) return "";
  const std::string& list = line.Value("--moons-shown");
  // A given list replaces the default set rather than adding to it.
  options.moons = 0;
  std::size_t from = 0;
  // The test uses <= so the text after the last comma is read too; there comma becomes list.size()
  // and from moves past it, ending the loop. An empty piece, as from a trailing comma, is looked
  // up like any name.
  while (from <= list.size()) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    std::string name = list.substr(from, comma - from);
    // Names are matched in lower case, so "TITAN" and "Titan" read alike.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (name == "all") {
      options.moons |= ringeye::kEveryMoon;
    } else if (const int k = ringeye::MoonNamed(name)) {
      // Moon k sets bit k; naming a moon twice, or with all, only sets the same bits again.
      options.moons |= 1u << k;
    } else {
      return "--moons-shown: not a list of moons (" + ringeye::MoonNames() + ") or all: " + list;
    }
    from = comma + 1;
  }
  return "";
}

// Every option, in the order their problems are told; the first problem, or "".
std::string ReadOptions(const ringeye::CommandLine& line, ringeye::ChartOptions& options) {
  // Problems are told in this order and only the first: month, zone, size, site, twilight, moons
  // shown.
  if (std::string problem = ReadMonth(line, options); !problem.empty()) return problem;
  std::optional<ringeye::LocalZone> zone;
  if (std::string problem = ringeye::ReadZoneOption(line, zone); !problem.empty()) return problem;
  // The zone is written only when --tz was given, leaving the chart's default otherwise.
  if (zone) options.zone = *zone;
  if (std::string problem = ReadSize(line, options); !problem.empty()) return problem;
  options.sky = line.sky;
  options.mirror = line.flags.count("--mirror") > 0;
  options.print = line.flags.count("--print") > 0;
  if (std::string problem = ringeye::ReadSiteOption(line, options.site); !problem.empty()) {
    return problem;
  }
  // Checked before the twilight's value is read, so "--twilight bogus" without --site reports the
  // missing site.
  if (line.Has("--twilight") && !options.site) return "--twilight needs --site";
  if (std::string problem = ringeye::ReadTwilightOption(line, options.twilight); !problem.empty()) {
    return problem;
  }
  return ReadMoonsShown(line, options);
}

int Run(int argc, char** argv) {
  ringeye::CommandLine line;
  const ringeye::ReadOutcome read =
      ringeye::ReadCommandLine(kProgram, {argv + 1, argv + argc}, line);
  // Help, version and command-line problems end here with the status ReadCommandLine chose.
  if (!read.proceed) return read.status;

  ringeye::ChartOptions options;
  // Option problems are reported before the output name is checked, so a bad option wins over a
  // missing OUTPUT.
  if (const std::string problem = ReadOptions(line, options); !problem.empty()) {
    return Fail(problem);
  }
  if (line.words.empty()) return Fail("no OUTPUT.png or OUTPUT.svg given");
  // Every word is an output name; a second one is refused by name.
  if (line.words.size() > 1) return Fail("one OUTPUT only: " + line.words[1]);
  const std::string& output = line.words.front();
  // .svg is tested first; any other ending must be .png, in either case.
  const bool svg = EndsWith(output, ".svg");
  if (!svg && !EndsWith(output, ".png")) {
    return Fail("OUTPUT must end in .png or .svg: " + output);
  }

  // The chart is built before the try, so the handler below covers only the writing.
  const ringeye::Chart chart = ringeye::MakeChart(options);
  try {
    if (svg) {
      try {
        // A FileProblem is rethrown with the output's name, so the outer handler reports the file
        // as well as the reason.
        ringeye::WriteWholeFile(output, ringeye::ChartSvg(chart));
      } catch (const ringeye::FileProblem& e) {
        throw std::runtime_error(output + ": cannot write the drawing: " + e.what());
      }
    } else {
      // Exceptions on the PNG path reach the handler with their own text.
      ringeye::WritePng(ringeye::ChartPixels(chart), output);
    }
  } catch (const std::exception& e) {
    ringeye::WriteProblem(kProgram.name, e.what());
    // A failed write exits 1, apart from the 2 of a command-line problem.
    return 1;
  }
  return 0;
}

}  // namespace

// FinishOutput turns the status into 1 when anything written to standard output was lost.
int main(int argc, char** argv) { return ringeye::FinishOutput(kProgram.name, Run(argc, argv)); }
