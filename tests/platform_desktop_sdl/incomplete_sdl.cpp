// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for SDL2 where the tests need a library of its name that is not the whole of it:
// two calls, and none of the others the program makes.

extern "C" {

const char* SDL_GetError() { return "the stand-in for SDL"; }

int SDL_InitSubSystem(unsigned) { return -1; }

}
