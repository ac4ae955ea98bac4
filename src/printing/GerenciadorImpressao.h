#pragma once
// What the print manager does apart from its window: the layouts configured for an operation
// key (gerimpr of the operacaogerimpr row whose key matches exactly), which of them starts
// selected, the report parameter text with the user's party, and printing one layout: a text
// row runs the key's built-in layout (or the routine a module registered for the key), a
// report row ("J") the drawn page registered under its file name (preview, a PDF on the
// desktop or the printer), else the key's own drawn routine, else the report viewer.
#include "printing/RegistroImpressao.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TLayoutImpressao {
    int codigo = 0;          // gerimprcodigo
    int operacao = 0;        // gerimpropgerimprcodigo
    QString relatorio;       // shown to the user
    QString arquivo;         // report or drawn page name; the layout key of a text row
    QString tipo;            // "J" report/drawn page, "M" text
    QString padrao;          // "S" starts selected
    QString sigla;           // the operation key
    bool relatorioServidor() const { return tipo == QLatin1String("J"); }
};

// The rows of the key, in the order of their codes.
QList<TLayoutImpressao> LayoutsImpressao(const QString &operacao);
// The layouts of the operation by its code (its register window), in code order.
QList<TLayoutImpressao> LayoutsDaOperacao(int operacao);
// The row that starts selected: the first "S", else the last; -1 without rows.
int LayoutPadrao(const QList<TLayoutImpressao> &layouts);

// "Formato de Saída": captions and the report formats they ask for.
QStringList FormatosSaida();
// The report format (TFormatoRelatorio) of an item of "Formato de Saída".
int FormatoRelatorioSaida(int item);
// The viewer's format text of an item: "VIS", "XLS", "PDF", "TXT", "CSV", "HTML", "DOCX", "IMPR".
QString FormatoTextoSaida(int item);
// The pairs a report row hands the viewer: the caller's, decoded as ParametroURL encodes them,
// in order, then "P_USU=<code>" (the caller's own P_USU gives way; none when the user has no
// party row).
QStringList ParesRelatorioServidor(const QString &parametros);
inline constexpr int SaidaPDF = 2;

// The report parameter text "Exibe parametros" shows: the pairs ParesRelatorioServidor hands
// the viewer, in their order, each followed by a blank: "P_PVCOD=5" -> "P_PVCOD=5 P_USU=7 ".
QString ParametrosRelatorio(const QString &parametros);

// Prints the layout with the caller's parameter text; true when something printed. Bad
// parameters, a missing viewer or an output failure raise a message (the window stays).
bool ImprimirLayoutImpressao(const TLayoutImpressao &layout, const QString &parametros, int itemFormato);

inline const QString MensagemSelecioneLayout = QStringLiteral("Selecione um layout de impressão");
inline const QString MensagemArquivoGerado = QStringLiteral("Arquivo gerado com sucesso na sua Área de trabalho.");
