#pragma once
// Registers the windows of the company, employee, driver, promoter, supervisor and
// supplier's-representative registers under their menu keys.
void RegistrarRotinasPapeis();
