#pragma once
// A carrier's sheet of freight bills (one transport per row, row 1 the header, rows read down
// to the first empty cell of column A) turned into received bills of the logged company: every
// cell is checked first (a refusal names its row and column, nothing written), a bill already
// stored refuses the sheet, and the rows go in one transaction.
#include "purchasing/orders/frete/LeitorPlanilha.h"

#include "framework/core/Decimal.h"

#include <QDate>
#include <functional>

struct TLinhaCFrete {
    int linha = 0;   // the sheet's row
    int numero = 0, destinatario = 0;
    QString frete, cnpjcpf;
    QDate emissao, lancamento;
    Decimal total, base, aliquota, icms, isento;
};

class TImportacaoCFrete {
public:
    TImportacaoCFrete(int empresa, int fornecedor, const QDate &dataLancamento);

    static constexpr const char *Serie = "U";
    static constexpr const char *Modelo = "08";

    // Checks every row; the bills to write, or raises naming the row and column.
    QList<TLinhaCFrete> Conferir(const TPlanilhaLida &planilha) const;
    // Reads the file, checks it, asks (false: nothing done) and writes; the number of bills.
    int Importar(const QString &arquivo, const std::function<bool(const QString &pergunta)> &perguntar);
    QString Pergunta() const;

    // the first business day of the launch month
    QDate PisoLancamento() const;
    QString CFOP() const;

private:
    int m_empresa, m_fornecedor;
    QDate m_data;
};
