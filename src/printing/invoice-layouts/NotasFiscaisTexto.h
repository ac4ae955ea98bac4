#pragma once
// The dot-matrix invoice print dispatcher: it selects the invoices of its arguments (every
// value bound), groups them by the layout of their operation and hands each group, in
// ascending code, to the procedure registered for that code (text or drawn); each group is
// printed and marked "IM" in the history of its invoices (the header's status too, on a
// first print) by the one printed-mark routine. The arguments are those of
// TImpressaoNotasTexto (sales/invoicing/ImpressaoNotasTexto.h).
#include "framework/db/FiltroSQL.h"

#include <QByteArray>
#include <functional>
#include <QList>
#include <QMap>
#include <QString>

// The printer argument that asks for the printer before each text layout.
inline const QString ImpressoraEscolhidaNF = QStringLiteral("Escolhe");

int ImprimirNotasFiscaisTexto(const QString &empresa, const TFiltroSQL &carregamento, const TFiltroSQL &pedido, const TFiltroSQL &numero,
                              const TFiltroSQL &serie, const QString &natureza, const QString &impressora, const QString &observacao,
                              const QString &impressas, const QString &statusOculto, int a, int b);

// The statement that selects the invoices (columns nfcod, layout), with its values; exposed
// for the listing benchmark. A first print also takes the invoices its run already claimed
// (TExecucaoImpressaoNF, framework/business/HistoricoNF.h).
TFiltroSQL SelecaoNotasFiscaisTexto(const QString &empresa, const TFiltroSQL &carregamento, const TFiltroSQL &pedido,
                                    const TFiltroSQL &numero, const TFiltroSQL &serie, const QString &natureza,
                                    const QString &impressas, const QString &statusOculto, const QList<int> &reivindicadas = {});

// The generic layout's text of the invoices (in the order given): Latin-1, one page each, a
// form feed after each.
QByteArray TextoNotasFiscais(const QList<int> &notas);

// The draft's layout code: its invoices print as the company's draft (ImprimirRascunhoNF) and
// keep their status; under the series-G rule an outgoing run marks them printed and prints
// the draft only with the draft flag (the last argument).
inline constexpr int LayoutRascunhoNF = 6;

// Whether a layout code without a procedure of its own still prints in the generic text
// layout above (none now: every dot-matrix invoice form has its procedure). Any other code
// without a registered procedure prints nothing and marks nothing: the dispatcher names it.
bool ImprimeNoTextoGenerico(int layout);

// The message after a run that met layout codes without a procedure: each code with the
// numbers and series of its invoices, left unprinted.
QString MensagemLayoutsSemImpressao(const QMap<int, QList<int>> &notasPorLayout);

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

// What a text layout may change of the dispatcher's handling: whether a run to "<Arquivo>"
// marks its invoices (false: the file is written and nothing is marked), the count message
// after its print (none: MensagemNotasImpressas) and a warning read once after each of its
// groups went out (shown when not empty: with the count when interactive, on its own
// otherwise) and what comes after the message (a file the layout opens in the editor only
// once the count was said; run also when nothing is said).
struct TOpcoesNotaFiscalTexto {
    bool marcaNoArquivo = true;
    std::function<QString(int)> mensagem;
    std::function<QString()> aviso;
    std::function<void()> depoisMensagem;
};
void RegistrarNotaFiscalTexto(int layout, TImpressaoNotasDesenhadas imprimir, TOpcoesNotaFiscalTexto opcoes);
