/*
 * Finds the loadings whose manifests are due and passes print requests to a printing function
 * installed from elsewhere. The installed function lives in one static object shared by
 * DefinirImpressaoRomaneiosTexto and ImprimirRomaneiosTexto, so installation must come before the
 * first print. The two queries do not depend on it.
 */
#include "sales/invoicing/RomaneiosFaturamento.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

namespace {

ImpressaoRomaneiosTexto &impressaoRomaneiosInstalada()
{
    // Built on the first call, so it exists whichever caller comes first. It starts empty, which
    // is what the print routine tests for.
    static ImpressaoRomaneiosTexto impressao;
    return impressao;
}

} // namespace

void DefinirImpressaoRomaneiosTexto(ImpressaoRomaneiosTexto impressao) { impressaoRomaneiosInstalada() = std::move(impressao); }

void ImprimirRomaneiosTexto(const QList<int> &carregamentos, const QString &porta, bool simples)
{
    if (!impressaoRomaneiosInstalada())
        throw Excecao(QStringLiteral("A impressão dos romaneios de entrega não está disponível nesta versão do Zorvane."));
    impressaoRomaneiosInstalada()(carregamentos, porta, simples);
}

QList<int> CarregamentosFaturamentoDiario(int empresa, const QDate &inicio, const QDate &fim)
{
    // Using exists keeps a loading with several 'FT' rows to one line. The cast to date includes
    // the whole last day: a row at 23:50 on fim counts. The hiding row is sought on any date, not
    // just in the period. The 'EF' after the union serves a company without a conf row. The
    // company is bound twice because :3 comes after the dates.
    auto c = AbrirConsulta(QStringLiteral("select carcod from car where carempparcod = :0 and carsta <> 'EX' "
                                          "and exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod "
                                          "and carscarsta = 'FT' and cast(carsdhi as date) between :1 and :2) "
                                          "and not exists (select 1 from cars where carscarcod = carcod and carscarempparcod = carempparcod "
                                          "and carscarsta = (select case when confportaria = 'S' then 'AT' else 'EF' end from conf "
                                          "where confempparcod = :3 union all select 'EF' limit 1)) "
                                          "order by carcod"),
                           {empresa, inicio, fim, empresa});
    QList<int> codigos;
    for (; !c->eof(); c->proximo()) codigos << c->valor(0).toInt();
    return codigos;
}

bool LayoutRomaneioSimples(int empresa)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select conflayoutrom from conf where confempparcod = :0"), empresa)) == 1;
}
