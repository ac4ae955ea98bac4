#include "logistics/fleet/ConsultasPortaria.h"

namespace {
// The loadings still expected at the gate, of the company ":1".
const QString kCarregamentoPendentePortaria =
    QStringLiteral(" c.carempparcod = :1 and (c.carportariaentradahorariolan is null or c.carportariasaidahorariolan is null) ");

const QString kColunasOcorrenciaPortaria = QStringLiteral(
    " o.portocorrdes as \"Descricao\", o.portocorrveicod as \"Cod_Vei\", v.veides as \"Veiculo\", o.portocorrmotparcod as \"Cod_Motorista\","
    " m.pardes as \"Nome_Motorista\", s.servportcod as \"Cod_Servico\", s.servportdes as \"Descricao_Servico\","
    " s.servportvl as \"Valor_Servico\", o.portocorrempparcod as \"Cod_Empresa\", e.pardes as \"Nome_Empresa\","
    " p.portcod as \"Cod_Portaria\", p.portsaidahorario as \"Dt_Saida\""
    " from portariaocorr o left join vei v on v.veicod = o.portocorrveicod left join par m on m.parcod = o.portocorrmotparcod"
    " left join servicoportaria s on s.servportcod = o.portocorrservportcod left join par e on e.parcod = o.portocorrempparcod"
    " left join portaria p on p.portportocorrcod = o.portocorrcod and p.porttipooper = 'S' ");
} // namespace

const QString SQLDescricaoCarregamentoPortaria = QStringLiteral(
    "select c.carnum, c.carcadhorario, t.valor, c.carveicod, v.veides, c.carmotparcod, m.pardes, c.carsta, t.pedidos, t.peso, t.volume,"
    " (select max(p.portcod) from portaria p where p.porttipooper = 'C' and p.portcarcod = c.carcod) as portcod"
    " from car c"
    " join lateral (select coalesce(sum(o.pvvltotalatecar), 0) as valor, count(*) as pedidos, coalesce(sum(o.peso), 0) as peso,"
    " coalesce(sum(o.volume), 0) as volume"
    " from (select pv.pvcod, pv.pvvltotalatecar, sum(u.uvepesobruto * i.pviqtdeatecar) as peso, sum(u.uvevolume * i.pviqtdeatecar) as volume"
    " from pv join pvi i on i.pvipvcod = pv.pvcod join uve u on u.uveprocod = i.pviprocod and u.uvecod = i.pviuvecod"
    " where pv.pvcarcod = c.carcod and i.pviqtdeatecar > 0 group by pv.pvcod, pv.pvvltotalatecar) o) t on t.pedidos > 0"
    " left join vei v on v.veicod = c.carveicod left join par m on m.parcod = c.carmotparcod"
    " where c.carcod = :0 and")
    + kCarregamentoPendentePortaria;

// The loaded order line is looked up per loading (a lateral row, "limit 1"), newest loading
// first: the planner would otherwise join every order line of the company before the limit.
// The typed code is tested inside that lateral row, where it only reads the loading's own
// columns: the server gates the line lookup with it and does not count it when sizing the
// list, so the plan (walk the pending loadings newest first) is the same whatever the typed
// text, and the session keeps one plan instead of planning the list again at every key. The
// vehicle and the driver are read for the listed rows only (not at all for a loading without
// one: the registers are small tables the server reads whole for a code it cannot find), and
// their expressions stay in the select list under their column names, so the search dialog can
// still search and sort by any column (its condition goes where "like :0" stands).
const QString SQLListaCarregamentosPortaria =
    QStringLiteral("select c.carcod, c.carnum, c.carcadhorario, c.carsta, c.carveicod,"
                   " case when c.carveicod is not null then (select v.veides from vei v where v.veicod = c.carveicod) end as veides,"
                   " c.carmotparcod,"
                   " case when c.carmotparcod is not null then (select m.pardes from par m where m.parcod = c.carmotparcod) end as pardes"
                   " from car c"
                   " cross join lateral (select 1 from pv join pvi i on i.pvipvcod = pv.pvcod join uve u on u.uveprocod = i.pviprocod"
                   " and u.uvecod = i.pviuvecod where cast(c.carcod as varchar(254)) like :0 and pv.pvcarcod = c.carcod"
                   " and i.pviqtdeatecar > 0 limit 1) linha"
                   " where")
    + kCarregamentoPendentePortaria + QStringLiteral(" order by c.carcod desc, c.carcadhorario limit 50");

const QString SQLDescricaoOcorrenciaPortaria =
    QStringLiteral("select") + kColunasOcorrenciaPortaria + QStringLiteral("where o.portocorrcod = :0 and o.portocorrempparcod = :1");

const QString SQLListaOcorrenciasPortaria = QStringLiteral("select o.portocorrcod as \"Codigo\",") + kColunasOcorrenciaPortaria
                                            + QStringLiteral("where cast(o.portocorrcod as varchar(254)) like :0 and o.portocorrempparcod = :1"
                                                             " order by o.portocorrcod limit 50");
