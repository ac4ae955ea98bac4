#pragma once
// The menu keys of the shell's own routines, registered once at start-up.
void RegistrarRotinasShell();
