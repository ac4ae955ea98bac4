#pragma once
// Registers the windows of the logistics module under their menu keys (called once at
// start-up): vehicles, fleet categories, fleet regions, trip commissions and checkers, and the
// exclusion dialog's handlers of the loading windows.
void RegistrarRotinasLogistica();
