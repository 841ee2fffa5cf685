// Runs the whole program in-process on the headless host, in a fresh working
// directory, with a script of actions; tests look at the screen and the state
// at chosen points with Look().
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ephemeris/sky_source.h"
#include "hosts/headless_host.h"
#include "platform/facility.h"
#include "shell/observation_state.h"
#include "support/temp_folder.h"

namespace ringeye::testing {

class HeadlessRun {
 public:
  // The configuration file's bytes, or nullopt-like empty optional for none.
  explicit HeadlessRun(std::string clock = "2000-01-01 00:00:00");
  ~HeadlessRun();

  HeadlessRun& Config(const std::string& bytes);  // writes RINGEYE.CFG
  HeadlessRun& Keys(const std::string& escaped);
  HeadlessRun& Wait(int seconds);
  HeadlessRun& Polls(int n);
  HeadlessRun& Moons(const SkySource& sky) {  // the model the program runs with
    sky_ = &sky;
    return *this;
  }
  // Runs f when the program next waits for a key with the queue empty.
  HeadlessRun& Look(std::function<void(const Screen&, const ObservationState&)> f);

  // Runs the program until it ends or the script runs out; returns the exit
  // status (0 when the script ran out).
  int Go();

  bool ended() const { return ended_; }
  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }
  std::filesystem::path dir() const { return folder_.path(); }
  std::string ReadConfig() const;
  const Screen& screen() const { return screen_; }
  const ObservationState& state() const { return state_; }

 private:
  std::string clock_;
  std::vector<ScriptAction> script_;
  TempFolder folder_;
  std::filesystem::path home_;
  Screen screen_;
  ObservationState state_;
  std::string out_, err_;
  bool ended_ = false;
  const SkySource* sky_ = &ClassicSky();
};

// The decoded text of a row, blanks at the end trimmed.
std::string Row(const Screen& screen, int row);

// The decoded text of `count` cells of a row from column `from`.
std::string Cells(const Screen& screen, int row, int from, int count);

// The decoded text of a row from column `from` to the end, blanks at the end trimmed.
std::string RowFrom(const Screen& screen, int row, int from);

}  // namespace ringeye::testing
