#pragma once

// The program's PNG resource of each state icon (states 0-13) that state
// buttons show; 0 for any other state.
unsigned GetStateIconResourceId(int state);
