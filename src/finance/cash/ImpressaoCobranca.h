#pragma once
// The collection papers' text prints as the finance windows run them: the layouts live in a
// later module (printing/invoice-layouts) and are installed here at start-up; the bytes go
// through one road, EnviarTextoImpressora: a validated queue, or the fixed desktop file
// ("Boleto.txt", "Duplicata.txt", "Promissoria.txt") opened in the desktop's editor.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class TDataSet;

using LayoutBoletos = std::function<QByteArray(TDataSet &, const QString &marca, int banco)>;
using LayoutDuplicatas = std::function<QByteArray(const QString &impressora, TDataSet &, int layout, const QString &marca)>;
using LayoutPromissorias = std::function<QByteArray(const QString &impressora, TDataSet &, int layout, const QString &marca)>;

void DefinirLayoutsCobranca(LayoutBoletos boletos, LayoutDuplicatas duplicatas, LayoutPromissorias promissorias);

// The loading guard of the slip print over the typed loading code: "" when it may print,
// otherwise the refusal ("Código "Carregamento" inexistente!" for a code of no loading of the
// company, "Este carregamento foi excluído.", "Este carregamento já foi expedido!"). Empty: no loading.
QString VerificarCarregamentoBoleto(const QString &codigoDigitado, int empresa);

// The printer's set-up before the slips of a bank (draft, condensed, 1/8", 32 lines).
QByteArray PreparacaoBoletos();

// Prints the marked rows ("chk") bank by bank (tcban, tcdes): for each, the prompt through
// `avisar` ("Coloque o Layout do "<tcdes>" na impressora e clique "OK""), then that bank's
// slips to the port (the file port rewrites "Boleto.txt"). Returns the files written.
// No bank: "Não existem parcelas a serem impressas!".
QStringList ImprimirBoletosBancos(TDataSet &selecao, const QList<QPair<int, QString>> &bancos, const QString &porta,
                                  const std::function<void(const QString &)> &avisar);

// Duplicatas of layout 0..3 to the port ("Duplicata.txt" for the file); nothing marked:
// "Não existe nada a ser impresso.". Returns the file written ("" for a queue).
QString ImprimirDuplicatas(TDataSet &selecao, int layout, const QString &marca, const QString &porta);
// Promissory notes (layout 0) to the port ("Promissoria.txt" for the file).
QString ImprimirPromissorias(TDataSet &selecao, int layout, const QString &marca, const QString &porta);
