/*
 * Builds the SQL text and its argument list side by side and leaves running them to the caller.
 */
#include "logistics/fleet/RelacaoConferentes.h"

TConsultaRelacao ConsultaRelacaoConferentes(const TFiltroConferentes &filtro)
{
    TConsultaRelacao r;
    r.sql = QStringLiteral("select parcod, pardes, parcnpjcpf, parcel, crcod, crdes from conferente join par on parcod = conferenteparcod "
                           "join cr on crcod = conferentecrcod where 1 = 1");
    switch (filtro.situacao) {
    case TSituacaoConferentes::Todos: break;
    case TSituacaoConferentes::Ativo: r.sql += QStringLiteral(" and parsit = 'A' "); break;
    case TSituacaoConferentes::Inativo: r.sql += QStringLiteral(" and parsit = 'I' "); break;
    }
    // The number in :0 is the argument's position, so a bound filter added ahead of this one
    // shifts it.
    if (filtro.categoria > 0) {
        r.sql += QStringLiteral(" and crcod = :0 ");
        r.argumentos << filtro.categoria;
    }
    r.sql += QStringLiteral(" order by parcod ");
    return r;
}
