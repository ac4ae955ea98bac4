#pragma once
// The collection papers' text prints as the finance windows run them: the layouts live in a
// later module (printing/invoice-layouts) and are installed here at start-up; the bytes go
// through one road, EnviarTextoImpressora: a validated queue, or the fixed desktop file
// ("Boleto.txt", "Duplicata.txt", "Promissoria.txt") opened in the desktop's editor.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QString>
#include <functional>

class TDataSet;

// The slips of one bank from the rows (marked "X" in `marca`), and what did not print and why.
struct TBoletosBanco {
    QByteArray dados;
    QStringList avisos;
};
using LayoutBoletos = std::function<TBoletosBanco(TDataSet &, const QString &marca, int banco, int empresa)>;
using LayoutDuplicatas = std::function<QByteArray(const QString &impressora, TDataSet &, int layout, const QString &marca)>;
using LayoutPromissorias = std::function<QByteArray(const QString &impressora, TDataSet &, int layout, const QString &marca)>;

void DefinirLayoutsCobranca(LayoutBoletos boletos, LayoutDuplicatas duplicatas, LayoutPromissorias promissorias);

// The loading guard of the slip print over the typed loading code: "" when it may print,
// otherwise the refusal ("Código "Carregamento" inexistente!" for a code of no loading of the
// company, "Este carregamento foi excluído.", "Este carregamento já foi expedido!"). Empty: no loading.
QString VerificarCarregamentoBoleto(const QString &codigoDigitado, int empresa);

// The printer's set-up before the slips of a bank (draft, condensed, 1/8", 32 lines).
QByteArray PreparacaoBoletos();

// Prints the marked rows ("chk") bank by bank (tcban, tcdes): for each, the slips are laid out
// first; a bank with none to print (no layout, Banco do Brasil without its configuration) opens
// no output and its notices are shown. Otherwise the prompt through `avisar` ("Coloque o Layout
// do "<tcdes>" na impressora e clique "OK""), the notices of refused slips, then that bank's
// slips whole to the port (the file port writes one desktop file per bank, "Boleto_<bank>.txt").
// A spooler refusing one bank is reported and the next banks still print. Returns the files
// written. No bank: "Não existem parcelas a serem impressas!".
QStringList ImprimirBoletosBancos(TDataSet &selecao, const QList<QPair<int, QString>> &bancos, const QString &porta,
                                  const std::function<void(const QString &)> &avisar, int empresa);
// The desktop file of a bank's slips.
QString ArquivoBoletosBanco(int banco);

// Duplicatas of layout 0..3 to the port ("Duplicata.txt" for the file); nothing marked:
// "Não existe nada a ser impresso.". Returns the file written ("" for a queue).
QString ImprimirDuplicatas(TDataSet &selecao, int layout, const QString &marca, const QString &porta);
// Promissory notes (layout 0) to the port ("Promissoria.txt" for the file).
QString ImprimirPromissorias(TDataSet &selecao, int layout, const QString &marca, const QString &porta);
