#pragma once
// Municipality code (table mun) from a city name and state as outside services write
// them, and the name and state of a code.
#include <QString>

// The code of the municipality of that state whose name matches, first exactly, then
// ignoring accents, case and repeated blanks; 0 when none matches.
int CodigoMunicipio(const QString &cidade, const QString &uf);
// Name and state of a municipality code; false (and both empty) when it does not exist.
bool DescreverMunicipio(int muncod, QString &nome, QString &uf);
// The municipality of an outside service's IBGE code: the code itself when mun holds it,
// else the row that records it as its IBGE code, else by name and state; 0 when none.
int MunicipioPorIBGE(const QString &ibge, const QString &cidade, const QString &uf);
