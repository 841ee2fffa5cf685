// Runs the whole program in-process on the headless host for the tests.
#include "support/headless_run.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "shell/main_loop.h"
#include "time/civil_time.h"

namespace ringeye::testing {

namespace fs = std::filesystem;

// home_ records the working directory at construction, so Go can return to it afterwards.
HeadlessRun::HeadlessRun(std::string clock)
    : clock_(std::move(clock)), folder_("test"), home_(fs::current_path()) {}

HeadlessRun::~HeadlessRun() = default;

HeadlessRun& HeadlessRun::Config(const std::string& bytes) {
  folder_.Write("RINGEYE.CFG", bytes);
  return *this;
}

HeadlessRun& HeadlessRun::Keys(const std::string& escaped) {
  script_.push_back({ScriptAction::Kind::kKeys, escaped});
  return *this;
}

HeadlessRun& HeadlessRun::Wait(int seconds) {
  script_.push_back({ScriptAction::Kind::kWait, std::to_string(seconds)});
  return *this;
}

HeadlessRun& HeadlessRun::Polls(int n) {
  script_.push_back({ScriptAction::Kind::kPolls, std::to_string(n)});
  return *this;
}

HeadlessRun& HeadlessRun::Look(std::function<void(const Screen&, const ObservationState&)> f) {
  ScriptAction a{ScriptAction::Kind::kCall, ""};
  // The callback captures this, so it sees screen_ and state_ as they stand when the host reaches
  // the action.
  a.call = [this, f] { f(screen_, state_); };
  script_.push_back(std::move(a));
  return *this;
}

int HeadlessRun::Go() {
  ClockReading clock;
  if (!ParseClock(clock_, clock)) throw std::runtime_error("bad test clock " + clock_);
  HeadlessHost host(screen_, clock, script_);
  Facility io(screen_, host);
  std::ostringstream out, err;
  // Output and error streams go to string buffers, and the working directory moves to the
  // temporary folder, where RINGEYE.CFG was written. Every exit path restores all three.
  auto* oldOut = std::cout.rdbuf(out.rdbuf());
  auto* oldErr = std::cerr.rdbuf(err.rdbuf());
  fs::current_path(folder_.path());
  int status = 0;
  try {
    status = RunProgram(state_, io, *sky_);
    // ended_ is set only when RunProgram returns by itself.
    ended_ = true;
    host.FinishScript();
  } catch (const ScriptFinished&) {
    status = 0;
  } catch (...) {
    fs::current_path(home_);
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    throw;
  }
  fs::current_path(home_);
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  out_ = out.str();
  err_ = err.str();
  return status;
}

std::string HeadlessRun::ReadConfig() const {
  std::ifstream in(folder_.Path("RINGEYE.CFG"), std::ios::binary);
  // "<missing>" tells a missing file apart from an empty one.
  if (!in) return "<missing>";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Row(const Screen& screen, int row) { return screen.TrimmedRowText(row); }

std::string Cells(const Screen& screen, int row, int from, int count) {
  std::string cp437;
  // The loop stops at the last column even when count runs past it. A cell that decodes to a
  // negative code becomes a blank.
  for (int c = from; c < from + count && c <= Screen::kColumns; ++c) {
    const int code = screen.DecodeCell(row, c);
    cp437 += code < 0 ? ' ' : static_cast<char>(code);
  }
  return Cp437ToUtf8(cp437);
}

std::string RowFrom(const Screen& screen, int row, int from) {
  // The count runs from column `from` to kColumns inclusive.
  std::string text = Cells(screen, row, from, Screen::kColumns - from + 1);
  const auto end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

}  // namespace ringeye::testing
