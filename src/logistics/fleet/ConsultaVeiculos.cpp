/*
 * Builds the conditions to append to the vehicle SELECT, keeping each placeholder's number equal
 * to its value's position in the list.
 */
#include "logistics/fleet/ConsultaVeiculos.h"

#include "framework/search/PadraoPesquisa.h"

// Left joins keep vehicles that have no driver or category.
const QString SQLConsultaVeiculos = QStringLiteral(
    "select veicod, veides, veiplaca, parcod, pardes, veiativo, vei_capacidade, vei_volume, veiufplaca, vei_rntc, veitipofrota, "
    "categfrotacod, categfrotades, veiempparcod from vei left join par on parcod = veimotcod "
    "left join categoriafrota on categfrotacod = veicategfrotacod where 1 = 1 ");

TFiltroSQL FiltroConsultaVeiculos(const TFiltroVeiculos &filtro)
{
    TFiltroSQL f;
    auto condicao = [&f](const QString &texto, const QVariant &valor) {
        // The size is read before the value is added: driver and plate alone become :0 and :1.
        f.sql += texto.arg(f.valores.size());
        f.valores << valor;
    };
    if (filtro.motorista > 0) condicao(QStringLiteral("and parcod = :%1 "), filtro.motorista);
    if (filtro.categoria > 0) condicao(QStringLiteral("and categfrotacod = :%1 "), filtro.categoria);
    if (!filtro.uf.trimmed().isEmpty()) condicao(QStringLiteral("and veiufplaca = :%1 "), filtro.uf.trimmed());
    // Matches anywhere in the plate; arg replaces only %1, leaving the quoted '%' alone.
    if (!filtro.placa.isEmpty()) condicao(QStringLiteral("and veiplaca like '%' || :%1 || '%' "), EscaparLike(filtro.placa));
    if (filtro.empresa > 0) condicao(QStringLiteral("and veiempparcod = :%1 "), filtro.empresa);
    return f;
}
