/*
 * Reads and writes visits and their comments in SQL. Writes open a TTransacaoAtomica and call
 * confirmar last, so an error thrown on the way leaves before confirming; the exception is
 * MarcarRespostaLida, a single statement. A visit counts as open while visitas_data_realizacao is
 * null. A comment moves through two flags, vc_c_lido and vc_r_lida: N/N when written, S/N when
 * answered, S/S once the answer is read, and ComentariosPendentes selects by them.
 */
#include "commercial/visits/ServicosVisitas.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/db/TransacaoAtomica.h"

#include <QSet>

int AgendarVisitasClientes(const QList<int> &clientes, const QDateTime &data, const QString &natureza, const QString &obs, int usuario)
{
    if (clientes.isEmpty()) return 0;
    // Duplicates must go: PostgreSQL rejects an insert whose on conflict update would touch the
    // same row twice. For {7, 7, 9} with an open visit for 9, customer 7 gets a new visit and 9's
    // is moved.
    const QList<int> unicos(QSet<int>(clientes.begin(), clientes.end()).values());
    TTransacaoAtomica t;
    // one statement: every customer or none; a concurrent schedule of the same customer waits
    // on the open-visit index and then moves the visit it inserted
    const int n = ExecutarComando(
        QStringLiteral("insert into visitas (visitas_cliparcod,visitas_data_agendamento,visitas_cod_vendedor,visitas_obs,visitas_tipo,visitas_nat,"
                       "visitas_funparcod) select c, cast(:0 as timestamp), cast(:1 as integer), cast(:2 as text), 'N', cast(:3 as varchar), cast(:4 as integer) from unnest(cast(:5 as integer[])) c order by c "
                       "on conflict (visitas_cliparcod) where visitas_data_realizacao is null do update set "
                       "visitas_data_agendamento=excluded.visitas_data_agendamento, visitas_cod_vendedor=excluded.visitas_cod_vendedor, "
                       "visitas_obs=excluded.visitas_obs, visitas_tipo='N', visitas_nat=excluded.visitas_nat"),
        {data, usuario, obs, natureza.left(1).toUpper(), usuario, ArrayInteirosSQL(unicos)});
    t.confirmar();
    return n;
}

int ReagendarVisitas(const QList<int> &visitas, const QDateTime &data)
{
    if (visitas.isEmpty()) return 0;
    TTransacaoAtomica t;
    // Completed visits are passed over without an error: of codes 4, 5 and 6, with 5 completed, 4
    // and 6 move.
    const int n = ExecutarComando(QStringLiteral("update visitas set visitas_data_agendamento=:0 where visitas_cod = any(cast(:1 as integer[])) "
                                                 "and visitas_data_realizacao is null"),
                                  {data, ArrayInteirosSQL(visitas)});
    t.confirmar();
    return n;
}

void AlterarVisita(const TAlteracaoVisita &a)
{
    // Stops at the first blank field, before the transaction starts, so nothing is written; text
    // made of blanks counts as empty.
    const auto exigir = [](bool vazio, const QString &rotulo) {
        if (vazio) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"") + rotulo + QStringLiteral("\""));
    };
    exigir(a.tipo.trimmed().isEmpty(), QStringLiteral("Tipo"));
    exigir(a.atendimento.trimmed().isEmpty(), QStringLiteral("visitas_atend"));
    exigir(a.natureza.trimmed().isEmpty(), QStringLiteral("visitas_nat"));
    exigir(!a.agendamento.isValid(), QStringLiteral("visitas_data_agendamento"));
    TTransacaoAtomica t;
    ExecutarComando(QStringLiteral("update visitas set visitas_data_agendamento=:0, visitas_tipo=:1, visitas_atend=:2, visitas_nat=:3 where visitas_cod=:4"),
                    {a.agendamento, a.tipo.left(1), a.atendimento.left(1), a.natureza.left(1), a.visita});
    t.confirmar();
}

