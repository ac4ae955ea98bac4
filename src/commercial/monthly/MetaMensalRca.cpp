/*
 * Loads and stores monthly goals per business and derives the daily goals from them. Reading goes
 * from SQLMetasNegocio, which shapes one query for three business kinds, to LerMetasNegocio;
 * saving goes through GravarMetasMensais, which has MetasDiarias split each business with
 * DividirPorDias. Premium types travel as the letters P and V, and two small functions translate
 * them for display. No state is kept between calls, so the caller passes the same kind when
 * reading and when saving.
 */
#include "commercial/monthly/MetaMensalRca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

// An aggregate without group by returns one row even when nothing matches, so a company with no
// conf row gets kind 0; with several rows the highest kind wins.
int TipoMetaNegocioEmpresa(int empresa)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(max(conf_tipo_meta), 0) from conf where confempparcod = :0"), empresa));
}

// The kinds differ only in table, columns and order, and the shared aliases let LerMetasNegocio
// read them alike. The goal's conditions sit in the on clause of the left join: in a where clause
// they would drop the businesses that have no goal yet.
QString SQLMetasNegocio(int tipoMeta)
{
    QString codigo, descricao, negocios, ordem;
    switch (tipoMeta) {
    case 0:
        codigo = QStringLiteral("empparcod");
        descricao = QStringLiteral("pardes");
        negocios = QStringLiteral("from emp join par on parcod = empparcod ");
        ordem = QStringLiteral("order by pardes");
        break;
    case 1:
        codigo = QStringLiteral("deppcod");
        descricao = QStringLiteral("deppdes");
        negocios = QStringLiteral("from depp ");
        ordem = QStringLiteral("order by deppdes");
        break;
    case 2:
        codigo = QStringLiteral("distri_cod");
        descricao = QStringLiteral("distri_des");
        negocios = QStringLiteral("from distri ");
        ordem = QStringLiteral("order by distri_des");
        break;
    default:
        return {};
    }
    // the business list's own condition goes after the join of the goals
    const QString condicao = tipoMeta == 2 ? QStringLiteral("where exists (select 1 from forn where forn_distri_cod = distri_cod) ") : QString();
    // With distinct, PostgreSQL sorts only by selected expressions, so each kind's order must name
    // its own description column.
    return QStringLiteral("select distinct ") + codigo + QStringLiteral(" as codigo_mestre,") + descricao + QStringLiteral(" as descricao_mestre,\n") +
           QStringLiteral("       mrd_rcaparcod, mrd_mestre_cod, mrd_tipo_meta, mrd_mes,mrd_ano,\n"
                          "       mrd_qtde_diasuteis, mrd_fat_valor, mrd_fat_tipo_premio,mrd_fat_premio,\n"
                          "       mrd_mix_valor, mrd_mix_tipo_premio, mrd_mix_premio,\n"
                          "       case mrd_fat_tipo_premio when 'P' then 'Percentual' when 'V' then 'Valor' else '' end as fat_tipo_premio_des,\n"
                          "       case mrd_mix_tipo_premio when 'P' then 'Percentual' when 'V' then 'Valor' else '' end as mix_tipo_premio_des\n") +
           negocios + QStringLiteral("left join metarcadistri on ") + codigo +
           QStringLiteral(" = mrd_mestre_cod and\n"
                          "               mrd_rcaparcod =:0 and mrd_mes =:1 and mrd_ano =:2 and mrd_tipo_meta =:3 \n") +
           condicao + ordem;
}

QList<TMetaNegocio> LerMetasNegocio(int tipoMeta, int rca, int mes, int ano)
{
    QList<TMetaNegocio> r;
    const QString sql = SQLMetasNegocio(tipoMeta);
    if (sql.isEmpty()) return r;
    // The values follow the marks of the query, month before year, while GravarMetasMensais takes
    // the year first.
    auto q = AbrirConsulta(sql, {rca, mes, ano, tipoMeta});
    for (; !q->eof(); q->proximo()) {
        TMetaNegocio m;
        m.codigo = q->inteiro(QStringLiteral("codigo_mestre"));
        m.descricao = q->texto(QStringLiteral("descricao_mestre"));
        m.fatValor = q->decimal(QStringLiteral("mrd_fat_valor"));
        // Trimmed because the letter is compared exactly later: a padded P would match neither
        // type.
        m.fatTipoPremio = q->texto(QStringLiteral("mrd_fat_tipo_premio")).trimmed();
        m.fatPremio = q->decimal(QStringLiteral("mrd_fat_premio"));
        m.mixValor = q->decimal(QStringLiteral("mrd_mix_valor"));
        m.mixTipoPremio = q->texto(QStringLiteral("mrd_mix_tipo_premio")).trimmed();
        m.mixPremio = q->decimal(QStringLiteral("mrd_mix_premio"));
        r << m;
    }
    return r;
}

QString DescricaoTipoPremio(const QString &tipo)
{
    if (tipo == QLatin1String("P")) return QStringLiteral("Percentual");
    if (tipo == QLatin1String("V")) return QStringLiteral("Valor");
    return {};
}

QString TipoPremioDaDescricao(const QString &descricao)
{
    return descricao == QLatin1String("Percentual") ? QStringLiteral("P") : QStringLiteral("V");
}

