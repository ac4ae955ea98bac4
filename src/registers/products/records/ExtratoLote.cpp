/*
 * Supplies the parameterised PostgreSQL text that lists a product's invoice items together with
 * the lots recorded for them.
 */
#include "registers/products/records/ExtratoLote.h"

QString SQLExtratoLote()
{
    // Lots are joined by line feeds in lotecod order and cut to 254 characters, so a long list
    // loses its end. The quantity goes to one column by opnfnat: 10 units under 'S' give entrada 0
    // and saida 10.
    return QStringLiteral(
        "select nfdtemi, nfnum, opnftopnfcod || '-' || opnfcod as natureza, p.parcod as codcli, p.pardes, p.parfan, "
        " m.mundes || '-' || m.munufsigla as municipio, "
        " cast(left((select string_agg('* PART: '||lotepartida||' FAB:'||to_char(lotedtfab,'mm/yy')||' VENC: '||"
        "   coalesce(to_char(lotedtvenc,'mm/yy'), '')||' FAB: '||coalesce(lotelab, '')||' QT: '||trim(to_char(nfiloteqtde,'999G999G')), "
        "   chr(10) order by lotecod) from nfilote join lote on lotecod = nfilotelotecod "
        "   where nfilotenfcod = nfcod and nfiloteprocod = nfiprocod), 254) as varchar(254)) as lote, "
        " case when opnfnat = 'E' then nfiqtde else 0 end as entrada, case when opnfnat = 'S' then nfiqtde else 0 end as saida "
        "from nf join nfi on nfinfcod = nfcod join opnf on opnfcod = nfopnfcod "
        " left join par p on p.parcod = nfparcod left join mun m on m.muncod = p.parmuncod "
        "where nfempparcod = :0 and nfiprocod = :1 and nfdtemi between :2 and :3 "
        "order by nfcadhorario");
}
