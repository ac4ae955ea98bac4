#pragma once
// The dot-matrix print of invoices on their layouts. The layouts live in a later module
// (printing/invoice-layouts), which installs itself here at start-up.
#include "framework/db/FiltroSQL.h"

#include <QString>
#include <functional>

// The markers a printer name may be replaced by: a text file on the desktop, or the default
// printer of the layout.
inline const QString MarcadorArquivoNF = QStringLiteral("<Arquivo>");
inline const QString MarcadorImpressoraNF = QStringLiteral("<Impressora>");

// Arguments, in order: company code as text; the loading, order (on nfippcod), number and
// series conditions (empty sql: none; their values are bound); nature "S" or "E"; printer
// name or marker; note of the history rows (the reprint reason, empty on a first print); "N"
// only never-printed invoices or "S" only printed ones; loading status whose invoices are left
// out ("AT" or "EF"); the interactive flag (questions and count messages); the draft flag (a
// draft layout prints its draft also under the series-G rule). Returns the number of
// invoices printed.
using TImpressaoNotasTexto = std::function<int(const QString &empresa, const TFiltroSQL &carregamento, const TFiltroSQL &pedido,
                                               const TFiltroSQL &numero, const TFiltroSQL &serie, const QString &natureza,
                                               const QString &impressora, const QString &observacao, const QString &impressas,
                                               const QString &statusOculto, int, int)>;
void DefinirImpressaoNotasTexto(TImpressaoNotasTexto impressao);
// Raises "A impressão de notas fiscais não está disponível." when nothing is installed.
int ImprimirNotasFiscais(const QString &empresa, const TFiltroSQL &carregamento, const TFiltroSQL &pedido, const TFiltroSQL &numero,
                         const TFiltroSQL &serie, const QString &natureza, const QString &impressora, const QString &observacao,
                         const QString &impressas, const QString &statusOculto, int a, int b);
