/*
 * Composes the support desk's visit SELECTs as text together with an ordered list of bound values,
 * and adds a few small lookups on visits and their comments. Both builders append a fragment and
 * then its value, and take each placeholder's number from the current size of the list, so text
 * and list have to grow in the same order. The filter's values travel as parameters; what is
 * spliced into the text are column names and conditions chosen here. The builders return their
 * statement unopened, while VisitaDoPedidoApoio and AutorComentarioApoio query the database at
 * once.
 */
#include "desk/AgendaApoio.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/output/LayoutTexto.h"

namespace {

QDateTime inicioDia(const QDate &d) { return QDateTime(d, QTime(0, 0, 0)); }
QDateTime fimDia(const QDate &d) { return QDateTime(d, QTime(23, 59, 59)); }

// A code other than N, R or P, or a null one, shows as an empty type.
const QString kTipo = QStringLiteral("cast(case when visitas_tipo='N' then 'Normal' when visitas_tipo='R' then 'Retorno' "
                                     "when visitas_tipo='P' then 'Pós Venda' else '' end as varchar(15)) as tipo");
// A null visitas_tentativa falls into the else branch and reads 'Não'.
const QString kTentativa = QStringLiteral("cast(case when visitas_tentativa = 'S' then 'Sim' else 'Não' end as varchar(3)) as tentativa");

} // namespace

// Without a city the dates become :0 and :1, the operator :2 and an area :3. With a city it takes
// :0 and the rest move up by one, so no number may be written as a constant.
TConsultaApoio MontarAgendaApoio(const TFiltroAgendaApoio &f)
{
    TConsultaApoio c;
    c.sql = QStringLiteral("select cast(visitas_data_agendamento as date) as data_agendamento, p.parcod as cliente, p.pardes as razao, visitas_cod, ") + kTipo
            + QStringLiteral(", visitas_data_realizacao, visitas_cod_vendedor_realizou, v.pardes as vendedor_realizou, visitas_cod_pedido, "
                             "cast(visitas_obs as varchar(254)) as obs, visitas_dlan, visitas_nat, ")
            + kTentativa + QStringLiteral(", visitas_cod_vendedor from cli join par p on cliparcod=p.parcod ");
    if (f.cidade > 0) {
        // The size is read before the value is appended, which makes it the index the value is
        // about to get.
        c.sql += QStringLiteral("join mun on muncod = p.parmuncod and muncod = :%1 ").arg(c.parametros.size());
        c.parametros << f.cidade;
    }
    const QString coluna = f.realizadas ? QStringLiteral("visitas_data_realizacao") : QStringLiteral("visitas_data_agendamento");
    // Two values follow this fragment, hence size and size + 1. The "and" conditions added from
    // here on extend the ON clause of this join.
    c.sql += QStringLiteral("join visitas on cliparcod=visitas_cliparcod and %1 between :%2 and :%3 ")
                 .arg(coluna)
                 .arg(c.parametros.size())
                 .arg(c.parametros.size() + 1);
    c.parametros << inicioDia(f.inicio) << fimDia(f.fim);
    // A realised visit belongs to the seller who made it, a pending one to the seller it is
    // scheduled for.
    c.sql += (f.realizadas ? QStringLiteral("and visitas_data_realizacao is not null and visitas_cod_vendedor_realizou = :%1 ")
                           : QStringLiteral("and visitas_data_realizacao is null and visitas_cod_vendedor = :%1 "))
                 .arg(c.parametros.size());
    c.parametros << f.operador;
    if (f.area > 0) {
        c.sql += QStringLiteral("and cli_av_codigo = :%1 ").arg(c.parametros.size());
        c.parametros << f.area;
    }
    if (f.grupo > 0) {
        c.sql += QStringLiteral("and cli_cg_codigo = :%1 ").arg(c.parametros.size());
        c.parametros << f.grupo;
    }
    // This join ends the ON clause of visitas, so new filters must be added above it. It is a left
    // join because a pending visit may have no realising seller and must still be listed.
    c.sql += QStringLiteral("left join par v on v.parcod=visitas_cod_vendedor_realizou order by ")
             + (f.realizadas ? QStringLiteral("visitas_data_realizacao desc, razao") : QStringLiteral("visitas_data_agendamento, razao"));
    return c;
}

