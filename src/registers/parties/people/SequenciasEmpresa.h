#pragma once
// Each company's own number series: purchase orders ("seq_pc"), titles ("seq_cpr") and sales
// orders ("seq_pv"), each followed by the company code. A series name is made only of its
// fixed prefix and the integer company code, never of typed text. The database creates the
// three series with the company row (f_criar_sequencias_empresa, run by a trigger on emp),
// in the same transaction; a new company starts each at 1.

#include <QString>
#include <QStringList>

enum class TSerieEmpresa { PedidoCompra, Titulo, PedidoVenda };

// "seq_pc123", "seq_cpr123", "seq_pv123". A code that is not positive raises Excecao.
QString NomeSequenciaEmpresa(TSerieEmpresa serie, int empresa);
// The three names in the order purchase orders, titles, sales orders.
QStringList NomesSequenciasEmpresa(int empresa);

// Creates the company's series that are missing (inside the caller's transaction, when one
// is open). A series that already exists is left as it is.
void CriarSequenciasEmpresa(int empresa);
bool SequenciasEmpresaExistem(int empresa);

// The next number of the company's series ("select nextval" of its sequence). A company
// without the series raises Excecao with the company code.
long long ProximoNumeroEmpresa(TSerieEmpresa serie, int empresa);
