// Ringeye in a window: Saturn, its rings and moons at this moment.
//   ringeye [--moons classic|precise] [--config-dir DIR]
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "almanac/site.h"
#include "command_line.h"
#include "hosts/sdl_host.h"
#include "platform/facility.h"
#include "shell/main_loop.h"
#include "views/identify.h"
#include "views/name_labels.h"
#include "views/saturn_icon.h"

namespace {

constexpr int kWindowIconSize = 64;  // pixels

const ringeye::ProgramSpec kProgram{
    "ringeye",
    "usage: ringeye [--moons classic|precise] [--config-dir DIR] [--computer-zone]\n"
    "               [--field ARCMIN]\n"
    "Saturn, its rings and its eight classical moons as they stand now, for an\n"
    "observer at a telescope, in a window. Keys: h help, x exit, t table of data;\n"
    "the window's own: Alt+Enter full screen, F9 night colours, F10 the moons'\n"
    "names (remembered in $XDG_CONFIG_HOME/ringeye/window-names).\n"
    "\n"
    "  --moons classic|precise  the model of the moons (default classic)\n"
    "                           (precise: years 1600 to 2500 only)\n"
    "  --config-dir DIR         run in DIR, where RINGEYE.CFG is kept\n"
    "                           (default: the current directory)\n"
    "  --computer-zone          Universal Time from the computer's time zone at every\n"
    "                           instant (summer time included) instead of the offset\n"
    "                           in RINGEYE.CFG, unless one is typed at the title\n"
    "  --field ARCMIN           draw an eyepiece's field ARCMIN across around Saturn\n"
    "                           (0.1 to 600), with a scale bar in arcseconds\n"
    "  --help                   this text\n"
    "  --version                the program's version\n"
    "\n"
    "Example: ringeye --moons precise\n",
    {{"--computer-zone", false}, {"--field", true}},
    &ringeye::ClassicSky(),
    true,
    {}};

// Where the window remembers whether F10 shows the moons' names: the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config), or "" without one.
std::filesystem::path NamesChoiceFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path folder;
  if (config && *config) {
    folder = config;
  } else if (home && *home) {
    folder = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return folder / "ringeye" / "window-names";
}

bool NamesRemembered() {
  const std::filesystem::path file = NamesChoiceFile();
  std::ifstream in(file);
  std::string word;
  return !file.empty() && (in >> word) && word == "on";
}

// Kept for the next start; a folder that cannot be written loses only that.
void RememberNames(bool on) {
  const std::filesystem::path file = NamesChoiceFile();
  if (file.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream(file) << (on ? "on" : "off") << "\n";
}

int Run(int argc, char** argv) {
  using namespace ringeye;
  CommandLine line;
  const ReadOutcome read = ReadCommandLine(kProgram, {argv + 1, argv + argc}, line);
  if (!read.proceed) return read.status;
  if (!line.words.empty()) {
    return CommandLineProblem(kProgram.name, "unexpected argument " + line.words.front());
  }
  const SkySource& sky = *line.sky;
  double field = 0;  // arcminutes
  if (line.Has("--field") && !ReadNumberIn(line.Value("--field"), kLeastField, kMostField, field)) {
    return CommandLineProblem(kProgram.name, kNotAField + line.Value("--field"));
  }
  ringeye::Screen screen;
  ObservationState state;
  int status = 0;
  try {
    const std::string label(sky.ScreenLabel());
    const std::string title = label.empty() ? "Ringeye" : "Ringeye \u2014 " + label;
    SdlHost host(title);
    {
      // The window's icon: Saturn, drawn by the program itself.
      ringeye::Screen iconScreen;
      Facility iconIo(iconScreen, host);
      ObservationState iconState;
      DrawSaturnIcon(iconState, iconIo, kWindowIconSize);
      host.SetIcon(iconScreen, kWindowIconSize);
    }
    // A click identifies the moon under it (its digit key), names the moon
    // nearest it in the window's title and writes its name beside its mark;
    // F10 writes every moon's name, while the main screen shows.
    bool namesOn = NamesRemembered();
    int picked = 0;  // the moon a click named last, 1..8, or 0
    host.SetClickKey([&state, &screen, &host, &picked, title](int x, int y) {
      if (const int k = MoonNamedAt(state, screen, x, y)) {
        picked = k;
        host.SetTitle(title + " \u2014 " + DescribeMoon(state, k));
      }
      return IdentifyKeyAt(state, screen, x, y);
    });
    host.SetLabels(
        [&state, &screen, &namesOn, &picked] {
          if (!namesOn && picked == 0) return std::vector<OverlayLabel>{};
          return ScreenLabels(state, screen, namesOn ? 0 : picked);
        },
        namesOn,
        [&namesOn](bool on) {
          namesOn = on;
          RememberNames(on);
        });
    Facility io(screen, host);
    status = RunProgram(state, io, sky, line.flags.count("--computer-zone") > 0,
                        static_cast<float>(field));
  } catch (const std::exception& e) {
    ringeye::WriteProblem("ringeye", e.what());
    return 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) { return ringeye::FinishOutput(kProgram.name, Run(argc, argv)); }
