// A view that reaches up into the program's flow, which the layers forbid.

#include "shell/main_loop.h"
