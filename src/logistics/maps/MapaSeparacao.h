#pragma once
// The separation map of a loading: the text layouts (0 to 4 and 11, to a printer queue or
// Mapa.txt on the desktop), the dispatcher that prints the company's layout and then marks
// the loading and its orders mapped ("MP"), and the marking itself.
#include <QList>
#include <QString>

class TBancoDados;

// What a text layout did.
enum class TResultadoMapaTexto {
    Impresso,        // the output was written and closed
    Recusado,        // the loading may no longer be mapped; nothing was written
    ErroImpressao,   // the output failed after it was opened (the user is sent to the reprint window)
};

inline const QString MensagemMapaIndisponivel = QStringLiteral("Este carregamento não mais está disponível para mapeamento.");
inline const QString MensagemErroImpressaoMapa =
    QStringLiteral("Erro na Impressão!\r\n1 - Verifique se a impressora está on-line.\r\n2 - Utilize o ambiente de ReImpressão do Mapa de separação.");
inline const QString MensagemProblemaMapeamento = QStringLiteral("Problema no mapeamento! Contate o suporte técnico.");

// Layout 0: a loading, or with a loading code below 1 the orders of the list ("(12,13)").
// The counter and the order approval call it directly with code 0; it marks nothing.
// Errors of the data queries (an empty list, a database error) raise before any output.
// cabecalhoGerenciador: the print manager's map (its heading on the file route).
TResultadoMapaTexto ImprimirMapaSeparacaoLayout0(int empresa, int carregamento, const QString &pedidos, const QString &impressora,
                                                 bool mostrarMensagens, bool cabecalhoGerenciador = false);
TResultadoMapaTexto ImprimirMapaSeparacaoLayout1(int empresa, int carregamento, const QString &impressora, bool mostrarMensagens);
TResultadoMapaTexto ImprimirMapaSeparacaoLayout2(int empresa, int carregamento, const QString &impressora, bool mostrarMensagens);
TResultadoMapaTexto ImprimirMapaSeparacaoLayout3(int empresa, int carregamento, const QString &impressora, bool mostrarMensagens);
TResultadoMapaTexto ImprimirMapaSeparacaoLayout4(int empresa, int carregamento, const QString &impressora, bool mostrarMensagens);
TResultadoMapaTexto ImprimirMapaSeparacaoLayout11(int empresa, int carregamento, const QString &impressora, bool mostrarMensagens);

// Whether conf.confmapcarlay names a layout (0 to 11).
bool LayoutMapaValido(int layout);
// The company's layout (conf.confmapcarlay; null or no row: 0).
int LayoutMapaSeparacao(int empresa);

// Prints the separation map of the loadings (one code for the text layouts, a comma list for
// the drawn ones) or, with no loading, of the orders, in the current company's layout, and
// marks them mapped. The printer choice and the drawing run outside any transaction; the
// marking runs after them in one short transaction of its own, and only when something
// printed. Every failure is shown to the user ("Problema no mapeamento! ...") with nothing
// marked. The caller must not hold an open transaction.
void ImprimirMapaSeparacao(const QString &carregamentos, const QString &pedidos);

// Marks the loadings of the current company "MP" with the history row "Carregamento
// Mapeado." (only a loading without an "MP" row yet; each loading's row is locked first), and
// sets their orders, or with no loading the listed orders, that hold stock to "MP".
// Runs inside the caller's transaction when there is one, else in one of its own.
// banco: another connection (default: the program's).
void MarcarCarregamentoMapeado(const QList<int> &carregamentos, const QList<int> &pedidos, TBancoDados *banco = nullptr);

// A new map of the loading through the print manager ("MAPA_SEP_CAR" with P_CARCOD and
// P_EMP): once the manager reports a printed map, the loading and its orders are marked mapped
// in a short transaction of their own (the manager and its layouts write no status). A
// failure of the marking is shown ("Problema no mapeamento! ...").
void ImprimirMapaCarregamentoGerenciador(int carregamento);
