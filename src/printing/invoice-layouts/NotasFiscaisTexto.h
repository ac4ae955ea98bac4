#pragma once
// The dot-matrix invoice print dispatcher in its least form: it selects the invoices of its
// arguments (every value bound), groups them by the layout of their operation, prints each
// group with the generic text layout and records "IM" in the history of every invoice
// printed (the header's status too, on a first print). The arguments are those of
// TImpressaoNotasTexto (sales/invoicing/ImpressaoNotasTexto.h).
#include "framework/db/FiltroSQL.h"

#include <QByteArray>
#include <functional>
#include <QList>
#include <QString>

// The printer argument that asks for the printer before each text layout.
inline const QString ImpressoraEscolhidaNF = QStringLiteral("Escolhe");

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

// The first print's claim: of the invoices given, those neither printed nor cancelled become
// "IM" with their history row, under their row locks, in one transaction; the ones claimed.
// A station that claims the same invoices meanwhile waits and then gets none of them.
QList<int> ReservarNotasPrimeiraImpressao(const QList<int> &notas);
// Its statement (":0" the invoice codes as an integer array).
QString SqlReservaPrimeiraImpressao();

// Installs the dispatcher into the invoicing module; called at start-up.
void RegistrarLayoutsNotaFiscal();

// A drawn form for an invoice layout code: it draws the invoices (in order) for the printer
// given and answers whether it drew (false: the user cancelled, nothing printed). With
// marcarImpressa its invoices get the printed status ("IM") like the text ones, once, after
// every group went out; otherwise (layout 39) their status is left alone.
using TImpressaoNotasDesenhadas = std::function<bool(int layout, const QList<int> &notas, const QString &impressora)>;
void RegistrarNotaFiscalDesenhada(int layout, TImpressaoNotasDesenhadas imprimir, bool marcarImpressa);

// A text layout for an invoice layout code (layout 2 is installed by RegistrarLayoutsNotaFiscal):
// it writes the invoices (in order) to the destination (a printer queue, or "<Arquivo>" for
// its desktop file) and answers whether it printed. The dispatcher gives it the printer of
// the call or, when left to it, the layout's own (el.elimp; a layout without one is refused
// before anything prints), holds the invoices' row locks across the output and marks them
// once the output was handed over; a failed output marks nothing.
void RegistrarNotaFiscalTexto(int layout, TImpressaoNotasDesenhadas imprimir);
