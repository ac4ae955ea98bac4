#pragma once
// The demonstration certificate: a self-signed A1 (never a real one) that lets the demo
// company build and sign its NF-e offline, in homologation. Its serial number is fixed so the
// demo settings can name it; its password is empty, the workstation's default.
#include <QString>

inline const char *const SerieCertificadoDemonstracao = "5A0DE110";

// Writes "demonstracao.pfx" into the folder unless it is already there; true when the file
// is there afterwards.
bool GarantirCertificadoDemonstracao(const QString &pasta, const QString &titular);
