#pragma once
// Registers the invoicing windows under their menu keys ("formfatped", "formfat"); wired in
// src/app at start-up.
void RegistrarRotinasFaturamento();
