/*
 * Builds the driver list's SELECT for a situation and a category, and formats the place and date
 * line of its print. Both functions only return text and values; neither runs anything.
 */
#include "registers/parties/people/RelacaoMotoristas.h"

#include <QStringList>

TConsultaRelacao ConsultaRelacaoMotoristas(const TFiltroMotoristas &filtro)
{
    TConsultaRelacao r;
    QString sql = QStringLiteral("select motparcod,pardes,parcnpjcpf,parcel,motcrcod,crdes,motcnhcat from mot join par on motparcod=parcod ");
    // These conditions extend the "on" of the inner join with par, so they must come before the
    // left join below. After it they would belong to the join with cr and would no longer drop any
    // driver.
    switch (filtro.situacao) {
    case TSituacaoMotoristas::Todos: break;
    case TSituacaoMotoristas::Ativo: sql += QStringLiteral(" and parsit = 'A' "); break;
    case TSituacaoMotoristas::Inativo: sql += QStringLiteral(" and parsit = 'I' "); break;
    }
    // a driver without a category is listed too (unless a category is asked for)
    sql += QStringLiteral("left join cr on crcod = motcrcod ");
    if (filtro.categoria > 0) {
        sql += QStringLiteral("where motcrcod = :0 ");
        r.argumentos << filtro.categoria;
    }
    sql += QStringLiteral("order by motparcod ");
    r.sql = sql;
    return r;
}

QString TextoDataRelacao(const QString &municipio, const QDate &data)
{
    static const char *const meses[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho",
                                        "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
    // An invalid date has month 0, which would index before the start of meses, so only the
    // municipality is returned.
    if (!data.isValid()) return municipio.trimmed();
    return QStringLiteral("%1, %2 de %3 de %4")
        .arg(municipio.trimmed())
        .arg(data.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromUtf8(meses[data.month() - 1]))
        .arg(data.year());
}
