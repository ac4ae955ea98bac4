#pragma once
// The dot-matrix invoice print dispatcher in its least form: it selects the invoices of its
// arguments (every value bound), groups them by the layout of their operation, prints each
// group with the generic text layout and records "IM" in the history of every invoice
// printed (the header's status too, on a first print). The arguments are those of
// TImpressaoNotasTexto (sales/invoicing/ImpressaoNotasTexto.h).
#include "framework/db/FiltroSQL.h"

#include <QByteArray>
#include <QList>
#include <QString>

int ImprimirNotasFiscaisTexto(const QString &empresa, const TFiltroSQL &carregamento, const TFiltroSQL &pedido, const TFiltroSQL &numero,
                              const TFiltroSQL &serie, const QString &natureza, const QString &impressora, const QString &observacao,
                              const QString &impressas, const QString &statusOculto, int a, int b);

// The statement that selects the invoices (columns nfcod, layout), with its values; exposed
// for the listing benchmark.
TFiltroSQL SelecaoNotasFiscaisTexto(const QString &empresa, const TFiltroSQL &carregamento, const TFiltroSQL &pedido,
                                    const TFiltroSQL &numero, const TFiltroSQL &serie, const QString &natureza,
                                    const QString &impressas, const QString &statusOculto);

// The generic layout's text of the invoices (in the order given): Latin-1, one page each, a
// form feed after each.
QByteArray TextoNotasFiscais(const QList<int> &notas);

// Installs the dispatcher into the invoicing module; called at start-up.
void RegistrarLayoutsNotaFiscal();
