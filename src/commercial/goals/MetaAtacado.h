#pragma once
// The four types of the wholesale goals and campaigns: each fixes the group level and item
// dimension of the goal, the group list and the item rows of one member.
#include "commercial/goals/ItensMeta.h"
#include "commercial/goals/TiposMeta.h"

#include <QStringList>

enum TipoMetaAtacado { tmaEmpresaRCA = 0, tmaRCADistribuicao = 1, tmaRCACategoria = 2, tmaRCA = 3 };

QStringList CaptionsTipoMetaAtacado();   // "Empresa / RCA", "RCA / Distribuição", ...
TipoGrupoMeta GrupoTipoMetaAtacado(TipoMetaAtacado tipo);
TipoItemMeta ItemTipoMetaAtacado(TipoMetaAtacado tipo);
// The type of a stored goal from its texts; `atual` when the texts name none of the four.
TipoMetaAtacado TipoDaMetaAtacado(const QString &grupo, const QString &item, TipoMetaAtacado atual);

struct TGrupoMeta {
    int codigo = 0;
    QString descricao;
};
// The group list of a type (the current company for "Empresa / RCA", the active
// representatives, or the one all-companies row of code 0).
QList<TGrupoMeta> LerGruposMetaAtacado(TipoMetaAtacado tipo, int empresa);
// The item rows of one member with the goal's amounts (`meta` 0: none).
QString SQLItensMetaAtacado(TipoMetaAtacado tipo);
QList<TItemMeta> LerItensMembroMetaAtacado(TipoMetaAtacado tipo, int meta, int membro);
