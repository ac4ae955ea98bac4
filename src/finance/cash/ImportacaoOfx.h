#pragma once
// Bank statements in OFX files (1.x SGML or 2.x XML) read into the statement lines of a bank
// box (cxmvofx). The whole file is read and checked before anything is written: a file that
// is not OFX, has no transactions or holds a transaction without a valid posting date or
// amount is refused with a clear message and writes nothing. The lines then go in one
// transaction under the box's lock; a line already imported for the box (same FITID) is
// skipped, so importing the same file twice adds nothing.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

class TBancoDados;

struct TLinhaOfx {
    QString tipo;        // "C" credit, "D" debit (the sign of TRNAMT)
    QDate data;          // DTPOSTED
    Decimal valor;       // positive
    QString documento;   // CHECKNUM (else REFNUM)
    QString memo;        // MEMO (else NAME)
    QString fitid;
};

// The transactions of the file's contents; raises with the reason when it cannot be used.
QList<TLinhaOfx> LerOfx(const QByteArray &conteudo);
// The same for a file on disk.
QList<TLinhaOfx> LerArquivoOfx(const QString &caminho);

class TImportacaoOfx {
public:
    explicit TImportacaoOfx(TBancoDados *banco = nullptr) : m_banco(banco) {}
    // Imports the file into the company's bank box (cxtipo "BANCO", cxusaofx "S"); returns
    // how many lines were added.
    int Importar(int empresa, int caixa, const QString &caminho);
    int Importar(int empresa, int caixa, const QList<TLinhaOfx> &linhas);

private:
    TBancoDados *m_banco;
};
