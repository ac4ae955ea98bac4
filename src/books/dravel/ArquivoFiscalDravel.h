#pragma once
// The fiscal file the Dravel accounting system imports for a company and a period, headless:
// the electronic fiscal book's "|"-record layout with the program's own records REG2 to REG5.
//
// A generation reads everything in one read-only REPEATABLE READ transaction of its own (an
// invoice committed meanwhile by another session is in every block or in none), checks the
// CFOPs first and writes the file aside, putting it in place only when complete: a refused
// question, a bad input or an error leaves an earlier file of that name untouched.
#include "books/lfpd/GeracaoLFPD.h"

#include <QDate>
#include <QString>
#include <functional>

class TBancoDados;

struct TParametrosDravel {
    int empresa = 0;
    QDate inicio, fim;
    QString pasta;
    int finalidade = 0;        // purpose combo index: 0 "00", 1 "01"
    int natureza = 0;          // 0 Todas, 1 Entradas, 2 Saídas
    // the operation types taken besides the sales, which are always taken
    bool compras = true, outrasEntradas = true, outrasSaidas = true;
    QString outrosCreditos;    // as typed ("150,50")
    QString saldoCredor;       // as typed
    // the supplier of the system (record 0125); empty: the installation settings
    TDadosFornecedorSistema fornecedor;
    // the connection to read on (none: the program's); its own transaction
    TBancoDados *banco = nullptr;
    // the question on the CFOPs missing from the file's list (none given: generated anyway)
    std::function<bool(const QString &mensagem)> confirmarCFOPs;
    // each progress line of the memo
    std::function<void(const QString &linha)> progresso;
    // called after each block is closed, with its letter: tests act between two blocks
    std::function<void(const QString &bloco)> aposBloco;
};

struct TResultadoDravel {
    QString arquivo;
    int linhas = 0;
    bool gerado = false;       // false: the CFOP question was answered No
};

// The folder, "DRAVEL_", the first date "ddmmyyyy", "_", the last date and ".txt".
QString ArquivoDravel(const QString &pasta, const QDate &inicio, const QDate &fim);

// The operation types taken: sales always, then purchases and the other entries and outputs
// ticked.
QStringList TiposOperacaoDravel(const TParametrosDravel &p);

// Writes the file. Raises (Excecao) with a clear message on a bad input or an error; then
// nothing was written under the file's name.
TResultadoDravel GerarArquivoFiscalDravel(const TParametrosDravel &p);
