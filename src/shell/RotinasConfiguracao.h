#pragma once
// The menu keys of the configuration window and of the holiday calendar.
void RegistrarRotinasConfiguracao();