void ExcluirVisita(int visita)
{
    TTransacaoAtomica t;
    // Comments go first because they point to the visit through vc_visitas_cod; sharing one
    // transaction keeps a failure between the two deletes from leaving the visit without its
    // comments.
    ExecutarComando(QStringLiteral("delete from visita_comentario where vc_visitas_cod = :0"), visita);
    ExecutarComando(QStringLiteral("delete from visitas where visitas_cod = :0"), visita);
    t.confirmar();
}

int IncluirComentarioVisita(int visita, const QString &comentario, int autor)
{
    TTransacaoAtomica t;
    const int id = ValorInteiro(SelecionarValor(
        QStringLiteral("insert into visita_comentario (vc_id,vc_visitas_cod,vc_c_lido,vc_c_usuparcod,vc_c_data,vc_r_lida,vc_comentario) "
                       "values (nextval('seq_visita_comentario'), :0, 'N', :1, localtimestamp(0), 'N', :2) returning vc_id"),
        {visita, autor, comentario}));
    t.confirmar();
    return id;
}

// Answering gives the row a new vc_id, so the caller must go on with the returned one. If 15 is
// answered and the sequence gives 42, id 15 is gone and the text is written to 42.
int ResponderComentarioVisita(int vcId, const QString &resposta, int autor)
{
    TTransacaoAtomica t;
    const int novo = ValorInteiro(SelecionarValor(
        QStringLiteral("update visita_comentario set vc_id=nextval('seq_visita_comentario'), vc_c_lido='S', vc_r_usuparcod=:0, "
                       "vc_r_data=localtimestamp(0) where vc_id=:1 returning vc_id"),
        {autor, vcId}));
    if (novo > 0) ExecutarComando(QStringLiteral("update visita_comentario set vc_resposta = :0 where vc_id = :1"), {resposta, novo});
    t.confirmar();
    return novo;
}

void ExcluirComentarioVisita(int vcId)
{
    TTransacaoAtomica t;
    // Comment and answer share a row, so both go.
    ExecutarComando(QStringLiteral("delete from visita_comentario where vc_id = :0"), vcId);
    t.confirmar();
}

QList<TComentarioPendente> ComentariosPendentes(int usuario)
{
    QList<TComentarioPendente> r;
    if (usuario <= 0) return r;
    // A row can't be in both halves, as one asks for vc_c_lido 'N' and the other for 'S', so union
    // all is enough. The left join keeps comments whose customer has no par row. Descending order
    // in PostgreSQL puts null dates first.
    auto q = AbrirConsulta(QStringLiteral(
        "select 'C' as tipo, vc_id, vc_visitas_cod, visitas_cliparcod, pardes, vc_c_data as data, vc_comentario as texto "
        "from visita_comentario join visitas on visitas_cod = vc_visitas_cod left join par on parcod = visitas_cliparcod "
        "where vc_c_lido = 'N' and (visitas_cod_vendedor = :0 or visitas_cod_vendedor_realizou = :1) "
        "union all "
        "select 'R', vc_id, vc_visitas_cod, visitas_cliparcod, pardes, vc_r_data, vc_resposta "
        "from visita_comentario join visitas on visitas_cod = vc_visitas_cod left join par on parcod = visitas_cliparcod "
        "where vc_r_lida = 'N' and vc_c_lido = 'S' and vc_c_usuparcod = :2 "
        "order by data desc, vc_id desc"),
        {usuario, usuario, usuario});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TComentarioPendente c;
        c.tipo = q->texto(QStringLiteral("tipo"));
        c.vcId = q->inteiro(QStringLiteral("vc_id"));
        c.visita = q->inteiro(QStringLiteral("vc_visitas_cod"));
        c.cliente = q->inteiro(QStringLiteral("visitas_cliparcod"));
        c.nomeCliente = q->texto(QStringLiteral("pardes")).trimmed();
        c.data = q->dataHora(QStringLiteral("data"));
        c.texto = q->texto(QStringLiteral("texto"));
        r << c;
    }
    return r;
}

void MarcarRespostaLida(int vcId)
{
    ExecutarComando(QStringLiteral("update visita_comentario set vc_r_lida='S' where vc_id=:0"), vcId);
}
