// Every way the program's flow is cut short, in one table. Each is a thrown
// object; nothing else is thrown on purpose.
//
// | thrown object        | means                                  | thrown by | caught by | exit
// status |
// |----------------------|----------------------------------------|------------------------------------|-----------------------------------|-------------|
// | FacilityError        | the configuration file is missing,     | ItemFile (reading, writing), |
// RunProgram: one line on standard  | 1           | |                      | short or bad, or could
// not be written  | the title screen (a bad offset)    | error naming the file             | | |
// QuitRequest          | the user closed the window             | Facility, whenever it waits on
// the | RunProgram: the exit screen runs  | 0           | |                      | | host and the
// host reports a quit   | at once (it then ends the program)|             | | ProgramEnd | the
// program has ended (key x, or the   | Facility::EndProgram, after the    | RunProgram: returns its
// status    | its status  | |                      | exit screen after a quit)              | text
// screen went to standard output|                                   | (0)         | |
// ScriptFinished       | the headless runner's actions ran out  | HeadlessHost::PollKey |
// ringeye-headless main, tests'     | 0           | |                      | before the program
// ended               |                                    | HeadlessRun: the run stops there  | |
// | std::runtime_error   | a host or picture failure: no display, | SdlHost's constructor,
// WritePng,   | each program's main: one line on  | 1           | |                      | a
// picture or text that cannot be       | ReadPng, WriteScreenText           | standard error | | |
// | written or read                        |                                    | |             |
#pragma once

#include <stdexcept>

namespace ringeye {

// A failure of the facility that ends the program (a missing or short file,
// a failed write); the message names the file.
class FacilityError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user asked to close the program (the window closed).
struct QuitRequest {};

// The program has ended with this exit status.
struct ProgramEnd {
  int status = 0;
};

}  // namespace ringeye
