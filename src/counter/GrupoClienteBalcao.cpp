/*
 * Gathers the overdue titles of all customers that share one customer's group code, and writes a
 * block over that same set of customers. The caller loads the pendencies first: the result carries
 * the group code and description that the proposed note is built from, and the same code then goes
 * to the block. Nothing is kept between the calls. The block tests only the group code, so the
 * company's setting is a separate question for the caller to ask.
 */
#include "counter/GrupoClienteBalcao.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

QString TPendenciasGrupoCliente::ObservacaoBloqueio() const
{
    // The description goes in last, so a "%1" inside it stays as typed; the code before it is a
    // number and brings no marker of its own.
    return QStringLiteral("Cliente bloqueado devido à pendência financeira no grupo: \"%1 - %2\"").arg(grupo).arg(descricao);
}

TPendenciasGrupoCliente CarregarPendenciasGrupoCliente(int cliente, int empresa)
{
    TPendenciasGrupoCliente r;
    // A null group reads as 0 and ends the load with no titles and an empty description.
    r.grupo = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(cli_cg_codigo, 0) from cli where cliparcod = :0"), cliente));
    if (r.grupo <= 0) return r;
    // The company given supplies only the tolerance, so titles of other companies come in too,
    // each with the interest rules of its own company. With a tolerance of 5, a title due 5 days
    // ago enters and one due 4 days ago does not; a null tolerance counts as 0 and takes titles
    // due today. The left joins keep a title for which f_calc_juros returns nothing, with interest
    // 0 and its face value as the amount.
    auto q = AbrirConsulta(
        QStringLiteral("select g.cg_codigo, g.cg_descricao, p.parcod, p.pardes, coalesce(c.clibloq, 'N') as clibloq, "
                       "coalesce(c.clibloqobs, '') as clibloqobs, d.docdlan, d.docdvenc, coalesce(d.docsta, '') as docsta, "
                       "coalesce(t.tctdoc, '') as tctdoc, coalesce(d.docv, 0) as docv, greatest(current_date - d.docdvenc::date, 0) as atraso, "
                       "coalesce(j.fcalcjurosvljuros, 0) as juros, coalesce(m.fcalcjurosvljuros, coalesce(d.docv, 0)) as montante, "
                       "coalesce(d.docbancod, 0) as docbancod, coalesce(d.docag, '') as docag, coalesce(d.doccc, '') as doccc "
                       "from doc d join par p on p.parcod = d.docdevparcod join cli c on c.cliparcod = d.docdevparcod "
                       "join cliente_grupo g on g.cg_codigo = c.cli_cg_codigo join conf f on f.confempparcod = :0 "
                       "left join tc t on t.tccod = d.doctccod "
                       "left join lateral f_calc_juros(d.docempparcod, d.docdvenc::date, coalesce(d.docv, 0), 'J', current_date) j on true "
                       "left join lateral f_calc_juros(d.docempparcod, d.docdvenc::date, coalesce(d.docv, 0), 'M', current_date) m on true "
                       "where d.docsta in ('AN', 'LA', 'DD', 'DR', 'RE', 'EP', 'PT') and g.cg_codigo = :1 "
                       "and current_date - d.docdvenc::date >= coalesce(f.confdiasatraso, 0) "
                       "order by d.docdvenc, d.doccod"),
        {empresa, r.grupo});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        if (r.titulos.empty()) r.descricao = q->texto(QStringLiteral("cg_descricao")).trimmed();
        TTituloGrupoCliente t;
        t.cliente = q->inteiro(QStringLiteral("parcod"));
        t.nome = q->texto(QStringLiteral("pardes"));
        t.bloqueado = q->texto(QStringLiteral("clibloq")).trimmed() == QLatin1String("S");
        t.observacaoBloqueio = q->texto(QStringLiteral("clibloqobs"));
        t.titulo = LinhaExtratoBalcao(*q);
        r.titulos.push_back(t);
    }
    return r;
}

bool BloqueioGrupoClienteHabilitado(int empresa)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select confbloqgrupocliente from conf where confempparcod = :0"), empresa)).trimmed()
           == QLatin1String("S");
}

void BloquearGrupoCliente(int grupo, const QString &observacao)
{
    // 0 is what the load returns for a customer without group; let through, it would block whoever
    // has 0 stored as group.
    if (grupo <= 0) throw Excecao(QStringLiteral("Cliente sem grupo."));
    // Members without overdue titles are blocked as well, and the note of a customer already
    // blocked is replaced.
    ExecutarComando(QStringLiteral("update cli set clibloq = :0, clibloqobs = :1 where cli_cg_codigo = :2"), {QStringLiteral("S"), observacao, grupo});
}
