#pragma once
// Kinds with stored codes shared by the import proposal and the import invoice entry:
// freight type, issue kind of an import invoice and kind of payable.
#include <QString>

enum class TipoFrete { CIF, FOB };                         // "C", "F"
enum class TipoEmissaoNota { FormularioProprio, Terceiros }; // "P", "T"
enum class TipoContaAPagar { Fornecedor, Outros };         // "CPF", "CPO"

QString TipoFreteParaCodigo(TipoFrete tipo);
QString TipoEmissaoParaCodigo(TipoEmissaoNota tipo);
// Case-insensitive; a text that is neither code gives the first member.
TipoEmissaoNota CodigoParaTipoEmissao(const QString &codigo);
QString TipoContaAPagarParaCodigo(TipoContaAPagar tipo);
