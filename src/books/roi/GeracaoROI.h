#pragma once
// The ROI file of a range of days, headless: the outgoing invoices and the customers' returns of
// the company (operations 'GC' or 'C', dated by nfdemi) as records 10, 11, 50, 52, 53, 54, 75
// (when asked) and 90. Everything is read in one read-only REPEATABLE READ snapshot; the number formula and the
// series are bound, never pasted; the file is written aside and put in place only when
// complete, so a failure leaves no file and raises with the database's message.
#include <QDateTime>
#include <QString>
#include <QStringList>

class TBancoDados;

// "A data inicial deve ser anterior ou igual a data final."
QString MensagemDatasROI();

// The purpose (ComboFinalidade): none chosen writes 1.
enum class TFinalidadeROI { Nenhuma = -1, Normal = 0, RetificacaoCorretiva = 1, Cancelamento = 2 };

struct TParametrosROI {
    int empresa = 0;
    QDateTime inicio, fim;     // Dtinicio at 00:00:00, Dtfim at 23:59:59
    QString pasta;
    TFinalidadeROI finalidade = TFinalidadeROI::Nenhuma;
    QString modeloNF = QStringLiteral("01");
    QString modeloNFDev = QStringLiteral("01");
    bool itemTARE = false;     // CheckItemTARE: the stock row's estitem instead of nfiitem
    bool tipo75 = false;       // Check75: records 75 of the products offered in price book 1
    // the number formula (EditNum, already checked) and its condition; the series (EditSerie)
    QString formula;
    bool diferentes = false;   // ComboCond "Diferentes de"
    QString serie;
    // the moment in the file's name (empty: the database server's time)
    QDateTime momento;
    TBancoDados *banco = nullptr;
};

struct TResultadoROI {
    QString arquivo;
    int linhas = 0;
};

// The purpose code written in record 10.
int CodigoFinalidadeROI(TFinalidadeROI finalidade);
// The file: the folder, a separator when it has none, "ROI", the company's CNPJ (as stored, less
// its punctuation), the
// moment "ddMMyyyyhhmmss", ".txt".
QString ArquivoROI(const QString &pasta, const QString &cnpj, const QDateTime &momento);
// The customer class of an invoice's party: 'C' when it is no customer or an ICMS taxpayer
// (clicontricms 'S' or unset), 'F' otherwise.
QChar ClasseClienteROI(bool cliente, const QString &clicontricms);

// Writes the file. Raises (Excecao) with the reason: dates, folder, formula, or the database's
// message; then no file was written.
TResultadoROI GerarArquivoROI(const TParametrosROI &p);
