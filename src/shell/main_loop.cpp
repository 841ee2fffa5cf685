// The main loop and its key dispatch.
#include "shell/main_loop.h"

#include <cmath>

#include "ephemeris/sky_geometry.h"
#include "platform/console.h"
#include "reports/data_table.h"
#include "reports/help_pages.h"
#include "shell/exit_screen.h"
#include "shell/title_screen.h"
#include "stepping/step_redraw.h"
#include "time/clock_reading.h"
#include "time/date_entry.h"
#include "views/identify.h"
#include "views/info_panel.h"
#include "views/toggles.h"
#include "views/whole_screen.h"

namespace ringeye {

namespace {

bool Is(const std::string& key, char lower) {
  return key.size() == 1 && (key[0] == lower || key[0] == lower - 'a' + 'A');
}

// Milliseconds until the host's clock reaches its next second.
int UntilNextSecond(Facility& io) {
  const int ms = io.host().LocalClock().millisecond;
  return 1000 - ms + 2;
}

// The commands that act on the screen where it stands (a moon to identify,
// painting, inverting, stepping, animating, a date typed); a key that is none
// of them is left to the later tables.
void FirstCommands(ObservationState& s, Facility& io, const std::string& key) {
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '8') {
    s.selectedSatellite = static_cast<float>(key[0] - '0');
    IdentifySatellite(s, io);
  }
  if (key == "0") {
    s.selectedSatellite = 0;
    RefreshMoonMarks(s, io);
  }
  if (Is(key, 'p')) {
    TogglePaint(s);
    DrawWholeScreen(s, io);
  }
  if (Is(key, 'i')) CycleInvert(s, io);
  if (Is(key, 'f')) StepTime(s, io, +10);
  if (Is(key, 'b')) StepTime(s, io, -10);
  if (Is(key, 'a')) {
    RunAnimation(s, io);
    s.timeOverridden = 1;
    ComputeSkyGeometry(s);
    DrawWholeScreen(s, io);
  }
  if (Is(key, 'd')) {
    EnterUniversalTime(s, io);
    s.timeOverridden = 1;
    ComputeSkyGeometry(s);
    DrawWholeScreen(s, io);
  }
  if (Is(key, 'x')) ShowExitScreen(io, SkyOf(s));
}

}  // namespace

void RunMainLoop(ObservationState& s, Facility& io) {
  for (;;) {
    // Outer loop: the clock's time, computed and drawn in full.
    ReadSystemClock(s, io);
    s.previousMinute = s.minute;
    ComputeSkyGeometry(s);
    DrawWholeScreen(s, io);

    for (;;) {
      if (s.timeOverridden == 0) {
        ReadSystemClock(s, io);
        if (s.second != s.previousSecond) {
          s.previousSecond = s.second;
          PrintTimeLines(s, io);
          if (std::floor(s.previousMinute / 10) != std::floor(s.minute / 10)) {
            ComputeSkyGeometry(s);
            DrawWholeScreen(s, io);
          }
          s.previousMinute = s.minute;
        }
      }
      s.keyPressed = io.ReadKey();
      const std::string key = s.keyPressed;
      FirstCommands(s, io, key);
      ChangeZoom(s, io, key);
      if (Is(key, 'c')) {
        s.timeOverridden = 0;
        break;
      }
      if (Is(key, 'o')) ToggleOrbits(s, io);
      if (Is(key, 'h')) {
        ShowHelpScreens(s, io);
        DrawWholeScreen(s, io);
      }
      if (Is(key, 't')) {
        ShowDataTable(s, io);
        DrawWholeScreen(s, io);
      }
      // Nothing came: wait for a key, or for the clock's next second while
      // the clock is followed.
      if (key.empty()) io.WaitForKeyOrTimeout(s.timeOverridden == 0 ? UntilNextSecond(io) : -1);
    }
  }
}

int RunProgram(ObservationState& s, Facility& io, const SkySource& sky, bool computerZone,
               float fieldArcmin) {
  try {
    try {
      InitialiseState(s);
      s.sky = &sky;
      s.fieldArcmin = fieldArcmin;
      s.offsetFromClock = computerZone;
      ShowTitleAndConfigure(s, io);
      RunMainLoop(s, io);
    } catch (const QuitRequest&) {
      ShowExitScreen(io, SkyOf(s));
    }
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const FacilityError& e) {
    WriteErr(std::string("ringeye: ") + e.what() + '\n');
    return 1;
  }
  return 0;
}

}  // namespace ringeye
