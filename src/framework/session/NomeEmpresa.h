#pragma once
// Name and trade name of the current company (EmpresaAtual); empty when it is not found.
#include <QString>

QString NomeEmpresa();
QString NomeFantasiaEmpresa();
