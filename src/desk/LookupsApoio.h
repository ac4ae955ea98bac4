#pragma once
// The code lookups of the support desk's customer register and agenda filters: the describe
// SELECT (":0" the code) and the list SELECT (":0" the typed text with "like").
#include "framework/grid/ModeloDataSet.h"

#include <QString>

namespace LookupsApoio {
inline const QString MunicipioDescricao = QStringLiteral("select mundes,munufsigla from mun where muncod=:0");
inline const QString MunicipioLista = QStringLiteral("select muncod,mundes,munufsigla,munclass from mun where mundes like :0 order by mundes");
inline const QString RamoDescricao = QStringLiteral("select rades from ra where racod =:0");
inline const QString RamoLista = QStringLiteral("select racod,rades from ra where rades like :0 order by rades");
inline const QString LocalidadeDescricao = QStringLiteral("select locdes from loc where loccod =:0");
inline const QString LocalidadeLista = QStringLiteral("select loccod,locdes from loc where locdes like :0 order by locdes");
inline const QString BancoDescricao = QStringLiteral("select bandes from ban where bancod=:0");
inline const QString BancoLista = QStringLiteral("select bancod,bandes from ban where bandes like :0 order by bandes");
// The areas and groups of the logged representative's customers (":1" the representative).
inline const QString AreaDescricao = QStringLiteral("select av_descricao from area_venda join (select distinct cli_av_codigo from cli where clircaparcod=:1) as v "
                                                    "on cli_av_codigo=av_codigo where av_codigo=:0");
inline const QString AreaLista = QStringLiteral("select av_codigo, av_descricao from area_venda join (select distinct cli_av_codigo from cli where clircaparcod=:1) "
                                                "as v on cli_av_codigo=av_codigo where av_descricao like :0 order by av_descricao");
inline const QString GrupoDescricao = QStringLiteral("select cg_descricao from cliente_grupo join (select distinct cli_cg_codigo from cli where clircaparcod=:1) as v "
                                                     "on cli_cg_codigo=cg_codigo where cg_codigo=:0");
inline const QString GrupoLista = QStringLiteral("select cg_codigo, cg_descricao from cliente_grupo join (select distinct cli_cg_codigo from cli where clircaparcod=:1) "
                                                 "as v on cli_cg_codigo=cg_codigo where cg_descricao like :0 order by cg_descricao");

// A grid column of a desk list: the field and its title.
inline TColunaGrade Coluna(const char *campo, const char *titulo) { return TColunaGrade{QString::fromLatin1(campo), QString::fromUtf8(titulo), 0, {}, false}; }
} // namespace LookupsApoio
