/*
 * Refuses an invoicing run by throwing, before anything is billed, when its dates or its generic
 * bank slips do not allow it. Both slip checks count the affected orders in the database, one by
 * order codes and the other by loading, and hand the count to one shared test.
 */
#include "sales/invoicing/ChecagemFaturamento.h"

#include "framework/db/ConsultasSQL.h"

#include <QStringList>

namespace {

const QString MensagemBoletoGenerico =
    QStringLiteral("Selecione uma cobrança boleto vinculada à um banco para os possíveís boletos genéricos.");

// With no generic slip the charge type is not looked at, so a run without one passes with type 0.
void exigirBoleto(int quantidade, int tipoCobrancaBoleto)
{
    if (quantidade > 0 && tipoCobrancaBoleto <= 0) throw ErroCampoFaturamento(MensagemBoletoGenerico, QStringLiteral("EditBol"));
}

} // namespace

// The limits themselves pass: with today the 10th, an issue on the 9th and a departure on the 14th
// are accepted, five days apart, while the 15th is refused.
void ValidarDatasFaturamento(const QDate &emissao, const QDate &saida, const QDate &hoje)
{
    if (saida < hoje) throw Excecao(QStringLiteral("A data de saída não pode ser anterior à data atual."));
    if (emissao < hoje.addDays(-1)) throw Excecao(QStringLiteral("A data de emissão não pode ser anterior à data de ontem."));
    if (saida < emissao) throw Excecao(QStringLiteral("A data de Saída não pode ser anterior à data de Emissão."));
    if (emissao.daysTo(saida) > 5)
        throw Excecao(QStringLiteral("A data de Saída não pode ser cinco dias a mais do que data de Emissão."));
}

// An empty list gives "{}", which matches no order, so the count is 0.
QString ListaInteirosSQL(const QList<int> &codigos)
{
    QStringList partes;
    for (int c : codigos) partes << QString::number(c);
    return QLatin1Char('{') + partes.join(QLatin1Char(',')) + QLatin1Char('}');
}

void ValidarBoletosGenericosPedidos(const QList<int> &pedidos, int tipoCobrancaBoleto)
{
    exigirBoleto(ValorInteiro(SelecionarValor(QStringLiteral("select count(pvcod) from pv join tc on tccod = pvtccod "
                                                             "where tctdoc = 'BO' and (tcban = 0 or tcban is null) "
                                                             "and pvcod = any(cast(:0 as integer[]))"),
                                              ListaInteirosSQL(pedidos))),
                 tipoCobrancaBoleto);
}

void ValidarBoletosGenericosCarregamento(int carregamento, int tipoCobrancaBoleto)
{
    exigirBoleto(ValorInteiro(SelecionarValor(QStringLiteral("select count(pvcod) from pv join tc on tccod = pvtccod "
                                                             "where pvcarcod = :0 and tctdoc = 'BO' and (tcban = 0 or tcban is null)"),
                                              carregamento)),
                 tipoCobrancaBoleto);
}
