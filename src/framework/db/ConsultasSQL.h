#pragma once
// Parametrised single-statement routines on the database object.
// Arguments: a QVariantList (element i to parameter i) or one value (first parameter).
#include "framework/db/Consulta.h"

#include <QVariant>
#include <initializer_list>
#include <memory>

class TDataSet;

// First row's value (one column) or a QVariantList of its values (several columns);
// a null column or a missing row gives the typed empty value of the column.
QVariant SelecionarValor(const QString &sql, const QVariant &argumentos = QVariant());
QVariant SelecionarValor(const QString &sql, std::initializer_list<QVariant> argumentos);
// The same on a connection of the caller's (nullptr: the program's).
QVariant SelecionarValorEm(TBancoDados *banco, const QString &sql, const QVariant &argumentos = QVariant());

bool ExisteRegistro(const QString &sql, const QVariant &argumentos = QVariant());
bool ExisteRegistro(const QString &sql, std::initializer_list<QVariant> argumentos);

// Opened query; the caller owns it.
std::unique_ptr<TConsulta> AbrirConsulta(const QString &sql, const QVariant &argumentos = QVariant());
std::unique_ptr<TConsulta> AbrirConsulta(const QString &sql, std::initializer_list<QVariant> argumentos);

// INSERT, UPDATE, DELETE or a SELECT of a server function; inside an open transaction it
// belongs to it. Returns the number of rows touched.
int ExecutarComando(const QString &sql, const QVariant &argumentos = QVariant());
int ExecutarComando(const QString &sql, std::initializer_list<QVariant> argumentos);

std::unique_ptr<TConsulta> CriarConsultaAberta(const QString &sql);

// Opens a closed query under the hourglass cursor; a failure is raised again as
// "Erro na abertura da tabela" with the server's message and the statement.
bool AbrirTabela(TConsulta &consulta);
bool AbrirTabela(TDataSet &dataSet);
void AbrirDataSet(TConsulta &consulta);

// Helpers to read a SelecionarValor answer.
QString ValorTexto(const QVariant &v);
int ValorInteiro(const QVariant &v);
// A code as a parameter: itself when positive, null otherwise (no code, no link).
QVariant CodigoOuNulo(const QVariant &codigo);
Decimal ValorDecimal(const QVariant &v);