// For 100.00 over 3 days the share is 33.33; two days take it, and the last takes 100.00 - 66.66 =
// 33.34. With 0.10 over 20 days the share truncates to 0.00 and the last day takes all 0.10. One
// day skips the loop and gets the whole amount; zero or fewer days give an empty list, which also
// avoids the division.
QList<Decimal> DividirPorDias(const Decimal &total, int dias)
{
    QList<Decimal> r;
    if (dias <= 0) return r;
    const Decimal parte = (total / Decimal(dias)).truncado(2);
    Decimal soma;
    for (int i = 0; i < dias - 1; ++i) {
        r << parte;
        soma += parte;
    }
    r << total.arredondado(2) - soma;
    return r;
}

QList<TMetaDia> MetasDiarias(const TMetaNegocio &m, int ano, int mes, const QList<int> &diasUteis)
{
    const int n = int(diasUteis.size());
    const QList<Decimal> fat = DividirPorDias(m.fatValor, n), mix = DividirPorDias(m.mixValor, n);
    const QList<Decimal> fatPremio = DividirPorDias(m.fatPremio, n), mixPremio = DividirPorDias(m.mixPremio, n);
    QList<TMetaDia> r;
    for (int i = 0; i < n; ++i) {
        TMetaDia d;
        d.data = QDate(ano, mes, diasUteis[i]);
        d.fatValor = fat[i];
        d.mixValor = mix[i];
        // Over 20 days, a premium of 5 with type P stays 5 on each day, while 200.00 with type V
        // becomes 10.00 a day. A blank type is split like V.
        d.fatPremio = m.fatTipoPremio == QLatin1String("P") ? m.fatPremio : fatPremio[i];
        d.mixPremio = m.mixTipoPremio == QLatin1String("P") ? m.mixPremio : mixPremio[i];
        r << d;
    }
    return r;
}

// The checks run in the order of the returned codes, which Selecionar uses to choose the field to
// focus. It also tests the message for emptiness, so success must clear it.
int ValidarSelecaoMetaMensal(int ano, int mes, int rca, QString &mensagem)
{
    if (ano < 1583 || ano > 9999) {
        mensagem = QStringLiteral("Insira um Ano válido.");
        return 1;
    }
    if (mes <= 0 || mes > 12) {
        mensagem = QStringLiteral("Selecione um Mês válido.");
        return 2;
    }
    if (rca <= 0) {
        mensagem = QStringLiteral("Selecione um R.C.A. válido.");
        return 3;
    }
    mensagem.clear();
    return 0;
}

void GravarMetasMensais(const void *dono, int rca, int ano, int mes, int tipoMeta, const QList<int> &diasUteis,
                        const QList<TMetaNegocio> &metas)
{
    const QDate primeiro(ano, mes, 1);
    // Going through the next month finds the last day whatever the length: 2024-02-01 gives
    // 2024-03-01, then 2024-02-29.
    const QDate ultimo = primeiro.addMonths(1).addDays(-1);
    // The lock's key holds the representative but not the month, so saves of two different months
    // for one representative also wait for each other. PostgreSQL releases it when the transaction
    // ends.
    TControleTransacao::Executar(dono, [&] {
        // one save of a representative's month at a time
        ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(2360, :0)"), rca);
        for (const TMetaNegocio &m : metas) {
            // Deleting first makes the insert work whether or not a goal was stored. Only the
            // businesses in metas are touched, and one with zero amounts still gets its rows.
            ExecutarComando(QStringLiteral("delete from metarcadistri where  mrd_rcaparcod =:0 and        mrd_mestre_cod =:1 and        "
                                           "mrd_tipo_meta =:2 and        mrd_mes =:3 and        mrd_ano =:4 "),
                            {rca, m.codigo, tipoMeta, mes, ano});
            // Without a column list the values go in by table position, so their order must follow
            // the table's columns.
            ExecutarComando(QStringLiteral("insert into metarcadistri values (:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10,:11)"),
                            {rca, m.codigo, tipoMeta, mes, ano, int(diasUteis.size()), QVariant::fromValue(m.fatValor.arredondado(2)),
                             m.fatTipoPremio, QVariant::fromValue(m.fatPremio.arredondado(2)), QVariant::fromValue(m.mixValor.arredondado(2)),
                             m.mixTipoPremio, QVariant::fromValue(m.mixPremio.arredondado(2))});
            // The whole month is cleared, not just the days in diasUteis, so a date that has since
            // stopped being a working day leaves no old row behind.
            ExecutarComando(QStringLiteral("delete from meta_dia where md_rcaparcod =:0 and       md_mestre_cod =:1 and md_tipo_meta =:2 and "
                                           "      md_data between :3 and :4"),
                            {rca, m.codigo, tipoMeta, primeiro, ultimo});
            for (const TMetaDia &d : MetasDiarias(m, ano, mes, diasUteis))
                ExecutarComando(QStringLiteral("insert into meta_dia values (:0,:1,:2,:3,:4,:5,:6,:7,:8,:9)"),
                                {rca, m.codigo, tipoMeta, d.data, QVariant::fromValue(d.fatValor), m.fatTipoPremio,
                                 QVariant::fromValue(d.fatPremio), QVariant::fromValue(d.mixValor), m.mixTipoPremio,
                                 QVariant::fromValue(d.mixPremio)});
        }
    });
}
