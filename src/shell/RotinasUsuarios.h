#pragma once
// The menu keys of the user-maintenance window, registered once at start-up.
void RegistrarRotinasUsuarios();
