/*
 * Checks that a date is still open on a cash box and, when it is not, raises an exception carrying
 * both dates.
 */
#include "finance/titles/ExcecaoCaixaFechado.h"

#include "framework/text/Formatos.h"
#include "finance/titles/model/ConexaoServico.h"
#include "framework/business/RotinasCaixa.h"

TExcecaoCaixaFechado TExcecaoCaixaFechado::CriarComDatas(const QDateTime &ultimoFechamento, const QDateTime &lancamento)
{
    return TExcecaoCaixaFechado(QStringLiteral("Data de Lançamento não permitida. Caixa fechado.\r\nUltimo Fechamento:")
                                    + ultimoFechamento.toString(FormatoData) + QStringLiteral("\r\nData Lançamento  :")
                                    + lancamento.toString(FormatoData),
                                ultimoFechamento, lancamento);
}

void VerificarCaixaFechado(int caixa, const QDateTime &data, TBancoDados *banco, int empresa)
{
    if (caixa <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
    const TConexaoServico conexao(banco);
    // Taken before the last closing is read, on the same connection: reading first would leave a
    // gap in which a closing could be recorded unseen.
    conexao.executar(QStringLiteral("select cxcod from cx where cxcod = :0 for key share"), caixa);
    const QDateTime ultimo = UltimoFechamentoCaixa(caixa, conexao.banco(), empresa);
    // Only the day counts; the time in data has no effect.
    if (DataBloqueadaPorFechamento(ultimo, data.date())) throw TExcecaoCaixaFechado::CriarComDatas(ultimo, data);
}
