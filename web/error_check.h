#pragma once
// Whether errors thrown in the browser build are caught where the game
// catches them: a table or save text the game's JSON reader refuses (its
// parser throws, the reader catches by type and reports the message), on the
// page's own thread and on another thread as the cutting worker runs. A catch
// that did not match would end the program instead, which nothing else shows
// until some file is broken. One JSON text, for the browser tests.
#include <string>

namespace Orvane::web {

std::string ErrorCheckJson();

}  // namespace Orvane::web
