#include "finance/titles/ExcecaoCaixaFechado.h"

#include "framework/text/Formatos.h"
#include "framework/business/RotinasCaixa.h"

TExcecaoCaixaFechado TExcecaoCaixaFechado::CriarComDatas(const QDateTime &ultimoFechamento, const QDateTime &lancamento)
{
    return TExcecaoCaixaFechado(QStringLiteral("Data de Lançamento não permitida. Caixa fechado.\r\nUltimo Fechamento:")
                                    + ultimoFechamento.toString(FormatoData) + QStringLiteral("\r\nData Lançamento  :")
                                    + lancamento.toString(FormatoData),
                                ultimoFechamento, lancamento);
}

void VerificarCaixaFechado(int caixa, const QDateTime &data)
{
    if (caixa <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
    const QDateTime ultimo = UltimoFechamentoCaixa(caixa);
    if (DataBloqueadaPorFechamento(ultimo, data.date())) throw TExcecaoCaixaFechado::CriarComDatas(ultimo, data);
}
