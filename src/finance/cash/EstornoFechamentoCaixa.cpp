/*
 * Reopens a cash box by moving its closings from cxf to hcxf, from a given day onward. HaEstorno
 * tells whether there is something to reverse, Confirmacao builds the question for the user, and
 * Estornar does the work, repeating the HaEstorno test under its own lock.
 */
#include "finance/cash/EstornoFechamentoCaixa.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "framework/text/Formatos.h"

// The time of day is dropped by the cast, so a closing at 18:30 on the day itself counts.
bool TEstornoFechamentoCaixa::HaEstorno(int caixa, const QDate &desde) const
{
    return TConexaoServico(m_banco)
               .valor(QStringLiteral("select count(*) from cxf where cast(cxfdfech as date) >= :0 and cxfcxcod = :1 and cxfcxempparcod = :2"),
                      QVariantList{desde, caixa, EmpresaAtual})
               .toInt() > 0;
}

QString TEstornoFechamentoCaixa::Confirmacao(const QDate &desde)
{
    return QStringLiteral("Atenção! O estorno deste fechamento se estenderá progressivamente pelas datas posteriores a ") + desde.toString(FormatoData) +
           QStringLiteral(", ou seja, tudo que foi fechado posteriormente será estornado também.\r\nDeseja realmente realizar o estorno do fechamento "
                          "deste caixa?");
}

int TEstornoFechamentoCaixa::Estornar(int caixa, const QDate &desde)
{
    if (caixa <= 0) throw Excecao(QStringLiteral("Informe o número do Caixa!"));
    const TConexaoServico conexao(m_banco);
    TTransacaoServico transacao(conexao, this);
    // This lock comes before the check: a second run for the same box waits here, then finds no
    // closing left and is refused. It also conflicts with the "for key share" that
    // TEstornoBaixaLado takes on the box.
    conexao.executar(QStringLiteral("select cxcod from cx where cxcod = :0 for update"), caixa);
    if (!HaEstorno(caixa, desde)) throw Excecao(QStringLiteral("Não há estorno para ser realizado!"));
    // The copy must precede the delete and use the same three conditions; otherwise closings would
    // vanish without a trace in hcxf.
    conexao.executar(QStringLiteral("insert into hcxf (hcxfcxempparcod, hcxfcxcod, hcxfdlanc, hcxfdfech, hcxfsaldo, hcxffunparcod, hcxffun_estornou,"
                                    " hcxfdata_estorno)"
                                    " select cxfcxempparcod, cxfcxcod, cxfdlanc, cxfdfech, cxfsaldo, cxffunparcod, :0, now() from cxf"
                                    " where cast(cxfdfech as date) >= :1 and cxfcxcod = :2 and cxfcxempparcod = :3"),
                     QVariantList{ParceiroUsuarioLogado, desde, caixa, EmpresaAtual});
    const int n = conexao.executar(QStringLiteral("delete from cxf where cast(cxfdfech as date) >= :0 and cxfcxcod = :1 and cxfcxempparcod = :2"),
                                   QVariantList{desde, caixa, EmpresaAtual});
    transacao.confirmar();
    return n;
}