TConsultaApoio MontarProspectApoio(const TFiltroProspectApoio &f)
{
    TConsultaApoio c;
    c.sql = QStringLiteral("select cast(visitas_data_agendamento as date) as data_agendamento, p.parcod as cliente, p.pardes as razao, visitas_cod, ") + kTipo
            + QStringLiteral(", visitas_cod_vendedor, v.pardes as vendedor, visitas_data_realizacao, visitas_cod_vendedor_realizou, "
                             "r.pardes as vendedor_realizou, visitas_cod_pedido, cast(visitas_obs as varchar(254)) as obs, visitas_dlan, "
                             "coalesce((select cast(vrc_qtde as numeric(14,4)) from visitas_realizadas_cli where vrc_cliparcod = cliparcod), 0) "
                             "as qtdev, visitas_nat, ")
            + kTentativa + QStringLiteral(" from cli join par p on cliparcod=p.parcod and (p.parsit<>'I') and cli_av_codigo = 1 ");
    if (f.cidade > 0) {
        // The city is compared with climuncodent here, while the agenda compares it with
        // p.parmuncod.
        c.sql += QStringLiteral("join mun on muncod = climuncodent and muncod = :%1 ").arg(c.parametros.size());
        c.parametros << f.cidade;
    }
    c.sql += QStringLiteral("join visitas on cliparcod=visitas_cliparcod ");
    if (f.vendedor > 0) {
        c.sql += (f.realizadas ? QStringLiteral("and visitas_cod_vendedor_realizou = :%1 ") : QStringLiteral("and visitas_cod_vendedor = :%1 "))
                     .arg(c.parametros.size());
        c.parametros << f.vendedor;
    }
    // Indexed by the value of DataProspectApoio, so the entries must keep the order of that enum.
    static const char *const colunas[] = {"visitas_dlan", "visitas_data_agendamento", "visitas_data_realizacao"};
    const QString coluna = QString::fromLatin1(colunas[int(f.data)]);
    c.sql += QStringLiteral("and %1 between :%2 and :%3 ").arg(coluna).arg(c.parametros.size()).arg(c.parametros.size() + 1);
    c.parametros << inicioDia(f.inicio) << fimDia(f.fim);
    // Pending visits searched by realisation date give an empty list: the range needs the date
    // filled and this condition needs it null.
    c.sql += f.realizadas ? QStringLiteral("and (visitas_data_realizacao is not null) ") : QStringLiteral("and (visitas_data_realizacao is null) ");
    // the realised visits of each listed customer: the count the visits' triggers keep, one row
    // a customer (select list)
    c.sql += QStringLiteral("left join par v on v.parcod=visitas_cod_vendedor left join par r on r.parcod=visitas_cod_vendedor_realizou order by ")
             + coluna + QStringLiteral(", razao");
    return c;
}

const QString &SQLHistoricoVisitasApoio()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The inner join leaves out visits whose realising seller matches no party.
    static const QString sql = QStringLiteral(
        "select visitas_cod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor_realizou, visitas_cod_pedido, visitas_obs, "
        "vend_reali.pardes as vend_realizou, cast(case when visitas_nat = 'I' then 'Interna' else 'Externa' end as varchar(20)) as natureza, "
        "cast(case when visitas_tentativa = 'S' then 'Sim' else 'Não' end as varchar(3)) as tentativa, visitas_cod_vendedor "
        "from visitas join par as vend_reali on visitas_cliparcod=:0 and visitas_cod_vendedor_realizou=vend_reali.parcod "
        "where visitas_data_realizacao is not null order by visitas_data_realizacao desc");
    return sql;
}

const QString &SQLComentariosVisitaApoio()
{
    static const QString sql = QStringLiteral(
        "select vc_id,vc_visitas_cod,vc_c_lido,vc_c_usuparcod,vc_c_data,vc_r_lida,vc_r_usuparcod,vc_r_data,vc_comentario,vc_resposta "
        "from visita_comentario where vc_visitas_cod = :0 order by vc_id desc");
    return sql;
}

int VisitaDoPedidoApoio(int pedido)
{
    if (pedido <= 0) return 0;
    // An order may have several visits; the highest visitas_cod is taken as the latest.
    return ValorInteiro(SelecionarValor(QStringLiteral("select visitas_cod from visitas where visitas_cod_pedido=:0 order by visitas_cod desc limit 1"), pedido));
}

QString AutorComentarioApoio(int autor, const QDateTime &data)
{
    if (autor < 1) return {};
    const QString nome = ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod =:0"), autor)).trimmed();
    // An invalid date is passed on as empty text, so the column keeps its width and the line its
    // layout.
    return QStringLiteral("De: ") + AlinharTexto(nome, 13, QStringLiteral("e"), true)
           + AlinharTexto(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString(), 11, QStringLiteral("d"), true);
}

// Blanks around the code are ignored, but a lower-case "e" does not count as external.
bool VisitaExternaApoio(const QString &natureza) { return natureza.trimmed() == QLatin1String("E"); }
