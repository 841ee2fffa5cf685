// Every way the program's flow is cut short, in one table. Each is a thrown
// object; nothing else is thrown on purpose.
//
// FacilityError      means:  the configuration file is missing, short or bad, or
//                            could not be written
//                    thrown: by ItemFile (reading, writing) and the title screen
//                            (a stored offset that is not hours or quarter hours);
//                            the title screen keeps a typed offset for the run when
//                            the file cannot be written
//                    caught: by RunProgram: one line on standard error naming the file
//                    exit:   1
// QuitRequest        means:  the user closed the window
//                    thrown: by Facility, whenever it waits on the host and the
//                            host reports a quit
//                    caught: by RunProgram: the exit screen runs at once
//                    exit:   0 (through ProgramEnd)
// ProgramEnd         means:  the program has ended (key x, or the exit screen after
//                            a quit)
//                    thrown: by Facility::EndProgram, after the text screen went
//                            to standard output
//                    caught: by RunProgram, which returns its status
//                    exit:   its status, 0
// ScriptFinished     means:  the headless runner's actions ran out first
//                    thrown: by HeadlessHost::PollKey
//                    caught: by ringeye-headless's main and the tests' HeadlessRun:
//                            the run stops where it stands
//                    exit:   0
// std::runtime_error means:  a host or a picture failed: no display, a picture
//                            or text that cannot be written or read
//                    thrown: by SdlHost's constructor, WritePng, ReadPng,
//                            WriteScreenText
//                    caught: by each program's main: one line on standard error
//                    exit:   1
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
